/*
 * Checks the stereo convolution code against a plain time-domain sum, then the control and
 * threading layer around it. The helpers make an impulse response and seeded noise;
 * build_convolution_state turns the response into a running state, and render_block filters
 * interleaved stereo in place. That state carries signal history from block to block, so a signal
 * has to go through one state in order. The later tests go through a shared control object and a
 * stage that reads it: setters and background builds act on the shared object, and their effect is
 * looked for after the stage has processed a block.
 */
#include "playback/dsp/convolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <thread>

#include "playback/dsp/convolver.h"

namespace zyv::playback {
namespace {

auto fft() { return std::make_shared<const fftw::RealFft>(); }

// The channel count is taken before the vector is moved into the response; after the move the
// parameter could no longer be relied on to give it.
ImpulseResponse response(IrLayout layout, std::vector<std::vector<float>> channels, std::uint32_t rate = 48000) {
    ImpulseResponse ir;
    ir.layout = layout;
    ir.source_channels = std::uint32_t(channels.size());
    ir.channels = std::move(channels);
    ir.sample_rate = rate;
    return ir;
}

// Gives frames * 2 interleaved samples between -0.5 and 0.5. The seed is fixed by the caller, so a
// failing case fails the same way on the next run.
std::vector<float> noise(std::size_t frames, unsigned seed) {
    std::mt19937 g(seed);
    std::uniform_real_distribution<float> d(-0.5f, 0.5f);
    std::vector<float> v(frames * 2);
    for (auto& x : v) x = d(g);
    return v;
}

// Direct time-domain convolution, the reference for the partitioned one.
std::vector<double> direct(const std::vector<float>& x, std::size_t channel, const std::vector<float>& h) {
    // The result is as long as the input, so the tail that rings on after the last input frame is
    // left out, just as in-place rendering has no room for it.
    std::size_t n = x.size() / 2;
    std::vector<double> y(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < h.size() && j <= i; ++j) y[i] += double(h[j]) * x[2 * (i - j) + channel];
    return y;
}

// Filters the buffer in place through one state, so the history runs across block borders. The
// crossfeed history is local: a second call would start that part from silence.
void render_in_blocks(ConvolutionState& s, std::vector<float>& audio, std::size_t block, VirtualizerParams p = {}) {
    CrossfeedState cf;
    for (std::size_t at = 0; at < audio.size(); at += block * 2) {
        // Counts are in floats, two to a frame, and the last block may be short: 6000 frames in
        // blocks of 333 make 18 full blocks and one of 6 frames.
        std::size_t n = std::min(block * 2, audio.size() - at);
        render_block(&s, cf, p, std::span<float>(audio.data() + at, n));
    }
}

TEST(Convolution, MatchesDirectConvolution) {
    // The lengths sit around the 128-tap border where partitions begin: 128 needs none, 129 needs
    // the first.
    for (std::size_t taps : {100u, 128u, 129u, 300u, 1000u, 4097u}) {
        std::mt19937 g{unsigned(taps)};
        std::uniform_real_distribution<float> d(-0.02f, 0.02f);
        std::vector<float> hl(taps), hr(taps);
        for (auto& v : hl) v = d(g);
        for (auto& v : hr) v = d(g);
        hl[0] = 0.3f;
        auto ir = response(IrLayout::Stereo, {hl, hr});
        auto state = build_convolution_state(ir, false, fft());
        const double norm = state.normalisation;  // a loud low end is attenuated
        // Taps beyond the first 128 are counted in partitions of 128, rounded up: 300 taps give
        // (300 - 128 + 127) / 128 = 2, and 4097 give 32.
        EXPECT_EQ(state.partition_count, taps > 128 ? (taps - 128 + 127) / 128 : 0u);
        auto in = noise(6000, 7);
        auto out = in;
        render_in_blocks(state, out, 333);  // block sizes unrelated to the partition size
        auto want_l = direct(in, 0, hl), want_r = direct(in, 1, hr);
        double worst = 0;
        for (std::size_t i = 0; i < want_l.size(); ++i) {
            // The state scales its output by the normalisation factor, so the reference has to be
            // scaled too before the two are compared.
            worst = std::max(worst, std::abs(out[2 * i] - norm * want_l[i]));
            worst = std::max(worst, std::abs(out[2 * i + 1] - norm * want_r[i]));
        }
        EXPECT_LT(worst, 2e-5) << taps;
    }
}

TEST(Convolution, UnitImpulsesPassAndDelay) {
    // Tap 0 lies in the first 128 taps and tap 200 in the first partition after them, so both ways
    // of filtering must place the impulse at the right frame.
    for (std::size_t at : {0u, 200u}) {
        std::vector<float> h(300, 0.0f);
        h[at] = 1.0f;
        auto state = build_convolution_state(response(IrLayout::Stereo, {h, h}), false, fft());
        auto in = noise(1000, 3);
        auto out = in;
        render_in_blocks(state, out, 64);
        for (std::size_t i = 0; i < 1000; ++i) {
            float want_l = i >= at ? in[2 * (i - at)] : 0.0f;
            ASSERT_NEAR(out[2 * i], want_l, 1e-6) << at << " frame " << i;
        }
    }
}

TEST(Convolution, LoudResponsesAreAttenuatedQuietOnesKept) {
    auto loud = build_convolution_state(response(IrLayout::Mono, {std::vector<float>(1000, 0.01f)}), false, fft());
    // This low-pass is loudest at the lowest test tone, 20 Hz: scaled to unity there.
    std::complex<double> h20 = 0;
    for (int n = 0; n < 1000; ++n) h20 += 0.01 * std::polar(1.0, -2 * M_PI * 20.0 / 48000.0 * n);
    // The thousand taps add up to 10 at zero frequency but to about 7.4 at 20 Hz, so the expected
    // factor is about 0.136, not 0.1.
    EXPECT_NEAR(loud.normalisation, 1.0 / std::abs(h20), 1e-5);
    auto quiet = build_convolution_state(response(IrLayout::Mono, {std::vector<float>(10, 0.01f)}), false, fft());
    // Ten taps of 0.01 reach a gain of 0.1 at most. A response below unity is left as it is, not
    // raised to it.
    EXPECT_EQ(quiet.normalisation, 1.0f);
}

TEST(Convolution, PathTables) {
    std::vector<std::vector<float>> fourteen(14, std::vector<float>(64, 0.0f));
    for (std::size_t c = 0; c < 14; ++c) fourteen[c][c] = 0.5f;  // channel c delays by c frames
    auto hesuvi = response(IrLayout::Hesuvi, fourteen);
    auto stereo_feed = build_convolution_state(hesuvi, false, fft());
    // Each input has one path to each ear: two stereo inputs make 4 paths, seven surround inputs
    // make 14.
    EXPECT_EQ(stereo_feed.channels.size(), 2u);
    EXPECT_EQ(stereo_feed.paths.size(), 4u);
    auto surround = build_convolution_state(hesuvi, true, fft());
    EXPECT_EQ(surround.channels.size(), 7u);
    EXPECT_EQ(surround.paths.size(), 14u);
    // Virtual stereo: a left impulse reaches the left ear through channel 0
    // and the right ear through channel 1, nothing else.
    std::vector<float> audio(2 * 32, 0.0f);
    audio[0] = 1.0f;
    render_in_blocks(stereo_feed, audio, 32);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_FLOAT_EQ(audio[2 * i], i == 0 ? 0.5f : 0.0f) << i;
        EXPECT_FLOAT_EQ(audio[2 * i + 1], i == 1 ? 0.5f : 0.0f) << i;
    }
    // Mono: each input reaches only its own ear.
    std::vector<float> h(16, 0.0f);
    h[0] = 1.0f;
    auto mono = build_convolution_state(response(IrLayout::Mono, {h}), false, fft());
    std::vector<float> lr = {1.0f, 0.0f, 0.0f, 0.25f};
    render_in_blocks(mono, lr, 2);
    EXPECT_EQ(lr, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.25f}));
}

