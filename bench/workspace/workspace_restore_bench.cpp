// On a real display (it starts itself under xvfb-run when there is none):
// a main window opened on a saved 60-panel layout, from the call to its
// first drawn frame, against a window of 60 items of one component. The
// process's services are made by a first, untimed window, left open; what
// each run leaves (garbage, a redraw of that first window) is done with
// before the next starts. Every run stores the layout again first: the
// windows' own saves (the empty first one's included) replace it.
#include <stdlib.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "display/real_display.h"

#include "app/startup/main_window.h"
#include "app/workspace/workspace.h"
#include "dock/bench_layouts.h"

extern void qml_register_types_ZyvBench_Dock();

namespace {

using Clock = std::chrono::steady_clock;
constexpr char kHomePrefix[] = "/tmp/zyv-bench-workspace-";

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The data folder of this run only, removed at the end.
struct BenchHome {
    std::string path;
    BenchHome() {
        std::string pattern = std::string(kHomePrefix) + "XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_DATA_HOME", (path + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/config").c_str(), 1);
    }
    ~BenchHome() {
        if (path.rfind(kHomePrefix, 0) != 0) return;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void close_now(QQuickWindow* window) {
    window->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Between runs, so that neither side's clock counts what an earlier run
// left: the script engine's garbage (the closed windows' objects) is
// collected, and the first window, under every timed one, redraws in full
// once the one over it closes (the X server exposes it). The closing itself
// may wait in the connection's buffer until something else is sent, so send
// it first.
void settle(QQmlEngine& engine, QQuickWindow* under) {
    engine.collectGarbage();
    QGuiApplication::sync();
    zyv::bench::wait_frame(under, 300);
    const auto t0 = Clock::now();
    while (ms_since(t0) < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The timed part of each window in a function of its own, so a profiler can
// tell them apart from each other and from the closing: the window, or
// nullptr when it did not show.
[[gnu::noinline]] QQuickWindow* open_restored(QQmlApplicationEngine& engine, double& ms) {
    using namespace zyv;
    const auto t0 = Clock::now();
    QQuickWindow* window =
        startup::open_main_window(engine, workspace::LayoutChoice::saved(), {}, {});
    const double opened = ms_since(t0);
    if (!window || !zyv::bench::wait_frame(window, 10000)) return nullptr;
    ms = ms_since(t0);
    std::fprintf(stderr, "open_main_window %.1f ms, first frame at %.1f ms\n", opened, ms);
    return window;
}

[[gnu::noinline]] QObject* open_items(QQmlComponent& items, double& ms) {
    const auto t0 = Clock::now();
    QObject* root = items.create();
    auto* plain = qobject_cast<QQuickWindow*>(root);
    if (!plain) {
        std::fprintf(stderr, "%s\n", qPrintable(items.errorString()));
        delete root;
        return nullptr;
    }
    if (!zyv::bench::wait_frame(plain, 10000)) {
        delete root;
        return nullptr;
    }
    ms = ms_since(t0);
    return root;
}

// Nothing when the window did not show or the layout was lost.
std::optional<double> restore_once(QQmlApplicationEngine& engine) {
    double ms = 0;
    QQuickWindow* window = open_restored(engine, ms);
    if (!window) return std::nullopt;
    const zyv::workspace::Workspace* restored = zyv::workspace::workspace_of(window);
    const bool kept = restored && !restored->dock_empty() && !restored->restore_notice();
    close_now(window);
    if (!kept) return std::nullopt;
    return ms;
}

std::optional<double> items_once(QQmlComponent& items) {
    double ms = 0;
    std::unique_ptr<QObject> root(open_items(items, ms));
    if (!root) return std::nullopt;
    root.reset();
    QCoreApplication::processEvents();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zyv;
    zyv::bench::ensure_display(argc, argv);
    const BenchHome home;
    zyv::bench::draw_unpaced();
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    qml_register_types_ZyvBench_Dock();
    bench::register_rect_kind();

    bench::LayoutMaker maker;
    const auto dump = core::Json::parse(bench::dump_text(maker.split(60, 0)));
    const auto store_layout = [&] {
        core::update_settings([&](core::Settings& s) { s.look.layout = dump; });
    };

    QQmlApplicationEngine engine;
    // The services and the engine's types are made once, untimed; the first
    // window's delayed save runs before the timed windows.
    QQuickWindow* warm =
        startup::open_main_window(engine, workspace::LayoutChoice::empty(), {}, {});
    if (!warm || !zyv::bench::wait_frame(warm, 10000)) return 1;
    {
        const auto t0 = Clock::now();
        while (ms_since(t0) < 3000 && workspace::workspace_of(warm)->placement_pending())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QQmlComponent items(&engine);
    items.setData(R"(
        import QtQuick
        import QtQuick.Window
        import ZyvBench.Dock
        Window {
            width: 1280; height: 720; visible: true
            Grid {
                anchors.fill: parent; columns: 10
                Repeater { model: 60; RectPanel { width: 128; height: 120 } }
            }
        }
    )",
                  QUrl(QStringLiteral("qrc:/zyv-bench/Items.qml")));

    std::vector<double> restore_ms, items_ms;
    for (int run = 0; run < 9; ++run) {
        store_layout();
        const auto restored = restore_once(engine);
        if (!restored) {
            std::fprintf(stderr, "run %d: the saved layout was not restored\n", run);
            return 1;
        }
        restore_ms.push_back(*restored);
        settle(engine, warm);
        const auto plain = items_once(items);
        if (!plain) return 1;
        items_ms.push_back(*plain);
        settle(engine, warm);
    }
    close_now(warm);
    const double ours = median(restore_ms), reference = median(items_ms);
    std::printf("workspace_restore/60-leaves: %.1f ms ratio %.2f vs qml_items\n", ours,
                ours / reference);
    std::fprintf(stderr, "60 items of one component: %.1f ms median\n", reference);
    return 0;
}
