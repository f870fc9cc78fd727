#pragma once
// Plugin rows in library.db written as background jobs: a synced
// collection's tracks with their sync token, the flags of a source's library
// rows, picks of played items, dropping a collection, forgetting a source
// and unsaving items. Each opens its own connection and writes in one
// transaction; each says whether the library changed (Work).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/settings/accounts.h"
#include "library/store/track_queries.h"
#include "plugins/host/host_types.h"
#include "services/plugins/background.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/page.h"

namespace zyv::services::plugins {

inline constexpr std::size_t kSyncRequestLimit = 2000;
inline constexpr std::size_t kFlagsBatch = 500;

struct SyncOutcome {
    bool changed = false;
    std::uint64_t tracks = 0;
};

using Host = std::shared_ptr<zyv::plugins::PluginHost>;
using Locations = std::vector<library::TrackLocation>;

/// Pages the collection through "source.sync" and, once the last page is in,
/// replaces its members; then stores the last token under the plugin's record.
base::Result<SyncOutcome> sync_collection(const Host& host,
                                          const std::filesystem::path& library_path,
                                          const std::string& source_key,
                                          const core::SyncedCollection& collection);
/// Asks the plugin for the flags of the source's library rows, 500 at a
/// time, when one of its actions has a `when`; failures are logged.
void refresh_row_flags(const Host& host, const std::filesystem::path& library_path,
                       const std::string& source_key);

Work<base::Result<Locations>> store_picks_job(const std::vector<TrackItem>& items,
                                              const std::string& source_key,
                                              const std::filesystem::path& library_path);
/// With a host: sync, then the rows' flags. Without: drop the collection.
Work<base::Result<std::uint64_t>> collection_job(const Host& host,
                                                 const std::filesystem::path& library_path,
                                                 const std::string& source_key,
                                                 const core::SyncedCollection& collection);
/// Shuts the loaded plugin down ("removed"), then deletes every row of it.
Work<base::Result<std::uint64_t>> forget_source_job(const std::string& source_key,
                                                    std::shared_ptr<const LoadedPlugin> plugin,
                                                    const std::filesystem::path& library_path);
Work<base::Result<std::uint64_t>> unsave_job(const std::string& source_key,
                                             const std::vector<std::string>& keys,
                                             const std::filesystem::path& library_path);
/// Starts the plugin, syncs each collection (a failure logged, the next
/// taken), refreshes the rows' flags; the sum of the tracks written.
Work<base::Result<std::uint64_t>> sync_all_job(
    const Host& host, const std::vector<core::SyncedCollection>& collections,
    const std::string& source_key, const std::filesystem::path& library_path);

}  // namespace zyv::services::plugins
