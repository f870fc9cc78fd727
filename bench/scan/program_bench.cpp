// The first scan of a new library as the program runs it, end to end: the
// start-up allocator tuning, then the catalogue service opened on an empty
// data folder with one music root, whose scan job, store writes, periodic
// reloads and closing projection load are timed until the projection holds
// every track; then a rescan of the unchanged folder (only stats).
//
// The reference is a bare TagLib read loop over the same files on the same
// worker pool. Each contender runs in a fresh child process of this binary
// per round: the program's start-up is part of what is measured, and the
// loop must not inherit the program's allocator settings. Rounds alternate
// the two, so the machine's noise falls on both; the lines give medians,
// with the minimum and maximum of the rounds.

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/allocator.h"
#include "base/log.h"
#include "core/settings/settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "services/catalogue/library.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kArtists = 250;
constexpr int kAlbumsPerArtist = 8;
constexpr int kTracksPerAlbum = 10;
constexpr int kFiles = kArtists * kAlbumsPerArtist * kTracksPerAlbum;  // 20,000
constexpr char kDirPrefix[] = "zyv-bench-program-";

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "scan/program: %s\n", what.c_str());
    std::exit(1);
}

// Runs a program by its argument vector; its standard output when it exits 0.
std::optional<std::string> run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    if (rc == 0) {
        char buf[4096];
        for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
            text.append(buf, std::size_t(n));
    }
    ::close(out[0]);
    if (rc != 0) return std::nullopt;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// One short template per format, copied into artist/album folders and each
// copy retagged, so the library has real pools of artists, albums and titles.
std::vector<fs::path> make_library(const fs::path& root) {
    struct Format {
        const char* ext;
        const char* codec;
    };
    const Format formats[] = {
        {"flac", "flac"}, {"mp3", "libmp3lame"}, {"m4a", "aac"}, {"opus", "libopus"}};
    std::vector<fs::path> templates;
    for (const auto& f : formats) {
        const fs::path t = root / (std::string("template.") + f.ext);
        if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  "sine=frequency=440:duration=0.5", "-metadata", "title=Template", "-c:a", f.codec,
                  t.string()}))
            die(std::string("ffmpeg failed for ") + f.ext);
        templates.push_back(t);
    }
    std::vector<fs::path> files;
    files.reserve(kFiles);
    const fs::path music = root / "music";
    for (int a = 0; a < kArtists; ++a)
        for (int b = 0; b < kAlbumsPerArtist; ++b) {
            const int album = a * kAlbumsPerArtist + b;
            const fs::path dir =
                music / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(album));
            fs::create_directories(dir);
            const fs::path& t = templates[std::size_t(album) % templates.size()];
            for (int n = 1; n <= kTracksPerAlbum; ++n) {
                const fs::path p = dir / ("Track " + std::to_string(n) + t.extension().string());
                fs::copy_file(t, p, fs::copy_options::overwrite_existing);
                files.push_back(p);
            }
        }
    for (const auto& t : templates) fs::remove(t);
    std::atomic<int> failed{0};
    tbb::parallel_for(std::size_t{0}, files.size(), [&](std::size_t i) {
        const int album = int(i) / kTracksPerAlbum;
        const int artist = album / kAlbumsPerArtist;
        TagLib::FileRef f(files[i].c_str(), false);
        if (f.isNull()) {
            failed.fetch_add(1);
            return;
        }
        TagLib::PropertyMap tags;
        const auto text = [](const std::string& s) {
            return TagLib::String(s, TagLib::String::UTF8);
        };
        tags.insert("TITLE",
                    TagLib::StringList(text("Song " + std::to_string(i) + " of the night")));
        tags.insert("ARTIST", TagLib::StringList(text("Artist " + std::to_string(artist))));
        tags.insert("ALBUMARTIST", TagLib::StringList(text("Artist " + std::to_string(artist))));
        tags.insert("ALBUM", TagLib::StringList(text("Album " + std::to_string(album))));
        tags.insert("TRACKNUMBER",
                    TagLib::StringList(text(std::to_string(int(i) % kTracksPerAlbum + 1))));
        tags.insert("DATE", TagLib::StringList(text(std::to_string(1960 + album % 60))));
        tags.insert("GENRE", TagLib::StringList(text(album % 3 == 0 ? "Rock" : "Jazz")));
        f.file()->setProperties(tags);
        if (!f.save()) failed.fetch_add(1);
    });
    if (failed.load() != 0) die(std::to_string(failed.load()) + " copies could not be retagged");
    return files;
}

// ---- children ---------------------------------------------------------------

// The reference: every file opened and its tag and properties read, on TBB's
// default pool. Prints "<seconds> <threads>".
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

