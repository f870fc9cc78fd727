#pragma once
// Audio files made at test time: our own 16-bit PCM WAV writer and a temporary
// folder that removes itself.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <chrono>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <sys/wait.h>

#include "support/scratch_folder.h"

namespace zyv::playback::testing {

struct TempDir {
    zyv::test::ScratchFolder scratch{"zyv-playback-"};
    const std::filesystem::path path = scratch.path();
    ~TempDir() {
        // A worker of the code under test may still be finishing a file in the
        // folder (a database journal, say); try again briefly rather than end
        // the test binary with an exception from a destructor.
        for (int attempt = 0; attempt < 50 && !scratch.remove(); ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }
};

/// Interleaved 16-bit samples into a canonical WAV file.
inline void write_wav16(const std::filesystem::path& p, const std::vector<std::int16_t>& samples, std::uint32_t rate,
                        std::uint16_t channels) {
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t data = std::uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(std::uint16_t(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(data);
    f.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(data));
}

/// Interleaved 32-bit float samples into a WAV file (format 3).
inline void write_wav_float(const std::filesystem::path& p, const std::vector<float>& samples,
                            std::uint32_t rate, std::uint16_t channels) {
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t data = std::uint32_t(samples.size() * 4);
    f.write("RIFF", 4);
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(3);
    u16(channels);
    u32(rate);
    u32(rate * channels * 4);
    u16(std::uint16_t(channels * 4));
    u16(32);
    f.write("data", 4);
    u32(data);
    f.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(data));
}

/// A deterministic stereo signal: a sine on the left, a different one on the
/// right, both with a slow ramp so that no two frames repeat.
inline std::vector<std::int16_t> test_signal(std::size_t frames, std::size_t offset = 0, double rate = 44100) {
    std::vector<std::int16_t> s(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i + offset) / rate;
        s[2 * i] = std::int16_t(std::lround(12000 * std::sin(2 * M_PI * 440 * t) + double((i + offset) % 997)));
        s[2 * i + 1] = std::int16_t(std::lround(9000 * std::sin(2 * M_PI * 660 * t) - double((i + offset) % 613)));
    }
    return s;
}

inline std::vector<float> to_float(const std::vector<std::int16_t>& s) {
    std::vector<float> f(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) f[i] = float(s[i]) * (1.0f / 32768.0f);
    return f;
}

/// Runs a program with arguments (no shell); true when it exits with 0.
/// What a shell command line printed on standard output (the test writes
/// the whole line itself; nothing outside comes in).
inline std::string run_shell(const std::string& cmd) {
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
    return out;
}

inline bool run_tool(const std::vector<std::string>& args) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace zyv::playback::testing
