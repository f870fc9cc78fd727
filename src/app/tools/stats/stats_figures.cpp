/*
 * Reads the statistics window's numbers from the store in two passes and sizes the projection in
 * memory. The first pass fixes the window, then reads the chart on a second thread while the
 * calling thread reads counts and recent listens. The second pass fills the ranked lists, choosing
 * between stored tallies and a scan of the period, with its reads spread over threads. Threads
 * share no connection: each opens its own and writes to its own result, so joining is the only
 * synchronisation. A failed read leaves its field empty or zero and the rest still fill.
 */
#include "app/tools/stats/stats_figures.h"

#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "base/thread.h"
#include "library/listens/listen_tallies.h"
#include "library/listens/listen_windows.h"
#include "library/projection/visibility.h"

#include "library/listens/listen_stats.h"
#include "library/sqlite/connection.h"

namespace zyv::tools::stats {

namespace {

// A failed read becomes a default value, so callers cannot tell an error from an empty history.
template <class T>
T or_empty(base::Result<T> r) {
    return r ? std::move(*r) : T{};
}

// Clamps a negative count to 0; a plain cast would turn -1 into the largest 64-bit number.
std::uint64_t u(std::int64_t v) {
    return v > 0 ? std::uint64_t(v) : 0;
}

template <class T>
std::uint64_t vec_bytes(const std::vector<T>& v) {
    // Capacity, not size: the spare room a vector has reserved is memory held too.
    return v.capacity() * sizeof(T);
}
std::uint64_t arena_bytes(const library::StringArena& a) {
    return a.bytes.capacity() + vec_bytes(a.ends);
}
std::uint64_t pool_bytes(const library::StringPool& pool) {
    std::uint64_t n = 0;
    for (const auto* names :
         {&pool.names, &pool.folded_names, &pool.sort_names, &pool.folded_sort_names}) {
        n += vec_bytes(*names);
        // A capacity of 15 or less is taken as text stored inside the string object, which the
        // line above has already counted. A capacity of 40 adds 40 bytes.
        for (const auto& s : *names) n += s.capacity() > 15 ? s.capacity() : 0;
    }
    return n;
}

}  // namespace

std::uint64_t projection_memory_bytes(const library::Projection& p) {
    std::uint64_t n = vec_bytes(p.ids) + arena_bytes(p.titles) + arena_bytes(p.folded_titles);
    for (const auto* c :
         {&p.artist, &p.album_artist, &p.album, &p.genre, &p.codec, &p.folder, &p.source})
        n += vec_bytes(*c);
    n += vec_bytes(p.year) + vec_bytes(p.disc_no) + vec_bytes(p.track_no) +
         vec_bytes(p.duration_ms) + vec_bytes(p.bitrate) + vec_bytes(p.sample_rate) +
         vec_bytes(p.bit_depth) + vec_bytes(p.added) + vec_bytes(p.track_gain) +
         vec_bytes(p.album_gain) + vec_bytes(p.bpm) + vec_bytes(p.bpm_source) + vec_bytes(p.sub) +
         vec_bytes(p.removed) + vec_bytes(p.in_library);
    n += p.rating.size() + p.plays.size() * sizeof(std::uint32_t);
    if (p.title_sorts) n += arena_bytes(p.title_sorts->raw) + arena_bytes(p.title_sorts->folded);
    if (p.comment) n += vec_bytes(*p.comment);
    for (const auto* pool : {&p.artist_pool, &p.album_artist_pool, &p.album_pool, &p.genre_pool,
                             &p.codec_pool, &p.folder_pool, &p.source_pool, &p.comment_pool})
        n += pool_bytes(*pool);
    return n;
}

namespace {

// Gives nullopt when the store does not open; the error itself is dropped, and callers leave their
// results at the defaults.
std::optional<library::sqlite::Connection> open_reader(const std::filesystem::path& db) {
    library::sqlite::OpenOptions options;
    options.wal = false;  // the catalogue set the journal mode; a reader leaves it be
    auto opened = library::sqlite::Connection::open(db, options);
    if (!opened) return std::nullopt;
    return std::move(*opened);
}

// Runs each read on a thread of its own with a connection of its own, the
// first on the calling thread, and waits for all.
void read_in_parallel(const std::filesystem::path& db,
                      std::vector<std::function<void(library::sqlite::Connection&)>> reads) {
    auto run = [&db](const std::function<void(library::sqlite::Connection&)>& read) {
        if (auto conn = open_reader(db)) read(*conn);
    };
    // Declared after `run`, so on leaving the scope the threads are joined before `run` and
    // `reads`, which they use by reference, go away. Four reads start three threads.
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < reads.size(); ++i)
        threads.emplace_back([&run, &read = reads[i]] {
            base::set_current_thread_name("zyv-stats-read");
            run(read);
        });
    if (!reads.empty()) run(reads[0]);
}

}  // namespace

