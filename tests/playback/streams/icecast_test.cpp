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
#include "playback/streams/icecast_server.h"
#include "playback/streams/station.h"

namespace zyv::playback::streams {
namespace {

using namespace std::chrono_literals;
using playback::testing::Icecast;
using playback::testing::run_shell;
using playback::testing::stop;
using playback::testing::wait_until;

// Both fields must match exactly. The tape is asked afresh on each call, so the function can be
// polled through wait_until while the feeder is still adding marks.
bool has_mark(const LiveTape& tape, const std::string& artist, const std::string& title) {
    for (const auto& m : tape.marks())
        if (m.artist == artist && m.title == title) return true;
    return false;
}

TEST(IcecastStation, TitlesReconnectAndRewind) {
    Icecast ice;
    ASSERT_TRUE(ice.start_server()) << "icecast2 did not start";
    ice.feed("/live");
    // The title is set and the station opened only once the mount is up. If it never appears, the
    // server's status text goes into the failure message.
    ASSERT_TRUE(wait_until([&] { return ice.mounted("/live"); })) << ice.status();
    // The title is passed percent-encoded: %20-%20 stands for " - ", the separator at which the
    // reader splits it into artist "Artist" and title "One".
    ice.set_title("/live", "Artist%20-%20One");

    // The state callback runs on the feeder's thread while the test polls the vector, so both
    // sides take this mutex.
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
    // The first title must be on the tape before the second is set, or the server could replace it
    // before the reader has met it in the stream.
    ASSERT_TRUE(wait_until([&] { return has_mark(*opened->tape, "Artist", "One"); }));
    ice.set_title("/live", "Band%20-%20Two");
    ASSERT_TRUE(wait_until([&] { return has_mark(*opened->tape, "Band", "Two"); }));

    // A restart of the server: the feeder reconnects and marks the point.
    stop(ice.source);
    stop(ice.server);
    // The station's URL was fixed when it was opened, so the new server has to answer on the same
    // port and the new source has to use the same mount.
    ASSERT_TRUE(ice.start_server());
    ice.feed("/live");
    ASSERT_TRUE(wait_until([&] {
        std::lock_guard lock(mutex);
        // State 1 is reported when data flows again after a drop, not at the first open, so
        // finding it anywhere in the list proves a recovery.
        return std::find(states.begin(), states.end(), 1) != states.end();
    }, 20s));
    EXPECT_GE(opened->tape->list_reconnects().size(), 1u);
    const std::uint64_t head_after = opened->tape->write_head();
    // Growth beyond the head noted after the reconnect shows that new audio is arriving, not
    // merely that a connection was made.
    ASSERT_TRUE(wait_until([&] { return opened->tape->write_head() > head_after + 64000; }));

    // Rewinding three seconds gives a reader the decoder can open.
    auto behind = opened->tape->reader_behind(3);
    ASSERT_TRUE(behind);
    // This pointer only looks into the reader that behind owns, so the position has to be checked
    // before the reader is moved into open_decoder.
    auto* reader = dynamic_cast<TapeReader*>(behind->get());
    ASSERT_NE(reader, nullptr);
    EXPECT_LT(reader->position(), opened->tape->write_head());
    auto track = open_decoder(std::move(*behind), std::string("mp3"), "live", "live", 44100, std::nullopt, Span{},
                              std::nullopt, std::chrono::steady_clock::now(), true, opened->tape);
    ASSERT_TRUE(track) << track.error().message;
    std::vector<float> out;
    // The limit of 50 calls ends the loop when the decoder keeps returning without samples, so
    // that case fails the size check below.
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
    // Only the fixed start of the message is compared, and either 401 or 403 passes as the refusal
    // code.
    EXPECT_TRUE(refused.error().message.starts_with("server refused the source: HTTP/1.")) << refused.error().message;
    EXPECT_TRUE(refused.error().message.find(" 401") != std::string::npos ||
                refused.error().message.find(" 403") != std::string::npos)
        << refused.error().message;

    s.password = "hackme";
    // The letters outside ASCII and the ampersand would show up a wrong encoding on the way, since
    // the whole title is searched for in the status text later.
    broadcast::broadcast_set_title("Ünïcode Artist - A & B");
    broadcast::broadcast_start(s);
    std::atomic<bool> feeding{true};
    std::thread player([&] {
        // The thread plays the engine's part: 4410 stereo frames, 8820 floats, every 100 ms make
        // 44100 frames a second. The phase carries over between blocks, so the sine has no jumps.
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
    // The result is kept rather than asserted here: a failed ASSERT would return while player is
    // still joinable, and destroying a joinable std::thread terminates the process.
    const bool mounted = wait_until([&] { return ice.mounted("/zyv"); });
    std::string last_status;
    const bool titled = mounted && wait_until([&] {
        last_status = ice.status();
        return last_status.find("\"title\":\"Ünïcode Artist - A & B\"") != std::string::npos;
    });
    // The probe runs while the player still feeds the tap, because the server has audio to hand
    // out only as long as the source sends it. Errors are merged into the output, so they appear
    // in the failure message.
    const std::string probed =
        mounted ? run_shell("timeout 20 ffprobe -v error -show_entries stream=codec_name -of default=nw=1 "
                      "http://127.0.0.1:" + std::to_string(ice.port) + "/zyv 2>&1")
                : "";
    feeding = false;
    player.join();
    // An empty setting ends the broadcast. This comes before the assertions so that a failure does
    // not leave it running into later tests.
    broadcast::broadcast_start(std::nullopt);
    ASSERT_TRUE(mounted) << ice.status();
    EXPECT_TRUE(titled) << last_status;
    EXPECT_NE(probed.find("codec_name=mp3"), std::string::npos) << probed;
}

}  // namespace
}  // namespace zyv::playback::streams
