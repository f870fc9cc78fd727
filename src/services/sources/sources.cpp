/*
 * Turns saved accounts and plugin records into source keys, and uses the keys to label sources and
 * to delete the rows of sources that are gone. A removal builds a KeepSets from the accounts and
 * checks each source found in the library against it. The start-up pass and the background job
 * both stand back when a sync is already running, and both take the rows lock before they read the
 * accounts.
 */
#include "services/sources/sources.h"

#include <QPointer>

#include <atomic>
#include <mutex>

#include "base/log.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/projection/source_labels.h"
#include "library/sources/membership.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/text_trim.h"
#include "net/subsonic/client.h"
#include "services/catalogue/library.h"
#include "services/sources/background.h"
#include "services/sources/sync_state.h"

namespace zyv::services::sources {

std::atomic<bool>& detail::startup_prune_done() {
    static std::atomic<bool> done{false};
    return done;
}

bool source_sync_running() {
    return detail::sync_running().load();
}

core::AccountsState load_accounts() {
    return core::load_settings().accounts;
}

std::optional<std::string> account_source_key(const core::SubsonicAccount& account) {
    if (library::is_blank(account.url)) return std::nullopt;
    return net::subsonic_source_key(
        net::subsonic_client(account.url, account.user, account.password));
}

std::optional<std::unordered_set<std::string>> subsonic_source_keys(
    const std::vector<core::SubsonicAccount>& accounts) {
    std::unordered_set<std::string> keys;
    for (const auto& account : accounts) {
        auto key = account_source_key(account);
        // One missing key voids the whole set. In a partial set the account without a key would be
        // absent, so its rows would look departed and be deleted.
        if (!key) return std::nullopt;
        keys.insert(std::move(*key));
    }
    return keys;
}

std::string plugin_source_key(std::string_view plugin_id) {
    return "plugin:" + std::string(plugin_id);
}

void refresh_source_labels() {
    const auto accounts = load_accounts();
    std::unordered_map<std::string, std::string> table;
    table["local"] = i18n::tr("metadata-source-local");
    table["radio"] = i18n::tr("metadata-source-radio");
    table["unknown"] = i18n::tr("metadata-source-unknown");
    for (const auto& account : accounts.subsonic_servers) {
        auto key = account_source_key(account);
        // An account without a key has no source value to hang a label on.
        if (!key) continue;
        std::string name = core::subsonic_display_name(account);
        if (!name.empty()) table[*key] = std::move(name);  // a later account wins
    }
    for (const auto& plugin : accounts.plugins)
        if (!plugin.label.empty()) table[plugin_source_key(plugin.id)] = plugin.label;
    library::set_source_labels(std::move(table));
}

bool source_hidden(const std::unordered_set<std::string>& shown, std::string_view source) {
    return library::is_source_hidden(shown, source);
}

// Sources with neither prefix, such as local and radio, never depart. An absent set keeps all of
// its kind, but a set that is present and empty makes every source of that kind departed, so the
// two must not be confused.
bool source_departed(const KeepSets& keep, std::string_view source) {
    const std::optional<std::unordered_set<std::string>>* set = nullptr;
    if (source.starts_with("subsonic:"))
        set = &keep.subsonic;
    else if (source.starts_with("plugin:"))
        set = &keep.plugins;
    else
        return false;
    if (!*set) return false;
    return !(*set)->contains(std::string(source));
}

std::uint64_t remove_sources_not_kept(library::sqlite::Connection& conn, const KeepSets& keep) {
    // A failed listing leaves the vector empty: nothing is removed and the result is 0.
    auto listed = library::source_counts(conn);
    std::vector<std::pair<std::string, std::int64_t>> sources;
    if (listed) sources = std::move(*listed);
    std::uint64_t removed = 0;
    for (const auto& [source, count] : sources) {
        if (!source_departed(keep, source)) continue;
        // A plugin source is forgotten as a whole. For a Subsonic source the empty id set names no
        // track to keep, so all its tracks go.
        if (source.starts_with("plugin:")) {
            if (auto n = library::forget_source(conn, source)) removed += *n;
        } else if (auto n = library::prune_source_tracks(conn, source, {})) {
            removed += static_cast<std::uint64_t>(*n);
        }
    }
    return removed;
}

std::uint64_t remove_departed_sources(library::sqlite::Connection& conn,
                                      const core::AccountsState& accounts) {
    KeepSets keep;
    // Switched-off accounts and plugins count as well, since only the presence of a record matters
    // here: switching one off keeps its rows.
    if (!accounts.subsonic_servers.empty())
        keep.subsonic = subsonic_source_keys(accounts.subsonic_servers);
    if (!accounts.plugins.empty()) {
        keep.plugins.emplace();
        for (const auto& plugin : accounts.plugins)
            keep.plugins->insert(plugin_source_key(plugin.id));
    }
    return remove_sources_not_kept(conn, keep);
}

std::uint64_t prune_departed_at_startup(library::sqlite::Connection& conn) {
    if (source_sync_running()) return 0;
    // A sync that has just begun holds the lock: this pass is the next call's.
    std::unique_lock lock(detail::rows_lock(), std::try_to_lock);
    if (!lock) return 0;
    // Taken only after both checks above, so a skipped pass does not use up the one run of the
    // process.
    if (detail::startup_prune_done().exchange(true)) return 0;
    const std::uint64_t n = remove_departed_sources(conn, load_accounts());
    if (n != 0)
        base::log_info(kSourcesTarget, "sources: {}, rows of departed sources removed at startup",
                       n);
    return n;
}

void start_departed_prune(Library& catalogue, std::function<void(std::uint64_t)> done) {
    if (source_sync_running()) return detail::yield_later<std::uint64_t>(std::move(done), 0);
    // The job is given the path and not the catalogue, which is touched again only in the
    // completion. The QPointer is null there if the catalogue was destroyed meanwhile.
    auto path = catalogue.db_path();
    QPointer<Library> target(&catalogue);
    detail::run_background(
        "sources-prune",
        [path = std::move(path)]() -> std::uint64_t {
            auto conn = library::open_library_connection(path);
            if (!conn) {
                base::log_warn(kSourcesTarget, "subsonic: pruning departed rows failed: {}",
                               conn.error().message);
                return 0;
            }
            // A sync may have started since the check at the top. This waits for the account it is
            // working on, and the accounts are read only once the lock is held.
            std::lock_guard lock(detail::rows_lock());
            return remove_departed_sources(*conn, load_accounts());
        },
        [target, done = std::move(done)](std::uint64_t n) {
            // The refresh is asked for even when the count is 0, and before the caller hears the
            // count.
            if (target) target->catalog_refresh_or_defer();
            if (done) done(n);
        });
}

}  // namespace zyv::services::sources
