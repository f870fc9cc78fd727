#pragma once
// The pointer as shaders see it: which sources read it, and each window's
// cursor presence (user_meta[1].z), 1 while the pointer moves, fading to 0
// once it rests or leaves and fading back in when it returns. A surface
// whose shader reads the pointer is redrawn on every pointer move in its
// window and when the pointer leaves; others get no such frames. UI thread;
// the presence table sits behind one mutex, held for one call.

#include <QPointF>

#include <cstddef>
#include <functional>

#include "panel_api/windows/window_id.h"
#include "panel_kit/gestures/clock.h"

class QObject;
class QQuickWindow;

namespace zyv::panel_api {

/// The window's presence 0..1 with the pointer at `pointer` (window
/// coordinates); the first query of a window makes its state.
float cursor_presence(WindowId window, QPointF pointer,
                      const panel_kit::Clock& clock = panel_kit::steady_clock());
/// The same at the pointer's last known place in the window.
float cursor_presence(QQuickWindow* window);
/// The pointer's last known place in the window: where the last pointer
/// move the window saw went (once a shader tracks the pointer there), else
/// the system cursor's.
QPointF pointer_in_window(QQuickWindow* window);
/// The pointer has gone from the window: the presence fades out at once.
void cursor_left(WindowId window, const panel_kit::Clock& clock = panel_kit::steady_clock());
/// With more than 32 states, drops those not queried for 600 s.
void prune_cursor_states(const panel_kit::Clock& clock = panel_kit::steady_clock());
std::size_t cursor_states_held();

/// For the frame being drawn: `redraw` runs on every pointer move in the
/// window until the next frame is drawn.
void redraw_on_pointer_move(QQuickWindow* window, const QObject* view,
                            std::function<void()> redraw);
/// Both of the frame's listeners: pointer moves redraw, and the pointer
/// leaving the window is told to cursor_left (on `clock`) before the redraw.
void track_pointer(QQuickWindow* window, const QObject* view, std::function<void()> redraw,
                   const panel_kit::Clock& clock = panel_kit::steady_clock());

}  // namespace zyv::panel_api
