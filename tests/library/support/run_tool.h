#pragma once
// Runs a fixture-making tool with an argument vector (no shell).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zyv::library::testing_support {

/// True when the program ran and exited with status 0. Output is discarded.
inline bool run_tool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zyv::library::testing_support

namespace zyv::library::testing_support {

/// A short sine tone at `path`: FLAC or WAV straight from sox, MP3 through lame.
inline bool make_audio(const std::filesystem::path& path) {
    if (path.extension() == ".mp3") {
        const std::string wav = path.string() + ".wav";
        const bool ok = run_tool({"sox", "-n", "-r", "44100", "-c", "1", "-b", "16", wav, "synth", "0.2", "sine", "440"}) &&
                        run_tool({"lame", "--quiet", wav, path.string()});
        std::error_code ec;
        std::filesystem::remove(wav, ec);
        return ok;
    }
    return run_tool({"sox", "-n", "-r", "44100", "-c", "1", "-b", "16", path.string(), "synth", "0.2", "sine", "440"});
}

}  // namespace zyv::library::testing_support
