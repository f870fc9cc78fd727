/*
 * Keeps one process-wide plugin lookup behind a reader-writer lock and uses it to decide which
 * configured plugins count as sources. set_source_plugin_lookup swaps the function under the
 * exclusive lock, while has_source_plugin calls it under the shared one, so several threads may
 * ask at once.
 */
#include "services/catalogue/neighbours.h"

#include <mutex>
#include <shared_mutex>

#include "core/store/settings_store.h"
#include "services/sources/sources.h"

namespace zyv::services {
namespace {

std::shared_mutex plugin_lookup_lock;
std::function<bool(std::string_view)>& plugin_lookup() {
    static std::function<bool(std::string_view)> lookup;
    return lookup;
}

}  // namespace

bool has_source_plugin(std::string_view plugin_id) {
    std::shared_lock lock(plugin_lookup_lock);
    // The lock stays held during the call, so a lookup must not register another one from inside
    // itself.
    const auto& lookup = plugin_lookup();
    return lookup && lookup(plugin_id);
}

void set_source_plugin_lookup(std::function<bool(std::string_view)> lookup) {
    std::unique_lock lock(plugin_lookup_lock);
    plugin_lookup() = std::move(lookup);
}

std::unordered_set<std::string> configured_source_keys(const core::AccountsState& accounts) {
    std::unordered_set<std::string> keys;
    for (const auto& account : accounts.subsonic_servers)
        if (account.enabled)
            if (auto value = sources::account_source_key(account)) keys.insert(*value);
    for (const auto& plugin : accounts.plugins)
        if (plugin.enabled && has_source_plugin(plugin.id))
            keys.insert(sources::plugin_source_key(plugin.id));
    return keys;
}

void record_last_scan(std::int64_t when) {
    core::update_settings([&](core::Settings& s) { s.session.last_scan = when; });
}

}  // namespace zyv::services
