#pragma once
// Shared pieces of the panel framework suites: a log recorder and an
// application object for the QObject services.

#include <QGuiApplication>

#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"
#include "panel_kit/qml_warnings.h"

namespace zyv::panel_api::testing {

/// Records every log line of one target while it lives.
class LogLines {
public:
    explicit LogLines(std::string target) : target_(std::move(target)) {
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.target != target_) return;
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(level_name(r.level)) + " " + std::string(r.text));
        });
    }
    ~LogLines() { base::set_log_sink({}); }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    static const char* level_name(base::LogLevel level) {
        switch (level) {
            case base::LogLevel::Error: return "ERROR";
            case base::LogLevel::Warn: return "WARN";
            case base::LogLevel::Info: return "INFO";
            default: return "DEBUG";
        }
    }
    std::string target_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

/// One application object per binary, on the offscreen platform; the one a
/// test's own main made when there is one.
inline QGuiApplication& gui_app() {
    test::fail_on_qml_warnings();
    if (auto* made = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return *made;
    static int argc = 1;
    static char name[] = "panel-api-test";
    static char* argv[] = {name, nullptr};
    static auto* app = new QGuiApplication(argc, argv);
    return *app;
}

}  // namespace zyv::panel_api::testing
