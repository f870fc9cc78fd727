// The time-shift tape: window trimming, marks, rate estimation, seek targets,
// status and the reader's waiting rules, on a manual clock.

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "playback/streams/tape.h"

namespace zyv::playback::streams {
namespace {

using namespace std::chrono_literals;

// Every tape made by one rig shares its manual clock, its interrupt flag and the announced list.
// The announcement callback captures this, so a rig must stay in place and outlive its tapes;
// declaring it before them, as the tests do, gives that order.
struct Rig {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<std::atomic<bool>> interrupt = std::make_shared<std::atomic<bool>>(false);
    std::vector<std::pair<std::string, std::string>> announced;
    std::shared_ptr<LiveTape> make(std::uint32_t secs, std::uint32_t kbps, bool ogg = false,
                                   std::uint64_t cap = 1ull << 30) {
        return LiveTape::create(
            secs, kbps, ogg, [this](const std::string& a, const std::string& t) { announced.emplace_back(a, t); },
            interrupt, clock, cap);
    }
};

// Appends in pieces of at most chunk bytes, the last one shorter: 10,000 bytes at 4096 go in as
// 4096, 4096 and 1808. The piece size matters to the tape, whose live margin grows with it. A
// chunk of 0 would never finish.
void feed(LiveTape& tape, std::size_t bytes, std::size_t chunk = 4096, std::uint8_t value = 1) {
    std::vector<std::uint8_t> c(chunk, value);
    while (bytes > 0) {
        std::size_t n = std::min(bytes, chunk);
        tape.append(std::span(c.data(), n));
        bytes -= n;
    }
}

TEST(Tape, WindowStaysWithinCapacityPlusSlackAndReadersClampToIt) {
    Rig rig;
    // 16 kbps = 2000 bytes/s, clamped up to 16384 for the capacity: 30 s = 491520 bytes.
    auto tape = rig.make(30, 16);
    const std::uint64_t cap = 16384 * 30;
    feed(*tape, 2'000'000);
    const std::uint64_t held = tape->write_head() - tape->window_start();
    // The slack is a sixteenth: 491520 + 30720 = 522240 bytes at most. Trimming may leave more
    // than the capacity but must not cut below it.
    EXPECT_LE(held, cap + cap / 16);
    EXPECT_GE(held, cap);
    EXPECT_LE(tape->allocation(), cap + cap / 16 + cap / 2);
    auto early = tape->open_reader(0);
    EXPECT_EQ(early->position(), tape->window_start());
    auto late = tape->open_reader(UINT64_MAX);
    EXPECT_EQ(late->position(), tape->write_head());
}

TEST(Tape, MemoryCapLimitsCapacityAndCapSecs) {
    Rig rig;
    // 320 kbps = 40000 bytes/s for 43200 s would be 1,728,000,000 bytes.
    auto tape = rig.make(43200, 320, false, 100'000'000);
    feed(*tape, 120'000'000, 1 << 20);
    EXPECT_LE(tape->write_head() - tape->window_start(), 100'000'000u + 100'000'000u / 16);
    // The cap makes the window 100,000,000 / 40,000 = 2500 s, and the status must report that
    // instead of the 43,200 s asked for.
    EXPECT_DOUBLE_EQ(tape->tape_status().cap_secs, 100'000'000.0 / 40000.0);
}

TEST(Tape, MarksAreInitialAfterStartAndReconnectAndCountForRevisionOtherwise) {
    Rig rig;
    auto tape = rig.make(60, 128);
    tape->push_title("A", "First");
    EXPECT_EQ(tape->revision(), 0u);
    tape->push_title("A", "First");  // same title: no mark
    feed(*tape, 1000);
    tape->push_title("B", "Second");
    EXPECT_EQ(tape->revision(), 1u);
    feed(*tape, 1000);
    tape->mark_reconnect();
    EXPECT_EQ(tape->revision(), 2u);
    // The first title after a reconnect is initial, so it adds a mark but leaves the revision at
    // 2; the reconnect itself has already raised it.
    tape->push_title("C", "Third");
    EXPECT_EQ(tape->revision(), 2u);
    auto marks = tape->marks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_TRUE(marks[0].initial);
    EXPECT_FALSE(marks[1].initial);
    EXPECT_TRUE(marks[2].initial);
    auto titles = tape->list_titles();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].title, "Second");
    EXPECT_EQ(tape->list_reconnects().size(), 1u);
}

