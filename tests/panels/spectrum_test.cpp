// The spectrum panel without a window: its record, the analysis of fed
// sines and silence (layout, levels, smoothing, caps, hold), the pixels of
// a painted frame, the overlays' marks and the settings page by rows and
// search; then its axis labels offscreen, found by objectName.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <functional>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "design/palette.h"
#include "design/state/token_access.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/panels.h"
#include "panels/settings_view_support.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "panels/spectrum/spectrum_config.h"
#include "panels/spectrum/spectrum_overlays.h"
#include "panels/spectrum/spectrum_panel.h"

namespace zyv::panels::spectrum {
namespace {

constexpr double kPi = 3.14159265358979;

// `frames` stereo frames of a sine at `hz` and `amplitude` on both channels.
std::vector<float> sine(double hz, float amplitude, std::size_t frames, std::uint32_t rate,
                        std::size_t offset = 0) {
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // `offset` lets a later push carry on the phase as if the tone had been running all along.
        // Without it each push would begin at zero and the jump would spread energy into other
        // bars.
        const float v = amplitude * float(std::sin(2 * kPi * hz * double(i + offset) / rate));
        out[2 * i] = out[2 * i + 1] = v;
    }
    return out;
}

std::size_t bar_holding(const SpectrumState& s, double hz) {
    // Bars are numbered through all zones, while each zone turns hertz into bins with its own
    // transform size: 1000 Hz at 8192 points and 48000 Hz is bin 170.67. The ranges are half open,
    // so a bin belongs to one bar only. If no bar holds the frequency the result is the number of
    // bars, so callers check it before indexing.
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
    // The cases pin down the reader's exceptions as well as its refusals. A size that is no power
    // of two passes, and `labels` takes a boolean although it is written as a choice. A size
    // written as 4096.0, an unknown orientation and a null gradient each refuse the whole object.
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
    // The last checks index presets[3], so a shorter list must end the test here.
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[3].first, "spectrum-preset-analyzer");
    EXPECT_TRUE(presets[3].second.split);
    EXPECT_EQ(presets[3].second.fft_size_hi, 4096u);
    EXPECT_EQ(presets[0].second.style, SpectrumStyle::blocks);
}

TEST(SpectrumAnalysis, BoundsSizesAndCounts) {
    // The range in use spans at least an octave and ends at 20000 Hz. 5000..6000 has its high end
    // raised to 10000. At 15000..20000 there is no room above, so the low end comes down to half
    // of 20000.
    EXPECT_EQ(spectrum_bounds(5000, 6000), std::make_pair(5000.0f, 10000.0f));
    EXPECT_EQ(spectrum_bounds(15000, 20000), std::make_pair(10000.0f, 20000.0f));
    EXPECT_EQ(fft_size_in_use(3000), 4096u);
    EXPECT_EQ(fft_size_in_use(100), 512u);
    EXPECT_EQ(fft_size_in_use(50000), 16384u);
    // The arguments are length, bar width and gap: 600 / (3 + 2) = 120 bars. The result stays
    // within 16..512, so 60 px gives 16 rather than 12, and 5000 bars of one pixel become 512.
    EXPECT_EQ(spectrum_bar_count(600, 3, 2), 120u);
    EXPECT_EQ(spectrum_bar_count(60, 3, 2), 16u);
    EXPECT_EQ(spectrum_bar_count(5000, 1, 0), 512u);
    SpectrumConfig folded;
    folded.symmetry = Symmetry::forward;
    // A mirrored view shows each bar twice, so the axis to fill is only half as long: 300 / 5 = 60
    // bars.
    EXPECT_EQ(spectrum_bar_count(spectrum_axis_length(folded, 600, 100), 3, 2), 60u);
    // Magnitude 1 is 0 dB and reads full. 0.0005 is about -66 dB and reads nothing, and 0.0112,
    // about -39 dB, lands near the middle.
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
    // An update without audio is enough here, since zones and bars follow from the configuration
    // and the length. A split at 1000 Hz lies at 0.558 of the axis from 30 to 16000 Hz, or bar
    // 55.8 of 100, and is moved to the nearest bar edge: 56 bars below and 44 above. Each side has
    // its own transform size.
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
    // When the split lies outside the axis, one side has no bars left and its zone is dropped
    // altogether, not kept empty. Below the axis only the high zone's 16384 remains, above it only
    // the low zone's 8192.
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
    // 16384 frames cover the largest transform size, so the first analysis sees nothing but the
    // tone.
    feed->push(sine(1000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, false, 600, 0);
    ASSERT_EQ(s.level.size(), 120u);
    const std::size_t k = bar_holding(s, 1000);
    ASSERT_LT(k, s.level.size());
    EXPECT_NEAR(s.target[k], 1.0f, 0.02f) << "a full-scale sine reads 0 dB";
    EXPECT_LT(s.target[k / 2], 0.5f) << "far below 1 kHz the bars stay low";
    // A rising bar closes 2/3 of its gap in a 1/60 s frame.
    EXPECT_NEAR(s.level[k], s.target[k] * 2 / 3, 0.01f);
    // Each frame leaves a third of the remaining gap, so after 29 more frames the bar has
    // practically reached its target, and the check can use the same tolerance as the one on the
    // target.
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
    // `active` says whether another frame is needed, so it has to turn false once bars and caps
    // have landed, or the panel would repaint forever. The count of 600 only bounds the loop.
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
    // Five seconds have passed, far more than the 0.15 s after which a stopped feed counts as
    // silent. A hold has to override that, and since nothing will change it must ask for no more
    // frames either.
    update_spectrum(s, *feed, c, true, 600, 5);
    EXPECT_EQ(s.level, level) << "held: nothing moves while the feed stands";
    EXPECT_FALSE(s.active);
    feed->push(sine(3000, 1.0f, 16384, 48000));
    // The comparison is exact on purpose: under a hold each bar takes its target at once. Other
    // tests use this to get finished levels from a single update.
    update_spectrum(s, *feed, c, true, 600, 6);
    EXPECT_EQ(s.level, s.target) << "held with new audio: the bars jump without smoothing";
    // A frame 0.5 s late counts as 0.1 s: a falling bar closes 10 × 0.1 = all of its gap.
    const std::size_t k = bar_holding(s, 3000);
    // These zeros are audio, unlike a feed that stops, so the targets fall at once without the
    // 0.15 s wait. 16384 frames are enough to push the whole tone out of any window in use.
    feed->push(std::vector<float>(16384 * 2, 0.0f));
    update_spectrum(s, *feed, c, false, 600, 6.5);
    EXPECT_EQ(s.level[k], 0.0f);
}

TEST(SpectrumAnalysis, CapGravity) {
    auto feed = services::analysis_feed_new();
    SpectrumConfig c;
    c.cap_gravity = 1;
    SpectrumState s;
    // The first update gives the caps their number, so a cap can only be set by hand afterwards.
    // No audio is pushed, so nothing lifts the cap while it drops.
    update_spectrum(s, *feed, c, false, 600, 0);
    s.cap[0] = 1;
    double t = 0;
    int frames = 0;
    while (s.cap[0] > 0 && frames < 1000) {
        update_spectrum(s, *feed, c, false, 600, t += 1.0 / 60);
        ++frames;
    }
    // The time agrees with a fall under constant acceleration: with g = 1, half of g times t
    // squared reaches 1 at t = 1.41 s, or about 85 frames.
    EXPECT_NEAR(frames / 60.0, 1.4, 0.05) << "gravity 1 drops a cap from the top in about 1.4 s";
}

TEST(SpectrumDrawing, Geometry) {
    using O = Orientation;
    struct Case {
        O o;
        SpecRect want;
    };
    // After the panel's size come the place along the axis (10), the bar's thickness (3), its
    // distance from the base edge (5) and its length (20). For bottom y = 100 - 5 - 20 = 75, for
    // right x = 300 - 5 - 20 = 275. On the two upright axes low bars are at the bottom, so y = 100
    // - 10 - 3 = 87.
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
    // Caps are left out because one above the bar's tip would colour the rows that are expected to
    // be empty.
    c.caps = false;
    SpectrumState s;
    feed->push(sine(1000, 1.0f, 16384, 48000));
    update_spectrum(s, *feed, c, true, 600, 0);  // held: levels equal targets
    QImage image(600, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    design::Palette p = design::dark_palette();
    // A pure red accent on black lets each check read a single channel.
    p.accent = design::rgb_hex(0xff0000);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        paint_spectrum(painter, s, 600, 100, c, p);
    }
    const std::size_t k = bar_holding(s, 1000);
    const int x = int(k * 5) + 1;  // slot 5, bar 3 px
    EXPECT_GT(qRed(image.pixel(x, 99)), 200) << "the bar's base";
    // A full bar of 94 px covers the rows from 6 to 99, so row 8 lies just inside the tip and row
    // 4, checked next, in the free space above it.
    EXPECT_GT(qRed(image.pixel(x, 8)), 0) << "a full bar reaches 94 px high";
    EXPECT_EQ(qRed(image.pixel(x, 4)), 0) << "headroom above it";
    EXPECT_GT(qRed(image.pixel(x, 99)), qRed(image.pixel(x, 10))) << "the ramp fades to the tip";
    EXPECT_EQ(qRed(image.pixel(int(k * 5) + 4, 99)), 0) << "the gap beside it";
    // A third of the way to the tone's bar is near 95 Hz, far enough away to be quiet. Row 90 is
    // ten pixels above the base, so a very short bar would still pass.
    const int quiet = int((k / 3) * 5) + 1;
    EXPECT_EQ(qRed(image.pixel(quiet, 90)), 0) << "a quiet bar stays low";
}


// ---- overlays

std::vector<std::string> texts_of(const std::vector<AxisLabel>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l.text);
    return out;
}

