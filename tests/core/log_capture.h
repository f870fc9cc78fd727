/*
 * Takes over the base log sink for the life of one object and, under a mutex, keeps the text of
 * each matching warning for a test to read.
 */
#pragma once
// Collects the lenient warnings logged while it lives.

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace zyv::core::testing {

class LenientLog {
public:
    LenientLog() {
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.target != "zyv_core::settings::lenient" || r.level != base::LogLevel::Warn)
                return;
            std::lock_guard lock(mutex_);
            lines_.emplace_back(r.text);
        });
    }
    // The sink's lambda holds this, so it must be replaced before the members go.
    ~LenientLog() { base::set_log_sink({}); }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

inline constexpr const char* kDropped = "settings: dropping a value that no longer parses: ";

}  // namespace zyv::core::testing
