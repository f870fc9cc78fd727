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

base::Result<bool> exists_query(library::sqlite::Connection& conn, std::string_view sql,
                                auto&&... args) {
    auto st = conn.prepare(sql);
    if (!st) return base::fail(st.error());
    if (auto b = st->bind_all(args...); !b) return base::fail(b.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    if (!*row) return false;
    auto v = st->integer(0);
    if (!v) return base::fail(v.error());
    return *v != 0;
}

}  // namespace

AcousticModel active_acoustic_model() {
    return {core::load_settings().acoustic_model};
}

base::Result<bool> has_embeddings(library::sqlite::Connection& conn, std::string_view model) {
    return exists_query(conn, "SELECT EXISTS(SELECT 1 FROM embeddings WHERE model = ?1)", model);
}

base::Result<std::pair<std::uint64_t, std::uint64_t>> embedding_counts(
    library::sqlite::Connection& conn, std::string_view model) {
    auto playable =
        conn.query_int("SELECT COUNT(*) FROM tracks WHERE source = 'local' AND duration_ms > 0");
    if (!playable) return base::fail(playable.error());
    auto st = conn.prepare(
        "SELECT COUNT(*) FROM embeddings e JOIN tracks t ON t.id = e.track_id "
        "WHERE e.model = ?1 AND t.source = 'local' AND t.duration_ms > 0");
    if (!st) return base::fail(st.error());
    if (auto b = st->bind(1, model); !b) return base::fail(b.error());
    auto row = st->step();
    if (!row) return base::fail(row.error());
    auto described = st->integer(0);
    if (!described) return base::fail(described.error());
    return std::pair{static_cast<std::uint64_t>(*described), static_cast<std::uint64_t>(*playable)};
}

base::Result<bool> track_has_embedding(library::sqlite::Connection& conn, std::int64_t track,
                                       std::string_view model) {
    return exists_query(
        conn, "SELECT EXISTS(SELECT 1 FROM embeddings WHERE track_id = ?1 AND model = ?2)", track,
        model);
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
