// The statistics window's refresh and the health window's figures over the
// synthetic 1M-track library with 1M listens over three years, each window
// driven as the program drives it: a refresh reads on the job pool over its
// own connection and the answer lands on the UI thread. Prints, as medians:
// - the statistics refresh against the same queries on a bare connection
//   opened once (target ratio 1.2), and the UI thread's CPU time over one
//   refresh (target 1 ms);
// - the same refresh as the user sees it, in the statistics page drawn in a
//   window: from the refresh asked for to the frame that shows its first
//   figures (target 1 s) and the frame that shows its last (target 2 s),
//   and the longest the UI thread was held meanwhile (target one frame);
// - the health figures against the library health report alone (target
//   ratio 1.3).
// An argument "stats" or "health" runs that part alone.

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/app_scene.h"
#include "app/tools/health/health_window.h"
#include "app/tools/stats/stats_figures.h"
#include "app/tools/stats/stats_window.h"
#include "core/store/live_settings.h"
#include "library/health/health_report.h"
#include "library/listens/history_lists.h"
#include "library/listens/listen_stats.h"
#include "library/listens/top_lists.h"
#include "library/sqlite/connection.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kListens = 1'000'000;
constexpr int kRuns = 9;

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void add_listens(const fs::path& db) {
    auto conn = library::sqlite::Connection::open(db);
    if (!conn) die(conn.error().message);
    auto n = conn->query_int("SELECT COUNT(*) FROM listens");
    if (n && *n >= kListens) return;
    auto tracks = conn->query_int("SELECT MAX(id) FROM tracks");
    if (!tracks || *tracks < 1) die("no tracks");
    if (auto r = conn->exec("BEGIN"); !r) die(r.error().message);
    auto st = conn->prepare(
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    if (!st) die(st.error().message);
    // Denser towards now, and a few thousand names, so the ranked lists and
    // the chart have real work.
    for (std::int64_t i = 0; i < kListens; ++i) {
        const double f = double(i) / double(kListens);
        const std::int64_t at = kNow - std::int64_t(f * f * 94'608'000.0);
        const std::int64_t track = 1 + (i * 7919) % *tracks;
        const std::string title = fmt::format("t{}", track % 20'000);
        const std::string artist = fmt::format("a{}", track % 3'000);
        const std::string album = fmt::format("b{}", track % 8'000);
        const std::string genre = fmt::format("g{}", track % 40);
        if (auto r = st->bind_all(track, at, title, artist, album, genre); !r)
            die(r.error().message);
        if (auto r = st->step(); !r) die(r.error().message);
        (void)st->reset();
    }
    if (auto r = conn->exec("COMMIT"); !r) die(r.error().message);
}

// Runs the event loop until `done`.
template <class Done>
void pump(Done done) {
    const auto limit = Clock::now() + std::chrono::seconds(120);
    while (!done()) {
        if (Clock::now() > limit) die("timed out");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

template <class Window>
void until_refreshed(Window& window) {
    QEventLoop loop;
    QObject::connect(&window, &Window::refreshed, &loop, &QEventLoop::quit);
    QTimer::singleShot(120'000, &loop, [] { die("timed out waiting for a refresh"); });
    loop.exec();
}

template <class T>
T or_empty(base::Result<T> r) {
    return r ? std::move(*r) : T{};
}

// The statistics window's queries for the all-time range, on a connection
// already open: what the window's refresh costs without its thread hop, its
// own connection and its projection figures.
std::size_t bare_queries(library::sqlite::Connection& conn, bool fold) {
    using namespace zyv::library;
    const auto first = first_listen_at(conn);
    const auto w =
        tools::stats::range_window(tools::stats::StatsRange{}, kNow, first ? *first : std::nullopt);
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::size_t n = or_empty(recent_listens(conn, w.from, w.until, 15)).size();
    n += or_empty(top_tracks_between(conn, w.from, w.until, 10)).size();
    for (std::int64_t from : {kNow - 604'800, kNow - 2'592'000, kNow - 31'536'000, std::int64_t(0)})
        n += std::size_t(or_empty(listens_between(conn, from, kLargest)));
    n += std::size_t(or_empty(listens_between(conn, w.from, w.until)));
    if (auto totals = listen_totals(conn)) n += std::size_t(totals->second);
    n +=
        or_empty(listen_histogram(conn, w.chart_start, w.bucket_secs, w.chart_end, w.until)).size();
    for (TopListKind facet : {TopListKind::Artist, TopListKind::Album})
        n += or_empty(top_list(conn, facet, w.from, w.until, 10, fold)).size();
    n += or_empty(top_list(conn, TopListKind::Genre, w.from, w.until, 9, fold)).size();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const fs::path dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                      : fs::path(ZYV_BENCH_DATA);
    const fs::path data = dir / "tool-windows-1m";
    fs::create_directories(data / "home");
    setenv("HOME", (data / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (data / "home" / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (data / "home" / "config").c_str(), 1);
    const fs::path db = data / "library.db";
    if (!fs::exists(db)) {
        std::fprintf(stderr, "generating 1000000 tracks in %s\n", db.c_str());
        if (auto r = bench::write_synthetic_library(db, 1'000'000); !r) die(r.error().message);
    }
    add_listens(db);

    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Offscreen draws with Qt Quick's software renderer; frames are timed as
    // drawn, not as paced by a display.
    if (std::string(std::getenv("QT_QPA_PLATFORM")) == "offscreen")
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    setenv("QSG_RENDER_LOOP", "basic", 1);
    QGuiApplication app(argc, argv);
    services::Library lib(services::CatalogueSetup{data});
    pump([&] { return lib.idle() && lib.projection(); });
    const auto settle = Clock::now() + std::chrono::seconds(2);
    pump([&] { return Clock::now() > settle; });
    panel_api::PanelContext context;
    context.library = &lib;

    // Statistics, all time: the window's refresh from the call to the answer
    // applied, and the UI thread's own time over it.
    if (only.empty() || only == "stats") {
        tools::stats::StatsWindow stats(context, std::nullopt, [] { return kNow; });
        until_refreshed(stats);
        std::vector<double> window_ms, ui_ms, bare_ms;
        for (int i = 0; i < kRuns; ++i) {
            const double cpu = thread_cpu_ms();
            const auto t = Clock::now();
            stats.refresh();
            until_refreshed(stats);
            window_ms.push_back(ms_since(t));
            ui_ms.push_back(thread_cpu_ms() - cpu);
        }
        auto conn = library::sqlite::Connection::open(db);
        if (!conn) die(conn.error().message);
        std::size_t seen = 0;
        for (int i = 0; i < kRuns; ++i) {
            const auto t = Clock::now();
            seen += bare_queries(*conn, core::fold_case());
            bare_ms.push_back(ms_since(t));
        }
        const double w = median(window_ms), b = median(bare_ms), ui = median(ui_ms);
        fmt::print(
            "tool_windows/stats-refresh-1m: {:.1f} ms ratio {:.2f} vs bare-queries "
            "({:.1f} ms, {} listens)\n",
            w, w / b, b, stats.figures().count_all);
        fmt::print(
            "tool_windows/stats-refresh-1m-ui-thread: {:.3f} ms ratio {:.2f} vs target-1 "
            "(longest {:.3f} ms)\n",
            ui, ui / 1.0, *std::max_element(ui_ms.begin(), ui_ms.end()));
        (void)seen;

        // The page drawn: the controller of a window showing the statistics page.
        QQmlEngine engine;
        install_app_qml(engine);
        auto* shown = new tools::stats::StatsWindow(context, std::nullopt, [] { return kNow; });
        until_refreshed(*shown);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
            "Window { width: 640; height: 720; visible: true; property var ctl\n"
            "  StatsView { stats: ctl } }",
            QUrl("qrc:/zyv-bench/StatsPage.qml"));
        std::unique_ptr<QQuickWindow> window(
            qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                {{"ctl", QVariant::fromValue<QObject*>(shown)}})));
        if (!window) die(component.errorString().toStdString());
        shown->setParent(window.get());
        pump([&] { return window->isExposed(); });
        // The whole record first (the range the window opens on unless another
        // was chosen), then the trailing year, the period holding most of
        // the listens; the saved range is put back after.
        auto drawn = [&](const char* name, const char* suffix, int runs) {
            std::vector<double> first_ms, last_ms, hold_ms, wall_ms;
            for (int i = 0; i < runs; ++i) {
                // A frame is drawn after each answer lands; the first frame
                // swapped after an answer is the one that shows it.
                bool first_in = false, last_in = false;
                double first = 0, last = 0, hold = 0;
                Clock::time_point t{};
                auto a = QObject::connect(shown, &tools::stats::StatsWindow::first_figures,
                                          [&] { first_in = true; });
                auto b = QObject::connect(shown, &tools::stats::StatsWindow::refreshed,
                                          [&] { last_in = true; });
                auto c = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
                    if (first_in && first == 0) first = ms_since(t);
                    if (last_in && last == 0) last = ms_since(t);
                });
                // Events are taken without waiting for more, so each turn is
                // one batch of events; the UI thread holds the window for the
                // CPU time a turn takes (its wall time also counts the waits
                // for a core of a busy machine, which no code of ours causes).
                double cpu_tick = thread_cpu_ms(), wall = 0;
                t = Clock::now();
                auto tick = t;
                auto turn_ended = [&] {
                    const auto now = Clock::now();
                    const double cpu = thread_cpu_ms();
                    hold = std::max(hold, cpu - cpu_tick);
                    wall = std::max(wall,
                                    std::chrono::duration<double, std::milli>(now - tick).count());
                    tick = now;
                    cpu_tick = cpu;
                };
                shown->refresh();
                turn_ended();
                while (last == 0) {
                    if (ms_since(t) > 120'000) die("timed out waiting for a drawn refresh");
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                    turn_ended();
                }
                QObject::disconnect(a);
                QObject::disconnect(b);
                QObject::disconnect(c);
                // A refresh whose two answers land together shows both in one
                // frame.
                first_ms.push_back(first > 0 ? first : last);
                last_ms.push_back(last);
                hold_ms.push_back(hold);
                wall_ms.push_back(wall);
            }
            const double first = median(first_ms), last = median(last_ms);
            fmt::print(
                "tool_windows/stats-refresh-1m{}-first-figures: {:.1f} ms ratio {:.2f} vs "
                "target-1000 (drawn, {})\n",
                suffix, first, first / 1000.0, name);
            fmt::print(
                "tool_windows/stats-refresh-1m{}-last-figures: {:.1f} ms ratio {:.2f} vs "
                "target-2000 (drawn, {})\n",
                suffix, last, last / 2000.0, name);
            const double hold = *std::max_element(hold_ms.begin(), hold_ms.end());
            fmt::print(
                "tool_windows/stats-refresh-1m{}-ui-hold: {:.1f} ms ratio {:.2f} vs frame-16.7 "
                "(longest UI-thread turn over a drawn refresh, frames included, in CPU time; "
                "{:.1f} ms wall)\n",
                suffix, hold, hold / 16.7, *std::max_element(wall_ms.begin(), wall_ms.end()));
        };
        drawn("all time", "", kRuns);
        const auto saved = shown->range();
        shown->set_range({tools::stats::StatsRange::Kind::year});
        until_refreshed(*shown);
        drawn("this year", "-year", 3);
        shown->set_range(saved);
    }

    // Health: a window's first count runs at once; each run is a new window.
    // Its structural measurement, which the count starts, is let finish
    // before the next run, so no run counts beside an earlier one's.
    if (only.empty() || only == "health") {
        const auto projection = lib.projection();
        std::vector<double> window_ms, report_ms;
        for (int i = 0; i < kRuns; ++i) {
            const auto t = Clock::now();
            tools::health::HealthWindow health(
                context, {[projection] { return projection; }, db, std::string()});
            bool measured = false;
            QObject::connect(&health, &tools::health::HealthWindow::measured_all,
                             [&] { measured = true; });
            if (health.refreshes() == 0) until_refreshed(health);
            window_ms.push_back(ms_since(t));
            pump([&] { return measured; });
        }
        std::uint64_t gaps = 0;
        for (int i = 0; i < kRuns; ++i) {
            const auto t = Clock::now();
            const auto report = library::library_health_report(
                *projection, std::numeric_limits<std::uint64_t>::max());
            report_ms.push_back(ms_since(t));
            gaps += report.total;
        }
        // Where the time goes, on stderr beside the figures.
        {
            auto t = Clock::now();
            (void)tools::health::compute_extra_figures(*projection);
            const double extra = ms_since(t);
            t = Clock::now();
            tools::health::HealthFigures f;
            tools::health::read_coverage(db, "", f);
            const double coverage = ms_since(t);
            t = Clock::now();
            (void)tools::health::compute_health_figures(projection.get(), db, "");
            const double all = ms_since(t);
            std::fprintf(stderr, "health: extra figures %.1f ms, coverage %.1f ms, all %.1f ms\n",
                         extra, coverage, all);
        }
        const double w = median(window_ms), r = median(report_ms);
        fmt::print(
            "tool_windows/health-figures-1m: {:.1f} ms ratio {:.2f} vs library-health-report "
            "({:.1f} ms, {} tracks)\n",
            w, w / r, r, gaps / kRuns);
    }
    return 0;
}
