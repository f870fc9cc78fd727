// How soon Next answers, and with which track, when it comes right after a
// paused track was played again: zyv started on a few long tracks, playing
// through a paced output (PulseAudio's null sink through ALSA's pulse plugin;
// a server of our own when none runs), a track paused, played again and
// stepped on after a wait:
//
//   next-after-resume: the mean time the control socket's transport.next
//       takes to answer when it is sent 100 to 1,500 ms after the play,
//       against the same step 3 s after a play (next-steady), in the same
//       run; the line gives the slowest step and how many answers named the
//       track that follows in the queue, as they must.
//
// The output's device is stopped while a track is paused and started again by
// the play; the engine waits for the output to drop what it holds before the
// next track sounds, so a device that starts slowly must not hold that up.
//
// ZYV_BENCH_PROGRAM: as for bench/scan. ZYV_BENCH_ROUNDS sets the rounds (3);
// ZYV_BENCH_DETAIL prints every step.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "program/program_driver.h"

using namespace zyv::bench;
using zyv::ipc::Json;

namespace {

constexpr auto kStartLimit = std::chrono::seconds(120);
constexpr int kTracks = 4;
// Waits after the play, in ms; the steady steps come well after the output
// has settled.
constexpr int kAfterResume[] = {100, 250, 500, 750, 1000, 1500};
constexpr int kSteady = 3000;
constexpr auto kPause = std::chrono::milliseconds(300);

std::vector<fs::path> make_tracks(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<fs::path> out;
    for (int i = 1; i <= kTracks; ++i) {
        const fs::path track = folder / ("step-" + std::to_string(i) + ".flac");
        if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  "sine=frequency=" + std::to_string(200 + 110 * i) + ":duration=90", "-ac", "2",
                  "-metadata", "title=Step " + std::to_string(i), "-metadata",
                  "artist=Artist Bench", "-c:a", "flac", track.string()}))
            die("ffmpeg could not make the tracks");
        out.push_back(track);
    }
    return out;
}

struct Step {
    int after_ms = 0;  // since the play
    double answer_ms = 0;
    bool named_next = false;
};

class Stepper {
public:
    explicit Stepper(Program& zyv) : zyv_(zyv) {}

    Json call(const char* method, Json params = Json::object()) {
        auto answer = zyv_.control().call(method, std::move(params));
        if (!answer) zyv_.fail(std::string(method) + " failed");
        return *answer;
    }

    // Pause, play after a moment, wait `after_ms`, then Next.
    Step step(int after_ms) {
        call("transport.pause");
        std::this_thread::sleep_for(kPause);
        if (call("transport.play")["playing"] != true) zyv_.fail("the play did not play");
        std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
        const Json queue = call("queue.list");
        const auto cursor = queue["cursor"].get<std::size_t>();
        if (cursor + 1 >= queue["entries"].size()) zyv_.fail("the queue ran out");
        const std::string next = queue["entries"][cursor + 1]["path"].get<std::string>();
        const auto start = Clock::now();
        const Json state = call("transport.next");
        Step s;
        s.after_ms = after_ms;
        s.answer_ms = 1000.0 * seconds_since(start);
        s.named_next = state["track"].is_object() && state["track"]["path"] == next;
        if (std::getenv("ZYV_BENCH_DETAIL"))
            std::fprintf(stderr, "next %d ms after the play: %.1f ms, %s\n", after_ms, s.answer_ms,
                         s.named_next ? "the next track" : state.dump().c_str());
        return s;
    }

private:
    Program& zyv_;
};

double mean_ms(const std::vector<Step>& steps) {
    double sum = 0;
    for (const auto& s : steps) sum += s.answer_ms;
    return steps.empty() ? 0 : sum / double(steps.size());
}

const Step& slowest(const std::vector<Step>& steps) {
    return *std::max_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.answer_ms < b.answer_ms;
    });
}

int named(const std::vector<Step>& steps) {
    return int(
        std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.named_next; }));
}

}  // namespace

int main(int argc, char**) {
    set_bench_name("transport_steps");
    if (argc != 1) die("usage: bench_transport_steps");
    int rounds = 3;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));

    const OwnDir own;
    const fs::path play = own.path / "play";
    const auto tracks = make_tracks(play);
    Display display;
    Pulse pulse(own.path);
    const auto deadline = Clock::now() + kStartLimit;
    Program zyv(program_binary(ZYV_PROGRAM), own.path, own.path / "home", own.path / "cache",
                {play}, "pulse", {"PULSE_SERVER=" + pulse.server}, deadline);
    zyv.wait_for_files(tracks.size(), deadline);

    // Enough entries for every step to have a next one.
    const std::size_t steps = rounds * (std::size(kAfterResume) + 2);
    Json paths = Json::array();
    for (std::size_t i = 0; i <= steps; ++i) paths.push_back(tracks[i % tracks.size()].string());
    Stepper stepper(zyv);
    stepper.call("queue.add", Json{{"paths", paths}, {"mode", "now"}});
    for (;;) {
        const Json s = stepper.call("transport.status");
        if (s["playing"] == true && s["position_secs"].is_number() &&
            s["position_secs"].get<double>() > 0.2)
            break;
        if (Clock::now() > deadline) zyv.fail("the queue did not start playing");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    std::vector<Step> after_resume, steady;
    for (int r = 0; r < rounds; ++r) {
        for (int ms : kAfterResume) after_resume.push_back(stepper.step(ms));
        for (int i = 0; i < 2; ++i) steady.push_back(stepper.step(kSteady));
    }
    stepper.call("transport.stop");
    zyv.stop();

    const Step& worst = slowest(after_resume);
    const Step& worst_steady = slowest(steady);
    std::printf(
        "transport_steps/next-after-resume: %.1f ms ratio %.2f vs next-steady (mean answer of %zu "
        "transport.next sent %d to %d ms after a paused track played again, slowest %.1f ms at %d "
        "ms; %d of %zu named the next track; steady %.1f ms, slowest %.1f ms, %d of %zu named it, "
        "%d ms after the play)\n",
        mean_ms(after_resume), mean_ms(after_resume) / std::max(mean_ms(steady), 0.001),
        after_resume.size(), kAfterResume[0], kAfterResume[std::size(kAfterResume) - 1],
        worst.answer_ms, worst.after_ms, named(after_resume), after_resume.size(), mean_ms(steady),
        worst_steady.answer_ms, named(steady), steady.size(), kSteady);
    return 0;
}
