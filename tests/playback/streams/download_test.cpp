// Progressive download: chunking, steering by a waiting reader, errors,
// short bodies and the reader going away; one run against a loopback server.

#include <gtest/gtest.h>

#include <thread>

#include "playback/streams/download.h"
#include "playback/streams/http_server.h"

namespace zyv::playback::streams {
namespace {

using namespace std::chrono_literals;

std::uint8_t byte_at(std::uint64_t i) { return std::uint8_t(i * 7 % 253); }

// Serves a synthetic file; records every fetch; can hold a fetch until released.
struct FakeSource final : RangeSource {
    std::uint64_t size;
    std::uint64_t short_at = UINT64_MAX;   // the body ends here
    std::uint64_t fail_at = UINT64_MAX;    // fetches starting at or after fail here
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::uint64_t> fetches;
    std::atomic<bool> hold{false};
    explicit FakeSource(std::uint64_t s) : size(s) {}
    base::Result<std::vector<std::uint8_t>> fetch(std::uint64_t offset, std::size_t n) override {
        {
            std::unique_lock lock(mutex);
            fetches.push_back(offset);
            cv.wait(lock, [&] { return !hold.load(); });
        }
        if (offset >= fail_at) return base::fail("connection reset");
        std::vector<std::uint8_t> out;
        for (std::uint64_t i = offset; i < std::min({offset + n, size, short_at}); ++i) out.push_back(byte_at(i));
        return out;
    }
    void release() {
        {
            std::lock_guard lock(mutex);
            hold = false;
        }
        cv.notify_all();
    }
    std::vector<std::uint64_t> seen() {
        std::lock_guard lock(mutex);
        return fetches;
    }
};

bool wait_until(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

TEST(Download, AFileArrivesInChunksAndFreezesWhenComplete) {
    const std::uint64_t total = 10 * 1048576;
    auto source = std::make_shared<FakeSource>(total);
    auto started = start_download(source, total, "mem://ten", std::make_shared<ManualClock>());
    ASSERT_TRUE(started);
    ASSERT_TRUE(wait_until([&] { return started->view->completed_bytes() != nullptr; }));
    EXPECT_EQ(source->seen().size(), 40u);
    EXPECT_EQ(started->view->downloaded_ranges(), (std::vector<ByteRange>{{0, total}}));
    auto bytes = started->handle->read_at(total - 5, 100);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 5u);
    EXPECT_EQ((*bytes)[4], byte_at(total - 1));
    EXPECT_TRUE(started->handle->read_at(total, 10)->empty());
}

TEST(Download, AReaderWaitingInTheMiddleSteersTheDownload) {
    const std::uint64_t total = 4 * 1048576;
    auto source = std::make_shared<FakeSource>(total);
    source->hold = true;
    auto started = start_download(source, total, "mem://steer", system_clock());
    ASSERT_TRUE(started);
    ASSERT_TRUE(wait_until([&] { return source->seen().size() == 1; }));  // first chunk in flight
    std::thread reader([&] {
        auto got = started->handle->read_at(total / 2, 1000);
        ASSERT_TRUE(got);
        EXPECT_EQ((*got)[0], byte_at(total / 2));
    });
    std::this_thread::sleep_for(50ms);
    source->release();
    reader.join();
    ASSERT_TRUE(wait_until([&] { return started->view->completed_bytes() != nullptr; }));
    auto seen = source->seen();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], 0u);
    EXPECT_EQ(seen[1], total / 2);
    // After the end it fills the first gap, right behind the first chunk.
    const auto wrap = std::find(seen.begin(), seen.end(), 262144u);
    ASSERT_NE(wrap, seen.end());
    EXPECT_GT(wrap - seen.begin(), 1);
    EXPECT_EQ(std::find(seen.begin(), seen.end(), total - 262144) - seen.begin() + 1, wrap - seen.begin());
}

