/*
 * Starts a plugin's program as a child process and turns its standard error into log lines.
 * spawn_plugin_process makes the pipes and the PipeThreads before the child, so a failure there
 * leaves no process behind. It then resolves the program, has spawn_child run posix_spawn, and
 * lets go of the child's pipe ends. A thread drains standard error through log_stderr_lines, while
 * the other two pipe ends go to the caller in the SpawnedPlugin.
 */
#include "plugins/process/spawn.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "base/log.h"
#include "plugins/process/search_path.h"
#include "plugins/wire/text_rules.h"

extern char** environ;

namespace zyv::plugins {

namespace {

constexpr std::string_view kTarget = "zyv_plugins::process";

// Inherited entries that an override names are dropped before ours are appended, so each
// overridden name appears once and no reader has to pick between duplicates.
std::vector<std::string> plugin_environment(const std::filesystem::path& folder) {
    const std::pair<std::string, std::string> overrides[] = {
        {"PATH", plugin_search_path(folder)},
        {"PYTHONDONTWRITEBYTECODE", "1"},
        {"PYTHONUNBUFFERED", "1"},
        {"PYTHONUTF8", "1"},
    };
    std::vector<std::string> env;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        std::string_view entry(*e);
        bool replaced = false;
        // The '=' right after the name decides a match: for PATH, "PATH=/bin" is replaced, while
        // "PATH_X=1" has '_' at index 4 and is kept.
        for (const auto& [name, value] : overrides)
            replaced = replaced || (entry.starts_with(name) && entry.size() > name.size() && entry[name.size()] == '=');
        if (!replaced) env.emplace_back(entry);
    }
    for (const auto& [name, value] : overrides) env.push_back(name + "=" + value);
    return env;
}

}  // namespace

base::Result<ChildHandle> spawn_child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                      const std::filesystem::path* cwd, const int fds[3], bool new_group) {
    // The pointers borrow the strings' buffers, so argv and env must stay unchanged until
    // posix_spawn returns. argv needs at least the program, as argv[0] is read below.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int k = 0; k < 3; ++k) {
        if (fds[k] >= 0) posix_spawn_file_actions_adddup2(&actions, fds[k], k);
    }
    if (cwd != nullptr) posix_spawn_file_actions_addchdir_np(&actions, cwd->c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Blocked and ignored signals would otherwise pass from the calling thread's process to the
    // plugin across exec; an empty mask and default actions undo both.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    if (new_group) {
        flags |= POSIX_SPAWN_SETPGROUP;
        // Group 0 means a new group whose id is the child's own pid.
        posix_spawnattr_setpgroup(&attr, 0);
    }
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, flags);

    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno. It does not search PATH, so a
    // bare program name must be resolved before this call.
    int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return base::fail(std::strerror(rc));
    return ChildHandle(pid);
}

void log_stderr_lines(const std::string& plugin_id, int fd, int wake_fd) {
    std::string line;
    bool overflow = false;
    // Decoding waits for the whole line, so a character split between two reads stays intact.
    // Trimming also drops the '\r' of a CRLF ending.
    auto flush = [&] {
        const std::string text = lossy_utf8(line);
        const std::string_view kept = trim_end_unicode_space(text);
        if (!kept.empty()) base::log_info(kTarget, "plugin {}: {}", plugin_id, kept);
        line.clear();
        overflow = false;
    };
    char buf[8192];
    while (true) {
        ssize_t n = read_or_wake(fd, buf, sizeof buf, wake_fd);
        if (n <= 0) break;
        for (ssize_t k = 0; k < n; ++k) {
            if (buf[k] == '\n') {
                flush();
            } else if (!overflow) {
                // A line of 5000 bytes keeps its first 4096; the other 904 are skipped until the
                // newline, where flush clears the flag.
                if (line.size() < kMaxStderrLine) {
                    line += buf[k];
                } else {
                    overflow = true;
                }
            }
        }
    }
    if (!line.empty()) flush();
}

base::Result<SpawnedPlugin> spawn_plugin_process(const std::string& plugin_id, const Command& command,
                                                 const std::filesystem::path& folder) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the original descriptors out of the child, while the copies dup2 makes
    // on 0, 1 and 2 survive. A child that inherited in_w would hold its own input open and never
    // see its end.
    if (::pipe2(in, O_CLOEXEC) != 0) return base::fail(fmt::format("could not start: {}", std::strerror(errno)));
    Fd in_r(in[0]), in_w(in[1]);
    if (::pipe2(out, O_CLOEXEC) != 0) return base::fail(fmt::format("could not start: {}", std::strerror(errno)));
    Fd out_r(out[0]), out_w(out[1]);
    if (::pipe2(err, O_CLOEXEC) != 0) return base::fail(fmt::format("could not start: {}", std::strerror(errno)));
    Fd err_r(err[0]), err_w(err[1]);
    auto threads = PipeThreads::create();
    if (!threads) return base::fail(fmt::format("could not start: {}", threads.error().message));

    // A bare program name is looked up along the plugin's own search path,
    // the PATH the child gets.
    std::filesystem::path program = command.program;
    if (program.native().find('/') == std::string::npos) {
        auto found = find_in_search_path(program.native(), plugin_search_path(folder));
        if (!found) return base::fail(fmt::format("could not start: {}", std::strerror(ENOENT)));
        program = *found;
    }
    std::vector<std::string> argv{program.native()};
    argv.insert(argv.end(), command.args.begin(), command.args.end());
    const int fds[3] = {in_r.get(), out_w.get(), err_w.get()};
    auto child = spawn_child(argv, plugin_environment(folder), &folder, fds, true);
    if (!child) return base::fail(fmt::format("could not start: {}", child.error().message));
    // As long as this side held out_w or err_w, reading the other end would not report end of file
    // after the child exits.
    in_r.reset();
    out_w.reset();
    err_w.reset();

    // A pipe's two ends have separate status flags, so the child's standard input still blocks as
    // usual.
    int flags = ::fcntl(in_w.get(), F_GETFL);
    if (flags >= 0) ::fcntl(in_w.get(), F_SETFL, flags | O_NONBLOCK);

    SpawnedPlugin spawned{std::move(*child), std::move(in_w), std::move(out_r), std::move(*threads)};
    auto err_fd = std::make_shared<Fd>(std::move(err_r));
    try {
        spawned.threads->start("plugin-" + plugin_id + "-stderr",
                               [id = plugin_id, err_fd, wake = spawned.threads->wake_fd()] {
                                   log_stderr_lines(id, err_fd->get(), wake);
                                   err_fd->reset();
                               });
    } catch (const std::system_error& e) {
        // The plugin runs on without its log. Left open but unread, the pipe could fill and block
        // the plugin in a write.
        err_fd->reset();
        base::log_warn(kTarget, "plugin {}: stderr goes unread: {}", plugin_id, e.what());
    }
    return spawned;
}

}  // namespace zyv::plugins
