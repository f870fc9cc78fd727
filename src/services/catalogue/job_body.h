#pragma once
// What a library job does on its worker: the store steps of each kind, then
// either a whole new snapshot or a patch of the touched rows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/scanner/exclude.h"
#include "library/sqlite/connection.h"
#include "services/catalogue/catalogue_types.h"

namespace zyv::services {

/// Called once per file a folder's scan handles: (handled so far in this
/// folder, files this folder's scan will handle, the path's native text) ->
/// go on. Called from the scan's workers, so the text is handed on as it is.
using ScanCallback = std::function<bool(std::uint64_t, std::uint64_t, const std::string&)>;

/// The scanner and tag-writer operations a job calls, injectable so the
/// catalogue can be exercised without reading real tags.
struct JobOps {
    std::function<base::Result<ScanReport>(library::sqlite::Connection&,
                                           const std::filesystem::path&,
                                           const library::LibraryExclude&, const ScanCallback&)>
        scan_folder;
    std::function<base::Result<std::uint64_t>(library::sqlite::Connection&, const PathList&)>
        refresh_files;
    /// Writes one rating edit into a file (sub-tracks are left alone).
    std::function<base::Result<>(const std::filesystem::path&, std::uint16_t, std::uint8_t)>
        write_rating;
};

/// The scanner's scan and refresh and the verified tag writer.
JobOps default_job_ops();

struct JobRequest {
    std::filesystem::path db;
    LibraryJob job;
    std::shared_ptr<const library::LibraryExclude> exclude;
    std::shared_ptr<ScanProgress> progress;
    std::uint8_t decision = kFullReload;
    /// Called once a scan has run to its end (not stopped early), on a thread
    /// of its own while the job reloads the library; the job returns only
    /// after it has returned, so what it writes is done before anyone hears
    /// of the job's result.
    std::function<void()> on_whole_scan;
};

/// Blocking; runs on a worker and touches nothing of the catalogue.
base::Result<JobOutput> run_library_job(const JobOps& ops, const JobRequest& request);

// Store steps the jobs use.
/// Local tracks below the folder (not at it); cue rows left without a track go too.
base::Result<std::uint64_t> forget_folder(library::sqlite::Connection& conn,
                                          const std::filesystem::path& folder);
/// Local tracks at the path or below it.
base::Result<std::uint64_t> forget_path(library::sqlite::Connection& conn,
                                        const std::filesystem::path& path);
/// Ids of the local tracks stored at each path and of the cue tracks a sheet
/// at the path defines.
base::Result<std::vector<TrackId>> track_ids_at_paths(library::sqlite::Connection& conn,
                                                      const PathList& paths);
base::Result<std::unordered_map<TrackId, library::CueRange>> cue_ranges_of(
    library::sqlite::Connection& conn, const std::vector<TrackId>& ids);
base::Result<std::unordered_map<TrackId, std::uint32_t>> play_counts_of(
    library::sqlite::Connection& conn, const std::vector<TrackId>& ids);

/// Deletes all listens, or only imported ones, then the placeholder tracks
/// nothing refers to any more; returns the listens deleted.
base::Result<std::uint64_t> clear_listens(library::sqlite::Connection& conn, bool everything);

// Folder-change sync.
bool is_excluded(const library::LibraryExclude& exclude, const std::filesystem::path& root,
                 const std::filesystem::path& path);
PathList cue_sheet_folders(const PathList& paths);
base::Result<std::vector<TrackId>> cue_folder_track_ids(library::sqlite::Connection& conn,
                                                        const PathList& paths);
struct SyncOutput {
    std::vector<TrackId> touched;
    std::vector<TrackId> removed;
    SyncReport report;
};
base::Result<> run_sync_steps(const JobOps& ops, library::sqlite::Connection& conn,
                              const SyncJob& job, const library::LibraryExclude& exclude,
                              SyncOutput& out);

// Repair steps.
std::uint64_t move_unknown_tracks(library::sqlite::Connection& conn);
std::uint64_t move_unknown_hearts(library::sqlite::Connection& conn);
/// (count, whether favourites of unknown tracks went down).
std::pair<std::uint64_t, bool> run_repair_step(
    library::sqlite::Connection& conn,
    const std::function<std::uint64_t(library::sqlite::Connection&)>& step);

}  // namespace zyv::services
