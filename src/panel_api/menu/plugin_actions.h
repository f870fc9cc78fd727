#pragma once
// The menu entries of plugin actions: one per declared action that applies
// to the kind of the items a menu is for and whose flag condition some of
// them meet; picking one runs the action (its form first when it takes
// parameters). The track context menu offers a plugin's "track" actions when
// every track of the menu is an item of that one plugin. UI thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library/store/track_queries.h"
#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"
#include "services/catalogue/library.h"
#include "services/plugins/plugin_service.h"

namespace zyv::panel_api {

using ItemFlags = services::plugins::PluginService::ItemFlags;

/// A library track's plugin source key and its item key within the source.
struct PluginTrackTarget {
    std::string source;
    std::string item;
    friend bool operator==(const PluginTrackTarget&, const PluginTrackTarget&) = default;
};

/// None for a track whose source is not a plugin's.
std::optional<PluginTrackTarget> plugin_track_target(const library::TrackLocation& track);
/// The targets of the plugin tracks, in track order.
std::vector<PluginTrackTarget> plugin_track_targets(
    const std::vector<library::TrackLocation>& tracks);

/// Appends an entry per offered action of the plugin for `kind` ("track",
/// "node", "source") on the targets, labelled as declared, with the plugin's
/// icon for it or "icons/plug.svg". Nothing else is added. An action's form
/// opens with the values `memory` keeps for it.
Menu add_plugin_actions(Menu menu, const std::string& plugin, std::string_view kind,
                        const std::vector<std::string>& targets, const ItemFlags& flags,
                        WindowId window, const services::plugins::ActionMemory& memory = {});
/// The "track" actions of the one plugin all the tracks belong to; the menu
/// unchanged when some are not plugin tracks or they span two plugins.
Menu add_track_plugin_actions(Menu menu, services::Library* library,
                              const std::vector<services::TrackId>& ids, WindowId window);

}  // namespace zyv::panel_api
