#pragma once
// The one way editors persist the signal pool: each edit schedules a save,
// and only the last one of a burst writes the pool into the live workspace
// record, 200 ms after it was made. UI thread.

#include <cstdint>
#include <memory>

namespace zyv::viz {
class SignalRouter;
}
namespace zyv::panel_kit {
class WaitTimer;
}

namespace zyv::panel_api {

/// Raises the process-wide save revision and starts a single-shot 200 ms
/// timer on the UI thread that runs `signal_pool_save_task` with it.
void save_signal_pool_later(std::shared_ptr<viz::SignalRouter> router);

/// The timer the saves wait on: Qt's single-shot timer of the UI thread
/// unless a test put its own in (null puts Qt's back).
void set_signal_pool_save_timer(panel_kit::WaitTimer* timer);

/// When `revision` is still the latest, stores the router's pool as the
/// live workspace's `signals` through the settings store (which writes only
/// the files whose text changed); otherwise nothing.
void signal_pool_save_task(const std::shared_ptr<viz::SignalRouter>& router,
                           std::uint64_t revision);

/// The number of saves scheduled so far in this process.
std::uint64_t signal_pool_save_revision();

}  // namespace zyv::panel_api
