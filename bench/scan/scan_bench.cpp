// Scans a generated folder of tagged files (mixed formats) into an empty
// library.db against a bare parallel tag-read loop over the same files on the
// same worker pool, and rescans it unchanged. Warm cache for both: every
// contender runs once before it is timed.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <oneapi/tbb/parallel_for.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <fcntl.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "library/scanner/folder_walk.h"
#include "library/scanner/library_scan.h"
#include "library/scanner/scan_writes.h"
#include "library/store/library_db.h"

// Generates 5,000 tagged files with ffmpeg, then runs three rounds of a bare TagLib loop, a scan
// into a new database and a rescan through the same connection, keeping the smallest time of each.
// The rescan depends on the rows the scan before it stored. ZYV_BENCH_DETAIL adds separate timings
// for reading, walking and writing, and an mpd found on PATH is timed on the same folder. All of
// it lives in one per-process temporary directory, removed at the end.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace zyv::library;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 5000;
constexpr int kFolders = 50;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs a program found through PATH and waits for it. True means a normal exit with status 0; a
// failed spawn, a nonzero status or death by a signal gives false.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay alive and unmodified until the spawn
    // returns; the null pointer ends the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One short tagged template per format, copied under new names.
std::vector<fs::path> make_folder(const fs::path& root) {
    struct Format {
        const char* ext;
        const char* codec;
    };
    const Format formats[] = {{"flac", "flac"},
                              {"mp3", "libmp3lame"},
                              {"m4a", "aac"},
                              {"ogg", "libvorbis"},
                              {"opus", "libopus"}};
    std::vector<fs::path> templates;
    for (const auto& f : formats) {
        const fs::path t = root / (std::string("template.") + f.ext);
        if (!run({"ffmpeg",    "-v",
                  "error",     "-y",
                  "-f",        "lavfi",
                  "-i",        "sine=frequency=440:duration=0.5",
                  "-metadata", "title=Bench Title",
                  "-metadata", "artist=Bench Artist",
                  "-metadata", "album=Bench Album",
                  "-metadata", "track=3",
                  "-metadata", "genre=Rock",
                  "-c:a",      f.codec,
                  t.string()})) {
            std::fprintf(stderr, "ffmpeg failed for %s\n", f.ext);
            std::exit(1);
        }
        templates.push_back(t);
    }
    std::vector<fs::path> files;
    const fs::path music = root / "music";
    // File i takes format i % 5 and folder i % 50: i = 57 becomes folder7/track57.m4a. As 5
    // divides 50, each folder holds 100 files of a single format. The number in the name keeps the
    // paths distinct.
    for (int i = 0; i < kFiles; ++i) {
        const fs::path& t = templates[static_cast<std::size_t>(i) % templates.size()];
        const fs::path dir = music / ("folder" + std::to_string(i % kFolders));
        fs::create_directories(dir);
        const fs::path p = dir / ("track" + std::to_string(i) + t.extension().string());
        fs::copy_file(t, p, fs::copy_options::overwrite_existing);
        files.push_back(p);
    }
    // The templates sit beside the music folder, not in it, so the scanned tree holds exactly the
    // files in the returned list, which main compares counts against.
    for (const auto& t : templates) fs::remove(t);
    return files;
}

struct Quiet final : ScanProgress {
    bool report_progress(std::uint64_t, std::uint64_t, std::string_view) override { return true; }
};

// Deletes the database together with SQLite's -wal and -shm side files, so nothing from an earlier
// round carries over, then opens and migrates it. Any connection to the same path must be closed
// before this call. A failure ends the process.
sqlite::Connection fresh_library(const fs::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
    auto conn = open_library_connection(path);
    if (!conn || !migrate_library_db(*conn)) std::exit(1);
    return std::move(*conn);
}

ScanSummary scan(sqlite::Connection& conn, const fs::path& music) {
    Quiet q;
    auto s = scan_music_folder(conn, music, {}, q);
    if (!s) {
        std::fprintf(stderr, "scan: %s\n", s.error().message.c_str());
        std::exit(1);
    }
    return *s;
}

// Opens each file in parallel and counts those with a non-empty title. The counter is atomic
// because the workers share it. A count below files.size() is reported on stderr, but the time is
// still returned.
double taglib_loop(const std::vector<fs::path>& files) {
    std::atomic<std::uint64_t> seen{0};
    const auto start = Clock::now();
    tbb::parallel_for(std::size_t{0}, files.size(), [&](std::size_t i) {
        TagLib::FileRef f(files[i].c_str(), true, TagLib::AudioProperties::Average);
        if (!f.isNull() && f.tag() != nullptr && !f.tag()->title().isEmpty()) seen.fetch_add(1);
    });
    const double ms = ms_since(start);
    if (seen.load() != files.size())
        std::fprintf(stderr, "taglib read %llu of %zu\n",
                     static_cast<unsigned long long>(seen.load()), files.size());
    return ms;
}

// Runs the scanner's own per-file read and drops the results, which leaves the folder walk and the
// database writes out of the time.
double read_loop(const std::vector<fs::path>& files) {
    const auto start = Clock::now();
    tbb::parallel_for(std::size_t{0}, files.size(),
                      [&](std::size_t i) { (void)scan_file(files[i], {}); });
    return ms_since(start);
}

