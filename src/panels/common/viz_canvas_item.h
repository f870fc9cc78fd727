#pragma once
// A visualizer panel's canvas: one item painting the panel's last render
// into its image (reused from frame to frame, so it draws on the software
// renderer as on OpenGL). Renders follow the window's frame clock and only
// while the item is shown: a wake from the panel marks the strip dirty and
// asks for a frame, as do gaining a window and a size (so a panel set
// before either still draws); the render runs as the frame begins, and while the
// panel wants motion each swapped frame asks for the next, no sooner than one
// refresh of the window's screen after the last render (a window system
// without vsync hands back every swap at once, and the window would be drawn
// as fast as the machine can). A hidden strip renders nothing and reads no
// feed. The panel draws in the colours the item's place gives (its panel's
// own, else its window's), and a change of them draws it again. UI thread (paint runs on the render thread while the UI thread waits).

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

#include <chrono>
#include <cstdint>

namespace zyv::panel_kit {
class ThemeAttached;
}

namespace zyv::panels {

class VizCanvas;

/// Milliseconds to wait before asking for the next frame, `since_render_s`
/// after the last render, on a screen refreshing `refresh_hz` times a second
/// (60 when it tells no usable rate): 0 once a refresh period has passed or
/// less than a millisecond of it is left, otherwise the rest rounded up.
int frame_wait_ms(double since_render_s, double refresh_hz);

class VizCanvasItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* panel READ panel WRITE set_panel NOTIFY panel_changed)
public:
    explicit VizCanvasItem(QQuickItem* parent = nullptr);
    QObject* panel() const;
    void set_panel(QObject* panel);
    void paint(QPainter* painter) override;
    /// Renders counted (tests and benchmarks).
    std::uint64_t renders() const { return renders_; }

Q_SIGNALS:
    void panel_changed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;

private Q_SLOTS:
    void schedule();
    /// The panel's word that something it shows changed: drawn at the next
    /// frame the screen's refresh allows, not at once (the player tells
    /// every 16 ms, which on a display without vsync drew past its rate).
    void wake_paced();

private:
    void on_frame_start();
    void on_frame_swapped();
    bool shown() const;
    /// A frame once a refresh of the screen has passed since the last render.
    void schedule_paced();

    QPointer<QObject> panel_;
    QPointer<panel_kit::ThemeAttached> theme_;
    VizCanvas* canvas_ = nullptr;  // the same object as panel_
    QMetaObject::Connection wake_, start_, swapped_;
    bool dirty_ = false;
    bool next_ = false;
    std::chrono::steady_clock::time_point rendered_at_{};
    QTimer pace_;
    std::uint64_t renders_ = 0;
};

}  // namespace zyv::panels
