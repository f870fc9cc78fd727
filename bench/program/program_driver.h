#pragma once
// What the benchmarks that start the zyv program itself share: the generated
// library of 20,000 tagged files, a virtual display, a fresh home for each
// start, the control socket's client and the readings of a process taken from
// /proc (resident memory, CPU time). One benchmark thread; children are
// started by their argument vectors.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ipc/json.h"

namespace zyv::bench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// 250 artists × 8 albums × 10 tracks of half a second, four formats.
constexpr int kLibraryFiles = 20000;
/// The prefix of every temporary folder these benchmarks make.
constexpr char kOwnDirPrefix[] = "zyv-bench-program-";

/// Prints "<who>: <what>" on standard error and exits 1. `who` is set once by
/// the benchmark's main.
[[noreturn]] void die(const std::string& what);
void set_bench_name(const char* who);

double seconds_since(Clock::time_point start);

std::vector<char*> argv_of(std::vector<std::string>& args);
/// Runs a program by its argument vector; its standard output when it exits 0.
std::optional<std::string> run(std::vector<std::string> args);

/// A temporary folder named with kOwnDirPrefix, removed with its contents
/// when the object goes.
struct OwnDir {
    OwnDir();
    ~OwnDir();
    OwnDir(const OwnDir&) = delete;
    OwnDir& operator=(const OwnDir&) = delete;
    fs::path path;
};

/// Removes `path` only when it lies inside `own`, a folder a run made (named
/// with kOwnDirPrefix), never a cache or home of the user's nor another run's.
void remove_own(const fs::path& own, const fs::path& path);

/// The library folder: ZYV_BENCH_MUSIC when given (generated there on the
/// first run and kept), otherwise generated inside `own`.
fs::path bench_music(const fs::path& own);
/// The audio files under `music` (the formats the generator writes), sorted.
std::vector<std::string> audio_files(const fs::path& music);

/// The CPUs this process may run on.
int usable_cpus();

/// While it lives, this thread runs on the first `count` of its CPUs (all of
/// them when `count` is 0 or more than it has): a child started meanwhile
/// inherits that set, and its thread pools size themselves by it.
class CpuLimit {
public:
    explicit CpuLimit(int count);
    ~CpuLimit();
    CpuLimit(const CpuLimit&) = delete;
    CpuLimit& operator=(const CpuLimit&) = delete;

private:
    std::vector<unsigned char> saved_;  // the thread's own cpu_set_t
};

/// A virtual display of our own when there is none (DISPLAY is then set for
/// the children); stopped when the object goes.
struct Display {
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    pid_t xvfb = 0;
};

/// A PulseAudio server with a null sink, for a program that plays through
/// ALSA's pulse plugin at the sink's pace: PULSE_SERVER when set, else the
/// user's own when it answers, else one of our own under `own`, stopped when
/// the object goes.
struct Pulse {
    explicit Pulse(const fs::path& own);
    ~Pulse();
    Pulse(const Pulse&) = delete;
    Pulse& operator=(const Pulse&) = delete;
    pid_t pid = 0;
    std::string server;  // "unix:<socket>"
};

/// One line-based JSON-RPC client on the program's control socket.
class Control {
public:
    /// Connects once the program listens, or fails when `program` has exited.
    static std::optional<Control> connect(const fs::path& socket, pid_t program,
                                          Clock::time_point deadline);
    Control(Control&& o) noexcept;
    Control& operator=(Control&& o) noexcept;
    ~Control();
    /// The answer's result, or nothing on an error answer or a closed socket.
    std::optional<ipc::Json> call(const std::string& method, ipc::Json params);

private:
    explicit Control(int fd) : fd_(fd) {}
    std::optional<std::string> read_line();

    int fd_ = -1;
    int last_id_ = 0;
    std::string buffer_;
};

/// ZYV_BENCH_PROGRAM when set (another build to compare on the same
/// machine), else `built`.
std::string program_binary(const char* built);

/// zyv (`binary`) started on a fresh data folder under `home` whose settings name the
/// library folders `roots` and the output device. The cache folder `cache`
/// may be shared by several starts: it holds the graphics stack's compiled
/// shaders (Qt's and the GL driver's, shared on a desktop by every program
/// that draws with them); the program's own part of it starts empty.
/// Standard output and error go to home/zyv.log. `extra_env` is added to
/// the environment. The program is killed when the object goes.
class Program {
public:
    Program(const std::string& binary, const fs::path& own, const fs::path& home,
            const fs::path& cache, const std::vector<fs::path>& roots, const std::string& device,
            const std::vector<std::string>& extra_env, Clock::time_point deadline);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    const fs::path& log() const { return log_; }
    Control& control() { return *control_; }
    /// Kills the program and exits with `why` and the log's path.
    [[noreturn]] void fail(const std::string& why);
    /// Asks the library for a search until it reports `expected` files.
    void wait_for_files(std::size_t expected, Clock::time_point deadline);
    /// Asks for rescans until one is taken, then until the next one is taken
    /// (the library takes one only while no job runs); the instant the first
    /// was taken.
    Clock::time_point rescan_to_end(Clock::time_point deadline);
    /// Ends it with SIGTERM and waits.
    void stop();

private:
    pid_t pid_ = 0;
    fs::path log_;
    std::optional<Control> control_;
};

/// The resident size of process `pid` in megabytes (10^6 bytes), from its
/// smaps roll-up; 0 when it cannot be read.
double resident_mb(pid_t pid);
/// User and system CPU time of process `pid` (all its threads) in seconds;
/// with `thread`, of that thread of it alone.
double cpu_seconds(pid_t pid, pid_t thread = 0);

struct Spread {
    double min, median, max;
};
Spread spread_of(std::vector<double> v);

}  // namespace zyv::bench
