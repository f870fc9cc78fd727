/*
 * Draws the seek strip as coloured triangles. On each frame the item asks its panel to fill a list
 * of shapes for the current size, turns these into vertices and hands them to the scene graph
 * node. The panel's drawn signal, a resize or a colour change schedules the next frame, and a
 * panel that wants frames keeps them coming.
 */
#include "panels/transport/seek/seek_strip_item.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "panel_kit/scene/colored_triangles.h"
#include "panels/transport/seek/seek_panel.h"

namespace zyv::panels::transport::seek {

namespace {

// Segments per quarter circle: four points per corner give 16 outline points, so a rounded fill
// takes 16 triangles and a square one 2.
constexpr int kCornerSteps = 3;

const QColor& ink_color(Ink ink, const StripColors& c) {
    switch (ink) {
        case Ink::accent: return c.accent;
        case Ink::highlight: return c.highlight;
        case Ink::bg_root: return c.bg_root;
        case Ink::text_muted: return c.text_muted;
    }
    return c.accent;
}

constexpr auto vertex = panel_kit::colored_vertex;

void triangle(std::vector<StripVertex>& out, StripVertex a, StripVertex b, StripVertex c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// Alpha runs linearly along x, so 0.2 to 0.8 gives 0.5 at the middle. The fan's centre gets its
// alpha from the same formula, which keeps the gradient even across the triangles.
void fill_vertices(const SeekFill& f, const StripColors& colors, std::vector<StripVertex>& out) {
    const QColor& color = ink_color(f.ink, colors);
    const float a0 = f.alpha, a1 = f.alpha_end.value_or(f.alpha);
    auto at = [&](float x, float y) {
        const float t = f.width > 0 ? (x - f.x) / f.width : 0;
        return vertex(x, y, color, a0 + (a1 - a0) * t);
    };
    // Half the shorter side is the largest radius that fits: a 100 by 4 fill asking for 8 gets 2
    // and becomes a pill.
    const float r = std::min(f.radius, std::min(f.width, f.height) / 2);
    if (r < 0.5f) {
        const auto tl = at(f.x, f.y), tr = at(f.x + f.width, f.y), bl = at(f.x, f.y + f.height),
                   br = at(f.x + f.width, f.y + f.height);
        triangle(out, tl, tr, br);
        triangle(out, tl, br, bl);
        return;
    }
    // A fan around the centre over the rounded outline.
    const float cx = f.x + f.width / 2, cy = f.y + f.height / 2;
    const auto centre = at(cx, cy);
    // Each row is an arc's centre and its starting angle in units of pi. With y pointing down, the
    // arcs run clockwise from the top of the right-hand corner, so consecutive points always join
    // up into one outline.
    const float corners[4][3] = {{f.x + f.width - r, f.y + r, -0.5f},
                                 {f.x + f.width - r, f.y + f.height - r, 0.0f},
                                 {f.x + r, f.y + f.height - r, 0.5f},
                                 {f.x + r, f.y + r, 1.0f}};
    StripVertex first{}, prev{};
    bool started = false;
    for (const auto& c : corners) {
        for (int s = 0; s <= kCornerSteps; ++s) {
            const float angle = std::numbers::pi_v<float> * (c[2] + 0.5f * float(s) / kCornerSteps);
            const auto v = at(c[0] + r * std::cos(angle), c[1] + r * std::sin(angle));
            if (started)
                triangle(out, centre, prev, v);
            else
                first = v;
            prev = v;
            started = true;
        }
    }
    // Closes the outline from the last point back to the first; without it a wedge would be left
    // open.
    triangle(out, centre, prev, first);
}

}  // namespace

void strip_vertices(const SeekPaint& paint, const StripColors& colors,
                    std::vector<StripVertex>& out) {
    // Clearing keeps the capacity for the next frame. Marks are appended after the fills so that
    // they are painted over them.
    out.clear();
    for (const auto& f : paint.fills) fill_vertices(f, colors, out);
    for (const auto& m : paint.marks) {
        const QColor color =
            m.rgb ? QColor::fromRgb(QRgb(0xff000000u | *m.rgb)) : ink_color(m.ink, colors);
        triangle(out, vertex(m.triangle.a.x, m.triangle.a.y, color, m.alpha),
                 vertex(m.triangle.b.x, m.triangle.b.y, color, m.alpha),
                 vertex(m.triangle.c.x, m.triangle.c.y, color, m.alpha));
    }
}

SeekStripItem::SeekStripItem(QQuickItem* parent) : QQuickItem(parent) {
    // Qt Quick does not call updatePaintNode on an item without this flag.
    setFlag(ItemHasContents, true);
    connect(this, &SeekStripItem::colors_changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QObject* SeekStripItem::panel() const {
    return panel_.data();
}

void SeekStripItem::set_panel(QObject* panel) {
    // An object of another type casts to null and so detaches the current panel. The old
    // connection is dropped before the new one is made, so a former panel no longer triggers
    // repaints.
    auto* p = qobject_cast<SeekStripPanel*>(panel);
    if (p == panel_) return;
    disconnect(drawn_);
    panel_ = p;
    if (p) drawn_ = connect(p, &SeekStripPanel::drawn, this, &QQuickItem::update);
    update();
    Q_EMIT panel_changed();
}

void SeekStripItem::build_frame() {
    if (panel_)
        panel_->paint_strip(float(width()), float(height()), paint_);
    else
        paint_.clear();
    strip_vertices(paint_, {accent_, highlight_, bg_root_, text_muted_}, vertices_);
}

QSGNode* SeekStripItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // This must come before wants_frames is read, since the painting done here is what sets that
    // answer.
    build_frame();
    // Another frame while the panel asks for them; update() belongs to the
    // item's own thread, not the render thread this runs on.
    if (panel_ && panel_->wants_frames())
        QMetaObject::invokeMethod(
            this, [this] { update(); }, Qt::QueuedConnection);
    return panel_kit::colored_triangles_node(old, vertices_);
}

}  // namespace zyv::panels::transport::seek
