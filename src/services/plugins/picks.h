#pragma once
// What panels start on plugin items: storing played items as picks,
// gathering a node's tracks, fetching an item's link and switching the
// library sync of a collection. Each is called on the UI thread and returns
// at once with a task; its work runs on the pool.

#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/settings/accounts.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library.h"
#include "services/plugins/page.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

using LocationsTask = Task<base::Result<std::vector<library::TrackLocation>>>;

/// The items' track locations once stored; "no plugin host" at once when the
/// plugin is not loaded (nothing is stored then).
base::Result<LocationsTask> store_plugin_picks(QPointer<Library> catalogue,
                                               const std::string& source_key,
                                               std::vector<TrackItem> items);
Task<base::Result<std::vector<TrackItem>>> start_node_tracks(std::string source_key,
                                                             std::string node);
Task<base::Result<std::optional<std::string>>> start_item_link(std::string source_key,
                                                               std::string item);
/// Stores the choice in the plugin's record, then syncs the collection into
/// the library (on) or lets its rows go (off).
base::Result<Task<base::Result<std::uint64_t>>> switch_collection_sync(
    QPointer<Library> catalogue, const std::string& source_key, core::SyncedCollection collection,
    bool on);

/// The library path the catalogue holds; empty when it is gone.
std::filesystem::path library_path_of(const QPointer<Library>& catalogue);

}  // namespace zyv::services::plugins