TEST(SpectrumOverlays, PitchAndFrequencyLabels) {
    // Only the Cs are labelled, each an octave above the last. From 30 to 16000 Hz that is C1 at
    // 32.7 Hz up to C9 at 8372 Hz, as C10 at 16744 Hz is past the end.
    EXPECT_EQ(texts_of(pitch_labels(30, 16000)),
              (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}));
    EXPECT_EQ(texts_of(pitch_labels(20, 20000)).back(), "C10") << "16744 Hz fits";
    EXPECT_EQ(texts_of(pitch_labels(20, 20000)).front(), "C1") << "C0 lies below 20 Hz";
    EXPECT_EQ(texts_of(frequency_labels(30, 16000)),
              (std::vector<std::string>{"50", "100", "200", "500", "1k", "2k", "5k", "10k"}))
        << "30 and 40 are minor ticks";
    const auto c1 = pitch_labels(30, 16000).front();
    // Labels stand on the same logarithmic axis as the bars: ln(32.704 / 30) / ln(16000 / 30) is
    // about 0.014, just inside the low end.
    EXPECT_NEAR(c1.fraction, std::log(32.704 / 30) / std::log(16000.0 / 30), 1e-4);
}

TEST(SpectrumOverlays, MirrorPositions) {
    struct Case {
        Symmetry symmetry;
        float p;
        std::vector<float> at;
    };
    // A fold halves the axis. Forward puts the lows at both outer edges, at p / 2 and 1 - p / 2,
    // so 0.3 gives 0.15 and 0.85. Reverse lets them meet in the middle, at (1 - p) / 2 and (1 + p)
    // / 2. There p = 0 gives 0.5 twice, and both copies are kept so that marks stay in pairs.
    for (const Case& c : {Case{Symmetry::none, 0.3f, {0.3f}},
                          Case{Symmetry::forward, 0.3f, {0.15f, 0.85f}},
                          Case{Symmetry::reverse, 0.3f, {0.35f, 0.65f}},
                          Case{Symmetry::reverse, 0.0f, {0.5f, 0.5f}}}) {
        const auto at = mirror_positions(c.symmetry, c.p);
        ASSERT_EQ(at.size(), c.at.size());
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_FLOAT_EQ(at[i], c.at[i]);
    }
}

