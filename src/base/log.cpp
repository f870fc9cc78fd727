/*
 * Filters records by a global level and hands those that pass to a replaceable sink, or to
 * standard error while none is set. The level and the generation counter are atomics, so reading
 * them takes no lock; the sink pointer is guarded by the slot's mutex.
 */
#include "base/log.h"
#include "base/log_sink_generation.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace zyv::base {

namespace {

std::atomic<int> g_level{static_cast<int>(LogLevel::Info)};

// Never destroyed: worker threads may still log while the process exits.
struct SinkSlot {
    std::mutex mutex;
    std::shared_ptr<const LogSink> sink;
};
SinkSlot& slot() {
    static SinkSlot* s = new SinkSlot;
    return *s;
}

void stderr_sink(const LogRecord& r) {
    std::fprintf(stderr, "%.*s %.*s: %.*s\n", int(level_name(r.level).size()), level_name(r.level).data(),
                 int(r.target.size()), r.target.data(), int(r.text.size()), r.text.data());
}

}  // namespace

std::string_view level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "ERROR";
        case LogLevel::Warn: return "WARN";
        case LogLevel::Info: return "INFO";
        case LogLevel::Debug: return "DEBUG";
        case LogLevel::Trace: return "TRACE";
    }
    return "INFO";
}

namespace {
std::atomic<std::uint64_t> g_sink_generation{0};
}

void set_log_sink(LogSink sink) {
    std::shared_ptr<const LogSink> next;
    // An empty function leaves the pointer null, which log() takes as standard error. The
    // generation moves on in that case too.
    if (sink) next = std::make_shared<const LogSink>(std::move(sink));
    std::lock_guard lock(slot().mutex);
    slot().sink = std::move(next);
    g_sink_generation.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t log_sink_generation() { return g_sink_generation.load(std::memory_order_relaxed); }

void set_log_level(LogLevel max) { g_level.store(static_cast<int>(max), std::memory_order_relaxed); }
LogLevel log_level() { return static_cast<LogLevel>(g_level.load(std::memory_order_relaxed)); }
// Larger numbers are more verbose: at Info (3), Warn (2) passes and Debug (4) does not.
bool log_enabled(LogLevel level) { return static_cast<int>(level) <= g_level.load(std::memory_order_relaxed); }

void log(LogLevel level, std::string_view target, std::string_view text) {
    if (!log_enabled(level)) return;
    std::shared_ptr<const LogSink> sink;
    {
        // Only the pointer is copied under the lock, so a sink may itself log without deadlocking.
        // The copy keeps the sink alive during the call, and a replaced sink can therefore still
        // receive a record already under way.
        std::lock_guard lock(slot().mutex);
        sink = slot().sink;
    }
    LogRecord record{level, target, text};
    if (sink)
        (*sink)(record);
    else
        stderr_sink(record);
}

}  // namespace zyv::base
