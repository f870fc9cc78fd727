// The Icecast source client against a scripted server on 127.0.0.1: request
// bytes, handshake answers, and the broadcast thread's connect, title and
// rate-change behaviour.

#include <gtest/gtest.h>

#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include "base/log.h"
#include "playback/broadcast/broadcast.h"
#include "playback/broadcast/mp3_encoder.h"
#include "playback/engine/broadcast_tap.h"
#include "playback/streams/http_server.h"

namespace zyv::playback::broadcast {
namespace {

using namespace std::chrono_literals;
using testing::HttpConn;
using testing::HttpRequest;
using testing::HttpServer;

core::BroadcastSettings settings_for(std::uint16_t port) {
    core::BroadcastSettings s;
    s.enabled = true;
    s.host = "127.0.0.1";
    s.port = port;
    s.password = "pw";
    return s;
}

TEST(BroadcastPieces, MountBitrateEncodingAndSamples) {
    for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"", "/zyv"}, {"///", "/zyv"}, {"live", "/live"}, {"///live", "/live"}, {"/a/b", "/a/b"}})
        EXPECT_EQ(normalise_mount(in), out) << in;
    for (auto [in, out] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {0, 192}, {100, 96}, {104, 96}, {105, 112}, {300, 320}, {500, 320}, {1, 96}, {176, 160}})
        EXPECT_EQ(snap_bitrate(in), out) << in;
    EXPECT_EQ(percent_encode("Café - Bar"), "Caf%C3%A9%20-%20Bar");
    EXPECT_EQ(percent_encode("a&b=c/d_e~f.g"), "a%26b%3Dc/d_e~f.g");
    std::vector<std::int16_t> pcm;
    to_pcm16({1.0f, -1.0f, 2.0f, -2.0f, 0.5f, -0.00001f}, pcm);
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{32767, -32767, 32767, -32767, 16383, 0}));
}

TEST(BroadcastPieces, StatusLinesWithAndWithoutReason) {
    struct Case {
        const char* line;
        const char* code;
        bool says;
    } cases[] = {
        {"HTTP/1.0 200 OK\r\n", "200", true},
        {"HTTP/1.0 200 \r\n", "200", true},  // empty reason, blank kept
        {"HTTP/1.0 200\r\n", "200", false},
        {"HTTP/1.1 100 Continue\n", "100", true},
        {"HTTP/1.0 100\r\n", "100", false},
        {"HTTP/1.0 401 Unauthorized", "200", false},
        {"HTTP/1.0 2000 OK", "200", false},
        {"ICY 200 OK", "200", true},
    };
    for (const auto& c : cases) EXPECT_EQ(status_says(c.line, c.code), c.says) << c.line;
}

TEST(BroadcastPieces, TheSourceRequest) {
    auto s = settings_for(8000);
    s.host = "radio.example";
    s.user = "source";
    s.password = "hackme";
    s.bitrate = 100;
    s.name = "  My Stream ";
    EXPECT_EQ(source_request(s, "/live"),
              "PUT /live HTTP/1.1\r\nHost: radio.example:8000\r\nAuthorization: Basic c291cmNlOmhhY2ttZQ==\r\n"
              "User-Agent: zyv/" ZYV_TEST_VERSION "\r\nAccept: */*\r\nContent-Type: audio/mpeg\r\nIce-Public: 0\r\n"
              "Ice-Audio-Info: bitrate=100\r\nExpect: 100-continue\r\nIce-Name: My Stream\r\n\r\n");
    s.name = " ";
    EXPECT_EQ(source_request(s, "/live").find("Ice-Name"), std::string::npos);
}

TEST(BroadcastPieces, EncoderMakesMp3AndNamesItsErrors) {
    auto enc = Mp3Encoder::create(44100, 128);
    ASSERT_TRUE(enc);
    std::vector<std::int16_t> pcm(44100 * 2);
    std::vector<std::uint8_t> out;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE((*enc)->encode(pcm, out));
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(setup_error_text(-12), "bad sample frequency");
    EXPECT_EQ(encode_error_text(-1), "output buffer is insufficient for encoder output");
    EXPECT_EQ(encode_error_text(-99), "error code=-99");
}

