// The first scan of a new library as a user meets it: the zyv program started
// on an empty data folder whose settings name one music folder of 20,000
// files, timed from the launch until `library.search` over the control
// socket reports every file; then a rescan of the unchanged folder asked for
// over the socket, timed until the library takes a request again; then the
// program's resident memory (the default package applied after the scan,
// every track held, read three seconds after a last rescan ended).
//
// The reference is a bare TagLib read loop over the same files on the same
// worker pool, in a fresh child process of this binary. Rounds alternate the
// two, so the machine's noise falls on both; the lines give medians, with the
// minimum and maximum of the rounds.
//
// ZYV_BENCH_MUSIC names a folder of audio files to scan (for instance one
// made by a library generator, kept outside the repository); when that folder
// does not exist yet, the 20,000 files are generated into it and kept there
// for the next runs. Without it they are generated under a temporary folder
// and removed at the end.
// ZYV_BENCH_PROGRAM names another zyv binary to start, to compare two builds
// on the same machine. ZYV_BENCH_ROUNDS sets the rounds (5). Without a
// DISPLAY an Xvfb of our own is started for the program's window.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ipc/json.h"
#include "ipc/socket_path.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zyv::ipc::Json;

constexpr int kArtists = 250;
constexpr int kAlbumsPerArtist = 8;
constexpr int kTracksPerAlbum = 10;
constexpr int kFiles = kArtists * kAlbumsPerArtist * kTracksPerAlbum;  // 20,000
constexpr char kDirPrefix[] = "zyv-bench-program-";
// One round's program gets this long to report every file.
constexpr auto kRoundLimit = std::chrono::seconds(120);

// Removes `path` only when it lies inside `own`, the folder this run made
// (named with kDirPrefix), never a cache or home of the user's nor another
// run's folder.
void remove_own(const fs::path& own, const fs::path& path) {
    if (!own.filename().string().starts_with(kDirPrefix)) return;
    const fs::path root = own.lexically_normal();
    const fs::path normal = path.lexically_normal();
    const fs::path inside = normal.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "." || *inside.begin() == "..") return;
    std::error_code ec;
    fs::remove_all(normal, ec);
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "scan/program: %s\n", what.c_str());
    std::exit(1);
}

std::vector<char*> argv_of(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Runs a program by its argument vector; its standard output when it exits 0.
std::optional<std::string> run(std::vector<std::string> args) {
    auto argv = argv_of(args);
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
void make_library(const fs::path& music) {
    struct Format {
        const char* ext;
        const char* codec;
    };
    const Format formats[] = {
        {"flac", "flac"}, {"mp3", "libmp3lame"}, {"m4a", "aac"}, {"opus", "libopus"}};
    fs::create_directories(music);
    std::vector<fs::path> templates;
    for (const auto& f : formats) {
        const fs::path t = music.parent_path() / (std::string("template.") + f.ext);
        if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  "sine=frequency=440:duration=0.5", "-metadata", "title=Template", "-c:a", f.codec,
                  t.string()}))
            die(std::string("ffmpeg failed for ") + f.ext);
        templates.push_back(t);
    }
    std::vector<fs::path> files;
    files.reserve(kFiles);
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
}

// The audio files under `music` (the formats the generators write).
std::vector<std::string> audio_files(const fs::path& music) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(music)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext == ".flac" || ext == ".mp3" || ext == ".m4a" || ext == ".opus" || ext == ".ogg")
            files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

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

// A virtual display of our own, when there is none.
struct Display {
    pid_t xvfb = 0;

