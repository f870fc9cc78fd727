/*
 * Imports an account's listening history and play counts. The worker reads dated scrobbles, then
 * per-song totals, matches both to library tracks, writes the dated listens, and finally has the
 * totals backfilled as estimated plays. Dated plays without a library match go to stub tracks,
 * while totals without one are only counted. A mark per user, saved once the dated plays are
 * written, tells the next run where to continue. Unlike the loved import, the worker does the
 * database writes itself, so the UI thread only reloads the counts and publishes the outcome.
 */
#include "app/lastfm/plays_import.h"

#include <algorithm>
#include <thread>

#include <QTimer>

#include "app/lastfm/loved_import.h"
#include "app/tasks/tasks_window_hooks.h"
#include "base/log.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "library/listens/backfill.h"
#include "library/listens/history_writes.h"
#include "library/listens/listen_stats.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "library/store/track_queries.h"
#include "net/lastfm/user_data.h"
#include "services/ui_job.h"

namespace zyv::lastfm {
namespace {

// Applies separately to the history pages and to the play-count pages.
constexpr std::uint64_t kPageLimit = 500;

std::string count_text(std::string_view id, std::uint64_t count) {
    return i18n::tr(id, {base::MessageArg{"count", std::int64_t(count)}});
}

std::int64_t now_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    // A clock set before 1970 gives 0 instead of a negative time.
    return std::max<std::int64_t>(s, 0);
}

// The history since `from`, oldest page first; empty (with a warning) when
// a page fails.
std::vector<net::RecentTrack> read_history(const std::string& user, const std::string& key,
                                           std::optional<std::int64_t> from,
                                           ImportProgress& progress) {
    // This request also tells how many pages there are. With a single page its tracks are the
    // whole history; with more, they are dropped and page 1 is read again as the last one.
    auto first = net::recent_tracks_page(key, user, 1, from, 200);
    if (!first) {
        base::log_warn(kPlaysImportTarget, "lastfm: reading scrobble history: {}",
                       first.error().message);
        return {};
    }
    progress.total = first->total;
    if (first->total_pages < 2) {
        progress.done = first->tracks.size();
        return std::move(first->tracks);
    }
    std::vector<net::RecentTrack> history;
    // With 3 pages the order is 3, 2, 1; with 700 it is 500 down to 1. The unsigned counter
    // reaches 0 and fails the test, so it does not wrap.
    for (std::uint64_t page = std::min(first->total_pages, kPageLimit); page >= 1; --page) {
        // Going from old to new is what makes stopping possible without a gap: the plays kept are
        // the oldest ones, so the mark, set to the newest of them, leaves the later pages for the
        // next run.
        if (progress.stop) break;
        std::this_thread::sleep_for(page_wait());
        auto got = net::recent_tracks_page(key, user, page, from, 200);
        if (!got) {
            base::log_warn(kPlaysImportTarget, "lastfm: reading scrobble history: {}",
                           got.error().message);
            // Pages already read are dropped as well. With an empty history the mark is not moved,
            // so the next run asks from the same point.
            return {};
        }
        if (!got->tracks.empty())
            progress.set_status(got->tracks.front().artist + " - " + got->tracks.front().title);
        history.insert(history.end(), got->tracks.begin(), got->tracks.end());
        progress.done = history.size();
    }
    return history;
}

void finish_plays_import(base::Result<PlaysImportReport> result,
                         QPointer<services::Library> catalogue) {
    auto& state = import_state();
    state.plays_running.reset();
    if (!result) {
        base::log_warn(kPlaysImportTarget, "lastfm: importing play counts: {}",
                       result.error().message);
        state.plays_outcome = result.error().message;
    } else {
        // The plays are already in the database at this point, so a closed library only skips the
        // reload and the report is published all the same.
        if (catalogue) catalogue->catalog_reload_play_counts();
        state.plays_outcome = *result;
    }
    state.notify();
}

}  // namespace

std::optional<services::TrackId> match_play(
    const services::EchoIndex& index, const std::unordered_map<std::int64_t, std::uint32_t>& counts,
    MatchCache& cache, const std::string& artist, const std::string& title) {
    const auto key = std::pair{artist, title};
    // Misses are cached too, as an empty value, so a song without a match is looked up once
    // however often it was played. The cache holds only for one index and one set of counts; a
    // change of either needs a new cache.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A play belongs to one track, so among several library copies a single one is picked, whereas
    // the loved import takes them all.
    auto found = services::pick_most_played(services::echo_matches(index, artist, title), counts);
    cache.emplace(key, found);
    return found;
}

