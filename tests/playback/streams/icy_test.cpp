// In-band titles: block parsing, the reader's stripping of metadata blocks,
// and what the capture hook receives.

#include <gtest/gtest.h>

#include <cstring>

#include "playback/streams/icy.h"
#include "playback/streams/tape.h"

namespace zyv::playback::streams {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view s) { return {s.begin(), s.end()}; }

// Builds a metadata block: one byte giving the length in units of 16, then the text padded with
// zeros to that length. "StreamTitle='A - One';" has 22 characters, so units is (22 + 15) / 16 = 2
// and the block takes 1 + 32 bytes. The count must fit one byte, which limits the text to 255 * 16
// = 4080 bytes.
std::vector<std::uint8_t> block(std::string_view text) {
    std::vector<std::uint8_t> b = bytes_of(text);
    const std::size_t units = (b.size() + 15) / 16;
    b.resize(units * 16, 0);
    b.insert(b.begin(), std::uint8_t(units));
    return b;
}

// Audio of `metaint` bytes of value `fill`, then a block, repeated.
std::vector<std::uint8_t> icy_stream(std::size_t metaint, const std::vector<std::string>& titles) {
    // An empty title becomes a single zero byte, a block without text. Another run of audio
    // follows the last block, so n titles give n + 1 runs, the last filled with 'z'.
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        out.insert(out.end(), metaint, std::uint8_t('a' + i % 26));
        auto b = titles[i].empty() ? std::vector<std::uint8_t>{0} : block(titles[i]);
        out.insert(out.end(), b.begin(), b.end());
    }
    out.insert(out.end(), metaint, std::uint8_t('z'));
    return out;
}

struct Source final : ffmpeg::ByteSource {
    std::vector<std::uint8_t> data;
    std::size_t pos = 0;
    base::Result<std::size_t> read(std::uint8_t* dst, std::size_t n) override {
        // At the end of the data take is 0, which readers understand as the end of the stream, and
        // further reads keep returning 0.
        std::size_t take = std::min(n, data.size() - pos);
        std::memcpy(dst, data.data() + pos, take);
        pos += take;
        return take;
    }
};

std::unique_ptr<Source> source_of(std::vector<std::uint8_t> data) {
    auto s = std::make_unique<Source>();
    s->data = std::move(data);
    return s;
}

TEST(IcyTitles, ParsesAndSplitsBlocks) {
    // An empty title counts as none, outer spaces are trimmed, and a title with no closing quote
    // is still read without its zero padding. A quote inside the text does not end the title: the
    // doubled quote in the last case comes through unchanged.
    struct Case {
        std::string block;
        std::optional<std::string> title;
    } cases[] = {
        {"StreamTitle='Artist - Song';StreamUrl='http://x';", "Artist - Song"},
        {"StreamTitle='';", std::nullopt},
        {std::string("StreamTitle='Live Show") + std::string(7, '\0'), "Live Show"},
        {"StreamUrl='x';", std::nullopt},
        {"StreamTitle='  padded  ';", "padded"},
        {"junk StreamTitle='It''s';", "It''s"},
    };
    for (const auto& c : cases) {
        auto b = bytes_of(c.block);
        EXPECT_EQ(parse_stream_title(b), c.title) << c.block;
    }
    EXPECT_EQ(split_stream_title("Artist - Song"), (StreamTitle{"Artist", "Song"}));
    // The split is made at the first " - ", so later separators stay in the title. Without a
    // separator the artist is empty.
    EXPECT_EQ(split_stream_title("A - B - C"), (StreamTitle{"A", "B - C"}));
    EXPECT_EQ(split_stream_title("Just a title"), (StreamTitle{"", "Just a title"}));
    // Invalid UTF-8 is read with replacement characters.
    std::vector<std::uint8_t> bad = bytes_of("StreamTitle='a\xff';");
    // The expected bytes are U+FFFD in UTF-8, one replacement for the one bad byte.
    EXPECT_EQ(parse_stream_title(bad), "a\xef\xbf\xbd");
}

TEST(IcyReader, StripsBlocksAndPublishesEachNewTitleOnce) {
    std::vector<std::pair<std::string, std::string>> seen;
    // The repeated title and the empty block publish nothing, but "A - One" is published again
    // after "B - Two": a title is compared with the one before it, not with all those seen. Five
    // blocks make six runs of 100 bytes, hence 600 bytes of audio.
    auto data = icy_stream(100, {"StreamTitle='A - One';", "StreamTitle='A - One';", "", "StreamTitle='B - Two';",
                                 "StreamTitle='A - One';"});
    // The reader accepts either a callback or a weak pointer to a tape, so the function type is
    // spelled out.
    IcyReader reader(source_of(data), 100, std::function<void(std::pair<std::string, std::string>)>(
                                               [&](std::pair<std::string, std::string> t) { seen.push_back(t); }));
    std::vector<std::uint8_t> audio;
    std::uint8_t buf[4096];
    for (;;) {
        auto n = reader.read(buf, sizeof buf);
        ASSERT_TRUE(n);
        if (*n == 0) break;
        EXPECT_LE(*n, 100u);  // never both sides of a block
        audio.insert(audio.end(), buf, buf + *n);
    }
    ASSERT_EQ(audio.size(), 600u);
    EXPECT_EQ(audio[0], 'a');
    EXPECT_EQ(audio[150], 'b');
    EXPECT_EQ(audio[599], 'z');
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"A", "One"}, {"B", "Two"}, {"A", "One"}}));
}

