#pragma once
// The warnings and infos the code logs while a test runs, kept for it to
// read; the sink is put back to none when the capture goes.

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace zyv::test {

class LogCapture {
public:
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            std::lock_guard lock(mutex_);
            lines_.push_back({r.level, std::string(r.target), std::string(r.text)});
        });
    }
    ~LogCapture() { base::set_log_sink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        base::LogLevel level;
        std::string target, text;
    };
    std::vector<Line> warnings() const {
        std::lock_guard lock(mutex_);
        std::vector<Line> out;
        for (const auto& l : lines_)
            if (l.level == base::LogLevel::Warn) out.push_back(l);
        return out;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace zyv::test
