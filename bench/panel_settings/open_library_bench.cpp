// On a real display (it starts itself under xvfb-run when there is none):
// a library panel's settings window from its menu entry (the panel's
// open_settings, what "Panel Settings" runs) to the window's first drawn
// frame, against a window holding as many plain kit rows (a label and a
// switch each) as the settings window shows, from its creation to its
// first frame. The settings window's first frame holds the rows that fill
// it; when the rest were made is told beside the figure. Text is drawn as
// the program draws it (from glyph masks).
#include <unistd.h>

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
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
#include <memory>
#include <string>
#include <vector>

#include "app/startup/glyph_masks.h"
#include "display/real_display.h"
#include "i18n/locales.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panels/library/library_kinds.h"
#include "panels/panels.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// The item named `name` in the tree under `item`, or null.
QQuickItem* named_item(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = named_item(child, name)) return found;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zyv;
    zyv::bench::ensure_display(argc, argv);
    char home[] = "/tmp/zyv-bench-open-library-XXXXXX";
    if (!mkdtemp(home)) return 1;
    const std::filesystem::path dir = home;
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    zyv::bench::draw_unpaced();
    startup::draw_text_from_glyph_masks();
    QGuiApplication app(argc, argv);
    i18n::select_locale(std::string("en-CA"));
    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);

    const panel_api::PanelContext context;
    auto panel = panels::new_library_panel(context, nullptr, panel_api::kNoWindow);
    if (!panel) return 1;

    // ---- the settings window from the menu entry
    std::vector<double> open_ms, call_ms, whole_ms;
    int rows = 0;
    for (int run = 0; run < 9; ++run) {
        const auto t0 = Clock::now();
        panel->open_settings();
        const double opened = ms_since(t0);
        QPointer<QQuickWindow> window = panel_api::panel_settings_window(panel->panel_id());
        if (!window || !zyv::bench::wait_frame(window)) {
            std::fprintf(stderr, "the settings window drew no frame\n");
            return 1;
        }
        open_ms.push_back(ms_since(t0));
        call_ms.push_back(opened);
        // The rows below the first frame's are made once it is on screen.
        QQuickItem* view = named_item(window->contentItem(), QStringLiteral("panel-settings"));
        if (!view) {
            std::fprintf(stderr, "the settings window holds no settings view\n");
            return 1;
        }
        while (!view->property("filled").toBool()) QCoreApplication::processEvents();
        whole_ms.push_back(ms_since(t0));
        if (auto* c = panel_api::panel_settings_controller(panel->panel_id()))
            rows = c->shown().rowCount();
        delete window.data();
        QCoreApplication::processEvents();
    }

    // ---- as many plain kit rows in a window of the same size
    QQmlComponent plain(&engine);
    plain.setData(R"(
        import QtQuick
        import QtQuick.Window
        import Zyv.Kit
        Window {
            property int rows: 0
            width: 640; height: 480; visible: true
            color: Theme.bgElevated
            Flickable {
                anchors.fill: parent
                contentHeight: column.height
                Column {
                    id: column
                    width: parent.width - 40
                    x: 20
                    spacing: 12
                    Repeater {
                        model: rows
                        SettingRow {
                            width: column.width
                            label: "Row " + index
                            Toggle { on: index % 2 === 0 }
                        }
                    }
                }
            }
        }
    )",
                  QUrl(QStringLiteral("qrc:/zyv-bench/PlainRows.qml")));
    std::vector<double> plain_ms;
    for (int run = 0; run < 9; ++run) {
        const auto t0 = Clock::now();
        std::unique_ptr<QObject> root(
            plain.createWithInitialProperties({{QStringLiteral("rows"), rows}}));
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) {
            std::fprintf(stderr, "%s\n", qPrintable(plain.errorString()));
            return 1;
        }
        if (!zyv::bench::wait_frame(window)) return 1;
        plain_ms.push_back(ms_since(t0));
        root.reset();
        QCoreApplication::processEvents();
    }

    const double open = median(open_ms), base = median(plain_ms);
    std::printf("panel_settings/open-library: %.1f ms ratio %.2f vs plain-rows\n", open,
                open / base);
    std::fprintf(stderr,
                 "the Appearance page's %d items; %d plain rows drew first in %.1f ms; the "
                 "opener itself took %.1f ms of the settings window's; its rows below the first "
                 "frame's were all made %.1f ms after the opening\n",
                 rows, rows, base, median(call_ms), median(whole_ms));
    std::error_code ec;
    if (dir.string().starts_with("/tmp/zyv-bench-open-library-"))
        std::filesystem::remove_all(dir, ec);
    return 0;
}