TEST(IcyReader, AReadRightAfterABlockStopsAtMetaint) {
    auto data = icy_stream(16000, {"StreamTitle='x';", "StreamTitle='y';"});
    IcyReader reader(source_of(data), 16000, std::function<void(std::pair<std::string, std::string>)>{});
    std::vector<std::uint8_t> buf(20000);
    auto first = reader.read(buf.data(), buf.size());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, 16000u);
    // This read first consumes the block, 1 + 16 bytes for the 16 characters of
    // "StreamTitle='x';", and then counts a fresh 16000. If the block's bytes entered the count,
    // the result would fall short.
    auto second = reader.read(buf.data(), buf.size());
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, 16000u);
}

TEST(IcyReader, ABlockCutByTheEndEndsTheStream) {
    // With no titles the stream is just ten bytes of 'z', so the length byte added next sits
    // exactly where a block is due. Only 20 of its announced bytes follow.
    auto data = icy_stream(10, {});
    data.push_back(3);  // announces 48 bytes
    data.insert(data.end(), 20, 'x');
    IcyReader reader(source_of(data), 10, std::function<void(std::pair<std::string, std::string>)>{});
    std::uint8_t buf[64];
    EXPECT_EQ(*reader.read(buf, sizeof buf), 10u);
    // The cut block is neither handed out as audio nor reported as an error: the read returns 0,
    // the normal end.
    EXPECT_EQ(*reader.read(buf, sizeof buf), 0u);
}

TEST(IcyReader, TitlesOfALiveStationGoIntoItsTape) {
    auto tape = LiveTape::create(60, 128, false, {}, nullptr, std::make_shared<ManualClock>(), 1 << 20);
    auto data = icy_stream(50, {"StreamTitle='Band - Tune';"});
    // The reader holds the tape weakly, so feeding titles into it does not keep it alive.
    IcyReader reader(source_of(data), 50, std::weak_ptr<LiveTape>(tape));
    std::uint8_t buf[64];
    while (*reader.read(buf, sizeof buf) > 0) {
    }
    auto marks = tape->marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].artist, "Band");
    EXPECT_EQ(marks[0].title, "Tune");
    // A title after the tape is gone is dropped without harm.
    tape.reset();
    // An empty weak pointer locks to null just as an expired one does, so this stands for a tape
    // that is already gone.
    IcyReader late(source_of(icy_stream(5, {"StreamTitle='x';"})), 5, std::weak_ptr<LiveTape>());
    while (*late.read(buf, sizeof buf) > 0) {
    }
}

TEST(IcyCapture, HookGetsChunkedAudioTitlesAndTheEnd) {
    std::vector<CaptureEvent> events;
    // The hook has to be in place before the reader is built, because the reader takes it at
    // construction.
    set_capture_hook(std::make_shared<const std::function<void(CaptureEvent)>>(
        [&](CaptureEvent e) { events.push_back(std::move(e)); }));
    // This switch lets audio and titles through to the hook; the end of the stream is reported
    // even when it is off.
    set_capture_streams_enabled(true);
    {
        auto data = icy_stream(10000, {"StreamTitle='A - One';", "StreamTitle='B - Two';"});
        IcyReader reader(source_of(data), 10000, std::function<void(std::pair<std::string, std::string>)>{});
        set_capture_hook(nullptr);  // a reader keeps the hook it took
        std::uint8_t buf[4096];
        while (*reader.read(buf, sizeof buf) > 0) {
        }
        // 10000 bytes, title, 10000 bytes, title: audio flushed before each title
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events[0].kind, CaptureEvent::Kind::Audio);
        // The audio arrives as one event although each read takes at most 4096 bytes: it is
        // collected until a title forces it out.
        EXPECT_EQ(events[0].audio.size(), 10000u);
        EXPECT_EQ(events[1].kind, CaptureEvent::Kind::Title);
        EXPECT_EQ(events[1].title, (StreamTitle{"A", "One"}));
        EXPECT_EQ(events[2].audio.size(), 10000u);
        EXPECT_EQ(events[3].title, (StreamTitle{"B", "Two"}));
        // The last 10000 bytes wait below the chunk size and are discarded at the end.
    }
    // The fifth event comes from the reader's destruction at the end of the block, not from
    // reading to the end. The vector is declared outside the block so that it is still there to
    // receive it.
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[4].kind, CaptureEvent::Kind::StreamEnded);
    set_capture_streams_enabled(false);
}

TEST(IcyCapture, SwitchOffStopsFeedingButNotTheEnd) {
    std::vector<CaptureEvent> events;
    set_capture_hook(std::make_shared<const std::function<void(CaptureEvent)>>(
        [&](CaptureEvent e) { events.push_back(std::move(e)); }));
    // Set explicitly, so the result does not depend on which test ran before.
    set_capture_streams_enabled(false);
    {
        auto data = icy_stream(20000, {"StreamTitle='A - One';"});
        IcyReader reader(source_of(data), 20000, std::function<void(std::pair<std::string, std::string>)>{});
        std::uint8_t buf[4096];
        while (*reader.read(buf, sizeof buf) > 0) {
        }
        EXPECT_TRUE(events.empty());
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, CaptureEvent::Kind::StreamEnded);
    // The hook's callback refers to the local vector, so it has to be removed before the vector
    // goes out of scope.
    set_capture_hook(nullptr);
}

}  // namespace
}  // namespace zyv::playback::streams
