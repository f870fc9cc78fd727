#pragma once
// Requests to a running plugin process and the answers that come back: ids,
// the table of waiting calls, the writer and reader threads, time-outs, and
// ending a process.

#include <chrono>
#include <functional>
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

/// Whether a member an object result gives twice is taken (the later one)
/// or fails the call with "malformed result: duplicate field `{}`".
enum class Repeats : std::uint8_t { LaterWins, Refused };

/// Queues one request on the process; "the plugin exited" when it is dead.
base::Result<PendingCall> send_request(PluginHost& host,
                                       const std::shared_ptr<PluginProcess>& process,
                                       std::string_view method, const core::Json& params,
                                       Duration timeout, Repeats repeats = Repeats::LaterWins);
/// Waits for the call's answer until its time-out (counted from sending).
Answer await_answer(PendingCall call);
/// The same; when it gives up, an answer that still comes is handed to
/// `on_late` on the process's reader thread instead of being dropped.
Answer await_answer_or_late(PendingCall call, std::function<void(Answer)> on_late);
void forget_pending(PluginProcess& process, std::uint64_t id);
void fail_pending(PluginProcess& process, const std::string& text);
/// Marks the process dead, fails its calls with "the plugin stopped", waits
/// up to `grace` for the child to exit, kills the group and joins the pipe
/// threads. Never with the host lock held.
void stop_process(PluginProcess& process, Duration grace);

/// "{method} got no answer within {seconds}s".
std::string no_answer_text(std::string_view method, Duration timeout);

/// Reads lines of at most `limit` bytes from a file descriptor.
class FrameLineReader {
public:
    /// `wake_fd` (-1: none) ends the reading as at end of stream once raised.
    FrameLineReader(int fd, std::size_t limit, int wake_fd = -1) : fd_(fd), wake_fd_(wake_fd), limit_(limit) {}
    enum class Kind { Line, TooLong, End };
    /// The next line without its "\n"; a partial last line counts as a line.
    Kind next(std::string& line);
    /// The line just read ended with the stream rather than a "\n".
    bool cut() const { return cut_; }

private:
    int fd_;
    int wake_fd_;
    std::size_t limit_;
    char buf_[8192];
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool eof_ = false;
    bool cut_ = false;
};

/// Starts "plugin-{id}-in" among the process's pipe threads, over the
/// queue's receiving end and the (non-blocking) standard input.
base::Result<> start_writer(PluginProcess& process, base::Receiver<std::string> frames, Fd stdin_fd);
/// Starts "plugin-{id}-out" among the process's pipe threads, over standard
/// output. It reaches the host through the process's link.
base::Result<> start_reader(PluginProcess& process, Fd stdout_fd);

}  // namespace zyv::plugins
