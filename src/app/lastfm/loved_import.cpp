/*
 * Imports loved tracks in three steps. The UI thread publishes a progress record and starts a job;
 * the worker reads the pages, matches them against the library and returns track ids; the UI
 * thread then marks those ids as favourites and publishes the outcome. The worker writes nothing
 * but stub tracks, and the catalogue and scrobbler are touched only back on the UI thread. The
 * progress record is shared by both threads and also carries the stop request.
 */
#include "app/lastfm/loved_import.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <QTimer>

#include "app/tasks/tasks_window_hooks.h"
#include "base/log.h"
#include "i18n/messages.h"
#include "library/store/library_db.h"
#include "library/store/source_tracks.h"
#include "library/store/track_queries.h"
#include "net/lastfm/user_data.h"
#include "services/player/echoes.h"
#include "services/plugin_hooks.h"
#include "services/ui_job.h"

namespace zyv::lastfm {
namespace {

constexpr std::uint64_t kPageLimit = 500;
// Atomic because the worker reads it between pages while another thread may set it.
std::atomic<long long> g_page_wait_ms{250};

std::string count_text(std::string_view id, std::uint64_t count) {
    return i18n::tr(id, {base::MessageArg{"count", std::int64_t(count)}});
}

void finish_loved_import(base::Result<LovedImportResult> result,
                         QPointer<services::Library> catalogue,
                         QPointer<services::Scrobbler> scrobbler) {
    auto& state = import_state();
    // Clearing the running record lets a new import start, and the local copy keeps its stop flag
    // readable for the report.
    auto progress = std::exchange(state.loved_running, nullptr);
    if (!result) {
        base::log_warn(kLovedImportTarget, "lastfm: importing loved tracks: {}",
                       result.error().message);
        state.loved_outcome = result.error().message;
    } else if (catalogue) {
        state.loved_outcome = apply_loved_favourites(*result, *catalogue, scrobbler.data(),
                                                     progress && progress->stop);
    } else {
        state.loved_outcome = std::string("the library closed before the import ended");
    }
    state.notify();
}

}  // namespace

void set_page_wait(std::chrono::milliseconds wait) {
    g_page_wait_ms = wait.count();
}
std::chrono::milliseconds page_wait() {
    return std::chrono::milliseconds(g_page_wait_ms.load());
}

base::Result<LovedImportResult> run_loved_import(const std::string& user,
                                                 const std::string& api_key,
                                                 const std::filesystem::path& db,
                                                 ImportProgress& progress) {
    i18n::pace_start(progress.pace);
    std::vector<net::LovedTrack> loved;
    for (std::uint64_t page = 1;; ++page) {
        auto got = net::loved_tracks_page(api_key, user, page);
        // One failed page ends the whole import with no favourites set, since the ids are applied
        // only from a complete result.
        if (!got) return base::fail(got.error());
        if (!got->tracks.empty())
            progress.set_status(got->tracks.back().artist + " - " + got->tracks.back().title);
        loved.insert(loved.end(), got->tracks.begin(), got->tracks.end());
        progress.done = loved.size();
        if (page == 1) progress.total = got->total;
        // Tested after the page is stored, so a stop keeps what was read and still goes on to the
        // matching. With 3 pages there are 2 waits; with 0 pages the loop ends after the first
        // request.
        if (page >= std::min(got->total_pages, kPageLimit) || progress.stop) break;
        std::this_thread::sleep_for(page_wait());
    }
    progress.set_status(i18n::tr("lastfm-import-matching"));
    auto conn = library::open_library_connection(db);
    if (!conn) return base::fail(conn.error());
    auto found = local_echo_index(*conn);
    if (!found) return base::fail(found.error());
    const services::EchoIndex index = std::move(*found);
    LovedImportResult out;
    out.read = loved.size();
    for (const auto& l : loved) {
        // Matched and unknown count loved songs, not ids: a song with 3 library copies adds 3 ids
        // but 1 to matched.
        auto ids = services::echo_matches(index, l.artist, l.title);
        if (!ids.empty()) {
            // Every library copy of the song becomes a favourite.
            out.ids.insert(out.ids.end(), ids.begin(), ids.end());
            ++out.matched;
            continue;
        }
        auto stub = library::ensure_stub_track(*conn, l.artist, l.title, "");
        if (!stub) return base::fail(stub.error());
        out.ids.push_back(*stub);
        ++out.unknown;
    }
    // Two loved songs can lead to the same track. Ids 7, 3 from one song, 3 from another and a
    // stub 9 become 3, 7, 9.
    std::sort(out.ids.begin(), out.ids.end());
    out.ids.erase(std::unique(out.ids.begin(), out.ids.end()), out.ids.end());
    return out;
}

LovedImportReport apply_loved_favourites(const LovedImportResult& result,
                                         services::Library& catalogue,
                                         services::Scrobbler* scrobbler, bool stopped) {
    // Must be read before the favourites are set below, or no id would count as added.
    const auto before = catalogue.catalog_playlist_members();
    LovedImportReport report;
    report.read = result.read;
    report.matched = result.matched;
    report.unknown = result.unknown;
    report.stopped = stopped;
    report.added =
        std::uint64_t(std::count_if(result.ids.begin(), result.ids.end(),
                                    [&](services::TrackId id) { return !before.contains(id); }));
    // The catalogue tells the scrobbler of the change while the favourites
    // are being set; the ids must already count as seen by then, or each
    // one would go back to Last.fm as a new love.
    if (scrobbler) scrobbler->adopt_favourites(result.ids);
    catalogue.catalog_set_favourite(result.ids, true);
    if (scrobbler) scrobbler->take_favourites_snapshot();
    if (const auto hooks = services::plugin_hooks(); hooks.refresh_plugin_favourites)
        hooks.refresh_plugin_favourites();
    return report;
}

std::string loved_import_report_text(const LovedImportReport& r) {
    std::string out =
        count_text(r.stopped ? "lastfm-import-stopped" : "lastfm-import-read", r.read);
    out += count_text("lastfm-import-matched", r.matched);
    out += count_text("lastfm-import-added", r.added);
    // The unknown part is left out at zero, while the matched and added parts are shown even then.
    if (r.unknown > 0) out += count_text("lastfm-import-unknown", r.unknown);
    return out;
}

void start_loved_import(services::Library& catalogue, services::Scrobbler* scrobbler) {
    if (import_blocker()) return;
    // import_blocker gives a reason when there is no session, so there is a user name to take
    // here.
    const std::string user = *lastfm_session();
    const std::string key = import_api_key();
    auto progress = std::make_shared<ImportProgress>();
    auto& state = import_state();
    // Set before the job starts, so import_blocker refuses a second import of either kind from
    // here on.
    state.loved_running = progress;
    state.loved_outcome.reset();
    state.notify();
    tasks::tasks_registry();
    // Once the current update is done, so the user sees the progress.
    QTimer::singleShot(0, &state, [] { tasks::open_tasks_window(); });
    // The job may outlast both objects; these pointers turn null on their destruction instead of
    // dangling.
    QPointer<services::Library> lib(&catalogue);
    QPointer<services::Scrobbler> scr(scrobbler);
    services::run_then_apply(
        &state, "zyv-lastfm-loves",
        [user, key, db = catalogue.db_path(), progress] {
            return run_loved_import(user, key, db, *progress);
        },
        [lib, scr](ImportState&, base::Result<LovedImportResult> result) {
            finish_loved_import(std::move(result), lib, scr);
        });
}

void stop_loved_import() {
    // Only asks: the worker looks at the flag after each page, and the songs read so far are still
    // matched and made favourites.
    if (auto p = import_state().loved_running) p->stop = true;
}

std::shared_ptr<ImportProgress> running_loved_import() {
    return import_state().loved_running;
}

const std::optional<ImportOutcome<LovedImportReport>>& loved_import_outcome() {
    return import_state().loved_outcome;
}

}  // namespace zyv::lastfm
