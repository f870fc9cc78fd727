/*
 * Logs dropped values through one function, which a flag kept per thread can silence for a scope.
 */
#include "core/json/lenient.h"

#include "base/log.h"

namespace zyv::core {

namespace {
thread_local bool quiet_drops = false;
}

// An outer quiet scope wins: passing false inside it does not bring the warnings back.
QuietDrops::QuietDrops(bool quiet) : was_(quiet_drops) { quiet_drops = was_ || quiet; }
QuietDrops::~QuietDrops() { quiet_drops = was_; }

void warn_dropped(const base::Error& error) {
    if (quiet_drops) return;
    base::log_warn("zyv_core::settings::lenient",
                   "settings: dropping a value that no longer parses: {}", error.message);
}

}  // namespace zyv::core