// Waits on the event loop until `done` holds after a catalogue event.
bool wait_for(zyv::services::Library& lib, const std::function<bool()>& done) {
    if (done()) return true;
    QEventLoop loop;
    QObject::connect(&lib, &zyv::services::Library::library_event, &loop, [&] {
        if (done()) loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    limit.start(120'000);
    return loop.exec() == 0;
}

// The program's road: allocator tuning first, as main() does, then a
// catalogue on a fresh data folder whose settings name the music folder as
// the one watched root, never scanned. Prints "<first s> <again s>".
int program_child(const fs::path& music, const fs::path& home, std::uint64_t expected) {
    zyv::startup::tune_allocator();
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    zyv::base::set_log_sink([](const zyv::base::LogRecord&) {});
    int argc = 1;
    char name[] = "bench_scan_program";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    zyv::i18n::select_locale(std::string("en-CA"));
    zyv::core::update_settings([&](zyv::core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;
        s.session.last_scan = 0;
    });

    auto rows = [](const zyv::services::Library& lib) -> std::uint64_t {
        auto p = lib.projection();
        return p ? p->row_count() : 0;
    };
    auto start = Clock::now();
    zyv::services::Library lib(zyv::services::CatalogueSetup{});
    if (!wait_for(lib, [&] { return lib.idle() && rows(lib) == expected; }))
        die("the first scan ended with " + std::to_string(rows(lib)) + " rows: " + lib.notice());
    const double first = seconds_since(start);

    start = Clock::now();
    lib.catalog_rescan();
    if (lib.idle()) die("the rescan did not start");
    if (!wait_for(lib, [&] { return lib.idle(); }))
        die("the rescan did not end: " + lib.notice());
    const double again = seconds_since(start);
    if (rows(lib) != expected) die("the rescan left " + std::to_string(rows(lib)) + " rows");
    std::printf("%.6f %.6f\n", first, again);
    return 0;
}

// ---- the parent -------------------------------------------------------------

struct Spread {
    double min, median, max;
};

Spread spread_of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

void print_program_line(const char* figure, const Spread& ours, const Spread& loop,
                        std::size_t rounds, int threads) {
    std::printf(
        "scan/%s: %.3f s ratio %.2f vs taglib-loop (%d threads; median of %zu runs, min %.3f s, "
        "max %.3f s; loop %.3f s)\n",
        figure, ours.median, ours.median / loop.median, threads, rounds, ours.min, ours.max,
        loop.median);
    std::printf("scan/%s-max: %.3f s ratio %.2f vs median\n", figure, ours.max,
                ours.max / ours.median);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    if (argc == 3 && std::strcmp(argv[1], "--taglib-loop") == 0) return taglib_loop_child(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "--program") == 0)
        return program_child(argv[2], argv[3], std::strtoull(argv[4], nullptr, 10));
    if (argc != 1) die("usage: bench_scan_program");

    // ZYV_BENCH_DIR keeps the generated library in a folder of the caller's
    // (made on the first run, reused after), for profiling a child alone.
    const char* kept = std::getenv("ZYV_BENCH_DIR");
    fs::path dir;
    if (kept != nullptr) {
        dir = kept;
        fs::create_directories(dir);
    } else {
        std::string pattern = (fs::temp_directory_path() / kDirPrefix).string() + "XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) die("no temporary folder");
        dir = pattern;
    }
    const fs::path list = dir / "files.txt";
    if (kept == nullptr || !fs::exists(list)) {
        std::fprintf(stderr, "generating %d files in %s\n", kFiles, dir.c_str());
        const auto files = make_library(dir);
        std::ofstream out(list);
        for (const auto& f : files) out << f.native() << '\n';
    }
    const fs::path music = dir / "music";

    int rounds = 10;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    int threads = 0;
    auto loop_once = [&] {
        auto out = run({self, "--taglib-loop", list.string()});
        double secs = 0;
        if (!out || std::sscanf(out->c_str(), "%lf %d", &secs, &threads) != 2)
            die("the TagLib loop failed");
        return secs;
    };
    auto program_once = [&](int round) {
        const fs::path home = dir / ("home-" + std::to_string(round));
        fs::create_directories(home);
        auto out = run({self, "--program", music.string(), home.string(), std::to_string(kFiles)});
        double first = 0, again = 0;
        if (!out || std::sscanf(out->c_str(), "%lf %lf", &first, &again) != 2)
            die("the program's scan failed");
        std::error_code ec;
        fs::remove_all(home, ec);
        return std::pair{first, again};
    };

    // One untimed round of each warms the page cache and the loader.
    (void)loop_once();
    (void)program_once(-1);
    std::vector<double> loop, first, again;
    for (int round = 0; round < rounds; ++round) {
        loop.push_back(loop_once());
        const auto [f, a] = program_once(round);
        first.push_back(f);
        again.push_back(a);
        if (std::getenv("ZYV_BENCH_DETAIL"))
            std::fprintf(stderr, "round %d: loop %.3f s, first %.3f s, again %.3f s\n", round,
                         loop.back(), f, a);
    }
    const Spread l = spread_of(loop);
    std::fprintf(stderr, "taglib loop: median %.3f s, min %.3f s, max %.3f s (%d threads)\n",
                 l.median, l.min, l.max, threads);
    print_program_line("program-first", spread_of(first), l, first.size(), threads);
    print_program_line("program-again", spread_of(again), l, again.size(), threads);

    // Only the folder made above, checked by its prefix.
    if (kept == nullptr && dir.filename().string().rfind(kDirPrefix, 0) == 0) {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    return 0;
}
