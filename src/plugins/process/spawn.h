#pragma once
// Starting a plugin program: working folder, environment, three pipes and a
// process group of its own. Always an argument vector, never a shell.

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "plugins/process/child.h"
#include "plugins/process/pipe_threads.h"

namespace zyv::plugins {

/// The program and its arguments, as resolved from the manifest's entry.
struct Command {
    std::filesystem::path program;
    std::vector<std::string> args;
    bool operator==(const Command&) const = default;
};

/// A started plugin. Its standard error already belongs to the thread
/// "plugin-{id}-stderr" in `threads`, which logs each line; the owner of the
/// child adds its other pipe threads there and joins them all.
struct SpawnedPlugin {
    ChildHandle child;
    Fd stdin_fd;  // non-blocking: writes wait on the wake as well
    Fd stdout_fd;
    std::unique_ptr<PipeThreads> threads;
};

/// Fails with "could not start: {}" or "could not attach to the plugin's pipes".
base::Result<SpawnedPlugin> spawn_plugin_process(const std::string& plugin_id, const Command& command,
                                                 const std::filesystem::path& folder);

/// Longest standard-error line that reaches the log, in bytes.
inline constexpr std::size_t kMaxStderrLine = 4096;

/// Reads `fd` to its end (or until `wake_fd` is raised), logging each
/// non-blank line as "plugin {id}: {line}".
void log_stderr_lines(const std::string& plugin_id, int fd, int wake_fd = -1);

/// posix_spawn of `argv` with the given environment, working folder and file
/// actions: `fds[0..2]` become the child's standard input, output and error
/// (-1 leaves the slot alone). Any thread. The error text is the system's.
base::Result<ChildHandle> spawn_child(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                                      const std::filesystem::path* cwd, const int fds[3], bool new_group);

}  // namespace zyv::plugins
