/*
 * Brings the registry of loaded plugins into line with the scanned folders and the saved records.
 * A background scan replaces the catalogue and, if that changed it, runs reload_plugins, which
 * filters the records into a Wanted map and then edits the registry to match. Dropped hosts are
 * collected during that edit and shut down on the plugin pool afterwards, while new ones get a
 * first collection sync once they can be looked up. Only then is the catalogue marked loaded and
 * the revision raised, so whoever waits for either finds the finished registry.
 */
#include "services/plugins/reload.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "plugins/host/host.h"
#include "plugins/loader/entry.h"
#include "services/catalogue/neighbours.h"
#include "services/plugins/approval.h"
#include "services/plugins/json_equal.h"
#include "services/plugins/library_jobs.h"
#include "services/plugins/picks.h"
#include "services/plugins/records.h"
#include "services/plugins/registry.h"
#include "services/plugins/startup.h"
#include "services/plugins/wiring.h"

namespace zyv::services::plugins {
namespace {

using zyv::plugins::PluginHost;
using zyv::plugins::ScannedPlugin;
using HostList = std::vector<std::shared_ptr<PluginHost>>;

// The ids a and b come out as ["a", "b"], and an empty list as []. Quotes inside an id are not
// escaped, so the result suits a log line, not a parser.
std::string quoted_list(const std::vector<std::string>& ids) {
    std::string out = "[";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ", ";
        out += "\"" + ids[i] + "\"";
    }
    return out + "]";
}

// The record's own label wins over the one in the manifest. The manifest is read without a check,
// so the entry must have one; the result is empty when neither place gives a label.
std::string label_of(const ScannedPlugin& entry, const core::PluginRecord& record) {
    if (!record.label.empty()) return record.label;
    const auto& source = entry.manifest->capabilities.source;
    return source ? source->label : std::string();
}

}  // namespace

std::vector<std::string> changed_since_approval(const std::vector<core::PluginRecord>& records,
                                                const std::vector<ScannedPlugin>& catalogue) {
    std::vector<std::string> out;
    for (const auto& r : records) {
        if (!r.enabled) continue;
        const ScannedPlugin* entry = find_scanned(catalogue, r.id);
        // A record whose folder is not in the catalogue has no digest to compare, so it does not
        // count as changed and is not switched off. It still cannot load, because
        // select_plugin_source needs the scanned entry too.
        if (!entry || core::is_plugin_approved(r.id, entry->digest)) continue;
        // Leaving the record switched on lets the plugin load again once its folder scans as
        // usable. Until then select_plugin_source turns it away.
        if (in_developer_set(r.id) && !usable(*entry)) continue;
        out.push_back(r.id);
    }
    return out;
}

void select_plugin_source(const core::PluginRecord& record, bool plugins_on,
                          const std::vector<std::string>& changed,
                          const std::vector<ScannedPlugin>& catalogue, Wanted& wanted) {
    if (!plugins_on || !record.enabled) return;
    // The record alone is not enough here: reload_plugins passes records it read before switching
    // the changed plugins off, so theirs still say enabled.
    if (std::find(changed.begin(), changed.end(), record.id) != changed.end()) return;
    const ScannedPlugin* entry = find_scanned(catalogue, record.id);
    if (!entry || !usable(*entry) || !entry->manifest->capabilities.source) return;
    // Keyed like the registry, so that the two maps can be compared entry by entry. If two records
    // share an id, the later one wins.
    wanted.insert_or_assign(source_key_of(record.id), std::pair{*entry, record});
}

Wanted wanted_plugins(const std::vector<core::PluginRecord>& records, bool plugins_on,
                      const std::vector<std::string>& changed,
                      const std::vector<ScannedPlugin>& catalogue) {
    Wanted wanted;
    for (const auto& r : records) select_plugin_source(r, plugins_on, changed, catalogue, wanted);
    return wanted;
}

