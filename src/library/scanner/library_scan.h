#pragma once
// The full scan of one music folder into library.db, and the refresh of given
// files. Both run on the caller's thread (the catalogue's scan thread) with
// its own migrated connection; tag reads run on the shared worker pool.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/result.h"
#include "library/scanner/cue_sheet.h"
#include "library/scanner/exclude.h"
#include "library/scanner/stored_stamps.h"
#include "library/sqlite/connection.h"
#include "library/store/track_queries.h"
#include "library/tags/scanned_track.h"

namespace zyv::library {

/// Where a scan reports. report_progress is called from worker threads, in
/// completion order, and must be safe to call concurrently.
class ScanProgress {
public:
    virtual ~ScanProgress() = default;
    /// done and total already include `offset`; false asks the scan to stop
    /// at the end of the current batch.
    virtual bool report_progress(std::uint64_t done, std::uint64_t total,
                                 std::string_view path) = 0;

    /// The scan writes its own total here before every report.
    std::atomic<std::uint64_t> folder_total{0};
    /// The caller's: the totals of the folders already scanned in this run.
    std::uint64_t offset = 0;
};

struct ScanSummary {
    std::uint64_t read = 0;            // rows read: 1 per whole file, 1 per cue track
    std::uint64_t unchanged = 0;       // items skipped for matching stamps, likewise
    std::uint64_t unreadable = 0;      // whole files stored as their file-name row
    std::uint64_t removed = 0;         // rows of files no longer under the folder
    std::uint64_t folder_missing = 0;  // 1: the folder could not be listed, nothing removed
    bool cancelled = false;
};

using StoredCueSubs = std::unordered_map<std::string, std::vector<std::uint16_t>>;

struct FileGone {};
struct FileUnchanged {};
struct FileRead {
    ScannedTrack row;
    bool unreadable = false;
};
using FileOutcome = std::variant<FileGone, FileUnchanged, FileRead>;

struct CueGone {};
struct CueUnchanged {
    std::uint64_t tracks = 0;
};
struct CueRead {
    std::vector<ScannedTrack> rows;
};
using CueOutcome = std::variant<CueGone, CueUnchanged, CueRead>;

/// Brings the local rows under `folder` in line with its files: reads only
/// changed files, removes vanished ones (unless stopped or the folder is
/// gone), then re-attaches playlist entries, listens and bookmarks. Returns
/// the first store error; batches written before it stay.
base::Result<ScanSummary> scan_music_folder(sqlite::Connection& conn,
                                            const std::filesystem::path& folder,
                                            const LibraryExclude& exclude, ScanProgress& progress);

/// One whole file; runs on a worker. Never touches the database.
FileOutcome scan_file(const std::filesystem::path& path, const StoredStamps& stamps);
/// One audio file that a cue sheet cuts; runs on a worker.
CueOutcome scan_cue_audio(const std::filesystem::path& path, const CueMapEntry& entry,
                          const StoredStamps& stamps, const StoredCueSubs& cue_subs);

/// Re-reads the given files (and the cue sheets beside them) without
/// comparing stamps; returns the rows written. Paths that are gone give
/// nothing and are not deleted here.
base::Result<std::uint64_t> refresh_files(sqlite::Connection& conn,
                                          const std::vector<std::filesystem::path>& paths);
/// The rows of one refresh target; runs on a worker.
std::vector<ScannedTrack> refresh_one(const std::filesystem::path& path, const CueMap& cue_map);
/// One file read into a row without the database; none when its metadata
/// cannot be read. Any thread.
std::optional<ScannedTrack> read_one_file(const std::filesystem::path& path);

}  // namespace zyv::library
