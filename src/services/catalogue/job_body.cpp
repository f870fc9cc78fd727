#include "services/catalogue/job_body.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "base/log.h"
#include "base/thread.h"
#include "core/store/live_settings.h"
#include "library/listens/merge_unknown.h"
#include "library/listens/track_merge.h"
#include "library/projection/projection_load.h"
#include "library/scanner/cue_store.h"
#include "library/scanner/folder_walk.h"
#include "library/scanner/maintenance_statements.h"
#include "library/scanner/reattach.h"
#include "library/scanner/scan_writes.h"
#include "library/sqlite/wal_checkpoints.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "services/catalogue/loading.h"

namespace zyv::services {
namespace {

using library::sqlite::Connection;

/// Patches of more ids than this end in a full load instead.
constexpr std::size_t kPatchLimit = 5000;

void sort_unique(std::vector<TrackId>& ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

/// The five calls of a refresh: ids before, the re-read, ids after.
base::Result<std::uint64_t> refresh_and_touch(const JobOps& ops, Connection& conn,
                                              const PathList& files,
                                              std::vector<TrackId>& touched) {
    auto gather = [&]() -> base::Result<> {
        auto at = track_ids_at_paths(conn, files);
        if (!at) return base::fail(at.error());
        touched.insert(touched.end(), at->begin(), at->end());
        auto cue = cue_folder_track_ids(conn, files);
        if (!cue) return base::fail(cue.error());
        touched.insert(touched.end(), cue->begin(), cue->end());
        return {};
    };
    if (auto r = gather(); !r) return base::fail(r.error());
    if (!ops.refresh_files) return base::fail("refreshing files is not available");
    auto updated = ops.refresh_files(conn, files);
    if (!updated) return base::fail(updated.error());
    if (auto r = gather(); !r) return base::fail(r.error());
    return *updated;
}

base::Result<ScanReport> run_scan(const JobOps& ops, Connection& conn, const ScanJob& job,
                                  const library::LibraryExclude& exclude, ScanProgress& progress) {
    // However the scan ends, a walk begun ahead that it did not take would
    // be a stale listing for a later one.
    struct WalksDropped {
        ~WalksDropped() { library::drop_walks_ahead(); }
    } const dropped;
    ScanReport report;
    std::uint64_t finished = 0;
    for (const auto& folder : job.folders) {
        // Written by the scanner's workers, the same value for every file.
        std::atomic<std::uint64_t> folder_total{0};
        ScanCallback callback = [&](std::uint64_t handled, std::uint64_t total,
                                    const std::string& path) {
            if (folder_total.load() != total) folder_total.store(total);
            return scan_progress_update(progress, finished + handled, finished + total, path);
        };
        if (!ops.scan_folder) return base::fail("scanning is not available");
        auto r = ops.scan_folder(conn, folder, exclude, callback);
        if (!r) return base::fail(r.error());
        report.indexed += r->indexed;
        report.unchanged += r->unchanged;
        report.untagged += r->untagged;
        report.removed += r->removed;
        report.unreachable += r->unreachable;
        finished += folder_total.load();
        if (r->stopped_early) {
            report.stopped_early = true;
            break;
        }
    }
    return report;
}

// A whole load on a thread of its own while the job builds the tag index:
// the first scan of a library read its rows back only once the index was
// built, which the load does not use.
class EarlyLoad {
public:
    EarlyLoad() = default;
    EarlyLoad(const EarlyLoad&) = delete;
    EarlyLoad& operator=(const EarlyLoad&) = delete;

    void start(const std::filesystem::path& db) {
        try {
            thread_ =
                base::spawn_named("library-early-load", [this, db] { result_ = load_library(db); });
        } catch (const std::system_error&) {
            // Without a thread to spare the job loads at its end, as before.
        }
    }
    bool started() const { return thread_.joinable(); }
    /// The load, once it is done; none when it failed (the job loads again).
    std::optional<LoadedLibrary> take() {
        thread_.join();
        if (!result_ || !*result_) return std::nullopt;
        return std::move(**result_);
    }

private:
    std::optional<base::Result<LoadedLibrary>> result_;
    std::jthread thread_;  // after the result: joined before it goes
};

// What one connection has seen written to the store: its own changes and
// the commits of every other connection. Two equal marks on one connection
// mean nothing was written in between.
struct StoreMark {
    std::int64_t own = 0;
    std::int64_t others = 0;
    bool operator==(const StoreMark&) const = default;
};

std::optional<StoreMark> store_mark(Connection& conn) {
    auto version = conn.query_int("PRAGMA data_version");
    if (!version) return std::nullopt;
    return StoreMark{conn.total_changes(), *version};
}

// The whole load a scan ends with, read while the scan runs: a rescan mostly
// finds every file as it was and writes nothing, and then the store holds at
// its end what it held at its start. Kept only when the job's connection saw
// nothing written meanwhile, by itself or by anyone else, and the case
// folding the load used is still the one asked for.
class LoadBeside {
public:
    void start(Connection& conn, const std::filesystem::path& db) {
        mark_ = store_mark(conn);
        if (!mark_) return;
        folds_ = core::fold_case();
        load_.start(db);
    }
    /// The load, when it still holds; none otherwise.
    std::optional<LoadedLibrary> take(Connection& conn) {
        // A load already stale is left to end on its own beside the one
        // that replaces it.
        if (!load_.started() || store_mark(conn) != mark_) return std::nullopt;
        auto loaded = load_.take();
        if (!loaded || store_mark(conn) != mark_ || core::fold_case() != folds_)
            return std::nullopt;
        return loaded;
    }

private:
    EarlyLoad load_;
    std::optional<StoreMark> mark_;
    bool folds_ = false;
};

base::Result<JobOutput> outcome(const JobRequest& request, std::vector<TrackId> touched,
                                std::vector<TrackId> removed, JobOutput out) {
    if (request.decision == kFullReload) {
        auto loaded = load_library(request.db);
        if (!loaded) return base::fail(loaded.error());
        out.outcome = std::move(*loaded);
        return out;
    }
    auto conn = library::open_library_connection(request.db);
    if (!conn) return base::fail(conn.error());
    std::unordered_set<TrackId> removed_set(removed.begin(), removed.end());
    std::erase_if(touched, [&](TrackId id) { return removed_set.contains(id); });
    if (touched.size() >= 2) sort_unique(touched);
    if (removed_set.size() + touched.size() > kPatchLimit) {
        auto loaded = load_library(request.db);
        if (!loaded) return base::fail(loaded.error());
        out.outcome = std::move(*loaded);
        return out;
    }
    auto rows = library::build_projection(*conn, touched, request.decision == 1);
    if (!rows) return base::fail(rows.error());
    std::vector<TrackId> loaded(rows->ids.begin(), rows->ids.end());
    std::unordered_set<TrackId> loaded_set(loaded.begin(), loaded.end());
    std::vector<TrackId> vanished;
    for (auto id : touched)
        if (!loaded_set.contains(id)) vanished.push_back(id);
    sort_unique(vanished);
    removed.insert(removed.end(), vanished.begin(), vanished.end());
    auto plays = play_counts_of(*conn, loaded);
    if (!plays) return base::fail(plays.error());
    auto cues = cue_ranges_of(*conn, loaded);
    if (!cues) return base::fail(cues.error());
    out.outcome =
        ProjectionPatch{std::move(removed), std::move(*rows), std::move(*plays), std::move(*cues)};
    return out;
}

}  // namespace

// Entries and plays that named the rows removed go to the rows that stand
// for the same songs elsewhere (a folder copied and added before the old one
// goes), as a scan's would; the others keep what they saved.
base::Result<std::uint64_t> forget_folder(Connection& conn, const std::filesystem::path& folder) {
    auto n = library::remove_folder_tracks(conn, folder);
    if (!n) return base::fail(n.error());
    if (*n > 0)
        if (auto r = library::reattach_track_references(conn); !r) return base::fail(r.error());
    return static_cast<std::uint64_t>(*n);
}

base::Result<std::uint64_t> forget_path(Connection& conn, const std::filesystem::path& path) {
    auto n = library::remove_path_tracks(conn, path);
    if (!n) return base::fail(n.error());
    if (*n > 0)
        if (auto r = library::reattach_track_references(conn); !r) return base::fail(r.error());
    return static_cast<std::uint64_t>(*n);
}

base::Result<std::vector<TrackId>> track_ids_at_paths(Connection& conn, const PathList& paths) {
    return library::track_ids_for_paths(conn, paths);
}

base::Result<std::unordered_map<TrackId, library::CueRange>> cue_ranges_of(
    Connection& conn, const std::vector<TrackId>& ids) {
    return library::cue_spans_for_ids(conn, ids);
}

base::Result<std::unordered_map<TrackId, std::uint32_t>> play_counts_of(
    Connection& conn, const std::vector<TrackId>& ids) {
    return library::listen_counts(conn, ids);
}

std::uint64_t move_unknown_hearts(Connection& conn) {
    auto r = library::merge_unknown_hearts(conn);
    if (!r) {
        base::log_warn(kCatalogTarget, "library: moving unknown hearts onto plugin tracks: {}",
                       r.error().message);
        return 0;
    }
    return *r;
}

std::uint64_t move_unknown_tracks(Connection& conn) {
    std::uint64_t moved = 0;
    if (auto r = library::merge_unknown_listens(conn); r)
        moved = *r;
    else
        base::log_warn(kCatalogTarget, "library: moving unknown listens onto local copies: {}",
                       r.error().message);
    return moved + move_unknown_hearts(conn);
}

std::pair<std::uint64_t, bool> run_repair_step(
    Connection& conn, const std::function<std::uint64_t(Connection&)>& step) {
    auto count_hearts = [&]() -> std::size_t {
        auto rows = library::favourite_tracks_of_source(conn);
        return rows ? rows->size() : 0;
    };
    const auto before = count_hearts();
    const auto count = step(conn);
    const auto after = count_hearts();
    return {count, after < before};
}

base::Result<JobOutput> run_library_job(const JobOps& ops, const JobRequest& request) {
    const bool is_load = std::holds_alternative<LoadJob>(request.job);
    auto conn = library::open_library_connection(request.db);
    if (!conn && !is_load) return base::fail(conn.error());
    if (!is_load)
        if (auto m = library::migrate_library_db(*conn); !m) return base::fail(m.error());

    std::optional<library::sqlite::CheckpointsAside> checkpoints;
    std::optional<library::TagIndexSetAside> tag_index;
    EarlyLoad early;
    LoadBeside beside;  // after `early`: joined first
    // Joined when the job returns, whichever way it returns.
    std::jthread scan_recorder;
    JobOutput out;
    std::vector<TrackId> touched, removed;
    auto repair = [&](auto step) {
        auto [count, moved] = run_repair_step(*conn, step);
        out.repaired = count;
        out.favourites_moved = moved;
    };
    if (is_load) {
        if (conn) repair(move_unknown_hearts);
    } else if (const auto* scan = std::get_if<ScanJob>(&request.job)) {
        // A scan commits batch after batch: the log's checkpoints run on a
        // thread of their own until the job ends, after the reload.
        checkpoints.emplace(*conn);
        // The first scan of a library builds its tag index once, at the end.
        tag_index.emplace(*conn);
        auto stored = library::max_track_id(*conn);
        if (stored && *stored > 0) beside.start(*conn, request.db);
        auto report = run_scan(ops, *conn, *scan, *request.exclude, *request.progress);
        if (!report) return base::fail(report.error());
        out.scan_report = *report;
        if (!report->stopped_early && request.on_whole_scan) {
            try {
                scan_recorder = base::spawn_named("library-scan-done", request.on_whole_scan);
            } catch (const std::system_error&) {
                // Without a thread to spare it is written here, before the reload.
                request.on_whole_scan();
            }
        }
        repair(move_unknown_tracks);
        if (auto loaded = beside.take(*conn)) {
            if (auto r = tag_index->restore(); !r) return base::fail(r.error());
            out.outcome = std::move(*loaded);
            return out;
        }
        // The rows are as the job leaves them (the repairs match tracks by
        // their own look-up, not the tag index): they are read while the
        // index is built.
        early.start(request.db);
        if (auto r = tag_index->restore(); !r) return base::fail(r.error());
    } else if (const auto* root = std::get_if<RemoveRootJob>(&request.job)) {
        if (auto r = forget_folder(*conn, root->folder); !r) return base::fail(r.error());
    } else if (const auto* refresh = std::get_if<RefreshJob>(&request.job)) {
        if (auto r = refresh_and_touch(ops, *conn, refresh->files, touched); !r)
            return base::fail(r.error());
        repair(move_unknown_tracks);
    } else if (const auto* files = std::get_if<RemoveFilesJob>(&request.job)) {
        for (const auto& p : files->files)
            if (auto r = forget_path(*conn, p); !r) return base::fail(r.error());
    } else if (const auto* sync = std::get_if<SyncJob>(&request.job)) {
        SyncOutput s;
        if (auto r = run_sync_steps(ops, *conn, *sync, *request.exclude, s); !r)
            return base::fail(r.error());
        touched = std::move(s.touched);
        removed = std::move(s.removed);
        out.is_sync = true;
        out.sync_report = s.report;
        repair(move_unknown_tracks);
    }
    // Scans, loads and removals always reload in full.
    JobRequest effective = request;
    if (!std::holds_alternative<RefreshJob>(request.job) &&
        !std::holds_alternative<SyncJob>(request.job))
        effective.decision = kFullReload;
    if (early.started())
        if (auto loaded = early.take()) {
            out.outcome = std::move(*loaded);
            return out;
        }
    return outcome(effective, std::move(touched), std::move(removed), std::move(out));
}

}  // namespace zyv::services
