// Plugin streams: the choice between a background download and the plugin's
// own reads, a dropped download resumed at its byte, and live plugin streams
// fed into a tape, played by the engine and rewound.
#include "playback/plugin/plugin_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <mutex>
#include <thread>

#include "audio_fixtures.h"
#include "engine_rig.h"
#include "playback/decode/chunk_reader.h"
#include "playback/engine_shared.h"
#include "playback/streams/http_server.h"
#include "playback/streams/station.h"

namespace zyv::playback {
namespace {

using namespace std::chrono_literals;

// The i / 4093 term shifts the pattern now and then, so data from a wrong offset shows up even
// when the error is a round block size. Without it byte 4096 would equal byte 0, as 4096 * 13 is a
// multiple of 256; with it they are 1 and 0.
std::uint8_t byte_at(std::uint64_t i) {
    return std::uint8_t((i * 13 + i / 4093) & 0xff);
}

// A stream of `length` bytes given by byte_at (or by `bytes` when set),
// recording which threads read it and failing once past `fail_at`.
struct Stream {
    std::uint64_t length = 0;
    std::vector<std::uint8_t> bytes;
    // Works once: the read that trips it clears it, so a reopened stream over the same object can
    // read past this point.
    std::optional<std::uint64_t> fail_at;
    // Guards the fields that handles change while they run, since a download reads and closes its
    // handle on another thread than the test's.
    std::mutex mutex;
    std::vector<std::thread::id> readers;
    // Counts destroyed handles; several handles may share one Stream.
    int closed = 0;
};

class FakeHandle final : public PluginStreamHandle {
public:
    explicit FakeHandle(std::shared_ptr<Stream> s) : s_(std::move(s)) {}
    ~FakeHandle() override {
        std::lock_guard l(s_->mutex);
        ++s_->closed;
    }
    // A read past the end comes back short, and one starting at the end comes back empty, which
    // marks the end of the stream. A read that would cross fail_at fails as a whole: with fail_at
    // at 1,500,000, asking for 65,536 bytes at 1,490,000 yields an error and no bytes, and the
    // same request then succeeds.
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset, std::size_t n) override {
        std::lock_guard l(s_->mutex);
        s_->readers.push_back(std::this_thread::get_id());
        if (s_->fail_at && offset + n > *s_->fail_at) {
            s_->fail_at.reset();
            return base::fail("the plugin exited");
        }
        const std::uint64_t len = s_->bytes.empty() ? s_->length : s_->bytes.size();
        std::vector<std::uint8_t> out;
        for (std::uint64_t i = offset; i < std::min<std::uint64_t>(len, offset + n); ++i)
            out.push_back(s_->bytes.empty() ? byte_at(i) : s_->bytes[std::size_t(i)]);
        return out;
    }

private:
    std::shared_ptr<Stream> s_;
};

// len is the length the plugin claims, apart from what the Stream really holds, so an unknown
// length can be tested over real data.
PluginStream stream_over(std::shared_ptr<Stream> s, std::optional<std::uint64_t> len, bool seekable,
                         bool downloadable, std::string hint = "flac") {
    PluginStream p;
    p.byte_len = len;
    p.label = "song";
    p.backend = std::make_unique<FakeHandle>(std::move(s));
    p.seekable = seekable;
    p.downloadable = downloadable;
    p.hint = std::move(hint);
    return p;
}

// Stops at the limit, at the end of the data or at an error, and does not tell which. Callers
// therefore check the size of the result, and pass a limit one above the expected length when
// surplus bytes should show up.
std::vector<std::uint8_t> read_n(ffmpeg::ByteSource& r, std::size_t limit) {
    std::vector<std::uint8_t> out, buf(65536);
    while (out.size() < limit) {
        auto n = r.read(buf.data(), std::min(buf.size(), limit - out.size()));
        if (!n || *n == 0) break;
        out.insert(out.end(), buf.begin(), buf.begin() + std::ptrdiff_t(*n));
    }
    return out;
}

// The assertion inside returns from this helper alone; the calling test goes on after a mismatch.
void expect_bytes(const std::vector<std::uint8_t>& got, std::uint64_t from) {
    for (std::size_t k = 0; k < got.size(); ++k)
        ASSERT_EQ(got[k], byte_at(from + k)) << "byte " << from + k;
}

TEST(PluginStreamBackend, SmallDownloadableStreamsAreDownloadedOthersReadAsTheyPlay) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> length;
        bool seekable, downloadable, download;
    };
    // The size limit is inclusive: 64 x 1024 x 1024 = 67,108,864 bytes is still downloaded. Each
    // row after that one breaks a single condition, so a failure points to the condition that was
    // missed.
    const Case cases[] = {
        {"5 MB, seekable, downloadable", 5'000'000, true, true, true},
        {"exactly 64 MiB", 67'108'864, true, true, true},
        {"100 MB", 100'000'000, true, true, false},
        {"not downloadable", 5'000'000, true, false, false},
        {"not seekable", 5'000'000, false, true, false},
        {"unknown length", std::nullopt, true, true, false},
        {"empty", 0, true, true, false},
    };
    for (const Case& c : cases) {
        auto s = std::make_shared<Stream>();
        // With an unknown length the stream still holds 5,000,000 bytes, so there is something to
        // read.
        s->length = c.length.value_or(5'000'000);
        PluginBackend chosen =
            plugin_stream_backend(stream_over(s, c.length, c.seekable, c.downloadable));
        ASSERT_TRUE(chosen.backend) << c.name;
        EXPECT_EQ(bool(chosen.view), c.download) << c.name;
        if (chosen.view) {
            EXPECT_EQ(chosen.view->total_len(), *c.length) << c.name;
        }
        // Read a little through the reader, then look at who asked the plugin.
        ChunkReader r(std::move(chosen.backend), c.length, c.seekable, std::nullopt, chosen.view);
        auto got = read_n(r, 300'000);
        // An unknown length does not compare equal to 0, so that row expects the full 300,000
        // bytes; the empty row alone expects none.
        ASSERT_EQ(got.size(), c.length == 0u ? 0u : 300'000u) << c.name;
        expect_bytes(got, 0);
        std::lock_guard l(s->mutex);
        // A download reads the plugin on a thread of its own, while direct reads happen on the
        // thread that calls the reader. If nobody read at all, as may happen for the empty stream,
        // all_of is true and this counts as no download.
        const bool only_here = std::all_of(s->readers.begin(), s->readers.end(), [](auto id) {
            return id == std::this_thread::get_id();
        });
        EXPECT_EQ(!only_here, c.download) << c.name;
    }
}

TEST(PluginStreamBackend, ADownloadedStreamArrivesWholeAndClosesThePluginStreamAfterwards) {
    auto s = std::make_shared<Stream>();
    s->length = 5'000'000;
    PluginBackend chosen = plugin_stream_backend(stream_over(s, s->length, true, true));
    ASSERT_TRUE(chosen.view);
    // A weak pointer watches the view without keeping it alive; a shared one here would defeat the
    // expiry check at the end.
    std::weak_ptr<streams::DownloadView> view = chosen.view;
    {
        ChunkReader r(std::move(chosen.backend), s->length, true, std::nullopt,
                      std::move(chosen.view));
        // A seek to the middle is served by the download turning there.
        ASSERT_TRUE(r.seek(4'000'000));
        auto tail = read_n(r, 1'000'000);
        ASSERT_EQ(tail.size(), 1'000'000u);
        expect_bytes(tail, 4'000'000);
        ASSERT_TRUE(r.seek(0));
        // The limit is one byte above the length, so a stream that ran on too long would fail the
        // size check.
        auto all = read_n(r, 5'000'001);
        ASSERT_EQ(all.size(), 5'000'000u);
        expect_bytes(all, 0);
        ASSERT_TRUE(view.lock());
        // The reader can have all its bytes shortly before the download is marked complete, so
        // this waits up to 400 x 5 ms = 2 s.
        for (int k = 0; k < 400 && !view.lock()->completed_bytes(); ++k)
            std::this_thread::sleep_for(5ms);
        EXPECT_TRUE(view.lock()->completed_bytes());
    }
    EXPECT_TRUE(view.expired());  // the view lives as long as the reader
    // The plugin stream may be closed on the download's thread after the reader is gone, hence a
    // wait of up to 2 s. The count must then be exactly 1, neither leaked nor closed twice.
    for (int k = 0; k < 200 && s->closed == 0; ++k) std::this_thread::sleep_for(10ms);
    std::lock_guard l(s->mutex);
    EXPECT_EQ(s->closed, 1);
}

TEST(PluginStreamBackend, ADroppedDownloadReopensAndResumesAtTheSameByte) {
    auto s = std::make_shared<Stream>();
    s->length = 3'000'000;
    s->fail_at = 1'500'000;  // the download dies half-way
    // These locals are captured by reference in the hooks and the reopen function, so they must be
    // declared before the reader and thus outlive it.
    std::vector<std::uint8_t> states;
    std::vector<std::weak_ptr<streams::DownloadView>> streams_seen;
    EntryHooks hooks = EntryHooks::inert();
    hooks.on_state = [&](std::uint8_t v) { states.push_back(v); };
    hooks.on_stream = [&](std::weak_ptr<streams::DownloadView> h) { streams_seen.push_back(std::move(h)); };
    int opens = 0;
    // Each opening hands out a new handle over the same Stream. As fail_at has been used up by
    // then, the second download can run to the end.
    ChunkReopen reopen{"song",
                       [&]() -> base::Result<PluginOpenAnswer> {
                           ++opens;
                           PluginOpenAnswer a;
                           a.handle = std::make_unique<FakeHandle>(s);
                           a.length = s->length;
                           a.seekable = true;
                           a.downloadable = true;
                           return a;
                       },
                       hooks, std::make_shared<std::atomic<bool>>(false),
                       std::make_shared<ManualClock>()};
    PluginBackend chosen = plugin_stream_backend(stream_over(s, s->length, true, true));
    ChunkReader r(std::move(chosen.backend), s->length, true, std::move(reopen), chosen.view);
    // Gives up the test's own share of the first view, so that it does not outlast its use in the
    // reader.
    chosen.view.reset();
    auto all = read_n(r, 3'000'001);
    ASSERT_EQ(all.size(), 3'000'000u);
    expect_bytes(all, 0);
    // One drop costs one reopening. The unbroken byte pattern checked above shows that the resumed
    // data neither repeats nor skips anything at the join.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(states, (std::vector<std::uint8_t>{kStateReconnecting, kStateRunning}));
    // The hook reports the replacement download and not the first one, which the caller already
    // had from plugin_stream_backend.
    ASSERT_EQ(streams_seen.size(), 1u);
    EXPECT_FALSE(streams_seen[0].expired());  // the new download's view, held by the reader
}

TEST(PluginStreamBackend, ARemoteFilesDownloadIsReadThroughTheChunkReaderAndItsViewStaysInSight) {
    testing::TempDir dir;
    const auto sig = testing::test_signal(44100);
    testing::write_wav16(dir / "f.wav", sig, 44100, 2);
    std::ifstream in(dir / "f.wav", std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    testing::HttpServer server([&](const testing::HttpRequest& req, testing::HttpConn& conn) {
        // Serves everything from the requested start to the end of the file, or the whole file
        // when no range is asked for. For a 5000-byte file and a start of 1000 the header reads
        // bytes 1000-4999/5000; the last position is inclusive, hence the size minus 1.
        const std::size_t from = std::size_t(req.range_start.value_or(0));
        conn.write(
            "HTTP/1.1 206 Partial Content\r\nConnection: close\r\nContent-Type: audio/wav\r\n"
            "Content-Range: bytes " +
            std::to_string(from) + "-" + std::to_string(file.size() - 1) + "/" +
            std::to_string(file.size()) + "\r\n\r\n");
        conn.write(std::string_view(file).substr(from));
    });
    OpenerContext ctx;
    ctx.station_opener = streams::station_opener(std::make_shared<ManualClock>());
    std::weak_ptr<streams::DownloadView> view;
    EntryHooks hooks = EntryHooks::inert();
    hooks.on_stream = [&](std::weak_ptr<streams::DownloadView> h) { view = std::move(h); };
    {
        auto t = open_entry(RemoteEntry{server.url("/f.wav"), {}, "", false}, 44100, {}, hooks,
                            std::make_shared<std::atomic<bool>>(false), 30, &ctx);
        ASSERT_TRUE(t) << t.error().message;
        EXPECT_FALSE(view.expired());  // the entry can follow the download while it plays
        std::vector<float> out;
        // The body is empty because decode_more appends to out itself and returns false when there
        // is no more.
        while (decode_more(t->decoder, 44100, out)) {
        }
        // The output rate equals the file's rate, so no resampling takes place and the samples can
        // be compared exactly.
        EXPECT_EQ(out, testing::to_float(sig));
    }
    // Leaving the block destroyed the opened entry with its decoder, and the view must go with it.
    EXPECT_TRUE(view.expired());
}

// A live stream: each opening serves `per_open` bytes and then fails.
struct LiveSource {
    std::shared_ptr<Stream> stream = std::make_shared<Stream>();
    // Counts every attempt in opens, but only granted ones in served. Both are atomic because the
    // feeder reopens from its own thread.
    std::atomic<int> opens{0}, served{0};
    int max_opens = 2;
    // The returned function keeps a pointer to this object, which must therefore outlive every
    // stream opened through it.
    PluginReopen opener() {
        return [this]() -> base::Result<PluginOpenAnswer> {
            if (++opens > max_opens) return base::fail("off air");
            ++served;
            PluginOpenAnswer a;
            a.handle = std::make_unique<FakeHandle>(stream);
            a.live = true;
            return a;
        };
    }
};

TEST(LivePluginStream, FeedsTheTapeAndStartsAgainAtByteZeroAfterADrop) {
    LiveSource live;
    live.stream->length = 100'000;
    live.max_opens = 2;  // the first reconnect succeeds, the next ones fail
    std::mutex m;
    std::vector<std::uint8_t> states;
    auto clock = std::make_shared<ManualClock>();
    // The test makes the first opening itself, which uses up one of the two allowed; one reconnect
    // is left for the feeder.
    auto first = live.opener()();
    ASSERT_TRUE(first);
    auto opened = open_live_plugin_stream(
        live.opener(), plugin_stream_of(std::move(*first), "radio"),
        [&](std::uint8_t v) {
            std::lock_guard l(m);
            states.push_back(v);
        },
        std::make_shared<std::atomic<bool>>(false), 600, clock);
    ASSERT_TRUE(opened) << opened.error().message;
    // The first opening ends after 100000 bytes; the reconnect serves them
    // again from byte 0; then the feeder gives up and the tape is gone.
    auto got = read_n(*opened->reader, 300'000);
    ASSERT_EQ(got.size(), 200'000u);
    expect_bytes(std::vector<std::uint8_t>(got.begin(), got.begin() + 100'000), 0);
    expect_bytes(std::vector<std::uint8_t>(got.begin() + 100'000, got.end()), 0);
    std::vector<std::uint8_t> buf(10);
    // Once the tape is gone, a read past its data is an error and not a plain end of zero bytes.
    auto end = opened->reader->read(buf.data(), buf.size());
    ASSERT_FALSE(end);
    EXPECT_EQ(end.error().message, "the station is gone");
    // The failed attempts to reconnect leave no mark; only the one that brought data is listed.
    EXPECT_EQ(opened->tape->list_reconnects().size(), 1u);
    // The feeder marks the tape gone just before it reports the state.
    auto gone = [&] {
        std::lock_guard l(m);
        return !states.empty() && states.back() == kStateGone;
    };
    for (int k = 0; k < 400 && !gone(); ++k) std::this_thread::sleep_for(5ms);
    std::lock_guard l(m);
    // The first two and the last state are fixed. The second drop may add reports in between, so
    // the total is only bounded from below.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], kStateReconnecting);
    EXPECT_EQ(states[1], kStateRunning);
    EXPECT_EQ(states.back(), kStateGone);
}

TEST(LivePluginStream, OpusAndOggHintsMakeAnOggTape) {
    struct Case {
        const char* hint;
        bool ogg;
    };
    // The hint is compared whole and without regard to case, so oggs is no match although it
    // begins with ogg.
    for (const Case c : {Case{"OPUS", true}, Case{"ogg", true}, Case{"Ogg", true},
                         Case{"mp3", false}, Case{"oggs", false}, Case{"", false}}) {
        EXPECT_EQ(plugin_hint_is_ogg(c.hint), c.ogg) << c.hint;
        LiveSource live;
        live.stream->length = 200'000;  // no "OggS" anywhere in it
        auto first = live.opener()();
        ASSERT_TRUE(first);
        first->hint = c.hint;
        auto opened = open_live_plugin_stream(
            live.opener(), plugin_stream_of(std::move(*first), "radio"), nullptr,
            std::make_shared<std::atomic<bool>>(false), 600, std::make_shared<ManualClock>());
        ASSERT_TRUE(opened);
        // Waits up to 1000 x 5 ms = 5 s for the feeder to give up. After that the write head no
        // longer moves, and the two positions below can be compared.
        for (int k = 0; k < 1000 && opened->tape->feed_state() != streams::FeedState::Gone; ++k)
            std::this_thread::sleep_for(5ms);
        ASSERT_EQ(opened->tape->feed_state(), streams::FeedState::Gone);
        ASSERT_GE(opened->tape->write_head(), 200'000u);
        // An Ogg tape finds no page start and lands on the write head.
        const std::uint64_t behind = opened->tape->position_for_behind(1);
        EXPECT_EQ(behind == opened->tape->write_head(), c.ogg) << c.hint;
    }
}

// A stereo MP3 of a 220 Hz tone for six seconds, then 880 Hz.
std::vector<std::uint8_t> two_tone_mp3(const testing::TempDir& dir) {
    const auto path = dir / "live.mp3";
    // Joins 6 s and 14 s into a 20 s stream, about 320,000 bytes at 128 kbit/s. If ffmpeg fails
    // the result is empty, which the caller must check.
    if (!testing::run_tool({"ffmpeg",
                            "-v",
                            "quiet",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=220:duration=6",
                            "-f",
                            "lavfi",
                            "-i",
                            "sine=frequency=880:duration=14",
                            "-filter_complex",
                            "[0][1]concat=n=2:v=0:a=1",
                            "-ac",
                            "2",
                            "-ar",
                            "44100",
                            "-b:a",
                            "128k",
                            "-y",
                            path.string()}))
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>());
}

// Zero crossings per second of the left channel of the last `secs` seconds.
double crossings_per_sec(const std::vector<float>& audio, std::uint32_t rate, double secs) {
    // The samples are interleaved in pairs, so a frame is two floats and the left channel sits at
    // the even indices. A request longer than the audio is cut to what there is.
    const std::size_t frames = audio.size() / 2, take = std::min(frames, std::size_t(secs * rate));
    int crossings = 0;
    // Starts one frame into the window, as each frame is compared with the one before it. A sine
    // changes sign twice per cycle, so 220 Hz gives about 440 crossings a second and 880 Hz about
    // 1760.
    for (std::size_t f = frames - take + 1; f < frames; ++f)
        if ((audio[2 * (f - 1)] < 0) != (audio[2 * f] < 0)) ++crossings;
    return crossings / (double(take) / rate);
}

class LiveOpener final : public PluginOpener {
public:
    explicit LiveOpener(LiveSource& live) : live_(live) {}
    base::Result<PluginOpenAnswer> stream_open(const std::string&, const std::string&,
                                               std::uint8_t) override {
        auto a = live_.opener()();
        // The hint goes on successful answers only; a refused opening has no answer to write to.
        if (a) a->hint = "mp3";
        return a;
    }

private:
    LiveSource& live_;
};

TEST(LivePluginStream, TheEnginePlaysItThroughTheTapeAndRewinds) {
    testing::TempDir dir;
    LiveSource live;
    live.stream->bytes = two_tone_mp3(dir);
    ASSERT_FALSE(live.stream->bytes.empty()) << "ffmpeg could not make the stream";
    // With a single opening allowed, the plugin cannot serve the stream a second time, so audio
    // heard after the rewind has to come from the tape.
    live.max_opens = 1;
    testing::EngineRig rig(44100, 1);
    EngineInit init;
    init.entries.push_back(PluginEntry{"radio", "live-1", 0, 0, 1});
    init.live_buffer_secs = 120;
    init.opener = std::make_shared<OpenerContext>();
    init.opener->plugin_opener = std::make_shared<LiveOpener>(live);
    init.opener->clock = rig.clock;
    rig.start(std::move(init));
    ASSERT_TRUE(rig.pump_until([&] { return rig.shared->tape_entry.load() == 0; }));
    // Past the change of tone, the 880 Hz part plays.
    ASSERT_TRUE(
        rig.pump_until([&] { return rig.memory.rendered().size() >= 44100 * 2 * 9; }, 60000ms));
    // At least 9 s have been rendered and the tone changes at 6 s, so the last second lies wholly
    // in the 880 Hz part.
    const double late = crossings_per_sec(rig.audio(), 44100, 1.0);
    EXPECT_NEAR(late, 1760, 60);
    // Rewinding further than the tape holds lands on its oldest byte: 220 Hz again.
    rig.send(cmd::SeekLive{3600});
    ASSERT_TRUE(rig.settle_until([&] { return rig.commands_drained(); }));
    rig.settle();
    // The result is dropped on purpose, to keep sound rendered before and during the jump out of
    // the next measurement.
    rig.audio();
    ASSERT_TRUE(
        rig.pump_until([&] { return rig.memory.rendered().size() >= 44100 * 2 * 2; }, 60000ms));
    // Measures the second of the two seconds awaited after the jump, still well inside the 6 s of
    // the low tone.
    const double early = crossings_per_sec(rig.audio(), 44100, 1.0);
    EXPECT_NEAR(early, 440, 30);
    EXPECT_EQ(live.served.load(), 1);  // the rewind read the tape, not the plugin
}

}  // namespace
}  // namespace zyv::playback