TEST(Tape, AfterATrimTheFirstMarkIsTheOneInForceAtTheOldestByte) {
    Rig rig;
    auto tape = rig.make(30, 16);  // capacity 491520
    tape->push_title("", "Zero");
    feed(*tape, 200'000);
    tape->push_title("", "One");
    feed(*tape, 400'000);
    tape->push_title("", "Two");
    feed(*tape, 200'000);
    // 800,000 bytes were fed and at most 522,240 are held, so the window starts at 277,760 or
    // later. That is past "One" at 200,000, which is kept as the title in force, while "Zero" is
    // dropped and "Two" at 600,000 lies inside the window.
    auto marks = tape->marks();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].title, "One");
    EXPECT_LT(marks[0].position, tape->window_start());
    // The reader at the oldest byte hears "One", with no length known.
    auto reader = tape->open_reader(0);
    std::uint8_t buf[16];
    ASSERT_TRUE(reader->read(buf, sizeof buf));
    ASSERT_EQ(rig.announced.size(), 1u);
    EXPECT_EQ(rig.announced[0].second, "One");
    auto st = tape->tape_status();
    ASSERT_TRUE(st.title_elapsed_secs);
    EXPECT_FALSE(st.title_length_secs);
}

TEST(Tape, RateFromBitrateIsLockedAndUnknownRateSettlesFromDecodedAudio) {
    Rig rig;
    auto locked = rig.make(60, 128);
    EXPECT_DOUBLE_EQ(locked->current_rate(), 16000);
    auto reader = locked->open_reader(0);
    feed(*locked, 400'000);
    std::vector<std::uint8_t> buf(400'000);
    ASSERT_TRUE(reader->read(buf.data(), buf.size()));
    locked->note_decoded(10);
    EXPECT_DOUBLE_EQ(locked->current_rate(), 16000);

    auto free = rig.make(60, 0);
    EXPECT_DOUBLE_EQ(free->current_rate(), 16384);  // first 5 s
    feed(*free, 60'000);
    rig.clock->advance(6s);
    EXPECT_NEAR(free->current_rate(), 10'000, 1);  // wall clock
    auto r = free->open_reader(0);
    free->note_decoded(1);  // opens the window, then bytes are counted
    ASSERT_TRUE(r->read(buf.data(), 50'000));
    // Both calls count towards the window: 50,000 bytes over 1 + 9 s give 5000 bytes/s, which
    // replaces the wall-clock figure of 60,000 / 6.
    free->note_decoded(9);
    EXPECT_NEAR(free->current_rate(), 5000, 1e-9);
    // Off by over 20 % for more than 29 s re-settles; within 20 % resets.
    auto measure = [&](std::size_t bytes) {
        feed(*free, bytes);
        // Decoding a little before the read has the window open when the bytes are counted; 80,000
        // bytes over 0.5 + 9.5 s make 8000 bytes/s.
        free->note_decoded(0.5);
        ASSERT_TRUE(r->read(buf.data(), bytes));
        free->note_decoded(9.5);
    };
    measure(80'000);  // 8000 bytes/s: deviation starts
    rig.clock->advance(20s);
    // Only 20 s have passed since the deviation began, so the old rate holds; the next measure
    // comes at 30 s and passes the 29 s limit.
    measure(80'000);
    EXPECT_NEAR(free->current_rate(), 5000, 1e-9);
    rig.clock->advance(10s);
    measure(80'000);
    EXPECT_NEAR(free->current_rate(), 8000, 1e-9);
}

// A low-bitrate station without "icy-br", played behind live: one 64 KiB
// demuxer read covers 12 s of audio, more than a measuring window, so some
// windows see no bytes at all. Those leave the rate as it was.
TEST(Tape, AWindowThatMeasuredNoBytesLeavesTheRateAsItWas) {
    Rig rig;
    auto tape = rig.make(600, 0);
    auto reader = tape->open_reader(0);
    std::vector<std::uint8_t> buf(65536);
    for (int cycle = 0; cycle < 8; ++cycle) {
        feed(*tape, buf.size(), 16384);  // the feeder's 16 KiB chunks
        auto got = reader->read(buf.data(), buf.size());
        ASSERT_TRUE(got);
        ASSERT_EQ(*got, buf.size());
        for (int step = 0; step < 24; ++step) {  // 12 s decoded from that read
            rig.clock->advance(500ms);
            tape->note_decoded(0.5);
            ASSERT_GT(tape->current_rate(), 0) << "cycle " << cycle << ", step " << step;
        }
    }
    // Each window that saw bytes saw one read; the true rate is 64 KiB per 12 s.
    const double rate = tape->current_rate();
    // One read in a window of 10 s measures 6553.6 bytes/s against a true 5461.3, a fifth too
    // high, which a tolerance of a quarter still admits.
    EXPECT_NEAR(rate, 65536.0 / 12, 0.25 * 65536.0 / 12);
    const std::uint64_t head = tape->write_head();
    // Five seconds are about 27,300 bytes at the true rate, more than the margin of 1.5 chunks of
    // 16 KiB (24,576), so the distance reflects the rate.
    EXPECT_NEAR(double(head - tape->position_for_behind(5)) / rate, 5.0, 0.01);
    EXPECT_TRUE(std::isfinite(tape->tape_status().window_secs));
}

TEST(Tape, BehindTargetsKeepAMarginAndNeverCrossTheLatestReconnect) {
    Rig rig;
    auto tape = rig.make(600, 128);  // 16000 bytes/s
    feed(*tape, 1'000'000, 4000);
    const std::uint64_t head = tape->write_head();
    EXPECT_EQ(tape->position_for_behind(0), head - 32000);  // 2 s of audio > 1.5 chunks
    EXPECT_EQ(tape->position_for_behind(10000), tape->window_start());
    tape->mark_reconnect();
    feed(*tape, 100'000, 4000);
    // Here head is still the write head from before the reconnect, so it is the position of that
    // mark: the target stops there although older bytes are in the window.
    EXPECT_EQ(tape->position_for_behind(10000), head);
    // Big chunks: 1.5 chunks is the margin.
    auto bursty = rig.make(600, 128);
    feed(*bursty, 200'000, 50'000);
    EXPECT_EQ(bursty->position_for_behind(0), bursty->write_head() - 75'000);
}

TEST(Tape, OggTargetsMoveToAPageStartOrTheWriteHead) {
    Rig rig;
    auto tape = rig.make(600, 128, true);
    feed(*tape, 100'000, 4000, 0);
    std::string page = "OggS";
    tape->append(std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
    feed(*tape, 10'000, 4000, 0);
    // The write head is 110,004, so the 2 s margin alone would give 78,004, in the middle of the
    // filler. The target moves forward to the next "OggS", at 100,000.
    EXPECT_EQ(tape->position_for_behind(0), 100'000u);

    auto none = rig.make(600, 128, true);
    feed(*none, 200'000, 4000, 0);
    EXPECT_EQ(none->position_for_behind(5), none->write_head());
}

TEST(Tape, BehindIsReportedOnlyOnceAPauseHasMovedTheListenerBack) {
    Rig rig;
    auto tape = rig.make(600, 128);
    auto reader = tape->open_reader(0);
    std::vector<std::uint8_t> buf(16000);
    for (int i = 0; i < 10; ++i) {  // play close to the edge
        // 16,000 bytes are 1 s at 128 kbps, so feed, decoding and clock move in step and the
        // status must report exactly 0.
        feed(*tape, 16000, 16000);
        ASSERT_TRUE(reader->read(buf.data(), buf.size()));
        tape->note_decoded(1.0);
        rig.clock->advance(1s);
        EXPECT_EQ(tape->tape_status().behind_secs, 0.0) << i;
    }
    // Paused: the feed goes on, nothing is decoded.
    for (int i = 0; i < 10; ++i) {
        feed(*tape, 16000, 16000);
        rig.clock->advance(1s);
        tape->tape_status();
    }
    EXPECT_GT(tape->tape_status().behind_secs, 5.0);
}

TEST(Tape, ReadsWaitWhileDownAndFailOnceGoneOrInterrupted) {
    Rig rig;
    auto tape = rig.make(60, 128);
    feed(*tape, 100);
    auto reader = tape->open_reader(0);
    tape->set_feed_state(FeedState::Gone);
    std::uint8_t buf[1000];
    EXPECT_EQ(*reader->read(buf, sizeof buf), 100u);  // what was fed is still read
    auto gone = reader->read(buf, sizeof buf);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.error().message, "the station is gone");

    auto down = rig.make(60, 128);
    auto r2 = down->open_reader(0);
    down->set_feed_state(FeedState::Down);
    std::thread later([&] {
        std::this_thread::sleep_for(50ms);
        feed(*down, 10);
    });
    // An EXPECT lets the test go on to the join; leaving with the thread still joinable would call
    // std::terminate.
    EXPECT_EQ(*r2->read(buf, sizeof buf), 10u);  // waits for the feed
    later.join();
    // Set after the waiting read has returned, as the flag would cut that one short too. With no
    // bytes left and the state still Down, the next read fails instead of waiting.
    rig.interrupt->store(true);
    auto cut = r2->read(buf, sizeof buf);
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().message, "the station is down and a command is waiting");
}

TEST(Tape, SeeksStayInsideTheWindowAndAPausedReaderOverruns) {
    Rig rig;
    auto tape = rig.make(30, 16);
    feed(*tape, 1000);
    auto reader = tape->open_reader(0);
    EXPECT_EQ(reader->seek_from(SeekOrigin::End, 0).error().message, "a live stream has no end to seek from");
    EXPECT_EQ(reader->seek_from(SeekOrigin::Current, -1).error().message, "seek out of range");
    EXPECT_EQ(reader->seek_from(SeekOrigin::Start, 1001).error().message, "seek outside the buffered window");
    EXPECT_EQ(*reader->seek_from(SeekOrigin::Start, 500), 500u);
    feed(*tape, 1'000'000);
    // Feeding past a reader raises nothing by itself. The next read finds position 500 trimmed
    // away and jumps to the oldest byte, which is why it then stands ten bytes after
    // window_start().
    EXPECT_FALSE(tape->take_overrun());
    std::uint8_t buf[10];
    ASSERT_TRUE(reader->read(buf, sizeof buf));
    EXPECT_EQ(reader->position(), tape->window_start() + 10);
    EXPECT_TRUE(tape->pause_outlasted());
    // The first call clears the flag, so one overrun is told once.
    EXPECT_FALSE(tape->pause_outlasted());
}

TEST(Tape, AFailedSeekBehindRestoresTheOldAccounting) {
    Rig rig;
    auto tape = rig.make(600, 128);
    auto reader = tape->open_reader(0);
    feed(*tape, 500'000);
    std::vector<std::uint8_t> buf(320'000);
    ASSERT_TRUE(reader->read(buf.data(), buf.size()));
    tape->note_decoded(20);
    auto before = tape->tape_status();
    auto fresh = tape->reader_behind(25);
    ASSERT_TRUE(fresh);
    // The read position moves as soon as the reader is handed out: 25 s at 16,000 bytes/s are
    // 400,000 bytes back from 500,000. The failure call then puts back 320,000, the 20 s already
    // read.
    EXPECT_EQ(tape->read_position(), 500'000u - 400'000u);
    tape->reader_behind_failed();
    EXPECT_EQ(tape->read_position(), 320'000u);
    EXPECT_EQ(tape->tape_status().title_elapsed_secs, before.title_elapsed_secs);
}

}  // namespace
}  // namespace zyv::playback::streams
