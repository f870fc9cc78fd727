/*
 * Looks up saved accounts in freshly loaded settings and builds clients, stream resolvers and
 * removals from them. A caller passes the account as it last saw it, and the lookup tries an equal
 * entry first, then the same source key. Removal changes the settings first, then the resolvers,
 * and deletes the database rows last on a background thread. Resolvers hold just a source key, so
 * each stream opening picks up the credentials saved at that moment.
 */
#include "services/sources/accounts.h"

#include <QPointer>

#include <algorithm>
#include <mutex>

#include "base/log.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/text_trim.h"
#include "services/catalogue/library.h"
#include "services/sources/background.h"
#include "services/sources/sources.h"
#include "services/sources/stream_resolvers.h"
#include "services/sources/sync_state.h"
#include "services/ui_job.h"

namespace zyv::services::sources {
namespace {

// Entries with a blank address are skipped, as there is no server to reach.
std::vector<net::SubsonicClient> usable_clients() {
    std::vector<net::SubsonicClient> out;
    for (const auto& a : load_subsonic_accounts())
        if (!library::is_blank(a.url))
            out.push_back(net::subsonic_client(a.url, a.user, a.password));
    return out;
}

// Credentials come from accounts.json at every open; the stored address
// carries none.
void authorize(const std::string& key, StreamRequest& request) {
    // The first account with the key wins. When none has it, for example after its removal, the
    // request stays as it came.
    for (const auto& client : usable_clients()) {
        if (net::subsonic_source_key(client) != key) continue;
        request.headers.clear();
        request.url = net::subsonic_authorize_url(client, request.url);
        return;
    }
}

// The entry `seen` names: the first equal to it, else the first with its
// source key; the end when neither is in the list.
template <class List>
auto named_entry(List& list, const core::SubsonicAccount& seen) {
    auto it = std::find(list.begin(), list.end(), seen);
    if (it != list.end()) return it;
    const auto key = account_source_key(seen);
    // An account without a key must stop here: two missing keys compare equal, so the search below
    // would pick some other entry that has none.
    if (!key) return list.end();
    return std::find_if(list.begin(), list.end(), [&](const core::SubsonicAccount& a) {
        return account_source_key(a) == key;
    });
}

}  // namespace

std::vector<core::SubsonicAccount> load_subsonic_accounts() {
    return core::load_settings().accounts.subsonic_servers;
}

std::optional<net::SubsonicClient> subsonic_client_at(std::size_t position) {
    const auto accounts = load_subsonic_accounts();
    if (position >= accounts.size() || library::is_blank(accounts[position].url))
        return std::nullopt;
    const auto& a = accounts[position];
    return net::subsonic_client(a.url, a.user, a.password);
}

std::optional<net::SubsonicClient> subsonic_client_with_key(const std::string& source_key) {
    // An entry without a key never equals the given string, so it cannot be picked by accident.
    for (const auto& a : load_subsonic_accounts())
        if (account_source_key(a) == source_key)
            return net::subsonic_client(a.url, a.user, a.password);
    return std::nullopt;
}

std::optional<net::SubsonicClient> subsonic_client_for(const core::SubsonicAccount& seen) {
    const auto accounts = load_subsonic_accounts();
    const auto it = named_entry(accounts, seen);
    if (it == accounts.end() || library::is_blank(it->url)) return std::nullopt;
    return net::subsonic_client(it->url, it->user, it->password);
}

void test_subsonic_account(const core::SubsonicAccount& seen, QObject* owner,
                           std::function<void(base::Result<net::SubsonicServerInfo>)> done) {
    run_then_apply(
        owner, "subsonic-test",
        [seen]() -> base::Result<net::SubsonicServerInfo> {
            // Looked up on the worker, so an edit saved between the click and this moment is the
            // one tested.
            auto client = subsonic_client_for(seen);
            if (!client) return base::fail("no server configured");
            return net::subsonic_ping(*client);
        },
        [done = std::move(done)](QObject&, base::Result<net::SubsonicServerInfo> result) {
            if (done) done(std::move(result));
        });
}

std::uint64_t remove_server_rows(library::sqlite::Connection& conn,
                                 const std::optional<std::string>& removed_key,
                                 const core::AccountsState& remaining) {
    std::uint64_t removed = 0;
    // May hold no set at all, so it is tested before the lookup below.
    const auto kept = subsonic_source_keys(remaining.subsonic_servers);
    // A twin account with the same address and user, or the account saved
    // anew meanwhile, still owns the rows.
    if (removed_key && !(kept && kept->contains(*removed_key)))
        if (auto n = library::prune_source_tracks(conn, *removed_key, {})) removed += *n;
    // No account left: every Subsonic source is departed.
    KeepSets keep;
    keep.subsonic = kept;
    // Without plugin records `keep.plugins` stays unset, which is not the same as an empty set of
    // keys.
    if (!remaining.plugins.empty()) {
        keep.plugins.emplace();
        for (const auto& p : remaining.plugins) keep.plugins->insert(plugin_source_key(p.id));
    }
    return removed + remove_sources_not_kept(conn, keep);
}

// `edit` is applied to a single entry: the search by key runs only if no entry equals `seen`. The
// key is taken from `seen` beforehand, so both searches go by what the caller saw, whatever `edit`
// changes. `out` stays empty when neither search finds an entry.
std::optional<core::SubsonicAccount> edit_subsonic_account(
    const core::SubsonicAccount& seen, const std::function<void(core::SubsonicAccount&)>& edit) {
    const auto key = account_source_key(seen);
    std::optional<core::SubsonicAccount> out;
    core::update_settings([&](core::Settings& s) {
        const auto apply = [&](core::SubsonicAccount& a) {
            edit(a);
            out = a;
        };
        if (core::edit_subsonic_server(
                s, [&](const core::SubsonicAccount& a) { return a == seen; }, apply))
            return;
        if (key)
            core::edit_subsonic_server(
                s, [&](const core::SubsonicAccount& a) { return account_source_key(a) == key; },
                apply);
    });
    return out;
}

void remove_subsonic_account(const core::SubsonicAccount& seen, Library& catalogue,
                             std::function<void(std::uint64_t)> done) {
    const auto named_key = account_source_key(seen);
    // Refusals also answer through the event loop, so `done` does not run before this function has
    // returned.
    if (source_sync_running() || !named_key)
        return detail::yield_later<std::uint64_t>(std::move(done), 0);
    const std::string& source_key = *named_key;
    // Set inside the settings update, so the search and the erase see the same list. If another
    // caller removed the entry first, the resolvers and rows are left alone.
    bool found = false;
    core::update_settings([&](core::Settings& s) {
        auto& list = s.accounts.subsonic_servers;
        auto it = named_entry(list, seen);
        found = it != list.end();
        if (found) list.erase(it);
    });
    if (!found) return detail::yield_later<std::uint64_t>(std::move(done), 0);
    // Must come before the re-registration below; the other way round, a twin's fresh resolver
    // would be dropped.
    unregister_stream_resolver(source_key);
    open_saved_sources();  // a twin with the same key keeps its resolver
    // The catalogue may be destroyed while the job runs, so the end of the job tests this pointer.
    // The path is copied out now for the same reason.
    QPointer<Library> target(&catalogue);
    detail::run_background(
        "subsonic-remove",
        [path = catalogue.db_path(), key = source_key]() -> std::uint64_t {
            auto conn = library::open_library_connection(path);
            // The account is already out of the settings here, so a failure reports 0 rows and
            // does not bring it back.
            if (!conn) {
                base::log_warn(kSourcesTarget, "subsonic: removing a server's rows failed: {}",
                               conn.error().message);
                return 0;
            }
            // The accounts are read when the rows go, under the lock a sync
            // writes under: one added meanwhile keeps its rows.
            std::lock_guard lock(detail::rows_lock());
            return remove_server_rows(*conn, key, load_accounts());
        },
        [target, done = std::move(done)](std::uint64_t n) {
            // Asked for even when no rows went.
            if (target) target->catalog_refresh_or_defer();
            if (done) done(n);
        });
}

// Can be called repeatedly. Accounts sharing a source key register under that one key, and
// `authorize` then uses the first of them.
void open_saved_sources() {
    for (const auto& client : usable_clients()) {
        std::string key = net::subsonic_source_key(client);
        register_stream_resolver(key, [key](StreamRequest& request) { authorize(key, request); });
    }
}

}  // namespace zyv::services::sources
