/*
 * Adapts the plugin service to the PluginQueries interface: bare plugin ids are turned into source
 * keys, and the answers are repacked into the interface's own types. Stored places are read on the
 * caller's thread, while a link request runs in the background and reports through its callback.
 * The object holds no state.
 */
#include "services/plugins/service_queries.h"

#include <string>
#include <utility>

#include "services/plugins/go_to.h"
#include "services/plugins/item_helpers.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

namespace {

constexpr std::string_view kPrefix = "plugin:";

std::string source_key_of(std::string_view plugin_id) {
    return std::string(kPrefix) + std::string(plugin_id);
}

ItemPlace::Target place_target(const Target& target, bool artist) {
    return {target.id, target.title, go_to_kind_code(target, artist)};
}

class ServiceQueries final : public PluginQueries {
public:
    bool plugin_has_links(std::string_view plugin_id) const override {
        // The namespace is needed: the bare name would find this member function and call it again
        // without end.
        return plugins::plugin_has_links(source_key_of(plugin_id));
    }

    void request_item_link(std::string plugin_id, std::string item_key,
                           std::function<void(LinkAnswer)> done) override {
        // A plugin call may take seconds: never on the UI thread.
        in_background([source = source_key_of(plugin_id), item = std::move(item_key)] {
            return fetch_item_link(source, item);
        }).then([done = std::move(done)](base::Result<std::optional<std::string>> link) {
            // The result has two layers: a failed call is an error, while a successful call
            // holding nothing means the plugin has no link. Each path calls done once.
            if (!link) return done({LinkAnswer::Kind::Error, link.error().message});
            if (!*link) return done({LinkAnswer::Kind::NoLink, {}});
            done({LinkAnswer::Kind::Link, std::move(**link)});
        });
    }

    std::optional<ItemPlace> plugin_item_location(const std::string& db_path,
                                                  std::string_view source,
                                                  std::string_view item_path) override {
        auto go_to = stored_go_to(db_path, std::string(source), std::string(item_path));
        // No stored entry gives no place at all; a stored entry without album or artists gives an
        // empty one.
        if (!go_to) return std::nullopt;
        ItemPlace place;
        if (go_to->album) place.album = place_target(*go_to->album, false);
        for (const auto& artist : go_to->artists)
            place.artists.push_back(place_target(artist, true));
        return place;
    }
};

}  // namespace

std::uint16_t go_to_kind_code(const Target& target, bool artist) {
    // Adding one keeps 0 free for a missing kind. A kind with value 2 on an artist that is also a
    // collection gives 3 | 0x100 | 0x200 = 0x303.
    const auto low = target.kind ? static_cast<std::uint16_t>(static_cast<int>(*target.kind) + 1)
                                 : std::uint16_t{0};
    return static_cast<std::uint16_t>(low | (artist ? 0x100 : 0) | (target.collection ? 0x200 : 0));
}

std::shared_ptr<PluginQueries> service_plugin_queries() {
    return std::make_shared<ServiceQueries>();
}

}  // namespace zyv::services::plugins
