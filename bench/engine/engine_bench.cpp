// Speed of the playback path, against real time and against FFmpeg's own
// decode-to-null on the same files (measured in the same run). Every ratio is
// our time over the reference's: below 1 is faster.
//
//   engine/decode: the whole engine (decode, resampler, default stages, output
//                  ring and render step into a memory output) over a 10-minute
//                  44.1 kHz file, compared with `ffmpeg -threads 1 -i f -f null -`.
//   engine/eq, engine/resample, engine/convolver: one stage alone, the time it
//                  takes per second of audio against that second.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/channel.h"
#include "base/thread.h"
#include "playback/dsp/convolver.h"
#include "playback/dsp/eq.h"
#include "playback/dsp/resampler.h"
#include "playback/engine/engine.h"
#include "playback/output/memory_output.h"

using namespace zyv::playback;
using Clock = std::chrono::steady_clock;

namespace {

// Runs a program found on the PATH and waits for it. True only when it exits by itself with status
// 0; one that could not be started ends with 127, and one killed by a signal has no exit status,
// so both give false.
bool run(const std::vector<std::string>& args) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Done in the child, so only the program's output is dropped and the benchmark's own lines
        // still appear.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit leaves out the exit handlers and buffer flushes
        // copied from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Keeps the shortest run, as other work on the machine mostly adds time. With n below 1 it returns
// 1e300.
double best_of(int n, auto&& f) {
    double best = 1e300;
    for (int i = 0; i < n; ++i) best = std::min(best, f());
    return best;
}

double engine_seconds(const std::filesystem::path& file) {
    auto shared = engine_shared_new(0);
    MemoryOutput memory(shared, 44100);
    auto [tx, rx] = zyv::base::make_channel<EngineCommand>();
    auto eq = std::make_shared<EqShared>();
    // The stages and the entry are queued before the engine exists, so it finds them waiting and
    // their making stays outside the timed span.
    tx.send(cmd::AddStage{std::make_shared<EqStage>(eq)});
    tx.send(cmd::AddStage{std::shared_ptr<ConvolverStage>(
        new_convolver_stage(new_convolver_shared(false, ConvolverMode::VirtualStereo, {}, std::nullopt, 1, 0, 1, 0)))});
    cmd::AddEntries add;
    add.entries.push_back(LocalEntry{file});
    add.play = true;
    tx.send(add);
    auto out = std::make_shared<AudioOutput>(memory.take_output());
    auto start = Clock::now();
    auto state = engine_new({}, shared, out, 44100, std::move(rx), std::make_shared<ManualClock>());
    // The engine runs on its own thread while this one empties the output, so the time covers both
    // sides working at once.
    auto thread = zyv::base::spawn_named("decode", [s = std::move(state)]() mutable { engine_run(std::move(s)); });
    std::size_t frames = 0;
    // Both have to hold, as the queue can end while the last samples still wait in the ring. The
    // flag is read first, so the ring check after it sees what was written before the flag was
    // set.
    while (!(shared->queue_ended.load() && memory.ring_readable() == 0)) {
        frames += memory.pump(4096);
        memory.take_rendered();
    }
    // Taken before the shutdown and the join, which are no part of playing.
    double t = seconds_since(start);
    tx.send(cmd::Shutdown{});
    thread.join();
    // Ten minutes are 26,460,000 frames, and 590 seconds leave ten seconds of slack. A shorter
    // result only prints this line; the time is returned all the same.
    if (frames < 44100u * 590) std::fprintf(stderr, "engine/decode: only %zu frames came out\n", frames);
    return t;
}

// Interleaved stereo noise, the same on each call. The upper 24 bits of the state become a number
// from 0 up to 1, which is then centred and halved, so samples lie between -0.25 and 0.25: a
// shifted value of 0 gives -0.25, and 2^23 gives 0.
std::vector<float> noise(std::size_t frames) {
    std::vector<float> v(frames * 2);
    std::uint32_t s = 12345;
    for (auto& x : v) {
        s = s * 1664525u + 1013904223u;
        x = (float(s >> 8) / float(1u << 24) - 0.5f) * 0.5f;
    }
    return v;
}

// The time a stage takes per second of audio, against that second itself.
void stage_bench(const char* name, double audio_secs, double wall) {
    // For example, 0.06 s spent on 60 s of audio prints 1.000 ms, ratio 0.00100 and 1000 x
    // realtime.
    std::printf("engine/%s: %.3f ms per s of audio ratio %.5f vs realtime (%.0f x realtime)\n", name,
                wall * 1000 / audio_secs, wall / audio_secs, audio_secs / wall);
}

}  // namespace

