/*
 * Keeps one program-wide map from action name to the operation installed for it, next to a fixed
 * table of the routed actions and what each waits for. Owners fill the map through the install
 * function, and running an action looks its name up there and calls what it finds. The pending
 * list is worked out afresh from table and map, so it shrinks as owners install and grows again if
 * one is removed. The map has no lock, so calls must stay on one thread.
 */
#include "app/actions/action_targets.h"

#include <map>

#include "base/log.h"

#ifndef ZYV_HELP_ISSUES_URL
// A build that sets one of these three must give a quoted string, since help_link returns it as a
// string view.
#define ZYV_HELP_ISSUES_URL ""
#endif
#ifndef ZYV_HELP_DISCUSSIONS_URL
#define ZYV_HELP_DISCUSSIONS_URL ""
#endif
#ifndef ZYV_HELP_CHAT_URL
#define ZYV_HELP_CHAT_URL ""
#endif

namespace zyv::app_actions {
namespace {

// Built on first use, so an install during static initialisation still finds a live map. The
// transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, ActionTarget, std::less<>>& targets() {
    static std::map<std::string, ActionTarget, std::less<>> map;
    return map;
}

// Every action routed through this table, with what it waits for.
constexpr PendingTarget kRouted[] = {
    {"zyv::OpenGoTo", "the go-to-time prompt"},
    {"zyv::OpenQuickPlay", "the quick-play prompt"},
    {"zyv::OpenSettings", "the settings window"},
    {"zyv::OpenStats", "the statistics window"},
    {"zyv::OpenHealth", "the library health window"},
    {"zyv::OpenPowerSearch", "the search window"},
    {"zyv::MeasureReplayGain", "the pass prompt view"},
    {"zyv::AnalyzeTempo", "the pass prompt view"},
    {"zyv::BuildAcoustic", "the pass prompt view"},
    {"zyv::FillSortNames", "the pass prompt view and the sort-name look-ups"},
    {"zyv::RomanizeLibrary", "the pass prompt view"},
    {"zyv::FindDuplicates", "the duplicate finder"},
    {"zyv::TagGenres", "the genre tagger"},
    {"zyv::OpenConsole", "the console window"},
    {"zyv::OpenTasks", "the tasks window"},
    {"zyv::OpenEqualizer", "the equaliser window"},
    {"zyv::OpenPresetPicker", "the MilkDrop preset picker"},
    {"zyv::OpenAbout", "the about window"},
    {"zyv::OpenSignals", "the signals window"},
    {"zyv::ToggleFavourite", "the favourite mark of the playing track"},
    {"zyv::ImportWorkspace", "the file chooser and the import dialog"},
    {"zyv::ToggleScrobbling", "the scrobbling switch"},
    {"zyv::ToggleDiscord", "the Discord presence"},
    {"zyv::ToggleBroadcast", "the broadcast settings"},
    {"zyv::ToggleCapture", "the capture service switch"},
    {"zyv::RandomMilkdropPreset", "the MilkDrop backdrop"},
    {"zyv::ToggleMilkdropBackdrop", "the MilkDrop backdrop"},
    {"zyv::ToggleMilkdropHardCuts", "the MilkDrop backdrop"},
    {"zyv::ToggleMilkdropLock", "the MilkDrop backdrop"},
    {"zyv::ClosePanelAction", "the dock's close of the focused group's active panel"},
};

}  // namespace

void install_action_target(std::string_view action, ActionTarget target) {
    // An empty function is never stored, so finding a name in the map is proof enough that its
    // operation can be called. Removing a name that is not there does nothing.
    if (target)
        targets()[std::string(action)] = std::move(target);
    else if (auto it = targets().find(action); it != targets().end())
        targets().erase(it);
}

bool action_target_installed(std::string_view action) {
    return targets().find(action) != targets().end();
}

bool run_action_target(std::string_view action, workspace::Workspace* workspace) {
    auto it = targets().find(action);
    if (it == targets().end()) {
        base::log_debug(kActionsTarget, "{}: not available in this build", action);
        return false;
    }
    auto target = it->second;  // a copy: the target may replace itself
    // The workspace is handed on unchecked and may be null, so each operation must cope with that
    // itself.
    target(workspace);
    return true;
}

std::vector<PendingTarget> pending_targets() {
    std::vector<PendingTarget> out;
    for (const PendingTarget& t : kRouted)
        if (!action_target_installed(t.action)) out.push_back(t);
    return out;
}

// Numbers outside 0 to 2 give an empty view.
std::string_view help_link(int which) {
    switch (which) {
        case 0: return ZYV_HELP_ISSUES_URL;
        case 1: return ZYV_HELP_DISCUSSIONS_URL;
        case 2: return ZYV_HELP_CHAT_URL;
        default: return {};
    }
}

}  // namespace zyv::app_actions
