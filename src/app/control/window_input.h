#pragma once
// Synthetic input handed to a window the way the window system hands real
// input to Qt: through QWindowSystemInterface, delivered synchronously. Only
// that path runs shortcut matching, the application's key filters, hover
// tracking and double-click synthesis as for real input; sendEvent would skip
// them. UI thread only; every call returns after the window's handlers ran.

#include <QPointF>
#include <Qt>

#include "panel_kit/actions/keystroke.h"

class QWindow;

namespace zyv::control {

/// Makes `window` Qt's focus window when it is not: keys reach only the
/// focus window's items, as a user's keys reach the window they clicked into.
void focus_window_for_keys(QWindow* window);

/// One key press and its release; whether the press was accepted (by a
/// shortcut, a key filter or an item).
bool deliver_key(QWindow* window, const panel_kit::KeyPress& key);

/// A pointer move to `local` (window-local logical pixels) with no button held.
void deliver_move(QWindow* window, QPointF local, Qt::KeyboardModifiers modifiers);

/// `count` presses and releases of `button` at `local`, back to back. The
/// first press is stamped past the double-click interval after the previous
/// call's last press, so two calls never join into a double click, while the
/// presses of one call do (count 2 gives Qt's double click).
void deliver_clicks(QWindow* window, QPointF local, Qt::MouseButton button, int count,
                    Qt::KeyboardModifiers modifiers);

/// One wheel event at `local` turning `lines` (x, y) wheel lines, 40 eighths
/// of a degree each: a mouse notch (120) is three lines to every view here.
/// Positive y is a wheel turned up. Marked as an update of a scroll already
/// under way.
void deliver_wheel(QWindow* window, QPointF local, QPointF lines, Qt::KeyboardModifiers modifiers);

}  // namespace zyv::control
