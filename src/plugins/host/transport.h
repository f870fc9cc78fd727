#pragma once
// Requests to a running plugin process and the answers that come back: ids,
// the table of waiting calls, the writer and reader threads, time-outs, and
// ending a process.

#include <chrono>
#include <memory>
#include <string>

#include "base/result.h"
#include "plugins/host/host_types.h"

namespace zyv::plugins {

/// Longest answer line, in bytes.
inline constexpr std::size_t kMaxFrameLine = 1048576;

struct PendingCall {
    base::Receiver<Answer> answer;
    std::chrono::steady_clock::time_point sent_at;
    Duration timeout;
    std::string method;
    std::weak_ptr<PluginProcess> process;
    std::uint64_t id = 0;
};

/// Queues one request on the process; "the plugin exited" when it is dead.
base::Result<PendingCall> send_request(PluginHost& host, const std::shared_ptr<PluginProcess>& process,
                                       std::string_view method, const core::Json& params, Duration timeout);
/// Waits for the call's answer until its time-out (counted from sending).
Answer await_answer(PendingCall call);
void forget_pending(PluginProcess& process, std::uint64_t id);
void fail_pending(PluginProcess& process, const std::string& text);
/// Marks the process dead, fails its calls with "the plugin stopped", waits
/// up to `grace` for the child to exit, then kills the group.
void stop_process(PluginProcess& process, Duration grace);

/// "{method} got no answer within {seconds}s".
std::string no_answer_text(std::string_view method, Duration timeout);

/// Reads lines of at most `limit` bytes from a file descriptor.
class FrameLineReader {
public:
    FrameLineReader(int fd, std::size_t limit) : fd_(fd), limit_(limit) {}
    enum class Kind { Line, TooLong, End };
    /// The next line without its "\n"; a partial last line counts as a line.
    Kind next(std::string& line);

private:
    int fd_;
    std::size_t limit_;
    char buf_[8192];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool eof_ = false;
};

/// Starts "plugin-{id}-in" over the queue's receiving end and standard input.
base::Result<> start_writer(const std::string& plugin_id, base::Receiver<std::string> frames, Fd stdin_fd);
/// Starts "plugin-{id}-out" over standard output.
base::Result<> start_reader(const std::string& plugin_id, std::weak_ptr<PluginHost> host,
                            std::shared_ptr<PluginProcess> process, Fd stdout_fd);

}  // namespace zyv::plugins