TEST(SpectrumOverlays, LabelMarksDropTextsThatWouldRunOff) {
    SpectrumConfig c;
    EXPECT_TRUE(axis_label_marks(c).empty()) << "labels off";
    c.labels = AxisLabels::pitch;
    c.freq_hi = 8600;  // C9 at 8372 Hz sits past 0.97 of the axis
    auto marks = axis_label_marks(c);
    ASSERT_EQ(marks.size(), 9u) << "C1 to C9";
    // C9 is at ln(8372 / 30) / ln(8600 / 30) = 0.995 of the axis, so a text starting at its line
    // would run off the panel.
    EXPECT_GT(marks.back().at, 0.97f);
    EXPECT_FALSE(marks.back().text) << "the mark stays, its text goes";
    EXPECT_EQ(marks.front().text, std::optional<std::string>("C1"));
    EXPECT_EQ(marks.front().line_role, "gridline");
    EXPECT_FLOAT_EQ(marks.front().line_alpha, 31.0f / 255.0f);
    EXPECT_EQ(marks.front().text_role, "text_faint");

    c.symmetry = Symmetry::forward;
    marks = axis_label_marks(c);
    // Each label now has two marks side by side in the list, the original at an even index and its
    // copy after it. C9 is the ninth label, hence 16 and 17. Its place is halved to 0.498, which
    // leaves plenty of room for the text.
    ASSERT_EQ(marks.size(), 18u);
    EXPECT_NEAR(marks[16].at, 0.4976f, 1e-3);
    EXPECT_EQ(marks[16].text, std::optional<std::string>("C9")) << "folded, it fits";
    EXPECT_NEAR(marks[17].at, 0.5024f, 1e-3);
    EXPECT_FALSE(marks[17].text) << "the mirror copy is a bare mark";

    c.symmetry = Symmetry::reverse;
    c.freq_lo = 32.704f;  // C1 is the axis's low end
    marks = axis_label_marks(c);
    EXPECT_FLOAT_EQ(marks[0].at, 0.5f);
    EXPECT_FLOAT_EQ(marks[1].at, 0.5f) << "the lowest label meets in the middle";
}

TEST(SpectrumOverlays, SplitMarkerAndBandMarks) {
    SpectrumConfig c;
    EXPECT_TRUE(split_marks(c).empty()) << "no split";
    c.split = true;
    auto split = split_marks(c);
    ASSERT_EQ(split.size(), 1u);
    // 0.558 is ln(1000 / 30) / ln(16000 / 30). The bars themselves change zone at the nearest bar
    // edge, so marker and change of zone may stand slightly apart.
    EXPECT_NEAR(split[0].at, 0.558f, 1e-3) << "the configured frequency, not the bar boundary";
    EXPECT_EQ(split[0].line_role, "highlight");
    EXPECT_FLOAT_EQ(split[0].line_alpha, 217.0f / 255.0f);
    c.split_hz = 10;  // clamped to 20 Hz, below the 30 Hz bound: off the axis
    EXPECT_TRUE(split_marks(c).empty());

    SpectrumConfig axis;
    // `texts` also fixes the number of marks: a nullopt is a line without text, while an edge off
    // the axis has no entry at all. `alpha` is out of 255, 230 for a selected band and 140 for the
    // others.
    struct Case {
        const char* what;
        BandMarkItem item;
        std::vector<std::optional<std::string>> texts;  // per mark, in order
        float alpha;
    };
    // Whether the high text is shown depends on the band's width on the axis. 100 to 150 Hz takes
    // ln 1.5 / ln(16000 / 30), about 0.065 of it, too little for two texts. 100 to 1000 Hz takes
    // 0.37.
    const Case cases[] = {
        {"a narrow band shows its low text only", {std::nullopt, 100, 150, false},
         {"100 Hz", std::nullopt}, 140},
        {"a wide band shows both", {std::nullopt, 100, 1000, true}, {"100 Hz", "1.0 kHz"}, 230},
        {"a named band", {"Bass", 120, 1000, false}, {"Bass, 120 Hz", "1.0 kHz"}, 140},
        {"an edge below the axis is left out", {std::nullopt, 10, 1000, false}, {"1.0 kHz"}, 140},
    };
    for (const Case& k : cases) {
        const auto marks = band_marks(axis, k.item);
        ASSERT_EQ(marks.size(), k.texts.size()) << k.what;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].text, k.texts[i]) << k.what;
            EXPECT_FLOAT_EQ(marks[i].line_alpha, k.alpha / 255.0f) << k.what;
        }
        // The low edge's mark comes first. Only where that edge lies below the axis, which starts
        // at 30 Hz, does the high edge's mark take its place at index 0.
        EXPECT_EQ(marks[0].side, k.item.low_hz < 30 ? MarkSide::before : MarkSide::after)
            << k.what << ": a low text starts at its line, a high one ends there";
        if (marks.size() == 2 && marks[1].text) {
            EXPECT_EQ(marks[1].side, MarkSide::before);
        }
    }
    axis.symmetry = Symmetry::forward;
    // Each edge brings its own mark and then its mirror copy, so the order is low, copy, high,
    // copy.
    const auto folded = band_marks(axis, {std::nullopt, 100, 1000, false});
    ASSERT_EQ(folded.size(), 4u);
    EXPECT_TRUE(folded[0].text && !folded[1].text && folded[2].text && !folded[3].text)
        << "each edge's mirror copy is bare";
}

