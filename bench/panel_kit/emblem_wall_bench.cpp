// Flinging a wall of 20,000 name tiles with their emblems, one software
// frame at a time, against the same wall of plain tiles: the mean frame
// (the fling's step plus the frame drawn) has to stay within 16 ms and
// within three times the plain wall's.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <chrono>
#include <cstdio>
#include <memory>

#include "panel_kit/gestures/drag_fling.h"
#include "panel_kit/kit.h"

namespace {

using zyv::panel_kit::DragFling;
using zyv::panel_kit::ManualClock;

constexpr int kFrames = 1200;
constexpr int kBlock = 30;
constexpr float kDt = 1.0f / 60.0f;

std::unique_ptr<QObject> build(QQmlEngine& engine, const char* file) {
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/ZyvBench/PanelKit/%1").arg(file)));
    std::unique_ptr<QObject> root(component.create());
    if (!root) std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return root;
}

// A fast upward drag of the wall, released: the fling then coasts.
void panel_fling(DragFling& f, ManualClock& clock) {
    f.drag_begin(600);
    for (int i = 1; i <= 10; ++i) {
        clock.advance_seconds(0.01);
        f.drag_move(600.0f - float(i) * 40.0f);  // 4000 px/s
    }
    f.drag_release();
}

// One wall being flung: its window, its fling and where it is.
struct Wall {
    QObject* root = nullptr;
    QQuickWindow* window = nullptr;
    ManualClock clock;
    DragFling fling{clock};
    double y = 0;
    double max_y = 0;
    double total_ms = 0;
    int frames = 0;

    explicit Wall(QObject* r) : root(r), window(qobject_cast<QQuickWindow*>(r)) {
        window->show();
        window->grabWindow();
        max_y = root->property("contentHeight").toDouble() - window->height();
        flick();
    }
    void flick() { panel_fling(fling, clock); }

    // `count` frames: the fling's step moves the content, then the frame
    // is drawn.
    void run(int count) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i) {
            auto d = fling.gesture_fling_step(kDt);
            if (!d) {
                flick();
                d = fling.gesture_fling_step(kDt);
            }
            // The content follows the drag: the offset grows by the displacement.
            y = std::min(max_y, y - double(*d));
            root->setProperty("contentY", y);
            window->grabWindow();
        }
        total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        frames += count;
    }
    double mean_ms() const { return total_ms / frames; }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    zyv::panel_kit::install_kit(engine);

    auto emblems = build(engine, "EmblemWall.qml");
    auto plain = build(engine, "PlainWall.qml");
    if (!emblems || !plain) return 1;

    // The two take turns in blocks, so that both see the same load on the machine.
    Wall ours_wall(emblems.get());
    Wall plain_wall(plain.get());
    for (int block = 0; block < kFrames / kBlock; ++block) {
        ours_wall.run(kBlock);
        plain_wall.run(kBlock);
    }
    const double ours = ours_wall.mean_ms();
    const double reference = plain_wall.mean_ms();
    std::printf("panel_kit/emblem-wall-frame: %.3f ms ratio %.2f vs plain-tiles\n", ours,
                ours / reference);
    std::fprintf(stderr, "plain tiles: %.3f ms a frame over %d frames\n", reference, kFrames);
    return 0;
}
