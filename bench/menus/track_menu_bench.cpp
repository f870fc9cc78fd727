// Builds the track context menu for a selection of a whole library of
// 1,000,000 tracks (shuffled, as a sorted table view hands it over), against
// one grouped read of the bookmark counts on the same database.

#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "core/store/settings_store.h"
#include "library/bookmarks/bookmark_store.h"
#include "library/playlists/favourites.h"
#include "library/sqlite/connection.h"
#include "library/store/library_db.h"
#include "panel_api/menu/track_menu.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace {

using Clock = std::chrono::steady_clock;
// Used for the generated library, for the spacing of the marks and for the check that the whole
// library was loaded.
constexpr std::int64_t kTracks = 1'000'000;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", what, why.c_str());
    std::exit(1);
}

// Bookmarks on every 100th track, favourites on every 1000th.
void add_marks(const std::filesystem::path& db) {
    auto conn = zyv::library::open_library_connection(db);
    if (!conn) fail("open", conn.error().message);
    // One transaction holds all the bookmarks, which spares SQLite a commit for each insert.
    if (auto r = conn->exec("BEGIN"); !r) fail("begin", r.error().message);
    // Gives 10,000 bookmarks on ids 100 to 1,000,000. Ids that are multiples of 1000, such as
    // 3000, get a favourite as well.
    for (std::int64_t id = 100; id <= kTracks; id += 100) {
        auto b = zyv::library::add_bookmark(*conn, id, std::to_string(id), 1000, "b", std::nullopt);
        if (!b) fail("bookmark", b.error().message);
    }
    // Has to come before the favourites, because SQLite does not start a transaction inside an
    // open one.
    if (auto r = conn->exec("COMMIT"); !r) fail("commit", r.error().message);
    // Each favourite is its own transaction.
    for (std::int64_t id = 1000; id <= kTracks; id += 1000) {
        auto f = zyv::library::set_favourite(*conn, id, true, 1);
        if (!f) fail("favourite", f.error().message);
    }
}

// Times the reference on a connection of its own and returns the fastest of five reads, so a slow
// first read does not count. Opening the connection is not timed.
double grouped_select(const std::filesystem::path& db) {
    auto conn = zyv::library::open_library_connection(db);
    if (!conn) fail("open", conn.error().message);
    double best = 1e18;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        auto counts = zyv::library::bookmark_counts(*conn);
        // An empty result is a failure too: add_marks has written bookmarks, so nothing found
        // means the wrong thing was measured.
        if (!counts || counts->empty())
            fail("grouped select", counts ? "empty" : counts.error().message);
        best = std::min(best, ms_since(start));
    }
    return best;
}

}  // namespace

// Writes the library and its marks, loads them through the catalogue, then times the menu and the
// grouped read, five rounds each. The ratio compares the fastest of both: 30 ms against 20 ms
// prints as 1.50.
int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-menus-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const std::filesystem::path dir = home;
    // Set before the application and the settings are touched, so lookups through these variables
    // lead to the temporary directory.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    QCoreApplication app(argc, argv);
    zyv::core::update_settings([](zyv::core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const auto data = dir / "library";
    std::filesystem::create_directories(data);
    if (auto r = zyv::bench::write_synthetic_library(data / "library.db", kTracks); !r)
        fail("library", r.error().message);
    // The marks go in before the catalogue is created, so it opens a finished database.
    add_marks(data / "library.db");

    zyv::services::Library catalogue(zyv::services::CatalogueSetup{data});
    const auto until = Clock::now() + std::chrono::minutes(2);
    // The loop also ends at the two-minute limit, so the check below has to find out whether the
    // projection is there and complete.
    while (!(catalogue.idle() && catalogue.projection()) && Clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    if (!catalogue.projection() || catalogue.projection()->ids.size() != std::size_t(kTracks))
        fail("load", "the projection did not load");

    // A copy, so the shuffle leaves the order of the projection's own ids alone.
    std::vector<zyv::services::TrackId> selection = catalogue.projection()->ids;
    // The fixed seed makes the generator repeat its sequence, so runs of the same build shuffle
    // alike.
    std::shuffle(selection.begin(), selection.end(), std::mt19937_64(7));
    zyv::panel_api::PanelContext context;
    context.library = &catalogue;
    double best = 1e18;
    std::size_t entries = 0;
    for (int round = 0; round < 5; ++round) {
        const auto start = Clock::now();
        auto menu = zyv::panel_api::track_context_menu(
            {}, context, selection, "Play", {}, 1, zyv::panel_api::PlayAction{&catalogue, [] {}});
        // The time is read before the menu goes out of scope, so freeing its entries is not
        // counted.
        best = std::min(best, ms_since(start));
        entries = menu.size();
    }
    // Keeps a menu that came out nearly empty from passing as a fast one.
    if (entries < 10) fail("menu", "entries missing");
    const double reference = grouped_select(data / "library.db");
    std::printf("menus/track_menu_1m: %.1f ms ratio %.2f vs one grouped bookmark SELECT\n", best,
                best / reference);
    std::error_code ec;
    // Removes the directory only if its path still carries the template's prefix, and ignores
    // errors because the result is already printed.
    if (dir.string().starts_with("/tmp/zyv-bench-menus-")) std::filesystem::remove_all(dir, ec);
    return 0;
}
