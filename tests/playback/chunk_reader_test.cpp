/*
 * Drives ChunkReader against an in-memory plugin stream that counts its reads and can fail once on
 * demand. A reader gets a FakeHandle over a shared Stream and, where recovery is tested, a
 * ChunkReopen made of an opener, recording hooks, an interrupt flag and a clock. When a read
 * fails, the reader asks the opener for a new handle on the same Stream, and the tests compare the
 * bytes, the states and the notices that result. Waiting runs on fake clocks, so the retry delays
 * take no real time. The last two tests go through open_entry and the decoder instead of calling
 * the reader directly.
 */
#include "playback/decode/chunk_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "audio_fixtures.h"
#include "base/log.h"
#include "playback/engine_shared.h"

namespace zyv::playback {
namespace {

// Shared by the handles of one test, so the read count and the failure setting carry over when a
// reader drops one handle and opens another.
struct Stream {
    std::vector<std::uint8_t> bytes;
    int calls = 0;
    std::optional<std::uint64_t> fail_at;  // first read at or past this offset fails, once
};

class FakeHandle final : public PluginStreamHandle {
public:
    explicit FakeHandle(std::shared_ptr<Stream> s) : s_(std::move(s)) {}
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset,
                                                    std::size_t length) override {
        ++s_->calls;
        // A read that would cover the byte at fail_at fails as a whole, even when it starts before
        // it: with fail_at 100, a read of 1000 bytes from offset 0 fails. The setting is cleared
        // first so that the same range succeeds through a reopened handle.
        if (s_->fail_at && offset + length > *s_->fail_at) {
            s_->fail_at.reset();
            return base::fail("the plugin exited");
        }
        // Both ends are clamped to the data, so a read at or past the end returns an empty vector,
        // not an error. With 10 bytes, offset 8 and length 5 give 2 bytes.
        std::size_t from = std::size_t(std::min<std::uint64_t>(offset, s_->bytes.size()));
        std::size_t to = std::min(s_->bytes.size(), from + length);
        return std::vector<std::uint8_t>(s_->bytes.begin() + std::ptrdiff_t(from),
                                         s_->bytes.begin() + std::ptrdiff_t(to));
    }

private:
    std::shared_ptr<Stream> s_;
};

std::shared_ptr<Stream> make_stream(std::size_t n) {
    auto s = std::make_shared<Stream>();
    s->bytes.resize(n);
    // i * 31 alone would repeat every 256 bytes. Adding i / 977 shifts the pattern as it goes, and
    // the whole repeats after 977 * 256 = 250112 bytes, so data from a slightly wrong offset
    // doesn't compare equal over a longer run.
    for (std::size_t i = 0; i < n; ++i) s->bytes[i] = std::uint8_t(i * 31 + i / 977);
    return s;
}

// Reads exactly `limit` bytes if the stream has them. An error ends the loop just as the end of
// the stream does, so callers have to check the size or the contents of what they get.
std::vector<std::uint8_t> read_all(ChunkReader& r, std::size_t limit = SIZE_MAX) {
    std::vector<std::uint8_t> out, buf(70000);
    while (out.size() < limit) {
        auto n = r.read(buf.data(), std::min(buf.size(), limit - out.size()));
        if (!n || *n == 0) break;
        out.insert(out.end(), buf.begin(), buf.begin() + std::ptrdiff_t(*n));
    }
    return out;
}

struct Recorder {
    std::vector<std::uint8_t> states;
    std::vector<std::string> notices;
    // The hooks keep a pointer to this Recorder, so it must outlive the reader that holds them.
    // States and notices are kept in the order they arrive; the other two hooks ignore their
    // argument.
    EntryHooks hooks() {
        return EntryHooks{[](std::pair<std::string, std::string>) {},
                          [this](std::uint8_t s) { states.push_back(s); },
                          [this](std::string t) { notices.push_back(t); },
                          [](std::weak_ptr<void>) {}};
    }
};

// The default argument is evaluated anew for each call, so a test that passes no flag gets one of
// its own that nothing raises. A test that needs to look at the clock replaces the one set here
// before it builds the reader.
ChunkReopen reopen_with(
    std::function<base::Result<PluginOpenAnswer>()> opener, Recorder& rec,
    std::shared_ptr<std::atomic<bool>> interrupt = std::make_shared<std::atomic<bool>>(false)) {
    return ChunkReopen{"song.flac", std::move(opener), rec.hooks(), interrupt,
                       std::make_shared<ManualClock>()};
}

// Waits pass instantly; the interrupt is raised once `raise_after` of waiting
// has been asked for, and what is asked for after that is counted.
class InterruptingClock final : public EngineClock {
public:
    InterruptingClock(std::shared_ptr<std::atomic<bool>> flag, std::chrono::nanoseconds raise_after)
        : flag_(std::move(flag)), raise_after_(raise_after) {}
    Instant now() override { return Instant(waited); }
    std::chrono::nanoseconds real_wait(std::chrono::nanoseconds d) override {
        // Checked before this wait is added and before the flag can be raised below, so the wait
        // that crosses the threshold doesn't count as waiting after the interrupt.
        if (flag_->load()) waited_after_raise += d;
        waited += d;
        if (waited >= raise_after_) flag_->store(true);
        return std::chrono::nanoseconds(0);
    }
    std::chrono::nanoseconds waited{0};
    std::chrono::nanoseconds waited_after_raise{0};

private:
    std::shared_ptr<std::atomic<bool>> flag_;
    std::chrono::nanoseconds raise_after_;
};

TEST(ChunkReader, WindowKeepsRecentBytesAndSeeksInsideForFree) {
    auto s = make_stream(3'500'000);
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, std::nullopt);
    auto got = read_all(r, 3'000'000);
    ASSERT_EQ(got.size(), 3'000'000u);
    EXPECT_TRUE(std::equal(got.begin(), got.end(), s->bytes.begin()));
    EXPECT_LE(r.window_size(), ChunkReader::kWindowMax);
    int calls = s->calls;
    ASSERT_TRUE(r.seek(3'000'000 - 100'000));
    std::vector<std::uint8_t> buf(1000);
    ASSERT_EQ(*r.read(buf.data(), buf.size()), 1000u);
    // The read count hasn't moved: the 100 KB behind the position were still in the window and
    // nothing was fetched again.
    EXPECT_EQ(s->calls, calls);
    EXPECT_TRUE(std::equal(buf.begin(), buf.end(), s->bytes.begin() + 2'900'000));

    ChunkReader fixed(std::make_unique<FakeHandle>(s), s->bytes.size(), false, std::nullopt);
    read_all(fixed, 3'000'000);
    // 2,000,000 is 1 MB behind the position and has left the window. A seekable stream could fetch
    // it again; this one can't, so the seek has to fail instead of returning wrong bytes.
    auto back = fixed.seek(2'000'000);
    ASSERT_FALSE(back);
    EXPECT_EQ(back.error().message, "stream is not seekable");
}

TEST(ChunkReader, ResumesAtTheSameByteAfterADrop) {
    auto s = make_stream(1'200'000);
    s->fail_at = 600'000;
    Recorder rec;
    // The new handle reports the same length as the first one, which is what lets the reader treat
    // it as the same encoding and carry on from where it stopped.
    auto opener = [s]() -> base::Result<PluginOpenAnswer> {
        PluginOpenAnswer a;
        a.handle = std::make_unique<FakeHandle>(s);
        a.length = s->bytes.size();
        a.seekable = true;
        return a;
    };
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, reopen_with(opener, rec));
    auto got = read_all(r);
    // Comparing the whole stream shows that no byte was lost or repeated where the two handles
    // meet.
    EXPECT_EQ(got, s->bytes);
    EXPECT_EQ(rec.states, (std::vector<std::uint8_t>{kStateReconnecting, kStateRunning}));
    EXPECT_TRUE(rec.notices.empty());
}

TEST(ChunkReader, GivesUpWhenItCannotSplice) {
    struct Case {
        const char* name;
        bool seekable;
        std::optional<std::uint64_t> reopened_length;
        std::string message;
    };
    // The first two cases come back with a length that differs from the original 400000 or is
    // unknown, so the bytes can't be assumed to line up. In the third the length matches, but a
    // stream that isn't seekable can't be continued from the middle, and the message carries the
    // original read error.
    const Case cases[] = {
        {"different encode", true, 999,
         "song.flac: the stream came back as a different encode (999 bytes where it was 400000), "
         "and two encodes "
         "don't splice"},
        {"unknown length", true, std::nullopt,
         "song.flac: the stream came back as a different encode (unknown bytes where it was "
         "400000), and two "
         "encodes don't splice"},
        {"not seekable", false, 400000,
         "song.flac: the plugin exited, and the stream can't resume where it stopped"},
    };
    for (const Case& c : cases) {
        auto s = make_stream(400'000);
        s->fail_at = 300'000;
        Recorder rec;
        auto opener = [s, len = c.reopened_length]() -> base::Result<PluginOpenAnswer> {
            PluginOpenAnswer a;
            a.handle = std::make_unique<FakeHandle>(s);
            a.length = len;
            return a;
        };
        ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), c.seekable,
                      reopen_with(opener, rec));
        std::vector<std::uint8_t> buf(ChunkReader::kChunk);
        // The first chunk ends before byte 300000 and succeeds. The second read needs the next
        // chunk, which crosses that byte, so the failure comes in the middle of the stream where
        // splicing matters.
        ASSERT_TRUE(r.read(buf.data(), buf.size()));
        auto failed = r.read(buf.data(), buf.size());
        ASSERT_FALSE(failed) << c.name;
        EXPECT_EQ(failed.error().message, c.message) << c.name;
        EXPECT_EQ(rec.states.back(), kStateGone) << c.name;
        EXPECT_EQ(rec.notices, std::vector<std::string>{c.message}) << c.name;
    }
}

