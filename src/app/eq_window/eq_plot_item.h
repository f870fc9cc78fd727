#pragma once
// The equaliser window's plot: one scene-graph geometry of coloured
// triangles (analyzer, grid, response curve) rebuilt each frame into
// buffers that only grow; presses, moves, releases and wheel steps go to the
// window's controller in plot pixels. Frames follow one another only while
// the bars still fall and nothing plays. UI thread (the node is filled on the
// render thread while the UI thread waits).

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "app/eq_window/eq_window.h"
#include "panel_kit/scene/colored_triangles.h"

namespace zyv::eq_window {

using PlotVertex = panel_kit::ColoredVertex;
struct PlotColors {
    QColor accent, faint;
};
/// The triangles of one frame for a w x h plot.
void plot_vertices(const PlotFrame& frame, const std::array<float, kBars>& levels,
                   core::AnalyzerStyle mode, float w, float h, const PlotColors& colors,
                   std::vector<PlotVertex>& out);

class EqPlotItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* window READ window WRITE set_window NOTIFY window_changed)
    Q_PROPERTY(QColor accent MEMBER accent_ NOTIFY colors_changed)
    Q_PROPERTY(QColor faint MEMBER faint_ NOTIFY colors_changed)
public:
    explicit EqPlotItem(QQuickItem* parent = nullptr);
    QObject* window() const;
    void set_window(QObject* window);
    const std::vector<PlotVertex>& vertices() const { return vertices_; }
    /// Fills the vertex buffer as a frame would; whether another frame is wanted.
    bool build_frame();

Q_SIGNALS:
    void window_changed();
    void colors_changed();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPointer<EqWindow> window_;
    QColor accent_, faint_;
    PlotFrame frame_;
    std::vector<PlotVertex> vertices_;
};

}  // namespace zyv::eq_window
