// The first scan of a new library as a user meets it: the zyv program started
// on an empty data folder whose settings name one music folder of 20,000
// files, timed from the launch until `library.search` over the control
// socket reports every file; then a rescan of the unchanged folder asked for
// over the socket, timed until the library takes a request again. (The
// program's resident memory with that library is bench/resources'.)
//
// The reference is a bare TagLib read loop over the same files on the same
// worker pool, in a fresh child process of this binary. Rounds alternate the
// two, so the machine's noise falls on both; the lines give medians, with the
// minimum and maximum of the rounds. Each round runs both on every CPU the
// bench may use and on 8 of them (the "-8" lines), where it has more: a
// stage that does not spread over the cores shows as a ratio that grows
// with them.
//
// ZYV_BENCH_MUSIC names a folder of audio files to scan (for instance one
// made by a library generator, kept outside the repository); when that folder
// does not exist yet, the 20,000 files are generated into it and kept there
// for the next runs. Without it they are generated under a temporary folder
// and removed at the end.
// ZYV_BENCH_PROGRAM names another zyv binary to start, to compare two builds
// on the same machine. ZYV_BENCH_ROUNDS sets the rounds (5). Without a
// DISPLAY an Xvfb of our own is started for the program's window.

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "program/program_driver.h"

using namespace zyv::bench;

namespace {

// One round's program gets this long to report every file.
constexpr auto kRoundLimit = std::chrono::seconds(120);

// ---- the reference ----------------------------------------------------------

// Every file opened and its tag and properties read, on TBB's default pool.
// Prints "<seconds> <threads>".
int taglib_loop_child(const fs::path& list) {
    std::vector<std::string> files;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) files.push_back(line);
    std::atomic<std::size_t> seen{0};
    const auto start = Clock::now();
    tbb::parallel_for(std::size_t{0}, files.size(), [&](std::size_t i) {
        TagLib::FileRef f(files[i].c_str(), true, TagLib::AudioProperties::Average);
        if (!f.isNull() && f.tag() != nullptr && !f.tag()->title().isEmpty()) seen.fetch_add(1);
    });
    const double secs = seconds_since(start);
    if (seen.load() != files.size()) die("the TagLib loop read " + std::to_string(seen.load()));
    std::printf("%.6f %d\n", secs, tbb::info::default_concurrency());
    return 0;
}

// ---- the program ------------------------------------------------------------

struct ProgramRound {
    double first = 0;  // launch until every file is found by a search
    double again = 0;  // a rescan asked for until the library is free again
};

// zyv on a fresh data folder under `home` whose settings name `music`. The
// cache folder `cache` is shared by the rounds (see Program): the untimed
// round fills the graphics stack's part as a desktop session would have.
ProgramRound program_once(const fs::path& own, const fs::path& music, const fs::path& home,
                          const fs::path& cache, std::size_t expected) {
    ProgramRound round;
    const auto start = Clock::now();
    const auto deadline = start + kRoundLimit;
    Program program(program_binary(ZYV_PROGRAM), own, home, cache, {music}, "null", {}, deadline);
    program.wait_for_files(expected, deadline);
    round.first = seconds_since(start);
    round.again = seconds_since(program.rescan_to_end(deadline));
    program.stop();
    return round;
}

// ---- the parent -------------------------------------------------------------

void print_program_line(const std::string& figure, const Spread& ours, const Spread& loop,
                        std::size_t rounds, int threads, std::size_t files) {
    std::printf(
        "scan/%s: %.3f s ratio %.2f vs taglib-loop (%zu files, %d threads; median of %zu runs, "
        "min %.3f s, max %.3f s; loop %.3f s)\n",
        figure.c_str(), ours.median, ours.median / loop.median, files, threads, rounds, ours.min,
        ours.max, loop.median);
    std::printf("scan/%s-max: %.3f s ratio %.2f vs median\n", figure.c_str(), ours.max,
                ours.max / ours.median);
}

// One CPU count's runs.
struct Runs {
    int cpus = 0;  // 0: every CPU
    int threads = 0;
    std::vector<double> loop, first, again;
};

}  // namespace

int main(int argc, char** argv) {
    set_bench_name("scan/program");
    const std::string self = fs::read_symlink("/proc/self/exe");
    if (argc == 3 && std::strcmp(argv[1], "--taglib-loop") == 0) return taglib_loop_child(argv[2]);
    if (argc != 1) die("usage: bench_scan_program");

    const OwnDir own;
    const fs::path& dir = own.path;
    const fs::path music = bench_music(dir);
    const auto files = audio_files(music);
    if (files.empty()) die("no audio files under " + music.string());
    const fs::path list = dir / "files.txt";
    {
        std::ofstream out(list);
        for (const auto& f : files) out << f << '\n';
    }

    int rounds = 5;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    std::vector<Runs> counts(1);
    if (usable_cpus() > 8) counts.emplace_back().cpus = 8;
    auto loop_once = [&](Runs& runs) {
        const CpuLimit limit(runs.cpus);
        auto out = run({self, "--taglib-loop", list.string()});
        double secs = 0;
        if (!out || std::sscanf(out->c_str(), "%lf %d", &secs, &runs.threads) != 2)
            die("the TagLib loop failed");
        return secs;
    };
    Display display;
    auto program_round = [&](const Runs& runs, int round) {
        const fs::path home = dir / ("home-" + std::to_string(round));
        const CpuLimit limit(runs.cpus);
        const ProgramRound r = program_once(dir, music, home, dir / "cache", files.size());
        remove_own(dir, home);
        return r;
    };

    // One untimed round of each warms the page cache, the loader and the
    // shader caches.
    (void)loop_once(counts.front());
    (void)program_round(counts.front(), -1);
    for (int round = 0; round < rounds; ++round)
        for (Runs& runs : counts) {
            runs.loop.push_back(loop_once(runs));
            const ProgramRound r = program_round(runs, round);
            runs.first.push_back(r.first);
            runs.again.push_back(r.again);
            if (std::getenv("ZYV_BENCH_DETAIL"))
                std::fprintf(stderr,
                             "round %d, %d threads: loop %.3f s, first %.3f s, again %.3f s\n",
                             round, runs.threads, runs.loop.back(), r.first, r.again);
        }
    for (const Runs& runs : counts) {
        const std::string suffix = runs.cpus ? "-" + std::to_string(runs.cpus) : "";
        const Spread l = spread_of(runs.loop);
        std::fprintf(stderr, "taglib loop: median %.3f s, min %.3f s, max %.3f s (%d threads)\n",
                     l.median, l.min, l.max, runs.threads);
        print_program_line("program-first" + suffix, spread_of(runs.first), l, runs.first.size(),
                           runs.threads, files.size());
        print_program_line("program-again" + suffix, spread_of(runs.again), l, runs.again.size(),
                           runs.threads, files.size());
    }
    return 0;
}
