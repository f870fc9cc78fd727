// Projection benchmarks on a synthetic library of a million tracks: the
// parallel load against a bare SELECT of the same columns, search keystrokes
// against an FTS5 prefix query, a type-ahead phrase that matches nothing
// against one memmem over the titles, sorts by six columns, and memory per
// track.
//
// ZYV_BENCH_TRACKS overrides the track count; ZYV_BENCH_DIR the folder that
// caches the generated databases (default: the system temporary folder).

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/thread.h"
#include "library/projection/projection_load.h"
#include "library/projection/search.h"
#include "library/projection/sort_rows.h"
#include "library/projection/type_ahead_rows.h"
#include "library/store/library_db.h"
#include "library/store/track_queries.h"
#include "library/store/track_rows.h"
#include "synthetic_library.h"

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Median of `runs` timings of f, in milliseconds.
double median_ms(int runs, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        t.push_back(ms_since(start));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

double median_of(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

std::size_t resident_bytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

[[noreturn]] void die(const base::Error& e) {
    std::fprintf(stderr, "projection bench: %s\n", e.message.c_str());
    std::exit(1);
}

// The row statement's 28 columns copied into owned records, on the same
// threads and id ranges as the parallel load (each thread taking the next
// range): the floor any loader pays.
struct OwnedRow {
    std::int64_t id;
    std::string source, path, title, artist, album_artist, album, title_sort, artist_sort,
        album_artist_sort, album_sort, genre, codec, comment;
    std::uint16_t year, disc_no, track_no, bitrate, sub;
    std::uint32_t duration_ms, sample_rate;
    std::uint8_t bit_depth, rating, bpm_source;
    std::int64_t added;
    std::optional<float> tg, ag, bpm;
};

std::size_t bare_select(const fs::path& db, unsigned threads) {
    auto conn = library::open_library_connection(db);
    if (!conn) die(conn.error());
    auto max = library::max_track_id(*conn);
    if (!max) die(max.error());
    const auto ranges =
        library::load_ranges(*max, static_cast<unsigned>(library::load_part_count(*max, threads)));
    std::vector<std::vector<OwnedRow>> parts(ranges.size());
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> pool;
        for (unsigned t = 0; t < threads; ++t) {
            pool.push_back(base::spawn_named("bench-select", [&] {
                auto c = library::open_library_connection(db);
                if (!c) die(c.error());
                for (std::size_t k; (k = next.fetch_add(1)) < ranges.size();) {
                    auto r = library::for_each_track_row(
                        *c, ranges[k].first, ranges[k].second, [&](const library::TrackRow& t) {
                            parts[k].push_back(OwnedRow{t.id,
                                                        std::string(t.source),
                                                        std::string(t.path),
                                                        std::string(t.title),
                                                        std::string(t.artist),
                                                        std::string(t.album_artist),
                                                        std::string(t.album),
                                                        std::string(t.title_sort),
                                                        std::string(t.artist_sort),
                                                        std::string(t.album_artist_sort),
                                                        std::string(t.album_sort),
                                                        std::string(t.genre),
                                                        std::string(t.codec),
                                                        std::string(t.comment),
                                                        t.year,
                                                        t.disc_no,
                                                        t.track_no,
                                                        t.bitrate,
                                                        t.sub,
                                                        t.duration_ms,
                                                        t.sample_rate,
                                                        t.bit_depth,
                                                        t.rating,
                                                        t.bpm_source,
                                                        t.added,
                                                        t.rg_track_gain,
                                                        t.rg_album_gain,
                                                        t.bpm});
                        });
                    if (!r) die(r.error());
                }
            }));
        }
    }
    std::size_t n = 0;
    for (const auto& p : parts) n += p.size();
    return n;
}

std::size_t fts_query(library::sqlite::Connection& conn, const std::string& match) {
    auto st = conn.prepare("SELECT rowid FROM fts WHERE fts MATCH ?1");
    if (!st) die(st.error());
    if (auto r = st->bind(1, match); !r) die(r.error());
    std::size_t n = 0;
    while (true) {
        auto row = st->step();
        if (!row) die(row.error());
        if (!*row) break;
        ++n;
    }
    return n;
}

}  // namespace

