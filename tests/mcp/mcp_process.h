/*
 * Starts the program with its three standard streams on pipes and lets a test talk to it line by
 * line. The constructor spawns the child and keeps the parent's pipe ends; send() writes one line,
 * and read_line() takes the next from a buffer that outlives the call, so surplus bytes are not
 * lost. The functions that drain a stream read to its end and so belong after the exit. The
 * destructor kills a child that has not been reaped.
 */
#pragma once
// zyv-mcp as a child process, spoken to over its standard input and output.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// POSIX leaves the declaration of environ to the program.
extern char** environ;

namespace zyv::mcp::testing {

class McpProcess {
public:
    explicit McpProcess(std::vector<std::string> args, std::vector<std::string> env = {}) {
        int in[2], out[2], err[2];
        // Close-on-exec keeps the child from inheriting the parent's ends; holding the write end
        // of its own input, it would never see end of file. The copies that dup2 makes on 0, 1 and
        // 2 lose the flag.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_adddup2(&fa, err[1], 2);
        std::vector<std::string> argv_text{ZYV_MCP_BINARY};
        argv_text.insert(argv_text.end(), args.begin(), args.end());
        // Holds pointers into argv_text, which must not change before the spawn.
        std::vector<char*> argv;
        for (auto& a : argv_text) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> env_text = env;
        std::vector<char*> envp;
        // An empty env passes on the test's own environment; a non-empty one replaces it entirely.
        if (env.empty()) {
            for (char** e = environ; *e; ++e) envp.push_back(*e);
        } else {
            for (auto& e : env_text) envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        // posix_spawn returns an error number; -1 in pid_ keeps the destructor from killing
        // anything.
        if (posix_spawn(&pid_, ZYV_MCP_BINARY, &fa, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
    }
    ~McpProcess() {
        close_input();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) ::close(out_);
        if (err_ >= 0) ::close(err_);
    }

    bool send(const std::string& line) {
        std::string bytes = line + "\n";
        // A partial write counts as a failure.
        return ::write(in_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }

    /// The next line of standard output; nullopt at its end or after `wait`.
    std::optional<std::string> read_line(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            // Each round gets only what is left of the one deadline, so output arriving in pieces
            // cannot extend the wait.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{out_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char buf[65536];
            ssize_t n = ::read(out_, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            buffer_.append(buf, static_cast<std::size_t>(n));
        }
    }

    std::optional<std::string> call(const std::string& line) {
        if (!send(line)) return std::nullopt;
        return read_line();
    }

    /// Waits for the exit; the status, or -1 when it did not end in time.
    int wait_exit(std::chrono::milliseconds wait = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + wait;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                // The child is reaped and its number may be reused, so the destructor must not
                // signal it.
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            ::usleep(10000);
        }
        return -1;
    }

    /// Everything written to standard error (after the exit).
    std::string error_output() {
        std::string all;
        char buf[4096];
        for (ssize_t n; (n = ::read(err_, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
        return all;
    }
    /// What is left on standard output after the exit.
    std::string remaining_output() {
        // Starts with bytes that read_line() took from the pipe but did not hand out.
        std::string all = buffer_;
        char buf[4096];
        for (ssize_t n; (n = ::read(out_, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
        return all;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string buffer_;
};

}  // namespace zyv::mcp::testing
