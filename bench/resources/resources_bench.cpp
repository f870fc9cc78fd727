// What the program costs a person while it sits on the desktop: zyv started
// on 20,000 tracks (the generated library of bench/program, and one longer
// track of its own to play), the default package applied after the scan,
// side by side with a bare Qt Quick window of the same size on the same
// window system (bare_window.h) in the same run:
//
//   cpu/playing-default: the program's CPU over 10 s while the track plays
//       through a paced output (PulseAudio's null sink through ALSA's pulse
//       plugin; a server of our own when none runs), its frames a second in
//       the line, against the bare window redrawing at that same rate;
//   cpu/paused-default, cpu/stopped-default: percent of one core over 10 s
//       while the track is paused, and after it stopped, against 1 %, each
//       once what the pause or the stop set moving has come to rest;
//   memory/default-20k: resident memory after the scan with the package
//       applied, settled, against the bare window's after it has drawn.
//
// Frames are counted on both sides from the scene graph's own render-loop
// log (one "frame rendered" line a frame), so both pay for the same lines.
// Rounds alternate the program and the window (a fresh program each round),
// so the machine's noise falls on both; the lines give medians, with the
// minimum and maximum of the rounds, and CPU time a frame beside percent.
//
// ZYV_BENCH_MUSIC, ZYV_BENCH_PROGRAM: as for bench/scan. ZYV_BENCH_ROUNDS sets
// the rounds (3); ZYV_BENCH_DETAIL prints each round, the threads' shares of
// the CPU and the resident memory by what is mapped. Without a DISPLAY an Xvfb
// of our own is started.

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "program/program_driver.h"
#include "resources/bare_window.h"

extern char** environ;

using namespace zyv::bench;
using zyv::ipc::Json;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(180);
constexpr double kMeasureSecs = 10.0;
constexpr auto kSettle = std::chrono::seconds(3);
constexpr char kRenderLog[] = "QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true";

void sleep_for(std::chrono::duration<double> d) {
    std::this_thread::sleep_for(d);
}

// Lines of the render loop's log that end a frame, in either loop's words.
std::size_t frames_logged(const fs::path& log) {
    std::ifstream in(log);
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);)
        if (line.find("qt.scenegraph.time.renderloop") != std::string::npos &&
            (line.find("frame rendered in") != std::string::npos ||
             line.find("Frame rendered with") != std::string::npos))
            ++n;
    return n;
}

// Waits until the window has drawn no frame for two seconds (what a pause or
// a stop set moving, such as peak caps falling, has come to rest), or 30 s.
void wait_for_rest(const fs::path& log) {
    const auto limit = Clock::now() + std::chrono::seconds(30);
    std::size_t seen = frames_logged(log);
    auto since = Clock::now();
    while (Clock::now() < limit && Clock::now() - since < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::size_t now = frames_logged(log);
        if (now != seen) {
            seen = now;
            since = Clock::now();
        }
    }
}

struct Reading {
    double percent = 0;  // of one core
    double fps = 0;
};

// CPU seconds of each thread of `pid` by its name (threads of one name added).
std::map<std::string, double> thread_seconds(pid_t pid) {
    std::map<std::string, double> out;
    std::error_code ec;
    for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        // Software rendering's workers are numbered; one line for all of them.
        if (name.starts_with("llvmpipe-")) name = "llvmpipe-*";
        out[name] += cpu_seconds(pid, std::stoi(task.path().filename().string()));
    }
    return out;
}

