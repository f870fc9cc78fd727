/*
 * Keeps the process's one sink behind an atomic pointer that install_logger sets once. The console
 * functions load that pointer without the install mutex and give an empty or zero answer while it
 * is null.
 */
#include "core/logging/logger.h"

#include "core/settings/paths.h"

#include <atomic>
#include <mutex>

namespace zyv::core {

namespace {

// Built once and never freed: threads may still log while the process exits.
std::atomic<LogSink*> g_sink{nullptr};
std::mutex g_install_mutex;

}  // namespace

bool install_logger(const std::filesystem::path& data_dir) {
    // Of two threads installing at once, the second waits here, then finds the pointer set and
    // returns false without opening the file again.
    std::lock_guard lock(g_install_mutex);
    if (g_sink.load(std::memory_order_acquire)) return false;
    LogSink* sink = log_sink_new(data_dir).release();
    // Stored before the facade gets its callback, so once records flow the console functions
    // already find the sink that receives them.
    g_sink.store(sink, std::memory_order_release);
    base::set_log_sink([sink](const base::LogRecord& r) { sink->write(r); });
    base::set_log_level(base::LogLevel::Info);
    return true;
}

bool install_logger() {
    return install_logger(data_dir());
}

std::optional<std::filesystem::path> installed_log_file_path() {
    if (LogSink* sink = g_sink.load(std::memory_order_acquire)) return sink->path();
    return std::nullopt;
}

std::vector<LogLine> log_lines_snapshot() {
    LogSink* sink = g_sink.load(std::memory_order_acquire);
    return sink ? sink->snapshot() : std::vector<LogLine>{};
}

void clear_log_lines() {
    if (LogSink* sink = g_sink.load(std::memory_order_acquire)) sink->clear_lines();
}

std::uint64_t log_revision() {
    LogSink* sink = g_sink.load(std::memory_order_acquire);
    return sink ? sink->lines() : 0;
}

std::uint64_t log_lines_generation() {
    LogSink* sink = g_sink.load(std::memory_order_acquire);
    return sink ? sink->clears() : 0;
}

}  // namespace zyv::core
