// The library passes in the same run on the same threads as their references:
// - ReplayGain over 200 tracks of 30 s on 8 workers against loudgain in 8
//   processes (one per album at a time, album mode);
// - 200 conversions on 4 workers against the very same ffmpeg command lines
//   run by xargs -P 4;
// - the duplicate scan of a million tracks, the copies' paths included,
//   against the bare grouping over the same projection.
// Files are generated under the system's temporary folder and removed after.
// Usage: bench_passes [replaygain|convert|duplicates]... (all when none)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../projection/synthetic_library.h"
#include "base/thread.h"
#include "library/projection/projection_load.h"
#include "library/scanner/duplicates.h"
#include "library/store/library_db.h"
#include "services/passes/convert/conversion.h"
#include "services/passes/duplicate_scan.h"
#include "services/passes/replaygain_pass.h"

// POSIX leaves the declaration of environ to the program. run hands it to posix_spawnp, so a child
// sees the same environment as the bench.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace zyv;
using Clock = std::chrono::steady_clock;

// Being noreturn, it lets callers use a result straight after the check that guards it.
[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "bench_passes: %s\n", why.c_str());
    std::exit(1);
}

// Wall time of one call of f. The bodies passed in call die on failure, so a returned figure
// stands for work that was finished.
double seconds_of(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Taken by value because argv needs writable char pointers into the strings; args stays untouched
// until the child has been waited for, so they remain valid.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is dropped. Standard error is inherited, so a message from ffmpeg still
    // reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number directly, and after a failure there is no child to
    // wait for.
    if (rc != 0) return false;
    int status = 0;
    // A child ended by a signal counts as a failure, just like a non-zero exit code.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A scratch folder of our own, removed at the end.
struct Scratch {
    // The process id in the name keeps two benches running at once out of each other's files.
    fs::path path = fs::temp_directory_path() / fmt::format("zyv-bench-passes-{}", ::getpid());
    Scratch() { fs::create_directories(path); }
    ~Scratch() {
        // The recursive removal runs only when the last path component still carries the prefix
        // given above.
        if (path.filename().string().starts_with("zyv-bench-passes-")) fs::remove_all(path);
    }
};

// `count` copies of one generated tone, `per_album` to an album folder.
std::vector<fs::path> make_tracks(const fs::path& root, int count, int per_album, int seconds) {
    fs::create_directories(root);
    const fs::path tone = root / "tone.flac";
    // The tone is encoded once and then copied, so every track costs the same work to decode.
    if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
              fmt::format("sine=frequency=440:duration={}:sample_rate=44100", seconds), "-af",
              "volume=-8dB", "-ac", "2", tone.string()}))
        die("ffmpeg could not make the tone");
    std::vector<fs::path> files;
    for (int i = 0; i < count; ++i) {
        // With ten tracks to an album, track 57 becomes album05/057.flac.
        const fs::path folder = root / fmt::format("album{:02}", i / per_album);
        fs::create_directories(folder);
        files.push_back(folder / fmt::format("{:03}.flac", i));
        fs::copy_file(tone, files.back(), fs::copy_options::overwrite_existing);
    }
    return files;
}

void replaygain(const fs::path& root) {
    const auto files = make_tracks(root / "rg", 200, 10, 30);
    const fs::path db = root / "rg.db";
    {
        // The inner scope closes this connection before either timed pass begins.
        auto conn = library::open_library_connection(db);
        if (!conn || !library::migrate_library_db(*conn)) die("library.db");
        // The album is bound from the folder name, so the rows fall into the same 20 albums that
        // loudgain is given as folders.
        auto st = conn->prepare(
            "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
            "year, "
            "disc_no, track_no, duration_ms, size, mtime) VALUES ('local', ?1, 0, ?2, 'a', 'a', "
            "?3, '', 2000, 0, 1, 30000, 1, 1)");
        for (const auto& f : files) {
            // The statement is prepared once and run for each file, so it has to be reset before
            // new values are bound.
            st->reset();
            if (auto b = st->bind_all(f.string(), f.stem().string(),
                                      f.parent_path().filename().string());
                !b)
                die(b.error().message);
            if (auto r = st->run(); !r) die(r.error().message);
        }
    }
    // One loudgain per album, 8 at a time, as a tagger script would run it.
    const double theirs = seconds_of([&] {
        // The album* pattern leaves out tone.flac, which lies beside the album folders. Each
        // folder gets a shell of its own, which expands *.flac inside it.
        std::string cmd =
            "ls -d '" + (root / "rg").string() +
            "'/album* | xargs -P 8 -I{} sh -c 'loudgain -a -q -s s {}/*.flac >/dev/null 2>&1'";
        // The pipeline's status is that of xargs, which is non-zero when one of its commands
        // failed, so a single bad album stops the bench.
        if (std::system(cmd.c_str()) != 0) die("loudgain");
    });
    double ours = 0;
    ours = seconds_of([&] {
        auto status = std::make_shared<services::passes::PassStatus>();
        auto r = services::passes::run_replaygain(db, status, 8, core::ReplayGainSave::database);
        if (!r) die(r.error().message);
        // A pass that left tracks out would otherwise report too short a time.
        if (status->done != 200) die("measured " + std::to_string(status->done));
    });
    std::printf("passes/replaygain_200x30s_8w: %.2f s ratio %.2f vs loudgain 8 processes\n", ours,
                ours / theirs);
}