TEST(ChunkReader, InterruptAbandonsTheRetry) {
    auto s = make_stream(400'000);
    s->fail_at = 100;
    Recorder rec;
    auto interrupt = std::make_shared<std::atomic<bool>>(false);
    int opens = 0;
    auto opener = [&]() -> base::Result<PluginOpenAnswer> {
        ++opens;
        interrupt->store(true);  // a command arrives while the plugin is down
        return base::fail("still down");
    };
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true,
                  reopen_with(opener, rec, interrupt));
    std::vector<std::uint8_t> buf(1000);
    auto failed = r.read(buf.data(), buf.size());
    ASSERT_FALSE(failed);
    // One attempt instead of the four made without an interrupt, and the error returned is the one
    // from that attempt.
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(failed.error().message, "song.flac: still down");
    EXPECT_EQ(rec.states.back(), kStateGone);
}

TEST(ChunkReader, ReadsAndSeeks) {
    using streams::SeekOrigin;
    struct Case {
        const char* name;
        bool length_known;
        bool seekable;
        std::size_t read_first;  // bytes read before the seek
        SeekOrigin origin;
        std::int64_t offset;
        std::variant<std::uint64_t, std::string> result;  // the new offset or the error
        int calls;  // backend reads for the seek and a 1000-byte read after it
    };
    // Reading 300,000 bytes has fetched two chunks of 262,144, so the window ends at 524,288.
    // Seeking to exactly that point works even without a seekable stream, because the next fetch
    // continues there; one byte range further would not be contiguous. At the very end of the
    // stream the read still costs one call, which returns nothing.
    const Case cases[] = {
        {"back 100 KB after 3 MB stays in the window", true, true, 3'000'000, SeekOrigin::Start,
         2'900'000, std::uint64_t(2'900'000), 0},
        {"back from the current position", true, false, 3'000'000, SeekOrigin::Current, -100'000,
         std::uint64_t(2'900'000), 0},
        {"back 1 MB on a stream that is not seekable", true, false, 3'000'000, SeekOrigin::Start,
         2'000'000, std::string("stream is not seekable"), 0},
        {"back 1 MB on a seekable stream refetches", true, true, 3'000'000, SeekOrigin::Start,
         2'000'000, std::uint64_t(2'000'000), 1},
        {"the window's end is inside it", true, false, 300'000, SeekOrigin::Start, 524'288,
         std::uint64_t(524'288), 1},
        {"from the end", true, true, 0, SeekOrigin::End, -1000, std::uint64_t(3'499'000), 1},
        {"from the end without a length", false, true, 0, SeekOrigin::End, -1000,
         std::string("no length to seek from the end of"), 0},
        {"before the start", true, true, 10, SeekOrigin::Current, -11,
         std::string("seek out of range"), 0},
        {"at the end reads nothing", true, true, 0, SeekOrigin::End, 0, std::uint64_t(3'500'000),
         1},
    };
    for (const Case& c : cases) {
        auto s = make_stream(3'500'000);
        ChunkReader r(std::make_unique<FakeHandle>(s),
                      c.length_known ? std::optional<std::uint64_t>(3'500'000) : std::nullopt,
                      c.seekable, std::nullopt);
        ASSERT_EQ(read_all(r, c.read_first).size(), c.read_first) << c.name;
        // Taken after the first reads, so the difference below covers just the seek and the read
        // that follows it.
        const int before = s->calls;
        auto moved = r.seek_from(c.origin, c.offset);
        if (auto* error = std::get_if<std::string>(&c.result)) {
            ASSERT_FALSE(moved) << c.name;
            EXPECT_EQ(moved.error().message, *error) << c.name;
            // A refused seek leaves the position where it was.
            EXPECT_EQ(r.position(), c.read_first) << c.name;
            continue;
        }
        ASSERT_TRUE(moved) << c.name << ": " << moved.error().message;
        const std::uint64_t target = std::get<std::uint64_t>(c.result);
        EXPECT_EQ(*moved, target) << c.name;
        std::vector<std::uint8_t> buf(1000);
        auto n = r.read(buf.data(), buf.size());
        ASSERT_TRUE(n) << c.name;
        const std::size_t expect_n =
            target >= 3'500'000 ? 0
                                : std::size_t(std::min<std::uint64_t>(1000, 3'500'000 - target));
        ASSERT_EQ(*n, expect_n) << c.name;
        EXPECT_TRUE(std::equal(buf.begin(), buf.begin() + std::ptrdiff_t(*n),
                               s->bytes.begin() + std::ptrdiff_t(target)))
            << c.name;
        EXPECT_EQ(s->calls - before, c.calls) << c.name;
    }
    // A target beyond the 64-bit range.
    auto s = make_stream(10);
    ChunkReader far(std::make_unique<FakeHandle>(s), 10, true, std::nullopt);
    // Seeking past the end is allowed as long as the target fits in 64 bits: 10 + INT64_MAX does.
    // Adding INT64_MAX again gives 2^64 + 8, which would wrap around to a small offset if it
    // weren't caught.
    ASSERT_TRUE(far.seek_from(SeekOrigin::End, INT64_MAX));
    auto overflow = far.seek_from(SeekOrigin::Current, INT64_MAX);
    ASSERT_FALSE(overflow);
    EXPECT_EQ(overflow.error().message, "seek out of range");
    // An empty read asks nothing of the backend.
    ChunkReader r(std::make_unique<FakeHandle>(s), 10, true, std::nullopt);
    std::uint8_t byte = 0;
    EXPECT_EQ(*r.read(&byte, 0), 0u);
    // The count includes the reader `far`, which shares this Stream, so its seeks didn't read
    // anything either.
    EXPECT_EQ(s->calls, 0);
}

TEST(ChunkReader, FourFailedReopensGiveUpWithTheLastError) {
    auto s = make_stream(400'000);
    s->fail_at = 100;
    Recorder rec;
    int opens = 0;
    auto opener = [&]() -> base::Result<PluginOpenAnswer> {
        ++opens;
        return base::fail(fmt::format("plugin not answering ({})", opens));
    };
    auto reopen = reopen_with(opener, rec);
    auto clock = std::make_shared<ManualClock>();
    // Replaces the clock from reopen_with with one the test holds, so that the total waiting time
    // can be read afterwards.
    reopen.clock = clock;
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, std::move(reopen));
    std::vector<std::uint8_t> buf(1000);
    auto failed = r.read(buf.data(), buf.size());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "song.flac: plugin not answering (4)");
    EXPECT_EQ(opens, 4);
    EXPECT_EQ(clock->now().time_since_epoch(),
              std::chrono::seconds(7));  // waits of 0, 1, 2 and 4 s
    // Reconnecting is reported once per attempt, and Gone once after the last.
    EXPECT_EQ(rec.states,
              (std::vector<std::uint8_t>{kStateReconnecting, kStateReconnecting, kStateReconnecting,
                                         kStateReconnecting, kStateGone}));
    EXPECT_EQ(rec.notices, std::vector<std::string>{"song.flac: plugin not answering (4)"});
    // After giving up, later reads fail at once without reopening.
    auto again = r.read(buf.data(), buf.size());
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().message, "the stream is closed");
    EXPECT_EQ(opens, 4);
}

