/*
 * Starts a program with its output tied to pipes, empties those pipes on reader threads, and
 * meanwhile polls for the child's exit or a stop request. The readers are joined before the result
 * is returned, so the collected text is complete by then.
 */
#include "services/passes/convert/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/thread.h"
#include "base/utf8.h"

extern char** environ;

namespace zyv::services::passes {

std::size_t utf8_sequence_at(std::string_view s, std::size_t i) {
    const base::utf8::Char c = base::utf8::decode(s, i);
    return c.valid ? c.size : 0;
}

bool valid_utf8(std::string_view s) {
    return base::utf8::is_valid(s);
}

namespace {

// Reads `fd` to its end into `into`, then closes it.
void drain(int fd, std::string& into) {
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    ::close(fd);
}

// Closes whatever ends are still open on each way out of run_child; -1 marks an end already closed
// or handed to a reader.
struct Pipe {
    int read = -1, write = -1;
    ~Pipe() {
        if (read >= 0) ::close(read);
        if (write >= 0) ::close(write);
    }
};

}  // namespace

base::Result<ChildRun> run_child(const std::vector<std::string>& argv,
                                 const std::function<bool()>& stop, bool capture_out) {
    Pipe err, out;
    // O_CLOEXEC keeps children started at the same time by other threads from inheriting the write
    // end, which would delay the reader's end of stream. The dup2 actions below give this child
    // descriptors 1 and 2 without that flag.
    if (::pipe2(&err.read, O_CLOEXEC) != 0) return base::fail(std::strerror(errno));
    if (capture_out && ::pipe2(&out.read, O_CLOEXEC) != 0) return base::fail(std::strerror(errno));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (capture_out)
        posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so the message is made from `rc`, not errno.
    const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return base::fail(std::strerror(rc));
    ::close(err.write);
    // The parent's copy must be closed, or the reader would never see the end of the stream.
    err.write = -1;
    if (capture_out) {
        ::close(out.write);
        out.write = -1;
    }

    // `run` and `err_text` are declared before the threads that write to them, so they are
    // destroyed after these have joined.
    ChildRun run;
    std::string err_text;
    std::jthread err_reader =
        base::spawn_named("child-stderr", [fd = err.read, &err_text] { drain(fd, err_text); });
    err.read = -1;
    std::jthread out_reader;
    if (capture_out) {
        out_reader =
            base::spawn_named("child-stdout", [fd = out.read, &run] { drain(fd, run.out); });
        out.read = -1;
    }

    // Readable once the child exits, so the wait ends at once rather than at
    // the next look; without it the loop only sleeps between looks.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
        int status = 0;
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) {
            // A child ended by a signal has no exit code and gets -1, so it does not count as
            // succeeded.
            run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (got < 0 && errno != EINTR) {
            run.stopped = true;  // its state cannot be read: left alone
            break;
        }
        // Asked only after the exit check: a child already seen to have ended keeps its real
        // status.
        if (stop && stop()) {
            ::kill(pid, SIGKILL);
            // Waits for the killed child so that no zombie stays behind.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            run.stopped = true;
            break;
        }
        if (pidfd >= 0) {
            pollfd p{pidfd, POLLIN, 0};
            ::poll(&p, 1, 100);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (pidfd >= 0) ::close(pidfd);
    // Must come before `err_text` is moved, as the reader appends to it until the stream ends.
    err_reader.join();
    if (out_reader.joinable()) out_reader.join();
    run.err = std::move(err_text);
    return run;
}

}  // namespace zyv::services::passes