TEST(BroadcastHandshake, AnswersOfTheServer) {
    struct Case {
        std::string answer;
        std::string error;  // empty: accepted
    } cases[] = {
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\n", ""},
        {"HTTP/1.0 200\r\n\r\n", "server refused the source: HTTP/1.0 200"},
        {"ICY 200 OK\r\n\r\n", ""},
        {"HTTP/1.0 100\r\n\r\nHTTP/1.0 200 OK\r\n\r\n", "server refused the source: HTTP/1.0 100"},
        {"HTTP/1.0 200 OK\nServer: x\n\n", ""},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 100 Continue\r\n\r\n",
         "server never accepted the source"},
        {"HTTP/1.0 401 Unauthorized\r\n\r\n",
         "server refused the source: HTTP/1.0 401 Unauthorized"},
        {"", "server closed the connection mid-handshake"},
        {"HTTP/1.0 2000 OK\r\n\r\n", "server refused the source: HTTP/1.0 2000 OK"},
    };
    for (const auto& c : cases) {
        std::string seen_method, seen_path;
        HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
            seen_method = req.method;
            seen_path = req.path;
            conn.write(c.answer);
            if (c.error.empty()) std::this_thread::sleep_for(50ms);
        });
        auto fd = open_source(settings_for(server.port()), "/live");
        if (c.error.empty()) {
            ASSERT_TRUE(fd) << c.answer << ": " << fd.error().message;
            ::close(*fd);
        } else {
            ASSERT_FALSE(fd) << c.answer;
            EXPECT_EQ(fd.error().message, c.error);
        }
        EXPECT_EQ(seen_method, "PUT");
        EXPECT_EQ(seen_path, "/live");
    }
    auto nobody = open_source(settings_for(9), "/live");
    ASSERT_FALSE(nobody);
    EXPECT_TRUE(nobody.error().message.starts_with("127.0.0.1: ")) << nobody.error().message;
}

struct LogCapture {
    std::mutex mutex;
    std::vector<std::string> lines;
    LogCapture() {
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.target != "zyv_playback::broadcast") return;
            std::lock_guard lock(mutex);
            lines.emplace_back(r.text);
        });
    }
    ~LogCapture() { base::set_log_sink({}); }
    bool has(const std::string& text) {
        std::lock_guard lock(mutex);
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

TEST(BroadcastThread, ConnectsOnlyWhenAudioFlowsSendsTitlesAndReopensOnARateChange) {
    LogCapture log;
    std::atomic<int> sources{0};
    std::atomic<std::size_t> audio_bytes{0};
    std::mutex mutex;
    std::vector<std::string> metadata;
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        if (req.method == "GET") {
            std::lock_guard lock(mutex);
            metadata.push_back(req.path);
            conn.write("HTTP/1.0 200 OK\r\n\r\n");
            return;
        }
        ++sources;
        conn.write("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\n");
        char buf[4096];
        for (;;) {
            ssize_t n = ::recv(conn.fd(), buf, sizeof buf, 0);
            if (n <= 0) return;
            audio_bytes += std::size_t(n);
        }
    });
    auto s = settings_for(server.port());
    s.mount = "radio";
    broadcast_set_title("Café - Bar & Co");
    broadcast_start(s);
    EXPECT_TRUE(broadcast_active());
    EXPECT_TRUE(broadcast_feeding().load());
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(server.requests(), 0);  // silent player: nothing connects
    std::vector<float> block(4096 * 2, 0.25f);
    auto feed = [&](std::uint32_t rate, int blocks) {
        for (int i = 0; i < blocks; ++i) {
            broadcast_tap(block.data(), block.size(), rate);
            std::this_thread::sleep_for(10ms);
        }
    };
    feed(44100, 30);
    ASSERT_TRUE(wait_until([&] { return audio_bytes.load() > 0; }));
    EXPECT_TRUE(log.has("broadcast: streaming to 127.0.0.1:" + std::to_string(server.port()) + "/radio at 192 kbps"));
    ASSERT_TRUE(wait_until([&] {
        std::lock_guard lock(mutex);
        return !metadata.empty();
    }));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(metadata[0], "/admin/metadata?mode=updinfo&mount=/radio&song=Caf%C3%A9%20-%20Bar%20%26%20Co&charset=UTF-8");
    }
    feed(48000, 3);
    ASSERT_TRUE(wait_until([&] { return log.has("broadcast: device rate moved 44100 -> 48000, reopening the stream; retrying in 5s"); }));
    // Switching off stops the thread during its wait: no new source follows.
    broadcast_start(std::nullopt);
    EXPECT_FALSE(broadcast_active());
    EXPECT_FALSE(broadcast_feeding().load());
    feed(48000, 3);
    std::this_thread::sleep_for(6s);
    EXPECT_EQ(sources.load(), 1);
}