// A band edge's text keeps within the band, running towards the other
// edge's line (towards the panel's start on the reverse fold's first half),
// and the high text gives way to the low one.
TEST(SpectrumOverlays, BandTextsKeepWithinTheirBand) {
    struct Case {
        Symmetry symmetry;
        MarkSide low_side, high_side;
    };
    // In the reverse fold's first half the axis runs backwards. 100 Hz, at 0.19 of the plain axis,
    // moves to 0.40, and 1000 Hz, at 0.56, to 0.22. The high edge is now left of the low one, so
    // both texts must change sides to stay inside the band.
    for (const Case& k : {Case{Symmetry::none, MarkSide::after, MarkSide::before},
                          Case{Symmetry::forward, MarkSide::after, MarkSide::before},
                          Case{Symmetry::reverse, MarkSide::before, MarkSide::after}}) {
        SpectrumConfig c;
        c.symmetry = k.symmetry;
        const auto marks = band_marks(c, {"Bass", 100, 1000, false});
        // Folding adds bare copies, so the marks with text are picked out instead of being counted
        // by index. The pointers lead into `marks`, which stays unchanged while they are used.
        std::vector<const OverlayMark*> texts;
        for (const auto& m : marks)
            if (m.text) texts.push_back(&m);
        ASSERT_EQ(texts.size(), 2u) << int(k.symmetry);
        const OverlayMark& low = *texts[0];
        const OverlayMark& high = *texts[1];
        EXPECT_EQ(low.side, k.low_side) << int(k.symmetry);
        EXPECT_EQ(high.side, k.high_side) << int(k.symmetry);
        // room_to is the place on the axis where a text has to end, and yields_to is the text it
        // gives way to when both do not fit. Only the high text yields, and it names the low text
        // in full, band name included.
        ASSERT_TRUE(low.room_to && high.room_to) << int(k.symmetry);
        EXPECT_FLOAT_EQ(*low.room_to, high.at) << "up to the high edge's line";
        EXPECT_FLOAT_EQ(*high.room_to, low.at) << "back to the low edge's line";
        EXPECT_EQ(low.yields_to, std::nullopt);
        EXPECT_EQ(high.yields_to, std::optional<std::string>("Bass, 100 Hz"));
    }
    // With only one line on the axis there is no neighbour to stop at or give way to, so neither
    // field may be set.
    SpectrumConfig c;
    const auto alone = band_marks(c, {std::nullopt, 10, 1000, false});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_FALSE(alone[0].room_to || alone[0].yields_to) << "the other edge is off the axis";
}

// ---- the settings page

