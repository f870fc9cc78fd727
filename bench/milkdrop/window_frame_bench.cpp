// On a real display (it starts itself under xvfb-run when there is none):
// a 1280 × 720 window holding a MilkDrop panel fed by its own host process
// (one of our presets, its frame graded by the palette choice) beside a
// shader panel running Plasma when idle, every frame asked for:
//
//   milkdrop/window-frame: the UI thread's share of a frame, from the first
//       handler of the window's animation step (where the panel renders and
//       takes its frame) to the end of the scene's synchronisation (where
//       the canvas's picture is handed over), the median over 120 frames
//       after the first frame came from the host and 20 warm ones more
//       (software rendering on a busy machine draws a few such windows a
//       second, and the host's first preset takes a while to compile).
//
// The backdrop is not in this window: it runs only while a player plays,
// and a playing player needs an audio device this benchmark does not open.

#include <unistd.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/store/live_settings.h"
#include "display/real_display.h"
#include "dock/kinds/panel_kinds.h"
#include "milkdrop/host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panels/milkdrop/milkdrop_panel.h"
#include "panels/panels.h"
#include "panels/shader/shader_config.h"
#include "panels/shader/shader_panel.h"

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

const char* kPreset = R"([preset00]
fDecay=0.96
zoom=1.01
rot=0.01
warp=0.5
nWaveMode=2
fWaveAlpha=1.0
wave_r=0.4
wave_g=0.8
wave_b=1.0
ob_size=0.02
ob_a=1.0
per_frame_1=wave_r = 0.5 + 0.5*sin(time*1.3);
)";

}  // namespace

int main(int argc, char** argv) {
    zyv::bench::ensure_display(argc, argv);
    char dir[] = "/tmp/zyv-window-frame-bench-XXXXXX";
    if (!::mkdtemp(dir)) return 1;
    const auto remove_own = [&dir] {
        if (std::string_view(dir).starts_with("/tmp/zyv-window-frame-bench-")) std::filesystem::remove_all(dir);
    };
    // The settings the panels read and write are the benchmark's own.
    const std::filesystem::path data = std::filesystem::path(dir) / "data";
    std::filesystem::create_directories(data);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    zyv::bench::draw_unpaced();
    QGuiApplication app(argc, argv);
    zyv::milkdrop::testing::set_host_program(ZYV_MILKDROP_HOST);

    const std::filesystem::path pack = std::filesystem::path(dir) / "pack";
    std::filesystem::create_directories(pack);
    std::ofstream(pack / "wave.milk") << kPreset;
    zyv::core::set_milkdrop_roots({pack});

    namespace md = zyv::panels::milkdrop;
    md::MilkdropConfig mc;
    mc.run_focused = true;  // runs with nothing playing
    mc.color = zyv::core::MilkdropColor::palette;
    auto milkdrop = std::make_shared<md::MilkdropPanel>(*zyv::dock::find_panel_kind("milkdrop"),
                                                        zyv::panel_api::PanelContext{}, mc);
    milkdrop->set_focused(true);
    auto sc = zyv::panels::shader::shader_config_default();
    sc.run_when_idle = true;
    auto shader = std::make_shared<zyv::panels::shader::ShaderPanel>(*zyv::dock::find_panel_kind("shader"),
                                                                    zyv::panel_api::PanelContext{}, sc);

    QQmlEngine engine;
    zyv::panels::install_panels(engine);
    zyv::panel_api::install_panel_windows(engine);
    engine.rootContext()->setContextProperty("milkdropPanel", milkdrop.get());
    engine.rootContext()->setContextProperty("shaderPanel", shader.get());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.Panels
        Window {
            width: 1280; height: 720; visible: true; color: "#202020"
            Row {
                anchors.fill: parent
                MilkdropPanel { panel: milkdropPanel; width: 640; height: 720 }
                ShaderPanel { panel: shaderPanel; width: 640; height: 720 }
            }
        }
    )",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        remove_own();
        return 1;
    }
    Clock::time_point began;
    std::vector<double> ms;
    int warm = 0;
    QObject::connect(
        window, &QQuickWindow::afterAnimating, window, [&] { began = Clock::now(); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window,
        [&] {
            if (milkdrop->frames_drawn() == 0 || ++warm <= 20) return;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
        },
        Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { window->update(); });
    window->update();
    const auto give_up = Clock::now() + std::chrono::seconds(300);
    while (ms.size() < 120 && window->isVisible() && Clock::now() < give_up) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        if (milkdrop->startup_error()) break;
    }
    const auto error = milkdrop->startup_error();
    root.reset();
    milkdrop->stand_down();
    remove_own();
    if (error || ms.size() < 120) {
        std::fprintf(stderr, "milkdrop/window-frame: no frames (%s)\n", error ? error->c_str() : "timed out");
        return 1;
    }
    const double m = median(ms);
    std::printf("milkdrop/window-frame: %.2f ms ratio %.3f vs target-16\n", m, m / 16.0);
    return 0;
}
