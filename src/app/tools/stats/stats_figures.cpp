#include "app/tools/stats/stats_figures.h"

#include <optional>

#include "library/listens/listen_stats.h"
#include "library/sqlite/connection.h"

namespace zyv::tools::stats {

namespace {

template <class T>
T or_empty(base::Result<T> r) {
    return r ? std::move(*r) : T{};
}

std::uint64_t u(std::int64_t v) {
    return v > 0 ? std::uint64_t(v) : 0;
}

template <class T>
std::uint64_t vec_bytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}
std::uint64_t arena_bytes(const library::StringArena& a) {
    return a.bytes.capacity() + vec_bytes(a.ends);
}
std::uint64_t pool_bytes(const library::StringPool& pool) {
    std::uint64_t n = 0;
    for (const auto* names : {&pool.names, &pool.folded_names, &pool.sort_names, &pool.folded_sort_names}) {
        n += vec_bytes(*names);
        for (const auto& s : *names) n += s.capacity() > 15 ? s.capacity() : 0;
    }
    return n;
}

}  // namespace

std::uint64_t projection_memory_bytes(const library::Projection& p) {
    std::uint64_t n = vec_bytes(p.ids) + arena_bytes(p.titles) + arena_bytes(p.folded_titles);
    for (const auto* c : {&p.artist, &p.album_artist, &p.album, &p.genre, &p.codec, &p.folder, &p.source})
        n += vec_bytes(*c);
    n += vec_bytes(p.year) + vec_bytes(p.disc_no) + vec_bytes(p.track_no) + vec_bytes(p.duration_ms) +
         vec_bytes(p.bitrate) + vec_bytes(p.sample_rate) + vec_bytes(p.bit_depth) + vec_bytes(p.added) +
         vec_bytes(p.track_gain) + vec_bytes(p.album_gain) + vec_bytes(p.bpm) + vec_bytes(p.bpm_source) +
         vec_bytes(p.sub) + vec_bytes(p.removed) + vec_bytes(p.in_library);
    n += p.rating.size() + p.plays.size() * sizeof(std::uint32_t);
    if (p.title_sorts) n += arena_bytes(p.title_sorts->raw) + arena_bytes(p.title_sorts->folded);
    if (p.comment) n += vec_bytes(*p.comment);
    for (const auto* pool : {&p.artist_pool, &p.album_artist_pool, &p.album_pool, &p.genre_pool,
                             &p.codec_pool, &p.folder_pool, &p.source_pool, &p.comment_pool})
        n += pool_bytes(*pool);
    return n;
}

StatsFigures read_stats_figures(const std::filesystem::path& db, const StatsRange& range,
                                std::int64_t now, bool fold, const library::Projection* projection) {
    StatsFigures f;
    if (projection) {
        f.library_tracks = projection->row_count() - std::min<std::uint64_t>(projection->removed_count,
                                                                              projection->row_count());
        f.library_bytes = projection_memory_bytes(*projection);
    }
    library::sqlite::OpenOptions options;
    options.wal = false;  // the catalogue set the journal mode; a reader leaves it be
    auto opened = library::sqlite::Connection::open(db, options);
    if (!opened) {
        f.window = range_window(range, now, std::nullopt);
        return f;
    }
    library::sqlite::Connection& conn = *opened;
    const auto first = library::first_listen_at(conn);
    f.window = range_window(range, now, first ? *first : std::nullopt);
    const RangeWindow& w = f.window;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

    f.recent = or_empty(library::recent_listens(conn, w.from, w.until, 15));
    f.top_tracks = or_empty(library::top_tracks_between(conn, w.from, w.until, 10));
    auto since = [&](std::int64_t from) { return u(or_empty(library::listens_between(conn, from, kLargest))); };
    f.count_week = since(now - kWeekSecs);
    f.count_month = since(now - kMonthSecs);
    f.count_year = since(now - kYearSecs);
    f.count_all = since(0);
    f.count_range = u(or_empty(library::listens_between(conn, w.from, w.until)));
    if (auto totals = library::listen_totals(conn)) f.imported = u(totals->second);
    for (std::int64_t n : or_empty(library::listen_histogram(conn, w.chart_start, w.bucket_secs,
                                                             w.chart_end, w.until)))
        f.buckets.push_back(u(n));
    using library::NameFacet;
    f.top_artists = or_empty(library::top_names(conn, NameFacet::Artist, w.from, w.until, 10, fold));
    f.top_albums = or_empty(library::top_names(conn, NameFacet::Album, w.from, w.until, 10, fold));
    f.top_genres = or_empty(library::top_names(conn, NameFacet::Genre, w.from, w.until, 9, fold));
    return f;
}

}  // namespace zyv::tools::stats
