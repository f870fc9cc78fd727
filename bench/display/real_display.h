#pragma once
// What the benchmarks that time a real window share: a display to draw on
// (the program starts itself again under xvfb-run when there is none),
// frames drawn as fast as they can be, and a wait for the window's next
// drawn frame. UI thread.

#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace zyv::bench {

/// Without a display, runs this program again under a virtual one; returns
/// only when there is a display (or xvfb-run could not be started).
inline void ensure_display(int argc, char** argv) {
    if (std::getenv("DISPLAY") || std::getenv("ZYV_BENCH_NO_XVFB")) return;
    std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1920x1080x24"};
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    setenv("ZYV_BENCH_NO_XVFB", "1", 1);
    execvp("xvfb-run", raw.data());
    std::perror("xvfb-run");
}

/// Frames timed as drawn, not as paced by the display: the basic render
/// loop, no wait for the vertical blank, OpenGL. Before the application.
inline void draw_unpaced() {
    qputenv("QSG_RENDER_LOOP", "basic");
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

/// Whether the window drew a frame within `timeout_ms`.
inline bool wait_frame(QQuickWindow* window, int timeout_ms = 5000) {
    using Clock = std::chrono::steady_clock;
    bool swapped = false;
    auto link = QObject::connect(window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    const auto until = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!swapped && Clock::now() < until) QCoreApplication::processEvents();
    QObject::disconnect(link);
    return swapped;
}

}  // namespace zyv::bench