int main() {
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // nothing buffered is copied into the forked children
    // An array and not a literal, because mkdtemp writes the unique name into it.
    char tmpl[] = "/tmp/zyv-bench-engine-XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    auto wav = dir / "ten.wav";
    if (!run({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav.string(), "synth", "600", "pinknoise", "vol",
              "0.3"})) {
        std::fprintf(stderr, "sox failed\n");
        return 1;
    }
    auto flac = dir / "ten.flac";
    auto mp3 = dir / "ten.mp3";
    // The encoders' results are not looked at here: if one fails to make its file, the ffmpeg
    // reference fails on it below and that format is skipped.
    run({"flac", "-s", "-f", "-o", flac.string(), wav.string()});
    run({"lame", "--quiet", "-b", "192", wav.string(), mp3.string()});
    for (const auto& entry : {std::pair{"flac", flac}, std::pair{"mp3", mp3}}) {
        const char* label = entry.first;
        const std::filesystem::path& file = entry.second;
        bool reference_ok = true;
        double ffmpeg = best_of(3, [&] {
            auto t = Clock::now();
            // The call stands before the old flag, so ffmpeg runs in each round even after a
            // failure, and one failed round is enough to skip the format.
            reference_ok = run({"ffmpeg", "-v", "quiet", "-threads", "1", "-i", file.string(), "-f", "null", "-"}) &&
                           reference_ok;
            return seconds_since(t);
        });
        if (!reference_ok) {
            std::fprintf(stderr, "engine/decode: the ffmpeg reference failed on %s\n", label);
            continue;
        }
        double engine = best_of(3, [&] { return engine_seconds(file); });
        std::printf("engine/decode: %s %.3f s ratio %.2f vs ffmpeg-null\n", label, engine, engine / ffmpeg);
    }
    std::filesystem::remove_all(dir);

    const double secs = 60;
    auto input = noise(std::size_t(44100 * secs));
    {
        auto eq = std::make_shared<EqShared>();
        eq->set_enabled(true);
        for (std::size_t b = 0; b < kEqBands; ++b) eq->set_gain(b, float(b % 2 ? 4 : -3));
        EqStage stage(eq);
        stage.set_rate(44100);
        double wall = best_of(3, [&] {
            // process works in place, so each round gets a fresh copy, made before the clock
            // starts; otherwise a later round would filter the output of the one before.
            auto buf = input;
            auto t = Clock::now();
            // 8192 floats are 4096 stereo frames. The last block is shorter: 5,292,000 floats make
            // 645 full blocks and one of 8,160.
            for (std::size_t at = 0; at < buf.size(); at += 8192)
                stage.process(buf.data() + at, std::min<std::size_t>(8192, buf.size() - at));
            return seconds_since(t);
        });
        stage_bench("eq", secs, wall);
    }
    {
        double wall = best_of(3, [&] {
            Resampler r(44100, 48000);
            std::vector<float> out;
            // 48000 / 44100 is about 1.088, so room for 1.1 times the input keeps reallocation out
            // of the timed loop.
            out.reserve(input.size() * 11 / 10);
            auto t = Clock::now();
            for (std::size_t at = 0; at < input.size(); at += 8192)
                r.push(input.data() + at, std::min<std::size_t>(8192, input.size() - at), out);
            // Inside the timed span, since the samples still held back belong to the work.
            r.flush(out);
            return seconds_since(t);
        });
        stage_bench("resample", secs, wall);
    }
    {
        auto shared = new_convolver_shared(true, ConvolverMode::Surround71, {},
                                           builtin_profile_ir(BuiltinHesuviProfile::DolbyHeadphone), 1, 0, 1, 0);
        ConvolverStage stage(shared);
        stage.set_rate(48000);
        // Made at the rate the stage was set to. The 20 seconds here have to match the 20 given to
        // stage_bench, or the ratio is wrong.
        auto at48 = noise(std::size_t(48000 * 20));
        double wall = best_of(3, [&] {
            auto buf = at48;
            auto t = Clock::now();
            for (std::size_t at = 0; at < buf.size(); at += 8192)
                stage.process(buf.data() + at, std::min<std::size_t>(8192, buf.size() - at));
            return seconds_since(t);
        });
        stage_bench("convolver", 20, wall);
    }
    return 0;
}
