#pragma once
// Audio fixtures made by the encoders at test time, and independent
// readers (mutagen, ffmpeg) to check what the tag layer read or wrote.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "library/support/temp_dir.h"

extern char** environ;

namespace zyv::library::tag_testing {

/// Runs a program (no shell); its standard output when it exits with 0.
inline std::optional<std::string> run_capture(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipefd[2];
    if (::pipe(pipefd) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipefd[1]);
    std::string out;
    if (rc == 0) {
        char buf[4096];
        ssize_t n;
        while ((n = ::read(pipefd[0], buf, sizeof buf)) > 0)
            out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(pipefd[0]);
    if (rc != 0) return std::nullopt;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return out;
}

inline bool run(std::vector<std::string> args) {
    return run_capture(std::move(args)).has_value();
}

/// A half-second tone encoded by ffmpeg into the container the extension
/// names, with the given ffmpeg metadata pairs and extra output options.
inline bool make_tone(const std::filesystem::path& out,
                      std::vector<std::pair<std::string, std::string>> meta = {},
                      std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {
        "ffmpeg",    "-nostdin", "-y",
        "-loglevel", "error",    "-f",
        "lavfi",     "-i",       "sine=frequency=440:duration=0.5:sample_rate=44100"};
    for (auto& e : extra) args.push_back(e);
    for (auto& [k, v] : meta) {
        args.push_back("-metadata");
        args.push_back(k + "=" + v);
    }
    args.push_back(out.string());
    return run(args);
}

/// Python run by the system interpreter with mutagen; its output.
inline std::optional<std::string> python(const std::string& script,
                                         std::vector<std::string> args = {}) {
    std::vector<std::string> argv = {"/usr/bin/python3", "-c", script};
    for (auto& a : args) argv.push_back(a);
    return run_capture(argv);
}

/// The MD5 of the decoded audio, which no tag change may alter.
inline std::optional<std::string> decode_hash(const std::filesystem::path& p) {
    return run_capture({"ffmpeg", "-nostdin", "-loglevel", "error", "-i", p.string(), "-map", "0:a",
                        "-f", "md5", "-"});
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void spit(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zyv::library::tag_testing
