#pragma once
// What the scrobbling services and the unknown-play resolver ask of the
// plugin service. The plugin service installs these when it starts; until
// then no plugin is loaded or running, and no search finds anything.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "services/player/player_types.h"

namespace zyv::services {

struct PluginHooks {
    /// The plugin is loaded and its declared source allows scrobbling.
    std::function<bool(std::string_view plugin_id)> source_scrobbles;
    /// (id, name) of every registered plugin whose process is starting or
    /// running, in any order.
    std::function<std::vector<std::pair<std::string, std::string>>()> running_plugin_names;
    /// The id names a registered plugin whose manifest declares a source.
    std::function<bool(std::string_view plugin_id)> declares_source;
    /// `source.search` for "{artist} {title}"; the first result naming the
    /// same song is stored as a track of the plugin's source and handed to
    /// `done` (on the UI thread) as its location; none when nothing matches.
    std::function<void(std::string plugin_id, std::string artist, std::string title,
                       std::function<void(base::Result<std::optional<ItemKey>>)> done)>
        plugin_search;
    /// The plugin service's copy of the favourites follows the catalogue's.
    std::function<void()> refresh_plugin_favourites;
    /// The first plugin load finished, or none was ever started.
    std::function<bool()> plugins_settled;
    /// A counter that grows whenever the plugin catalogue changes.
    std::function<std::uint64_t()> plugins_revision;
};

/// A copy of the hooks in force; any thread.
PluginHooks plugin_hooks();
/// Replaces the hooks (the plugin service at start-up, tests).
void set_plugin_hooks(PluginHooks hooks);

}  // namespace zyv::services
