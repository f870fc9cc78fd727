// The spectrum panel without a window: its record, the analysis of fed
// sines and silence (layout, levels, smoothing, caps, hold), and the pixels
// of a painted frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "panels/spectrum/spectrum_config.h"

namespace zyv::panels::spectrum {
namespace {

constexpr double kPi = 3.14159265358979;

// `frames` stereo frames of a sine at `hz` and `amplitude` on both channels.
std::vector<float> sine(double hz, float amplitude, std::size_t frames, std::uint32_t rate,
                        std::size_t offset = 0) {
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = amplitude * float(std::sin(2 * kPi * hz * double(i + offset) / rate));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

std::size_t bar_holding(const SpectrumState& s, double hz) {
    std::size_t bar = 0;
    for (const auto& zone : s.zones)
        for (const auto& r : zone.bins) {
            const double bin = hz * double(zone.fft_size) / s.zone_rate;
            if (bin >= double(r.start) && bin < double(r.end)) return bar;
            ++bar;
        }
    return bar;
}

TEST(SpectrumConfig, PartialObjectAndReadingRules) {
    auto c =
        core::config_from_json<SpectrumConfig>(core::parse_json(R"({"style": "blocks"})").value());
    ASSERT_TRUE(c);
    SpectrumConfig want = spectrum_config_default();
    want.style = SpectrumStyle::blocks;
    EXPECT_EQ(*c, want);
    EXPECT_EQ(c->fft_size, 8192u);
    EXPECT_TRUE(c->freeze);
    struct Case {
        const char* json;
        bool ok;
    };
    for (const Case& k :
         {Case{R"({"fft_size": 1000})", true}, Case{R"({"fft_size": 4096.0})", false},
          Case{R"({"fft_size": -1})", false}, Case{R"({"orientation": "up"})", false},
          Case{R"({"labels": true})", true}, Case{R"({"gradient": null})", false}})
        EXPECT_EQ(bool(core::config_from_json<SpectrumConfig>(core::parse_json(k.json).value())),
                  k.ok)
            << k.json;
    auto kept =
        core::config_from_json<SpectrumConfig>(core::parse_json(R"({"fft_size": 1000})").value());
    EXPECT_EQ(kept->fft_size, 1000u) << "not moved to a power of two by the reader";
    auto back = core::config_from_json<SpectrumConfig>(*core::config_to_json(*kept));
    EXPECT_EQ(*back, *kept);
    const auto presets = spectrum_presets();
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[3].first, "spectrum-preset-analyzer");
    EXPECT_TRUE(presets[3].second.split);
    EXPECT_EQ(presets[3].second.fft_size_hi, 4096u);
    EXPECT_EQ(presets[0].second.style, SpectrumStyle::blocks);
}

TEST(SpectrumAnalysis, BoundsSizesAndCounts) {
    EXPECT_EQ(spectrum_bounds(5000, 6000), std::make_pair(5000.0f, 10000.0f));
    EXPECT_EQ(spectrum_bounds(15000, 20000), std::make_pair(10000.0f, 20000.0f));
    EXPECT_EQ(fft_size_in_use(3000), 4096u);
    EXPECT_EQ(fft_size_in_use(100), 512u);
    EXPECT_EQ(fft_size_in_use(50000), 16384u);
    EXPECT_EQ(spectrum_bar_count(600, 3, 2), 120u);
    EXPECT_EQ(spectrum_bar_count(60, 3, 2), 16u);
    EXPECT_EQ(spectrum_bar_count(5000, 1, 0), 512u);
    SpectrumConfig folded;
    folded.symmetry = Symmetry::forward;
    EXPECT_EQ(spectrum_bar_count(spectrum_axis_length(folded, 600, 100), 3, 2), 60u);
    EXPECT_FLOAT_EQ(level_of_magnitude(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(level_of_magnitude(0.5e-3f), 0.0f);
    EXPECT_NEAR(level_of_magnitude(0.0112f), 0.5f, 0.01f);
}

TEST(SpectrumAnalysis, SplitZonesMeetAtABarBoundary) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    SpectrumConfig c;
    c.bar_width = 5;
    c.bar_gap = 1;  // 600 px: 100 bars
    c.split = true;
    SpectrumState s;
    update_spectrum(s, *feed, c, false, 600, 0);
    ASSERT_EQ(s.zones.size(), 2u);
    EXPECT_EQ(s.zones[0].bins.size(), 56u);
    EXPECT_EQ(s.zones[0].fft_size, 8192u);
    EXPECT_EQ(s.zones[1].fft_size, 16384u);
    EXPECT_EQ(s.zones[1].bins.size(), 44u);
    struct Case {
        float split;
        std::size_t fft;
    };
    for (const Case& k : {Case{20, 16384}, Case{20000, 8192}}) {
        c.split_hz = k.split;
        update_spectrum(s, *feed, c, false, 600, 1);
        ASSERT_EQ(s.zones.size(), 1u) << k.split;
        EXPECT_EQ(s.zones[0].fft_size, k.fft) << k.split;
    }
}

TEST(SpectrumAnalysis, FullScaleSineFillsItsBarAndSilenceFalls) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    SpectrumConfig c;
    SpectrumState s;
    feed->push(sine(1000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, false, 600, 0);
    ASSERT_EQ(s.level.size(), 120u);
    const std::size_t k = bar_holding(s, 1000);
    ASSERT_LT(k, s.level.size());
    EXPECT_NEAR(s.target[k], 1.0f, 0.02f) << "a full-scale sine reads 0 dB";
    EXPECT_LT(s.target[k / 2], 0.5f) << "far below 1 kHz the bars stay low";
    // A rising bar closes 2/3 of its gap in a 1/60 s frame.
    EXPECT_NEAR(s.level[k], s.target[k] * 2 / 3, 0.01f);
    for (int f = 1; f < 30; ++f) {
        feed->push(sine(1000, 1.0f, 800, 48000, std::size_t(16384 + f * 800)));
        update_spectrum(s, *feed, c, false, 600, f / 60.0);
    }
    EXPECT_NEAR(s.level[k], 1.0f, 0.02f);
    EXPECT_TRUE(s.active);
    // The feed stops: targets hold for 0.15 s, then the bars fall; the cap
    // stays above the falling bar.
    update_spectrum(s, *feed, c, false, 600, 30 / 60.0 + 0.1);
    EXPECT_NEAR(s.target[k], 1.0f, 0.02f) << "not yet stale";
    update_spectrum(s, *feed, c, false, 600, 30 / 60.0 + 0.2);
    EXPECT_EQ(s.target[k], 0.0f);
    EXPECT_GT(s.cap[k], s.level[k]);
    double t = 30 / 60.0 + 0.2;
    for (int f = 0; f < 600 && s.active; ++f) update_spectrum(s, *feed, c, false, 600, t += 0.1);
    EXPECT_FALSE(s.active) << "everything comes to rest";
}

TEST(SpectrumAnalysis, HoldKeepsThePictureAndATimeStepIsCapped) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    SpectrumConfig c;
    SpectrumState s;
    feed->push(sine(1000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, false, 600, 0);
    const auto level = s.level;
    update_spectrum(s, *feed, c, true, 600, 5);
    EXPECT_EQ(s.level, level) << "held: nothing moves while the feed stands";
    EXPECT_FALSE(s.active);
    feed->push(sine(3000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, true, 600, 6);
    EXPECT_EQ(s.level, s.target) << "held with new audio: the bars jump without smoothing";
    // A frame 0.5 s late counts as 0.1 s: a falling bar closes 10 × 0.1 = all of its gap.
    const std::size_t k = bar_holding(s, 3000);
    feed->push(std::vector<float>(16384 * 2, 0.0f));
    update_spectrum(s, *feed, c, false, 600, 6.5);
    EXPECT_EQ(s.level[k], 0.0f);
}

TEST(SpectrumAnalysis, CapGravity) {
    auto feed = services::analysis_feed_new();
    SpectrumConfig c;
    c.cap_gravity = 1;
    SpectrumState s;
    update_spectrum(s, *feed, c, false, 600, 0);
    s.cap[0] = 1;
    double t = 0;
    int frames = 0;
    while (s.cap[0] > 0 && frames < 1000) {
        update_spectrum(s, *feed, c, false, 600, t += 1.0 / 60);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.4, 0.05) << "gravity 1 drops a cap from the top in about 1.4 s";
}

TEST(SpectrumDrawing, Geometry) {
    using O = Orientation;
    struct Case {
        O o;
        SpecRect want;
    };
    for (const Case& k : {Case{O::bottom, {10, 75, 3, 20}}, Case{O::top, {10, 5, 3, 20}},
                          Case{O::left, {5, 87, 20, 3}}, Case{O::right, {275, 87, 20, 3}}}) {
        const SpecRect r = place_bar(k.o, 300, 100, 10, 3, 5, 20);
        EXPECT_FLOAT_EQ(r.x, k.want.x) << int(k.o);
        EXPECT_FLOAT_EQ(r.y, k.want.y) << int(k.o);
        EXPECT_FLOAT_EQ(r.width, k.want.width) << int(k.o);
        EXPECT_FLOAT_EQ(r.height, k.want.height) << int(k.o);
    }
}

TEST(SpectrumDrawing, FullBarIsPaintedAtItsPlace) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    SpectrumConfig c;
    c.caps = false;
    SpectrumState s;
    feed->push(sine(1000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, true, 600, 0);  // held: levels equal targets
    QImage image(600, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    design::Palette p = design::dark_palette();
    p.accent = design::rgb_hex(0xff0000);
    {
        QPainter painter(&image);
        paint_spectrum(painter, s, 600, 100, c, p);
    }
    const std::size_t k = bar_holding(s, 1000);
    const int x = int(k * 5) + 1;  // slot 5, bar 3 px
    EXPECT_GT(qRed(image.pixel(x, 99)), 200) << "the bar's base";
    EXPECT_GT(qRed(image.pixel(x, 8)), 0) << "a full bar reaches 94 px high";
    EXPECT_EQ(qRed(image.pixel(x, 4)), 0) << "headroom above it";
    EXPECT_GT(qRed(image.pixel(x, 99)), qRed(image.pixel(x, 10))) << "the ramp fades to the tip";
    EXPECT_EQ(qRed(image.pixel(int(k * 5) + 4, 99)), 0) << "the gap beside it";
    const int quiet = int((k / 3) * 5) + 1;
    EXPECT_EQ(qRed(image.pixel(quiet, 90)), 0) << "a quiet bar stays low";
}

}  // namespace
}  // namespace zyv::panels::spectrum
