/*
 * Moves requests to a plugin process and routes its answers back by id. send_request files a
 * one-slot channel under a fresh id and queues the encoded frame; the writer thread puts queued
 * frames on the plugin's stdin, and the reader thread matches each stdout line to the waiting call
 * or to the callback left by a caller that gave up. Whoever takes an id's entry out under
 * pending_mutex decides that call's outcome. A process ends through its output ending,
 * stop_process or its destructor; the last two set `dead` first, which tells the reader that the
 * end was intended. Pipe threads are joined with child_mutex released.
 */
#include "plugins/host/transport.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <cstring>
#include <optional>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "core/json/json_in.h"
#include "plugins/host/host.h"
#include "plugins/wire/frames.h"

namespace zyv::plugins {

namespace {

constexpr std::string_view kTarget = "zyv_plugins::host";

void writer_loop(const std::string& plugin_id, base::Receiver<std::string> frames, Fd stdin_fd, int wake_fd) {
    // A plugin that has gone makes the write fail with EPIPE; the signal
    // must not end the whole program.
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    // Blocks the signal for this thread alone, so the mask of the rest of the program stays as it
    // was.
    pthread_sigmask(SIG_BLOCK, &pipe_signal, nullptr);
    while (auto line = frames.recv()) {
        int error = 0;
        if (!write_all_or_wake(stdin_fd.get(), *line, wake_fd, error)) {
            base::log_debug(kTarget, "plugin {}: stdin closed: {}", plugin_id, std::strerror(error));
            break;
        }
    }
    // Closing the pipe shows the plugin end of input. The queue is closed next, so that
    // send_request can fail at once instead of queueing frames with no writer left.
    stdin_fd.reset();
    frames.close();
}

// Runs on the reader thread once output has ended. If `dead` is already set, a stop or the
// destructor caused the end, so the host is left alone and no crash is counted. Locks are taken
// link first, then host.
void end_of_output(PluginProcess& process) {
    // Dropped only once the link is let go: it is an older process, and its
    // threads are joined as it goes.
    std::shared_ptr<PluginProcess> earlier;
    if (!process.dead.load()) {
        std::lock_guard link_lock(process.host_link->mutex);
        if (PluginHost* host = process.host_link->host) {
            bool crash_stopped = false;
            {
                std::lock_guard lock(host->mutex);
                auto* running = std::get_if<PhaseRunning>(&host->phase);
                // The host may have moved on to another process or phase; a crash counts only if
                // this process is the one it runs.
                if (running != nullptr && running->process.get() == &process) {
                    base::log_warn(kTarget, "plugin {}: exited unexpectedly", process.plugin_id);
                    // This thread must not drop the last handle of its own
                    // process: the host keeps it until someone else does.
                    earlier = std::exchange(host->ended, std::move(running->process));
                    // The exchange above left the Running phase with a null process; record_crash
                    // replaces that phase before the host lock is released, so no other thread
                    // sees it.
                    crash_stopped = record_crash(*host);
                }
            }
            host->phase_changed.notify_all();
            // Still under the link lock, so the host cannot go meanwhile.
            if (crash_stopped) tell_crash_stop(*host);
        }
    }
    // Waiting calls are failed after the host's phase has changed, so a caller that retries on
    // this error no longer finds the ended process as the running one.
    process.dead.store(true);
    fail_pending(process, "the plugin exited");
    // Nothing more can be sent, so the writer ends now rather than when the
    // process is dropped.
    process.frames.close();
    std::lock_guard lock(process.child_mutex);
    // The wait stands first in the condition so that it happens at every log level; only the
    // message depends on Debug.
    if (wait_exit_until(process.child, std::chrono::milliseconds(500)) && base::log_enabled(base::LogLevel::Debug))
        base::log_debug(kTarget, "plugin {}: exit status {}", process.plugin_id, process.child.status().value_or(0));
    kill_process_group(process.child);
}

void reader_loop(PluginProcess& process, Fd stdout_fd, int wake_fd) {
    FrameLineReader reader(stdout_fd.get(), kMaxFrameLine, wake_fd);
    std::string line;
    while (true) {
        auto kind = reader.next(line);
        if (kind == FrameLineReader::Kind::End) break;
        if (kind == FrameLineReader::Kind::TooLong) {
            base::log_warn(kTarget, "plugin {}: dropped a frame over {} bytes", process.plugin_id, kMaxFrameLine);
            // The line was never parsed, so its id is unknown: the call it answered keeps waiting
            // until its time-out.
            continue;
        }
        if (line.empty()) continue;
        AnswerFrame frame = parse_answer_frame(line);
        if (auto* dropped = std::get_if<UnroutableAnswer>(&frame)) {
            // A stop of ours cut the plugin off in the middle of an answer:
            // the half line is no fault of the plugin's.
            if (reader.cut() && process.dead.load())
                base::log_debug(kTarget, "plugin {}: stopped inside a frame", process.plugin_id);
            else
                base::log_warn(kTarget, "plugin {}: {}", process.plugin_id, dropped->text);
            continue;
        }
        auto& routed = std::get<RoutedAnswer>(frame);
        std::optional<base::Sender<Answer>> waiting;
        std::function<void(Answer)> late;
        bool refuse_repeats = false;
        {
            // Lookup and removal share one lock, so an id is answered once; a second answer to it
            // ends in the debug message below.
            std::lock_guard lock(process.pending_mutex);
            auto it = process.pending.find(routed.id);
            if (it != process.pending.end()) {
                waiting = std::move(it->second);
                process.pending.erase(it);
            } else if (auto given_up = process.late.find(routed.id);
                       given_up != process.late.end()) {
                late = std::move(given_up->second);
                process.late.erase(given_up);
            }
            refuse_repeats = process.refuse_repeats.erase(routed.id) > 0;
        }
        // Only a successful result is checked; an error answer passes unchanged. With member "a"
        // given twice, the caller gets "malformed result: duplicate field `a`".
        if (refuse_repeats && routed.outcome && !routed.repeated_member.empty())
            routed.outcome = base::fail(
                fmt::format("malformed result: duplicate field `{}`", routed.repeated_member));
        if (waiting) {
            waiting->try_send(std::move(routed.outcome));
        } else if (late) {
            // Runs without pending_mutex, so the callback may send another request on this
            // process. No further answer is read until it returns, so it must not wait for one.
            late(std::move(routed.outcome));
        } else {
            base::log_debug(kTarget, "plugin {}: late or unknown answer to {}", process.plugin_id, routed.id);
        }
    }
    end_of_output(process);
    stdout_fd.reset();
}

}  // namespace

// Clearing `pending` drops the senders, which wakes waiting calls with a closed channel. The join
// comes last and outside child_mutex: the reader uses this object by reference and takes that
// mutex in end_of_output.
PluginProcess::~PluginProcess() {
    dead.store(true);
    frames.close();
    {
        std::lock_guard lock(pending_mutex);
        pending.clear();
        late.clear();
    }
    {
        std::lock_guard lock(child_mutex);
        kill_process_group(child);
    }
    if (threads) threads->stop_and_join();
}

// Buffered bytes left after one newline serve the next call. For "a\nb" the calls give "a", then
// "b" with cut() true, then End. An empty line is still a Line.
FrameLineReader::Kind FrameLineReader::next(std::string& line) {
    line.clear();
    cut_ = false;
    bool too_long = false;
    bool any = false;
    while (true) {
        if (pos_ == len_) {
            if (eof_) break;
            ssize_t n = read_or_wake(fd_, buf_, sizeof buf_, wake_fd_);
            // End of stream, a read error and a wake all end the reading for good, since eof_ is
            // never reset.
            if (n <= 0) {
                eof_ = true;
                break;
            }
            pos_ = 0;
            len_ = std::size_t(n);
        }
        any = true;
        const char* start = buf_ + pos_;
        const void* nl = std::memchr(start, '\n', len_ - pos_);
        std::size_t take = nl ? std::size_t(static_cast<const char*>(nl) - start) : len_ - pos_;
        if (!too_long) {
            // With a limit of 10 and 8 bytes held, 2 more fit but 3 make the line too long. The
            // rest is then skipped up to the newline without being stored, so memory stays bounded
            // and the next line starts in the right place.
            if (line.size() + take > limit_) {
                too_long = true;
                line.clear();
            } else {
                line.append(start, take);
            }
        }
        pos_ += take;
        if (nl) {
            ++pos_;
            return too_long ? Kind::TooLong : Kind::Line;
        }
    }
    if (!any) return Kind::End;
    cut_ = true;
    return too_long ? Kind::TooLong : Kind::Line;
}

std::string no_answer_text(std::string_view method, Duration timeout) {
    // Through double: a float count of 15 s in nanoseconds is already off and
    // would read 15.000001.
    const auto secs = static_cast<float>(std::chrono::duration<double>(timeout).count());
    // A timeout of 1500 ms reads "1.5s".
    return fmt::format("{} got no answer within {}s", method, secs);
}

base::Result<PendingCall> send_request(PluginHost& host,
                                       const std::shared_ptr<PluginProcess>& process,
                                       std::string_view method, const core::Json& params,
                                       Duration timeout, Repeats repeats) {
    if (process->dead.load()) return base::fail("the plugin exited");
    // The counter belongs to the host, not the process, so ids are not reused after a restart.
    std::uint64_t id = host.next_request_id.fetch_add(1);
    auto [tx, rx] = base::make_channel<Answer>(1);
    {
        // The entry must be in place before the frame is queued, or a quick answer would find
        // nobody waiting.
        std::lock_guard lock(process->pending_mutex);
        process->pending.insert_or_assign(id, std::move(tx));
        if (repeats == Repeats::Refused) process->refuse_repeats.insert(id);
    }
    if (!process->frames.send(encode_request(id, method, params))) {
        forget_pending(*process, id);
        return base::fail("the plugin exited");
    }
    // Time runs from queueing, so a slow write uses up the call's time. The weak pointer keeps a
    // waiting call from holding the process alive.
    return PendingCall{std::move(rx), std::chrono::steady_clock::now(), timeout, std::string(method), process, id};
}

namespace {

// The answer, or the plugin's exit, within what is left of the call's time;
// nothing when the time ran out.
std::optional<Answer> answer_in_time(PendingCall& call) {
    // Takes an answer that is already there even if the time has run out.
    auto [status, answer] = call.answer.try_recv();
    if (status == base::RecvStatus::Ok) return std::move(*answer);
    if (status == base::RecvStatus::Closed) return Answer(base::fail("the plugin exited"));
    auto spent = std::chrono::steady_clock::now() - call.sent_at;
    // With a 10 s timeout, a wait begun 4 s after sending has 6 s left; one begun after 12 s has
    // zero, not a negative time.
    Duration left = spent < call.timeout ? call.timeout - spent : Duration::zero();
    std::tie(status, answer) = call.answer.recv_for(left);
    if (status == base::RecvStatus::Ok) return std::move(*answer);
    if (status == base::RecvStatus::Closed) return Answer(base::fail("the plugin exited"));
    return std::nullopt;
}

}  // namespace

Answer await_answer(PendingCall call) {
    if (auto answer = answer_in_time(call)) return std::move(*answer);
    if (auto process = call.process.lock()) forget_pending(*process, call.id);
    return base::fail(no_answer_text(call.method, call.timeout));
}

Answer await_answer_or_late(PendingCall call, std::function<void(Answer)> on_late) {
    if (auto answer = answer_in_time(call)) return std::move(*answer);
    if (auto process = call.process.lock()) {
        bool handed_over = false;
        {
            std::lock_guard lock(process->pending_mutex);
            if (process->pending.erase(call.id) > 0) {
                // refuse_repeats keeps the id, so a late answer gets the same duplicate check as
                // one in time.
                process->late.insert_or_assign(call.id, std::move(on_late));
                handed_over = true;
            }
        }
        // Not pending any more: the reader took the answer just now and is
        // handing it over, or the process ended.
        if (!handed_over) {
            // Needs no time limit: whoever removed the entry either sends on its channel or drops
            // the sender, and both end the wait.
            if (auto got = call.answer.recv()) return std::move(*got);
            return base::fail("the plugin exited");
        }
    }
    return base::fail(no_answer_text(call.method, call.timeout));
}

void forget_pending(PluginProcess& process, std::uint64_t id) {
    std::lock_guard lock(process.pending_mutex);
    process.pending.erase(id);
    process.refuse_repeats.erase(id);
}

// The maps are emptied under the lock, but the sends happen after it. Callbacks in `late` are
// dropped without being run, since no answer came for them.
void fail_pending(PluginProcess& process, const std::string& text) {
    std::map<std::uint64_t, base::Sender<Answer>> taken;
    std::map<std::uint64_t, std::function<void(Answer)>> given_up;
    {
        std::lock_guard lock(process.pending_mutex);
        taken.swap(process.pending);
        given_up.swap(process.late);
        process.refuse_repeats.clear();
    }
    for (auto& [id, tx] : taken) tx.try_send(base::fail(text));
}

// Setting `dead` first makes send_request refuse new calls and keeps the reader from counting a
// crash. A callback on the reader thread must not call this, as it would join its own thread. A
// caller holding the host lock could block the join, because end_of_output may be waiting for that
// lock.
void stop_process(PluginProcess& process, Duration grace) {
    process.dead.store(true);
    fail_pending(process, "the plugin stopped");
    process.frames.close();
    {
        std::lock_guard lock(process.child_mutex);
        if (grace > Duration::zero())
            wait_exit_until(process.child, std::chrono::duration_cast<std::chrono::milliseconds>(grace));
        // Also runs when the child left within the grace, for whatever remains in its group.
        // child_mutex is released before the join because the reader needs it to finish.
        kill_process_group(process.child);
    }
    if (process.threads) process.threads->stop_and_join();
}

base::Result<> start_writer(PluginProcess& process, base::Receiver<std::string> frames, Fd stdin_fd) {
    auto fd = std::make_shared<Fd>(std::move(stdin_fd));
    try {
        // The thread gets copies of the id and wake descriptor and owns the queue end and stdin,
        // so the writer does not touch the process object.
        process.threads->start("plugin-" + process.plugin_id + "-in",
                               [id = process.plugin_id, frames = std::move(frames), fd,
                                wake = process.threads->wake_fd()]() mutable {
                                   writer_loop(id, std::move(frames), std::move(*fd), wake);
                               });
    } catch (const std::system_error& e) {
        return base::fail(fmt::format("could not start the writer: {}", e.what()));
    }
    return {};
}

base::Result<> start_reader(PluginProcess& process, Fd stdout_fd) {
    auto fd = std::make_shared<Fd>(std::move(stdout_fd));
    try {
        // Captures a plain reference, not a shared handle, which would keep the process alive from
        // its own thread. The reference holds because the destructor joins this thread before the
        // members go.
        process.threads->start("plugin-" + process.plugin_id + "-out",
                               [&process, fd, wake = process.threads->wake_fd()] {
                                   reader_loop(process, std::move(*fd), wake);
                               });
    } catch (const std::system_error& e) {
        return base::fail(fmt::format("could not start the reader: {}", e.what()));
    }
    return {};
}

}  // namespace zyv::plugins
