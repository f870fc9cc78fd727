#pragma once
// Debian's icecast2 on 127.0.0.1 with a configuration of its own, fed by
// ffmpeg, for the suites that play or broadcast against a real server.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "playback/audio_fixtures.h"

namespace zyv::playback::testing {

using namespace std::chrono_literals;

inline std::uint16_t free_port() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

/// Whether every thread of `pid` but its first is asleep in clock_nanosleep.
inline bool threads_asleep(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    int asleep = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        if (task.path().filename() == std::to_string(pid)) continue;
        std::ifstream in(task.path() / "syscall");
        long number = -1;
        if (!(in >> number) || number != SYS_clock_nanosleep) return false;  // "running"
        ++asleep;
    }
    return !ec && asleep > 0;
}

inline pid_t spawn(const std::vector<std::string>& args) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

inline void stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
}

inline bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return done();
}

struct Icecast {
    TempDir dir;
    std::uint16_t port = free_port();
    pid_t server = -1;
    pid_t source = -1;
    std::string config;

    Icecast() {
        // The server refuses to run as root: it drops to its own user, which
        // must be able to write the logs here.
        ::chmod(dir.path.c_str(), 0777);
        config = (dir / "icecast.xml").string();
        const std::string owner =
            ::geteuid() == 0
                ? "<changeowner><user>icecast2</user><group>icecast</group></changeowner>"
                : "";
        std::ofstream(config)
            << "<icecast><limits><sources>4</sources><source-timeout>10</source-timeout>"
               "<burst-size>65536</burst-size></limits>"
               "<authentication><source-password>hackme</source-password>"
               "<admin-user>admin</admin-user><admin-password>adminpw</admin-password>"
               "</authentication><hostname>127.0.0.1</hostname>"
               "<listen-socket><port>"
            << port
            << "</port><bind-address>127.0.0.1</bind-address></listen-socket>"
               "<paths><basedir>/usr/share/icecast2</basedir><logdir>"
            << dir.path.string()
            << "</logdir><webroot>/usr/share/icecast2/web</webroot>"
               "<adminroot>/usr/share/icecast2/admin</adminroot></paths>"
               "<logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog>"
               "<loglevel>3</loglevel></logging><security><chroot>0</chroot>"
            << owner << "</security></icecast>";
    }
    ~Icecast() {
        stop(source);
        stop(server);
    }
    /// Starts the server and waits until it can take a client. Its socket
    /// listens well before then, and a client taken in before the stats
    /// thread has set its first counters makes icecast2 crash (it counts the
    /// client on a counter that does not exist yet). That thread's "started"
    /// line is lost when it runs before the log opens, so the wait is for the
    /// accept loop's first line and for every thread but the first to sleep
    /// in its loop: the stats thread only sleeps once its counters are set.
    bool start_server() {
        const auto log = dir / "error.log";
        std::error_code ec;
        std::filesystem::remove(log, ec);  // a restart's log starts afresh
        server = spawn({"icecast2", "-c", config});
        return wait_until(
            [&] {
                std::ifstream in(log);
                const std::string text((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
                return text.find("No SSL capability on any configured ports") !=
                           std::string::npos &&
                       threads_asleep(server);
            },
            20s);
    }
    void feed(const std::string& mount) {
        source = spawn({"ffmpeg",
                        "-nostdin",
                        "-v",
                        "quiet",
                        "-re",
                        "-f",
                        "lavfi",
                        "-i",
                        "sine=frequency=440:sample_rate=44100",
                        "-ac",
                        "2",
                        "-c:a",
                        "libmp3lame",
                        "-b:a",
                        "128k",
                        "-content_type",
                        "audio/mpeg",
                        "-f",
                        "mp3",
                        "icecast://source:hackme@127.0.0.1:" + std::to_string(port) + mount});
    }
    /// Three minutes of the same tone sent by curl at about its own rate with the
    /// source headers given ("ice-bitrate: 128", …), which ffmpeg's client cannot
    /// all send. The length is known, so the upload is not chunked.
    bool feed_with_headers(const std::string& mount, const std::vector<std::string>& headers) {
        const std::string tone = (dir / "tone.mp3").string();
        if (!run_tool({"ffmpeg", "-nostdin", "-v", "quiet", "-y", "-f", "lavfi", "-i",
                       "sine=frequency=440:sample_rate=44100:duration=180", "-ac", "2", "-c:a",
                       "libmp3lame", "-b:a", "128k", tone}))
            return false;
        std::vector<std::string> args = {
            "curl",         "-sS",   "-X", "PUT",     "-T", tone,
            "--limit-rate", "16500", "-H", "Expect:", "-H", "Content-Type: audio/mpeg"};
        for (const auto& h : headers) {
            args.push_back("-H");
            args.push_back(h);
        }
        args.push_back("http://source:hackme@127.0.0.1:" + std::to_string(port) + mount);
        source = spawn(args);
        return true;
    }
    std::string status() {
        return run_shell("curl -s http://127.0.0.1:" + std::to_string(port) + "/status-json.xsl");
    }
    bool mounted(const std::string& mount) {
        return status().find("\"listenurl\":\"http://127.0.0.1:" + std::to_string(port) + mount +
                             "\"") != std::string::npos;
    }
    void set_title(const std::string& mount, const std::string& song) {
        run_shell("curl -s -u admin:adminpw 'http://127.0.0.1:" + std::to_string(port) +
                  "/admin/metadata?mode=updinfo&mount=" + mount + "&song=" + song + "' >/dev/null");
    }
};

}  // namespace zyv::playback::testing
