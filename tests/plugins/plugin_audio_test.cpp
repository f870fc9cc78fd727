// Plugin audio end to end: a real plugin process serves an audio file by
// byte ranges and the engine plays it into its memory output, downloaded in
// the background, read as it plays, or fed live through a tape.
#include <gtest/gtest.h>

#include <filesystem>

#include "playback/audio_fixtures.h"
#include "playback/decode/open_entry.h"
#include "playback/engine_rig.h"
#include "plugins/host/host.h"
#include "plugins/manifest/validate.h"
#include "plugins/stream/engine_opener.h"

namespace zyv::plugins {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using playback::testing::EngineRig;

// Runs one host for the audio-py fixture for as long as the object lives. Each test declares it
// before its EngineRig, so the rig is destroyed first and the host is still up while the engine
// shuts down.
struct AudioPlugin {
    std::shared_ptr<PluginHost> host;
    AudioPlugin(const fs::path& data, const fs::path& audio, const std::string& hint,
                core::Json extra = core::Json::object()) {
        HostConfig c;
        c.folder = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins/audio-py";
        c.manifest = read_manifest(c.folder).value();
        c.data_dir = data;
        c.config = {{"audio", audio.string()}, {"hint", hint}};
        // These are written after audio and hint, so an extra entry with one of those names
        // replaces the value set above.
        for (auto& [k, v] : extra.items()) c.config[k] = v;
        host = host_new(std::move(c));
    }
    ~AudioPlugin() { host_stop(*host, "done"); }
    std::shared_ptr<playback::OpenerContext> opener() const {
        auto ctx = std::make_shared<playback::OpenerContext>();
        // The lambda holds its own shared pointer to the host, so the opener stays usable even if
        // the engine keeps the context longer than this object. An id other than audio-py gets a
        // null host.
        ctx->plugin_opener = std::make_shared<HostStreamOpener>(
            [h = host](const std::string& id) { return id == "audio-py" ? h : nullptr; });
        return ctx;
    }
};

class PluginAudio : public ::testing::Test {
protected:
    // This replaces PATH for the whole test process, so lookups by name see just these two system
    // folders.
    void SetUp() override { ::setenv("PATH", "/usr/bin:/bin", 1); }
    playback::testing::TempDir dir_;
};

// What the engine's decoder makes of the file read from disk.
std::vector<float> decoded_locally(const fs::path& file) {
    auto t =
        playback::open_entry(playback::LocalEntry{file}, 44100, {}, playback::EntryHooks::inert(),
                             std::make_shared<std::atomic<bool>>(false), 30, nullptr);
    // The ASSERT macros need a function that returns void, so the failure is recorded here and the
    // guard below skips decoding. The caller then gets an empty vector, which the first test's
    // size check rejects.
    EXPECT_TRUE(t) << t.error().message;
    std::vector<float> out;
    // All the work is in the condition: samples collect in out until decode_more returns false.
    if (t)
        while (playback::decode_more(t->decoder, 44100, out)) {
        }
    return out;
}

TEST_F(PluginAudio, AFiniteTrackPlaysBitExactDownloadedOrReadAsItPlays) {
    // Noise does not compress, so the file spans several 256 KiB chunks.
    const fs::path flac = dir_ / "noise.flac";
    ASSERT_TRUE(
        playback::testing::run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16",
                                     flac.string(), "synth", "6", "whitenoise", "gain", "-3"}));
    // Two chunks are 524288 bytes, while six seconds of raw 16-bit stereo are 6 * 44100 * 4 =
    // 1058400. A file above the limit needs at least three reads of 256 KiB.
    ASSERT_GT(fs::file_size(flac), 2 * 262144u);
    const std::vector<float> expected = decoded_locally(flac);
    // Samples are counted per channel: 44100 * 6 * 2 = 529200 floats.
    ASSERT_EQ(expected.size(), 44100u * 6 * 2);
    AudioPlugin plugin(dir_ / "data", flac, "flac");
    // Both keys are served by the same host, each to a new rig, so the second pass also covers
    // opening another stream after an earlier one has ended.
    for (const char* key : {"track", "ahead"}) {
        EngineRig rig(44100, 1);
        playback::EngineInit init;
        init.entries.push_back(playback::PluginEntry{"audio-py", key, 0, 0, 0});
        init.opener = plugin.opener();
        rig.start(std::move(init));
        ASSERT_TRUE(rig.pump_to_end()) << key;
        EXPECT_EQ(rig.shared->entry_state(0), playback::kStateRunning) << key;
        const std::vector<float> played = rig.audio();
        ASSERT_EQ(played.size(), expected.size()) << key;
        // No tolerance is allowed. The expected samples come from the engine's own decoder on the
        // same file at the same rate, so a lost, repeated or shifted byte range shows up as a
        // difference.
        EXPECT_TRUE(played == expected) << key;
    }
}

