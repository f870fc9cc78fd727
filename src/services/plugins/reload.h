#pragma once
// Keeping the loaded plugins in step with the plugins folder and the user's
// records: rescans replace the catalogue list when it changed, and a reload
// loads every approved, switched-on plugin that declares a source and stops
// the ones that are no longer wanted, or whose folder or configuration
// changed. The writers run on the UI thread, so reloads never overlap.

#include <QPointer>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"
#include "core/settings/settings.h"
#include "plugins/host/host_types.h"
#include "plugins/loader/scan.h"
#include "services/catalogue/library.h"
#include "services/plugins/catalogue.h"
#include "services/plugins/task.h"

namespace zyv::services::plugins {

/// What a reload wants loaded: by source key, the scanned entry and its record.
using Wanted = std::map<std::string, std::pair<zyv::plugins::ScannedPlugin, core::PluginRecord>>;

/// UI thread: scans the plugins folder on the pool; when the list changed,
/// replaces it and reloads.
void rescan_plugins();
/// UI thread. Nothing before the service started.
void reload_plugins();

/// The ids of switched-on records whose folder is not approved as it is now
/// (a developer-mode plugin whose folder is broken stays on), in record order.
std::vector<std::string> changed_since_approval(
    const std::vector<core::PluginRecord>& records,
    const std::vector<zyv::plugins::ScannedPlugin>& catalogue);
/// Adds the record's source to `wanted` when it qualifies.
void select_plugin_source(const core::PluginRecord& record, bool plugins_on,
                          const std::vector<std::string>& changed,
                          const std::vector<zyv::plugins::ScannedPlugin>& catalogue,
                          Wanted& wanted);
Wanted wanted_plugins(const std::vector<core::PluginRecord>& records, bool plugins_on,
                      const std::vector<std::string>& changed,
                      const std::vector<zyv::plugins::ScannedPlugin>& catalogue);
/// Removes every entry that is not wanted, or whose digest or configuration
/// differs from the wanted one; the removed hosts, in iteration order.
std::vector<std::shared_ptr<zyv::plugins::PluginHost>> drop_unwanted_plugins(Registry& registry,
                                                                             const Wanted& wanted);

/// The host a reload makes for a wanted plugin: starts nothing.
std::shared_ptr<zyv::plugins::PluginHost> make_plugin_host(const zyv::plugins::ScannedPlugin& entry,
                                                           const core::PluginRecord& record);
/// The spawn check of a host: the folder must still have the digest it was
/// approved for; otherwise "{id} changed on disk since it was approved", and
/// a rescan is asked for.
base::Result<> check_folder_unchanged(const std::filesystem::path& folder, const std::string& id,
                                      const std::string& digest);

/// The source keys that can show rows in the library (enabled Subsonic
/// servers, switched-on installed plugins).
std::set<std::string> library_source_keys(const core::Settings& settings);
/// Whether that set differs from the one seen last time (never on the first call).
bool sources_changed();

/// Starts syncing the plugin's kept collections; "no plugin host" when it
/// is not loaded. UI thread.
base::Result<Task<base::Result<std::uint64_t>>> sync_plugin_collections(
    QPointer<Library> catalogue, const std::string& source_key);

/// Background: host_shutdown with `reason` for each, in order.
void stop_plugin_hosts(std::vector<std::shared_ptr<zyv::plugins::PluginHost>> hosts,
                       const std::string& reason);

}  // namespace zyv::services::plugins
