/*
 * Holds what both imports start from: the one shared state object, the key and user to ask with,
 * and the index that songs are matched against. The start check looks at the running records, then
 * the key, then the session, which is itself looked up by that key.
 */
#include "app/lastfm/import_state.h"

#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "library/store/track_queries.h"
#include "net/keys.h"

namespace zyv::lastfm {

std::string import_status(ImportProgress& progress) {
    std::lock_guard g(progress.lock);
    return progress.status;
}

// The object is created on the first call and never deleted, so it is not torn down at exit. As a
// QObject it belongs to the thread of that first call.
ImportState& import_state() {
    static auto* state = new ImportState;
    return *state;
}

std::string import_api_key() {
    // The result is empty when neither key is set, which import_blocker reports as a reason not to
    // start.
    const auto key = core::load_settings().accounts.lastfm.api_key;
    return key.empty() ? net::builtin_keys().lastfm_api_key : key;
}

std::optional<std::string> lastfm_session() {
    const auto account = core::load_settings().accounts.lastfm;
    const auto session = core::lastfm_session_for(account, import_api_key());
    if (!session) return std::nullopt;
    return session->username;
}

std::optional<std::string> import_blocker() {
    const auto& state = import_state();
    if (state.loved_running || state.plays_running) return "An import is already running";
    if (import_api_key().empty()) return "This build has no api key to ask with";
    if (!lastfm_session()) return "Connect a Last.fm account first";
    return std::nullopt;
}

base::Result<services::EchoIndex> local_echo_index(library::sqlite::Connection& conn) {
    auto local = library::local_artist_title_index(conn);
    if (!local) return base::fail(local.error());
    std::vector<services::EchoRow> rows;
    rows.reserve(local->size());
    // The fields change order here: the index rows take artist, id, title.
    for (const auto& [id, artist, title] : *local) rows.emplace_back(artist, id, title);
    return services::load_echo_index(rows);
}

}  // namespace zyv::lastfm
