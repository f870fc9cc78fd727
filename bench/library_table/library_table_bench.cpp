// The library table on the synthetic library of a million tracks: one page
// of cells (60 rows, 7 columns), a click on a column header to the view
// installed (grouped by album), a search keystroke from the end of its
// debounce to the first page, one fling frame of the table drawn offscreen
// at 1280x720, and the filter's artist and album lists.
//
// ZYV_BENCH_TRACKS overrides the track count; ZYV_BENCH_DIR the folder that
// caches the generated databases (default: the system temporary folder).

#include <stdlib.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/projection/facets.h"
#include "panel_api/query/shared_query.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace zyv;

namespace {

// Ends the process with status 1, so callers need no error path of their own.
[[noreturn]] void fail(const char* what, const std::string& why) {
    std::fprintf(stderr, "library_table bench: %s: %s\n", what, why.c_str());
    std::exit(1);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Works on a copy, so the caller's samples keep their order. Needs at least one sample; for an
// even count it returns the upper middle one, with 200 samples the one at index 100 after sorting.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs Qt events by hand on the calling thread until `done` holds, or returns false once the limit
// has passed. The condition is tested first, so one that already holds costs no wait. The 200 µs
// sleep between turns limits how finely times measured through it resolve.
bool pump_until(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

/// Time from `start()` to the panel's next installed view.
double until_installed(panels::library::LibraryPanel& panel, const std::function<void()>& start) {
    // The connection is made before start() runs, so a view installed within that call is seen
    // too. Whichever view_installed comes first ends the wait, so an earlier change must have
    // landed before the next is timed.
    bool landed = false;
    auto c = QObject::connect(&panel, &panels::library::LibraryPanel::view_installed,
                              [&] { landed = true; });
    const auto t0 = Clock::now();
    start();
    if (!pump_until([&] { return landed; }, std::chrono::seconds(60))) fail("view", "never landed");
    const double ms = ms_since(t0);
    // The slot writes to a local by reference, so it must not stay connected after this call.
    QObject::disconnect(c);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t tracks =
        std::getenv("ZYV_BENCH_TRACKS") ? std::atoll(std::getenv("ZYV_BENCH_TRACKS")) : 1000000;
    const fs::path cache_dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                            : fs::temp_directory_path();
    // The track count is in the name, so each size has its own cache. An existing file is used as
    // it stands: delete it after changing the generator.
    const fs::path cached = cache_dir / fmt::format("zyv-bench-library-{}.db", tracks);

    char home[] = "/tmp/zyv-bench-library-table-XXXXXX";
    if (!mkdtemp(home)) fail("temp", "mkdtemp");
    const fs::path dir = home;
    // mkdtemp has written the real name into `home`. These are set before the application is
    // created and the settings are updated, so that paths derived from them fall in the temporary
    // folder.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    // Platform and renderer have to be chosen before the application and the first window exist.
    // Frames are then drawn in software, with no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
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

    // The context holds plain pointers to `catalogue` and `query`, so both are declared before the
    // panel and outlive it.
    panel_api::query::SharedQuery query;
    panel_api::PanelContext context;
    context.library = &catalogue;
    context.query = &query;
    panels::library::LibraryPanelDeps deps;
    deps.debounce = std::chrono::milliseconds(0);
    panels::library::columns::LibraryConfig config;
    config.query_source = panels::library::columns::QuerySource::local;
    config.search = true;
    panels::library::LibraryPanel panel(*dock::find_panel_kind("library"), context, config, deps);
    // Album groups add entries of their own, so the full grouped view has more entries than there
    // are tracks.
    if (!pump_until([&] { return panel.table().entries().size() > std::size_t(tracks); },
                    std::chrono::minutes(1)))
        fail("view", "the first view did not land");

    // One page of 60 rows by 7 columns at random places.
    {
        // The fixed seed repeats the same offsets in each run. Their range needs content taller
        // than the 60-row page, which matters when ZYV_BENCH_TRACKS is small.
        std::mt19937_64 random(7);
        const double height = 60 * panel.looks().row_height;
        const double total = panel.content_height();
        std::vector<double> t;
        for (int k = 0; k < 200; ++k) {
            const double offset = std::uniform_real_distribution<double>(0, total - height)(random);
            const auto t0 = Clock::now();
            panel.setViewport(offset, height);
            t.push_back(ms_since(t0) * 1000.0);
        }
        const double us = median(t);
        fmt::print("library_table/page-data: {:.0f} µs ratio {:.2f} vs target-1000\n", us,
                   us / 1000.0);
    }

    // A header click to the installed view, grouped by album.
    {
        std::vector<double> t;
        for (int k = 0; k < 5; ++k) {
            // The column alternates between 1 and 5, as k % 2 * 4 is 0 or 4. The untimed reset
            // that follows waits for its own view, so its signal cannot end the next sample.
            t.push_back(until_installed(panel, [&] { panel.sortBy(1 + k % 2 * 4); }));
            (void)until_installed(
                panel, [&] { panel.sort_column(1, panels::library::columns::SortMark::unsorted); });
        }
        const double ms = median(t);
        fmt::print("library_table/sort-switch: {:.0f} ms ratio {:.2f} vs target-150\n", ms,
                   ms / 150.0);
    }

    // A search keystroke: the build after the debounce to the first page.
    {
        std::vector<double> t;
        for (int k = 0; k < 7; ++k) {
            (void)until_installed(panel, [&] { panel.search_edited("rive"); });
            // From "rive" to "river" is one typed letter. The shorter text is put back untimed in
            // each round, so this edit is a change every time.
            t.push_back(until_installed(panel, [&] { panel.search_edited("river"); }));
        }
        const double ms = median(t);
        fmt::print("library_table/search-keystroke: {:.1f} ms ratio {:.2f} vs target-16\n", ms,
                   ms / 16.0);
        (void)until_installed(panel, [&] { panel.search_edited(""); });
    }

    // Fling frames of the drawn table at 1280x720.
    {
        QQmlEngine engine;
        panels::install_panels(engine);
        QQmlComponent component(&engine);
        // setSource hands the panel over while the view is created, so its bindings find it at
        // once; a plain `source` would load the view without it.
        component.setData(R"(
            import QtQuick
            Window {
                id: win
                width: 1280; height: 720
                property var libraryPanel
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml",
                                                     {panel: win.libraryPanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-bench/Window.qml"));
        // Initial properties are set before Component.onCompleted runs, so the Loader finds
        // libraryPanel filled. The engine is declared earlier and so outlives this root.
        std::unique_ptr<QObject> root(component.createWithInitialProperties(
            {{"libraryPanel", QVariant::fromValue(static_cast<QObject*>(&panel))}}));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) fail("window", component.errorString().toStdString());
        window->show();
        // The condition never holds, so this just lets events run for one second and the false
        // result is expected. The grab after it keeps the first frame out of the samples.
        pump_until([] { return false; }, std::chrono::seconds(1));
        (void)window->grabWindow();
        std::vector<double> t;
        // Starts halfway down; the loop then scrolls 120 * 37.5 = 4500 pixels in all.
        panel.setViewport(panel.content_height() * 0.5, 720);
        for (int k = 0; k < 120; ++k) {
            const auto t0 = Clock::now();
            panel.scrollBy(37.5);  // a fling's step at 60 frames a second
            (void)window->grabWindow();
            // grabWindow renders and reads the image back before it returns, so the sample covers
            // the whole frame, read-back included.
            t.push_back(ms_since(t0));
        }
        const double ms = median(t);
        fmt::print("library_table/scroll-frame: {:.1f} ms ratio {:.2f} vs target-16\n", ms,
                   ms / 16.0);
    }

    // The filter's artist and album lists.
    {
        std::vector<double> t;
        for (int k = 0; k < 7; ++k) {
            const auto t0 = Clock::now();
            auto cols = library::build_facet_columns(
                *projection, {library::FacetKind::Artist, library::FacetKind::Album}, "", {},
                false);
            t.push_back(ms_since(t0));
            // The size test comes first because it guards cols[0].
            if (cols.size() != 2 || cols[0].values.empty()) fail("facets", "empty");
        }
        const double ms = median(t);
        fmt::print("filter/facets: {:.0f} ms ratio {:.2f} vs target-50\n", ms, ms / 50.0);
    }

    // The prefix test keeps remove_all to the folder made above, and the error code keeps a failed
    // removal from throwing. The cached database lies outside it and stays for the next run.
    // Missed targets are only printed and leave the exit status at 0.
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-library-table-")) fs::remove_all(dir, ec);
    return 0;
}
