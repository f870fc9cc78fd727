#pragma once
// Gives the allocator's free pages back to the system once a window or a
// window's content has been torn down. glibc keeps what a thread frees inside
// that thread's arena and gives back only the free memory at an arena's top:
// a window's render thread, its scene graph and the objects of its content
// leave their arenas holed when it closes, and the next window's thread may
// be handed another arena, so without this what a closed window used stays
// resident for the rest of the run. UI thread.

#include <QObject>

class QQuickWindow;

namespace zyv::panel_kit {

class MemoryReturn : public QObject {
    Q_OBJECT
public:
    static MemoryReturn& instance();

    /// Once the current event and the deletions it queued have run, every
    /// arena is trimmed on a worker thread; requests made before that trim
    /// starts share it, one made while it runs gets one more after it.
    void request();
    /// As `request`, once `window` has drawn its next frame: the scene graph
    /// of the content it no longer shows is freed while that frame is made.
    /// A window that goes first asks nothing.
    void request_after_frame(QQuickWindow* window);

private:
    MemoryReturn() = default;
    void start();
    void finish();

    enum class State { idle, scheduled, running, running_again };
    State state_ = State::idle;
};

}  // namespace zyv::panel_kit
