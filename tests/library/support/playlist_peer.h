#pragma once
// Another program's playlist parser as a peer (tests/library/scanner/
// playlist_peer.py, through Debian's Python GObject bindings): it writes
// M3U, PLS and XSPF files and reads them back as JSON. Run with an argument
// vector, no shell.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace zyv::library::testing_support {

inline const std::filesystem::path kPlaylistPeer =
    std::filesystem::path(ZYV_SOURCE_DIR) / "tests/library/scanner/playlist_peer.py";

/// Runs the peer with these arguments; its standard output, or none when it
/// fails.
inline std::optional<std::string> run_playlist_peer(const std::vector<std::string>& args) {
    std::vector<std::string> full = {"/usr/bin/python3", kPlaylistPeer.string()};
    full.insert(full.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : full) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buf[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

/// Whether the peer runs here (scripts/setup installs it).
inline bool playlist_peer_available() {
    return std::filesystem::exists("/usr/bin/python3") &&
           run_playlist_peer({"parse", "/dev/null"}).has_value();
}

}  // namespace zyv::library::testing_support
