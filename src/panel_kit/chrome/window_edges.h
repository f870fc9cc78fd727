#pragma once
// Resizing a window whose decorations are the program's own: invisible
// handles along the edges (6 px strips, kept 14 px from the corners) and in
// the corners (14 x 14) show the matching cursor and hand a left press to the
// window system's interactive resize. Sides that touch a tiled neighbour
// get no handle.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <Qt>

#include <vector>

class QQuickWindow;

namespace zyv::panel_kit {

/// Thickness of an edge strip and side of a corner square, logical px.
inline constexpr double kResizeStrip = 6.0;
inline constexpr double kResizeCorner = 14.0;

/// The sides of a window that touch a tiled neighbour or the screen edge.
struct Tiling {
    bool top = false;
    bool right = false;
    bool bottom = false;
    bool left = false;
};

struct ResizeHandle {
    QRectF rect;  // in window coordinates
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

/// The handles of a window of `size`: strips top, bottom, left, right, then
/// the corners top-left, top-right, bottom-left, bottom-right, each only for
/// untiled sides (a corner needs both of its sides untiled).
std::vector<ResizeHandle> resize_handles(QSizeF size, Tiling tiling = {});

/// The edges a point (window coordinates) resizes: a corner square before a
/// strip, and among overlapping corners of a tiny window the first in the
/// order above. Empty away from every handle.
Qt::Edges edges_at(QPointF point, QSizeF size, Tiling tiling = {});

/// The cursor that shows resizing along `edges`; the arrow for none.
Qt::CursorShape resize_cursor(Qt::Edges edges);

/// Whether the window resizes from its edges: only a frameless window that is
/// neither maximised nor full screen, and only while `resize_border` is on.
bool edge_resizing_on(bool resize_border, Qt::WindowFlags flags, Qt::WindowStates states);

/// Whether the program draws its own borders and handles for a window: its
/// decorations are client-side (it is frameless) and nothing suppresses them.
bool client_chrome_active(bool suppress, const QQuickWindow* window);

/// Whether a left press at `point` (scene coordinates) would reach the handle
/// of one of the kit's scroll bars that can scroll, were the window's resize
/// handles not there. The resize border gives way to it there.
bool scroll_handle_at(const QQuickWindow* window, QPointF point);

/// Makes the window resizable from its edges as long as edge_resizing_on
/// holds; the live flag is read at every mouse move and press, so a change of
/// it applies to open windows at once. The handles' events never reach the
/// scene beneath, but where a scroll bar's handle lies under one. UI thread.
void follow_resize_border(QQuickWindow* window);

}  // namespace zyv::panel_kit
