// The console with the log's ring full (4000 lines): one new record, then
// the window's poll, which copies the ring and rebuilds its rows, and the
// frame of the console page that shows them (following the newest line),
// rendered offscreen and read back. The reference is one 16 ms frame.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/app_scene.h"
#include "app/tools/console/console_window.h"
#include "base/log.h"
#include "core/logging/logger.h"

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    char pattern[] = "/tmp/zyv-bench-console-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    // The logger echoes every record on stderr; the figure goes to stdout.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
    zyv::core::install_logger(pattern);
    for (int i = 0; i < 4000; ++i)
        zyv::base::log_info("zyv::bench", "line {} of the full ring, long enough to look real", i);
    zyv::tools::console::ConsoleWindow console;

    QQmlEngine engine;
    zyv::install_app_qml(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                      "Window { width: 720; height: 480; property var ctl\n"
                      "  ConsoleView { consoleWindow: ctl } }",
                      QUrl("qrc:/zyv-bench/Console.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
        {{"ctl", QVariant::fromValue(static_cast<QObject*>(&console))}})));
    if (!window) {
        std::printf("console view: %s\n", component.errorString().toUtf8().constData());
        return 1;
    }
    window->show();
    (void)window->grabWindow();

    constexpr int kRounds = 200;
    std::vector<double> ms;
    ms.reserve(kRounds);
    int missed = 0;
    for (int i = 0; i < kRounds; ++i) {
        zyv::base::log_warn("zyv::bench", "a new line {}", i);
        const auto t0 = Clock::now();
        if (!console.poll()) ++missed;
        // The follow step runs after the count changes; then the frame.
        QCoreApplication::processEvents();
        (void)window->grabWindow();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The same frame with nothing new: what rendering and reading back cost.
    std::vector<double> frame_ms;
    for (int i = 0; i < kRounds / 4; ++i) {
        const auto t0 = Clock::now();
        window->contentItem()->update();
        (void)window->grabWindow();
        frame_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::sort(frame_ms.begin(), frame_ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("tool_windows/console-append-4000: %.2f ms ratio %.4f vs target-16 (%zu rows; "
                "the frame alone %.2f ms)\n",
                median, median / 16.0, std::size_t(console.model().rowCount()),
                frame_ms[frame_ms.size() / 2]);
    window.reset();
    if (std::strncmp(pattern, "/tmp/zyv-bench-console-", 23) == 0) {
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
    }
    return missed == 0 ? 0 : 1;
}
