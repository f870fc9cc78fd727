#pragma once
// Resizing a frameless main window from its edges and corners: a thin band
// along the border shows the matching cursor and hands a press to the window
// system's own resize, while the live `resize_border` flag is on.

#include <QPointF>
#include <QSizeF>
#include <Qt>

class QQuickWindow;

namespace zyv::startup {

/// How far in from the window's border, in logical pixels, a press resizes.
inline constexpr double kResizeMargin = 6.0;

/// The edges a point of the window (in window coordinates) lies on: within
/// `margin` of the left or right side and of the top or bottom, so a corner
/// gives two edges. The left side wins over the right and the top over the
/// bottom when a window is narrower than two margins. Empty for a point
/// outside the window or away from every edge.
Qt::Edges edges_at(QPointF point, QSizeF size, double margin = kResizeMargin);

/// The cursor that shows resizing along `edges`; the arrow for none.
Qt::CursorShape resize_cursor(Qt::Edges edges);

/// Whether the window resizes from its edges: only a frameless window that is
/// neither maximised nor full screen, and only while `resize_border` is on.
bool edge_resizing_on(bool resize_border, Qt::WindowFlags flags, Qt::WindowStates states);

/// Makes the window resizable from its edges as long as edge_resizing_on
/// holds; the live flag is read at every mouse move and press, so a change of
/// it applies to open windows at once. UI thread.
void follow_resize_border(QQuickWindow* window);

}  // namespace zyv::startup