// CPU and frames of `pid` over kMeasureSecs; with ZYV_BENCH_DETAIL the
// threads that took more than 0.1 % of a core, under `what`.
Reading measure(pid_t pid, const fs::path& log, const char* what) {
    const bool detail = std::getenv("ZYV_BENCH_DETAIL") != nullptr;
    const auto threads0 = detail ? thread_seconds(pid) : std::map<std::string, double>{};
    const double cpu0 = cpu_seconds(pid);
    const std::size_t frames0 = frames_logged(log);
    const auto start = Clock::now();
    sleep_for(std::chrono::duration<double>(kMeasureSecs));
    const double cpu1 = cpu_seconds(pid);
    const double wall = seconds_since(start);
    const std::size_t frames1 = frames_logged(log);
    if (detail) {
        std::string line;
        for (const auto& [name, secs] : thread_seconds(pid)) {
            const auto before = threads0.find(name);
            const double pct =
                100.0 * (secs - (before == threads0.end() ? 0 : before->second)) / wall;
            if (pct > 0.1) line += fmt::format(" {} {:.1f} %,", name, pct);
        }
        std::fprintf(stderr, "%s threads:%s\n", what, line.c_str());
    }
    return {100.0 * (cpu1 - cpu0) / wall, double(frames1 - frames0) / wall};
}

// Two minutes of a changing tone over pulsing noise, so every visualizer
// has something to follow; tagged like the library's tracks.
fs::path make_track(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path track = folder / "Long Night.flac";
    if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
              "aevalsrc=exprs='0.35*sin(2*PI*(220+180*sin(2*PI*0.2*t))*t)+0.25*(random(0)-0.5)*"
              "pow(abs(sin(2*PI*2*t)),4)|0.35*sin(2*PI*(330+120*sin(2*PI*0.3*t))*t)+0.25*"
              "(random(1)-0.5)*pow(abs(sin(2*PI*2*t)),4)':s=44100:d=120",
              "-metadata", "title=Long Night", "-metadata", "artist=Artist Bench", "-metadata",
              "album=Album Bench", "-c:a", "flac", track.string()}))
        die("ffmpeg could not make the track to play");
    return track;
}

// CPU milliseconds a frame: percent of one core is 10 ms of CPU a second.
double ms_a_frame(const Reading& r) {
    return r.fps > 0 ? 10.0 * r.percent / r.fps : 0;
}

// With ZYV_BENCH_DETAIL: the resident memory of `pid` by what is mapped (a
// library's file, the heap, anonymous pages), the largest first, under `what`.
void print_resident_detail(pid_t pid, const char* what) {
    if (std::getenv("ZYV_BENCH_DETAIL") == nullptr) return;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, double> kib;
    std::string mapping = "[anonymous]";
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Rss:")) {
            kib[mapping] += std::atof(line.c_str() + 4);
            continue;
        }
        // A mapping's header: address range, perms, offset, device, inode, name.
        const auto dash = line.find('-');
        if (dash == std::string::npos || dash == 0 || line.find(':') < dash) continue;
        std::istringstream fields(line);
        std::string range, perms, offset, dev, inode, name;
        fields >> range >> perms >> offset >> dev >> inode;
        std::getline(fields >> std::ws, name);
        mapping = name.empty() ? "[anonymous]" : fs::path(name).filename().string();
    }
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, k] : kib) rows.emplace_back(k, name);
    std::sort(rows.rbegin(), rows.rend());
    std::string line;
    for (std::size_t i = 0; i < rows.size() && i < 16; ++i)
        line += fmt::format(" {} {:.1f} MB,", rows[i].second, rows[i].first * 1024.0 / 1e6);
    std::fprintf(stderr, "%s resident:%s\n", what, line.c_str());
}

struct Round {
    Reading playing, paused, stopped, bare;
    double resident = 0, bare_resident = 0;
};

