/*
 * Fetches artwork for remote tracks from Subsonic servers and plugins, and remembers failed keys
 * for a while so that they are not asked for on every request. Thumbnails and full covers both
 * check that memory first, pick the source, fetch, and end in settle, which clears or records the
 * failure; only thumbnails are also written to the thumbnail database. Accounts, plugin calls,
 * clock and failure memory are all reached through RemoteArtEnv, so a caller can supply its own.
 */
#include "services/thumbs/remote_art.h"

#include <system_error>

#include "core/settings/paths.h"
#include "library/source_name.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/text_trim.h"
#include "net/subsonic/client.h"
#include "services/player/player_types.h"
#include "services/plugins/registry.h"
#include "services/plugins/source_calls.h"
#include "services/sources/sources.h"

namespace zyv::services {
namespace {

// Uses the overloads that report through an error code instead of throwing. A path whose status
// cannot be read counts as missing.
bool file_exists(std::string_view path) {
    std::error_code ec;
    (void)std::filesystem::status(std::filesystem::path(path), ec);
    return !ec && std::filesystem::exists(std::filesystem::path(path), ec);
}

// Success forgets the key; failure records it now.
std::optional<ImageBytes> settle(const RemoteArtEnv& env, const std::string& key,
                                 std::optional<ImageBytes> result) {
    if (result) {
        env.failures->forget(key);
    } else {
        env.failures->note_failure(key, env.now());
    }
    return result;
}

// The database lock is taken only for the store. Callers fetch the image beforehand, so a slow
// server does not hold up other users of the database.
std::optional<ImageBytes> store_art(const ThumbDb& db, const ImageBytes& art, std::string_view key,
                                    bool square) {
    std::lock_guard guard(db->lock);
    return square ? library::store_keyed_square_thumb(db->conn, art, key)
                  : library::store_keyed_thumb(db->conn, art, key);
}

}  // namespace

bool ArtFailures::recently_failed(const std::string& key, Clock::time_point now) {
    std::lock_guard guard(lock_);
    auto it = failed_.find(key);
    if (it == failed_.end()) return false;
    // A `now` earlier than the recorded time counts as no time elapsed, so the failure is still
    // recent. At exactly kArtFailureMemory it has expired, which matches the test in note_failure.
    const auto elapsed = now > it->second ? now - it->second : Clock::duration::zero();
    return elapsed < kArtFailureMemory;
}

void ArtFailures::note_failure(const std::string& key, Clock::time_point now) {
    std::lock_guard guard(lock_);
    // Expired entries are swept out only when the map has reached this size. Recent ones stay, so
    // the size is a trigger for the sweep and not an upper limit.
    if (failed_.size() >= kArtFailurePrune) {
        std::erase_if(failed_, [&](const auto& entry) {
            const auto elapsed = now > entry.second ? now - entry.second : Clock::duration::zero();
            return elapsed >= kArtFailureMemory;
        });
    }
    // A repeated failure restarts the waiting time of its key.
    failed_.insert_or_assign(key, now);
}

void ArtFailures::forget(const std::string& key) {
    std::lock_guard guard(lock_);
    failed_.erase(key);
}

std::size_t ArtFailures::size() {
    std::lock_guard guard(lock_);
    return failed_.size();
}

ArtFailures& art_failures() {
    // Never destroyed: background fetches may still note failures at exit.
    static auto* failures = new ArtFailures;
    return *failures;
}

const RemoteArtEnv& remote_art_env() {
    // Built once, on first use. The accounts and the database path are functions, so they are read
    // anew on each request and an edited account counts at once.
    static const RemoteArtEnv env = [] {
        RemoteArtEnv e;
        e.saved_accounts = [] { return sources::load_accounts(); };
        e.plugin_is_loaded = [](std::string_view id) { return plugins::plugin_loaded(id); };
        e.plugin_cover = [](const std::string& source, const std::string& key) {
            return plugins::plugin_cover(source, key);
        };
        e.subsonic_cover = subsonic_cover;
        e.library_db = [] { return core::data_dir() / "library.db"; };
        e.now = [] { return ArtFailures::Clock::now(); };
        e.failures = &art_failures();
        return e;
    }();
    return env;
}

// The order matters, because remote_thumbnail takes the first name that knows a path: Subsonic
// accounts in saved order, then plugins. Accounts and plugins that are switched off or not loaded
// are left out, so they are not asked for artwork. An empty `loaded` leaves out all plugins.
std::vector<std::string> art_source_names(const core::AccountsState& accounts,
                                          const std::function<bool(std::string_view)>& loaded) {
    std::vector<std::string> out;
    for (const auto& account : accounts.subsonic_servers) {
        if (!account.enabled) continue;
        if (auto name = sources::account_source_key(account)) out.push_back(std::move(*name));
    }
    for (const auto& record : accounts.plugins) {
        if (record.enabled && loaded && loaded(record.id))
            out.push_back(sources::plugin_source_key(record.id));
    }
    return out;
}

std::optional<ImageBytes> subsonic_cover(const core::AccountsState& accounts,
                                         const std::string& source, const std::string& song_id,
                                         unsigned size) {
    for (const auto& account : accounts.subsonic_servers) {
        if (library::is_blank(account.url)) continue;
        auto client = net::subsonic_client(account.url, account.user, account.password);
        // The first account with this key decides. If its cover cannot be had, the function
        // returns and does not try a later account with the same key.
        if (net::subsonic_source_key(client) != source) continue;
        // Two requests are needed: the song gives a cover id, and the cover id gives the image.
        auto cover_id = net::subsonic_song_cover_id(client, song_id);
        if (!cover_id || cover_id->empty()) return std::nullopt;
        auto bytes = net::subsonic_cover_art(client, *cover_id, size);
        if (!bytes || bytes->empty()) return std::nullopt;
        return std::move(*bytes);
    }
    return std::nullopt;
}

// Leaves the failure memory alone, because its two callers record failures under different keys:
// plugin_thumbnail under source and key, remote_thumbnail under the path.
std::optional<ImageBytes> fetch_plugin_thumbnail(const ThumbDb& db, const std::string& source,
                                                 const std::string& key, const RemoteArtEnv& env) {
    const std::string cache_key = item_key_text(source, key);
    // A stored thumbnail is returned without asking the plugin.
    if (auto stored = library::thumb_get_or_make(db, cache_key)) return stored;
    auto art = env.plugin_cover(source, key);
    if (!art || art->empty()) return std::nullopt;
    return store_art(db, *art, cache_key, true);
}

std::optional<ImageBytes> plugin_thumbnail(const ThumbDb& db, const std::string& source,
                                           const std::string& key, const RemoteArtEnv& env) {
    const std::string failure_key = item_key_text(source, key);
    if (env.failures->recently_failed(failure_key, env.now())) return std::nullopt;
    return settle(env, failure_key, fetch_plugin_thumbnail(db, source, key, env));
}

std::optional<ImageBytes> remote_thumbnail(const ThumbDb& db, std::string_view path_view,
                                           const RemoteArtEnv& env) {
    if (file_exists(path_view)) return std::nullopt;  // local files never get remote art
    const std::string path(path_view);
    if (env.failures->recently_failed(path, env.now())) return std::nullopt;
    // A lambda, so that each early return inside still passes through the one settle call below.
    auto fetch = [&]() -> std::optional<ImageBytes> {
        const auto accounts = env.saved_accounts();
        const auto names = art_source_names(accounts, env.plugin_is_loaded);
        if (names.empty()) return std::nullopt;
        auto conn = library::open_library_connection(env.library_db());
        if (!conn) return std::nullopt;
        const std::string* source = nullptr;
        for (const auto& name : names) {
            // The path does not tell its source, so each name is tried in turn. A failed query is
            // treated like a missing row and the search goes on.
            auto found = library::track_id_by_path(*conn, name, path);
            if (found && *found) {
                source = &name;
                break;
            }
        }
        if (!source) return std::nullopt;
        switch (source_kind_of(*source)) {
            case SourceKind::subsonic: {
                auto art = env.subsonic_cover(accounts, *source, path, kSubsonicThumbSize);
                if (!art) return std::nullopt;
                // Subsonic art is stored under the bare path and not squared; plugin art goes in
                // squared, under the text of source and key.
                return store_art(db, *art, path, false);
            }
            case SourceKind::plugin: return fetch_plugin_thumbnail(db, *source, path, env);
            default: return std::nullopt;
        }
    };
    // Every empty result is noted as a failure, also when no source is active or the library
    // cannot be opened, so the path is not tried again until kArtFailureMemory has passed.
    return settle(env, path, fetch());
}

std::optional<ImageBytes> remote_cover(const std::string& source, const std::string& path,
                                       const RemoteArtEnv& env) {
    const auto accounts = env.saved_accounts();
    const auto names = art_source_names(accounts, env.plugin_is_loaded);
    // Returns before the failure memory is touched, so a source that is switched off leaves no
    // failure behind and its covers are tried as soon as it is back.
    if (std::find(names.begin(), names.end(), source) == names.end()) return std::nullopt;
    // The suffix keeps full covers apart from thumbnails: source "plugin:x" and path "7" give
    // "plugin:x|7|full", so a failed cover does not block the thumbnail.
    const std::string failure_key = source + "|" + path + "|full";
    if (env.failures->recently_failed(failure_key, env.now())) return std::nullopt;
    std::optional<ImageBytes> art;
    switch (source_kind_of(source)) {
        case SourceKind::subsonic:
            art = env.subsonic_cover(accounts, source, path, kSubsonicCoverSize);
            break;
        case SourceKind::plugin: art = env.plugin_cover(source, path); break;
        default: break;
    }
    // Without this an answer of zero bytes would reach settle as a success and clear the failure.
    if (art && art->empty()) art.reset();
    return settle(env, failure_key, std::move(art));
}

}  // namespace zyv::services