TEST(Convolution, WidthWetAndCrossfeed) {
    const std::vector<float> frame = {0.8f, 0.2f};
    struct Case {
        VirtualizerParams p;
        float l, r;
    };
    auto params = [](float wet, float gain, float width, float crossfeed) {
        VirtualizerParams p;
        p.wet = wet, p.gain = gain, p.width = width, p.crossfeed = crossfeed;
        return p;
    };
    // For the frame 0.8, 0.2 the middle is 0.5 and the side 0.3. Width 0 leaves 0.5 in both ears,
    // width 2 gives 0.5 + 0.6 = 1.1 and 0.5 - 0.6 = -0.1. Half wet at width 0 averages 0.8 with
    // 0.5 to 0.65. The fully dry case is still scaled by the gain.
    const Case cases[] = {
        {params(1, 1, 1, 0), 0.8f, 0.2f},   {params(1, 1, 0, 0), 0.5f, 0.5f},  {params(1, 1, 2, 0), 1.1f, -0.1f},
        {params(0, 0.5f, 0, 0), 0.4f, 0.1f}, {params(0.5f, 1, 0, 0), 0.65f, 0.35f},
    };
    for (const Case& c : cases) {
        CrossfeedState cf;
        auto f = frame;
        render_block(nullptr, cf, c.p, f);
        EXPECT_FLOAT_EQ(f[0], c.l);
        EXPECT_FLOAT_EQ(f[1], c.r);
    }
    // Wet 0 is the dry signal even with a state running.
    std::vector<float> h(200, 0.0f);
    // A tap at 150 would move the signal by 150 frames, so wet sound leaking into the dry output
    // could not go unseen in the exact comparison.
    h[150] = 1.0f;
    auto state = build_convolution_state(response(IrLayout::Stereo, {h, h}), false, fft());
    auto in = noise(500, 9), out = in;
    render_in_blocks(state, out, 100, params(0, 1, 1, 0));
    EXPECT_EQ(out, in);
}

