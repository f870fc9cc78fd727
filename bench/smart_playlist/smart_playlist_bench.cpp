// The smart-playlist dialog's preview on the synthetic library of a million
// tracks: from a changed field to the matched rows landing on the UI thread
// (the evaluation runs on the pool), against the bare view rows of the same
// definition (library_view_rows) on the same snapshot.
//
// ZYV_BENCH_TRACKS overrides the track count; ZYV_BENCH_DIR the folder that
// caches the generated databases (default: the system temporary folder);
// ZYV_BENCH_DEBUG prints each preview beside the view rows run through one
// hop to the pool and back.

#include <stdlib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThreadPool>

#include <atomic>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/smart_playlist/smart_playlist_window.h"
#include "core/store/settings_store.h"
#include "library/projection/view_rows.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "smart_playlist bench: %s: %s\n", what, why.c_str());
    std::exit(1);
}

double ms_between(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t tracks =
        std::getenv("ZYV_BENCH_TRACKS") ? std::atoll(std::getenv("ZYV_BENCH_TRACKS")) : 1000000;
    const fs::path cache_dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                            : fs::temp_directory_path();
    const fs::path cached = cache_dir / fmt::format("zyv-bench-library-{}.db", tracks);

    char home[] = "/tmp/zyv-bench-smart-playlist-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const fs::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    core::update_settings([](core::Settings& s) {
        s.library_roots.clear();
        s.watch_library = false;
    });
    const fs::path data = dir / "library";
    fs::create_directories(data);
    if (!fs::exists(cached))
        if (auto r = bench::write_synthetic_library(cached, tracks); !r)
            fail("library", r.error().message);
    // A copy: the catalogue tidies its database when it opens.
    fs::copy_file(cached, data / "library.db");

    services::Library catalogue(services::CatalogueSetup{data});
    if (!pump_until([&] { return catalogue.idle() && catalogue.projection(); },
                    std::chrono::minutes(3)))
        fail("load", "the projection did not load");
    const auto projection = catalogue.projection();
    const auto order = catalogue.order();

    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, {}, &catalogue);
    if (!pump_until([&] { return !dialog.busy(); }, std::chrono::seconds(60)))
        fail("dialog", "the first preview never landed");

    // What a user types into the query field, with a sort and a limit set
    // along the way.
    const std::vector<std::string> queries = {"the",       "love",        "night blue",
                                              "year:2001", "artist:mar",  "-genre:rock a",
                                              "blue",      "codec:flac",  "rain"};
    std::vector<double> ours, reference;
    for (int round = 0; round < 4; ++round)
        for (std::size_t q = 0; q < queries.size(); ++q) {
            if (round == 1 && q == 0) dialog.chooseSort(5);  // Year
            if (round == 2 && q == 0) dialog.setLimit("500");
            if (round == 3 && q == 0) dialog.chooseSort(0);
            library::SmartDef def = dialog.build_definition();
            def.query = queries[q];
            library::ViewSpec spec;
            spec.search = def.query;
            spec.filter = &def.filter;
            spec.sort = def.sort;
            spec.sort_direction = def.sort_direction;
            std::size_t expected = 0;
            auto bare = [&] {
                const auto r0 = Clock::now();
                const library::ViewRows rows = library::library_view_rows(*projection, order, spec);
                reference.push_back(ms_between(r0, Clock::now()));
                expected = rows.rows ? rows.rows->size() : 0;
                if (def.limit) expected = std::min<std::size_t>(expected, *def.limit);
            };
            // Whichever runs second finds the first one's work in the
            // caches, so the two take turns going first.
            if (round % 2 == 1) bare();
            const auto t0 = Clock::now();
            dialog.setQuery(QString::fromStdString(queries[q]));
            while (dialog.busy()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            ours.push_back(ms_between(t0, Clock::now()));
            if (round % 2 == 0) bare();
            if (std::getenv("ZYV_BENCH_DEBUG")) {
                // The same evaluation through one hop to the pool and back.
                std::atomic<bool> back{false};
                const auto h0 = Clock::now();
                QThreadPool::globalInstance()->start([&] {
                    (void)library::library_view_rows(*projection, order, spec);
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [&] { back = true; }, Qt::QueuedConnection);
                });
                while (!back) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                fmt::print("{}: ours {:.2f} view rows {:.2f} hop {:.2f}\n", queries[q], ours.back(),
                           reference.back(), ms_between(h0, Clock::now()));
            }
            if (expected != dialog.match_rows().size())
                fail("preview", "the dialog's rows differ from the view's");
        }

    const double ms = median(ours);
    const double ref = median(reference);
    fmt::print("smart_playlist/preview-1m: {:.1f} ms ratio {:.2f} vs library-view-rows\n", ms,
               ms / std::max(ref, 1e-3));
    if (dir.filename().string().starts_with("zyv-bench-smart-playlist-")) fs::remove_all(dir);
    return 0;
}
