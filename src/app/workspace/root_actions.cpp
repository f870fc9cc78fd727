/*
 * Matches an action's name against the ones a workspace window answers itself and carries it out
 * on that window's player, dock area or library. The result tells the caller whether the name was
 * recognised, not whether anything happened: playback keys and a rescan count as handled even with
 * no player or library. Focusing the search looks for the panel in the dock first and then inside
 * container panels. Quitting writes window states before it asks the application to end.
 */
#include "app/workspace/root_actions.h"

#include <QCoreApplication>

#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/tab_panel.h"
#include "panel_api/panel/tab_hosts.h"
#include "panels/composite/container.h"
#include "panels/search/search_panel.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::workspace {

namespace {
constexpr double kSeekStep = 5.0;
}

// Tracks three things: the tab group, the panel that is the group's tab, and the search panel
// itself. For a search panel found directly in the dock the last two are the same object; for a
// nested one the tab is the outer container.
void focus_search(Workspace& workspace) {
    const auto& area = workspace.dock_area();
    if (!area) return;
    std::shared_ptr<dock::TabPanel> group;
    dock::PanelPtr tab;
    dock::PanelPtr search;
    if (auto found = area->find_panel("search")) {
        group = found->first;
        tab = search = found->second;
    } else if (const auto& hosts = workspace.context().tab_hosts) {
        // Inside a container (a group's slot, a slide, a drawer): its tab
        // comes forward and each container on the way shows the place.
        for (const auto& host : hosts->live()) {
            auto tabs = std::dynamic_pointer_cast<dock::TabPanel>(host);
            // The live hosts may belong to other dock areas or not be tab groups; a match there
            // would move the focus out of this window.
            if (!tabs || tabs->dock_area().lock() != area) continue;
            for (const auto& panel : tabs->panels())
                if (auto inside = panels::composite::find_kind_within(panel, "search")) {
                    group = tabs;
                    tab = panel;
                    search = inside;
                    break;
                }
            // The inner break leaves just the loop over one group's panels, so this one ends the
            // search over the hosts at the first match.
            if (search) break;
        }
    }
    if (!search) return;
    // The containers inside the tab are switched to the search panel first, then the tab itself is
    // activated in its group.
    panels::composite::bring_forward_within(tab, search->panel_id());
    group->activate_panel(tab);
    // The box takes the keys, so the letters typed next become the search.
    if (auto* box = dynamic_cast<panels::search::SearchPanel*>(search.get()))
        box->search_box().focus();
}

bool run_root_action(Workspace& workspace, std::string_view name) {
    services::Player* player = workspace.context().player.data();
    // Returns true without a player as well, so a playback key stays claimed by the root while
    // there is nothing to play.
    auto with_player = [&](auto&& run) {
        if (player) run(*player);
        return true;
    };
    if (name == "zyv::TogglePlayback") return with_player([](auto& p) { p.toggle_pause(); });
    if (name == "zyv::SeekBackward") return with_player([](auto& p) { p.seek_by(-kSeekStep); });
    if (name == "zyv::SeekForward") return with_player([](auto& p) { p.seek_by(kSeekStep); });
    if (name == "zyv::StepBackward") return with_player([](auto& p) { p.step(true); });
    if (name == "zyv::StepForward") return with_player([](auto& p) { p.step(false); });
    if (name == "zyv::FocusSearch") {
        focus_search(workspace);
        return true;
    }
    if (name == "zyv_dock::ToggleZoom") {
        workspace.dock_area()->toggle_zoom();
        return true;
    }
    if (name == "zyv::RescanLibrary") {
        if (auto* library = workspace.context().library.data()) library->catalog_rescan();
        return true;
    }
    if (name == "zyv::Quit") {
        // Other windows may still wait to save a change; this window, used
        // last, saves after them.
        flush_pending_window_states();
        persist_window_state(workspace);
        QCoreApplication::quit();
        return true;
    }
    // An unknown name is reported as not handled, leaving it to the caller.
    return false;
}

}  // namespace zyv::workspace