TEST(Convolution, CrossfeedDelayByRate) {
    // The delay is about a quarter of a millisecond: 12 frames at 48000 Hz. At 4000 Hz that would
    // be a single frame, yet 2 are expected.
    const std::pair<std::uint32_t, std::size_t> cases[] = {{44100, 11}, {48000, 12}, {96000, 25}, {4000, 2}};
    for (auto [rate, delay] : cases) {
        CrossfeedState cf;
        crossfeed_set_rate(cf, rate);
        EXPECT_EQ(cf.delay, delay) << rate;
    }
    CrossfeedState at48;
    crossfeed_set_rate(at48, 48000);
    EXPECT_NEAR(at48.coefficient, 0.08393852f, 1e-6);
    // The far channel hears the near one only after the delay.
    VirtualizerParams p;
    p.crossfeed = 1.0f;
    std::vector<float> audio(2 * 40, 0.0f);
    audio[0] = 1.0f;
    render_block(nullptr, at48, p, audio);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(audio[2 * i + 1], 0.0f) << i;
    EXPECT_GT(audio[2 * 12 + 1], 0.0f);
}

TEST(Convolver, DisabledIsBitIdentical) {
    auto ir = builtin_profile_ir(BuiltinHesuviProfile::Razer);
    // Full mix, 6 dB of gain, double width and full crossfeed are set while the stage is disabled,
    // so any of them acting would change the samples.
    auto shared = new_convolver_shared(false, ConvolverMode::Surround71, {}, ir, 1, 6, 2, 1);
    ConvolverStage stage(shared);
    stage.set_rate(48000);
    EXPECT_TRUE(stage.has_state());
    auto in = noise(2000, 1), out = in;
    stage.process(out.data(), out.size());
    EXPECT_EQ(out, in);
    // The state was built while disabled, so switching on needs no new build. The buffer still
    // equals the input here, because the first pass left it unchanged.
    shared->set_virtualizer_enabled(true);
    stage.process(out.data(), out.size());
    EXPECT_NE(out, in);
}

TEST(Convolver, ControlsClamp) {
    const float trims[] = {30, -40, 1, 2, 3, 4, 5, 6, 7};
    // Nine trims are offered but seven speakers exist: index 6 holds 5 and the last two values are
    // dropped. Trims are held to -24..12 dB, and the four values at the end to their own ranges.
    auto s = new_convolver_shared(true, ConvolverMode::VirtualStereo, trims, std::nullopt, 1.5f, -20, 3, -1);
    EXPECT_EQ(s->virtualizer_mix(), 1.0f);
    EXPECT_EQ(s->virtualizer_gain_db(), -12.0f);
    EXPECT_EQ(s->virtualizer_width(), 2.0f);
    EXPECT_EQ(s->virtualizer_crossfeed(), 0.0f);
    EXPECT_EQ(s->speaker_trim(0), 12.0f);
    EXPECT_EQ(s->speaker_trim(1), -24.0f);
    EXPECT_EQ(s->speaker_trim(6), 5.0f);
    s->set_speaker_trim(7, 3);
    EXPECT_EQ(s->speaker_trim(9), 0.0f);
    s->set_virtualizer_mix(-1);
    EXPECT_EQ(s->virtualizer_mix(), 0.0f);
}

// Polls for at least five seconds before giving up, so a build that hangs fails the test instead
// of blocking it.
bool wait_idle(ConvolverShared& s) {
    for (int i = 0; i < 5000 && s.building(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !s.building();
}

TEST(Convolver, BackgroundBuildsSwapOnlyTheNewest) {
    auto shared = new_convolver_shared(true, ConvolverMode::VirtualStereo, {}, std::nullopt, 1, 0, 1, 0);
    // Without a rate nothing starts a thread.
    shared->install_virtualizer(builtin_profile_ir(BuiltinHesuviProfile::Sonic));
    EXPECT_FALSE(shared->building());
    ConvolverStage stage(shared);
    stage.set_rate(44100);  // builds at once, resampling the 48 kHz response
    EXPECT_TRUE(stage.has_state());
    // The installs follow each other without waiting, so a build may still be running when the
    // next is asked for. Whatever order they finish in, the last one, Atmos, must be active.
    for (auto p : {BuiltinHesuviProfile::Sbx67, BuiltinHesuviProfile::Razer, BuiltinHesuviProfile::Atmos})
        shared->install_virtualizer(builtin_profile_ir(p));
    ASSERT_TRUE(wait_idle(*shared));
    std::vector<float> block(256, 0.1f);
    // A block is processed before the state is looked at, so the stage has had its chance to take
    // over the finished build.
    stage.process(block.data(), block.size());
    EXPECT_TRUE(stage.has_state());
    EXPECT_EQ(shared->active_virtualizer()->builtin, std::uint8_t(BuiltinHesuviProfile::Atmos));
    // Clearing the profile leaves crossfeed and width only.
    shared->install_virtualizer(std::nullopt);
    ASSERT_TRUE(wait_idle(*shared));
    stage.process(block.data(), block.size());
    EXPECT_FALSE(stage.has_state());
}

}  // namespace
}  // namespace zyv::playback
