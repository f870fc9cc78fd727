#pragma once
// The log facade: every module logs through log(level, target, text). Until the
// log file exists (the settings store installs it as the sink) records go to
// standard error. Targets are module paths such as "zyv_playback::rt".

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace zyv::base {

enum class LogLevel { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

struct LogRecord {
    LogLevel level;
    std::string_view target;
    std::string_view text;
};

/// Receives every record at or above the facade's level. Called on the logging
/// thread; must be thread-safe.
using LogSink = std::function<void(const LogRecord&)>;

/// Replaces the sink (an empty function restores the standard-error sink).
void set_log_sink(LogSink sink);
/// Records below `max` (more verbose) are dropped before the sink. Default Info.
void set_log_level(LogLevel max);
LogLevel log_level();
bool log_enabled(LogLevel level);

void log(LogLevel level, std::string_view target, std::string_view text);

/// "ERROR", "WARN", "INFO", "DEBUG", "TRACE".
std::string_view level_name(LogLevel level);

template <class... Args>
void log_error(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
    if (log_enabled(LogLevel::Error)) log(LogLevel::Error, target, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_warn(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
    if (log_enabled(LogLevel::Warn)) log(LogLevel::Warn, target, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_info(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
    if (log_enabled(LogLevel::Info)) log(LogLevel::Info, target, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void log_debug(std::string_view target, fmt::format_string<Args...> f, Args&&... args) {
    if (log_enabled(LogLevel::Debug)) log(LogLevel::Debug, target, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace zyv::base
