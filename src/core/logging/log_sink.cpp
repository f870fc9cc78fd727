/*
 * Turns a log record into one line of text and carries it to standard error, the log file and an
 * in-memory ring. The descriptor, its byte count and the ring's head and count share one mutex, so
 * the file write, a rotation it triggers and the ring insert are a single step to other threads.
 * When the file cannot be opened the descriptor stays -1, and records still reach the other two
 * outputs.
 */
#include "core/logging/log_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <fmt/format.h>

namespace zyv::core {

namespace {

std::string local_time_text() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local struct; localtime would share one static buffer between threads
    // that log at once.
    localtime_r(&now, &local);
    char buf[16];
    std::size_t n = std::strftime(buf, sizeof buf, "%H:%M:%S", &local);
    return std::string(buf, n);
}

// Writes the whole text; returns the bytes that reached the file.
std::uint64_t write_fully(int fd, std::string_view text) {
    std::uint64_t done = 0;
    // A write may take only part of the text, so the loop goes on with the rest. An interrupted
    // call is retried; another error drops the remainder, and the count covers just the bytes
    // taken.
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        done += static_cast<std::uint64_t>(n);
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return done;
}

}  // namespace

OpenedLogFile open_log_file(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    OpenedLogFile opened;
    opened.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (opened.fd < 0) return opened;
    struct stat st;
    // An existing file's size counts towards rotation, so restarts do not reset the limit.
    if (::fstat(opened.fd, &st) == 0) opened.length = static_cast<std::uint64_t>(st.st_size);
    return opened;
}

std::string format_log_line(base::LogLevel level, std::string_view time, std::string_view text) {
    return fmt::format("{} {:>5} {}\n", time, base::level_name(level), text);
}

LogSink::LogSink(std::filesystem::path path) : path_(std::move(path)), ring_(kLogRingLines) {
    auto opened = open_log_file(path_);
    fd_ = opened.fd;
    written_ = opened.length;
}

LogSink::~LogSink() {
    if (fd_ >= 0) ::close(fd_);
}

void LogSink::write(const base::LogRecord& record) {
    if (record.level == base::LogLevel::Debug || record.level == base::LogLevel::Trace) return;
    std::string time = local_time_text();
    std::string line = format_log_line(record.level, time, record.text);
    // Before the lock, so a slow terminal never holds up the file.
    write_fully(STDERR_FILENO, line);

    std::lock_guard lock(mutex_);
    if (fd_ >= 0) written_ += write_fully(fd_, line);
    // Checked after the write, so a line is not split between two files: 2,097,100 bytes plus a
    // line of 60 passes 2,097,152 and rotates with that line already in the old file.
    if (written_ >= kLogRotateBytes) rotate_locked();
    LogLine entry{record.level, std::move(time), std::string(record.text)};
    // A full ring overwrites its oldest line and moves the head on, from 3999 back to 0. Until
    // then the new line goes just past the newest: head 0 and count 5 fill slot 5.
    if (count_ == kLogRingLines) {
        ring_[head_] = std::move(entry);
        head_ = (head_ + 1) % kLogRingLines;
    } else {
        ring_[(head_ + count_) % kLogRingLines] = std::move(entry);
        ++count_;
    }
    lines_.fetch_add(1, std::memory_order_acq_rel);
}

// The caller holds mutex_, which is not recursive, so this must not lock it again.
void LogSink::rotate_locked() {
    if (fd_ >= 0) ::close(fd_);
    auto aside = path_;
    aside.replace_extension("log.1");
    ::unlink(aside.c_str());
    ::rename(path_.c_str(), aside.c_str());
    auto opened = open_log_file(path_);
    fd_ = opened.fd;
    written_ = opened.length;
}

std::vector<LogLine> LogSink::snapshot() const {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    out.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) out.push_back(ring_[(head_ + i) % kLogRingLines]);
    return out;
}

void LogSink::clear_lines() {
    {
        std::lock_guard lock(mutex_);
        // Assigning empty entries lets go of the old strings while the ring keeps its 4000 slots,
        // which the index arithmetic relies on.
        for (std::size_t i = 0; i < count_; ++i) ring_[(head_ + i) % kLogRingLines] = LogLine{};
        head_ = 0;
        count_ = 0;
        lines_.fetch_add(1, std::memory_order_acq_rel);
    }
    clears_.fetch_add(1, std::memory_order_acq_rel);
}

std::uint64_t LogSink::written() const {
    std::lock_guard lock(mutex_);
    return written_;
}

bool LogSink::has_file() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

std::unique_ptr<LogSink> log_sink_new(const std::filesystem::path& data_dir) {
    return std::make_unique<LogSink>(data_dir / "logs" / "zyv.log");
}

}  // namespace zyv::core
