#pragma once
// The painted strip of the seek panel: one scene-graph geometry of coloured
// triangles, rebuilt from the panel's shapes on every redraw into buffers
// that only grow, so a steady strip allocates nothing after its first
// frames. The view's pointer layer over it hands presses and drags to the
// panel. UI thread (the node is filled on the render thread while the UI
// thread waits).

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include "panel_kit/scene/colored_triangles.h"
#include "panels/transport/seek/seek_paint.h"

namespace zyv::panels::transport::seek {

class SeekStripPanel;

/// Appends the triangles of `paint` to `out` as (x, y, r, g, b, a) vertices
/// with premultiplied colours; returns the vertex count written.
struct StripColors {
    QColor accent, highlight, bg_root, text_muted;
};
using StripVertex = panel_kit::ColoredVertex;
void strip_vertices(const SeekPaint& paint, const StripColors& colors,
                    std::vector<StripVertex>& out);

class SeekStripItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* panel READ panel WRITE set_panel NOTIFY panel_changed)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY colors_changed)
    Q_PROPERTY(QColor highlight MEMBER highlight_ NOTIFY colors_changed)
    Q_PROPERTY(QColor bgRoot MEMBER bg_root_ NOTIFY colors_changed)
    Q_PROPERTY(QColor textMuted MEMBER text_muted_ NOTIFY colors_changed)
public:
    explicit SeekStripItem(QQuickItem* parent = nullptr);
    QObject* panel() const;
    void set_panel(QObject* panel);
    /// Vertices of the last frame (tests and benchmarks).
    const std::vector<StripVertex>& vertices() const { return vertices_; }
    /// Fills the vertex buffer as a frame would.
    void build_frame();

Q_SIGNALS:
    void panel_changed();
    void colors_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QPointer<SeekStripPanel> panel_;
    QMetaObject::Connection drawn_;
    QColor accent_, highlight_, bg_root_, text_muted_;
    SeekPaint paint_;
    std::vector<StripVertex> vertices_;
};

}  // namespace zyv::panels::transport::seek
