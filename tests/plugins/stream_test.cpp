// Plugin audio streams against the Python fixture, whose track bytes are
// (i * 7 + 3) mod 256 for i below 700000.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "plugins/host/host.h"
#include "plugins/manifest/validate.h"
#include "plugins/stream/engine_opener.h"
#include "plugins/stream/plugin_stream.h"
#include "support/scratch_folder.h"

namespace zyv::plugins {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uint64_t kLength = 700000;
// Since 7 and 256 share no factor, the values repeat only every 256 offsets: offset 0 gives 3, 1
// gives 10, 36 gives 255 and 37 wraps to 6. A byte therefore tells its offset modulo 256, and the
// read log supplies the full offset.
std::uint8_t byte_at(std::uint64_t i) { return std::uint8_t((i * 7 + 3) % 256); }

class Stream : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("PATH", "/usr/bin:/bin", 1);
        ASSERT_FALSE(tmp_.empty());
        HostConfig c;
        c.folder = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins/echo-py";
        c.manifest = read_manifest(c.folder).value();
        c.data_dir = tmp_ / "data";
        // The plugin writes its log to this path, and reads() polls the same file.
        c.config = {{"read_log", (tmp_ / "reads").string()}};
        host_ = host_new(std::move(c));
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp has ended it early, and then there is no
        // host to stop.
        if (host_) host_stop(*host_, "done");
    }
    // The plugin's log of reads and closes, once it holds `count` lines.
    std::vector<std::string> reads(std::size_t count) {
        std::vector<std::string> lines;
        // The log is written by another process, so it is read again from the start every 10 ms
        // for up to two seconds. On timeout the result is shorter than count, it may also be
        // longer, and a count of 0 returns at once with whatever is there.
        for (int k = 0; k < 200; ++k) {
            lines.clear();
            std::ifstream in(tmp_ / "reads");
            for (std::string l; std::getline(in, l);) lines.push_back(l);
            if (lines.size() >= count) break;
            std::this_thread::sleep_for(10ms);
        }
        return lines;
    }
    static void expect_bytes(const std::vector<std::uint8_t>& got, std::uint64_t offset) {
        // A failed ASSERT leaves only this helper, not the calling test. An empty vector passes,
        // so callers that need a certain size check it themselves.
        for (std::size_t k = 0; k < got.size(); ++k) ASSERT_EQ(got[k], byte_at(offset + k)) << offset + k;
    }
    // Declared before tmp_, which is initialised from it; swapping the two would read an
    // unconstructed folder.
    const zyv::test::ScratchFolder scratch_{"zyv-stream-"};
    const fs::path tmp_ = scratch_.path();
    std::shared_ptr<PluginHost> host_;
};

TEST_F(Stream, OpenCarriesTheAnswer) {
    auto s = stream_open(host_, "song", 1, 262144);
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_EQ((*s)->stream_id, "st-song");
    EXPECT_EQ((*s)->length, kLength);
    EXPECT_EQ((*s)->duration, 1000u);
    EXPECT_TRUE((*s)->seekable);
    EXPECT_TRUE((*s)->whole);
    ASSERT_EQ((*s)->chapters.size(), 1u);
    EXPECT_EQ((*s)->chapters[0].title, "one");
    // An unknown field fails the whole open instead of being skipped, and the message lists the
    // accepted names.
    EXPECT_EQ(stream_open(host_, "bad", 1, 262144).error().message,
              "malformed result: unknown field `extra`, expected one of `stream`, `hint`, `length`, `seekable`, "
              "`live`, `buffer`, `duration_ms`, `chapters`");
}

TEST_F(Stream, ReadsWithReadAheadAndSeeks) {
    auto opened = stream_open(host_, "song", 1, 262144);
    ASSERT_TRUE(opened);
    PluginStream& s = **opened;
    auto a = stream_read(s, 0, 100);
    ASSERT_TRUE(a) << a.error().message;
    expect_bytes(*a, 0);
    EXPECT_EQ(a->size(), 100u);
    // Log lines hold offset and size. A read of 100 bytes asks for a full request of 262144, and
    // the next chunk is requested before anyone needs it.
    EXPECT_EQ(reads(2), (std::vector<std::string>{"0 262144", "262144 262144"}));
    auto b = stream_read(s, 1000, 100);
    expect_bytes(*b, 1000);
    EXPECT_EQ(reads(2).size(), 2u);
    auto c = stream_read(s, 262144, 4096);
    expect_bytes(*c, 262144);
    // Moving into the second chunk triggers the read-ahead at 262144 + 262144 = 524288. The full
    // size is requested although only 700000 - 524288 = 175712 bytes are left.
    EXPECT_EQ(reads(3).back(), "524288 262144");
    // The last 4 bytes of the first chunk of the second request.
    auto d = stream_read(s, 524288 - 4, 10);
    ASSERT_TRUE(d) << d.error().message;
    // A read stops at the end of the cached chunk, so a short result does not mean the end of the
    // track; callers have to go on from offset plus size.
    EXPECT_EQ(d->size(), 4u);
    expect_bytes(*d, 524288 - 4);
    // Within the pending read: served from its answer, nothing more asked.
    auto e = stream_read(s, 650000, 10);
    expect_bytes(*e, 650000);
    EXPECT_EQ(reads(3).size(), 3u);
    // The end of the known length asks nothing.
    EXPECT_TRUE(stream_read(s, kLength, 10)->empty());
    // A request for zero bytes is empty as well, so an empty result marks the end only when some
    // bytes were asked for.
    EXPECT_TRUE(stream_read(s, 0, 0)->empty());
    // Dropping the stream is what closes it in the plugin. The close line then arrives from the
    // other process, hence the polling read below.
    opened->reset();
    EXPECT_EQ(reads(4).back(), "close st-song");
}

