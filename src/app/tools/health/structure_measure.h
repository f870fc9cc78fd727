#pragma once
// The slower figures of the health window, measured in four stages on a job
// thread per library snapshot: album gaps, duplicate groups, formats whose
// tags cannot be written, albums without cover art. Each stage publishes its
// result into a record the window polls; a raised token stops the job
// between stages and between albums. Reads the projection and the store
// through its own connection; writes only the process-wide art cache.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::tools::health {

using library::TrackId;

/// Stage numbers in the order they run; `stage` counts the finished ones.
enum class MeasureStage : std::uint8_t { gaps = 0, duplicates = 1, formats = 2, art = 3 };
inline constexpr std::uint64_t kMeasureStages = 4;

struct MeasuredFigures {
    std::vector<TrackId> gap_tracks;  // projection row order
    /// Albums with a gap on at least one disc: counted over the albums of
    /// `albums_total`, so never more than they.
    std::uint64_t gap_groups = 0;
    /// (album artist, album) pairs with an album name: an album as the
    /// library, the status bar and the settings count one.
    std::uint64_t albums_total = 0;
    std::uint64_t duplicate_groups = 0, duplicate_tracks = 0;
    std::vector<TrackId> unwritable_tracks;
    std::uint64_t unwritable = 0, census_total = 0;
    std::vector<TrackId> coverless_tracks;  // projection row order
    std::uint64_t coverless_albums = 0;
    friend bool operator==(const MeasuredFigures&, const MeasuredFigures&) = default;
};

/// Shared by the job and the window. The counters are read without the
/// lock; the results are copied under it when `version` moved.
struct MeasureProgress {
    std::atomic<std::uint64_t> stage{0}, art_done{0}, art_total{0}, version{0};
    std::atomic<bool> stopped{false};
    std::mutex lock;
    MeasuredFigures published;  // under `lock`
};

using CancelToken = std::shared_ptr<std::atomic<bool>>;

/// Whether an album group's track numbers leave a gap: a 0, or fewer
/// distinct numbers than the largest (repeats alone are no gap).
bool track_numbers_have_gap(std::vector<std::uint16_t> numbers);

/// The four stages over `projection` (null: stopped at once) and the store at
/// `db`. Ends early, marking `stopped`, when `token` or `stop` is raised, the
/// store cannot be opened (logged) or a query fails. Any thread but the UI's.
void measure_library_structure(const std::filesystem::path& db,
                               std::shared_ptr<const library::Projection> projection,
                               const CancelToken& token, MeasureProgress& progress,
                               std::stop_token stop = {});

/// Under the lock: stage 0 sets the gap fields and the album total, 1 the
/// duplicates, 2 the formats, 3 the art; then resets the art counters and
/// moves `version` and `stage` on.
void publish_stage(MeasureProgress& progress, MeasureStage stage, const MeasuredFigures& results);

/// Whether the file has no cover (embedded or beside it), remembered per path
/// with the file's and its folder's modification times. Any thread; probes
/// run one at a time.
bool has_no_cover_cached(const std::filesystem::path& path);
/// Forgets every remembered path not in `keep`.
void prune_art_cache(const std::set<std::string>& keep);
/// How many paths the art cache remembers (tests).
std::size_t art_cache_size();

}  // namespace zyv::tools::health
