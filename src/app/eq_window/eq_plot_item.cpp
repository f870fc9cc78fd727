/*
 * Draws the equaliser plot as one list of coloured triangles and passes mouse input to the
 * controller. For each frame the item has the controller step the analyzer and compute the curve,
 * turns the result into vertices and hands them to the scene graph node. Presses, moves, releases
 * and wheel turns go to the same controller, whose changed signal asks for a repaint. Without a
 * controller the item draws nothing and lets presses and wheel events pass to items beneath.
 */
#include "app/eq_window/eq_plot_item.h"
#include "panel_kit/scene/colored_triangles.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace zyv::eq_window {
namespace {

constexpr auto vertex = panel_kit::colored_vertex;

struct Painter {
    std::vector<PlotVertex>& out;
    void tri(PlotVertex a, PlotVertex b, PlotVertex c) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
    }
    void rect(float x0, float y0, float x1, float y1, const QColor& c, float alpha) {
        const auto tl = vertex(x0, y0, c, alpha), tr = vertex(x1, y0, c, alpha),
                   bl = vertex(x0, y1, c, alpha), br = vertex(x1, y1, c, alpha);
        tri(tl, tr, br);
        tri(tl, br, bl);
    }
    // The area between a polyline and the horizontal line at `base`.
    void area(const PlotPoint* p, std::size_t n, float base, const QColor& c, float alpha) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const auto a = vertex(p[i].x, p[i].y, c, alpha),
                       b = vertex(p[i + 1].x, p[i + 1].y, c, alpha),
                       a0 = vertex(p[i].x, base, c, alpha), b0 = vertex(p[i + 1].x, base, c, alpha);
            tri(a, b, b0);
            tri(a, b0, a0);
        }
    }
    // A band `width` px wide along a polyline.
    void line(const PlotPoint* p, std::size_t n, float width, const QColor& c, float alpha) {
        const float half = width / 2;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            float dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
            const float len = std::hypot(dx, dy);
            // Repeated points have no direction, and dividing by their zero length would give NaN
            // vertices.
            if (len <= 0) continue;
            // The segment's normal scaled to half the width: a level run from (0, 0) to (10, 0) at
            // width 1.5 gives edges at y = 0.75 and -0.75. Segments are separate quads with no
            // join between them.
            const float nx = -dy / len * half, ny = dx / len * half;
            const auto a = vertex(p[i].x + nx, p[i].y + ny, c, alpha),
                       b = vertex(p[i + 1].x + nx, p[i + 1].y + ny, c, alpha),
                       a1 = vertex(p[i].x - nx, p[i].y - ny, c, alpha),
                       b1 = vertex(p[i + 1].x - nx, p[i + 1].y - ny, c, alpha);
            tri(a, b, b1);
            tri(a, b1, a1);
        }
    }
};

}  // namespace

void plot_vertices(const PlotFrame& frame, const std::array<float, kBars>& levels,
                   core::AnalyzerStyle mode, float w, float h, const PlotColors& colors,
                   std::vector<PlotVertex>& out) {
    // Clearing keeps the buffer's capacity for the next frame. The order of the parts below is the
    // drawing order: analyzer, grid, then the response curve on top.
    out.clear();
    Painter p{out};
    if (mode == core::AnalyzerStyle::wave) {
        std::array<float, kBars> smooth{};
        smooth_levels(levels, smooth);
        std::array<PlotPoint, kBars> line{};
        // Dividing by kBars - 1 puts the last point on the right edge. A full level reaches 62 %
        // of the height, so at h = 400 it lies at y = 152.
        for (std::size_t i = 0; i < kBars; ++i)
            line[i] = {float(i) / float(kBars - 1) * w, (1.0f - 0.62f * smooth[i]) * h};
        p.area(line.data(), kBars, h, colors.faint, 42.0f / 255);
        p.line(line.data(), kBars, 1.5f, colors.faint, 102.0f / 255);
    } else if (mode == core::AnalyzerStyle::bars) {
        for (std::size_t i = 0; i < kBars; ++i) {
            if (levels[i] <= 0.001f) continue;
            const float x0 = float(i) / kBars;
            // A bar fills 85 % of its slot: at w = 960 a slot is 10 px and the bar 8.5 px.
            const float x1 = std::min(x0 + 0.85f / kBars, 1.0f);
            p.rect(x0 * w, (1.0f - 0.62f * levels[i]) * h, x1 * w, h, colors.faint, 42.0f / 255);
        }
    }
    for (const auto& tick : playback::log_frequency_ticks(20.0f, 20000.0f)) {
        // Rounding first makes the grid line a rectangle one pixel wide around a whole coordinate:
        // 300.4 gives 299.5 to 300.5.
        const float x = std::round(tick.position * w);
        p.rect(x - 0.5f, 0, x + 0.5f, h, colors.faint, (tick.major ? 34.0f : 15.0f) / 255);
    }
    // On the 36 dB scale these heights are -12, -6, +6, +12 and 0 dB; the zero line is drawn twice
    // as strong.
    for (float f : {5.0f / 6, 4.0f / 6, 2.0f / 6, 1.0f / 6, 0.5f}) {
        const float y = std::round(f * h);
        p.rect(0, y - 0.5f, w, y + 0.5f, colors.faint, (f == 0.5f ? 68.0f : 34.0f) / 255);
    }
    p.area(frame.curve.data(), kCurvePoints, h / 2, colors.accent, frame.eq_on ? 0.2f : 0.08f);
    p.line(frame.curve.data(), kCurvePoints, 1.5f, colors.accent, frame.eq_on ? 1.0f : 0.4f);
}

