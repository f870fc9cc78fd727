// What the program keeps resident while a person works in it: zyv started on
// a small library of short tracks, the default package applied, the tracks
// playing through a paced output (PulseAudio's null sink; a server of our
// own when none runs), then round after round every window and editor the
// menus offer is opened and closed (through the actions their entries run)
// and the packages are switched, each building its panels and tearing down
// those before, ending on the default one:
//
//   memory_use/rounds-default: resident memory after the last round against
//       the same after the first warm round (the first round loads what every
//       window needs once: its components, fonts, shaders); the line lists
//       every round and the growth a warm round;
//   memory_use/window-closed: in the last round, for each window, resident
//       memory before it opens, while it is open and after it closed; the
//       line gives the window that kept the most of what it took, the ratio
//       what it kept over what it took;
//   memory_use/resident-used: resident memory after the last round against
//       the same before the first window opened: what using the program for
//       a while costs over starting it.
//
// ZYV_BENCH_PROGRAM: as for bench/scan. ZYV_BENCH_ROUNDS sets the rounds (8,
// at least 3); ZYV_BENCH_DETAIL prints each window's readings. Without a
// DISPLAY an Xvfb of our own is started.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "program/program_driver.h"

using namespace zyv::bench;
using zyv::ipc::Json;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(180);
constexpr auto kStepLimit = std::chrono::seconds(30);
// Long enough for what a closing window frees to be handed back.
constexpr auto kSettle = std::chrono::milliseconds(1500);
constexpr int kAlbums = 4;
constexpr int kTracksPerAlbum = 10;
constexpr int kTrackSecs = 4;

// The windows and editors the menus and a track's menu open, by the action
// each entry runs; an editor's action carries its track where it needs one.
struct Opener {
    const char* name;
    const char* action;
    const char* data;
};
constexpr Opener kOpeners[] = {
    {"settings", "zyv::OpenSettings", nullptr},
    {"equaliser", "zyv::OpenEqualizer", nullptr},
    {"signals", "zyv::OpenSignals", nullptr},
    {"statistics", "zyv::OpenStats", nullptr},
    {"tasks", "zyv::OpenTasks", nullptr},
    {"health", "zyv::OpenHealth", nullptr},
    {"console", "zyv::OpenConsole", nullptr},
    {"welcome", "zyv::OpenWelcome", nullptr},
    {"about", "zyv::OpenAbout", nullptr},
    {"power-search", "zyv::OpenPowerSearch", nullptr},
    {"duplicates", "zyv::FindDuplicates", nullptr},
    {"genre-tagger", "zyv::TagGenres", nullptr},
    {"bookmark-editor", "zyv::AddNamedBookmark", nullptr},
    {"title-editor", "zyv::RenameTrack", "1"},
};

// Packages without shaders of their own, which would ask before they run;
// the default last, so every round ends where it began.
constexpr const char* kPackages[] = {"Critters", "Dentreck",        "Metro",
                                     "Vinylux",  "Llama (Klangor)", "(Default)"};

void sleep_for(std::chrono::milliseconds d) {
    std::this_thread::sleep_for(d);
}

std::vector<std::string> make_music(const fs::path& music) {
    std::vector<std::string> files;
    for (int a = 0; a < kAlbums; ++a) {
        const fs::path dir =
            music / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(a));
        fs::create_directories(dir);
        for (int t = 1; t <= kTracksPerAlbum; ++t) {
            const fs::path file = dir / fmt::format("Track {:02}.flac", t);
            if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                      fmt::format("sine=frequency={}:duration={}", 220 + 40 * t, kTrackSecs),
                      "-metadata", fmt::format("title=Song {} {}", a, t), "-metadata",
                      fmt::format("artist=Artist {}", a), "-metadata",
                      fmt::format("album=Album {}", a), "-metadata", fmt::format("track={}", t),
                      file.string()}))
                die("ffmpeg could not make the tracks");
            files.push_back(file.string());
        }
    }
    return files;
}

class Session {
public:
    explicit Session(Program& zyv) : zyv_(zyv) {}

    Json call(const std::string& method, Json params) {
        auto answer = zyv_.control().call(method, std::move(params));
        if (!answer) zyv_.fail(method + " failed");
        return *answer;
    }

    std::set<std::uint64_t> windows() {
        std::set<std::uint64_t> ids;
        const Json answer = call("debug.windows", Json(nullptr));
        for (const auto& w : answer["windows"]) ids.insert(w["id"].get<std::uint64_t>());
        return ids;
    }

    // The first window listed once one is shown.
    std::uint64_t main_window() {
        const auto deadline = Clock::now() + kStepLimit;
        for (;;) {
            if (const auto ids = windows(); !ids.empty()) return *ids.begin();
            if (Clock::now() > deadline) zyv_.fail("no window open");
            sleep_for(std::chrono::milliseconds(20));
        }
    }

    void action(const std::string& name, const char* data, std::uint64_t window) {
        Json params{{"name", name}, {"window", window}};
        if (data) params["data"] = data;
        call("debug.action", std::move(params));
    }

