/*
 * Turns the actions a plugin declares into menu entries and finds out which plugin a set of
 * library tracks belongs to. For tracks, the ids are resolved to locations, the locations to
 * plugin targets, and only a set that comes wholly from one source goes on to
 * `add_plugin_actions`. That function filters the declarations by kind and by item flags, then
 * appends one entry for each that passes. Whenever a step finds nothing to offer, the menu comes
 * back as it was.
 */
#include "panel_api/menu/plugin_actions.h"

#include "library/projection/text_helpers.h"
#include "panel_api/plugin_actions/action_run.h"

namespace zyv::panel_api {

namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

bool offered(const zyv::plugins::ActionDecl& decl, const std::vector<std::string>& targets,
             const ItemFlags& flags) {
    // With no targets or no flags at all there is nothing to test the condition against, so the
    // action is offered. Otherwise one target that meets it is enough.
    if (targets.empty() || flags.empty()) return true;
    for (const auto& target : targets) {
        auto it = flags.find(target);
        // An item the plugin reported no flags for meets every condition.
        if (zyv::plugins::action_when_holds(decl, it == flags.end() ? nullptr : &it->second))
            return true;
    }
    return false;
}

}  // namespace

std::optional<PluginTrackTarget> plugin_track_target(const library::TrackLocation& track) {
    // The prefix is only tested, not cut off: the target keeps the whole source string, which
    // later serves as the plugin key for looking up actions and flags.
    if (!track.source || !track.source->starts_with(kPluginPrefix)) return std::nullopt;
    return PluginTrackTarget{*track.source, library::lossy_utf8(track.path)};
}

std::vector<PluginTrackTarget> plugin_track_targets(
    const std::vector<library::TrackLocation>& tracks) {
    std::vector<PluginTrackTarget> out;
    for (const auto& t : tracks)
        if (auto target = plugin_track_target(t)) out.push_back(std::move(*target));
    return out;
}

Menu add_plugin_actions(Menu menu, const std::string& plugin, std::string_view kind,
                        const std::vector<std::string>& targets, const ItemFlags& flags,
                        WindowId window, const services::plugins::ActionMemory& memory) {
    auto service = services::plugins::plugin_service();
    for (const auto& decl : service->plugin_declared_actions(plugin)) {
        if (!zyv::plugins::action_applies_to(decl, kind)) continue;
        if (!offered(decl, targets, flags)) continue;
        const std::string icon =
            service->plugin_action_icon(plugin, decl.id).value_or("icons/plug.svg");
        // Only this action's remembered values go with its entry.
        services::plugins::ActionMemory own;
        if (auto it = memory.find(decl.id); it != memory.end()) own.insert(*it);
        // The handler owns copies of everything it uses, so it outlives this call's arguments. It
        // passes on all the targets, including those whose flags did not meet the condition.
        menu.action("plugin-action-" + decl.id, decl.label, icon,
                    [plugin, decl, targets, window, own = std::move(own)] {
                        run_plugin_action(plugin, decl, targets, window, own);
                    });
    }
    return menu;
}

Menu add_track_plugin_actions(Menu menu, services::Library* library,
                              const std::vector<services::TrackId>& ids, WindowId window) {
    if (!library) return menu;
    auto resolved = library->resolve_queue_items(ids);
    if (!resolved || resolved->empty()) return menu;
    const auto targets = plugin_track_targets(*resolved);
    // `plugin_track_targets` skips tracks that are not a plugin's, so a shorter result reveals a
    // mixed set: 3 resolved tracks with 2 targets leaves the menu unchanged.
    if (targets.empty() || targets.size() != resolved->size()) return menu;
    const std::string& source = targets.front().source;
    // Every target is compared with the first, so one track from a second plugin is enough to add
    // nothing.
    for (const auto& t : targets)
        if (t.source != source) return menu;
    std::vector<std::string> items;
    items.reserve(targets.size());
    for (const auto& t : targets) items.push_back(t.item);
    const ItemFlags flags = services::plugins::plugin_service()->plugin_item_flags(source);
    return add_plugin_actions(std::move(menu), source, "track", items, flags, window);
}

}  // namespace zyv::panel_api
