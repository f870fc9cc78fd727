/*
 * Generates a tagged music library, starts the program under test in folders of its own and drives
 * it with JSON-RPC over its control socket. Program writes the settings, spawns the binary and
 * waits for Control to connect; later requests pass through Control::call. Display puts DISPLAY
 * into this process's environment, which Program copies for its child, so a Display must be made
 * first. Pulse only offers a server address for the caller to pass on. Errors that cannot be
 * worked around end in die, and the destructors end and reap the processes started here.
 */
#include "program/program_driver.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <oneapi/tbb/parallel_for.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include "ipc/socket_path.h"

extern char** environ;

namespace zyv::bench {

namespace {

using ipc::Json;

constexpr int kArtists = 250;
constexpr int kAlbumsPerArtist = 8;
constexpr int kTracksPerAlbum = 10;
// 250 x 8 x 10 is 20,000. The assertion ties these counts to kLibraryFiles, which the messages and
// the reserve use.
static_assert(kArtists * kAlbumsPerArtist * kTracksPerAlbum == kLibraryFiles);

const char* bench_name = "bench";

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
        // The templates lie beside the music folder rather than in it, so that folder only
        // receives the finished copies.
        const fs::path t = music.parent_path() / (std::string("template.") + f.ext);
        if (!run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                  "sine=frequency=440:duration=0.5", "-metadata", "title=Template", "-c:a", f.codec,
                  t.string()}))
            die(std::string("ffmpeg failed for ") + f.ext);
        templates.push_back(t);
    }
    std::vector<fs::path> files;
    files.reserve(kLibraryFiles);
    for (int a = 0; a < kArtists; ++a)
        for (int b = 0; b < kAlbumsPerArtist; ++b) {
            // Albums are numbered through the whole library: artist 3's album at b = 2 is number
            // 26. Its template is 26 % 4 = 2, the m4a, and all ten tracks share that format.
            const int album = a * kAlbumsPerArtist + b;
            const fs::path dir =
                music / ("Artist " + std::to_string(a)) / ("Album " + std::to_string(album));
            fs::create_directories(dir);
            const fs::path& t = templates[std::size_t(album) % templates.size()];
            for (int n = 1; n <= kTracksPerAlbum; ++n) {
                const fs::path p = dir / ("Track " + std::to_string(n) + t.extension().string());
                fs::copy_file(t, p, fs::copy_options::overwrite_existing);
                // The position in this list decides a file's tags below, so files must be added in
                // track, album, artist order.
                files.push_back(p);
            }
        }
    for (const auto& t : templates) fs::remove(t);
    // Atomic because the worker threads below count into it together.
    std::atomic<int> failed{0};
    tbb::parallel_for(std::size_t{0}, files.size(), [&](std::size_t i) {
        // Undoes the numbering of the loops above. File 265 is album 26, artist 3 and track 265 %
        // 10 + 1 = 6, with the date 1986 and the genre Jazz.
        const int album = int(i) / kTracksPerAlbum;
        const int artist = album / kAlbumsPerArtist;
        // The false skips reading the audio properties, since only tags are written.
        TagLib::FileRef f(files[i].c_str(), false);
        if (f.isNull()) {
            failed.fetch_add(1);
            return;
        }
        TagLib::PropertyMap tags;
        const auto text = [](const std::string& s) {
            // TagLib takes a std::string as Latin-1 unless it is told otherwise.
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
    // The threads only count their failures; the bench ends here, once they are all done.
    if (failed.load() != 0) die(std::to_string(failed.load()) + " copies could not be retagged");
}

// A socket file can outlive its server, so only a successful connect counts as an answer.
bool display_answers(const std::string& number) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + number;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// The pointer is kept, not the text, so the string must live as long as die may be called. A
// literal does.
void set_bench_name(const char* who) {
    bench_name = who;
}

void die(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", bench_name, what.c_str());
    std::exit(1);
}

std::string program_binary(const char* built) {
    const char* given = std::getenv("ZYV_BENCH_PROGRAM");
    // Only an unset variable falls back to the built path; an empty one is still used as given.
    return given ? given : built;
}

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The pointers lead into the strings of args, so args must outlive the result and stay unchanged
// while it is in use. The non-const reference also stops a temporary from being passed.
std::vector<char*> argv_of(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

// Returns what the command wrote to standard output, or nothing when it could not start or did not
// exit with 0. Success without output is an empty string, so test the optional and not the text.
std::optional<std::string> run(std::vector<std::string> args) {
    auto argv = argv_of(args);
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child has no use for the read end, and closing it there lets a write fail once the
    // parent stops reading.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // The parent's copy of the write end had to be closed first, or the read below would never
    // reach the end of the stream. Reading comes before waitpid because a child that fills the
    // pipe would block and never exit.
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

OwnDir::OwnDir() {
    // mkdtemp writes the final name over the X's in place, so path is taken from the pattern only
    // after the call.
    std::string pattern = (fs::temp_directory_path() / kOwnDirPrefix).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) die("no temporary folder");
    path = pattern;
}

OwnDir::~OwnDir() {
    // Only the folder made above, checked by its prefix.
    if (path.filename().string().rfind(kOwnDirPrefix, 0) == 0) {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
}

// Removes path only when it lies strictly inside own. For own /tmp/o and path /tmp/o/a/../../x,
// the normal form is /tmp/x and the relative one ../x, so nothing happens. own itself gives "."
// and is kept too.
void remove_own(const fs::path& own, const fs::path& path) {
    if (!own.filename().string().starts_with(kOwnDirPrefix)) return;
    const fs::path root = own.lexically_normal();
    const fs::path normal = path.lexically_normal();
    // A purely textual comparison that resolves no symbolic links. It is empty when the two paths
    // cannot be related, such as one absolute and one relative.
    const fs::path inside = normal.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "." || *inside.begin() == "..") return;
    std::error_code ec;
    fs::remove_all(normal, ec);
}

// A folder named by ZYV_BENCH_MUSIC is generated once and reused by later runs. If it exists it is
// taken as it is, whatever number of files it holds. Without the variable the library goes into
// own and is removed with it.
fs::path bench_music(const fs::path& own) {
    if (const char* given = std::getenv("ZYV_BENCH_MUSIC")) {
        const fs::path music = fs::absolute(given);
        if (!fs::exists(music)) {
            std::fprintf(stderr, "generating %d files in %s (kept)\n", kLibraryFiles,
                         music.c_str());
            make_library(music);
        }
        return music;
    }
    const fs::path music = own / "music";
    std::fprintf(stderr, "generating %d files in %s\n", kLibraryFiles, music.c_str());
    make_library(music);
    return music;
}

std::vector<std::string> audio_files(const fs::path& music) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(music)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        if (ext == ".flac" || ext == ".mp3" || ext == ".m4a" || ext == ".opus" || ext == ".ogg")
            files.push_back(e.path().string());
    }
    // Directory iteration has no fixed order, so sorting gives each run the same list.
    std::sort(files.begin(), files.end());
    return files;
}

// Counts the CPUs this thread may run on, not those of the machine, so a live CpuLimit lowers the
// result.
int usable_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

// Cuts the calling thread's CPU set to count until the destructor puts the old one back. Processes
// started meanwhile inherit the cut set. saved_ holds a cpu_set_t as raw bytes.
CpuLimit::CpuLimit(int count) : saved_(sizeof(cpu_set_t)) {
    auto* saved = reinterpret_cast<cpu_set_t*>(saved_.data());
    if (::sched_getaffinity(0, sizeof(cpu_set_t), saved) != 0) die("no CPU set to limit");
    // Zero, a negative count or one that would cut nothing leaves the set alone.
    if (count <= 0 || count >= CPU_COUNT(saved)) return;
    cpu_set_t cut;
    CPU_ZERO(&cut);
    // Takes the lowest allowed CPUs: from 2, 3, 6 and 7 a count of 2 keeps 2 and 3.
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
        if (CPU_ISSET(cpu, saved)) {
            CPU_SET(cpu, &cut);
            ++taken;
        }
    if (::sched_setaffinity(0, sizeof cut, &cut) != 0) die("the CPU set could not be limited");
}

CpuLimit::~CpuLimit() {
    (void)::sched_setaffinity(0, sizeof(cpu_set_t), reinterpret_cast<cpu_set_t*>(saved_.data()));
}

Display::Display() {
    // An existing display is used as it is. xvfb then stays 0, and the destructor has nothing to
    // end.
    if (std::getenv("DISPLAY")) return;
    // A display whose lock file went missing is handed out again by
    // -displayfd; that server then cannot listen and ends, so it is tried
    // again until one of our own answers.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fds[2];
        if (::pipe(fds) != 0) die("no pipe for Xvfb");
        // With -displayfd, Xvfb picks a free display itself and writes its number and a newline to
        // the given descriptor. The write end must therefore stay open in the child.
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
        // If Xvfb ends without writing, the read meets the end of the pipe, since the parent's
        // write end is closed, and number stays empty.
        std::string number;
        char c;
        while (rc == 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (rc != 0) die("Xvfb could not be started");
        bool alive = !number.empty();
        // Up to 50 looks, 20 ms apart, so about a second. The display is not probed before the
        // sixth look: within those 100 ms a server that cannot listen has time to end, and another
        // server's answer on the same number is not mistaken for ours.
        for (int i = 0; alive && i < 50; ++i) {
            int status = 0;
            if (::waitpid(xvfb, &status, WNOHANG) == xvfb)
                alive = false;
            else if (i >= 5 && display_answers(number))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (alive) {
            // Changes this process's own environment, which children started later receive.
            setenv("DISPLAY", (":" + number).c_str(), 1);
            return;
        }
        ::kill(xvfb, SIGTERM);
        int status = 0;
        ::waitpid(xvfb, &status, 0);
        // Back to 0, the value the destructor reads as no server of ours.
        xvfb = 0;
    }
    die("Xvfb did not start");
}

Display::~Display() {
    if (xvfb == 0) return;
    ::kill(xvfb, SIGTERM);
    int status = 0;
    ::waitpid(xvfb, &status, 0);
}

// Tries until the socket accepts and hello is answered, and gives up when the program has ended or
// the deadline has passed. The short pause between tries keeps the moment of connection accurate
// to about a millisecond.
std::optional<Control> Control::connect(const fs::path& socket, pid_t program,
                                        Clock::time_point deadline) {
    for (;;) {
        int status = 0;
        if (::waitpid(program, &status, WNOHANG) == program) return std::nullopt;
        if (Clock::now() > deadline) return std::nullopt;
        // Each try gets a fresh socket, because POSIX leaves a socket's state unspecified after a
        // failed connect.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
            // From here the Control owns the descriptor, so a refused hello closes it on return.
            Control c(fd);
            if (!c.call("hello", Json{{"protocol", 1}})) return std::nullopt;
            return c;
        }
        ::close(fd);
        // The program is still starting: look again shortly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Control::Control(Control&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), last_id_(o.last_id_), buffer_(std::move(o.buffer_)) {}

Control& Control::operator=(Control&& o) noexcept {
    // Without this test, assigning an object to itself would close the descriptor it is about to
    // keep.
    if (this == &o) return *this;
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(o.fd_, -1);
    last_id_ = o.last_id_;
    buffer_ = std::move(o.buffer_);
    return *this;
}

Control::~Control() {
    if (fd_ >= 0) ::close(fd_);
}

// Sends one request as a line of JSON and blocks until the answer with the same id arrives. An
// error answer and a broken connection both give an empty result, so callers cannot tell them
// apart.
std::optional<Json> Control::call(const std::string& method, Json params) {
    const int id = ++last_id_;
    Json request = {{"jsonrpc", "2.0"}, {"id", id}, {"method", method}};
    // Null params leave the member out of the request altogether.
    if (!params.is_null()) request["params"] = std::move(params);
    const std::string line = request.dump() + "\n";
    // MSG_NOSIGNAL turns a closed connection into an error result instead of a SIGPIPE that would
    // end the bench. A partial send counts as failed.
    if (::send(fd_, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size()))
        return std::nullopt;
    for (;;) {
        const auto text = read_line();
        if (!text) return std::nullopt;
        Json answer = Json::parse(*text, nullptr, false);
        // Skips lines that are not JSON, notifications, which carry no id, and answers to other
        // requests.
        if (answer.is_discarded() || !answer.contains("id") || answer["id"] != id) continue;
        if (!answer.contains("result")) return std::nullopt;
        return answer["result"];
    }
}

std::optional<std::string> Control::read_line() {
    for (;;) {
        // One recv may bring half a line or several, so whatever follows the newline stays in
        // buffer_ for the next call.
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

Program::Program(const std::string& binary, const fs::path& own, const fs::path& home,
                 const fs::path& cache, const std::vector<fs::path>& roots,
                 const std::string& device, const std::vector<std::string>& extra_env,
                 Clock::time_point deadline) {
    const fs::path data = home / "data";
    // Gives the program an empty cache to start with, but only where the cache lies inside own;
    // remove_own leaves one elsewhere alone.
    remove_own(own, cache / "zyv");
    const fs::path run_dir = home / "run";
    fs::create_directories(data / "zyv");
    fs::create_directories(run_dir);
    // The XDG rules ask for a runtime folder that only its owner can enter.
    fs::permissions(run_dir, fs::perms::owner_all);
    {
        Json folders = Json::array();
        for (const auto& r : roots) folders.push_back(r.string());
        // The stream closes at the end of this scope, so the settings are fully written before the
        // program starts.
        std::ofstream settings(data / "zyv" / "settings.json");
        settings << Json{{"library_roots", folders}, {"output", {{"device", device}}}}.dump();
    }
    // The socket's path is worked out from the child's runtime folder, not the bench's own, so
    // that both ends arrive at the same path.
    ipc::SocketFolderEnv env_of_child;
    env_of_child.runtime_dir = run_dir.string();
    const fs::path socket =
        ipc::ipc_socket_path(data / "zyv", ipc::ipc_socket_name(data / "zyv"), env_of_child);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        // These are dropped and set anew below. With two entries of one name, a lookup could find
        // the inherited one and lead the program to the user's real folders.
        if (v.starts_with("HOME=") || v.starts_with("XDG_")) continue;
        env.emplace_back(v);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_DATA_HOME=" + data.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_CACHE_HOME=" + cache.string());
    env.push_back("XDG_RUNTIME_DIR=" + run_dir.string());
    for (const auto& e : extra_env) env.push_back(e);
    // Points into env, so nothing may be added to env after this.
    auto envp = argv_of(env);
    std::vector<std::string> args = {binary};
    auto argv = argv_of(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    log_ = home / "zyv.log";
    posix_spawn_file_actions_addopen(&actions, 1, log_.c_str(), O_WRONLY | O_CREAT, 0600);
    // Must follow the open above: it sends standard error to the log that descriptor 1 now refers
    // to.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        die("zyv could not be started");
    posix_spawn_file_actions_destroy(&actions);
    control_ = Control::connect(socket, pid_, deadline);
    if (!control_) fail("zyv ended or never listened on its control socket");
}

Program::~Program() {
    // The test matters beyond saving work: kill with pid 0 would signal the bench's whole process
    // group.
    if (pid_ == 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

// die exits without unwinding the stack, so ~Program would not run for a local object; the child
// is ended and reaped here first.
void Program::fail(const std::string& why) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
    die(why + " (its log: " + log_.string() + ")");
}

void Program::wait_for_files(std::size_t expected, Clock::time_point deadline) {
    // Asked again and again: the bench sees the files when a user's search would.
    std::size_t found = 0;
    for (;;) {
        // One row is enough, because total is the figure wanted. A failed call leaves found as it
        // was, and the loop asks again until the deadline.
        auto r = control_->call("library.search", Json{{"query", ""}, {"limit", 1}});
        if (r && r->contains("total")) found = (*r)["total"].get<std::size_t>();
        if (found >= expected) return;
        if (Clock::now() > deadline)
            fail("the first scan found " + std::to_string(found) + " of " +
                 std::to_string(expected) + " files");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Takes a refused request as a sign that a scan is running. The first accepted request starts the
// scan to be timed, and the next accepted one shows that it has ended. Accepted at 0 s, refused
// until 3 s and then accepted, it returns the 0 s time point, from which the caller can measure.
Clock::time_point Program::rescan_to_end(Clock::time_point deadline) {
    Clock::time_point began{};
    bool started = false;
    for (;;) {
        const bool took = control_->call("library.rescan", Json(nullptr)).has_value();
        if (took && started) return began;
        if (took) {
            began = Clock::now();
            started = true;
        }
        if (Clock::now() > deadline) fail("the rescan did not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Asks for an orderly end and waits for it without a time limit, where the destructor kills at
// once. The zeroed pid_ keeps the destructor from signalling again.
void Program::stop() {
    if (pid_ == 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = 0;
}

double resident_mb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string key; in >> key;) {
        if (key == "Rss:") {
            double kib = 0;
            in >> kib;
            // The kernel gives KiB and the result is in megabytes of a million bytes: 100,000
            // becomes 102.4.
            return kib * 1024.0 / 1e6;
        }
        // Drops the rest of the line, so the next word read is a key again.
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    // Also the result when the process is gone or its file cannot be read.
    return 0;
}

double cpu_seconds(pid_t pid, pid_t thread) {
    const std::string dir = "/proc/" + std::to_string(pid);
    // Thread 0 stands for the whole process; another id reads that thread alone.
    std::ifstream in(thread ? dir + "/task/" + std::to_string(thread) + "/stat" : dir + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses: fields count from
    // the last ')'. utime and stime are fields 14 and 15.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    // Skips the parenthesis and the space after it, so the first word read is field 3 and the
    // count below starts there.
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    // The fields count clock ticks: at 100 a second, 250 and 50 make 3 seconds.
    return (utime + stime) / double(::sysconf(_SC_CLK_TCK));
}

// v must not be empty. An even count averages the two middle values: 1, 2, 4 and 9 give a median
// of 3.
Spread spread_of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

namespace {

bool pulse_answers(const std::string& socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, socket.c_str(), sizeof addr.sun_path - 1);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

// Prefers the server named in PULSE_SERVER, then one already listening in the user's runtime
// folder, and only then starts its own. In the first two cases pid is not set, so the destructor
// leaves the server running.
Pulse::Pulse(const fs::path& own) {
    if (const char* given = std::getenv("PULSE_SERVER")) {
        server = given;
        return;
    }
    if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
        const std::string socket = std::string(run) + "/pulse/native";
        if (pulse_answers(socket)) {
            server = "unix:" + socket;
            return;
        }
    }
    const fs::path run_dir = own / "pulse-run";
    fs::create_directories(run_dir);
    fs::permissions(run_dir, fs::perms::owner_all);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        // A HOME and runtime folder of its own keep this server apart from the user's
        // configuration and socket.
        if (v.starts_with("HOME=") || v.starts_with("XDG_RUNTIME_DIR=")) continue;
        env.emplace_back(v);
    }
    env.push_back("HOME=" + (own / "pulse-home").string());
    env.push_back("XDG_RUNTIME_DIR=" + run_dir.string());
    auto envp = argv_of(env);
    // -n skips the default startup script, so just the two modules named here are loaded: a sink
    // that discards sound and the local socket. An idle time of -1 keeps the server up while no
    // client is connected.
    std::vector<std::string> args = {"pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "-L",
                                     "module-null-sink",
                                     "-L",
                                     "module-native-protocol-unix",
                                     "--system=false",
                                     "--disallow-exit"};
    auto argv = argv_of(args);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) die("pulseaudio could not be started");
    const std::string socket = (run_dir / "pulse" / "native").string();
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    // Starting the process does not mean it listens yet, so the socket is tried for up to 20
    // seconds. An early end is noticed at once instead of after the full wait.
    while (!pulse_answers(socket)) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) die("pulseaudio ended at its start");
        if (Clock::now() > deadline) die("pulseaudio did not listen");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    server = "unix:" + socket;
}

Pulse::~Pulse() {
    // As in ~Program, 0 means no process of ours, and must not reach kill.
    if (pid == 0) return;
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace zyv::bench