    // Runs the opener and waits for its window; its id.
    std::uint64_t open(const Opener& o, std::uint64_t main) {
        const auto before = windows();
        action(o.action, o.data, main);
        const auto deadline = Clock::now() + kStepLimit;
        for (;;) {
            for (auto id : windows())
                if (!before.contains(id)) return id;
            if (Clock::now() > deadline) zyv_.fail(std::string("no window for ") + o.name);
            sleep_for(std::chrono::milliseconds(20));
        }
    }

    void close(std::uint64_t window, const char* name) {
        action("zyv::CloseWindow", nullptr, window);
        const auto deadline = Clock::now() + kStepLimit;
        while (windows().contains(window)) {
            if (Clock::now() > deadline) zyv_.fail(std::string("the window stayed: ") + name);
            sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Applies the package and waits until its layout stands in the window.
    void apply(const char* package) {
        const std::string before = call("debug.panels", Json(nullptr)).dump();
        call("debug.workspace", Json{{"name", package}});
        const auto deadline = Clock::now() + kStepLimit;
        while (call("debug.panels", Json(nullptr)).dump() == before) {
            if (Clock::now() > deadline) zyv_.fail(std::string("no layout from ") + package);
            sleep_for(std::chrono::milliseconds(20));
        }
    }

    void keep_playing(const std::vector<std::string>& tracks) {
        const Json s = call("transport.status", Json(nullptr));
        if (s.value("playing", false)) return;
        call("queue.add", Json{{"paths", tracks}, {"mode", "now"}});
    }

private:
    Program& zyv_;
};

struct WindowReading {
    const char* name;
    double before, open, after;
};

}  // namespace

int main(int argc, char**) {
    set_bench_name("memory_use");
    if (argc != 1) die("usage: bench_memory_use");
    int rounds = 8;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(3, std::atoi(r));
    const bool detail = std::getenv("ZYV_BENCH_DETAIL") != nullptr;

    const OwnDir own;
    const auto tracks = make_music(own.path / "music");
    Display display;
    Pulse pulse(own.path);
    const auto deadline = Clock::now() + kStartLimit;
    Program zyv(program_binary(ZYV_PROGRAM), own.path, own.path / "home", own.path / "cache",
                {own.path / "music"}, "pulse", {"PULSE_SERVER=" + pulse.server}, deadline);
    zyv.wait_for_files(tracks.size(), deadline);
    Session s(zyv);
    s.apply("(Default)");
    const std::uint64_t main_window = s.main_window();
    s.keep_playing(tracks);
    sleep_for(kSettle);
    const double start = resident_mb(zyv.pid());

    std::vector<double> after_round;
    std::vector<WindowReading> last;
    for (int round = 0; round < rounds; ++round) {
        const bool measured = round == rounds - 1;
        for (const Opener& o : kOpeners) {
            s.keep_playing(tracks);
            WindowReading r{o.name, 0, 0, 0};
            if (measured) {
                sleep_for(kSettle);
                r.before = resident_mb(zyv.pid());
            }
            const auto id = s.open(o, main_window);
            if (measured) {
                sleep_for(kSettle);
                r.open = resident_mb(zyv.pid());
            }
            s.close(id, o.name);
            if (measured) {
                sleep_for(kSettle);
                r.after = resident_mb(zyv.pid());
                last.push_back(r);
            }
        }
        for (const char* package : kPackages) s.apply(package);
        s.keep_playing(tracks);
        sleep_for(kSettle);
        after_round.push_back(resident_mb(zyv.pid()));
        if (detail) std::fprintf(stderr, "round %d: %.0f MB\n", round, after_round.back());
    }
    zyv.stop();

    const double warm = after_round[1];
    const double end = after_round.back();
    std::string list;
    for (double mb : after_round) list += fmt::format("{}{:.0f}", list.empty() ? "" : ", ", mb);
    std::printf(
        "memory_use/rounds-default: %.0f MB ratio %.3f vs first-warm-round (resident after each "
        "of %d rounds of every window and editor opened and closed and %zu packages applied, "
        "their panels built and torn down, playing: %s MB; %.0f MB before the first; %+.1f MB a "
        "warm round)\n",
        end, end / warm, rounds, std::size(kPackages), list.c_str(), start,
        (end - warm) / double(rounds - 2));

    std::printf(
        "memory_use/resident-used: %.0f MB ratio %.2f vs before-first-round (resident after the "
        "last round against the same program playing before any window opened, %.0f MB)\n",
        end, end / start, start);

    const WindowReading* worst = nullptr;
    for (const auto& r : last) {
        if (detail)
            std::fprintf(stderr, "%s: %.1f MB before, %.1f open, %.1f after\n", r.name, r.before,
                         r.open, r.after);
        if (!worst || r.after - r.before > worst->after - worst->before) worst = &r;
    }
    const double kept = worst->after - worst->before;
    const double taken = std::max(worst->open - worst->before, 0.1);
    std::printf(
        "memory_use/window-closed: %.1f MB ratio %.2f vs window-open (resident kept after the "
        "window that kept the most closed, %s: %.0f MB before it opened, %.0f MB open, %.0f MB "
        "after; last round, %zu windows)\n",
        kept, kept / taken, worst->name, worst->before, worst->open, worst->after, last.size());
    return 0;
}
