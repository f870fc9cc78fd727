#pragma once
// The catalogue's records: the job request, its two event types, the progress
// of a running scan, and what a job hands back to the UI thread.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "i18n/pace.h"
#include "library/projection/projection.h"

namespace zyv::services {

using library::Projection;
using library::RowIndex;
using library::TrackId;

/// Log target of every catalogue line.
inline constexpr std::string_view kCatalogTarget = "zyv_services::catalog";

using PathList = std::vector<std::filesystem::path>;
using RenameList = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;

struct LoadJob {};
struct ScanJob {
    PathList folders;
};
struct RemoveRootJob {
    std::filesystem::path folder;
};
struct RefreshJob {
    PathList files;
};
struct RemoveFilesJob {
    PathList files;
};
struct SyncJob {
    PathList changed;
    RenameList renames;
    PathList roots;
};
using LibraryJob =
    std::variant<LoadJob, ScanJob, RemoveRootJob, RefreshJob, RemoveFilesJob, SyncJob>;

/// The status text a job shows while it runs.
std::string_view job_status_text(const LibraryJob& job) noexcept;

enum class LibraryEvent : std::uint8_t {
    Changed = 0,
    RatingChanged = 1,
    PlayCountBumped = 2,
    PlayCountsReloaded = 3,
    PlaylistsChanged = 4,
    BookmarksChanged = 5,
};

enum class ScanEvent : std::uint8_t { Started = 0, Finished = 1, Synced = 2 };

/// Shared between the UI thread and the scanner's workers.
struct ScanProgress {
    std::mutex lock;  // guards `current` only
    std::string current;
    std::atomic<std::uint64_t> done{0};
    std::atomic<std::uint64_t> total{0};
    i18n::Pace pace;
    std::atomic<bool> stop_requested{false};
    std::atomic<bool> pace_started{false};
};

/// The scanner's callback: records the file being handled (`name`, the
/// native text of its path); false once a stop was asked for. Any thread.
bool scan_progress_update(ScanProgress& progress, std::uint64_t done, std::uint64_t total,
                          std::string_view name);

struct ScanSnapshot {
    std::optional<double> time_left;
    std::string current;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool stopping = false;
};
ScanSnapshot scan_snapshot(ScanProgress& progress);

struct ScanReport {
    std::uint64_t indexed = 0;
    std::uint64_t unchanged = 0;
    std::uint64_t untagged = 0;
    std::uint64_t removed = 0;
    std::uint64_t unreachable = 0;
    bool stopped_early = false;
    friend bool operator==(const ScanReport&, const ScanReport&) = default;
};

struct SyncReport {
    std::uint64_t updated = 0;
    std::uint64_t removed = 0;
    std::uint64_t renamed = 0;
    friend bool operator==(const SyncReport&, const SyncReport&) = default;
};

/// A complete snapshot ready to install.
struct LoadedLibrary {
    Projection projection;
    std::vector<RowIndex> album_order;
    std::unordered_map<TrackId, RowIndex> row_of;
};

struct ProjectionPatch {
    std::vector<TrackId> removed_ids;
    library::ProjectionBuilder rows;
    std::unordered_map<TrackId, std::uint32_t> play_counts;
    std::unordered_map<TrackId, library::CueRange> cue_ranges;
};

struct JobOutput {
    bool is_sync = false;
    SyncReport sync_report;
    std::variant<LoadedLibrary, ProjectionPatch> outcome;
    /// A loaded outcome's projection once it went on the catalogue's shelf
    /// (the outcome's own projection is then empty).
    std::shared_ptr<Projection> shelved;
    std::optional<ScanReport> scan_report;
    std::uint64_t repaired = 0;
    bool favourites_moved = false;
};

/// One batch of folder-watcher reports.
struct FolderChanges {
    PathList changed;
    RenameList renames;
};

/// The patch decision of a job: 0 or 1 patch with that case folding, 2 reload.
inline constexpr std::uint8_t kFullReload = 2;

/// The library's watching state shown in the status.
enum class Watching : std::uint8_t { Off, On, OverBudget };
std::string_view watching_text(Watching w) noexcept;

}  // namespace zyv::services