base::Result<PlaysImportReport> run_plays_import(const std::string& user,
                                                 const std::string& api_key,
                                                 const std::filesystem::path& db,
                                                 ImportProgress& progress) {
    auto conn = library::open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    const auto settings = core::load_settings();
    const auto from = core::imported_mark(settings.accounts.lastfm, user);
    i18n::pace_start(progress.pace);
    progress.set_status(i18n::tr("lastfm-import-history"));
    PlaysImportReport report;

    // History, then play counts.
    const auto history = read_history(user, api_key, from, progress);
    report.scrobbles_read = history.size();
    std::vector<net::UserTopTrack> counts_read;
    // A stop during the history skips the play counts, but the plays read so far are still matched
    // and written.
    if (!progress.stop) {
        progress.set_status(i18n::tr("lastfm-import-plays-counts"));
        // The counters start again because the same record now shows songs instead of scrobbles.
        progress.done = 0;
        progress.total = 0;
        for (std::uint64_t page = 1;; ++page) {
            auto got = net::top_tracks_page(api_key, user, page);
            if (!got) {
                // Without any history there is nothing left to import, so the failure ends the
                // run. Otherwise the history goes on alone, and the totals read so far are dropped
                // so that none are applied from a partial list.
                if (history.empty()) return base::fail(got.error());
                base::log_warn(kPlaysImportTarget, "lastfm: reading play counts: {}",
                               got.error().message);
                counts_read.clear();
                break;
            }
            if (!got->tracks.empty()) {
                const auto& last = got->tracks.back();
                progress.set_status(
                    fmt::format("{} - {} ({} plays)", last.artist, last.title, last.play_count));
            }
            counts_read.insert(counts_read.end(), got->tracks.begin(), got->tracks.end());
            progress.done = counts_read.size();
            if (page == 1) progress.total = got->total;
            // Another page is read only below the page count and the limit, after a page that had
            // tracks, and with no stop asked for. An empty page ends the reading even when the
            // page count promises more.
            if (!(page < std::min(got->total_pages, kPageLimit) && !got->tracks.empty() &&
                  !progress.stop))
                break;
            std::this_thread::sleep_for(page_wait());
        }
    }
    report.tracks_read = counts_read.size();

    // Matching.
    progress.set_status(i18n::tr("lastfm-import-matching"));
    auto found = local_echo_index(*conn);
    if (!found) return base::fail(found.error());
    const services::EchoIndex index = std::move(*found);
    auto listen_counts = library::play_counts(*conn);
    // Failing to read the counts does not end the run; matching then goes on with an empty map.
    const std::unordered_map<std::int64_t, std::uint32_t> counts =
        listen_counts ? std::unordered_map<std::int64_t, std::uint32_t>(listen_counts->begin(),
                                                                        listen_counts->end())
                      : std::unordered_map<std::int64_t, std::uint32_t>{};
    MatchCache cache;
    // Remembers the stub of each artist and title, so ensure_stub_track runs once per song in a
    // run. The album passed on is that of the song's first play.
    std::map<std::pair<std::string, std::string>, services::TrackId> stubs;
    std::vector<library::ImportedPlay> dated_library, dated_stubs;
    std::optional<std::uint64_t> newest;
    for (const auto& h : history) {
        // An entry without a time cannot become a dated listen. Last.fm sends the track playing
        // now this way.
        if (!h.played_at) continue;
        const auto at = std::int64_t(*h.played_at);
        // Taken before the checks below, so plays that are skipped as the player's own move the
        // mark as well and are not read again.
        newest = std::max(newest.value_or(0), *h.played_at);
        auto echo = services::echoes_own_listen(*conn, h.artist, h.title, at);
        if (!echo) return base::fail(echo.error());
        if (*echo) continue;  // this player recorded and scrobbled it itself
        if (auto track = match_play(index, counts, cache, h.artist, h.title)) {
            dated_library.emplace_back(*track, at);
            continue;
        }
        auto it = stubs.find({h.artist, h.title});
        if (it == stubs.end()) {
            auto stub = library::ensure_stub_track(*conn, h.artist, h.title, h.album);
            if (!stub) return base::fail(stub.error());
            it = stubs.emplace(std::pair{h.artist, h.title}, *stub).first;
        }
        dated_stubs.emplace_back(it->second, at);
    }
    std::vector<library::PlayCount> matched_counts;
    for (const auto& t : counts_read) {
        // The same cache serves both lists, so a song already looked up for the history is not
        // searched again for its total.
        if (auto track = match_play(index, counts, cache, t.artist, t.title)) {
            matched_counts.emplace_back(*track, t.play_count);
            ++report.matched;
        } else {
            base::log_debug(kPlaysImportTarget, "lastfm: no match for {} - {}", t.artist, t.title);
            ++report.unmatched;
        }
    }
    progress.unmatched = report.unmatched;

    // Writing.
    progress.set_status(i18n::tr("lastfm-import-plays-writing"));
    progress.done = 0;
    // Both lists share one bar. With 120 library plays and 30 stub plays the total is 150; the
    // first call reports up to 120 and the second adds that offset, running from 120 to 150.
    progress.total = dated_library.size() + dated_stubs.size();
    auto library_written =
        library::import_listens(*conn, dated_library, [&](std::size_t n) { progress.done = n; });
    if (!library_written) return base::fail(library_written.error());
    auto stubs_written = library::import_listens(
        *conn, dated_stubs,
        [&, offset = dated_library.size()](std::size_t n) { progress.done = offset + n; });
    if (!stubs_written) return base::fail(stubs_written.error());
    if (auto pruned = services::prune_lastfm_echoes(*conn); !pruned)
        return base::fail(pruned.error());
    // Only now: a failed run imports the same history again next time.
    if (newest)
        core::update_settings(
            [&](core::Settings& s) { s.accounts.lastfm.imported[user] = std::int64_t(*newest); });
    const std::int64_t now = now_seconds();
    std::optional<std::int64_t> registered;
    // The registration time only bounds the estimated plays, so it is not asked for when no total
    // matched. A failed request just leaves the start of the window open.
    if (!matched_counts.empty()) {
        auto r = net::account_registered(api_key, user);
        if (!r)
            base::log_warn(kPlaysImportTarget, "lastfm: reading the account's registration: {}",
                           r.error().message);
        else if (*r)
            registered = std::int64_t(**r);
    }
    progress.done = 0;
    progress.total = matched_counts.size();
    library::BackfillStatus status;
    auto estimated = library::backfill_play_counts(
        *conn, matched_counts, library::BackfillWindow{registered, now}, status);
    if (!estimated) return base::fail(estimated.error());
    // The backfill counts into a status of its own, so the shared counter stays at 0 during the
    // call and is set once at its end.
    progress.done = status.done;

    // With 120 library plays, 30 stub plays and 50 estimated ones, dated is 150, unknown 30 and
    // added 200. Unknown counts plays here, not songs as in the loved import.
    report.dated = *library_written + *stubs_written;
    report.unknown = *stubs_written;
    report.added = report.dated + *estimated;
    report.stopped = progress.stop;
    return report;
}

