/*
 * Gathers bursts of edits into one settings write by means of a shared revision counter: each
 * scheduled save remembers its number, and when its wait ends it writes only if no later save has
 * raised the counter.
 */
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "panel_api/signals/signal_pool_save.h"

#include <atomic>
#include <chrono>

#include "panel_kit/gestures/idle_hold_off.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {

namespace {

std::atomic<std::uint64_t> save_revision{0};
panel_kit::WaitTimer* save_timer = nullptr;

}  // namespace

// Three quick edits get revisions 1, 2 and 3; the waits of 1 and 2 end without writing. The
// callback's shared pointer keeps the router alive until then.
void save_signal_pool_later(std::shared_ptr<viz::SignalRouter> router) {
    const std::uint64_t revision = save_revision.fetch_add(1) + 1;
    auto& timer = save_timer ? *save_timer : panel_kit::ui_wait_timer();
    timer.wait(std::chrono::milliseconds(200),
               [router = std::move(router), revision] { signal_pool_save_task(router, revision); });
}

void set_signal_pool_save_timer(panel_kit::WaitTimer* timer) {
    save_timer = timer;
}

void signal_pool_save_task(const std::shared_ptr<viz::SignalRouter>& router,
                           std::uint64_t revision) {
    // A later edit scheduled its own save, which carries this one's change.
    if (!router || save_revision.load() != revision) return;
    // Taken when the wait ends, not when the edit was made, so it holds the router's latest pool.
    auto pool = router->signal_snapshot();
    core::update_settings([&](core::Settings& s) { s.look.bundle.signals = std::move(pool); });
}

std::uint64_t signal_pool_save_revision() {
    return save_revision.load();
}

}  // namespace zyv::panel_api
