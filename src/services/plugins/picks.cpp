/*
 * Starts background work on plugin items for callers on the UI thread. Conditions such as a loaded
 * plugin are checked first and fail at once through the outer result; errors of the work itself
 * arrive through the task. The jobs capture their arguments by value, as they outlive the call
 * that started them.
 */
#include "services/plugins/picks.h"

#include "services/plugins/background.h"
#include "services/plugins/library_jobs.h"
#include "services/plugins/records.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"

namespace zyv::services::plugins {

std::filesystem::path library_path_of(const QPointer<Library>& catalogue) {
    return catalogue ? catalogue->db_path() : std::filesystem::path();
}

base::Result<LocationsTask> store_plugin_picks(QPointer<Library> catalogue,
                                               const std::string& source_key,
                                               std::vector<TrackItem> items) {
    if (!plugin_by_id(source_key)) return base::fail(std::string(kNoPluginHost));
    // The library path is read while the closure is built, on the calling thread, so the job never
    // touches the catalogue pointer to find it.
    return spawn_background_call(
        catalogue, [items = std::move(items), source_key, path = library_path_of(catalogue)] {
            return store_picks_job(items, source_key, path);
        });
}

Task<base::Result<std::vector<TrackItem>>> start_node_tracks(std::string source_key,
                                                             std::string node) {
    return in_background([source_key = std::move(source_key), node = std::move(node)] {
        return node_tracks(source_key, node);
    });
}

Task<base::Result<std::optional<std::string>>> start_item_link(std::string source_key,
                                                               std::string item) {
    return in_background([source_key = std::move(source_key), item = std::move(item)] {
        return fetch_item_link(source_key, item);
    });
}

base::Result<Task<base::Result<std::uint64_t>>> switch_collection_sync(
    QPointer<Library> catalogue, const std::string& source_key, core::SyncedCollection collection,
    bool on) {
    auto id = plugin_id_of(source_key);
    if (!id) return base::fail(std::string(kNoPluginHost));
    // The host doubles as the switch: collection_job syncs when it is set and drops the collection
    // when it is null. Turning off therefore works while the plugin is not loaded.
    Host host;
    if (on) {
        auto plugin = plugin_by_id(source_key);
        if (!plugin) return base::fail(std::string(kNoPluginHost));
        host = plugin->host;
    }
    // The choice is recorded and the revision bumped before the job is queued, and both stay as
    // they are whatever the job later reports. Both early returns above come before this, so a
    // refused switch changes nothing.
    store_synced_collection(*id, collection, on);
    bump_plugins_revision();
    return spawn_background_call(catalogue, [host, path = library_path_of(catalogue), source_key,
                                             collection = std::move(collection)] {
        return collection_job(host, path, source_key, collection);
    });
}

}  // namespace zyv::services::plugins