// The bare window in a child of this binary at `fps`, measured. Like the
// program, it starts on a cache folder of its own made afresh, so both
// compile their shaders (Qt's and Mesa's caches cold), which leaves more
// resident than loading them compiled would.
void bare_round(const std::string& self, const fs::path& own, int width, int height, double fps,
                Round& round) {
    const fs::path log = own / "bare.log";
    const fs::path cache = own / "bare-cache";
    remove_own(own, cache);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("XDG_CACHE_HOME=")) env.emplace_back(v);
    }
    env.push_back("XDG_CACHE_HOME=" + cache.string());
    env.push_back(kRenderLog);
    auto envp = argv_of(env);
    std::vector<std::string> args = {self, "--bare-window", std::to_string(width),
                                     std::to_string(height), std::to_string(fps)};
    auto argv = argv_of(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        die("the bare window could not be started");
    posix_spawn_file_actions_destroy(&actions);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (frames_logged(log) < 10) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            die("the bare window ended; see " + log.string());
        if (Clock::now() > deadline) die("the bare window drew nothing; see " + log.string());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    sleep_for(kSettle);
    round.bare_resident = resident_mb(pid);
    print_resident_detail(pid, "bare window");
    round.bare = measure(pid, log, "bare window");
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

Round program_round(const std::string& self, const OwnDir& own, const fs::path& music,
                    const fs::path& play, const fs::path& track, std::size_t expected,
                    const std::string& pulse, int index) {
    Round round;
    const fs::path home = own.path / ("home-" + std::to_string(index));
    const auto deadline = Clock::now() + kStartLimit;
    int width = 0, height = 0;
    // Every round starts with no compiled shader kept (the program's own
    // cache folder holds Qt's and Mesa's too), as the bare window's does.
    remove_own(own.path, own.path / "cache");
    {
        Program zyv(program_binary(ZYV_PROGRAM), own.path, home, own.path / "cache", {music, play},
                    "pulse", {kRenderLog, "PULSE_SERVER=" + pulse}, deadline);
        zyv.wait_for_files(expected, deadline);
        // A fresh data folder opens the empty-window notice; the figures are
        // the default package's, applied as a user picks it. A rescan to its
        // end lets the window lay the package out and draw it.
        if (!zyv.control().call("debug.workspace", Json{{"name", "(Default)"}}))
            zyv.fail("the default package could not be applied");
        (void)zyv.rescan_to_end(deadline);
        // What stays: the program gives memory back a moment after a scan.
        sleep_for(kSettle);
        round.resident = resident_mb(zyv.pid());
        print_resident_detail(zyv.pid(), "program");
        auto windows = zyv.control().call("debug.windows", Json(nullptr));
        if (!windows || !windows->contains("windows") || (*windows)["windows"].empty())
            zyv.fail("no window to measure");
        const Json& w = (*windows)["windows"][0];
        width = int(w["width"].get<double>());
        height = int(w["height"].get<double>());

        auto transport = [&](const char* method) {
            if (!zyv.control().call(method, Json(nullptr)))
                zyv.fail(std::string(method) + " failed");
        };
        if (!zyv.control().call("queue.add",
                                Json{{"paths", Json::array({track.string()})}, {"mode", "now"}}))
            zyv.fail("the track could not be queued");
        // Playing once the position moves.
        for (;;) {
            auto s = zyv.control().call("transport.status", Json(nullptr));
            if (s && (*s)["playing"] == true && (*s)["position_secs"].is_number() &&
                (*s)["position_secs"].get<double>() > 0.2)
                break;
            if (Clock::now() > deadline) zyv.fail("the track did not start playing");
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        sleep_for(kSettle);
        round.playing = measure(zyv.pid(), zyv.log(), "playing");
        transport("transport.pause");
        wait_for_rest(zyv.log());
        round.paused = measure(zyv.pid(), zyv.log(), "paused");
        transport("transport.stop");
        wait_for_rest(zyv.log());
        round.stopped = measure(zyv.pid(), zyv.log(), "stopped");
        zyv.stop();
    }
    remove_own(own.path, home);
    bare_round(self, own.path, width, height, std::max(1.0, round.playing.fps), round);
    if (std::getenv("ZYV_BENCH_DETAIL"))
        std::fprintf(stderr,
                     "round %d: playing %.1f %% %.1f fps, paused %.1f %% %.1f fps, stopped %.1f %% "
                     "%.1f fps, bare %.1f %% %.1f fps; %.0f MB vs %.0f MB\n",
                     index, round.playing.percent, round.playing.fps, round.paused.percent,
                     round.paused.fps, round.stopped.percent, round.stopped.fps, round.bare.percent,
                     round.bare.fps, round.resident, round.bare_resident);
    return round;
}

std::vector<double> each(const std::vector<Round>& rounds, double (*of)(const Round&)) {
    std::vector<double> v;
    for (const auto& r : rounds) v.push_back(of(r));
    return v;
}

void print_idle_line(const char* figure, const std::vector<Round>& rounds,
                     double (*percent)(const Round&), double (*fps)(const Round&)) {
    const Spread p = spread_of(each(rounds, percent));
    const Spread f = spread_of(each(rounds, fps));
    std::printf(
        "cpu/%s: %.2f %% ratio %.2f vs target-1 (percent of one core over %.0f s, %.1f frames a "
        "second; median of %zu rounds, min %.2f %%, max %.2f %%)\n",
        figure, p.median, p.median / 1.0, kMeasureSecs, f.median, rounds.size(), p.min, p.max);
}

}  // namespace

int main(int argc, char** argv) {
    set_bench_name("resources");
    if (argc == 5 && std::strcmp(argv[1], "--bare-window") == 0)
        return bare_window_main(argc, argv, std::atoi(argv[2]), std::atoi(argv[3]),
                                std::atof(argv[4]));
    if (argc != 1) die("usage: bench_resources");
    const std::string self = fs::read_symlink("/proc/self/exe");

    const OwnDir own;
    const fs::path music = bench_music(own.path);
    const auto files = audio_files(music);
    if (files.empty()) die("no audio files under " + music.string());
    const fs::path play = own.path / "play";
    const fs::path track = make_track(play);

    int rounds = 3;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    Display display;
    Pulse pulse(own.path);
    std::vector<Round> results;
    for (int i = 0; i < rounds; ++i)
        results.push_back(
            program_round(self, own, music, play, track, files.size() + 1, pulse.server, i));

    const Spread ours = spread_of(each(results, [](const Round& r) { return r.playing.percent; }));
    const Spread bare = spread_of(each(results, [](const Round& r) { return r.bare.percent; }));
    const Spread ratio =
        spread_of(each(results, [](const Round& r) { return r.playing.percent / r.bare.percent; }));
    const Spread fps = spread_of(each(results, [](const Round& r) { return r.playing.fps; }));
    const Spread bare_fps = spread_of(each(results, [](const Round& r) { return r.bare.fps; }));
    const double our_ms =
        spread_of(each(results, [](const Round& r) { return ms_a_frame(r.playing); })).median;
    const double bare_ms =
        spread_of(each(results, [](const Round& r) { return ms_a_frame(r.bare); })).median;
    std::printf(
        "cpu/playing-default: %.1f %% ratio %.2f vs bare-window (percent of one core over %.0f s "
        "at %.1f frames a second, %.1f ms CPU a frame; the bare window %.1f %% at %.1f frames a "
        "second, %.1f ms a frame; median of %zu rounds, ratio min %.2f, max %.2f)\n",
        ours.median, ratio.median, kMeasureSecs, fps.median, our_ms, bare.median, bare_fps.median,
        bare_ms, results.size(), ratio.min, ratio.max);
    print_idle_line(
        "paused-default", results, [](const Round& r) { return r.paused.percent; },
        [](const Round& r) { return r.paused.fps; });
    print_idle_line(
        "stopped-default", results, [](const Round& r) { return r.stopped.percent; },
        [](const Round& r) { return r.stopped.fps; });
    const Spread mb = spread_of(each(results, [](const Round& r) { return r.resident; }));
    const Spread bare_mb = spread_of(each(results, [](const Round& r) { return r.bare_resident; }));
    const Spread mb_ratio =
        spread_of(each(results, [](const Round& r) { return r.resident / r.bare_resident; }));
    std::printf(
        "memory/default-%zuk: %.0f MB ratio %.2f vs bare-window (resident, the default package "
        "applied after the scan, settled; the bare window %.0f MB; median of %zu rounds, min %.0f "
        "MB, max %.0f MB)\n",
        files.size() / 1000, mb.median, mb_ratio.median, bare_mb.median, results.size(), mb.min,
        mb.max);
    return 0;
}
