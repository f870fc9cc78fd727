/*
 * Measures the loudness of files that lack gains, album group by album group, and saves the values
 * to the database or to the files' tags. The job starts on the UI thread, which fills the slot; a
 * job thread then runs a pool of workers over one RunState and joins them. The outcome is posted
 * back to the UI thread, which empties the slot and informs the catalogue. A file that cannot be
 * measured or tagged is counted as failed and the run goes on, while a failed database save ends
 * it.
 */
#include "services/passes/replaygain_pass.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "core/store/settings_store.h"
#include "library/store/library_db.h"
#include "library/store/measured_values.h"
#include "library/tag_writer/write_tags_atomic.h"
#include "playback/streams/album_gain.h"
#include "playback/streams/analysis_decode.h"
#include "services/catalogue/library.h"
#include "services/passes/ui_post.h"

namespace zyv::services::passes {

namespace {

namespace fs = std::filesystem;
using playback::streams::TrackLoudness;

// What the workers of one run share.
struct RunState {
    // Filled before the workers start and not changed afterwards, so they read it without a lock.
    std::vector<library::AlbumGainGroup> groups;
    std::atomic<std::size_t> next{0};
    std::mutex conn_mutex;
    // Borrowed from run_replaygain, whose connection outlives the workers; they use it only under
    // conn_mutex.
    library::sqlite::Connection* conn = nullptr;
    std::mutex error_mutex;
    // Set when a group's save fails; the other workers see it before taking their next group. If
    // several fail, the last message stays.
    std::optional<std::string> error;
    std::mutex rewritten_mutex;
    std::vector<fs::path> rewritten;
    std::atomic<std::uint64_t> rows{0};
    core::ReplayGainSave save = core::ReplayGainSave::database;
    std::shared_ptr<PassStatus> status;
};

// `paths` and `values` run in parallel: entry i of both is the same file.
base::Result<> save_to_database(RunState& run, const std::vector<std::string>& paths,
                                const std::vector<playback::ReplayGainInfo>& values) {
    std::vector<library::MeasuredGain> gains;
    for (std::size_t i = 0; i < paths.size(); ++i)
        gains.push_back({paths[i], values[i].track_gain, values[i].track_peak, values[i].album_gain,
                         values[i].album_peak});
    std::lock_guard lock(run.conn_mutex);
    auto changed = library::store_measured_gains(*run.conn, gains);
    if (!changed) return base::fail(changed.error());
    run.rows += static_cast<std::uint64_t>(*changed);
    return {};
}

void save_to_tags(RunState& run, const std::vector<std::string>& paths,
                  std::vector<playback::ReplayGainInfo> values) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        auto& v = values[i];
        if (!v.album_gain || !v.album_peak) {
            // An album measured in an earlier run keeps its album values in the tags.
            std::optional<library::GainState> stored;
            {
                // Held for the lookup only, so the tag write below does not keep other workers
                // from the connection. A failed lookup leaves `stored` empty and the tags are
                // written without it.
                std::lock_guard lock(run.conn_mutex);
                if (auto state = library::gain_state_for_path(*run.conn, paths[i]))
                    stored = std::move(*state);
            }
            if (stored) {
                if (!v.album_gain) v.album_gain = stored->album_gain;
                if (!v.album_peak) v.album_peak = stored->album_peak;
            }
        }
        auto written = library::write_replaygain_tags(paths[i], v.track_gain, v.track_peak,
                                                      v.album_gain, v.album_peak);
        if (written) {
            std::lock_guard lock(run.rewritten_mutex);
            run.rewritten.emplace_back(paths[i]);
        } else {
            base::log_warn(kReplayGainTarget, "replaygain: writing {}: {}", paths[i],
                           written.error().message);
            // The file was already counted as done when it was measured, so it now appears in both
            // counters.
            ++run.status->failed;
        }
    }
}

