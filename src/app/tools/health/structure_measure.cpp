/*
 * Measures the library's structure in four stages: gaps in track numbers, duplicates, files
 * outside the known formats, and albums without a cover. The first two read the projection in
 * memory; the last two query the database. measure_library_structure gathers results in a local
 * object and hands it to publish_stage after each stage, so a poller can take finished stages
 * while later ones run. Cover answers outlive a measurement in a process-wide cache with a lock of
 * its own.
 */
#include "app/tools/health/structure_measure.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "base/log.h"
#include "library/covers/folder_cover.h"
#include "library/projection/row_lists.h"
#include "library/scanner/duplicates.h"
#include "library/sqlite/connection.h"
#include "library/store/maintenance.h"
#include "library/store/track_queries.h"

namespace zyv::tools::health {

namespace {

constexpr std::string_view kTarget = "zyv::health_window";

using library::PoolId;
using library::RowIndex;

// (album artist, album): one album of the album list, as the rest of the
// program counts albums; two album artists' "Greatest Hits" are two.
using AlbumKey = std::pair<PoolId, PoolId>;
// (album artist, album, disc): one group whose track numbers are checked.
using GroupKey = std::tuple<PoolId, PoolId, std::uint16_t>;

// Packs the ids into one number, so (1, 2, disc 1) hashes 1 << 40 combined with 131073. Keys that
// collide cost time but are not confused, since the containers compare whole keys.
struct KeyHash {
    std::size_t operator()(const AlbumKey& k) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(k.first) << 32) ^ k.second);
    }
    std::size_t operator()(const GroupKey& k) const noexcept {
        const auto [a, b, c] = k;
        return std::hash<std::uint64_t>()((std::uint64_t(a) << 40) ^ (std::uint64_t(b) << 16) ^ c);
    }
};

struct Album {
    // The album's lowest row; its track stands for the album when covers are probed.
    RowIndex first_row = 0;
};

// The tracks of the library views; kept stations are none.
bool live(const library::Projection& p, RowIndex row) {
    return library::is_library_row(p, row);
}

// An id past the end of the pool counts as no album, as an empty name does. Such tracks take no
// part in the gap and cover stages.
bool has_album(const library::Projection& p, RowIndex row) {
    const PoolId album = p.album[row];
    return album < p.album_pool.size() && !p.album_pool.names[album].empty();
}

AlbumKey album_of(const library::Projection& p, RowIndex row) {
    return {p.album_artist[row], p.album[row]};
}

GroupKey group_of(const library::Projection& p, RowIndex row) {
    return {p.album_artist[row], p.album[row], p.disc_no[row]};
}

// The raw clock count, good for comparing with an earlier one and not as a date. A time that
// cannot be read gives 0.
std::int64_t mtime_of(const std::filesystem::path& path) {
    std::error_code ec;
    const auto t = std::filesystem::last_write_time(path, ec);
    return ec ? 0 : static_cast<std::int64_t>(t.time_since_epoch().count());
}

// The answer holds while both times are unchanged. The folder's time is kept because adding or
// removing an image beside the track leaves the track's own time alone.
struct ArtEntry {
    std::int64_t file_mtime = 0, folder_mtime = 0;
    bool no_cover = false;
};

std::mutex& art_lock() {
    static std::mutex m;
    return m;
}
// Shared by all measurements in the process; use the reference only while holding art_lock().
std::unordered_map<std::string, ArtEntry>& art_cache() {
    static std::unordered_map<std::string, ArtEntry> cache;
    return cache;
}

}  // namespace

// An unnumbered track (0) counts as a gap; otherwise there is one when fewer distinct numbers
// exist than the highest. {1, 2, 2, 3} has 3 distinct and highest 3, so none; {1, 2, 4} has 3
// against 4, and {5, 6} has 2 against 6. Tracks missing after the highest number cannot be
// noticed, and an empty list has no gap.
bool track_numbers_have_gap(std::vector<std::uint16_t> numbers) {
    if (std::find(numbers.begin(), numbers.end(), 0) != numbers.end()) return true;
    std::sort(numbers.begin(), numbers.end());
    const auto distinct = std::unique(numbers.begin(), numbers.end()) - numbers.begin();
    return !numbers.empty() && std::size_t(distinct) < numbers.back();
}