TEST(Download, ErrorsAndShortBodiesStopItButKeepWhatArrived) {
    const std::uint64_t total = 2 * 1048576;
    {
        auto source = std::make_shared<FakeSource>(total);
        source->fail_at = 1048576;
        auto started = start_download(source, total, "mem://fail", std::make_shared<ManualClock>());
        ASSERT_TRUE(wait_until([&] { return started->view->error().has_value(); }));
        EXPECT_TRUE(started->handle->read_at(1000, 10));
        auto beyond = started->handle->read_at(1048576 + 10, 10);
        ASSERT_FALSE(beyond);
        EXPECT_EQ(beyond.error().message, "connection reset");
        std::atomic<bool> cancel{false};
        EXPECT_FALSE(started->view->read_when_ready(1048576 + 10, 10, cancel));
    }
    {
        auto source = std::make_shared<FakeSource>(total);
        source->short_at = 300000;
        auto started = start_download(source, total, "mem://short", std::make_shared<ManualClock>());
        ASSERT_TRUE(wait_until([&] { return started->view->error().has_value(); }));
        EXPECT_EQ(*started->view->error(), "the stream ended at byte 300000, short of 2097152");
    }
}

TEST(Download, AReaderGivesUpAfterTenSecondsOfWaiting) {
    auto source = std::make_shared<FakeSource>(1048576);
    source->hold = true;
    auto clock = std::make_shared<ManualClock>();
    auto started = start_download(source, 1048576, "mem://slow", clock);
    auto got = started->handle->read_at(500000, 10);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().message, "no bytes at 500000 within 10s");
    source->release();
}

TEST(Download, DroppingTheReaderStopsTheThreadAfterTheChunkInFlight) {
    auto source = std::make_shared<FakeSource>(8 * 1048576);
    source->hold = true;
    auto started = start_download(source, 8 * 1048576, "mem://drop", std::make_shared<ManualClock>());
    ASSERT_TRUE(wait_until([&] { return source->seen().size() == 1; }));
    started->handle.reset();
    source->release();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(source->seen().size(), 1u);
    EXPECT_EQ(started->view->completed_bytes(), nullptr);
}

TEST(Download, OverHttpAReopenedConnectionContinuesAndASecondDropEndsIt) {
    const std::uint64_t total = 6'000'000;
    std::atomic<int> connections{0};
    testing::HttpServer server([&](const testing::HttpRequest& req, testing::HttpConn& conn) {
        const int i = connections++;
        const std::uint64_t from = req.range_start.value_or(0);
        if (i >= 2) return;  // a third connection gets nothing at all
        conn.write("HTTP/1.1 206 Partial Content\r\nConnection: close\r\nContent-Length: " +
                   std::to_string(total - from) + "\r\nContent-Range: bytes " +
                   std::to_string(from) + "-" + std::to_string(total - 1) + "/" + std::to_string(total) + "\r\n\r\n");
        // The first connection drops after 3 MB, the second after 1 MB more.
        const std::uint64_t until = i == 0 ? 3'000'000 : from + 1'000'000;
        std::string chunk;
        for (std::uint64_t p = from; p < until; ++p) chunk.push_back(char(byte_at(p)));
        conn.write(chunk);
    });
    auto fetcher = std::make_shared<RangeFetcher>(server.url("/file"), RequestHeaders{});
    auto started = start_download(fetcher, total, server.url("/file"), std::make_shared<ManualClock>());
    ASSERT_TRUE(started);
    ASSERT_TRUE(wait_until([&] { return started->view->error().has_value(); }));
    auto ranges = started->view->downloaded_ranges();
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0], (ByteRange{0, 4'000'000}));
    auto below = started->handle->read_at(3'500'000, 4);
    ASSERT_TRUE(below);
    EXPECT_EQ((*below)[0], byte_at(3'500'000));
    EXPECT_FALSE(started->handle->read_at(4'500'000, 4));
}

}  // namespace
}  // namespace zyv::playback::streams