TEST_F(Stream, ASeekOutsideCacheAndPendingReadsAsksAtTheNewOffset) {
    auto opened = stream_open(host_, "song", 1, 262144);
    ASSERT_TRUE(opened);
    expect_bytes(stream_read(**opened, 0, 10).value(), 0);
    auto far = stream_read(**opened, 600000, 10);
    ASSERT_TRUE(far) << far.error().message;
    expect_bytes(*far, 600000);
    // The new request starts exactly at 600000 and is not rounded down to a multiple of 262144. No
    // read-ahead follows it, because 600000 + 262144 is already past the length of 700000.
    EXPECT_EQ(reads(3), (std::vector<std::string>{"0 262144", "262144 262144", "600000 262144"}));
    // Going back below the cache asks again as well.
    expect_bytes(stream_read(**opened, 5, 10).value(), 5);
    EXPECT_EQ(reads(4)[3], "5 262144");
}

TEST_F(Stream, RequestSizeIsClamped) {
    // A size of 0 is raised to 1, and 1000000 is lowered to 524288.
    for (auto [given, asked] : {std::pair<std::uint32_t, std::uint32_t>{0, 1}, {1000000, 524288}}) {
        auto s = stream_open(host_, "song", 0, given);
        ASSERT_TRUE(s);
        // The read wants far more than either limit, so the size returned is the clamped request.
        // From offset 10 the larger one ends at 524298, still inside the track, so the length does
        // not cut it short.
        auto r = stream_read(**s, 10, 5000000);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), asked);
        const std::string line = "10 " + std::to_string(asked);
        bool logged = false;
        // Both rounds write to one log, and other lines may surround the wanted one. It is
        // therefore searched for at any position, with its own wait of up to two seconds, since
        // reads(0) does not wait.
        for (int k = 0; k < 200 && !logged; ++k) {
            auto lines = reads(0);
            logged = std::find(lines.begin(), lines.end(), line) != lines.end();
            if (!logged) std::this_thread::sleep_for(10ms);
        }
        EXPECT_TRUE(logged) << line;
    }
}

TEST_F(Stream, AnEndedProcessFinishesTheStream) {
    auto s = stream_open(host_, "song", 1, 262144);
    ASSERT_TRUE(s);
    EXPECT_TRUE(stream_process_alive(**s));
    // The process dies without answering, so the call itself fails. By the time it returns, the
    // stream must already see the process as gone.
    EXPECT_FALSE(plugin_call(host_, "crash", core::Json(), 10s));
    EXPECT_FALSE(stream_process_alive(**s));
    EXPECT_EQ(stream_read(**s, 0, 10).error().message, "the plugin exited");
    s->reset();
    // Nothing was read before the crash, and dropping the stream afterwards must not send a close:
    // the log stays empty.
    EXPECT_TRUE(reads(0).empty());
}

TEST_F(Stream, AStreamOpenedAfterTheOpenGaveUpIsClosed) {
    HostConfig c;
    c.folder = fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins/echo-py";
    c.manifest = read_manifest(c.folder).value();
    c.data_dir = tmp_ / "data";
    c.config = {{"read_log", (tmp_ / "reads").string()}};
    c.open_timeout = 200ms;
    // The host from SetUp is stopped before it is replaced, as both use the same data folder and
    // log. Storing the new one in host_ lets TearDown stop it.
    host_stop(*host_, "done");
    host_ = host_new(std::move(c));
    auto s = stream_open(host_, "held", 1, 262144);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().message, "source.open got no answer within 0.2s");
    // The plugin answers the open now; what it opened must not stay open.
    ASSERT_TRUE(plugin_call(host_, "release-open", core::Json(), 10s));
    // The caller never received a stream, so the host has to close st-held by itself when the late
    // answer comes in.
    EXPECT_EQ(reads(1), (std::vector<std::string>{"close st-held"}));
}

TEST_F(Stream, EngineReadsAPluginTrackThroughItsOpener) {
    // The lambda refers to the fixture's host_, which is fine because the opener is a local that
    // ends before the fixture does.
    HostStreamOpener opener([&](const std::string& id) { return id == "echo-py" ? host_ : nullptr; });
    EXPECT_EQ(opener.stream_open("other", "song", 0).error().message, "no plugin host");
    auto answer = opener.stream_open("echo-py", "song", 0);
    ASSERT_TRUE(answer) << answer.error().message;
    EXPECT_EQ(answer->length, kLength);
    EXPECT_EQ(answer->duration_ms, 1000u);
    std::uint64_t offset = 0;
    while (true) {
        auto bytes = answer->handle->read_at(offset, 65536);
        ASSERT_TRUE(bytes) << bytes.error().message;
        if (bytes->empty()) break;
        expect_bytes(*bytes, offset);
        // The offset advances by what arrived, not by what was asked. Ten full reads give 655360
        // bytes, the eleventh the remaining 44640, and the next one is empty and ends the loop.
        offset += bytes->size();
    }
    EXPECT_EQ(offset, kLength);
}

}  // namespace
}  // namespace zyv::plugins