void convert(const fs::path& root) {
    const auto files = make_tracks(root / "cv", 200, 20, 20);
    std::vector<services::passes::ConvertItem> items;
    // The stems run from 000 to 199 without repeats, so the outputs can share one flat folder.
    for (const auto& f : files)
        items.push_back({f, root / "ours" / (f.stem().string() + ".mp3"), {}, std::nullopt});
    const services::passes::ConvertFormat format = std::size_t{1};  // MP3 320
    // The same command lines, NUL-separated, one fixed-length line per file.
    const fs::path lines = root / "lines";
    // xargs -n takes a single count for the whole stream, which is why each file must yield the
    // same number of arguments; the last count is kept.
    std::size_t per_line = 0;
    {
        std::ofstream out(lines, std::ios::binary);
        for (const auto& item : items) {
            auto args = services::passes::ffmpeg_args(
                item, format, root / "theirs" / item.destination.filename());
            per_line = args.size();
            // A NUL after each argument lets xargs -0 pass spaces and quotes through unchanged.
            for (const auto& a : args) out << a << '\0';
        }
    }
    // ffmpeg does not create the folder of its output, so it must exist before the timed run.
    fs::create_directories(root / "theirs");
    const double theirs = seconds_of([&] {
        const std::string cmd =
            fmt::format("xargs -0 -P 4 -n {} ffmpeg < '{}'", per_line, lines.string());
        if (std::system(cmd.c_str()) != 0) die("xargs ffmpeg");
    });
    const double ours = seconds_of([&] {
        services::passes::ConvertStatus status;
        auto first = services::passes::run_conversion(items, format, "ffmpeg", status, 4);
        // Here a held value is the error message, the reverse of the other results, where an empty
        // one means failure.
        if (first) die(*first);
        if (status.converted != 200) die("converted " + std::to_string(status.converted));
    });
    std::printf("passes/convert_200_4w: %.2f s ratio %.2f vs same ffmpeg lines, xargs -P 4\n", ours,
                ours / theirs);
}

void duplicates(const fs::path& root) {
    const fs::path db = root / "dup.db";
    if (auto r = bench::write_synthetic_library(db, 1000000); !r) die(r.error().message);
    {
        // Every 50th track a copy of the one before it: 20,000 groups.
        auto conn = library::open_library_connection(db);
        if (!conn) die(conn.error().message);
        // Track 50 takes the title and artist of track 49 and a duration 700 ms longer. The row
        // read, id - 1, is never itself a multiple of 50, so the order of the updates does not
        // matter.
        if (auto r = conn->exec(
                "UPDATE tracks SET (title, artist, duration_ms) = (SELECT p.title, p.artist, "
                "p.duration_ms + 700 FROM tracks p WHERE p.id = tracks.id - 1) WHERE id % 50 = 0");
            !r)
            die(r.error().message);
    }
    // Loaded once and outside the timing; both sides then read the same projection. The max keeps
    // the thread count at one or more.
    auto p = library::load_projection_parallel(db, std::max(1u, base::usable_cpu_count()), true);
    if (!p) die(p.error().message);
    std::size_t bare_groups = 0, our_groups = 0;
    // Rounds alternate the two, so the machine's noise falls on both.
    std::vector<double> bare_ms, our_ms;
    for (int round = 0; round < 11; ++round) {
        bare_ms.push_back(
            1000.0 * seconds_of([&] { bare_groups = library::find_duplicate_groups(*p).size(); }));
        our_ms.push_back(1000.0 * seconds_of([&] {
                             auto sets = services::passes::scan_duplicates(*p, db);
                             if (!sets) die(sets.error().message);
                             our_groups = sets->size();
                         }));
    }
    // Sorts its own copy. Of 11 rounds it takes index 5, the true middle.
    auto median = [](std::vector<double> t) {
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    };
    const double bare = median(bare_ms);
    const double ours = median(our_ms);
    // Unequal group counts would mean the two sides did different work, and the ratio would say
    // nothing.
    if (our_groups != bare_groups) die(fmt::format("{} groups, {} bare", our_groups, bare_groups));
    std::printf(
        "passes/duplicates_1m: %.0f ms ratio %.2f vs bare find_duplicate_groups (%zu groups)\n",
        ours, ours / bare, our_groups);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> wanted(argv + 1, argv + argc);
    // With no arguments each part runs. A name that matches none of the three runs nothing.
    auto want = [&](const std::string& name) {
        return wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end();
    };
    // Shared by the three parts, which keep to separate names inside it, so each can run without
    // the others.
    Scratch scratch;
    if (want("replaygain")) replaygain(scratch.path);
    if (want("convert")) convert(scratch.path);
    if (want("duplicates")) duplicates(scratch.path);
    return 0;
}
