// The capture state machine: which songs are kept, the limits, the station
// record, dispatch order, the bounded event channel and the 1 s drain.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "services/capture/capture_service.h"
#include "support/scratch_folder.h"

namespace zyv::services::capture {
namespace {

using playback::streams::CaptureEvent;

// The player that Capture sees. It has no current song until station() is called, so a rig without
// that call stands for playback with no station yet. The engine state is a real EngineShared
// holding one segment, and the tests attach their tags to entry 0.
struct FakePlayer final : CapturePlayer {
    std::shared_ptr<playback::EngineShared> shared = playback::engine_shared_new(1);
    std::optional<NowPlaying> playing;
    FakePlayer() { shared->push_segment({0, 0, 0}); }
    std::optional<NowPlaying> now_playing() const override { return playing; }
    std::shared_ptr<playback::EngineShared> engine() const override { return shared; }
    std::uint32_t output_rate() const override { return 48000; }
    // Sets the song playing and the header tags together, because the station record draws on
    // both: the source "radio" is shown as "Radio", and "audio/mpeg" gives the extension "mp3".
    void station(std::uint32_t kbps, std::string name = "Noise FM") {
        playing = NowPlaying{"http://noise.example/live", "radio"};
        shared->set_entry_tags(0, playback::HeaderTags{name, "Electronic", "", "", "audio/mpeg", kbps});
    }
};

struct FakeCatalogue final : CaptureCatalogue {
    std::vector<std::filesystem::path> folders;
    std::vector<std::filesystem::path> refreshed;
    std::vector<std::filesystem::path> library_folders() const override { return folders; }
    void refresh_files(std::vector<std::filesystem::path> paths) override {
        refreshed.insert(refreshed.end(), paths.begin(), paths.end());
    }
};

// Member order matters here: folder is initialised from scratch, and the callbacks given to
// Capture reach folder and saved_titles through this, so both are declared before capture.
struct Rig {
    const zyv::test::ScratchFolder scratch{"zyv-capture-"};
    const std::filesystem::path folder = scratch.path();
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::vector<std::string> saved_titles;
    std::unique_ptr<Capture> capture;
    explicit Rig(std::uint32_t live_buffer_secs = 900) {
        CaptureDeps deps;
        deps.load_settings = [this, live_buffer_secs] {
            core::Settings s;
            s.capture.enabled = true;
            s.capture.folder = folder;
            s.capture.pattern = "%artist% - %title%";
            s.live_buffer_secs = live_buffer_secs;
            return s;
        };
        // Runs the save at once on the calling thread and reports it before returning, so
        // saved_titles is complete when capture_tick() comes back. The stem is taken before the
        // result is moved into done.
        deps.run_save = [this](std::function<base::Result<std::filesystem::path>()> job,
                               std::function<void(base::Result<std::filesystem::path>)> done) {
            auto r = job();
            if (r) saved_titles.push_back(r->stem().string());
            done(std::move(r));
        };
        capture = std::make_unique<Capture>(player, catalogue, std::move(deps));
    }
    // Capture goes first, while the members its callbacks use still exist. The hook is then
    // cleared, so that no later test sends events to this rig.
    ~Rig() {
        capture.reset();
        playback::streams::set_capture_hook(nullptr);
    }
    // Calls the hook as a stream would. The event only waits in the channel until a tick or the
    // timer drains it. The artist is always "A", which is why the saved names begin with "A - ".
    void title(const std::string& t) { (*capture->hook())(CaptureEvent{CaptureEvent::Kind::Title, {}, {"A", t}}); }
    void audio(std::size_t n) {
        (*capture->hook())(CaptureEvent{CaptureEvent::Kind::Audio, std::vector<std::uint8_t>(n, 7), {}});
    }
    void ended() { (*capture->hook())(CaptureEvent{CaptureEvent::Kind::StreamEnded, {}, {}}); }
};

// At 128 kbps a second is 16,000 bytes, so the minimum of 480,000 bytes is 30 s. "Short" misses it
// by one byte and "Exact" meets it. "Cut" is long enough, but the stream's end and not a new title
// closes it. The one tick handles all of these events in order.
TEST(CaptureService, OnlySongsHeardWholeAndLongEnoughAreSaved) {
    Rig rig;
    rig.player->station(128);
    rig.title("Joined late");  // in progress when capture began: skipped
    rig.audio(600000);
    rig.title("Short");
    rig.audio(479999);
    rig.title("Exact");
    rig.audio(480000);
    rig.title("Cut");
    rig.audio(600000);
    rig.ended();  // cuts "Cut"
    rig.title("After reopen");  // starts nothing
    rig.audio(500000);
    rig.title("Next");
    rig.capture->capture_tick();
    EXPECT_EQ(rig.saved_titles, std::vector<std::string>{"A - Exact"});
    // "Next" came after another title, so its beginning was heard and it is being recorded.
    EXPECT_TRUE(rig.capture->recording());
    EXPECT_EQ(rig.capture->station()->station, "Noise FM");
    EXPECT_EQ(rig.capture->station()->source, "Radio");
    EXPECT_EQ(rig.capture->station()->extension, "mp3");
}

// The minimum is 30 s of audio: 320 kbps is 40,000 bytes a second, hence 1,200,000. A rate of 0
// gives the same minimum as 128 kbps.
TEST(CaptureService, MinimumFollowsTheStationsBitrate) {
    for (auto [kbps, minimum] : std::vector<std::pair<std::uint32_t, std::uint64_t>>{
             {128, 480000}, {0, 480000}, {320, 1200000}}) {
        Rig rig;
        rig.player->station(kbps);
        rig.capture->capture_tick();
        EXPECT_EQ(rig.capture->min_song_bytes(), minimum) << kbps;
    }
}

TEST(CaptureService, ASongLongerThanTheLiveBufferIsDropped) {
    Rig rig(1800);  // 128 kbps for 1800 s: 28,800,000 bytes
    rig.player->station(128);
    rig.title("skip");
    rig.title("Fits");
    // 288 blocks of 100,000 bytes are exactly the 28,800,000 allowed, so the limit itself still
    // fits; the single byte added to the next song passes it. Both songs together queue 57,700,001
    // bytes, which stays below the channel's 64 MiB.
    for (int i = 0; i < 288; ++i) rig.audio(100000);
    rig.title("Too long");
    for (int i = 0; i < 288; ++i) rig.audio(100000);
    rig.audio(1);
    rig.audio(100000);  // discarded until the next title
    rig.title("Next");
    rig.capture->capture_tick();
    EXPECT_EQ(rig.saved_titles, std::vector<std::string>{"A - Fits"});
}

TEST(CaptureService, SongsFinishedWithoutAStationAreDiscardedAndTwoInOneTickKeepTheirOrder) {
    Rig rig;
    rig.title("skip");
    rig.title("One");
    rig.audio(500000);
    rig.title("Two");
    rig.capture->capture_tick();  // no station yet
    EXPECT_TRUE(rig.saved_titles.empty());
    rig.player->station(128);
    // "Two" began before the tick that found no station and goes on through it. Only finished
    // songs are discarded there, so this audio completes it and it is saved.
    rig.audio(500000);
    rig.title("Three");
    rig.audio(500000);
    rig.title("Four");
    // With the capture folder among the library folders, each saved file is also handed to the
    // catalogue for a refresh.
    rig.catalogue->folders = {rig.folder};
    rig.capture->capture_tick();
    EXPECT_EQ(rig.saved_titles, (std::vector<std::string>{"A - Two", "A - Three"}));
    EXPECT_EQ(rig.catalogue->refreshed.size(), 2u);
}

TEST(CaptureService, AudioBeyondThePendingCapMakesTheSongIncomplete) {
    Rig rig;
    rig.player->station(128);
    rig.title("skip");
    rig.title("Holed");
    // Nothing drains: the channel holds at most 64 MiB of audio.
    for (int i = 0; i < 70; ++i) rig.audio(1 << 20);
    // The title is taken although the audio cap is reached: the song is saved under this name
    // later.
    rig.title("Whole");
    rig.capture->capture_tick();
    EXPECT_TRUE(rig.saved_titles.empty());  // the holed song is not saved
    rig.audio(500000);  // room again once drained
    rig.title("Next");
    rig.capture->capture_tick();
    EXPECT_EQ(rig.saved_titles, std::vector<std::string>{"A - Whole"});
}

TEST(CaptureService, EventsAreDrainedEverySecondWithoutThePlayer) {
    int argc = 0;
    // Timers need an application object. It is made before the rig so that the rig, and the
    // capture in it, is destroyed first.
    QCoreApplication app(argc, nullptr);
    Rig rig;
    rig.player->station(128);
    rig.capture->capture_tick();  // the station record
    rig.title("skip");
    rig.title("Song");
    // The titles are queued but not yet handled, and no further tick follows: only the timer can
    // turn this true within the 3 s allowed.
    EXPECT_FALSE(rig.capture->recording());
    QElapsedTimer t;
    t.start();
    while (!rig.capture->recording() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(rig.capture->recording());
}

// The name is cut at the colon, trimmed, and its first character put in upper case by Unicode
// rules. That can lengthen it: "ß" becomes "SS", so " ßtation " gives "SStation".
TEST(CaptureService, SourceNamesAndPreviewSamples) {
    EXPECT_EQ(capitalise_source("radio"), "Radio");
    EXPECT_EQ(capitalise_source("subsonic:me@host"), "Subsonic");
    EXPECT_EQ(capitalise_source("plugin:com.example"), "Plugin");
    EXPECT_EQ(capitalise_source(""), "");
    EXPECT_EQ(capitalise_source(" ßtation "), "SStation");
    EXPECT_EQ(capitalise_source("élan"), "Élan");
    auto d = default_preview_sample();
    EXPECT_EQ(d.station, "Noise FM");
    EXPECT_EQ(d.source, "Radio");
    EXPECT_EQ(d.genre, "Electronic");
    Rig rig;
    EXPECT_FALSE(rig.capture->capture_preview_sample());
    rig.player->station(128);
    // Live tags supply the artist, while station and genre still come from the header tags.
    rig.player->shared->set_entry_live_tags(0, {"Live Artist", "Live Title"});
    auto s = rig.capture->capture_preview_sample();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->artist, "Live Artist");
    EXPECT_EQ(s->station, "Noise FM");
    EXPECT_EQ(s->source, "Radio");
    EXPECT_EQ(s->genre, "Electronic");
    EXPECT_EQ(s->extension, "mp3");
}

}  // namespace
}  // namespace zyv::services::capture
