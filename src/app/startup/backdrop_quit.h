#pragma once
// At quit the backdrop's MilkDrop engine is hung up and given at most 400 ms to
// end its render thread, so quitting never hangs on a stuck renderer.

#include <chrono>
#include <memory>

namespace zyv::startup {

/// The renderer handle the backdrop gives up at quit.
class BackdropEngine {
public:
    virtual ~BackdropEngine() = default;
    /// Closes the engine's command channel, which ends its render thread.
    virtual void hang_up() = 0;
    /// Waits at most `limit` for the render thread to end; true when it did.
    virtual bool wait_exit(std::chrono::milliseconds limit) = 0;
};

inline constexpr std::chrono::milliseconds kBackdropQuitWait{400};

/// Sets the backdrop's quitting flag and hands over its engine, if it runs one.
std::unique_ptr<BackdropEngine> shutdown_backdrop();

/// The quit handler's work on a handed-over engine: hang up, wait at most
/// 400 ms, log at Info how long it took or at Warn that it is still up.
/// Nothing is logged without an engine.
void stop_backdrop_engine(std::unique_ptr<BackdropEngine> engine);

/// The quit handler: the backdrop's engine and every MilkDrop panel's
/// renderer are hung up together, then all are waited on within one 400 ms
/// (not 400 ms each), each logged as it stood down or not.
void stop_milkdrop_at_quit();

}  // namespace zyv::startup