base::Result<> measure_album_group(RunState& run, const library::AlbumGainGroup& group) {
    PassStatus& status = *run.status;
    // Points at the flag but shares ownership of the whole status, so the flag lives as long as
    // the decoder holds the pointer.
    const std::shared_ptr<std::atomic<bool>> cancel(run.status, &run.status->cancel);
    std::vector<std::string> paths;
    playback::streams::AlbumSet measured;
    for (const auto& path : group.paths) {
        // Leaves the loop instead of returning, so the files measured before the stop are still
        // saved.
        if (status.cancel) break;
        status.set_current(path);
        auto m = playback::streams::measure_loudness_cancellable(path, cancel);
        if (!m) {
            base::log_warn(kReplayGainTarget, "replaygain: {}: {}", path, m.error().message);
            ++status.failed;
            // Failed files count as done too, so a run that is not stopped can still reach its
            // total.
            ++status.done;
            continue;
        }
        if (!*m) break;  // stopped inside the file
        paths.push_back(path);
        playback::streams::album_set_push(measured, std::move(**m));
        ++status.done;
    }
    if (paths.empty()) return {};
    // If a stop or a failed file leaves 5 measured paths in an album whose total is 12, the check
    // below sees 5 != 12: the five track gains are kept and the album values cleared.
    std::vector<playback::ReplayGainInfo> values = playback::streams::album_replaygain(measured);
    // Album values only when every file of the album lacked a gain and all were measured now.
    if (!group.album_key || static_cast<std::int64_t>(paths.size()) != group.total)
        for (auto& v : values) v.album_gain = v.album_peak = std::nullopt;
    if (run.save == core::ReplayGainSave::tags) {
        save_to_tags(run, paths, std::move(values));
        return {};
    }
    return save_to_database(run, paths, values);
}

void replaygain_worker(RunState& run) {
    for (;;) {
        if (run.status->cancel) return;
        {
            std::lock_guard lock(run.error_mutex);
            if (run.error) return;
        }
        // Gives each index to one worker, so an album is measured by a single thread. At the end
        // the counter runs past the size, which the next line catches.
        const std::size_t i = run.next.fetch_add(1);
        if (i >= run.groups.size()) return;
        if (auto ok = measure_album_group(run, run.groups[i]); !ok) {
            std::lock_guard lock(run.error_mutex);
            run.error = ok.error().message;
            return;
        }
    }
}

void finish_replaygain_job(base::Result<ReplayGainOutcome> outcome,
                           const std::shared_ptr<PassStatus>& status, std::uint64_t workers,
                           QPointer<Library> catalogue) {
    // Emptied first and on failure too, so the pass already counts as idle when the catalogue
    // reacts.
    pass_status_slots().empty(PassKind::replaygain);
    const std::uint64_t done = status->done;
    // Shorter runs leave the stored pace as it was. The run's rate is scaled by the worker
    // setting: 0.5 with 4 workers is stored as 2.
    if (done >= 16) {
        if (auto rate = i18n::pace_rate(status->pace, done)) {
            const float pace = static_cast<float>(*rate * static_cast<double>(workers));
            core::update_settings([pace](core::Settings& s) { s.session.replaygain_pace = pace; });
        }
    }
    // The failure is logged whether or not the library is still there to hear of it.
    if (!outcome) base::log_error(kReplayGainTarget, "replaygain: {}", outcome.error().message);
    if (!catalogue) return;
    // Groups saved before a failure stay saved, so the catalogue is told of a change even then.
    // Rows are counted only when saving to the database; the last branch serves tag runs and runs
    // that changed no row, where the list may be empty.
    if (!outcome) {
        catalogue->catalog_changed();
    } else if (outcome->rows > 0) {
        catalogue->catalog_refresh_or_defer();
    } else {
        catalogue->catalog_files_written(outcome->rewritten);
    }
}

}  // namespace

