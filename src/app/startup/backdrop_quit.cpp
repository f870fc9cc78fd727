#include "app/startup/backdrop_quit.h"

#include "app/backdrop_visual/backdrop_visual.h"
#include "base/log.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::startup {
namespace {

using Clock = std::chrono::steady_clock;

// The engine is the first waited on, right after the hang-ups, so it has
// the whole 400 ms; the panels' tasks get what is left of it.
void wait_backdrop(BackdropEngine& engine, Clock::time_point hung_up) {
    if (engine.wait_exit(kBackdropQuitWait)) {
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - hung_up);
        base::log_info("zyv", "backdrop visual: engine stood down {} us after the hang-up", us.count());
    } else {
        base::log_warn("zyv", "backdrop visual: engine still up at quit");
    }
}

}  // namespace

std::unique_ptr<BackdropEngine> shutdown_backdrop() {
    return backdrop_visual::shutdown_backdrop();
}

void stop_backdrop_engine(std::unique_ptr<BackdropEngine> engine) {
    if (!engine) return;
    auto hung_up = Clock::now();
    engine->hang_up();
    wait_backdrop(*engine, hung_up);
}

void stop_milkdrop_at_quit() {
    auto engine = shutdown_backdrop();
    auto panels = panels::milkdrop::stand_down_milkdrop_panels();
    const auto hung_up = Clock::now();
    if (engine) engine->hang_up();
    const auto deadline = hung_up + kBackdropQuitWait;
    if (engine) wait_backdrop(*engine, hung_up);
    for (auto& task : panels) panels::milkdrop::finish_stand_down(std::move(task), deadline);
}

}  // namespace zyv::startup
