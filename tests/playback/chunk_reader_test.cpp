#include "playback/decode/chunk_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "audio_fixtures.h"
#include "playback/engine_shared.h"

namespace zyv::playback {
namespace {

struct Stream {
    std::vector<std::uint8_t> bytes;
    int calls = 0;
    std::optional<std::uint64_t> fail_at;  // first read at or past this offset fails, once
};

class FakeHandle final : public PluginStreamHandle {
public:
    explicit FakeHandle(std::shared_ptr<Stream> s) : s_(std::move(s)) {}
    base::Result<std::vector<std::uint8_t>> read_at(std::uint64_t offset, std::size_t length) override {
        ++s_->calls;
        if (s_->fail_at && offset + length > *s_->fail_at) {
            s_->fail_at.reset();
            return base::fail("the plugin exited");
        }
        std::size_t from = std::size_t(std::min<std::uint64_t>(offset, s_->bytes.size()));
        std::size_t to = std::min(s_->bytes.size(), from + length);
        return std::vector<std::uint8_t>(s_->bytes.begin() + std::ptrdiff_t(from), s_->bytes.begin() + std::ptrdiff_t(to));
    }

private:
    std::shared_ptr<Stream> s_;
};

std::shared_ptr<Stream> make_stream(std::size_t n) {
    auto s = std::make_shared<Stream>();
    s->bytes.resize(n);
    for (std::size_t i = 0; i < n; ++i) s->bytes[i] = std::uint8_t(i * 31 + i / 977);
    return s;
}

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
    EntryHooks hooks() {
        return EntryHooks{[](std::pair<std::string, std::string>) {}, [this](std::uint8_t s) { states.push_back(s); },
                          [this](std::string t) { notices.push_back(t); }, [](std::weak_ptr<void>) {}};
    }
};

ChunkReopen reopen_with(std::function<base::Result<PluginOpenAnswer>()> opener, Recorder& rec,
                        std::shared_ptr<std::atomic<bool>> interrupt = std::make_shared<std::atomic<bool>>(false)) {
    return ChunkReopen{"song.flac", std::move(opener), rec.hooks(), interrupt, [](std::chrono::milliseconds) {}};
}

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
    EXPECT_EQ(s->calls, calls);
    EXPECT_TRUE(std::equal(buf.begin(), buf.end(), s->bytes.begin() + 2'900'000));

    ChunkReader fixed(std::make_unique<FakeHandle>(s), s->bytes.size(), false, std::nullopt);
    read_all(fixed, 3'000'000);
    auto back = fixed.seek(2'000'000);
    ASSERT_FALSE(back);
    EXPECT_EQ(back.error().message, "stream is not seekable");
}

TEST(ChunkReader, ResumesAtTheSameByteAfterADrop) {
    auto s = make_stream(1'200'000);
    s->fail_at = 600'000;
    Recorder rec;
    auto opener = [s]() -> base::Result<PluginOpenAnswer> {
        PluginOpenAnswer a;
        a.handle = std::make_unique<FakeHandle>(s);
        a.length = s->bytes.size();
        a.seekable = true;
        return a;
    };
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, reopen_with(opener, rec));
    auto got = read_all(r);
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
    const Case cases[] = {
        {"different encode", true, 999,
         "song.flac: the stream came back as a different encode (999 bytes where it was 400000), and two encodes "
         "don't splice"},
        {"unknown length", true, std::nullopt,
         "song.flac: the stream came back as a different encode (unknown bytes where it was 400000), and two "
         "encodes don't splice"},
        {"not seekable", false, 400000, "song.flac: the plugin exited, and the stream can't resume where it stopped"},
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
        ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), c.seekable, reopen_with(opener, rec));
        std::vector<std::uint8_t> buf(ChunkReader::kChunk);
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
    ChunkReader r(std::make_unique<FakeHandle>(s), s->bytes.size(), true, reopen_with(opener, rec, interrupt));
    std::vector<std::uint8_t> buf(1000);
    auto failed = r.read(buf.data(), buf.size());
    ASSERT_FALSE(failed);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(failed.error().message, "song.flac: still down");
    EXPECT_EQ(rec.states.back(), kStateGone);
}

class FakeOpener final : public PluginOpener {
public:
    explicit FakeOpener(std::shared_ptr<Stream> s) : s_(std::move(s)) {}
    base::Result<PluginOpenAnswer> stream_open(const std::string&, const std::string& item) override {
        if (item != "track-1") return base::fail("unknown item");
        PluginOpenAnswer a;
        a.handle = std::make_unique<FakeHandle>(s_);
        a.length = s_->bytes.size();
        a.seekable = true;
        a.hint = "wav";
        return a;
    }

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
    auto t = open_entry(PluginEntry{"radio", "track-1", 0, 0, 0}, 44100, {}, EntryHooks::inert(), interrupt, 30, &ctx);
    ASSERT_TRUE(t) << t.error().message;
    std::vector<float> out;
    while (decode_more(t->decoder, 44100, out)) {
    }
    EXPECT_EQ(out, testing::to_float(sig));
    auto bad = open_entry(PluginEntry{"radio", "nope", 0, 0, 0}, 44100, {}, EntryHooks::inert(), interrupt, 30, &ctx);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message, "radio: unknown item");
}

}  // namespace
}  // namespace zyv::playback