TEST(ChunkReader, AnInterruptDuringTheTwoSecondWaitEndsItWithinAQuarterSecond) {
    auto s = make_stream(400'000);
    s->fail_at = 100;
    Recorder rec;
    // The same flag goes to the clock, which raises it, and to the reader, which has to notice it
    // while waiting.
    auto interrupt = std::make_shared<std::atomic<bool>>(false);
    // 1 s of the second attempt, then 0.6 s into the third attempt's 2 s wait.
    auto clock = std::make_shared<InterruptingClock>(interrupt, std::chrono::milliseconds(1600));
    int opens = 0;
    auto reopen = reopen_with(
        [&]() -> base::Result<PluginOpenAnswer> {
            ++opens;
            return base::fail("still down");
        },
        rec, interrupt);
    reopen.clock = clock;
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, std::move(reopen));
    std::vector<std::uint8_t> buf(1000);
    auto failed = r.read(buf.data(), buf.size());
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, "song.flac: still down");
    // The first attempt comes at once and the second after 1 s. The flag goes up at 1.6 s, inside
    // the 2 s wait, so the third attempt is never made.
    EXPECT_EQ(opens, 2);
    EXPECT_LE(clock->waited_after_raise, std::chrono::milliseconds(250));
    // This holds only if the wait is asked for in short slices: a single 2 s wait would bring the
    // total to 3 s before the flag was looked at.
    EXPECT_LT(clock->waited, std::chrono::milliseconds(1600 + 250));
    EXPECT_EQ(rec.states.back(), kStateGone);
    EXPECT_TRUE(rec.notices.empty());  // abandoning is not giving up
}

