#include "services/catalogue/neighbours.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "base/hash.h"
#include "base/log.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::services {
namespace {

std::shared_mutex plugin_lookup_lock;
std::function<bool(std::string_view)>& plugin_lookup() {
    static std::function<bool(std::string_view)> lookup;
    return lookup;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

core::AccountsState load_accounts() {
    return core::load_settings().accounts;
}

std::optional<std::string> subsonic_source_value(const core::SubsonicAccount& account) {
    const auto url = trim(account.url);
    if (url.empty()) return std::nullopt;
    std::string key(url);
    while (!key.empty() && key.back() == '/') key.pop_back();
    key += '\n';
    key += account.user;
    return "subsonic:" + base::hex64(base::fnv1a64(key));
}

void refresh_source_labels() {
    std::unordered_map<std::string, std::string> table;
    table["local"] = i18n::tr("metadata-source-local");
    table["radio"] = i18n::tr("metadata-source-radio");
    table["unknown"] = i18n::tr("metadata-source-unknown");
    const auto accounts = load_accounts();
    for (const auto& account : accounts.subsonic_servers) {
        auto value = subsonic_source_value(account);
        if (!value) continue;
        std::string label(trim(account.name));
        if (label.empty()) {
            std::string_view url = trim(account.url);
            if (auto at = url.find("://"); at != std::string_view::npos) url.remove_prefix(at + 3);
            label = std::string(url);
        }
        table[*value] = std::move(label);
    }
    for (const auto& plugin : accounts.plugins)
        if (!plugin.label.empty()) table["plugin:" + plugin.id] = plugin.label;
    library::set_source_labels(std::move(table));
}

void remove_departed_sources(library::sqlite::Connection& conn) {
    const auto accounts = load_accounts();
    std::unordered_set<std::string> kept;
    for (const auto& account : accounts.subsonic_servers)
        if (auto value = subsonic_source_value(account)) kept.insert(*value);
    for (const auto& plugin : accounts.plugins) kept.insert("plugin:" + plugin.id);
    auto st = conn.prepare(
        "SELECT DISTINCT source FROM tracks WHERE source LIKE 'subsonic:%' OR source LIKE "
        "'plugin:%'");
    if (!st) return;
    std::vector<std::string> departed;
    for (;;) {
        auto row = st->step();
        if (!row || !*row) break;
        std::string source(st->text(0));
        if (!kept.contains(source)) departed.push_back(std::move(source));
    }
    std::int64_t gone = 0;
    for (const auto& source : departed) {
        auto del = conn.prepare("DELETE FROM tracks WHERE source = ?1");
        if (!del || !del->bind(1, source) || !del->run()) continue;
        gone += conn.changes();
    }
    if (gone > 0)
        base::log_info(kCatalogTarget, "library: removed {} tracks of sources no longer configured",
                       gone);
}

bool has_source_plugin(std::string_view plugin_id) {
    std::shared_lock lock(plugin_lookup_lock);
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
            if (auto value = subsonic_source_value(account)) keys.insert(*value);
    for (const auto& plugin : accounts.plugins)
        if (plugin.enabled && has_source_plugin(plugin.id)) keys.insert("plugin:" + plugin.id);
    return keys;
}

void record_last_scan(std::int64_t when) {
    core::update_settings([&](core::Settings& s) { s.session.last_scan = when; });
}

}  // namespace zyv::services