    Display() {
        if (std::getenv("DISPLAY")) return;
        int fds[2];
        if (::pipe(fds) != 0) die("no pipe for Xvfb");
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1920x1080x24",
                                         "-nolisten", "tcp"};
        auto argv = argv_of(args);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&xvfb, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        std::string number;
        char c;
        while (rc == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (rc != 0 || number.empty()) die("Xvfb did not start");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~Display() {
        if (xvfb == 0) return;
        ::kill(xvfb, SIGTERM);
        int status = 0;
        ::waitpid(xvfb, &status, 0);
    }
};

// One line-based JSON-RPC client on the program's control socket.
class Control {
public:
    // Connects once the program listens, or fails when `program` has exited.
    static std::optional<Control> connect(const fs::path& socket, pid_t program,
                                          Clock::time_point deadline) {
        for (;;) {
            int status = 0;
            if (::waitpid(program, &status, WNOHANG) == program) return std::nullopt;
            if (Clock::now() > deadline) return std::nullopt;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
                Control c(fd);
                if (!c.call("hello", Json{{"protocol", 1}})) return std::nullopt;
                return c;
            }
            ::close(fd);
            // The program is still starting: look again shortly.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Control(Control&& o) noexcept : fd_(std::exchange(o.fd_, -1)), buffer_(std::move(o.buffer_)) {}
    ~Control() {
        if (fd_ >= 0) ::close(fd_);
    }

    // The answer's result, or nothing on an error answer or a closed socket.
    std::optional<Json> call(const std::string& method, Json params) {
        const int id = ++last_id_;
        Json request = {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
        if (!params.is_null()) request["params"] = std::move(params);
        const std::string line = request.dump() + "\n";
        if (::send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size()))
            return std::nullopt;
        for (;;) {
            const auto text = read_line();
            if (!text) return std::nullopt;
            Json answer = Json::parse(*text, nullptr, false);
            if (answer.is_discarded() || !answer.contains("id") || answer["id"] != id) continue;
            if (!answer.contains("result")) return std::nullopt;
            return answer["result"];
        }
    }

private:
    explicit Control(int fd) : fd_(fd) {}

    std::optional<std::string> read_line() {
        for (;;) {
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            char buf[4096];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) return std::nullopt;
            buffer_.append(buf, std::size_t(n));
        }
    }