class FakeOpener final : public PluginOpener {
public:
    explicit FakeOpener(std::shared_ptr<Stream> s) : s_(std::move(s)) {}
    base::Result<PluginOpenAnswer> stream_open(const std::string&, const std::string& item,
                                               std::uint8_t flag) override {
        // Recorded before the item is checked, so refused opens are listed too.
        flags.push_back(flag);
        if (item != "track-1") return base::fail("unknown item");
        PluginOpenAnswer a;
        a.handle = std::make_unique<FakeHandle>(s_);
        a.length = s_->bytes.size();
        a.seekable = true;
        a.hint = "wav";
        return a;
    }

    std::vector<std::uint8_t> flags;

private:
    std::shared_ptr<Stream> s_;
};

TEST(PluginEntries, OpenAndDecodeThroughTheOpener) {
    testing::TempDir dir;
    auto sig = testing::test_signal(5000);
    testing::write_wav16(dir / "p.wav", sig, 44100, 2);
    std::ifstream f(dir / "p.wav", std::ios::binary);
    auto s = std::make_shared<Stream>();
    s->bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    OpenerContext ctx;
    ctx.plugin_opener = std::make_shared<FakeOpener>(s);
    auto interrupt = std::make_shared<std::atomic<bool>>(false);
    auto t = open_entry(PluginEntry{"radio", "track-1", 0, 0, 0}, 44100, {}, EntryHooks::inert(),
                        interrupt, 30, &ctx);
    ASSERT_TRUE(t) << t.error().message;
    std::vector<float> out;
    // decode_more adds to `out` until it returns false. The file is already at the requested 44100
    // Hz, so the result can be compared sample for sample.
    while (decode_more(t->decoder, 44100, out)) {
    }
    EXPECT_EQ(out, testing::to_float(sig));
    auto bad = open_entry(PluginEntry{"radio", "nope", 0, 0, 0}, 44100, {}, EntryHooks::inert(),
                          interrupt, 30, &ctx);
    ASSERT_FALSE(bad);
    // The opener's error gets the plugin's name in front.
    EXPECT_EQ(bad.error().message, "radio: unknown item");
}