// Copies only the finished stage's fields. Stages must be published in enum order, because the
// window takes the version as the number of stages it may read.
void publish_stage(MeasureProgress& progress, MeasureStage stage, const MeasuredFigures& r) {
    {
        std::lock_guard hold(progress.lock);
        MeasuredFigures& out = progress.published;
        switch (stage) {
            case MeasureStage::gaps:
                out.gap_tracks = r.gap_tracks;
                out.gap_groups = r.gap_groups;
                out.albums_total = r.albums_total;
                break;
            case MeasureStage::duplicates:
                out.duplicate_groups = r.duplicate_groups;
                out.duplicate_tracks = r.duplicate_tracks;
                break;
            case MeasureStage::formats:
                out.unwritable_tracks = r.unwritable_tracks;
                out.unwritable = r.unwritable;
                out.census_total = r.census_total;
                break;
            case MeasureStage::art:
                out.coverless_tracks = r.coverless_tracks;
                out.coverless_albums = r.coverless_albums;
                break;
        }
        progress.art_done = 0;
        progress.art_total = 0;
        // Raised under the lock so that a reader holding it sees version and results agree. The
        // stage follows after the lock, so it never runs ahead of the version.
        ++progress.version;
    }
    ++progress.stage;
}

void measure_library_structure(const std::filesystem::path& db,
                               std::shared_ptr<const library::Projection> projection,
                               const CancelToken& token, MeasureProgress& progress,
                               std::stop_token stop) {
    // Either the window's token or the job thread's stop request ends the run; a null token is
    // allowed. Both are looked at between steps, so a step under way finishes first.
    auto cancelled = [&] { return (token && token->load()) || stop.stop_requested(); };
    auto end = [&] { progress.stopped = true; };
    if (!projection) return end();
    const library::Projection& p = *projection;
    MeasuredFigures r;

    // Stage 0: the album list and the groups whose numbers are checked.
    std::unordered_map<AlbumKey, Album, KeyHash> albums;
    // Keeps albums in order of first appearance, which the hash map does not, so that firsts[k]
    // and album_order[k] below mean the same album.
    std::vector<AlbumKey> album_order;
    for (RowIndex row = 0; row < p.row_count(); ++row) {
        if (!live(p, row) || !has_album(p, row)) continue;
        const AlbumKey key = album_of(p, row);
        if (albums.try_emplace(key, Album{row}).second) album_order.push_back(key);
    }
    r.albums_total = albums.size();
    std::unordered_map<GroupKey, std::vector<std::uint16_t>, KeyHash> groups;
    for (RowIndex row = 0; row < p.row_count(); ++row)
        if (live(p, row) && has_album(p, row)) groups[group_of(p, row)].push_back(p.track_no[row]);
    // Numbers are checked disc by disc (a second disc starts again at 1);
    // an album counts once however many of its discs have a gap.
    std::unordered_set<GroupKey, KeyHash> gapped;
    std::unordered_set<AlbumKey, KeyHash> gapped_albums;
    for (auto& [key, numbers] : groups)
        if (track_numbers_have_gap(std::move(numbers))) {
            // An album with gaps on two discs adds two groups here but one album below.
            gapped.insert(key);
            gapped_albums.insert({std::get<0>(key), std::get<1>(key)});
        }
    r.gap_groups = gapped_albums.size();
    if (cancelled()) return end();
    // Walks the rows again so the tracks come out in row order. Only discs with a gap are listed,
    // not the album's other discs.
    for (RowIndex row = 0; row < p.row_count(); ++row)
        if (live(p, row) && has_album(p, row) && gapped.contains(group_of(p, row)))
            r.gap_tracks.push_back(p.ids[row]);
    publish_stage(progress, MeasureStage::gaps, r);
    if (cancelled()) return end();

    // Stage 1: duplicates.
    const auto duplicates = library::find_duplicate_groups(p);
    r.duplicate_groups = duplicates.size();
    // Every member counts, so groups of 2 and 3 tracks give 5.
    for (const auto& group : duplicates) r.duplicate_tracks += group.members.size();
    publish_stage(progress, MeasureStage::duplicates, r);
    if (cancelled()) return end();

    // Stage 2: formats, over a connection of the job's own.
    library::sqlite::OpenOptions options;
    options.wal = false;  // the catalogue set the journal mode; a reader leaves it be
    auto conn = library::sqlite::Connection::open(db, options);
    if (!conn) {
        base::log_warn(kTarget, "health: could not open the library database to measure formats and art");
        // Stages already published stay valid; the run is just marked as stopped.
        return end();
    }
    auto census = library::extension_tally(*conn);
    if (!census) return end();
    for (const auto& [extension, count] : *census) {
        // A negative count is taken as 0, since the cast would make it enormous.
        const auto n = count > 0 ? std::uint64_t(count) : 0;
        r.census_total += n;
        if (!library::is_known_format(extension)) r.unwritable += n;
    }
    if (r.unwritable > 0) {
        auto ids = library::tracks_outside_formats(*conn, std::numeric_limits<std::uint64_t>::max());
        if (!ids) return end();
        r.unwritable_tracks = std::move(*ids);
    }
    publish_stage(progress, MeasureStage::formats, r);
    if (cancelled()) return end();

    // Stage 3: art, probed on each album's first track.
    std::vector<TrackId> firsts;
    firsts.reserve(album_order.size());
    for (const AlbumKey& key : album_order) firsts.push_back(p.ids[albums[key].first_row]);
    auto paths = library::track_path(*conn, firsts);
    if (!paths) return end();
    // Set once the paths are known. Until then it is the 0 left by publish_stage, so no progress
    // is reported against an unknown total.
    progress.art_total = album_order.size();
    std::unordered_set<AlbumKey, KeyHash> coverless;
    std::set<std::string> probed;
    for (std::size_t k = 0; k < album_order.size(); ++k) {
        if (cancelled()) return end();
        progress.art_done = k;
        auto path = paths->find(firsts[k]);
        // An album whose first track has no path is skipped and not called coverless.
        if (path == paths->end()) continue;
        probed.insert(path->second);
        if (!has_no_cover_cached(path->second)) continue;
        coverless.insert(album_order[k]);
    }
    // Reached only after a complete loop. Pruning after a cancelled one would throw out answers
    // for albums it had not come to.
    prune_art_cache(probed);
    r.coverless_albums = coverless.size();
    // The first track's answer stands for the album, so all its tracks are listed.
    for (RowIndex row = 0; row < p.row_count(); ++row)
        if (live(p, row) && has_album(p, row) && coverless.contains(album_of(p, row)))
            r.coverless_tracks.push_back(p.ids[row]);
    publish_stage(progress, MeasureStage::art, r);
}

bool has_no_cover_cached(const std::filesystem::path& path) {
    std::lock_guard hold(art_lock());
    // Both times are read before the probe. If a file changes meanwhile, the entry keeps the older
    // time and the next call probes again.
    const std::int64_t file_time = mtime_of(path);
    const std::int64_t folder_time = path.has_parent_path() ? mtime_of(path.parent_path()) : 0;
    auto& cache = art_cache();
    const std::string key = path.string();
    if (auto it = cache.find(key); it != cache.end() && it->second.file_mtime == file_time &&
                                   it->second.folder_mtime == folder_time)
        return it->second.no_cover;
    const bool none = !library::cover_art_default(path).has_value();
    cache[key] = ArtEntry{file_time, folder_time, none};
    return none;
}

// The strings in keep must match path.string(), the form the cache uses for its keys.
void prune_art_cache(const std::set<std::string>& keep) {
    std::lock_guard hold(art_lock());
    std::erase_if(art_cache(), [&](const auto& entry) { return !keep.contains(entry.first); });
}

std::size_t art_cache_size() {
    std::lock_guard hold(art_lock());
    return art_cache().size();
}

}  // namespace zyv::tools::health
