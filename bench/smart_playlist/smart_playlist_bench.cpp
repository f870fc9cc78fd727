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
#include "projection/catalogue_bench.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using namespace zyv;
using bench::Clock;
using bench::median;
using bench::ms_between;
using bench::pump_until;

namespace {

[[noreturn]] void fail(const char* what, const std::string& why) {
    bench::bench_fail("smart_playlist", what, why);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = bench::make_bench_home("smart-playlist");
    QGuiApplication app(argc, argv);
    const auto owned = bench::open_bench_catalogue("smart_playlist", dir);
    services::Library& catalogue = *owned;
    const auto projection = catalogue.projection();
    const auto order = catalogue.order();

    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, {}, &catalogue);
    if (!pump_until([&] { return !dialog.busy(); }, std::chrono::seconds(60)))
        fail("dialog", "the first preview never landed");

    // What a user types into the query field, with a sort and a limit set
    // along the way.
    const std::vector<std::string> queries = {"the",       "love",       "night blue",
                                              "year:2001", "artist:mar", "-genre:rock a",
                                              "blue",      "codec:flac", "rain"};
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
            // The UI thread sleeps in its loop while the pool answers, as an
            // idle window's does; a spinning wait would take a core from the
            // evaluation it times.
            while (dialog.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
                while (!back) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                fmt::print("{}: ours {:.2f} view rows {:.2f} hop {:.2f}\n", queries[q], ours.back(),
                           reference.back(), ms_between(h0, Clock::now()));
            }
            if (expected != dialog.match_rows().size())
                fail("preview", "the dialog's rows differ from the view's");
        }

    const double ms = median(ours);
    const double ref = median(reference);
    const double slowest = *std::max_element(ours.begin(), ours.end());
    fmt::print(
        "smart_playlist/preview-1m: {:.1f} ms ratio {:.2f} vs library-view-rows (slowest round "
        "{:.1f} ms)\n",
        ms, ms / std::max(ref, 1e-3), slowest);
    bench::remove_bench_home(dir, "smart-playlist");
    return 0;
}
