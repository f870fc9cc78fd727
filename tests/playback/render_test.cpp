/*
 * Checks the render step, which moves stereo frames from a sample ring into a device buffer while
 * mapping channels, applying the volume and converting the sample type. Each render test fills the
 * ring through its producer, sets the atomics in the shared state, renders on the same thread and
 * then reads the counters back. The render step also copies the frames it plays into a second
 * ring, the tap, whose losses are recorded as a position. The remaining tests cover the sample
 * conversions, the ring sizes and the wrap-around of the ring itself.
 */
#include "playback/output/render.h"

#include <gtest/gtest.h>

#include "playback/output/audio_output.h"

namespace zyv::playback {
namespace {

struct Rig {
    std::shared_ptr<EngineShared> shared = engine_shared_new(0);
    OutputRings rings = make_output_rings(48000);
    // The ring counts samples, so frames are doubled. The number push accepted is dropped, so a
    // test must stay within the free space, at most 24000 frames here.
    void fill(std::size_t frames, float value = 0.5f) {
        std::vector<float> v(frames * 2, value);
        rings.producer.push(v.data(), v.size());
    }
    // The length n is in samples, not frames: render<float>(1024, 2) asks for 512 frames.
    template <class S>
    std::vector<S> render(std::size_t n, std::size_t channels) {
        std::vector<S> out(n);
        render_output<S>(out.data(), n, channels, *shared, rings.consumer, rings.tap_producer);
        return out;
    }
};

TEST(RenderOutput, FlushRequestDropsTheRingAndPlaysSilence) {
    Rig rig;
    rig.fill(1000);
    // The request is a number rather than a flag. The render step answers by storing the same
    // number in flush_ack, which is how 3 comes back below.
    rig.shared->flush_request.store(3);
    auto out = rig.render<float>(512 * 2, 2);
    EXPECT_EQ(out, std::vector<float>(1024, 0.0f));
    EXPECT_EQ(rig.rings.consumer.readable(), 0u);
    EXPECT_EQ(rig.shared->flush_ack.load(), 3u);
    EXPECT_EQ(rig.shared->frames_played.load(), 0u);
}

TEST(RenderOutput, PreviewWhilePausedPlaysItsBudget) {
    Rig rig;
    rig.fill(4000);
    rig.shared->playing.store(false);
    rig.shared->preview_frames.store(1000);
    // The budget of 1000 frames is spent as 512, then 488, then none. In the second block sample
    // 975 is the last to sound and 976 the first silent one, although the ring still holds 3000
    // frames.
    auto a = rig.render<float>(1024, 2);
    auto b = rig.render<float>(1024, 2);
    auto c = rig.render<float>(1024, 2);
    EXPECT_EQ(a[1023], 0.5f);
    EXPECT_EQ(b[2 * 488 - 1], 0.5f);
    EXPECT_EQ(b[2 * 488], 0.0f);
    EXPECT_EQ(c, std::vector<float>(1024, 0.0f));
    EXPECT_EQ(rig.shared->frames_played.load(), 1000u);
    EXPECT_EQ(rig.shared->preview_frames.load(), 0u);
}

TEST(RenderOutput, UnderrunCountsOnlyRealFrames) {
    Rig rig;
    auto empty = rig.render<float>(256, 2);
    EXPECT_EQ(empty, std::vector<float>(256, 0.0f));
    EXPECT_EQ(rig.shared->frames_played.load(), 0u);
    // Ten frames go into a block of 128; the 118 frames of padding must not advance the play
    // position.
    rig.fill(10);
    rig.render<float>(256, 2);
    EXPECT_EQ(rig.shared->frames_played.load(), 10u);
}

TEST(RenderOutput, ChannelMappingAndVolume) {
    Rig rig;
    std::vector<float> frame = {0.5f, 0.25f};
    rig.rings.producer.push(frame.data(), 2);
    rig.shared->volume.store(0.5f);
    auto mono = rig.render<float>(1, 1);
    // Mono is the average of both sides after the volume: 0.5 and 0.25 become 0.25 and 0.125,
    // which average to 0.1875.
    EXPECT_FLOAT_EQ(mono[0], (0.25f + 0.125f) * 0.5f);
    rig.rings.producer.push(frame.data(), 2);
    // Left and right go to the first two channels and the other two stay silent. The fifth sample
    // belongs to no whole frame and must still be written as zero.
    auto quad = rig.render<float>(5, 4);  // one frame and one stray sample
    EXPECT_EQ(quad, (std::vector<float>{0.25f, 0.125f, 0.0f, 0.0f, 0.0f}));
    // The tap gets the frames before the volume.
    std::vector<float> tapped(4);
    EXPECT_EQ(rig.rings.tap_consumer.pop(tapped.data(), 4), 4u);
    EXPECT_EQ(tapped, (std::vector<float>{0.5f, 0.25f, 0.5f, 0.25f}));
}

TEST(RenderOutput, FramesTheTapCannotTakeLeaveAGapMarkAtItsEnd) {
    Rig rig;
    rig.fill(6000);
    rig.render<float>(6000 * 2, 2);
    EXPECT_EQ(rig.shared->tap_gap.load(), 0u) << "everything fitted";
    rig.fill(6000);
    // The first render leaves 4384 of the tap's 16384 samples free, so 2192 frames of this one fit
    // and 3808 are lost to the tap.
    rig.render<float>(6000 * 2, 2);  // 12000 frames into a tap of 8192
    EXPECT_EQ(rig.rings.tap_consumer.readable(), 16384u);
    EXPECT_EQ(rig.shared->tap_gap.load(), 16384u);
    EXPECT_EQ(rig.shared->frames_played.load(), 12000u) << "the device heard it all";

    // Drained, the tap takes the next render after the mark.
    rig.rings.tap_consumer.clear();
    rig.fill(100);
    rig.render<float>(100 * 2, 2);
    EXPECT_EQ(rig.rings.tap_consumer.readable(), 200u);
    EXPECT_EQ(rig.shared->tap_gap.load(), 16384u);
    // The read position now equals the mark, which tells a reader that the samples from here on do
    // not join those before.
    EXPECT_EQ(rig.rings.tap_consumer.read_position(), 16384u);
}

TEST(RenderOutput, SampleConversions) {
    struct Case {
        float x;
        std::int32_t s32;
        std::int16_t s16;
        std::uint16_t u16;
    };
    // The scale is 32768 for 16 bits, so 0.5 gives 16384, and 49152 once the unsigned midpoint is
    // added. Full scale and anything above clamp to the largest value instead of wrapping.
    for (const Case& c : {Case{1.0f, 2147483647, 32767, 65535}, Case{-1.0f, -2147483647 - 1, -32768, 0},
                          Case{0.0f, 0, 0, 0x8000}, Case{2.0f, 2147483647, 32767, 65535},
                          Case{0.5f, 1073741824, 16384, 49152}}) {
        EXPECT_EQ(to_s32(c.x), c.s32) << c.x;
        EXPECT_EQ(to_s16(c.x), c.s16) << c.x;
        EXPECT_EQ(to_u16(c.x), c.u16) << c.x;
    }
    EXPECT_EQ(to_s32(std::numeric_limits<float>::quiet_NaN()), 0);
    Rig rig;
    rig.shared->playing.store(false);
    // Silence in an unsigned format is the midpoint 0x8000; zeros would be the most negative
    // level.
    auto silent = rig.render<std::uint16_t>(8, 2);
    EXPECT_EQ(silent, std::vector<std::uint16_t>(8, 0x8000));
}

TEST(OutputRings, CapacityIsHalfASecond) {
    // Half of 11025 is 5512.5, which rounds down to 5512 whole frames. The tap keeps its size
    // whatever the rate.
    for (auto [rate, frames] : {std::pair{44100u, 22050u}, {11025u, 5512u}, {48000u, 24000u}}) {
        auto rings = make_output_rings(rate);
        EXPECT_EQ(rings.capacity_frames, frames);
        EXPECT_EQ(rings.producer.capacity(), frames * 2);
        EXPECT_EQ(rings.tap_producer.capacity(), 16384u);
    }
}

TEST(SampleRing, WrapsAroundWithoutLoss) {
    auto [p, c] = make_sample_ring(10);
    std::vector<float> got;
    float next = 0;
    for (int round = 0; round < 20; ++round) {
        std::vector<float> in(7);
        for (auto& v : in) v = next++;
        std::size_t n = p.push(in.data(), in.size());
        // A full ring takes only part of the block, and the refused values are numbered again next
        // round. In round 2 four samples are still waiting, so six of seven fit and the counter
        // steps back by one.
        next -= float(in.size() - n);
        std::vector<float> out(5);
        std::size_t m = c.pop(out.data(), out.size());
        got.insert(got.end(), out.begin(), out.begin() + std::ptrdiff_t(m));
    }
    // Any lost, repeated or reordered sample would shift the count, so each value must equal its
    // index.
    for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], float(i));
}

}  // namespace
}  // namespace zyv::playback