TEST_F(PluginAudio, APluginThatExitsMidTrackIsRestartedAndTheTrackResumesAtItsByte) {
    const fs::path flac = dir_ / "noise.flac";
    ASSERT_TRUE(
        playback::testing::run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16",
                                     flac.string(), "synth", "6", "whitenoise", "gain", "-3"}));
    ASSERT_GT(fs::file_size(flac), 2 * 262144u);
    const std::vector<float> expected = decoded_locally(flac);
    AudioPlugin plugin(dir_ / "data", flac, "flac",
                       core::Json{{"crash_at", 300000}, {"marker", (dir_ / "crashed").string()}});
    for (const char* key : {"flaky", "flaky-ahead"}) {
        EngineRig rig(44100, 1);
        playback::EngineInit init;
        init.entries.push_back(playback::PluginEntry{"audio-py", key, 0, 0, 0});
        init.opener = plugin.opener();
        rig.start(std::move(init));
        ASSERT_TRUE(rig.pump_to_end()) << key;
        // Proves that the exit took place; otherwise an undisturbed playback would satisfy the
        // checks below. There is one marker per key, such as crashed.flaky, so the second pass
        // cannot pass on the first one's file.
        EXPECT_TRUE(fs::exists(dir_ / (std::string("crashed.") + key))) << key;
        EXPECT_EQ(rig.shared->entry_state(0), playback::kStateRunning) << key;
        const std::vector<float> played = rig.audio();
        ASSERT_EQ(played.size(), expected.size()) << key;
        EXPECT_TRUE(played == expected) << key;
    }
}

TEST_F(PluginAudio, AnUnknownItemFailsTheEntryWithThePluginsMessage) {
    const fs::path flac = dir_ / "short.flac";
    ASSERT_TRUE(playback::testing::run_tool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16",
                                             flac.string(), "synth", "0.5", "sine", "440"}));
    AudioPlugin plugin(dir_ / "data", flac, "flac");
    EngineRig rig(44100, 1);
    playback::EngineInit init;
    init.entries.push_back(playback::PluginEntry{"audio-py", "missing", 0, 0, 0});
    init.opener = plugin.opener();
    rig.start(std::move(init));
    // The only entry fails, yet the run still has to reach its end instead of waiting for audio
    // that never comes.
    ASSERT_TRUE(rig.pump_to_end());
    EXPECT_EQ(rig.shared->entry_state(0), playback::kStateGone);
    // The notice is the plugin's id, a colon and the plugin's own message, which names the
    // requested key.
    EXPECT_EQ(rig.shared->take_skip_notice(), "audio-py: no such item: missing");
    EXPECT_TRUE(rig.audio().empty());
}

TEST_F(PluginAudio, ALiveItemPlaysThroughTheTape) {
    const fs::path mp3 = dir_ / "live.mp3";
    ASSERT_TRUE(playback::testing::run_tool({"ffmpeg", "-v", "quiet", "-f", "lavfi", "-i",
                                             "sine=frequency=440:duration=8", "-ac", "2", "-ar",
                                             "44100", "-b:a", "128k", "-y", mp3.string()}));
    AudioPlugin plugin(dir_ / "data", mp3, "mp3");
    EngineRig rig(44100, 1);
    playback::EngineInit init;
    init.entries.push_back(playback::PluginEntry{"audio-py", "live", 0, 0, 1});
    init.opener = plugin.opener();
    rig.start(std::move(init));
    // Zero is the index of the only entry, so this waits until the tape belongs to it before any
    // samples are counted.
    ASSERT_TRUE(rig.pump_until([&] { return rig.shared->tape_entry.load() == 0; }, 30000ms));
    // Three seconds of stereo are 44100 * 2 * 3 = 264600 samples. The source lasts eight seconds,
    // so the check does not depend on how a live item ends.
    ASSERT_TRUE(
        rig.pump_until([&] { return rig.memory.rendered().size() >= 44100 * 2 * 3; }, 60000ms));
    const std::vector<float> played = rig.audio();
    float peak = 0;
    for (float v : played) peak = std::max(peak, std::abs(v));
    // The MP3 is lossy and joined live, so the samples are not compared one by one. A peak near
    // 0.125 is expected; 0.05 leaves room for coding loss and still rejects silence.
    EXPECT_GT(peak, 0.05f);  // lavfi's sine is at 1/8 of full scale
    auto timing = rig.shared->entry_timing(0);
    ASSERT_TRUE(timing);
    EXPECT_GT(timing->window_secs, 0);
}

}  // namespace
}  // namespace zyv::plugins
