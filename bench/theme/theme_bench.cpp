// One tick of a theme fade over 10,000 themed items, against the same items
// bound to one plain colour property that changes. A tick re-reads every
// window's record and each item's bindings run again; it has to fit well
// inside the driver's 16 ms. A second run, on stderr, takes the plain
// property through a singleton instead: that read compiles to C++ as the
// themed bindings do, while a delegate's read of its file's root id does not.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "design/state/design_state.h"
#include "panel_kit/kit.h"
#include "panel_kit/theme/appearance.h"

namespace {

constexpr int kItems = 10000;
constexpr int kRuns = 61;

std::unique_ptr<QObject> build(QQmlEngine& engine, const char* file) {
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/ZyvBench/Theme/%1").arg(file)));
    std::unique_ptr<QObject> root(component.create());
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return root;
    }
    root->setProperty("count", kItems);
    return root;
}

double median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// Times one call; milliseconds.
template <class F>
double time_ms(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Every item's red channel, summed, so that no binding goes unseen.
int checksum(QObject* root) {
    int sum = 0;
    for (QQuickItem* item : qobject_cast<QQuickWindow*>(root)->contentItem()->childItems())
        if (item->objectName() == QLatin1String("cell"))
            sum += item->property("color").value<QColor>().red();
    return sum;
}

// Fade ticks alternating with changes of `shade` on `plain`, so that both
// see the same load on the machine; the median of each, ms. A fade is kept
// running: every few ticks the mode flips again.
std::pair<double, double> alternate(QObject* plain) {
    std::vector<double> ours_ms, reference_ms;
    bool light = false;
    for (int i = 0; i < kRuns; ++i) {
        if (i % 4 == 0) {
            light = !light;
            zyv::design::set_theme_light(light, zyv::design::Clock::now());
        }
        ours_ms.push_back(time_ms([] { zyv::panel_kit::refresh_appearance(); }));
        const int v = 0x18 + (i % 16) * 8;
        reference_ms.push_back(time_ms([&] { plain->setProperty("shade", QColor(v, v, v)); }));
    }
    return {median(ours_ms), median(reference_ms)};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    zyv::panel_kit::install_kit(engine);

    auto themed = build(engine, "Themed.qml");
    auto plain = build(engine, "Plain.qml");
    if (!themed || !plain) return 1;

    auto [ours, reference] = alternate(plain.get());
    const int themed_sum = checksum(themed.get());
    const int plain_sum = checksum(plain.get());
    std::printf("theme/fade_tick_10k: %.3f ms ratio %.2f vs plain colour properties\n", ours,
                ours / reference);
    std::fprintf(stderr, "plain colour properties: %.3f ms (checksums %d %d)\n", reference,
                 themed_sum, plain_sum);

    // The second reference in place of the first, so that each run holds
    // the same number of items.
    plain.reset();
    auto shared = build(engine, "SharedPlain.qml");
    if (!shared) return 1;
    auto [ours_again, shared_reference] = alternate(shared->property("shades").value<QObject*>());
    std::fprintf(stderr, "through a singleton: %.3f ms ratio %.2f vs %.3f ms (checksum %d)\n",
                 ours_again, ours_again / shared_reference, shared_reference,
                 checksum(shared.get()));
    return 0;
}
