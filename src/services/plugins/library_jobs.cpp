/*
 * The blocking bodies of the plugin service's library work: syncing collections, refreshing row
 * flags, storing picks, unsaving tracks and forgetting a source. A sync first collects a
 * collection's pages from the plugin in memory, then writes them to the library in one call, and
 * only then records the new token. The job functions wrap these steps and turn failures into
 * results for whoever started them. They wait on plugin calls and the database, so they must not
 * run on the UI thread.
 */
#include "services/plugins/library_jobs.h"

#include <fmt/format.h>

#include <chrono>

#include "base/log.h"
#include "library/sources/membership.h"
#include "library/sources/membership_queries.h"
#include "library/store/library_db.h"
#include "plugins/host/host.h"
#include "plugins/wire/page.h"
#include "services/plugins/item_flags.h"
#include "services/plugins/records.h"

namespace zyv::services::plugins {
namespace {

using Json = core::Json;

Json text_or_null(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// The token the first request carries: none while the library marks the
// collection for a sync from scratch (or holds no token).
std::optional<std::string> first_token(const std::filesystem::path& library_path,
                                       const std::string& source_key,
                                       const core::SyncedCollection& collection) {
    // An empty stored token counts as none, and the plugin is then asked for the full collection.
    if (collection.token.empty()) return std::nullopt;
    auto conn = library::open_library_connection(library_path);
    if (conn) {
        auto marked = library::needs_resync(*conn, source_key, collection.id);
        // Only a clear yes from the library discards the token; if the database can't be opened or
        // asked, the stored token is still sent.
        if (marked && *marked) return std::nullopt;
    }
    return collection.token;
}

}  // namespace

// Nothing is written until the last page has arrived, so an error on any page leaves the library
// rows and the stored token as they were. The outcome says whether the collection was rewritten
// and with how many tracks.
base::Result<SyncOutcome> sync_collection(const Host& host,
                                          const std::filesystem::path& library_path,
                                          const std::string& source_key,
                                          const core::SyncedCollection& collection) {
    const auto began = std::chrono::steady_clock::now();
    const auto token = first_token(library_path, source_key, collection);
    std::vector<TrackItem> items;
    std::optional<std::string> cursor;
    std::string last_token;
    bool complete = false;
    // The limit ends the loop for a plugin that keeps returning a cursor.
    for (std::size_t request = 0; request < kSyncRequestLimit; ++request) {
        Json params = Json::object();
        params["collection"] = collection.id;
        // The token goes out with the first request only. Later ones send null for it and continue
        // by the cursor, which in turn is null in the first request.
        params["token"] = request == 0 ? text_or_null(token) : Json(nullptr);
        params["cursor"] = text_or_null(cursor);
        const auto timeout =
            request == 0 ? host->config.long_call_timeout : host->config.call_timeout;
        auto answer = zyv::plugins::plugin_call(host, "source.sync", params, timeout);
        if (!answer) return base::fail(answer.error());
        auto page = zyv::plugins::decode_sync_page(*answer);
        if (!page) return base::fail(page.error());
        // "Unchanged" counts only as an answer to the first request, the one that carried the
        // token. The library and the token are then left alone and the revision isn't raised.
        if (request == 0 && page->unchanged) {
            base::log_info(kTarget, "{}: {} unchanged", source_key, collection.id);
            return SyncOutcome{false, 0};
        }
        for (auto& t : page->tracks) items.push_back(convert_track(std::move(t)));
        // A page without a cursor is the last one, and only its token is kept; tokens on earlier
        // pages are ignored. If it has none, the empty string is stored and the next sync starts
        // from scratch.
        if (!page->cursor) {
            last_token = page->token.value_or(std::string());
            complete = true;
            break;
        }
        cursor = std::move(page->cursor);
    }
    // Reaching the limit is a failure and not a shorter result, because keeping a partial list
    // would present it as the whole collection.
    if (!complete)
        return base::fail(
            fmt::format("{} is still paging after {} pages", collection.id, kSyncRequestLimit));
    auto conn = library::open_library_connection(library_path);
    if (!conn) return base::fail(conn.error());
    auto kept = library::keep_collection(*conn, source_key, collection.id, items);
    if (!kept) return base::fail(kept.error());
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    base::log_info(kTarget, "{}: synced {} ({} tracks) in {:.1f} s", source_key, collection.id,
                   items.size(), secs);
    if (auto id = plugin_id_of(source_key))
        store_sync_token(*id, collection.id, std::move(last_token));
    // Raised last, so whoever polls the revision finds both the rows and the token in place.
    bump_plugins_revision();
    return SyncOutcome{true, items.size()};
}

void refresh_row_flags(const Host& host, const std::filesystem::path& library_path,
                       const std::string& source_key) {
    if (!declares_when(host->config.manifest)) return;
    auto conn = library::open_library_connection(library_path);
    auto paths = conn ? library::source_track_paths(*conn, source_key)
                      : base::Result<std::vector<std::string>>(base::fail(conn.error()));
    if (!paths) {
        base::log_warn(kTarget, "{}: reading rows for their flags: {}", source_key,
                       paths.error().message);
        return;
    }
    // Sends the paths in batches, the last one possibly shorter: if a batch held 50, then 120
    // paths would go out as 50, 50 and 20. No paths means no call.
    for (std::size_t at = 0; at < paths->size(); at += kFlagsBatch) {
        Json items = Json::array();
        for (std::size_t i = at; i < std::min(at + kFlagsBatch, paths->size()); ++i)
            items.push_back((*paths)[i]);
        auto answer = zyv::plugins::plugin_call(
            host, "source.flags", Json{{"items", std::move(items)}}, host->config.call_timeout);
        auto flags = answer ? zyv::plugins::decode_flags_answer(*answer)
                            : base::Result<zyv::plugins::FlagsAnswer>(base::fail(answer.error()));
        if (!flags) {
            base::log_info(kTarget, "{}: no flags for its library rows: {}", source_key,
                           flags.error().message);
            // The first failed batch ends the refresh, so a plugin that can't answer isn't asked
            // again for each remaining batch. Flags merged from earlier batches stay.
            return;
        }
        merge_flag_overrides(source_key, flags->flags);
    }
}

// The locations returned come from the library's own answer to remember_picks, and a failed open
// or write is passed on as the error.
Work<base::Result<Locations>> store_picks_job(const std::vector<TrackItem>& items,
                                              const std::string& source_key,
                                              const std::filesystem::path& library_path) {
    auto conn = library::open_library_connection(library_path);
    if (!conn) return {base::fail(conn.error()), true};
    auto stored = library::remember_picks(*conn, source_key, items);
    if (!stored) return {base::fail(stored.error()), true};
    return {std::move(*stored), true};
}

Work<base::Result<std::uint64_t>> collection_job(const Host& host,
                                                 const std::filesystem::path& library_path,
                                                 const std::string& source_key,
                                                 const core::SyncedCollection& collection) {
    // The host decides the direction: with one the collection is synced, and with a null one its
    // membership is dropped from the library.
    if (host) {
        auto synced = sync_collection(host, library_path, source_key, collection);
        // Runs even if the sync failed, since the rows already in the library can still have their
        // flags refreshed. The sync error is returned afterwards.
        refresh_row_flags(host, library_path, source_key);
        if (!synced) return {base::fail(synced.error()), true};
        return {synced->tracks, true};
    }
    auto conn = library::open_library_connection(library_path);
    if (!conn) return {base::fail(conn.error()), true};
    auto dropped = library::drop_collection(*conn, source_key, collection.id);
    if (!dropped) return {base::fail(dropped.error()), true};
    return {std::uint64_t(0), true};
}

Work<base::Result<std::uint64_t>> forget_source_job(const std::string& source_key,
                                                    std::shared_ptr<const LoadedPlugin> plugin,
                                                    const std::filesystem::path& library_path) {
    // The host is told to shut down and this job's reference is released before the rows are
    // deleted. A null plugin, one that isn't loaded, goes straight to the deletion.
    if (plugin) zyv::plugins::host_shutdown(*plugin->host, "removed");
    plugin.reset();
    auto conn = library::open_library_connection(library_path);
    if (!conn) return {base::fail(conn.error()), true};
    auto forgotten = library::forget_source(*conn, source_key);
    if (!forgotten) return {base::fail(forgotten.error()), true};
    return {*forgotten, true};
}

Work<base::Result<std::uint64_t>> unsave_job(const std::string& source_key,
                                             const std::vector<std::string>& keys,
                                             const std::filesystem::path& library_path) {
    auto conn = library::open_library_connection(library_path);
    if (!conn) return {base::fail(conn.error()), true};
    auto removed = library::unsave_source_tracks(*conn, source_key, keys);
    if (!removed) return {base::fail(removed.error()), true};
    return {*removed, true};
}

Work<base::Result<std::uint64_t>> sync_all_job(
    const Host& host, const std::vector<core::SyncedCollection>& collections,
    const std::string& source_key, const std::filesystem::path& library_path) {
    // Starting the host up front turns a plugin that can't start into one error for the job;
    // otherwise each collection would fail and log by itself.
    if (auto started = zyv::plugins::host_ensure_started(host); !started)
        return {base::fail(started.error()), false};
    std::uint64_t total = 0;
    bool changed = false;
    for (const auto& collection : collections) {
        auto synced = sync_collection(host, library_path, source_key, collection);
        // One failing collection doesn't stop the others. It is logged and left out of the total,
        // and the job itself still returns a value.
        if (!synced) {
            base::log_warn(kTarget, "{}: syncing {} failed: {}", source_key, collection.id,
                           synced.error().message);
            continue;
        }
        // Only rewritten collections count. If one syncs 12 tracks, one is unchanged and one
        // fails, the result is 12 with changed set; if none was rewritten it is 0 and false.
        if (synced->changed) {
            changed = true;
            total += synced->tracks;
        }
    }
    // Done once after all collections, because it covers every row of the source and would
    // otherwise repeat the same calls for each of them.
    refresh_row_flags(host, library_path, source_key);
    return {total, changed};
}

}  // namespace zyv::services::plugins