TEST(PluginEntries, AReopenAfterAFailedReadTellsTheOpenerItIsNotTheFirstOpen) {
    testing::TempDir dir;
    auto sig = testing::test_signal(5000);
    testing::write_wav16(dir / "p.wav", sig, 44100, 2);
    std::ifstream f(dir / "p.wav", std::ios::binary);
    auto s = std::make_shared<Stream>();
    s->bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    // The WAV file has 44 + 5000 * 4 = 20044 bytes, so the read that covers byte 10022 fails once
    // and a second open is needed to get the rest.
    s->fail_at = s->bytes.size() / 2;
    auto opener = std::make_shared<FakeOpener>(s);
    OpenerContext ctx;
    ctx.plugin_opener = opener;
    auto t = open_entry(PluginEntry{"radio", "track-1", 0, 0, 0}, 44100, {}, EntryHooks::inert(),
                        std::make_shared<std::atomic<bool>>(false), 30, &ctx);
    ASSERT_TRUE(t) << t.error().message;
    std::vector<float> out;
    while (decode_more(t->decoder, 44100, out)) {
    }
    EXPECT_EQ(out, testing::to_float(sig));
    // The opener outlives the decoding through its shared pointer, so its record can be read here:
    // 0 for the first open, 1 for the reopen.
    EXPECT_EQ(opener->flags, (std::vector<std::uint8_t>{0, 1}));
}

}  // namespace
}  // namespace zyv::playback
