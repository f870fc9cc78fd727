#include "app/tools/health/health_figures.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_invoke.h>
#include <oneapi/tbb/parallel_reduce.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "base/utf8.h"
#include "library/health/coverage_counts.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"
#include "library/scanner/source_values.h"
#include "library/sqlite/connection.h"

namespace zyv::tools::health {

namespace {

std::uint64_t u(std::int64_t v) {
    return v > 0 ? static_cast<std::uint64_t>(v) : 0;
}

bool has_sort(const library::StringPool& pool, std::size_t id) {
    return id < pool.sort_names.size() && !pool.sort_names[id].empty();
}

// The names a library track carries; a name only a kept station or a row
// outside the library views carries is none of the library's.
std::vector<std::uint8_t> used_names(const library::Projection& p,
                                     const std::vector<library::PoolId>& column,
                                     std::size_t pool_size) {
    std::vector<std::uint8_t> used(pool_size, 0);
    for (library::RowIndex row = 0; row < column.size(); ++row)
        if (column[row] < pool_size && library::is_library_row(p, row)) used[column[row]] = 1;
    return used;
}

SortShare pool_share(const library::StringPool& pool, const std::vector<std::uint8_t>& used) {
    SortShare share;
    for (std::size_t id = 0; id < pool.size(); ++id) {
        if (pool.names[id].empty() || id >= used.size() || used[id] == 0) continue;
        ++share.all;
        if (has_sort(pool, id)) ++share.with_sort;
    }
    return share;
}

}  // namespace

namespace {

// Rows one part of a split walk takes: enough that a part outweighs its
// task, few enough that every core of a large library gets several.
constexpr std::size_t kRowsPerPart = 1u << 16;

std::size_t part_count(std::size_t rows) {
    return (rows + kRowsPerPart - 1) / kRowsPerPart;
}

// Calls `walk(begin, end, part)` for each part of [0, rows), side by side.
template <class Walk>
void walk_in_parts(std::size_t rows, Walk walk) {
    tbb::parallel_for(std::size_t(0), part_count(rows), [&](std::size_t i) {
        walk(i * kRowsPerPart, std::min(rows, (i + 1) * kRowsPerPart), i);
    });
}

}  // namespace

ExtraFigures compute_extra_figures(const library::Projection& p) {
    ExtraFigures f;
    std::vector<std::uint8_t> unsorted(p.artist_pool.size());
    for (std::size_t id = 0; id < unsorted.size(); ++id)
        unsorted[id] = has_sort(p.artist_pool, id) ? 0 : 1;
    constexpr std::uint8_t kUnrated = 1, kArtistUnsorted = 2;
    // First each part counts and marks its rows; then, with every part's
    // place in the lists known, each writes its ids straight into place, in
    // row order. The marks, not the live rating, decide the second walk, so
    // a rating changed in between cannot move a part past its place.
    const std::size_t rows = p.row_count();
    const std::size_t parts = part_count(rows);
    std::vector<std::uint8_t> marks(rows, 0);
    std::vector<ExtraFigures> counts(parts);
    walk_in_parts(rows, [&](std::size_t begin, std::size_t end, std::size_t part) {
        ExtraFigures& c = counts[part];
        for (library::RowIndex row = library::RowIndex(begin); row < end; ++row) {
            if (!library::is_library_row(p, row)) continue;
            if (row >= p.rating.size() || p.rating.load(row) == 0) {
                ++c.unrated;
                marks[row] |= kUnrated;
            }
            if (!library::row_title_sort(p, row).empty()) ++c.titles.with_sort;
            // An artist past the pool has no entry, so no sort name either.
            const std::size_t artist = p.artist[row];
            if (artist >= unsorted.size() || unsorted[artist] != 0) {
                ++c.artist_sort_missing;
                marks[row] |= kArtistUnsorted;
            }
            ++c.titles.all;
        }
    });
    std::vector<std::size_t> unrated_at(parts), unsorted_at(parts);
    for (std::size_t part = 0; part < parts; ++part) {
        const ExtraFigures& c = counts[part];
        unrated_at[part] = std::size_t(f.unrated);
        unsorted_at[part] = std::size_t(f.artist_sort_missing);
        f.unrated += c.unrated;
        f.artist_sort_missing += c.artist_sort_missing;
        f.titles.with_sort += c.titles.with_sort;
        f.titles.all += c.titles.all;
    }
    f.unrated_tracks.resize(std::size_t(f.unrated));
    f.artist_sort_tracks.resize(std::size_t(f.artist_sort_missing));
    walk_in_parts(rows, [&](std::size_t begin, std::size_t end, std::size_t part) {
        TrackId* unrated = f.unrated_tracks.data() + unrated_at[part];
        TrackId* artist_unsorted = f.artist_sort_tracks.data() + unsorted_at[part];
        for (std::size_t row = begin; row < end; ++row) {
            if ((marks[row] & kUnrated) != 0) *unrated++ = p.ids[row];
            if ((marks[row] & kArtistUnsorted) != 0) *artist_unsorted++ = p.ids[row];
        }
    });
    f.artists = pool_share(p.artist_pool, used_names(p, p.artist, p.artist_pool.size()));
    f.album_artists =
        pool_share(p.album_artist_pool, used_names(p, p.album_artist, p.album_artist_pool.size()));
    f.albums = pool_share(p.album_pool, used_names(p, p.album, p.album_pool.size()));
    return f;
}

namespace {

base::Result<library::sqlite::Connection> open_reader(const std::filesystem::path& db) {
    library::sqlite::OpenOptions options;
    options.wal = false;  // the catalogue set the journal mode; a reader leaves it be
    return library::sqlite::Connection::open(db, options);
}

// The live row of `id`, when the projection's ids ascend (loads and patches
// keep them so); a removed row may share its id with the row that replaced it.
std::optional<library::RowIndex> live_row_of(const library::Projection& p, library::TrackId id) {
    auto it = std::lower_bound(p.ids.begin(), p.ids.end(), id);
    for (; it != p.ids.end() && *it == id; ++it) {
        const auto row = library::RowIndex(it - p.ids.begin());
        if (row < p.removed.size() && p.removed[row] == 0) return row;
    }
    return std::nullopt;
}

bool gain_present(const library::Projection& p, library::RowIndex row) {
    return p.track_gain[row] != library::no_gain || p.album_gain[row] != library::no_gain;
}

}  // namespace

void read_coverage(const std::filesystem::path& db, std::string_view model, HealthFigures& out) {
    out.replaygain = {};
    out.tempo = {};
    out.acoustic = {};
    auto conn = open_reader(db);
    if (!conn) return;
    // One pass over the tracks for the gains, tempos and playable tracks.
    if (auto c = library::coverage_counts(*conn)) {
        out.replaygain = {u(c->gains.tagged), u(c->gains.measured), u(c->gains.missing)};
        out.tempo = {u(c->tempo.tagged), u(c->tempo.measured), u(c->tempo.not_found),
                     u(c->tempo.missing)};
        if (auto described = library::described_track_count(*conn, model))
            out.acoustic = {u(c->playable), *described};
    }
}

bool read_coverage(const library::Projection& p, const std::filesystem::path& db,
                   std::string_view model, HealthFigures& out) {
    if (!std::is_sorted(p.ids.begin(), p.ids.end())) return false;
    auto conn = open_reader(db);
    if (!conn) return false;
    auto measured_ids = library::measured_gain_rows(*conn);
    auto vectors = library::tracks_with_vector(*conn, model);
    if (!measured_ids || !vectors) return false;

    std::vector<std::uint8_t> local(p.source_pool.size(), 0), station(p.source_pool.size(), 0);
    for (std::size_t id = 0; id < local.size(); ++id) {
        local[id] = p.source_pool.names[id] == "local" ? 1 : 0;
        station[id] = library::source_kind(p.source_pool.names[id]) == library::SourceKind::Radio;
    }
    // A kept station has no gain or tempo to find: it is no track here.
    const auto is_station = [&](library::RowIndex row) {
        const std::size_t source = p.source[row];
        return source < station.size() && station[source] != 0;
    };
    const auto playable = [&](library::RowIndex row) {
        const std::size_t source = p.source[row];
        return source < local.size() && local[source] != 0 && p.duration_ms[row] > 0;
    };
    struct Counts {
        std::uint64_t with_gain = 0, gain_missing = 0, playable_rows = 0;
        TempoFigures tempo;
    };
    std::vector<Counts> parts(part_count(p.row_count()));
    walk_in_parts(p.row_count(), [&](std::size_t begin, std::size_t end, std::size_t part) {
        Counts& c = parts[part];
        for (library::RowIndex row = library::RowIndex(begin); row < end; ++row) {
            if (row >= p.removed.size() || p.removed[row] != 0 || is_station(row)) continue;
            if (gain_present(p, row))
                ++c.with_gain;
            else
                ++c.gain_missing;
            const std::uint8_t source = p.bpm_source[row];
            if (p.bpm[row] != 0)
                ++(source == 1 ? c.tempo.measured : c.tempo.tagged);
            else
                ++(source == 2 ? c.tempo.no_beat : c.tempo.missing);
            if (playable(row)) ++c.playable_rows;
        }
    });
    std::uint64_t with_gain = 0, gain_missing = 0, playable_rows = 0;
    TempoFigures tempo;
    for (const Counts& c : parts) {
        with_gain += c.with_gain;
        gain_missing += c.gain_missing;
        playable_rows += c.playable_rows;
        tempo.tagged += c.tempo.tagged;
        tempo.measured += c.tempo.measured;
        tempo.no_beat += c.tempo.no_beat;
        tempo.missing += c.tempo.missing;
    }
    // The measured mark is the one column the projection lacks.
    const auto count_ids = [&](const std::vector<library::TrackId>& ids, auto keep) {
        return tbb::parallel_reduce(
            tbb::blocked_range<std::size_t>(0, ids.size(), kRowsPerPart), std::uint64_t(0),
            [&](const tbb::blocked_range<std::size_t>& r, std::uint64_t n) {
                for (std::size_t i = r.begin(); i < r.end(); ++i)
                    if (auto row = live_row_of(p, ids[i]); row && keep(*row)) ++n;
                return n;
            },
            std::plus<>());
    };
    const std::uint64_t measured =
        count_ids(*measured_ids, [&](library::RowIndex row) { return gain_present(p, row); });
    const std::uint64_t described = count_ids(*vectors, playable);

    // The rows the projection leaves out (listens of songs not in the
    // library) are no tracks, as the store counts them.
    out.replaygain = {with_gain > measured ? with_gain - measured : 0, measured, gain_missing};
    out.tempo = tempo;
    out.acoustic = {playable_rows, described};
    return true;
}

HealthFigures compute_health_figures(const library::Projection* p, const std::filesystem::path& db,
                                     std::string_view model) {
    HealthFigures f;
    if (!p) {
        if (!db.empty()) read_coverage(db, model, f);
        return f;
    }
    // Three walks of the shared projection, side by side: the tag report,
    // the ratings and sort names, and the coverage (with the store's indexes).
    tbb::parallel_invoke(
        [&] {
            f.report = library::library_health_report_in_parts(
                *p, std::numeric_limits<std::uint64_t>::max());
        },
        [&] { f.extra = compute_extra_figures(*p); },
        [&] {
            if (db.empty()) return;
            if (!read_coverage(*p, db, model, f)) read_coverage(db, model, f);
        });
    return f;
}

int rounded_percent(std::uint64_t part, std::uint64_t all) {
    if (all == 0) return 100;
    return static_cast<int>(std::round(static_cast<double>(part) / static_cast<double>(all) * 100.0));
}

int grid_columns(float content_width) {
    const float w = content_width + 8.0f;
    if (w >= 1072.0f) return 4;
    if (w >= 536.0f) return 2;
    return 1;
}

std::size_t display_chars(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const base::utf8::Char c = base::utf8::decode(utf8, i);
        count += c.valid && c.cp >= 0x2E80 ? 2 : 1;
        i += c.size;
    }
    return count;
}

float missing_column_width(std::string_view complete_text, std::string_view missing_text) {
    const std::size_t chars = std::max(display_chars(complete_text), display_chars(missing_text));
    return std::max(64.0f, std::ceil(static_cast<float>(chars) * 6.5f));
}

}  // namespace zyv::tools::health