EqPlotItem::EqPlotItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &EqPlotItem::colors_changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QObject* EqPlotItem::window() const {
    return window_.data();
}

void EqPlotItem::set_window(QObject* window) {
    auto* w = qobject_cast<EqWindow*>(window);
    if (w == window_) return;
    if (window_) disconnect(window_, nullptr, this, nullptr);
    window_ = w;
    if (w) connect(w, &EqWindow::changed, this, &QQuickItem::update);
    update();
    Q_EMIT window_changed();
}

bool EqPlotItem::build_frame() {
    const float w = float(width()), h = float(height());
    bool more = false;
    if (window_) {
        // paint_step must run first: it fills the frame and moves the bar levels that
        // plot_vertices reads.
        more = window_->paint_step(w, h, frame_);
        plot_vertices(frame_, window_->analyzer().levels(), window_->analyzer().mode(), w, h,
                      {accent_, faint_}, vertices_);
    } else {
        vertices_.clear();
    }
    return more;
}

QSGNode* EqPlotItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool more = build_frame();
    // more is false during playback, so playing is asked separately to keep frames coming while
    // sound runs.
    const bool playing = window_ && window_->playing();
    // update() belongs to the item's own thread, not the render thread this runs on.
    if (more || playing)
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    return panel_kit::colored_triangles_node(old, vertices_);
}

void EqPlotItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !window_) {
        event->ignore();
        return;
    }
    forceActiveFocus(Qt::MouseFocusReason);
    // The current size is stored before the hit test, since the item may have been resized after
    // its last frame.
    window_->setPlotBounds(width(), height());
    window_->press(event->position().x(), event->position().y(), 1);
    event->accept();
}

void EqPlotItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !window_) {
        event->ignore();
        return;
    }
    // A click count of 2 resets the band under the pointer instead of dragging it.
    window_->press(event->position().x(), event->position().y(), 2);
    event->accept();
}

void EqPlotItem::mouseMoveEvent(QMouseEvent* event) {
    // The grab keeps the moves coming outside the plot until the release.
    if (window_) window_->move(event->position().x(), event->position().y());
    event->accept();
}

void EqPlotItem::mouseReleaseEvent(QMouseEvent* event) {
    if (window_) window_->release();
    event->accept();
}

void EqPlotItem::wheelEvent(QWheelEvent* event) {
    if (!window_) {
        event->ignore();
        return;
    }
    // Pixel deltas are preferred when the device reports them; otherwise one notch gives 120 / 40
    // = 3 lines, which multiplies Q by 1.12.
    const bool pixels = !event->pixelDelta().isNull();
    // A mouse notch (120 eighths of a degree) turns three lines.
    const double delta = pixels ? event->pixelDelta().y() : event->angleDelta().y() / 40.0;
    window_->wheel(event->position().x(), event->position().y(), delta, pixels);
    event->accept();
}

}  // namespace zyv::eq_window
