/*
 * Builds file actions and attributes for one posix_spawnp call and frees both before looking at
 * its result, so success and failure share the cleanup.
 */
#include "app/startup/quiet_spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>

namespace zyv::startup {

base::Result<pid_t> spawn_quiet(std::vector<std::string> argv) {
    if (argv.empty()) return base::fail(std::string("no program to start"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child's own pid its group id.
    posix_spawnattr_setpgroup(&attr, 0);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    // The pointers lead into argv's strings, which stay alive through the spawn; exec needs the
    // closing null.
    args.push_back(nullptr);
    pid_t child = -1;
    const int rc = ::posix_spawnp(&child, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawnp returns its error number, so errno is not consulted.
    if (rc != 0) return base::fail(std::string(std::strerror(rc)));
    return child;
}

}  // namespace zyv::startup
