// The preset browser over 20,000 generated preset paths in 400 folders.
// filter-20k: the query "tunnel" with the tree rows rebuilt (every matching
// folder open), against a bare memmem scan of the same search keys.
// grid-fling-frame: one frame of a fast scroll through the flat grid in a
// 1280 x 720 window, drawn offscreen (lines are made only while visible),
// against the 16 ms of a 60 Hz frame.

#include <stdlib.h>
#include <string.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "panel_api/preset_browser/preset_browser.h"
#include "panel_api/preset_browser/preset_index.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"

namespace {

using namespace zyv::panel_api::preset_browser;
using Clock = std::chrono::steady_clock;
// The mkdtemp pattern in main repeats this prefix. The two must change together, or remove_folder
// will leave the folder in place.
constexpr char kPrefix[] = "/tmp/zyv-bench-preset-browser-";
std::filesystem::path g_folder;

void remove_folder() {
    std::error_code ec;
    // An unset g_folder fails the prefix test, so nothing is removed. With the error_code, a
    // failed removal does not throw.
    if (g_folder.string().starts_with(kPrefix)) std::filesystem::remove_all(g_folder, ec);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// runs must be at least 1, since the middle element is read without a check. For the 31 runs used
// here that is index 15.
template <class F>
double median_ms(int runs, F&& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        t.push_back(ms_since(start));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

const char* const kWords[] = {"Wave", "Spiral", "Tunnel", "Bloom", "Drift", "Pulse", "Ember",
                              "Nova", "Tide",   "Glass",  "Prism", "Orbit", "Flux"};

// The paths are the same on each run. Preset 15 is /presets/pack0/set0/Tunnel Spiral 15.milk: 15 %
// 13 = 2 picks the first word and 15 / 13 = 1 the second. The word pairs repeat after 169 presets,
// and 25 of those 169 hold "Tunnel".
std::vector<std::string> generated_paths() {
    std::vector<std::string> out;
    out.reserve(20'000);
    for (int f = 0; f < 400; ++f)
        for (int p = 0; p < 50; ++p) {
            const int n = f * 50 + p;
            out.push_back("/presets/pack" + std::to_string(f / 20) + "/set" + std::to_string(f) +
                          "/" + kWords[n % 13] + " " + kWords[(n / 13) % 13] + " " +
                          std::to_string(n) + ".milk");
        }
    return out;
}

// Every fourth preset has one of eight small thumbnails.
struct BenchSource : PresetThumbnailSource {
    std::vector<std::filesystem::path> files;
    ThumbnailState thumbnail_state(const std::string& preset) override {
        const std::size_t h = std::hash<std::string>{}(preset);
        if (h % 4 != 0) return {};
        // Every hash that gets here is a multiple of 4, so h % 8 could give only 0 or 4; dividing
        // by 4 first reaches all eight files. A hash of 20 gives file 5. files must be filled
        // before this is called.
        return {ThumbnailState::Kind::Ready, files[(h / 4) % files.size()], {}};
    }
    void want_thumbnails(std::vector<std::string>) override {}
    // The state depends on the path alone, so the revision never moves.
    std::uint64_t thumbnail_revision() override { return 1; }
};

}  // namespace

int main(int argc, char** argv) {
    char home[] = "/tmp/zyv-bench-preset-browser-XXXXXX";
    if (!mkdtemp(home)) return 1;
    g_folder = home;
    // Set before any library code runs, so that paths derived from these variables fall inside the
    // temporary folder.
    setenv("HOME", home, 1);
    setenv("XDG_DATA_HOME", (g_folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (g_folder / "config").c_str(), 1);
    // A platform chosen by the caller is kept. QGuiApplication reads the variable in its
    // constructor, so it has to be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    const auto paths = generated_paths();
    // Built outside the timing: the figure covers the filter and its rows, not the index.
    PresetIndex index = build_preset_index(paths);
    PathSet expanded;
    std::uint32_t rows = 0;
    const double ours = median_ms(31, [&] {
        rows = std::uint32_t(tree_rows(index, "tunnel", expanded, nullptr, kNoLimit).rows.size());
    });
    std::size_t found = 0;
    const double scan = median_ms(31, [&] {
        found = 0;
        // The 6 is the length of the query and must change with it.
        for (const auto& e : index.entries)
            if (memmem(e.key.data(), e.key.size(), "tunnel", 6)) ++found;
    });
    std::printf(
        "preset_browser/filter-20k: %.3f ms ratio %.2f vs key-memmem (%zu matches, %u rows, "
        "scan %.3f ms)\n",
        ours, ours / scan, found, rows, scan);

    auto source = std::make_shared<BenchSource>();
    for (int i = 0; i < 8; ++i) {
        QImage image(160, 90, QImage::Format_RGB32);
        // Hues from 0 to 280, inside the 0 to 359 that fromHsv accepts.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        const auto file = g_folder / ("thumb" + std::to_string(i) + ".png");
        image.save(QString::fromStdString(file.string()), "PNG");
        source->files.push_back(file);
    }
    // Declared before the engine, so it outlives the QML that refers to it by pointer.
    PresetBrowser browser;
    browser.set_thumbnail_service(source);
    browser.set_nested(false);
    browser.set_presets(paths);
    QQmlEngine engine;
    zyv::panel_api::install_panel_windows(engine);
    // The QML text below names presetBrowser, so the property must be in place before the view is
    // created.
    engine.rootContext()->setContextProperty("presetBrowser", &browser);
    QString errors;
    auto root = zyv::test::create_qml(
        engine,
        "import QtQuick\nimport Zyv.PanelApi\nWindow { width: 1280; height: 720\n"
        "PresetBrowserView { anchors.fill: parent; browser: presetBrowser }\n}",
        &errors);
    if (!root) {
        std::fprintf(stderr, "browser view did not build: %s\n", errors.toStdString().c_str());
        remove_folder();
        return 2;
    }
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    zyv::test::wait_until([&] { return window->isExposed(); }, 3000);
    auto* list = zyv::test::find_named(root.get(), "milkdrop-browser-rows");
    if (!list) {
        remove_folder();
        return 2;
    }
    (void)window->grabWindow();
    // A fling: about four screens a frame, down through the grid and back.
    const double step = 2600;
    // The largest contentY that still fills the view: the content's height less one view.
    const double end = list->property("contentHeight").toDouble() - list->height();
    double y = 0;
    double direction = 1;
    std::vector<double> ms;
    for (int i = 0; i < 120; ++i) {
        y += direction * step;
        // At y = 1000 on the way up, a step gives -1600; y is set to 0 and the next frame goes
        // down.
        if (y > end || y < 0) {
            direction = -direction;
            y = std::clamp(y, 0.0, end);
        }
        // A frame covers the move, the events that follow from it and the drawing. grabWindow
        // returns only once the image is drawn; the grab before the loop keeps the first build out
        // of the figures.
        const auto start = Clock::now();
        list->setProperty("contentY", y);
        QCoreApplication::processEvents();
        (void)window->grabWindow();
        ms.push_back(ms_since(start));
    }
    std::sort(ms.begin(), ms.end());
    const double frame = ms[ms.size() / 2];
    std::printf(
        "preset_browser/grid-fling-frame: %.2f ms ratio %.3f vs target-16 (%d columns, "
        "%zu lines, slowest %.2f ms)\n",
        frame, frame / 16.0, browser.columns(), browser.line_count(), ms.back());
    // The view goes before the browser, the engine and the thumbnail files it uses.
    root.reset();
    remove_folder();
    return 0;
}