std::string plays_import_report_text(const PlaysImportReport& r) {
    std::string out;
    // A stop during the history leaves no totals read, so the text gives the number of scrobbles
    // instead. Once totals were read, their number is shown, and the stopped flag only picks the
    // wording.
    if (r.stopped && r.tracks_read == 0)
        out = count_text("lastfm-import-plays-stopped-history", r.scrobbles_read);
    else if (r.stopped)
        out = count_text("lastfm-import-plays-stopped", r.tracks_read);
    else
        out = count_text("lastfm-import-plays-read", r.tracks_read);
    if (r.tracks_read > 0) out += count_text("lastfm-import-plays-matched", r.matched);
    out += count_text("lastfm-import-plays-updated", r.added);
    if (r.dated > 0) out += count_text("lastfm-import-plays-dated", r.dated);
    if (r.unknown > 0) out += count_text("lastfm-import-plays-unknown", r.unknown);
    return out;
}

void start_plays_import(services::Library& catalogue) {
    // The check covers both kinds, so this also does nothing while a loved import runs.
    if (import_blocker()) return;
    const std::string user = *lastfm_session();
    const std::string key = import_api_key();
    auto progress = std::make_shared<ImportProgress>();
    auto& state = import_state();
    state.plays_running = progress;
    state.plays_outcome.reset();
    state.notify();
    tasks::tasks_registry();
    // Runs from the event loop after this function has returned, when the running record is
    // already published.
    QTimer::singleShot(0, &state, [] { tasks::open_tasks_window(); });
    QPointer<services::Library> lib(&catalogue);
    services::run_then_apply(
        &state, "zyv-lastfm-plays",
        [user, key, db = catalogue.db_path(), progress] {
            return run_plays_import(user, key, db, *progress);
        },
        [lib](ImportState&, base::Result<PlaysImportReport> result) {
            finish_plays_import(std::move(result), lib);
        });
}

void stop_plays_import() {
    // The local copy keeps the record alive while the flag is set. The worker checks it between
    // pages and not during matching or writing, so a late stop still finishes the import and marks
    // the report as stopped.
    if (auto p = import_state().plays_running) p->stop = true;
}

std::shared_ptr<ImportProgress> running_plays_import() {
    return import_state().plays_running;
}

const std::optional<ImportOutcome<PlaysImportReport>>& plays_import_outcome() {
    return import_state().plays_outcome;
}

}  // namespace zyv::lastfm
