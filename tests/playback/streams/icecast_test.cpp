// Against Debian's icecast2 on 127.0.0.1, started here with its own
// configuration: a station fed by ffmpeg is read with its in-band titles,
// survives a server restart and rewinds on its tape; and the broadcast's
// source stream is accepted (or refused for wrong credentials), its titles
// reach the server and ffprobe reads what the server serves as MP3.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <thread>

#include "playback/audio_fixtures.h"
#include "playback/broadcast/broadcast.h"
#include "playback/engine/broadcast_tap.h"
#include "playback/streams/station.h"

namespace zyv::playback::streams {
namespace {

using namespace std::chrono_literals;
using playback::testing::run_shell;

std::uint16_t free_port() {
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

bool port_open(std::uint16_t port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

pid_t spawn(const std::vector<std::string>& args) {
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

void stop(pid_t& pid) {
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

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return done();
}

struct Icecast {
    testing::TempDir dir;
    std::uint16_t port = free_port();
    pid_t server = -1;
    pid_t source = -1;
    std::string config;

    Icecast() {
        // The server refuses to run as root: it drops to its own user, which
        // must be able to write the logs here.
        ::chmod(dir.path.c_str(), 0777);
        config = (dir / "icecast.xml").string();
        const std::string owner = ::geteuid() == 0
                                      ? "<changeowner><user>icecast2</user><group>icecast</group></changeowner>"
                                      : "";
        std::ofstream(config) << "<icecast><limits><sources>4</sources><source-timeout>10</source-timeout>"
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
                                 "<loglevel>2</loglevel></logging><security><chroot>0</chroot>"
                              << owner << "</security></icecast>";
    }
    ~Icecast() {
        stop(source);
        stop(server);
    }
    bool start_server() {
        server = spawn({"icecast2", "-c", config});
        return wait_until([&] { return port_open(port); }, 10s);
    }
    void feed(const std::string& mount) {
        source = spawn({"ffmpeg", "-nostdin", "-v", "quiet", "-re", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=44100", "-ac", "2", "-c:a", "libmp3lame", "-b:a", "128k",
                        "-content_type", "audio/mpeg", "-f", "mp3",
                        "icecast://source:hackme@127.0.0.1:" + std::to_string(port) + mount});
    }
    std::string status() { return run_shell("curl -s http://127.0.0.1:" + std::to_string(port) + "/status-json.xsl"); }
    bool mounted(const std::string& mount) {
        return status().find("\"listenurl\":\"http://127.0.0.1:" + std::to_string(port) + mount + "\"") !=
               std::string::npos;
    }
    void set_title(const std::string& mount, const std::string& song) {
        run_shell("curl -s -u admin:adminpw 'http://127.0.0.1:" + std::to_string(port) +
            "/admin/metadata?mode=updinfo&mount=" + mount + "&song=" + song + "' >/dev/null");
    }
};

bool has_mark(const LiveTape& tape, const std::string& artist, const std::string& title) {
    for (const auto& m : tape.marks())
        if (m.artist == artist && m.title == title) return true;
    return false;
}

TEST(IcecastStation, TitlesReconnectAndRewind) {
    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    ice.feed("/live");
    ASSERT_TRUE(wait_until([&] { return ice.mounted("/live"); })) << ice.status();
    ice.set_title("/live", "Artist%20-%20One");

    std::mutex mutex;
    std::vector<std::uint8_t> states;
    auto opened = open_station_stream(
        {"http://127.0.0.1:" + std::to_string(ice.port) + "/live", {}, "", true}, {},
        [&](std::uint8_t v) {
            std::lock_guard lock(mutex);
            states.push_back(v);
        },
        std::make_shared<std::atomic<bool>>(false), 120);
    ASSERT_TRUE(opened) << opened.error().message;
    ASSERT_TRUE(opened->tape);
    EXPECT_EQ(opened->info.content_type, "audio/mpeg");
    ASSERT_TRUE(wait_until([&] { return has_mark(*opened->tape, "Artist", "One"); }));
    ice.set_title("/live", "Band%20-%20Two");
    ASSERT_TRUE(wait_until([&] { return has_mark(*opened->tape, "Band", "Two"); }));

    // A restart of the server: the feeder reconnects and marks the point.
    stop(ice.source);
    stop(ice.server);
    ASSERT_TRUE(ice.start_server());
    ice.feed("/live");
    ASSERT_TRUE(wait_until([&] {
        std::lock_guard lock(mutex);
        return std::find(states.begin(), states.end(), 1) != states.end();
    }, 20s));
    EXPECT_GE(opened->tape->list_reconnects().size(), 1u);
    const std::uint64_t head_after = opened->tape->write_head();
    ASSERT_TRUE(wait_until([&] { return opened->tape->write_head() > head_after + 64000; }));

    // Rewinding three seconds gives a reader the decoder can open.
    auto behind = opened->tape->reader_behind(3);
    ASSERT_TRUE(behind);
    auto* reader = dynamic_cast<TapeReader*>(behind->get());
    ASSERT_NE(reader, nullptr);
    EXPECT_LT(reader->position(), opened->tape->write_head());
    auto track = open_decoder(std::move(*behind), std::string("mp3"), "live", "live", 44100, std::nullopt, Span{},
                              std::nullopt, std::chrono::steady_clock::now(), true, opened->tape);
    ASSERT_TRUE(track) << track.error().message;
    std::vector<float> out;
    for (int i = 0; i < 50 && out.size() < 44100; ++i) decode_more(track->decoder, 44100, out);
    EXPECT_GE(out.size(), 44100u);
}

TEST(IcecastBroadcast, SourceAcceptedRefusedTitledAndServedAsMp3) {
    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    core::BroadcastSettings s;
    s.enabled = true;
    s.host = "127.0.0.1";
    s.port = ice.port;
    s.mount = "zyv";
    s.user = "source";
    s.bitrate = 128;

    s.password = "wrong";
    auto refused = broadcast::open_source(s, "/zyv");
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.starts_with("server refused the source: HTTP/1.")) << refused.error().message;
    EXPECT_TRUE(refused.error().message.find(" 401") != std::string::npos ||
                refused.error().message.find(" 403") != std::string::npos)
        << refused.error().message;

    s.password = "hackme";
    broadcast::broadcast_set_title("Ünïcode Artist - A & B");
    broadcast::broadcast_start(s);
    std::atomic<bool> feeding{true};
    std::thread player([&] {
        std::vector<float> block(4410 * 2);
        double phase = 0;
        while (feeding) {
            for (std::size_t i = 0; i < block.size() / 2; ++i) {
                block[2 * i] = block[2 * i + 1] = float(0.3 * std::sin(phase));
                phase += 2 * M_PI * 440 / 44100;
            }
            broadcast_tap(block.data(), block.size(), 44100);
            std::this_thread::sleep_for(100ms);
        }
    });
    const bool mounted = wait_until([&] { return ice.mounted("/zyv"); });
    std::string last_status;
    const bool titled = mounted && wait_until([&] {
        last_status = ice.status();
        return last_status.find("\"title\":\"Ünïcode Artist - A & B\"") != std::string::npos;
    });
    const std::string probed =
        mounted ? run_shell("timeout 20 ffprobe -v error -show_entries stream=codec_name -of default=nw=1 "
                      "http://127.0.0.1:" + std::to_string(ice.port) + "/zyv 2>&1")
                : "";
    feeding = false;
    player.join();
    broadcast::broadcast_start(std::nullopt);
    ASSERT_TRUE(mounted) << ice.status();
    EXPECT_TRUE(titled) << last_status;
    EXPECT_NE(probed.find("codec_name=mp3"), std::string::npos) << probed;
}

}  // namespace
}  // namespace zyv::playback::streams
