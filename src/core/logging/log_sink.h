#pragma once
// The process's log sink: every record of level Info or more severe becomes one
// line on standard error, in logs/zyv.log of the data folder (moved aside to
// zyv.log.1 at 2 MiB) and in a ring of the newest 4000 lines for the console.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"

namespace zyv::core {

/// One line of the console ring.
struct LogLine {
    base::LogLevel level = base::LogLevel::Info;
    std::string time;  // local wall-clock time, "%H:%M:%S"
    std::string text;  // the formatted message

    friend bool operator==(const LogLine&, const LogLine&) = default;
};

/// An open log file: its descriptor (-1 when it could not be opened) and its
/// length at opening (0 when unknown).
struct OpenedLogFile {
    int fd = -1;
    std::uint64_t length = 0;
};

/// Creates the file's folder and missing parents (errors ignored) and opens the
/// file for appending, creating it when missing. Never fails: a file that cannot
/// be opened gives fd -1. The caller owns the descriptor.
OpenedLogFile open_log_file(const std::filesystem::path& path);

/// The ring holds this many lines; the file is rotated once it reaches 2 MiB.
inline constexpr std::size_t kLogRingLines = 4000;
inline constexpr std::uint64_t kLogRotateBytes = 2 * 1024 * 1024;

class LogSink {
public:
    /// Opens `path` (data folder / logs / zyv.log) and reserves the ring.
    explicit LogSink(std::filesystem::path path);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    /// Writes one record: Debug and Trace are dropped; the line goes to standard
    /// error first (outside the lock), then to the file and the ring together, so
    /// those two keep one order. Any thread.
    void write(const base::LogRecord& record);

    /// Copy of the ring, oldest first. Any thread.
    std::vector<LogLine> snapshot() const;
    /// Empties the ring; counts as one more line in `lines()`.
    void clear_lines();
    /// Lines added since start, plus one for every clear; raised under the
    /// lock and read without it, so the console can tell whether it must
    /// take a new copy.
    std::uint64_t lines() const { return lines_.load(std::memory_order_acquire); }
    /// Raised by one for every clear only, after the lock is released, so the
    /// console can tell that lines it copied earlier are gone.
    std::uint64_t clears() const { return clears_.load(std::memory_order_acquire); }

    const std::filesystem::path& path() const { return path_; }
    /// Bytes of the current file as counted for rotation: its length when it was
    /// opened plus every byte written since.
    std::uint64_t written() const;
    bool has_file() const;

private:
    void rotate_locked();

    const std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::vector<LogLine> ring_;  // fixed storage of kLogRingLines entries
    std::size_t head_ = 0;       // index of the oldest line
    std::size_t count_ = 0;
    int fd_ = -1;
    std::uint64_t written_ = 0;
    std::atomic<std::uint64_t> lines_{0};
    std::atomic<std::uint64_t> clears_{0};
};

/// The text a record becomes: "HH:MM:SS LEVEL message\n" with the level name
/// right-aligned in five characters.
std::string format_log_line(base::LogLevel level, std::string_view time, std::string_view text);

/// A new sink on data folder / logs / zyv.log.
std::unique_ptr<LogSink> log_sink_new(const std::filesystem::path& data_dir);

}  // namespace zyv::core