// A server drops a source that goes quiet (Icecast after its source
// timeout): the drop is said and the source taken up again once audio flows,
// instead of the log reading as streaming to a server that has let it go.
TEST(BroadcastThread, AServerThatDropsAQuietSourceIsSaidToHaveLostIt) {
    LogCapture log;
    std::atomic<int> sources{0};
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        if (req.method != "PUT") return;
        ++sources;
        conn.write("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\n");
        char buf[4096];
        // The first audio, then the timeout's hang-up.
        if (::recv(conn.fd(), buf, sizeof buf, 0) > 0) ::shutdown(conn.fd(), SHUT_RDWR);
    });
    const std::string port = std::to_string(server.port());
    broadcast_start(settings_for(server.port()));
    std::vector<float> block(4096 * 2, 0.25f);
    broadcast_tap(block.data(), block.size(), 44100);
    ASSERT_TRUE(wait_until(
        [&] { return log.has("broadcast: streaming to 127.0.0.1:" + port + "/zyv at 192 kbps"); }));
    // No more sound comes: the drop alone must be noticed.
    EXPECT_TRUE(wait_until([&] {
        return log.has(
            "broadcast: connection lost: the server closed the connection; retrying in 5s");
    }));
    EXPECT_EQ(sources.load(), 1);
    broadcast_start(std::nullopt);
}

// A server refuses a second source on a mount in use, so a restart with new
// settings must have closed the old source before the new one connects, even
// while the old run waits on a server slow to answer a title update. The old
// connection's TCP state shows whether its close was already sent.
TEST(BroadcastThread, ARestartClosesTheOldSourceBeforeTheNewOneConnects) {
    std::mutex mutex;
    std::vector<int> open_sources;  // fds of handlers still reading
    int sources = 0, overlaps = 0, titles = 0;
    HttpServer server([&](const HttpRequest& req, HttpConn& conn) {
        char buf[4096];
        if (req.method != "PUT") {
            {
                std::lock_guard lock(mutex);
                ++titles;
            }
            while (::recv(conn.fd(), buf, sizeof buf, 0) > 0) {  // never answered
            }
            return;
        }
        {
            std::lock_guard lock(mutex);
            ++sources;
            for (int fd : open_sources) {
                tcp_info info{};
                socklen_t len = sizeof info;
                if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) == 0 &&
                    info.tcpi_state == TCP_ESTABLISHED)
                    ++overlaps;
            }
            open_sources.push_back(conn.fd());
        }
        conn.write("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.0 200 OK\r\n\r\n");
        while (::recv(conn.fd(), buf, sizeof buf, 0) > 0) {
        }
        std::lock_guard lock(mutex);
        std::erase(open_sources, conn.fd());
    });
    auto s = settings_for(server.port());
    std::vector<float> block(4096 * 2, 0.25f);
    const auto feed_until = [&](const int& seen, int wanted) {
        return wait_until([&] {
            broadcast_tap(block.data(), block.size(), 44100);
            std::lock_guard lock(mutex);
            return seen >= wanted;
        });
    };
    broadcast_set_title("Now playing");
    broadcast_start(s);
    ASSERT_TRUE(feed_until(titles, 1));
    for (const char* name : {"Second", "Third"}) {
        s.name = name;
        broadcast_start(s);
    }
    ASSERT_TRUE(feed_until(sources, 2));
    broadcast_start(std::nullopt);
    std::lock_guard lock(mutex);
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(sources, 2);  // the run stopped at once never connected
}

TEST(BroadcastThread, ABlankHostStaysOffButReadsActive) {
    LogCapture log;
    auto s = settings_for(8000);
    s.host = "  \t";
    broadcast_start(s);
    EXPECT_TRUE(broadcast_active());
    EXPECT_FALSE(broadcast_feeding().load());
    EXPECT_TRUE(log.has("broadcast: configured without a host, staying off"));
    broadcast_start(std::nullopt);
}

}  // namespace
}  // namespace zyv::playback::broadcast
