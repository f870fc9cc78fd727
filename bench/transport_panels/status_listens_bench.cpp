// The status panel's totals and the statistics widget's nine listen counts
// over the synthetic 1M-track library with 1M listens spread over three
// years, each panel driven as the program drives it: a change starts a count
// on the pool and the result lands on the UI thread. Prints the time from
// the change to the figures (median of the runs; the target is 50 ms) and
// the UI thread's CPU time over one count, from the change to the redraw
// (target 0.2 ms).

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "dock/kinds/panel_kinds.h"
#include "library/sqlite/connection.h"
#include "library/store/query_helpers.h"
#include "panels/stats_widget/stats_widget_panel.h"
#include "panels/status/status_panel.h"
#include "projection/synthetic_library.h"
#include "services/catalogue/library.h"
#include "services/selection/selection.h"

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kListens = 1'000'000;

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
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
        "VALUES (?1, ?2, 't', 'a', 'b', 'g')");
    if (!st) die(st.error().message);
    // Three years back from now, denser towards now as real records are.
    for (std::int64_t i = 0; i < kListens; ++i) {
        const double f = double(i) / double(kListens);
        const std::int64_t at = kNow - std::int64_t(f * f * 94'608'000.0);
        if (auto r = st->bind_all(1 + i % *tracks, at); !r) die(r.error().message);
        if (auto r = st->step(); !r) die(r.error().message);
        (void)st->reset();
    }
    if (auto r = conn->exec("COMMIT"); !r) die(r.error().message);
}

// CPU time of the calling thread: the UI thread's own work while it waits
// in its event loop, without the time it sleeps.
double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Sleeps in the event loop until `panel` draws.
template <class Panel>
void until_drawn(Panel& panel) {
    QEventLoop loop;
    QObject::connect(&panel, &Panel::drawn, &loop, &QEventLoop::quit);
    QTimer::singleShot(60'000, &loop, [] { die("timed out waiting for a count"); });
    loop.exec();
}

// Runs the event loop until `done`, adding the time spent handling events.
template <class Done>
void pump(Done done, double& ui_ms) {
    const auto limit = Clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (Clock::now() > limit) die("timed out waiting for a count");
        const auto t = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ui_ms += ms_since(t);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The UI thread's share of one count: the median and the longest.
void print_ui(const char* name, const std::vector<double>& ui) {
    const double m = median(ui);
    fmt::print(
        "transport_panels/{}-ui-thread: {:.3f} ms ratio {:.2f} vs target-0.2 (longest {:.3f} ms)\n",
        name, m, m / 0.2, *std::max_element(ui.begin(), ui.end()));
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path dir = std::getenv("ZYV_BENCH_DIR") ? fs::path(std::getenv("ZYV_BENCH_DIR"))
                                                      : fs::path(ZYV_BENCH_DATA);
    const fs::path data = dir / "status-listens-1m";
    fs::create_directories(data / "home");
    // Settings and state of this run stay beside its data.
    setenv("HOME", (data / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (data / "home" / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (data / "home" / "config").c_str(), 1);
    const fs::path db = data / "library.db";
    if (!fs::exists(db)) {
        std::fprintf(stderr, "generating 1000000 tracks in %s\n", db.c_str());
        if (auto r = bench::write_synthetic_library(db, 1'000'000); !r) die(r.error().message);
    }
    add_listens(db);

    QCoreApplication app(argc, argv);
    services::Library lib(services::CatalogueSetup{data});
    double ignored = 0;
    pump([&] { return lib.idle() && lib.projection(); }, ignored);
    // Let the catalogue finish what it does after loading (its own reads
    // and notices) before anything is timed.
    const auto settle = Clock::now() + std::chrono::seconds(2);
    pump([&] { return Clock::now() > settle; }, ignored);
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = &lib;
    context.selection = &selection;

    // Status: alternate the whole library with a one-track selection so each
    // count changes the figures; time the whole-library ones.
    auto status = std::make_shared<panels::status::StatusPanel>(
        *dock::find_panel_kind("status"), context, panels::status::status_default());
    pump([&] { return status->totals().has_value(); }, ignored);
    std::vector<double> status_ms;
    std::vector<double> status_ui;
    const library::TrackId one = lib.projection()->ids[12345];
    for (int i = 0; i < 14; ++i) {
        const bool whole = i % 2 == 1;
        const double cpu = thread_cpu_ms();
        const auto t = Clock::now();
        selection.selection_set(
            whole ? std::vector<library::TrackId>{} : std::vector<library::TrackId>{one}, 7);
        until_drawn(*status);
        if (whole) status_ms.push_back(ms_since(t));
        status_ui.push_back(thread_cpu_ms() - cpu);
    }
    const double s = median(status_ms);
    fmt::print("transport_panels/status-1m: {:.1f} ms ratio {:.2f} vs target-50 ({} tracks)\n", s,
               s / 50.0, status->totals()->tracks);
    print_ui("status-1m", status_ui);

    // Listens: a week apart each time, so every read finds other counts,
    // and each read after a listen was recorded, as the history's event
    // starts one, so the read has a new listen to take.
    auto writer = library::sqlite::Connection::open(lib.db_path());
    if (!writer) die(writer.error().message);
    // Listens of an earlier run that stopped before removing its own.
    const char* drop_recorded = "DELETE FROM listens WHERE title = 'recorded'";
    if (auto r = writer->exec(drop_recorded); !r) die(r.error().message);
    auto record = writer->prepare(
        "INSERT INTO listens (track_id, played_at, title, artist, album, genre) "
        "VALUES (1, ?1, 'recorded', 'a', 'b', 'g')");
    if (!record) die(record.error().message);
    std::int64_t now = kNow;
    auto stats = std::make_shared<panels::stats_widget::StatsWidgetPanel>(
        *dock::find_panel_kind("stats widget"), context,
        panels::stats_widget::stats_widget_default(), [&] { return now; });
    pump([&] { return stats->counts().all > 0; }, ignored);
    std::vector<double> listen_ms;
    std::vector<double> listen_ui;
    for (int i = 0; i < 11; ++i) {
        now = kNow - (i + 1) * 604'800;
        if (auto r = record->bind_all(now - 30); !r) die(r.error().message);
        if (auto r = record->step(); !r) die(r.error().message);
        record->reset();
        const double cpu = thread_cpu_ms();
        const auto t = Clock::now();
        stats->refresh_listen_counts();
        until_drawn(*stats);
        listen_ms.push_back(ms_since(t));
        listen_ui.push_back(thread_cpu_ms() - cpu);
    }
    const double l = median(listen_ms);
    fmt::print("transport_panels/listens-1m: {:.1f} ms ratio {:.2f} vs target-50 ({} listens)\n", l,
               l / 50.0, stats->counts().all);
    print_ui("listens-1m", listen_ui);
    if (auto r = writer->exec(drop_recorded); !r) die(r.error().message);
    return 0;
}