HostList drop_unwanted_plugins(Registry& registry, const Wanted& wanted) {
    HostList removed;
    for (auto it = registry.begin(); it != registry.end();) {
        auto w = wanted.find(it->first);
        // A host receives its manifest, digest check and configuration when it is made, so a
        // difference in digest or configuration means replacing the host, not updating it. Erasing
        // the entry is what makes reload_plugins build a new one under the same key.
        const bool keep = w != wanted.end() && it->second->digest == w->second.first.digest &&
                          json_equal(it->second->config, w->second.second.config);
        if (keep) {
            ++it;
            continue;
        }
        // The host is taken out before the erase, which gives up the registry's hold on the entry;
        // the caller still has to shut it down.
        removed.push_back(it->second->host);
        it = registry.erase(it);
    }
    return removed;
}

base::Result<> check_folder_unchanged(const std::filesystem::path& folder, const std::string& id,
                                      const std::string& digest) {
    auto now = zyv::plugins::folder_digest(folder);
    // A folder that cannot be hashed is treated like a changed one: only a digest that was
    // computed and is equal lets the spawn go on.
    if (now && *now == digest) return {};
    // The catalogue learns of the edit now, not at the next folder event.
    post_to_ui([] { rescan_plugins(); });
    return base::fail(fmt::format("{} changed on disk since it was approved", id));
}

// Both the manifest and the folder come from the scanned entry, and the manifest must be present;
// callers check that first.
std::shared_ptr<PluginHost> make_plugin_host(const ScannedPlugin& entry,
                                             const core::PluginRecord& record) {
    zyv::plugins::HostConfig config;
    config.folder = entry.folder;
    config.manifest = *entry.manifest;
    config.data_dir = core::plugin_data_dir(entry.id);
    config.locale = std::string(i18n::current_locale_code());
    config.config = record.config;
    // The folder, id and digest are captured as copies, so the check keeps comparing against the
    // digest this host was made for, even after a rescan has replaced the catalogue.
    config.spawn_check = [folder = entry.folder, id = entry.id, digest = entry.digest] {
        return check_folder_unchanged(folder, id, digest);
    };
    // A host that gives up changes what the plugin's row says; the revision
    // is what the settings page and the caches follow.
    config.on_crash_stop = [] { bump_plugins_revision(); };
    return zyv::plugins::host_new(std::move(config));
}

// Takes the list by value and lets go of each host right after its shutdown, so a host nobody else
// holds is destroyed before the next one is stopped.
void stop_plugin_hosts(HostList hosts, const std::string& reason) {
    for (auto& host : hosts) {
        zyv::plugins::host_shutdown(*host, reason);
        host.reset();
    }
}

std::set<std::string> library_source_keys(const core::Settings& settings) {
    auto keys = configured_source_keys(settings.accounts);
    return std::set<std::string>(keys.begin(), keys.end());
}

bool sources_changed() {
    // Asking also records the current set, so a second call with unchanged settings answers false.
    // Each call uses up the change it reports.
    return remember_source_set(library_source_keys(core::load_settings()));
}

base::Result<Task<base::Result<std::uint64_t>>> sync_plugin_collections(
    QPointer<Library> catalogue, const std::string& source_key) {
    auto plugin = plugin_by_id(source_key);
    if (!plugin) return base::fail(std::string(kNoPluginHost));
    std::vector<core::SyncedCollection> collections;
    // The kept collections are copied out of the settings before the job is spawned. A key that
    // gives no plugin id, or an id without a record, leaves the list empty, and the job still runs
    // with it.
    if (auto id = plugin_id_of(source_key)) {
        for (const auto& r : core::load_settings().accounts.plugins)
            if (r.id == *id) {
                collections = r.synced;
                break;
            }
    }
    // The job holds its own reference to the host, so a reload that drops the plugin meanwhile
    // does not destroy the host under it.
    return spawn_background_call(
        catalogue, [host = plugin->host, collections = std::move(collections), source_key,
                    path = library_path_of(catalogue)] {
            return sync_all_job(host, collections, source_key, path);
        });
}

