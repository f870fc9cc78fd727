#include "core/json/lenient.h"

#include "base/log.h"

namespace zyv::core {

void warn_dropped(const base::Error& error) {
    base::log_warn("zyv_core::settings::lenient",
                   "settings: dropping a value that no longer parses: {}", error.message);
}

}  // namespace zyv::core
