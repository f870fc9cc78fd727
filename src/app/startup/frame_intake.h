#pragma once
// Results that are ready when a window's frame begins go into that frame: a
// receiver's pending events of one type are delivered at once, then at the
// start of each of the window's frames, before its items are laid out, until
// the receiver has nothing more to wait for.

#include <QEvent>

#include <functional>

class QObject;
class QQuickWindow;

namespace zyv::startup {

/// Delivers the events of `type` already posted to `receiver`, then does so
/// again as each frame of `window` begins until `done` holds (checked after
/// each delivery; `done` is not called once the receiver is gone).
void take_posted_before_frames(QQuickWindow* window, QObject* receiver, QEvent::Type type,
                               std::function<bool()> done);

}  // namespace zyv::startup