void rescan_plugins() {
    // Scans run in the background and can end out of order; only the newest
    // one's answer counts, or a scan begun before an edit would bring back
    // the old catalogue and switch off a plugin approved since.
    static std::atomic<std::uint64_t> started{0};
    // With scans 1 and 2 under way the counter stands at 2, so the answer of scan 1 is dropped
    // even if it arrives last.
    const std::uint64_t serial = ++started;
    in_background([] {
        zyv::plugins::forget_interpreter_checks();
        return scan_catalogue();
    }).then([serial](std::vector<ScannedPlugin> fresh) {
        if (serial != started.load()) return;
        if (replace_catalogue(std::move(fresh))) reload_plugins();
    });
}

void reload_plugins() {
    Wiring* w = wiring();
    if (!w) return;
    const bool enabled = core::plugins_enabled();
    // Reloads run often, so the watch is armed only while none exists.
    if (enabled && !w->watcher) arm_folder_watch();
    const auto catalogue = plugin_catalogue();
    auto records = core::load_settings().accounts.plugins;
    // Approvals made here postdate the copy in hand, so the records are read again. This has to
    // come before the check for changes, which would otherwise report developer plugins that were
    // just approved.
    if (developer_mode_approvals(records, catalogue) > 0)
        records = core::load_settings().accounts.plugins;
    const auto changed = changed_since_approval(records, catalogue);
    if (!changed.empty()) {
        base::log_info(kTarget, "plugins: switched off, changed since approval: {}",
                       quoted_list(changed));
        switch_off_plugins(changed);
    }
    const Wanted wanted = wanted_plugins(records, enabled, changed, catalogue);

    HostList stopped;
    std::vector<std::string> started;
    // The lambda only edits the map and notes what was stopped and started. Shutdowns and syncs
    // wait until the write is over; sync_plugin_collections looks its plugin up by key and needs
    // the entry in place.
    write_registry([&](Registry& registry) {
        stopped = drop_unwanted_plugins(registry, wanted);
        for (const auto& [key, pair] : wanted) {
            const auto& [entry, record] = pair;
            // A key still present survived drop_unwanted_plugins with equal digest and
            // configuration, so its host goes on undisturbed.
            if (registry.contains(key) || !entry.manifest) continue;
            auto loaded = std::make_shared<LoadedPlugin>();
            loaded->label = label_of(entry, record);
            base::log_info(kTarget, "{}: loaded, folder hash {}", key, entry.digest);
            loaded->digest = entry.digest;
            loaded->config = record.config;
            loaded->host = make_plugin_host(entry, record);
            registry.insert_or_assign(key, std::move(loaded));
            started.push_back(key);
        }
    });

    // Shutting down on the pool keeps the UI thread from waiting for the hosts. The lambda is
    // mutable because it moves the captured list out.
    if (!stopped.empty())
        plugin_pool().start([stopped = std::move(stopped)]() mutable {
            stop_plugin_hosts(std::move(stopped), "switched off");
        });
    for (const auto& key : started) {
        auto sync = sync_plugin_collections(w->library, key);
        // A first sync that cannot start, or fails later, is only logged: the plugin stays loaded
        // and the other syncs still begin.
        if (!sync) {
            base::log_warn(kTarget, "{}: the first sync failed: {}", key, sync.error().message);
            continue;
        }
        sync->then([key](base::Result<std::uint64_t> done) {
            if (!done)
                base::log_warn(kTarget, "{}: the first sync failed: {}", key, done.error().message);
        });
    }
    // sources_changed stands first so that it runs on every reload; behind the other test it could
    // be skipped, and the remembered set would go stale.
    if ((sources_changed() || !changed.empty()) && w->library)
        w->library->catalog_refresh_or_defer();
    // Calls blocked in wait_for_catalogue look their plugin up as soon as they wake, so this must
    // follow the registry write.
    mark_catalogue_loaded();
    bump_plugins_revision();
    run_catalogue_changed_hook();
}

}  // namespace zyv::services::plugins