int main() {
    const std::int64_t tracks =
        std::getenv("ZYV_BENCH_TRACKS") ? std::atoll(std::getenv("ZYV_BENCH_TRACKS")) : 1000000;
    const fs::path dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                      : fs::temp_directory_path();
    const fs::path db = dir / fmt::format("zyv-bench-library-{}.db", tracks);
    const fs::path fts = dir / fmt::format("zyv-bench-fts-{}.db", tracks);
    if (!fs::exists(db) || !fs::exists(fts)) {
        std::fprintf(stderr, "generating %lld tracks in %s\n", static_cast<long long>(tracks),
                     db.c_str());
        if (auto r = bench::write_synthetic_library(db, tracks); !r) die(r.error());
        if (auto r = bench::write_fts_reference(db, fts); !r) die(r.error());
    }
    const unsigned threads = std::max(1u, base::usable_cpu_count());

    // Memory first, in a process that has loaded nothing yet.
    malloc_trim(0);
    const std::size_t before = resident_bytes();
    auto loaded = library::load_projection_parallel(db, threads, true);
    if (!loaded) die(loaded.error());
    malloc_trim(0);
    const std::size_t after = resident_bytes();
    const library::Projection& p = *loaded;
    const double per_track =
        static_cast<double>(after - before) / static_cast<double>(p.row_count());
    fmt::print("projection/bytes-per-track: {:.0f} bytes ratio {:.2f} vs target-300\n", per_track,
               per_track / 300.0);

    // Load against the bare select (warm page cache for both), in alternate
    // rounds so the machine's noise falls on both.
    (void)bare_select(db, threads);
    std::vector<double> bare_ms, load_ms;
    for (int round = 0; round < 5; ++round) {
        bare_ms.push_back(median_ms(1, [&] { (void)bare_select(db, threads); }));
        load_ms.push_back(median_ms(1, [&] {
            auto q = library::load_projection_parallel(db, threads, true);
            if (!q) die(q.error());
        }));
    }
    const double bare = median_of(bare_ms);
    const double load = median_of(load_ms);
    fmt::print("projection/load: {:.0f} ms ratio {:.2f} vs bare-select ({} tracks, {} threads)\n",
               load, load / bare, p.row_count(), threads);

    // Search keystrokes against FTS5 prefix queries of the same text.
    auto fconn = library::sqlite::Connection::open(fts);
    if (!fconn) die(fconn.error());
    struct Query {
        const char* name;
        const char* text;
        const char* match;
    };
    const Query queries[] = {
        {"letter", "l", "l*"},
        {"word", "night", "night*"},
        {"two-words", "love night", "love* night*"},
        {"field", "artist:kalo", "artist : kalo*"},
    };
    double worst = 0;
    double worst_ratio = 0;
    for (const auto& q : queries) {
        // One untimed run of each first, so both read warm data.
        (void)library::search_rows(p, q.text);
        (void)fts_query(*fconn, q.match);
        std::size_t hits = 0;
        // Many runs: a keystroke takes well under a millisecond, so one
        // preempted run would move a median of few.
        const double ours = median_ms(51, [&] { hits = library::search_rows(p, q.text).size(); });
        std::size_t fts_hits = 0;
        const double ref = median_ms(11, [&] { fts_hits = fts_query(*fconn, q.match); });
        worst = std::max(worst, ours);
        worst_ratio = std::max(worst_ratio, ours / ref);
        fmt::print("projection/search-{}: {:.3f} ms ratio {:.3f} vs fts5 ({} hits, fts5 {:.3f} ms, {} hits)\n",
                   q.name, ours, ours / ref, hits, ref, fts_hits);
    }
    fmt::print("projection/search: {:.3f} ms ratio {:.3f} vs fts5 (slowest query, highest ratio)\n",
               worst, worst_ratio);

    // Type-ahead in the track table: a phrase that no row matches, decided
    // for every title and pool entry and then sought over every row in the
    // table's order, against one memmem over all the titles' bytes.
    {
        std::vector<library::ViewEntry> entries(p.row_count());
        for (library::RowIndex r = 0; r < p.row_count(); ++r)
            entries[r] = {library::ViewEntry::Kind::Track, r, 0};
        const std::string needle = "qzxv";
        auto miss = [&] {
            const auto v = library::type_ahead_verdicts(p, std::nullopt, needle);
            return library::type_ahead_find(p, v, entries, 0, false);
        };
        if (miss()) {
            std::fprintf(stderr, "projection bench: the type-ahead phrase matched a row\n");
            return 1;
        }
        const double ours = median_ms(21, [&] { (void)miss(); });
        const std::string& titles = p.titles.bytes;
        const void* found = nullptr;
        const double ref = median_ms(21, [&] {
            found = memmem(titles.data(), titles.size(), needle.data(), needle.size());
        });
        if (found) return 1;
        fmt::print(
            "projection/type-ahead-miss: {:.2f} ms ratio {:.2f} vs title-memmem ({} rows, memmem "
            "{:.2f} ms)\n",
            ours, ours / ref, p.row_count(), ref);
    }

    // Sorts of every row; each projection computes its name orders once, so
    // the first sort of a text column pays for them and is the one shown.
    std::vector<library::RowIndex> rows(p.row_count());
    std::iota(rows.begin(), rows.end(), library::RowIndex{0});
    struct Column {
        const char* name;
        library::SortColumn column;
    };
    const Column columns[] = {
        {"title", library::SortColumn::Title},   {"artist", library::SortColumn::Artist},
        {"album", library::SortColumn::Album},   {"year", library::SortColumn::Year},
        {"rating", library::SortColumn::Rating}, {"duration", library::SortColumn::Duration},
    };
    for (const auto& c : columns) {
        const auto start = Clock::now();
        const auto sorted = library::sort_rows(p, rows, c.column, false);
        const double first = ms_since(start);
        const double again =
            median_ms(3, [&] { (void)library::sort_rows(p, rows, c.column, false); });
        fmt::print("projection/sort-{}: {:.0f} ms ratio {:.2f} vs target-150 (again {:.0f} ms)\n",
                   c.name, first, first / 150.0, again);
        if (sorted.size() != rows.size()) return 1;
    }
    return 0;
}