const panel_api::SettingRow* row_of(const std::vector<panel_api::SettingSection>& page,
                                    std::string_view id) {
    // The row returned lives inside `page`, which must outlast it. A section or row left out by a
    // search gives nullptr, and some tests look for just that.
    for (const auto& s : page)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

// The order is kept, so comparing the result checks where the rows stand as well as which ones are
// there.
std::vector<std::string> ids_of(const panel_api::SettingSection& s) {
    std::vector<std::string> out;
    for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// The panel gets a default context with no player set. Overlays and settings pages depend only on
// its configuration, so these tests need no audio.
std::shared_ptr<SpectrumPanel> make_panel(SpectrumConfig c = spectrum_config_default()) {
    return std::make_shared<SpectrumPanel>(*dock::find_panel_kind("spectrum"),
                                           panel_api::PanelContext{}, std::move(c));
}

// A host's band items follow the labels over the panel, in the host's
// order; handing over the same items again does not move the view.
TEST(SpectrumOverlays, BandItemsFollowTheLabelsOverThePanel) {
    SpectrumConfig c;
    c.freq_lo = 30;
    c.freq_hi = 16000;
    c.labels = AxisLabels::freq;
    auto panel = make_panel(c);
    // The axis labels come first in the list and the band marks after them, so this count is also
    // the index of the first band mark below.
    const std::size_t labels = panel->overlay_marks().size();
    ASSERT_EQ(labels, 8u);
    int moved = 0;
    QObject::connect(panel.get(), &SpectrumPanel::overlaysChanged, [&] { ++moved; });
    const std::vector<BandMarkItem> items{{"Bass", 60, 250, true}, {std::nullopt, 2000, 8000, false}};
    panel->set_band_items(items);
    EXPECT_EQ(moved, 1);
    auto marks = panel->overlay_marks();
    // Two bands with both edges on the axis add four marks, low before high in each band. Both
    // bands are over a fifth of the axis wide, so all four carry text.
    ASSERT_EQ(marks.size(), labels + 4);
    std::vector<std::optional<std::string>> texts;
    for (std::size_t i = labels; i < marks.size(); ++i) texts.push_back(marks[i].text);
    EXPECT_EQ(texts, (std::vector<std::optional<std::string>>{"Bass, 60 Hz", "250 Hz", "2.0 kHz",
                                                              "8.0 kHz"}));
    EXPECT_FLOAT_EQ(marks[labels].line_alpha, 230.0f / 255.0f) << "the selected band is brighter";
    EXPECT_FLOAT_EQ(marks[labels + 2].line_alpha, 140.0f / 255.0f);
    EXPECT_EQ(panel->qml_overlays().size(), int(labels + 4));
    // Hosts may hand over their items often. Without the comparison each call would signal a
    // change and make the view rebuild its labels for nothing.
    panel->set_band_items(items);
    EXPECT_EQ(moved, 1) << "the same items again";
    panel->set_band_items({});
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(panel->overlay_marks().size(), labels);
}

TEST(SpectrumPage, SectionsAndTheRowsEachStateShows) {
    const auto all = panel_kit::settings_search("");
    struct Case {
        const char* what;
        // `set` changes a default configuration, and the three lists are the row ids then
        // expected, in order. The peaks and scale sections are the same in each case and are
        // checked apart.
        std::function<void(SpectrumConfig&)> set;
        std::vector<std::string> analysis, bands, color;
    };
    const std::vector<std::string> analysis = {"signal-low-bound", "signal-high-bound",
                                               "spectrum-fft-size", "spectrum-split-zones"};
    const std::vector<std::string> shape = {"spectrum-style", "spectrum-orientation",
                                            "spectrum-symmetry", "spectrum-bar-width",
                                            "spectrum-bar-gap"};
    // Both lists come by value, so the shared `analysis` and `shape` stay as they are for the next
    // case.
    auto plus = [](std::vector<std::string> a, std::vector<std::string> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A row appears only where its setting has an effect. A split adds its frequency and second
    // size, the outline switch belongs to bars and its width to outlined ones, and blocks have
    // their own height and gap. A line has neither these rows nor a curve, even under a coloured
    // ramp.
    const Case cases[] = {
        {"default", [](SpectrumConfig&) {}, analysis, plus(shape, {"spectrum-outline-bars"}),
         {"spectrum-gradient-mode"}},
        {"split zones",
         [](SpectrumConfig& c) { c.split = true; },
         plus(analysis, {"spectrum-split-at", "spectrum-high-fft-size"}),
         plus(shape, {"spectrum-outline-bars"}), {"spectrum-gradient-mode"}},
        {"outlined bars with a theme ramp",
         [](SpectrumConfig& c) {
             c.outline = true;
             c.gradient = GradientMode::theme;
         },
         analysis, plus(shape, {"spectrum-outline-bars", "spectrum-outline-width"}),
         {"spectrum-gradient-mode", "spectrum-gradient-curve"}},
        {"blocks in a custom ramp",
         [](SpectrumConfig& c) {
             c.style = SpectrumStyle::blocks;
             c.gradient = GradientMode::custom;
         },
         analysis, plus(shape, {"spectrum-block-height", "spectrum-block-gap"}),
         {"spectrum-gradient-mode", "spectrum-gradient-base-color", "spectrum-gradient-tip-color",
          "spectrum-gradient-curve"}},
        {"a line has no curve",
         [](SpectrumConfig& c) {
             c.style = SpectrumStyle::line;
             c.gradient = GradientMode::cover;
         },
         analysis, shape, {"spectrum-gradient-mode"}},
    };
    for (const Case& k : cases) {
        SpectrumConfig c = spectrum_config_default();
        k.set(c);
        auto panel = make_panel(c);
        const auto page = panel->kind_page("Layout", all);
        std::vector<std::string> titles, icons;
        for (const auto& s : page) {
            titles.push_back(s.title_id);
            icons.push_back(s.icon);
        }
        // The titles are asserted, not just expected, because the lines below index all five
        // sections.
        ASSERT_EQ(titles, (std::vector<std::string>{"viz-section-analysis", "spectrum-section-bands",
                                                    "viz-section-color", "viz-section-peaks",
                                                    "viz-section-scale"}))
            << k.what;
        EXPECT_EQ(icons[4], "icons/hash.svg");
        EXPECT_EQ(ids_of(page[0]), k.analysis) << k.what;
        EXPECT_EQ(ids_of(page[1]), k.bands) << k.what;
        EXPECT_EQ(ids_of(page[2]), k.color) << k.what;
        EXPECT_EQ(ids_of(page[3]),
                  (std::vector<std::string>{"spectrum-peak-caps", "spectrum-cap-gravity"}));
        EXPECT_EQ(ids_of(page[4]), std::vector<std::string>{"spectrum-axis-labels"});
    }
    auto panel = make_panel();
    const auto behavior = panel->behavior_sections(all);
    ASSERT_EQ(behavior.size(), 1u);
    EXPECT_EQ(behavior[0].title_id, "viz-section-playback");
    EXPECT_EQ(behavior[0].icon, "icons/play.svg");
    row_of(behavior, "spectrum-hold-on-pause")->set(0);
    EXPECT_FALSE(panel->config().freeze);
}

TEST(SpectrumPage, TheCustomPairIsFoundByItsEnd) {
    SpectrumConfig c = spectrum_config_default();
    c.gradient = GradientMode::custom;
    auto panel = make_panel(c);
    struct Case {
        const char* query;
        const char* found;
        const char* not_found;
    };
    // The two ends of the ramp are separate rows with search words of their own. If they were
    // matched as a pair, either query would bring up both.
    for (const Case& k : {Case{"low", "spectrum-gradient-base-color", "spectrum-gradient-tip-color"},
                          Case{"high", "spectrum-gradient-tip-color",
                               "spectrum-gradient-base-color"}}) {
        const auto page = panel->kind_page("Layout", panel_kit::settings_search(k.query));
        EXPECT_TRUE(row_of(page, k.found)) << k.query;
        EXPECT_FALSE(row_of(page, k.not_found)) << k.query;
    }
}

TEST(SpectrumPage, SlidersStoreByTheirRules) {
    const auto all = panel_kit::settings_search("");
    struct Case {
        const char* row;
        float lo, hi;  // the stored bounds before
        float dragged;
        // A pointer to member lets one table cover both bounds: `panel->config().*k.field` reads
        // whichever bound the case has dragged.
        float SpectrumConfig::*field;
        float stored;
    };
    // A dragged bound is kept an octave from the other and within 20..20000 Hz. Low at 15000 under
    // 16000 is stored as 8000, and high at 40 over 30 as 60. In the last case twice the low bound
    // would be 30000, so the limit wins with 20000. The stored pair is then closer than an octave,
    // and spectrum_bounds widens it to 10000..20000 for use.
    for (const Case& k : {
             Case{"signal-low-bound", 30, 16000, 15000, &SpectrumConfig::freq_lo, 8000},
             Case{"signal-low-bound", 30, 16000, 5, &SpectrumConfig::freq_lo, 20},
             Case{"signal-high-bound", 30, 16000, 100, &SpectrumConfig::freq_hi, 100},
             Case{"signal-high-bound", 30, 16000, 40, &SpectrumConfig::freq_hi, 60},
             Case{"signal-high-bound", 15000, 16000, 30000, &SpectrumConfig::freq_hi, 20000},
         }) {
        SpectrumConfig c;
        c.freq_lo = k.lo;
        c.freq_hi = k.hi;
        auto panel = make_panel(c);
        const auto page = panel->kind_page("Layout", all);
        const auto* row = row_of(page, k.row);
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->log) << "a frequency slider is logarithmic";
        EXPECT_EQ(row->min, 20);
        EXPECT_EQ(row->max, 20000);
        row->set(k.dragged);
        EXPECT_EQ(panel->config().*k.field, k.stored) << k.row << " " << k.dragged;
    }
    SpectrumConfig c;
    // All three values are outside what their controls offer. The page shows them as the nearest
    // thing it can, but the stored ones must not change just because the page was opened.
    c.fft_size = 3000;
    c.bar_width = 30;
    c.cap_gravity = 5;
    auto panel = make_panel(c);
    auto page = panel->kind_page("Layout", all);
    EXPECT_EQ(row_of(page, "spectrum-fft-size")->value, 4096) << "the 4k chip";
    const auto* width = row_of(page, "spectrum-bar-width");
    EXPECT_GE(width->value, width->max) << "the slider stands at its right end";
    EXPECT_EQ(row_of(page, "spectrum-cap-gravity")->value, 1);
    EXPECT_TRUE(row_of(page, "spectrum-cap-gravity")->log);
    row_of(page, "spectrum-fft-size")->set(1024);
    EXPECT_EQ(panel->config().fft_size, 1024u);
    EXPECT_EQ(panel->config().bar_width, 30) << "the stored width is kept until moved";
    // The choice is set by the position of its chip, and 2 is the frequency labels.
    row_of(page, "spectrum-axis-labels")->set(2);
    EXPECT_EQ(panel->config().labels, AxisLabels::freq);
    row_of(page, "spectrum-cap-gravity")->set(std::nanf(""));
    EXPECT_EQ(panel->config().cap_gravity, 5) << "a value that is not finite is ignored";
}

TEST(SpectrumPage, DraggingTheSplitShowsItsMarker) {
    SpectrumConfig c;
    c.split = true;
    c.labels = AxisLabels::freq;
    auto panel = make_panel(c);
    const std::size_t labels = panel->overlay_marks().size();
    EXPECT_EQ(labels, 8u);
    const auto page = panel->kind_page("Layout", panel_kit::settings_search(""));
    const auto* split = row_of(page, "spectrum-split-at");
    // The handler is checked before the call, since a row need not have one. drag(true) and
    // drag(false) are what the slider sends when it is gripped and let go.
    ASSERT_TRUE(split && split->drag);
    split->drag(true);
    auto marks = panel->overlay_marks();
    ASSERT_EQ(marks.size(), labels + 1);
    // The split marker comes after the labels, so they keep their indices while it is shown. With
    // the split merely switched on there is no marker, as the count of 8 before the drag shows.
    EXPECT_EQ(marks.back().line_role, "highlight");
    EXPECT_NEAR(marks.back().at, 0.558f, 1e-3);
    EXPECT_EQ(panel->qml_overlays().size(), int(labels + 1));
    split->drag(false);
    EXPECT_EQ(panel->overlay_marks().size(), labels) << "gone once released";
}

TEST(SpectrumPage, SearchKeepsMatchingRows) {
    SpectrumConfig c;
    c.split = true;
    c.gradient = GradientMode::custom;
    auto panel = make_panel(c);
    struct Case {
        const char* query;
        std::vector<std::string> rows;
    };
    // A search looks at a row's words as well as its name, so "crossover" finds the split although
    // the id does not contain it. A query without a match returns no rows at all.
    for (const Case& k : {Case{"crossover", {"spectrum-split-at"}},
                          Case{"mirror", {"spectrum-symmetry"}},
                          // The curve row's description speaks of the tip colour too.
                          Case{"tip", {"spectrum-gradient-tip-color", "spectrum-gradient-curve"}},
                          Case{"cobalt", {}}}) {
        std::vector<std::string> rows;
        for (const auto& s : panel->kind_page("Layout", panel_kit::settings_search(k.query)))
            for (const auto& id : ids_of(s)) rows.push_back(id);
        EXPECT_EQ(rows, k.rows) << k.query;
    }
}

// ---- the overlays offscreen

// With the page open, a theme switch that reaches the canvas shows the
// colours that follow its palette at once: the base of a custom ramp that is
// no hex colour is the new theme's faint text, still at alpha 0.4.
TEST(SpectrumPage, AThemeSwitchWithThePageOpenShowsTheNewPalettesColours) {
    SpectrumConfig c;
    c.gradient = GradientMode::custom;
    c.gradient_lo = "not a colour";
    auto panel = make_panel(c);
    const design::Palette dark = design::dark_palette(), light = design::light_palette();
    panel->set_palette(dark, dark);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    auto base = [&] {
        // The text is returned by value, and the list is searched anew at each call, because the
        // controller may replace its items when the panel changes.
        for (const auto& it : settings.shown().items())
            if (!it.section && it.row.id == "spectrum-gradient-base-color") return it.row.text;
        return std::string();
    };
    auto faint = [](const design::Palette& p) {
        design::Color f = p.text_faint;
        f.a = 0.4f;
        return design::color_argb_text(f);
    };
    // If both themes had the same faint text, the last check would pass even if the page had
    // ignored the switch.
    ASSERT_NE(faint(light), faint(dark)) << "the two themes' faint texts differ";
    EXPECT_EQ(base(), faint(dark));
    EXPECT_EQ(QColor(QString::fromStdString(base())).alpha(), 102) << "alpha 0.4 is kept";
    // What the canvas item hands the panel before it draws the next frame.
    panel->set_palette(light, light);
    // Nothing is selected or redrawn between set_palette and this read, so the page has to follow
    // the panel by itself.
    EXPECT_EQ(base(), faint(light)) << "the open page follows the switch";
}

TEST(SpectrumQml, AxisLabelsSitOverTheCanvasAtTheirFractions) {
    SpectrumConfig c;
    c.labels = AxisLabels::freq;
    auto panel = make_panel(c);
    QQmlEngine engine;
    panels::install_panels(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 600; "
                                 "height: 200\n id: win\n property var panel: null\n "
                                 "SpectrumPanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    // The marks are read from the panel, and item number i in the scene belongs to marks[i]. Both
    // sides have to keep the same order for this test to work.
    const auto marks = panel->overlay_marks();
    ASSERT_EQ(marks.size(), 8u);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        auto* mark = test::find_named<QQuickItem>(window, QString("spectrum-mark%1").arg(i));
        ASSERT_NE(mark, nullptr) << i;
        auto* line = test::find_named<QQuickItem>(mark, "line");
        auto* label = test::find_named<QQuickItem>(mark, "label");
        ASSERT_TRUE(line && label);
        // The default axis runs along the width, so a fraction is multiplied by 600. The last
        // label, 10k, is at 0.925 or 555 px, short of the 0.97 past which texts are dropped, so
        // each of the eight has a text to compare.
        EXPECT_NEAR(line->x(), marks[i].at * 600, 1) << i;
        EXPECT_EQ(line->width(), 1);
        EXPECT_EQ(line->height(), 200);
        EXPECT_EQ(label->property("text").toString().toStdString(), *marks[i].text);
        EXPECT_GE(label->x(), line->x()) << "the text follows its line";
        EXPECT_LE(label->x() + label->width(), 600) << "inside the panel";
    }
    panel->edit_config([](SpectrumConfig& r) { r.labels = AxisLabels::off; });
    ASSERT_TRUE(test::wait_until(
        [&] { return !test::find_named<QQuickItem>(window, "spectrum-mark0"); }, 3000))
        << "labels off: the marks go";
}


// Band labels over the panel: a named band's long low text stops short of
// the high edge's line and the high text is left out when both do not fit;
// a wide band shows both texts inside it, apart.
TEST(SpectrumQml, BandLabelsStayBetweenTheirLines) {
    SpectrumConfig c;
    c.freq_lo = 30;
    c.freq_hi = 16000;
    auto panel = make_panel(c);
    QQmlEngine engine;
    panels::install_panels(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Panels\nWindow {\n width: 600; "
                                 "height: 200\n id: win\n property var panel: null\n "
                                 "SpectrumPanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    struct Case {
        const char* what;
        BandMarkItem item;
        bool high_shown;
    };
    // On 600 px the first band runs from 0 to about 132 px, too narrow for its long text and a
    // second one. The other runs from about 115 to 401 px and has room for both.
    const Case cases[] = {
        {"a long name in a narrow band", {"<b>Bass</b> and the kick drum", 30, 120, true}, false},
        {"a wide band", {std::nullopt, 100, 2000, true}, true},
    };
    for (const Case& k : cases) {
        panel->set_band_items({k.item});
        // Items are looked up by name each time, since the view may replace them when the bands
        // change. The result is null until the wanted mark exists.
        auto part = [&](int i, const char* name) -> QQuickItem* {
            auto* mark = test::find_named<QQuickItem>(window, QString("spectrum-mark%1").arg(i));
            return mark ? test::find_named<QQuickItem>(mark, name) : nullptr;
        };
        const std::string low_text = *panel->overlay_marks()[0].text;
        // The view follows the panel with a delay. Waiting for this case's own text keeps the
        // second case from measuring the labels of the first.
        ASSERT_TRUE(test::wait_until([&] {
            auto* label = part(0, "label");
            return label && label->property("text").toString().toStdString() == low_text &&
                   part(1, "label");
        })) << k.what;
        QQuickItem* low_line = part(0, "line");
        QQuickItem* low = part(0, "label");
        QQuickItem* high_line = part(1, "line");
        QQuickItem* high = part(1, "label");
        ASSERT_TRUE(low_line && low && high_line && high) << k.what;
        EXPECT_TRUE(low->isVisible()) << k.what;
        EXPECT_GT(low->x(), low_line->x()) << k.what << ": the low text follows its line";
        EXPECT_LT(low->x() + low->width(), high_line->x())
            << k.what << ": the low text stops short of the high edge's line";
        // A text that has to give way keeps its item and is only hidden, so it can be found above
        // and its visibility compared here.
        EXPECT_EQ(high->isVisible(), k.high_shown) << k.what;
        if (high->isVisible()) {
            EXPECT_LT(high->x() + high->width(), high_line->x()) << k.what;
            EXPECT_GT(high->x(), low->x() + low->width()) << k.what << ": the texts apart";
        }
    }
}

// The split slider of the settings window, held by the pointer, shows the
// marker over the panel until the hold ends, whichever way it ends: the
// release, Escape closing the window under the held button, the row leaving
// the window (a search, another page), or the window going with its
// controller.
TEST(SpectrumQml, HoldingTheSplitSliderInTheSettingsWindowShowsTheMarker) {
    // The language is fixed because one of the cases searches for an English word.
    i18n::select_locale(std::string("en-CA"));
    SpectrumConfig c;
    c.split = true;
    auto panel = make_panel(c);
    QQmlEngine engine;
    using Settings = std::unique_ptr<panel_api::PanelSettingsController>;
    using Root = std::unique_ptr<QObject>;
    struct Case {
        const char* way;
        // The ending gets the window, the pointer's place and both owners by reference, because
        // one case has to destroy the window and the controller itself.
        std::function<void(QQuickWindow*, QPoint, Settings&, Root&)> end;
    };
    const Case cases[] = {
        {"released", [](QQuickWindow* w, QPoint at, Settings&,
                        Root&) { QTest::mouseRelease(w, Qt::LeftButton, {}, at); }},
        {"Escape closes the window",
         [](QQuickWindow* w, QPoint, Settings&, Root&) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"a search leaves the row out",
         [](QQuickWindow*, QPoint, Settings& s, Root&) {
             // "mirror" matches only the symmetry row, so the split row leaves the page while the
             // button is still down on it.
             s->set_search_text("mirror");
             s->redraw();
         }},
        {"another page", [](QQuickWindow*, QPoint, Settings& s,
                            Root&) { s->selectPage(int(panel_api::kBehaviorPage)); }},
        {"the window goes with its controller",
         [](QQuickWindow*, QPoint, Settings& s, Root& root) {
             // The view goes first because it shows the controller's data. The panel outlives both
             // and must not be left believing the slider is still held.
             root.reset();
             s.reset();
         }},
    };
    for (const Case& k : cases) {
        auto settings = std::make_unique<panel_api::PanelSettingsController>(panel, nullptr);
        settings->selectPage(int(panel_api::kFirstKindPage));
        QString key;
        // Rows in the scene are named by the controller's key rather than the row's id, so the key
        // is looked up first. It stays empty if the row is not on the page.
        for (const auto& it : settings->shown().items())
            if (!it.section && it.row.id == "spectrum-split-at") key = it.key;
        ASSERT_FALSE(key.isEmpty()) << k.way;
        QString errors;
        Root root = test::show_settings_view(engine, settings.get(), 900, 1400, &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QQuickItem* strip = nullptr;
        // A strip can be found before it has been laid out. With a width of 0 its centre would be
        // its left edge, so the wait covers the width too.
        ASSERT_TRUE(test::wait_until([&] {
            strip = test::slider_strip_in(test::find_named<QQuickItem>(window, key));
            return strip && strip->width() > 0;
        })) << k.way;
        const QPoint centre =
            strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        EXPECT_FALSE(panel->split_dragging()) << k.way;
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        EXPECT_TRUE(test::wait_until([&] { return panel->split_dragging(); })) << k.way;
        // Axis labels are off by default, so the marker is the only mark there can be.
        EXPECT_EQ(panel->overlay_marks().size(), 1u) << k.way << ": the marker while held";
        k.end(window, centre, settings, root);
        EXPECT_TRUE(test::wait_until([&] { return !panel->split_dragging(); })) << k.way;
        EXPECT_TRUE(panel->overlay_marks().empty()) << k.way;
        // The button is let go so that the next case starts with it up. In the last case the
        // window is already gone and `root` is null.
        if (root) QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    }
}

// The settings window offscreen, the page built by the panel: the custom
// ramp's ends are colour pickers showing the stored colours, a pick by the
// pointer stores "#rrggbb", and the frequency sliders read in kilohertz.
TEST(SpectrumQml, ColourPickersAndFrequencyReadoutsInTheSettingsWindow) {
    i18n::select_locale(std::string("en-CA"));
    SpectrumConfig c;
    c.gradient = GradientMode::custom;
    // One end is a readable colour and the other is not, so the same page shows both a stored
    // colour and the fallback.
    c.gradient_lo = "#204060";
    c.gradient_hi = "not a colour";
    c.freq_lo = 440;
    c.freq_hi = 12500;
    auto panel = make_panel(c);
    panel_api::PanelSettingsController settings(panel, nullptr);
    settings.selectPage(int(panel_api::kFirstKindPage));
    auto key_of = [&](const char* id) {
        for (const auto& it : settings.shown().items())
            if (!it.section && it.row.id == id) return it.key;
        return QString();
    };
    const QString base_key = key_of("spectrum-gradient-base-color");
    const QString tip_key = key_of("spectrum-gradient-tip-color");
    ASSERT_FALSE(base_key.isEmpty() || tip_key.isEmpty());
    QQmlEngine engine;
    QString errors;
    auto root = test::show_settings_view(engine, &settings, 900, 1400, &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto picker_of = [&](const QString& key) -> QQuickItem* {
        // The lookup is split in two because the row's item may not exist yet, and the wait below
        // calls this until both pickers are there.
        auto* row = test::find_named<QQuickItem>(window, key);
        return row ? test::find_named<QQuickItem>(row, "row-color") : nullptr;
    };
    ASSERT_TRUE(test::wait_until([&] { return picker_of(base_key) && picker_of(tip_key); }));
    EXPECT_EQ(picker_of(base_key)->property("color").value<QColor>(), QColor("#204060"));
    const auto accent = design::current_palette(design::DrawContext{}).accent;
    EXPECT_EQ(picker_of(tip_key)->property("color").value<QColor>(),
              QColor(QString::fromStdString(design::color_hex(accent))))
        << "an unreadable tip shows the accent it is painted with";
    EXPECT_FALSE(test::find_named<QQuickItem>(test::find_named<QQuickItem>(window, tip_key),
                                              "row-link")
                     ->isVisible())
        << "a gradient end has no token link";

    auto* tip = picker_of(tip_key);
    auto* swatch = test::find_named<QQuickItem>(tip, "color-swatch");
    ASSERT_TRUE(swatch);
    // The colour field opens only after a click on the swatch. Scene coordinates are used because
    // the mouse events are sent to the window and not to the item.
    QTest::mouseClick(
        window, Qt::LeftButton, {},
        swatch->mapToScene(QPointF(swatch->width() / 2, swatch->height() / 2)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return tip->property("open").toBool(); }));
    auto* field = test::find_named<QQuickItem>(tip, "color-field");
    ASSERT_TRUE(field);
    // The field's top left is white.
    QTest::mouseClick(window, Qt::LeftButton, {}, field->mapToScene(QPointF(0, 0)).toPoint());
    // The pick reaches the panel through the row's own setter, so the text must arrive in the
    // stored form with six digits. Reading the configuration shows that it was stored and not just
    // displayed.
    EXPECT_TRUE(test::wait_until([&] { return panel->config().gradient_hi == "#ffffff"; }))
        << panel->config().gradient_hi;
    EXPECT_EQ(panel->config().gradient_lo, "#204060") << "the other end is left alone";

    std::vector<std::string> readouts;
    for (const char* id : {"signal-low-bound", "signal-high-bound"}) {
        auto* row = test::find_named<QQuickItem>(window, key_of(id));
        ASSERT_TRUE(row) << id;
        auto* readout = test::find_named<QQuickItem>(row, "readout");
        ASSERT_TRUE(readout) << id;
        readouts.push_back(readout->property("text").toString().toStdString());
        // A readout wider than the value box's least width shortens the
        // strip; it never runs past the row's edge.
        const QRectF r = readout->mapRectToScene(QRectF(0, 0, readout->width(), readout->height()));
        // Row and readout have different parents, so both rectangles are mapped to the scene
        // before their edges are compared. Half a pixel is allowed for rounding in the layout.
        const QRectF box = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        EXPECT_LE(r.right(), box.right() + 0.5) << id;
    }
    EXPECT_EQ(readouts, (std::vector<std::string>{"440 Hz", "12.5 kHz"}));
}

}  // namespace
}  // namespace zyv::panels::spectrum