base::Result<ReplayGainOutcome> run_replaygain(const fs::path& library_db,
                                               const std::shared_ptr<PassStatus>& status,
                                               std::uint64_t workers, core::ReplayGainSave save) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto groups = library::album_gain_candidates(*conn);
    if (!groups) return base::fail(groups.error());
    std::uint64_t total = 0;
    for (const auto& g : *groups) total += g.paths.size();
    status->total = total;
    // Started after the candidate query, so the time spent finding the groups does not slow the
    // estimate.
    i18n::pace_start(status->pace);

    RunState run;
    run.groups = std::move(*groups);
    run.conn = &*conn;
    run.save = save;
    run.status = status;
    // With 8 workers asked for, 4 usable CPUs and 3 groups, 3 threads start. With no groups one
    // thread starts and ends at once.
    const std::uint64_t threads = std::max<std::uint64_t>(
        1, std::min({std::max<std::uint64_t>(workers, 1), std::uint64_t(base::usable_cpu_count()),
                     std::uint64_t(std::max<std::size_t>(run.groups.size(), 1))}));
    {
        // Leaving this block joins the threads. Only then may `run`, which they hold by reference,
        // be read without locks and its list moved out.
        std::vector<std::jthread> pool;
        for (std::uint64_t i = 0; i < threads; ++i)
            pool.push_back(base::spawn_named("replaygain-" + std::to_string(i),
                                             [&run] { replaygain_worker(run); }));
    }
    if (run.error) return base::fail(*run.error);
    // A stopped run also ends here, as a success carrying what was saved up to the stop.
    return ReplayGainOutcome{std::move(run.rewritten), run.rows.load()};
}

base::Result<float> time_replaygain_sample(const fs::path& library_db) {
    auto conn = library::open_library_connection(library_db);
    if (!conn) return base::fail(conn.error());
    auto groups = library::album_gain_candidates(*conn);
    if (!groups) return base::fail(groups.error());
    std::vector<std::string> paths;
    for (auto& g : *groups)
        for (auto& p : g.paths) paths.push_back(std::move(p));
    if (paths.empty()) return base::fail("there's nothing left to measure");
    // With 10 paths, m is 3 and the loop takes indexes 0, 3 and 6; with 2 paths it takes 0 and 1,
    // so no file is timed twice.
    const std::size_t n = paths.size(), m = std::min<std::size_t>(3, n);
    const auto start = std::chrono::steady_clock::now();
    std::size_t measured = 0;
    std::string last_error;
    for (std::size_t i = 0; i < m; ++i) {
        // Spread over the list, so one slow album does not stand for the library.
        const std::string& path = paths[i * n / m];
        auto r = playback::streams::measure_loudness(path);
        if (!r) {
            base::log_warn(kReplayGainTarget, "replaygain: probing {}: {}", path,
                           r.error().message);
            last_error = r.error().message;
            continue;
        }
        ++measured;
    }
    // One measured file is enough for an estimate; with none, the last failure's message is passed
    // on.
    if (measured == 0) return base::fail(last_error.empty() ? "nothing decodable" : last_error);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<float>(elapsed.count() / static_cast<double>(measured));
}

void start_replaygain_job(QPointer<Library> catalogue) {
    // Filling an occupied slot would replace the running record, and the earlier run could no
    // longer be stopped through it.
    if (pass_status_slots().running(PassKind::replaygain) || !catalogue) return;
    const auto settings = core::load_settings();
    const core::ReplayGainSave save = settings.replay_gain.save;
    const std::uint64_t workers = std::max<std::uint64_t>(settings.replaygain_workers, 1);
    auto status = occupy_slot(PassKind::replaygain);
    // Copied here on the UI thread; the job thread only carries the catalogue pointer along and
    // does not look into it.
    const fs::path db = catalogue->db_path();
    spawn_pass("replaygain", status, [db, status, workers, save, catalogue] {
        auto outcome = run_replaygain(db, status, workers, save);
        // The slots belong to the UI thread, so the ending is posted there. Until it runs the slot
        // stays filled and a second start is turned away.
        post_to_ui([outcome = std::move(outcome), status, workers, catalogue]() mutable {
            finish_replaygain_job(std::move(outcome), status, workers, catalogue);
        });
    });
}

}  // namespace zyv::services::passes