    int fd_ = -1;
    int last_id_ = 0;
    std::string buffer_;
};

struct ProgramRound {
    double first = 0;     // launch until every file is found by a search
    double again = 0;     // a rescan asked for until the library is free again
    double resident = 0;  // resident megabytes, the default package drawn, settled
};

// The resident size of process `pid` in megabytes (10^6 bytes), from its
// smaps roll-up; 0 when it cannot be read.
double resident_mb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string key; in >> key;) {
        if (key == "Rss:") {
            double kib = 0;
            in >> kib;
            return kib * 1024.0 / 1e6;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

// zyv on a fresh data folder under `home` whose settings name `music`. The
// cache folder `cache` is shared by the rounds: it holds the graphics
// stack's compiled shaders (Qt's and the GL driver's, shared on a desktop by
// every program that draws with them), which the untimed round fills as a
// desktop session would have; the program's own part of it starts empty.
// Folders are removed only inside `own`, the folder this run made.
ProgramRound program_once(const fs::path& own, const fs::path& music, const fs::path& home,
                          const fs::path& cache, std::size_t expected) {
    const fs::path data = home / "data";
    remove_own(own, cache / "zyv");
    const fs::path run_dir = home / "run";
    fs::create_directories(data / "zyv");
    fs::create_directories(run_dir);
    fs::permissions(run_dir, fs::perms::owner_all);
    {
        std::ofstream settings(data / "zyv" / "settings.json");
        settings << Json{{"library_roots", Json::array({music.string()})},
                         {"output", {{"device", "null"}}}}
                        .dump();
    }
    zyv::ipc::SocketFolderEnv env_of_child;
    env_of_child.runtime_dir = run_dir.string();
    const fs::path socket = zyv::ipc::ipc_socket_path(
        data / "zyv", zyv::ipc::ipc_socket_name(data / "zyv"), env_of_child);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("HOME=") || v.starts_with("XDG_")) continue;
        env.emplace_back(v);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_DATA_HOME=" + data.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_CACHE_HOME=" + cache.string());
    env.push_back("XDG_RUNTIME_DIR=" + run_dir.string());
    auto envp = argv_of(env);
    const char* program = std::getenv("ZYV_BENCH_PROGRAM");
    std::vector<std::string> args = {program ? program : ZYV_PROGRAM};
    auto argv = argv_of(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (home / "zyv.log").string();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);

    ProgramRound round;
    pid_t pid = 0;
    const auto start = Clock::now();
    const auto deadline = start + kRoundLimit;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        die("zyv could not be started");
    posix_spawn_file_actions_destroy(&actions);
    auto stop = [&](const std::string& why) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        die(why + " (its log: " + log + ")");
    };
    auto control = Control::connect(socket, pid, deadline);
    if (!control) stop("zyv ended or never listened on its control socket");
    // Asked again and again: the bench sees the files when a user's search would.
    std::size_t found = 0;
    for (;;) {
        auto r = control->call("library.search", Json{{"query", ""}, {"limit", 1}});
        if (r && r->contains("total")) found = (*r)["total"].get<std::size_t>();
        if (found >= expected) break;
        if (Clock::now() > deadline)
            stop("the first scan found " + std::to_string(found) + " of " +
                 std::to_string(expected) + " files");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    round.first = seconds_since(start);

    // The library takes a rescan only while no job runs: the first one it
    // takes starts the timing, the next one it takes marks that one's end.
    auto rescan = [&] {
        Clock::time_point began{};
        bool started = false;
        for (;;) {
            const bool took = control->call("library.rescan", Json(nullptr)).has_value();
            if (took && started) break;
            if (took) {
                began = Clock::now();
                started = true;
            }
            if (Clock::now() > deadline) stop("the rescan did not end");
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return began;
    };
    round.again = seconds_since(rescan());
    // A fresh data folder opens the empty-window notice; the memory figure is
    // the default package's, applied as a user picks it. Another rescan to
    // its end lets the window lay the package out and draw it.
    if (!control->call("debug.workspace", Json{{"name", "(Default)"}}))
        stop("the default package could not be applied");
    (void)rescan();
    // What stays: the program gives memory back a moment after a scan, so
    // the figure is read once it has had three seconds to settle.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    round.resident = resident_mb(pid);

    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return round;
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
                        std::size_t rounds, int threads, std::size_t files) {
    std::printf(
        "scan/%s: %.3f s ratio %.2f vs taglib-loop (%zu files, %d threads; median of %zu runs, "
        "min %.3f s, max %.3f s; loop %.3f s)\n",
        figure, ours.median, ours.median / loop.median, files, threads, rounds, ours.min, ours.max,
        loop.median);
    std::printf("scan/%s-max: %.3f s ratio %.2f vs median\n", figure, ours.max,
                ours.max / ours.median);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = fs::read_symlink("/proc/self/exe");
    if (argc == 3 && std::strcmp(argv[1], "--taglib-loop") == 0) return taglib_loop_child(argv[2]);
    if (argc != 1) die("usage: bench_scan_program");

    std::string pattern = (fs::temp_directory_path() / kDirPrefix).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) die("no temporary folder");
    const fs::path dir = pattern;
    fs::path music;
    if (const char* given = std::getenv("ZYV_BENCH_MUSIC")) {
        music = fs::absolute(given);
        if (!fs::exists(music)) {
            std::fprintf(stderr, "generating %d files in %s (kept)\n", kFiles, music.c_str());
            make_library(music);
        }
    } else {
        music = dir / "music";
        std::fprintf(stderr, "generating %d files in %s\n", kFiles, music.c_str());
        make_library(music);
    }
    const auto files = audio_files(music);
    if (files.empty()) die("no audio files under " + music.string());
    const fs::path list = dir / "files.txt";
    {
        std::ofstream out(list);
        for (const auto& f : files) out << f << '\n';
    }

    int rounds = 5;
    if (const char* r = std::getenv("ZYV_BENCH_ROUNDS")) rounds = std::max(1, std::atoi(r));
    int threads = 0;
    auto loop_once = [&] {
        auto out = run({self, "--taglib-loop", list.string()});
        double secs = 0;
        if (!out || std::sscanf(out->c_str(), "%lf %d", &secs, &threads) != 2)
            die("the TagLib loop failed");
        return secs;
    };
    Display display;
    auto program_round = [&](int round) {
        const fs::path home = dir / ("home-" + std::to_string(round));
        const ProgramRound r = program_once(dir, music, home, dir / "cache", files.size());
        remove_own(dir, home);
        return r;
    };

    // One untimed round of each warms the page cache, the loader and the
    // shader caches.
    (void)loop_once();
    (void)program_round(-1);
    std::vector<double> loop, first, again, resident;
    for (int round = 0; round < rounds; ++round) {
        loop.push_back(loop_once());
        const ProgramRound r = program_round(round);
        first.push_back(r.first);
        again.push_back(r.again);
        resident.push_back(r.resident);
        if (std::getenv("ZYV_BENCH_DETAIL"))
            std::fprintf(stderr, "round %d: loop %.3f s, first %.3f s, again %.3f s\n", round,
                         loop.back(), r.first, r.again);
    }
    const Spread l = spread_of(loop);
    std::fprintf(stderr, "taglib loop: median %.3f s, min %.3f s, max %.3f s (%d threads)\n",
                 l.median, l.min, l.max, threads);
    print_program_line("program-first", spread_of(first), l, first.size(), threads, files.size());
    print_program_line("program-again", spread_of(again), l, again.size(), threads, files.size());
    const Spread mb = spread_of(resident);
    std::printf(
        "memory/default-%zuk: %.0f MB ratio %.2f vs target-150 (resident, the default package "
        "applied after the scan, settled; median of %zu runs, min %.0f MB, max %.0f MB)\n",
        files.size() / 1000, mb.median, mb.median / 150.0, resident.size(), mb.min, mb.max);

    // Only the folder made above, checked by its prefix.
    if (dir.filename().string().rfind(kDirPrefix, 0) == 0) {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    return 0;
}
