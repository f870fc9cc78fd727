#pragma once
// What the track context menu asks of the plugin service about links and
// places (actions, flags and kept rows are in plugin_service.h). The service
// is not in this build: until it installs its answers, no plugin declares
// links and no item has a known place. UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/manifest/manifest.h"
#include "services/player/player_types.h"

namespace zyv::services::plugins {

/// The answer of the plugin request "source.link" for one item.
struct LinkAnswer {
    enum class Kind { Error, NoLink, Link };
    Kind kind = Kind::NoLink;
    std::string text;  // the error text or the link
};

/// Where an item sits in the source browser: an optional album and its
/// artists, each a name, a display name and a kind (low byte a kind code,
/// high byte the artist flag).
struct ItemPlace {
    struct Target {
        std::string name;
        std::string display;
        std::uint16_t kind = 0;
    };
    std::optional<Target> album;
    std::vector<Target> artists;
};

class PluginQueries {
public:
    virtual ~PluginQueries() = default;
    /// A loaded plugin with this id declares `links` for its source.
    virtual bool plugin_has_links(std::string_view plugin_id) const = 0;
    /// Runs "source.link" for the item off the UI thread; `done` runs on the
    /// UI thread with the answer, possibly after the asking menu is gone.
    virtual void request_item_link(std::string plugin_id, std::string item_key,
                                   std::function<void(LinkAnswer)> done) = 0;
    /// Where the item sits, read from the library database at `db_path`.
    virtual std::optional<ItemPlace> plugin_item_location(const std::string& db_path,
                                                          std::string_view source,
                                                          std::string_view item_path) = 0;
};

/// Installed by the plugin service when it starts.
void install_plugin_queries(std::shared_ptr<PluginQueries> queries);
/// The installed answers; null while the service is not running.
std::shared_ptr<PluginQueries> plugin_queries();

}  // namespace zyv::services::plugins
