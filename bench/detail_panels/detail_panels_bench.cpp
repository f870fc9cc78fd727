// The detail panels' column walks on a synthetic library of a million
// tracks: a metadata facts cache miss (totals, rank and copies of one track)
// and the biography's match of ten top tracks (one missing) against the
// library, each against a bare loop over the columns it reads.

#include <stdlib.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/store/settings_store.h"
#include "library/projection/row_view.h"
#include "panels/biography/artist_credits.h"
#include "panels/biography/top_tracks.h"
#include "panels/metadata/track_facts.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::int64_t kTracks = 1000000;

[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "detail_panels: %s failed: %s\n", what, why.c_str());
    std::exit(1);
}

// Handles events while waiting, so the catalogue's load can report back to this thread. The limit
// main passes is ten minutes, to leave room for a million tracks.
bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done() && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

// Times eleven rounds and returns the sixth fastest, a true middle value, so one slow first round
// with cold caches does not shift the result.
double median_ms(const std::function<void()>& run) {
    std::vector<double> ms;
    for (int round = 0; round < 11; ++round) {
        const auto t0 = Clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // mkdtemp fills in the X's in this array, so it cannot be a string literal.
    char home[] = "/tmp/zyv-bench-detail-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    QCoreApplication app(argc, argv);
    // No roots and no watching: the catalogue serves just the tracks written below.
    zyv::core::update_settings([](zyv::core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const auto data = dir / "library";
    std::filesystem::create_directories(data);
    if (auto r = zyv::bench::write_synthetic_library(data / "library.db", kTracks); !r)
        fail("library", r.error().message);
    zyv::services::Library catalogue(zyv::services::CatalogueSetup{data});
    if (!wait_until([&] { return catalogue.idle() && catalogue.projection(); },
                    std::chrono::seconds(600)))
        fail("load", "the projection did not load");
    const auto& p = *catalogue.projection();
    // Guards the column reads that follow: with no rows, even row 0 would be out of range.
    if (p.row_count() == 0) fail("load", "no rows");

    // A track in the middle; its album artist's first ten titles, one renamed.
    const zyv::library::RowIndex row = p.row_count() / 2;
    const auto artist_id = p.album_artist[row];
    std::vector<std::string> titles;
    // Walks from the first row and stops at nine titles, or fewer if the artist has fewer. The
    // title added afterwards makes ten at most.
    for (zyv::library::RowIndex r = 0; r < p.row_count() && titles.size() < 9; ++r)
        if (p.album_artist[r] == artist_id)
            titles.emplace_back(zyv::library::arena_str(p.titles, r));
    titles.push_back("no such title anywhere");
    const std::string key =
        zyv::panels::biography::artist_key(p.album_artist_pool.names.at(artist_id));
    auto none = [](std::string_view) { return false; };

    // The bare walks: the columns each search reads, once over every row.
    std::size_t sink = 0;
    // The yardstick for both ratios. The counts mean nothing in themselves: each test only makes
    // the loop read its column, and removed rows are skipped.
    const double column_scan = median_ms([&] {
        std::size_t n = 0;
        for (zyv::library::RowIndex r = 0; r < p.row_count(); ++r) {
            if (zyv::library::flag_at(p.removed, r)) continue;
            n += p.artist[r] == p.artist[row] || p.album_artist[r] == artist_id;
            n += p.album[r] == p.album[row];
            n += zyv::library::arena_str(p.folded_titles, r).size() == 7;
        }
        // Feeding the results into a variable that is tested at the end keeps the compiler from
        // dropping the loops as unused work.
        sink += n;
    });
    const double facts = median_ms([&] {
        const auto f = zyv::panels::metadata::scan_track_facts(p, row);
        sink += f.track_total;
    });
    std::size_t matched = 0;
    // The result holds an optional id for each title. matched is overwritten in every round, so
    // the printed count is the last round's and not a sum.
    const double match = median_ms([&] {
        const auto ids = zyv::panels::biography::match_top_tracks(p, {key}, titles, none);
        matched = std::size_t(
            std::count_if(ids.begin(), ids.end(), [](const auto& id) { return id.has_value(); }));
    });
    // A ratio above 1 means slower than the bare walk: 6 ms against a 4 ms scan prints 1.500.
    std::printf("detail_panels/track-facts-1m: %.2f ms ratio %.3f vs column-scan (%.2f ms)\n",
                facts, facts / column_scan, column_scan);
    std::printf(
        "detail_panels/top-track-match-1m: %.2f ms ratio %.3f vs column-scan (%zu of %zu "
        "matched)\n",
        match, match / column_scan, matched, titles.size());
    if (sink == 0) std::printf("(no rows counted)\n");
    std::error_code ec;
    if (dir.filename().string().starts_with("zyv-bench-detail-"))
        std::filesystem::remove_all(dir, ec);
    // The ratios are only printed, so a slow run still exits with 0; a failed setup has already
    // left through fail with 1.
    return 0;
}
