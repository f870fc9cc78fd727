#pragma once
// Results that are ready do not wait in the queue behind a window's frames: a
// receiver's pending events of one type are delivered at once, then each time
// the window prepares a frame (on the UI thread, before the scene is handed to
// the renderer), until the receiver has nothing more to wait for.

#include <QEvent>

#include <functional>

class QObject;
class QQuickWindow;

namespace zyv::startup {

/// Delivers the events of `type` already posted to `receiver`, then does so
/// again as `window` prepares each frame until `done` holds (checked after
/// each delivery; `done` is not called once the receiver is gone).
void take_posted_before_frames(QQuickWindow* window, QObject* receiver, QEvent::Type type,
                               std::function<bool()> done);

}  // namespace zyv::startup
