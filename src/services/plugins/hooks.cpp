/*
 * Builds the set of callbacks through which the scrobbling side asks about plugins. Each callback
 * looks the plugin up when it is called, so plugins loaded or removed after the hooks were built
 * are seen. A search goes through the catalogue's plugin_search and its track is turned into an
 * ItemKey before the caller's callback gets it.
 */
#include "services/plugins/hooks.h"

#include "services/plugins/catalogue.h"
#include "services/plugins/favourites.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"

namespace zyv::services::plugins {
namespace {

std::shared_ptr<const LoadedPlugin> loaded(std::string_view plugin_id) {
    return plugin_by_id(source_key_of(plugin_id));
}

// A track without a source is a local file and gets the source name "local"; path and sub are
// carried over as they are.
ItemKey item_of(const library::TrackLocation& at) {
    return ItemKey{at.path, at.source ? *at.source : std::string("local"), at.sub};
}

}  // namespace

PluginHooks service_plugin_hooks(QPointer<Library> catalogue) {
    PluginHooks h;
    h.source_scrobbles = [](std::string_view id) {
        auto p = loaded(id);
        // The shared pointer keeps the plugin alive while its manifest is looked at. A plugin that
        // isn't loaded, or one without a source, answers false.
        return p && p->source() && p->source()->scrobble;
    };
    h.running_plugin_names = [] {
        std::vector<std::pair<std::string, std::string>> out;
        read_registry([&](const Registry& map) {
            for (const auto& [key, p] : map) {
                auto id = plugin_id_of(key);
                // Registry keys that carry no plugin id are passed over.
                if (!id) continue;
                // Idle hosts start at their first call; only a stopped one is gone.
                if (zyv::plugins::host_state(*p->host).kind ==
                    zyv::plugins::HostStatusKind::Stopped)
                    continue;
                out.emplace_back(std::string(*id), p->manifest().name);
            }
        });
        return out;
    };
    h.declares_source = [](std::string_view id) {
        auto p = loaded(id);
        return p && p->source() != nullptr;
    };
    h.plugin_search = [catalogue](std::string id, std::string artist, std::string title,
                                  std::function<void(base::Result<std::optional<ItemKey>>)> done) {
        plugin_search(catalogue, source_key_of(id), std::move(artist), std::move(title))
            .then([done =
                       std::move(done)](base::Result<std::optional<library::TrackLocation>> found) {
                // Three outcomes reach the caller: an error, a search that worked but found
                // nothing (an empty optional), and a found track.
                if (!found) return done(base::fail(found.error()));
                if (!*found) return done(std::optional<ItemKey>());
                done(std::optional(item_of(**found)));
            });
    };
    h.refresh_plugin_favourites = [catalogue] { refresh_favourite_ids(catalogue); };
    // A service that was never started counts as settled, so a caller waiting on this isn't held
    // up for a catalogue that won't load.
    h.plugins_settled = [] { return !service_started() || catalogue_loaded(); };
    h.plugins_revision = [] { return plugins_revision(); };
    return h;
}

}  // namespace zyv::services::plugins
