#include "app/startup/backdrop_quit.h"

#include "app/backdrop_visual/backdrop_visual.h"
#include "base/log.h"

namespace zyv::startup {

std::unique_ptr<BackdropEngine> shutdown_backdrop() {
    return backdrop_visual::shutdown_backdrop();
}

void stop_backdrop_engine(std::unique_ptr<BackdropEngine> engine) {
    if (!engine) return;
    auto hung_up = std::chrono::steady_clock::now();
    engine->hang_up();
    if (engine->wait_exit(kBackdropQuitWait)) {
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - hung_up);
        base::log_info("zyv", "backdrop visual: engine stood down {} us after the hang-up",
                       us.count());
    } else {
        base::log_warn("zyv", "backdrop visual: engine still up at quit");
    }
}

}  // namespace zyv::startup