StatsFigures read_first_figures(const std::filesystem::path& db, const StatsRange& range,
                                std::int64_t now, const library::Projection* projection) {
    StatsFigures f;
    if (projection) {
        // The tracks the library views show, as every other count: a kept
        // station is a row but no track.
        f.library_tracks = library::visible_row_count(*projection);
        f.library_bytes = projection_memory_bytes(*projection);
    }
    // Set before the store is opened, so a store that fails to open still returns a usable window
    // with its zero counts.
    f.window = range_window(range, now, std::nullopt);
    auto opened = open_reader(db);
    if (!opened) return f;
    library::sqlite::Connection& conn = *opened;
    const auto first = library::first_listen_at(conn);
    // A failed query and an empty history both pass nullopt here.
    f.window = range_window(range, now, first ? *first : std::nullopt);
    const RangeWindow& w = f.window;
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

    // The chart walks the window's part of the played_at index; the counts
    // walk it once more beside it.
    std::vector<std::int64_t> buckets;
    // Until the join below, `buckets` belongs to this thread. Being declared after `buckets` and
    // `f`, the thread is also joined before them if a read throws.
    std::jthread chart([&] {
        base::set_current_thread_name("zyv-stats-chart");
        if (auto c = open_reader(db))
            buckets = or_empty(
                library::listen_histogram(*c, w.chart_start, w.bucket_secs, w.chart_end, w.until));
    });
    f.recent = or_empty(library::recent_listens(conn, w.from, w.until, 15));
    // Each count is of the listens at or after its bound, up to the largest time.
    std::vector<std::int64_t> bounds = {now - kWeekSecs, now - kMonthSecs, now - kYearSecs, 0};
    // These counts have no upper bound, so they can answer the range only when it is open-ended. A
    // range with an end is counted by listens_between further down.
    if (w.until == kLargest) bounds.push_back(w.from);
    const auto counts = or_empty(library::listens_at_or_after(conn, bounds));
    // A failed read gives an empty vector; the size check then leaves the counts at 0 instead of
    // indexing past its end.
    if (counts.size() == bounds.size()) {
        f.count_week = u(counts[0]);
        f.count_month = u(counts[1]);
        f.count_year = u(counts[2]);
        f.count_all = u(counts[3]);
        if (w.until == kLargest) f.count_range = u(counts[4]);
    }
    if (w.until != kLargest)
        f.count_range = u(or_empty(library::listens_between(conn, w.from, w.until)));
    f.imported = u(or_empty(library::imported_listens(conn)));
    // Must come before the loop below, which reads what the thread wrote.
    chart.join();
    for (std::int64_t n : buckets) f.buckets.push_back(u(n));
    return f;
}

// Fills only the four ranked lists; the window and counts of the result stay at their defaults, so
// it is meant to be merged through take_ranked.
StatsFigures read_ranked_figures(const std::filesystem::path& db, const StatsRange& range,
                                 std::int64_t now, bool fold) {
    StatsFigures f;
    // The query window does not depend on the first listen; only the chart does.
    const RangeWindow w = range_window(range, now, std::nullopt);
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    using library::TopListKind;
    using Conn = library::sqlite::Connection;
    // The tallies count every listen; the window's all time starts at 0, so
    // they answer it while no listen lies before 1970.
    bool whole = false;
    // A store that does not open, or a failed first-listen query, leaves `whole` false and the
    // period queries are used. An empty history counts as whole. With a start of 0 and a first
    // listen at -5, the period queries run, as the tallies would include that listen.
    if (w.from <= 0 && w.until == kLargest)
        if (auto conn = open_reader(db)) {
            const auto first = library::first_listen_at(*conn);
            whole = first && (!*first || **first >= w.from);
        }
    // Each read fills fields of `f` no other read touches, so they need no lock. There are four
    // reads when `whole` is set, otherwise two.
    std::vector<std::function<void(Conn&)>> reads = {[&](Conn& conn) {
        f.top_tracks = or_empty(whole ? library::top_tracks_all_time(conn, 10)
                                      : library::top_tracks_in_period(conn, w.from, w.until, 10));
    }};
    if (whole) {
        auto names = [&](TopListKind facet, std::uint64_t limit,
                         std::vector<library::TopListRow>& out) {
            // `facet` and `limit` are copied because they end when `names` returns, before the
            // read runs. `out` refers to a list in `f`, which outlives the reads.
            return [&, facet, limit](Conn& conn) {
                out = or_empty(library::top_list_all_time(conn, facet, limit, fold));
            };
        };
        reads.push_back(names(TopListKind::Artist, 10, f.top_artists));
        reads.push_back(names(TopListKind::Album, 10, f.top_albums));
        reads.push_back(names(TopListKind::Genre, 9, f.top_genres));
    } else {
        // A period's three lists come from one pass over its listens.
        reads.push_back([&](Conn& conn) {
            auto lists =
                or_empty(library::top_lists_in_period(conn, w.from, w.until, {10, 10, 9}, fold));
            // The lists follow the order of the limits above: 10 artists, 10 albums, 9 genres.
            f.top_artists = std::move(lists[0]);
            f.top_albums = std::move(lists[1]);
            f.top_genres = std::move(lists[2]);
        });
    }
    // Returns only after every thread has finished, so `f` is complete and no longer written to.
    read_in_parallel(db, std::move(reads));
    return f;
}

// Has to match what read_ranked_figures fills: a ranked list added there but not moved here would
// be missing from read_stats_figures.
void take_ranked(StatsFigures& into, StatsFigures&& from) {
    into.top_artists = std::move(from.top_artists);
    into.top_albums = std::move(from.top_albums);
    into.top_genres = std::move(from.top_genres);
    into.top_tracks = std::move(from.top_tracks);
}

StatsFigures read_stats_figures(const std::filesystem::path& db, const StatsRange& range,
                                std::int64_t now, bool fold,
                                const library::Projection* projection) {
    // Both passes get the same `now`, so the counts and the ranked lists cover the same period.
    StatsFigures f = read_first_figures(db, range, now, projection);
    take_ranked(f, read_ranked_figures(db, range, now, fold));
    return f;
}

}  // namespace zyv::tools::stats
