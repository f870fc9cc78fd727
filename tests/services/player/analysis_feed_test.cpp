// The analysis feed: what its ring keeps, the counter of values, the readers
// of the newest frames and of what was written since, and the spectra it
// shares per size.

#include "services/player/analysis_feed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

#include "playback/dsp/spectrum.h"

namespace zyv::services {
namespace {

// Values 0, 1, 2, … from `start`: each value tells where it was written.
std::vector<float> counting(std::size_t count, std::size_t start = 0) {
    std::vector<float> v(count);
    // Floats hold whole numbers exactly up to 2^24, far above the positions used here, so the
    // tests can compare them with ==.
    std::iota(v.begin(), v.end(), float(start));
    return v;
}

TEST(AnalysisFeed, NeverPushedHasNothingToRead) {
    AnalysisFeed feed;
    std::vector<float> out(64, -1), left(8, -1), right(8, -1);
    // The pair is the number of frames copied and the counter of values written.
    EXPECT_EQ(feed.latest_samples(out), (std::pair<std::size_t, std::uint64_t>{0, 0}));
    EXPECT_EQ(feed.latest_stereo(left, right), 0u);
    std::vector<float> recent = {1, 2, 3};
    EXPECT_EQ(feed.recent_into(0, recent), 0u);
    // The reader replaces what the caller's vector held, even when there is nothing to give; old
    // values left in it would pass for new audio.
    EXPECT_TRUE(recent.empty());
    for (std::size_t n : {512u, 1024u, 2048u, 4096u, 8192u, 16384u}) EXPECT_FALSE(feed.spectrum(n));
    EXPECT_EQ(feed.sample_rate(), 48000u);
    EXPECT_EQ(feed.track_marker(), AnalysisFeed::kNoTrack);
}

TEST(AnalysisFeed, SpectraOnlyForValidSizesAndEnoughFrames) {
    AnalysisFeed feed;
    // Pushes take interleaved stereo, so 1000 values are 500 frames.
    feed.push(std::vector<float>(1000, 0.25f));  // 500 frames
    std::vector<float> out(2048);
    // The buffer has room for 2048 frames, but the count returned is what the feed holds.
    EXPECT_EQ(feed.latest_samples(out).first, 500u);
    EXPECT_FALSE(feed.spectrum(512)) << "a spectrum of n points needs n frames";
    feed.push(std::vector<float>(24, 0.25f));  // 512 frames
    EXPECT_TRUE(feed.spectrum(512));
    EXPECT_FALSE(feed.spectrum(1024));

    // 1024 values are already in, and 31744 more make 32768, or 16384 frames: just enough for the
    // largest size.
    feed.push(std::vector<float>(2 * 16384 - 1024, 0.25f));  // exactly 16384 frames
    // Valid sizes are the powers of two from 512 to 16384. The list has the neighbours on both
    // sides, zero and sizes that are no power of two.
    for (std::size_t n : {1000u, 256u, 32768u, 0u, 513u}) EXPECT_FALSE(feed.spectrum(n)) << n;
    for (std::size_t n : {512u, 1024u, 2048u, 4096u, 8192u, 16384u}) {
        auto s = feed.spectrum(n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->size(), n / 2);
    }
}

TEST(AnalysisFeed, OneSpectrumPerCounterValueAndOldHandlesStayIntact) {
    AnalysisFeed feed;
    std::vector<float> tone(2 * 2048);
    // A square wave with a period of 16 frames, the same in both channels so that averaging them
    // does not change it.
    for (std::size_t f = 0; f < 2048; ++f) tone[2 * f] = tone[2 * f + 1] = (f % 16 < 8) ? 1 : -1;
    feed.push(tone);
    const auto first = feed.spectrum(2048);
    ASSERT_TRUE(first);
    // This compares the handles, not the contents: with no new audio the same spectrum object is
    // shared again.
    EXPECT_EQ(feed.spectrum(2048), first) << "no push in between";
    const std::vector<float> kept = *first;

    feed.push({});
    // The generation counts single values, two per frame, so 2048 frames move it by 4096.
    EXPECT_EQ(feed.generation(), 2u * 2048);
    EXPECT_EQ(feed.spectrum(2048), first) << "an empty push moves nothing";

    // New audio gives a new spectrum; the old one is neither replaced in
    // place nor recycled while it is held.
    for (int i = 0; i < 10; ++i) {
        feed.push(std::vector<float>(2 * 2048, float(i) * 0.01f));
        auto next = feed.spectrum(2048);
        ASSERT_TRUE(next);
        // Holding `first` keeps its memory from being reused, so a different address really means
        // a different spectrum.
        EXPECT_NE(next, first);
    }
    EXPECT_EQ(*first, kept);
}

TEST(AnalysisFeed, TheSpectrumIsTheAnalyserOnTheNewestFramesAveraged) {
    AnalysisFeed feed;
    std::vector<float> values(2 * 3000);
    for (std::size_t f = 0; f < 3000; ++f) {
        // The channels carry different signals, so reading only one of them, or swapping frames,
        // would give another spectrum.
        values[2 * f] = float(std::sin(0.05 * double(f)));
        values[2 * f + 1] = float(std::cos(0.3 * double(f)));
    }
    feed.push(values);
    std::vector<float> mono(1024);
    for (std::size_t f = 0; f < 1024; ++f) {
        // Skips to the newest 1024 of 3000 frames: f = 0 reads frame 1976, which is values 3952
        // and 3953.
        const std::size_t at = 2 * (3000 - 1024 + f);
        mono[f] = (values[at] + values[at + 1]) * 0.5f;
    }
    auto analyzer = playback::spectrum_analyzer_new(1024);
    const auto& expected = playback::spectrum_analyzer_run(analyzer, mono);
    auto s = feed.spectrum(1024);
    ASSERT_TRUE(s);
    // Exact equality holds because the feed and the test do the same arithmetic on the same
    // samples.
    EXPECT_EQ(*s, expected);
}

TEST(AnalysisFeed, ALongPushKeepsItsNewestValuesAndCountsThemAll) {
    AnalysisFeed feed;
    // More than the ring can hold in a single push: only the tail stays, but the counter moves by
    // the full 70000.
    feed.push(counting(70000));
    EXPECT_EQ(feed.generation(), 70000u);
    std::vector<float> all;
    EXPECT_EQ(feed.recent_into(0, all), 70000u);
    EXPECT_EQ(all, counting(AnalysisFeed::kCapacity, 70000 - AnalysisFeed::kCapacity));
}

TEST(AnalysisFeed, RecentValuesByAbsolutePosition) {
    AnalysisFeed feed;
    // 100,000 values in pushes that wrap the ring at uneven places.
    std::size_t written = 0;
    // The sizes add up to 100,000. The single value and the odd 40001 split frames between pushes,
    // which the absolute positions must survive.
    for (std::size_t size : {30000u, 1u, 40001u, 29998u}) {
        feed.push(counting(size, written));
        written += size;
    }
    ASSERT_EQ(written, 100000u);
    // `since` is the counter value a reader had reached; `count` and `first` describe the values
    // it should now get. From 99990 it gets ten values, 99990 to 99999.
    struct Case {
        std::uint64_t since;
        std::size_t count;
        std::size_t first;
    };
    const Case cases[] = {
        {0, AnalysisFeed::kCapacity, 100000 - AnalysisFeed::kCapacity},  // fell behind
        {100000, 0, 0},
        {250000, 0, 0},  // beyond the counter
        {99990, 10, 99990},
        {50000, 50000, 50000},
    };
    std::vector<float> out;
    // Room for the longest answer is reserved first, so a changed data pointer can only mean that
    // the reader swapped the vector's storage.
    out.reserve(AnalysisFeed::kCapacity);
    const float* storage = out.data();
    for (const auto& c : cases) {
        // The return value is the current counter in every case, even for a position beyond it. A
        // reader passes it back as its next `since`.
        EXPECT_EQ(feed.recent_into(c.since, out), 100000u) << c.since;
        EXPECT_EQ(out, counting(c.count, c.first)) << c.since;
    }
    EXPECT_EQ(out.data(), storage) << "the caller's storage is reused";
}

TEST(AnalysisFeed, NewestFramesMonoAndByChannel) {
    AnalysisFeed feed;
    feed.push(std::vector<float>{1, 3, 5, 7, 9, 11});  // three frames
    std::vector<float> two(2), eight(8, -1);
    EXPECT_EQ(feed.latest_samples(two), (std::pair<std::size_t, std::uint64_t>{2, 6}));
    // The frames (1,3), (5,7) and (9,11) average to 2, 6 and 10; a buffer of two takes the newest
    // two, oldest first.
    EXPECT_EQ(two, (std::vector<float>{6, 10}));
    EXPECT_EQ(feed.latest_samples(eight).first, 3u);
    EXPECT_EQ(std::vector<float>(eight.begin(), eight.begin() + 3), (std::vector<float>{2, 6, 10}));

    std::vector<float> left(4), right(2);
    // The shorter of the two buffers sets the number of frames, here 2, and they are written from
    // the front of each.
    EXPECT_EQ(feed.latest_stereo(left, right), 2u);
    EXPECT_EQ(std::vector<float>(left.begin(), left.begin() + 2), (std::vector<float>{5, 9}));
    EXPECT_EQ(right, (std::vector<float>{7, 11}));
}

TEST(AnalysisFeed, AfterAGapTheReadersHoldOnlyWhatFollows) {
    AnalysisFeed feed;
    feed.push(counting(2 * 4096));
    ASSERT_TRUE(feed.spectrum(2048));
    feed.mark_gap();
    feed.push(counting(2 * 1000, 100000));
    std::vector<float> out(4096), left(4096), right(4096);
    const auto [frames, counter] = feed.latest_samples(out);
    EXPECT_EQ(frames, 1000u);
    // The gap does not reset the counter: 4096 frames before it and 1000 after make 5096 frames,
    // or 10192 values.
    EXPECT_EQ(counter, 2u * 5096);
    // The average of the first frame's two values, 100000 and 100001.
    EXPECT_EQ(out[0], 100000.5f) << "the first frame after the gap";
    EXPECT_EQ(feed.latest_stereo(left, right), 1000u);
    EXPECT_EQ(left[0], 100000.0f);
    EXPECT_FALSE(feed.spectrum(2048)) << "no window across the gap";
    EXPECT_TRUE(feed.spectrum(512));
    std::vector<float> recent;
    // Starts two values before the gap. This reader works by position and ignores the gap, so it
    // returns those 2 and the 2000 that follow.
    feed.recent_into(2 * 4096 - 2, recent);
    EXPECT_EQ(recent.size(), 2u + 2000u) << "what was written is still counted and read";

    // 1000 + 1048 = 2048 frames since the gap, exactly enough for this window again.
    feed.push(counting(2 * 1048, 200000));
    EXPECT_TRUE(feed.spectrum(2048));
}

TEST(AnalysisFeed, RateAndTrackMarker) {
    AnalysisFeed feed;
    feed.set_sample_rate(44100);
    EXPECT_EQ(feed.sample_rate(), 44100u);
    feed.feed_set_track(7);
    EXPECT_EQ(feed.track_marker(), 7u);
    feed.feed_set_track(std::nullopt);
    EXPECT_EQ(feed.track_marker(), AnalysisFeed::kNoTrack);
}

// A writer and spectrum readers at once: every spectrum a reader gets is
// that of one whole block (each push is one constant), never of a mixture.
TEST(AnalysisFeed, ReadersDuringPushesSeeWholeBlocks) {
    std::vector<std::vector<float>> blocks;
    auto analyzer = playback::spectrum_analyzer_new(512);
    // The spectra of the seven constants the writer cycles through. Both sides compute float(v) *
    // 0.1f, so a whole block matches one of these bit for bit.
    for (int v = 0; v < 7; ++v)
        blocks.push_back(
            playback::spectrum_analyzer_run(analyzer, std::vector<float>(512, float(v) * 0.1f)));
    AnalysisFeed feed;
    // One block goes in before the writer starts, so the reader below has a full window from its
    // first read.
    feed.push(std::vector<float>(2 * 512, 0.0f));
    std::atomic<bool> done{false};
    std::thread writer([&] {
        // Each push is exactly one 512-frame window. A spectrum mixing two blocks would contain a
        // step and match none of the seven.
        for (int i = 1; i <= 3000; ++i) feed.push(std::vector<float>(2 * 512, float(i % 7) * 0.1f));
        done = true;
    });
    int mixed = 0;
    bool last = false;
    while (!last) {
        // The flag is read before the spectrum. The other way round, the loop could end without
        // having looked at the final block.
        last = done;  // one more read after the writer's last push
        auto s = feed.spectrum(512);
        ASSERT_TRUE(s);
        if (std::find(blocks.begin(), blocks.end(), *s) == blocks.end()) ++mixed;
    }
    writer.join();
    EXPECT_EQ(mixed, 0);
}

}  // namespace
}  // namespace zyv::services
