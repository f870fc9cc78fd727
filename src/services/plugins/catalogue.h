#pragma once
// The plugin service's process-wide state: the catalogue list (one scanned
// entry per folder of the plugins folder), the registry of loaded plugins by
// source key, the developer set, the first-load flag, the plugins revision,
// the catalogue-changed hook and the source set last seen. Each piece has its
// own lock, held only for the step at hand; none is held across a plugin
// call, and none is taken inside another.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/json.h"
#include "plugins/host/host_types.h"
#include "plugins/loader/scan.h"

namespace zyv::services::plugins {

/// Log target of the service.
inline constexpr std::string_view kTarget = "zyv_services::plugins";
/// "plugin:": the front of every source key.
inline constexpr std::string_view kSourcePrefix = "plugin:";
/// The failure text of every operation whose source key names no loaded plugin.
inline constexpr std::string_view kNoPluginHost = "no plugin host";

/// "plugin:" + id.
std::string source_key_of(std::string_view plugin_id);
/// The id of a source key longer than the prefix that begins with it.
std::optional<std::string_view> plugin_id_of(std::string_view source_key);

/// One loaded plugin. Never changed once in the registry: a plugin whose
/// folder or configuration changes is replaced by a new one.
struct LoadedPlugin {
    std::string label;
    std::string digest;
    core::Json config;
    std::shared_ptr<zyv::plugins::PluginHost> host;

    const zyv::plugins::Manifest& manifest() const { return host->config.manifest; }
    /// The source capability; null when the plugin declares none.
    const zyv::plugins::SourceCap* source() const;
};

using Registry = std::unordered_map<std::string, std::shared_ptr<const LoadedPlugin>>;

// ---- catalogue list

/// A copy of the list; the first access anywhere scans the plugins folder
/// (a second thread asking meanwhile waits for that scan).
std::vector<zyv::plugins::ScannedPlugin> plugin_catalogue();
/// Runs `read` on the list under its read lock, without copying it.
void read_catalogue(
    const std::function<void(const std::vector<zyv::plugins::ScannedPlugin>&)>& read);
/// Replaces the list unless `fresh` equals it entry by entry; true when replaced.
bool replace_catalogue(std::vector<zyv::plugins::ScannedPlugin> fresh);
/// Scans the plugins folder as the catalogue does: a plugin's own programs
/// count only once it is on, switched on and approved for its digest.
std::vector<zyv::plugins::ScannedPlugin> scan_catalogue();
/// The first entry with this id.
const zyv::plugins::ScannedPlugin* find_scanned(
    const std::vector<zyv::plugins::ScannedPlugin>& list, std::string_view id);
/// A manifest and no failure.
bool usable(const zyv::plugins::ScannedPlugin& entry);
/// Entry by entry, every field.
bool catalogue_equal(const std::vector<zyv::plugins::ScannedPlugin>& a,
                     const std::vector<zyv::plugins::ScannedPlugin>& b);

// ---- registry

/// Runs `read` under the registry's read lock.
void read_registry(const std::function<void(const Registry&)>& read);
/// Runs `write` under the registry's write lock.
void write_registry(const std::function<void(Registry&)>& write);

// ---- developer set (memory only)

bool in_developer_set(std::string_view id);
void set_in_developer_set(const std::string& id, bool on);

// ---- first load, revision, hook

/// Sets the first-load flag and wakes every waiter.
void mark_catalogue_loaded();
bool catalogue_loaded();
/// Waits for the flag at most `limit`; whether it is set.
bool wait_catalogue_loaded(std::chrono::milliseconds limit);
std::uint64_t plugins_revision();
void bump_plugins_revision();

/// What the application does after every reload; set once.
void set_catalogue_changed_hook(std::function<void()> hook);
void run_catalogue_changed_hook();

/// Stores `now` as the set last seen and says whether it differs from the
/// one stored before (false when none was).
bool remember_source_set(std::set<std::string> now);

// ---- service start

/// Whether start_plugin_service has run in this process.
bool service_started();
/// The atomic exchange of the start: true for the first caller only.
bool claim_service_start();

}  // namespace zyv::services::plugins