bool on_path(const char* program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // When no colon is left, find returns npos and substr takes the whole remainder, so the
        // last PATH entry is tested before the loop breaks.
        const fs::path candidate = fs::path(std::string(rest.substr(0, colon))) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

// MPD's first database of the folder: started with a fresh db_file, a null
// output, no zeroconf and a socket listener; timed until the database file
// appears, then stopped. None when it cannot be run or times out.
std::optional<double> mpd_update(const fs::path& dir, const fs::path& music) {
    const fs::path db = dir / "mpd.db";
    const fs::path conf = dir / "mpd.conf";
    // A database left by the previous round would satisfy the polling loop at once and give a time
    // near zero.
    fs::remove(db);
    {
        // The inner scope closes the stream, so the configuration is fully written before mpd
        // starts.
        std::ofstream c(conf);
        c << "music_directory \"" << music.string() << "\"\n"
          << "db_file \"" << db.string() << "\"\n"
          << "log_file \"" << (dir / "mpd.log").string() << "\"\n"
          << "bind_to_address \"" << (dir / "mpd.sock").string() << "\"\n"
          << "zeroconf_enabled \"no\"\n"
          << "audio_output {\n  type \"null\"\n  name \"null\"\n}\n";
    }
    std::vector<std::string> args = {"mpd", "--no-daemon", conf.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child go to /dev/null, which keeps mpd's output out of the
    // benchmark's lines.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    std::optional<double> ms;
    // Polls about once a millisecond for up to 120 s, so the result includes mpd's startup and up
    // to roughly one sleep of delay. The size test skips a file that has been created but is still
    // empty.
    while (ms_since(start) < 120'000) {
        std::error_code ec;
        if (fs::exists(db, ec) && fs::file_size(db, ec) > 0) {
            ms = ms_since(start);
            break;
        }
        int status = 0;
        // WNOHANG returns at once while mpd runs. When it returns the pid, the child is already
        // reaped, so this path leaves without the kill and wait below.
        if (::waitpid(pid, &status, WNOHANG) == pid) return std::nullopt;  // it gave up
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGTERM);
    // Waiting after SIGTERM reaps the child, so the next round does not start while this mpd is
    // still running.
    int status = 0;
    ::waitpid(pid, &status, 0);
    return ms;
}

}  // namespace

int main() {
    const fs::path dir =
        fs::temp_directory_path() / ("zyv-bench-scan-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto files = make_folder(dir);
    const fs::path music = dir / "music";

    (void)taglib_loop(files);  // warm the cache for every contender
    // The huge start values lose to the first measured time in std::min.
    double loop = 1e18, full = 1e18, rescan = 1e18;
    for (int round = 0; round < 3; ++round) {
        loop = std::min(loop, taglib_loop(files));
        // The connection is local to the round, so it closes before the next round deletes
        // library.db.
        sqlite::Connection conn = fresh_library(dir / "library.db");
        auto start = Clock::now();
        const ScanSummary first = scan(conn, music);
        full = std::min(full, ms_since(start));
        if (first.read != files.size())
            std::fprintf(stderr, "scan read %llu\n", static_cast<unsigned long long>(first.read));
        start = Clock::now();
        // Same connection and untouched files, so all of them should count as unchanged; a
        // different count is only printed.
        const ScanSummary again = scan(conn, music);
        rescan = std::min(rescan, ms_since(start));
        if (again.unchanged != files.size())
            std::fprintf(stderr, "rescan unchanged %llu\n",
                         static_cast<unsigned long long>(again.unchanged));
    }
    if (std::getenv("ZYV_BENCH_DETAIL")) {
        std::printf("scan/read-only: %.1f ms\n", read_loop(files));
        auto start = Clock::now();
        const auto walked = walk_music_folder(music, music, {});
        std::printf("scan/walk: %.1f ms (%zu files)\n", ms_since(start), walked.audio_files.size());
        std::vector<ScannedTrack> rows;
        // std::get throws if a file did not yield a FileRead. The rows are collected before the
        // clock is reset, so only the writes are timed.
        for (const auto& f : files) rows.push_back(std::get<FileRead>(scan_file(f, {})).row);
        sqlite::Connection conn = fresh_library(dir / "write.db");
        start = Clock::now();
        // Writes batches of 512 rows, with the min cutting the last one short: 5,000 rows make
        // nine full batches and one of 392.
        for (std::size_t at = 0; at < rows.size(); at += 512)
            (void)upsert_scanned_tracks(
                conn, std::span(rows).subspan(at, std::min<std::size_t>(512, rows.size() - at)));
        std::printf("scan/write-only: %.1f ms\n", ms_since(start));
    }
    std::printf("scan/taglib: %.1f ms ratio %.2f vs taglib-loop\n", full, full / loop);
    // rescan is in milliseconds: 5,000 files in 50 ms prints 100000 files/s.
    std::printf("scan/rescan: %.0f files/s\n", files.size() / (rescan / 1000.0));
    if (on_path("mpd")) {
        std::optional<double> mpd;
        // The better of two runs counts, and a run without a result is skipped. A printed ratio
        // below 1 means the scan took less time than mpd.
        for (int round = 0; round < 2; ++round)
            if (auto t = mpd_update(dir, music)) mpd = std::min(mpd.value_or(1e18), *t);
        if (mpd)
            std::printf("scan/mpd: %.1f ms ratio %.3f vs mpd\n", full, full / *mpd);
        else
            std::fprintf(stderr, "scan/mpd: mpd did not write its database\n");
    }
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing after the results are printed.
    fs::remove_all(dir, ec);
    return 0;
}
