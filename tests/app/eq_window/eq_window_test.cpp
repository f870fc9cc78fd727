// The equaliser window without its view: where bands sit and what pointer
// gestures make of them, the analyzer's rise, fall and hold on a fake clock,
// the preset files (stems, listing, reading, the current-preset tolerance)
// and the controller's calls on the shared equaliser, including the one
// deferred settings write after a drag.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <fstream>

#include "app/eq_presets/eq_presets.h"
#include "app/eq_window/eq_plot.h"
#include "app/eq_window/eq_window.h"
#include "core/settings/paths.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "library_rig.h"
#include "panel_api_support.h"
#include "playback/engine/engine.h"
#include "services/player/eq_control.h"

namespace zyv::eq_window {
namespace {

namespace fs = std::filesystem;
using panel_api::testing::wait_for;

// The equaliser lives in the process, not in a window, so values set by one test would still be
// there in the next. The controller tests count on what this leaves: gains at 0, default
// frequencies and Q, and the equaliser off.
void reset_eq() {
    services::flatten_eq();
    services::reset_eq_shape();
    services::set_eq_enabled(false);
}

void clear_presets() {
    // The overload taking an error code is used so that a folder that cannot be removed does not
    // end the test with an exception.
    std::error_code ec;
    // Only the private home's presets: never a folder this test did not make.
    if (core::eq_presets_dir().string().starts_with(core::testing::temp_home().string()))
        fs::remove_all(core::eq_presets_dir(), ec);
    // The folder has to exist even when empty, because several tests write presets with a plain
    // ofstream, which fails silently when its folder is missing.
    fs::create_directories(core::eq_presets_dir());
}

// A file that cannot be opened reads as an empty string, so a missing preset shows up as a failed
// text comparison.
std::string read(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both fractions run from the top left corner. x is logarithmic over 20 Hz to 20 kHz: ln(1000 /
// 20) / ln(1000) = 0.5663. y falls from +18 dB to -18 dB: (18 - 6) / 36 = 1/3.
TEST(EqPlot, BandPositions) {
    const struct {
        float freq, gain, x, y;
    } cases[] = {
        {1000, 6, 0.5663f, 1.0f / 3},
        {20, 0, 0, 0.5f},
        {10, 30, 0, 0},  // below 20 Hz and above +18 dB: the edges
        {40000, -30, 1, 1},
        {20000, -18, 1, 1},
    };
    for (const auto& c : cases) {
        const PlotPoint p = band_fraction(c.freq, c.gain);
        EXPECT_NEAR(p.x, c.x, 1e-4) << c.freq;
        EXPECT_NEAR(p.y, c.y, 1e-4) << c.gain;
    }
}

TEST(EqPlot, HitsTheNearestWithinTwentyPixelsLowerIndexOnATie) {
    std::array<PlotPoint, 10> points{};
    // Points 60 px apart cannot both be within 20 px of one pointer, so the tie can only come from
    // points 3 and 4, moved to 320 and 330 below.
    for (std::size_t i = 0; i < 10; ++i) points[i] = {100.0f + 60.0f * float(i), 75};
    points[3] = {320, 75};
    points[4] = {330, 75};
    EXPECT_EQ(hit_band(points, {325, 75}), 3u) << "exactly between: the lower index";
    EXPECT_EQ(hit_band(points, {329, 75}), 4u);
    EXPECT_EQ(hit_band(points, {100, 95}), 0u) << "20 px away still hits";
    EXPECT_EQ(hit_band(points, {100, 95.5f}), std::nullopt);
    EXPECT_EQ(hit_band(points, {0, 0}), std::nullopt);
}

// The plot spans 36 dB over 150 px, so a pixel is 0.24 dB and y = 62.5 means 18 - 15 = 3 dB. A
// drag stops at 12 dB either way, although the axis itself reaches 18.
TEST(EqPlot, DragsAndWheel) {
    const PlotRect plot{0, 0, 600, 150};
    const struct {
        PlotPoint pointer;
        float freq, gain;
    } cases[] = {
        {{300, -500}, freq_at(0.5f), 12},  // far above: +12, not +18
        {{300, 900}, freq_at(0.5f), -12},  // below the plot
        {{900, 75}, 20000, 0},             // past the right edge
        {{-50, 75}, 20, 0},                // left of the plot: the low end
        {{0, 25}, 20, 12},                 // +12 dB exactly
        {{600, 62.5f}, 20000, 3},
    };
    for (const auto& c : cases) {
        auto v = drag_values(c.pointer, {0, 0}, plot);
        ASSERT_TRUE(v);
        // The tolerance grows with the frequency, 2 Hz at 20000 but 0.002 Hz at 20, because a
        // single absolute limit would be too loose at the low end or too tight at the high one.
        EXPECT_NEAR(v->freq, c.freq, c.freq * 1e-4) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(v->gain, c.gain, 1e-4) << c.pointer.x << "," << c.pointer.y;
    }
    // The grab offset is taken off the pointer.
    EXPECT_NEAR(drag_values({310, 75}, {10, 0}, plot)->freq, freq_at(0.5f), 0.01f);
    EXPECT_FALSE(drag_values({1, 1}, {0, 0}, std::nullopt)) << "not painted yet";
    EXPECT_FALSE(drag_values({1, 1}, {0, 0}, PlotRect{0, 0, 0, 150})) << "no size";
    // One line multiplies Q by the cube root of 1.12, about 1.0385, and a line the other way
    // divides by it, so up and down cancel out. With the last argument true the amount is in
    // pixels, 20 to a line.
    EXPECT_NEAR(wheel_q(1.0f, 1, false), 1.0385f, 1e-4);
    EXPECT_NEAR(wheel_q(1.0385f, -1, false), 1.0f, 1e-4);
    EXPECT_NEAR(wheel_q(1.0f, 60, true), 1.12f, 1e-4) << "60 px are three lines";
}

TEST(EqPlot, AxisLabelsAndFftSizes) {
    const auto labels = axis_labels();
    std::vector<std::string> texts;
    for (const auto& l : labels) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"20", "50", "100", "200", "500", "1k", "2k", "5k",
                                               "10k", "20k"}));
    // The first and last labels carry opposite signs and the one checked between them carries 0,
    // so code that reorders the labels must keep the alignment with the ends.
    EXPECT_EQ(labels.front().align, -1);
    EXPECT_EQ(labels.back().align, 1);
    EXPECT_EQ(labels[5].align, 0);
    EXPECT_NEAR(labels[5].x, 0.5663f, 1e-3);
    // A size is rounded up to the next power of two and kept within 512 to 16384: 513 becomes
    // 1024, 3000 becomes 4096, and 1048576 is cut to 16384. Labels count in units of 1024 from
    // there up.
    const struct {
        std::uint64_t given;
        std::size_t size;
        const char* label;
    } sizes[] = {{0, 512, "512 FFT"},         {512, 512, "512 FFT"},  {513, 1024, "1k FFT"},
                 {3000, 4096, "4k FFT"},      {8192, 8192, "8k FFT"}, {16384, 16384, "16k FFT"},
                 {1u << 20, 16384, "16k FFT"}};
    for (const auto& s : sizes) {
        EXPECT_EQ(normalise_fft(s.given), s.size) << s.given;
        EXPECT_EQ(fft_label(normalise_fft(s.given)), s.label) << s.given;
    }
}

// The weights are 1 2 3 4 3 2 1, divided by the sum of those that fall on existing bars: 16 in the
// middle, 10 for the first bar. Dividing by 16 everywhere would make a flat level sag at both
// ends.
TEST(EqPlot, SmoothingKeepsALevelAndSpreadsAPeak) {
    std::array<float, kBars> flat{}, out{};
    flat.fill(0.5f);
    smooth_levels(flat, out);
    for (float v : out) EXPECT_NEAR(v, 0.5f, 1e-6);
    std::array<float, kBars> peak{};
    peak[0] = 1;
    smooth_levels(peak, out);
    EXPECT_NEAR(out[0], 4.0f / 10, 1e-6) << "weights 4 3 2 1 at the end";
    EXPECT_NEAR(out[3], 1.0f / 16, 1e-6);
    // Bar 4 is one step beyond the reach of three bars, so it gets exactly nothing from the peak.
    EXPECT_EQ(out[4], 0.0f);
}

// A feed whose every magnitude is `level` (linear), counter moved by hand.
struct FakeFeed {
    float magnitude = 1;
    // The analyzer takes a new block only when this number changes. A test that changes the
    // magnitude must raise it too, or the bars go on falling from the old block.
    std::uint64_t generation = 1;
    bool held = false;
    bool fails = false;
    AnalyzerFeed feed() const {
        AnalyzerFeed f;
        f.rate = 48000;
        f.generation = generation;
        f.held = held;
        // The values are copied into the closure, so a feed already handed out keeps its own
        // magnitude and does not depend on this object staying alive.
        const float m = magnitude;
        const bool fail = fails;
        // A transform of n samples is answered with n / 2 magnitudes; null stands for a spectrum
        // that could not be made.
        f.spectrum = [m, fail](std::size_t n) -> std::shared_ptr<const std::vector<float>> {
            if (fail) return nullptr;
            return std::make_shared<const std::vector<float>>(n / 2, m);
        };
        return f;
    }
};

TEST(EqAnalyzer, RisesAtOnceFallsAtOnePointSixHoldsWhilePaused) {
    Analyzer a(core::AnalyzerStyle::bars, 4096, 0.0);
    FakeFeed feed;
    EXPECT_FALSE(a.step(std::nullopt, 0.05)) << "no player";
    // Magnitude 1: 0 dB, level 78 / 72 clamped to 1.
    EXPECT_TRUE(a.step(feed.feed(), 0.05));
    for (float l : a.levels()) EXPECT_EQ(l, 1.0f);
    // Paused: frozen, and no frames asked for.
    feed.held = true;
    EXPECT_FALSE(a.step(feed.feed(), 0.5));
    // Every bin has the same magnitude, so all bars stand equally high and one index can speak for
    // the rest.
    EXPECT_EQ(a.levels()[10], 1.0f);
    // Stopped: falls 1.6 per second, a step counting at most 0.1 s.
    feed.held = false;
    // The held step at 0.5 still moved the analyzer's clock on. Only 0.05 s count here, a fall of
    // 0.08 to 0.92; counting from the first step would have given a larger drop.
    EXPECT_TRUE(a.step(feed.feed(), 0.55));
    EXPECT_NEAR(a.levels()[10], 1.0f - 1.6f * 0.05f, 1e-5);
    // 4.45 s have passed but 0.1 s is counted, so the bars drop by 0.16 to 0.76 and do not vanish
    // after a stall.
    EXPECT_TRUE(a.step(feed.feed(), 5.0));
    EXPECT_NEAR(a.levels()[10], 1.0f - 1.6f * 0.15f, 1e-5);
    double now = 5.0;
    int steps = 0;
    while (a.step(feed.feed(), now += 0.1)) ++steps;
    // From 0.76 the bars go to 0.60, 0.44, 0.28 and 0.12. The fifth step reaches zero and returns
    // false, which ends the loop without being counted.
    EXPECT_EQ(steps, 4) << "gone within 1 / 1.6 s of falling";
    for (float l : a.levels()) EXPECT_EQ(l, 0.0f);
    // A silent fresh block gives a level below zero: nothing rises.
    feed.magnitude = 0;
    feed.generation = 2;
    EXPECT_FALSE(a.step(feed.feed(), now += 0.1));
    // -39 dB: level (−39 + 78) / 72; a fall keeps the higher of the two.
    feed.magnitude = std::pow(10.0f, -39.0f / 20);
    feed.generation = 3;
    // The new level, 39 / 72 = 0.54, is above the fallen one at zero, so it is taken at once.
    EXPECT_TRUE(a.step(feed.feed(), now += 0.1));
    EXPECT_NEAR(a.levels()[50], 39.0f / 72, 1e-4);
    // A spectrum that cannot be made leaves the bars as they were.
    feed.fails = true;
    feed.generation = 4;
    // The step still returns true because the bars are standing, and the failed block does not
    // make them fall either.
    EXPECT_TRUE(a.step(feed.feed(), now += 0.1));
    EXPECT_NEAR(a.levels()[50], 39.0f / 72, 1e-4);
    EXPECT_FALSE(a.set_fft_size(4096)) << "the same size changes nothing";
    EXPECT_TRUE(a.set_fft_size(5000));
    EXPECT_EQ(a.fft_size(), 8192u);
}

class EqPresets : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests of this fixture and of the one derived from it compare English texts such as "Band
        // 6", so the language is set before anything is built.
        i18n::select_locale(std::string("en-CA"));
        clear_presets();
        reset_eq();
    }
    static eq_presets::Bands flat() {
        eq_presets::Bands b{};
        for (std::size_t i = 0; i < 10; ++i) b[i] = {net::kAutoEqBands[i], 0, net::kDefaultFilterQ};
        return b;
    }
};

TEST_F(EqPresets, StemsListingAndTheFlatFile) {
    const struct {
        const char* name;
        // Characters unfit for a file name turn into spaces, and the ends are trimmed. A name of
        // which nothing is left, like "...", falls back to "preset", so a stem is not empty.
        const char* stem;
    } stems[] = {{"  a/b:c  ", "a b c"}, {"...", "preset"}, {"Rock", "Rock"}, {"\"x*?|\"", "x"}};
    for (const auto& s : stems) EXPECT_EQ(eq_presets::preset_stem(s.name), s.stem) << s.name;

    QSignalSpy announced(&services::EqSignals::instance(), &services::EqSignals::presets_changed);
    const auto bands = flat();
    // The stem is returned, not the typed name, and the heading inside the file uses the stem as
    // well.
    EXPECT_EQ(eq_presets::save_eq_preset("  a/b:c  ", {bands.begin(), bands.end()}, std::nullopt),
              "a b c");
    EXPECT_EQ(eq_presets::save_eq_preset("...", {bands.begin(), bands.end()}, std::nullopt),
              "preset");
    EXPECT_EQ(eq_presets::save_eq_preset("Flat", {bands.begin(), bands.end()}, std::nullopt),
              "Flat");
    EXPECT_EQ(announced.count(), 3);
    EXPECT_TRUE(read(core::eq_presets_dir() / "a b c.txt").starts_with("# a b c\n"));
    const std::string text = read(core::eq_presets_dir() / "Flat.txt");
    EXPECT_TRUE(text.starts_with("# Flat\nFilter 1: ON PK Fc 32.0 Hz Gain 0.00 dB Q 1.41\n"))
        << text;
    EXPECT_NE(text.find("Filter 10: ON PK Fc 16000.0 Hz Gain 0.00 dB Q 1.41\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(core::eq_presets_dir() / "Flat.txt.tmp"));

    // The ending matches in either case and equal stems are listed once, so the two Rock files
    // give one entry and notes.md gives none. "B" and "b" stay apart, with capitals sorted first,
    // which needs a file system that tells case apart.
    for (const char* other : {"Rock.TXT", "Rock.txt", "b.txt", "B.txt", "notes.md"})
        std::ofstream(core::eq_presets_dir() / other) << "Filter 1: ON PK Fc 100 Hz Gain 1 dB\n";
    EXPECT_EQ(eq_presets::list_eq_presets(),
              (std::vector<std::string>{"B", "Flat", "Rock", "a b c", "b", "preset"}));
}

TEST_F(EqPresets, TenFiltersAreBandsOtherTextsAreGains) {
    std::string ten = "# Ten\n";
    for (int i = 0; i < 10; ++i)
        ten += "Filter " + std::to_string(i + 1) + ": ON PK Fc " + std::to_string(100 * (i + 1)) +
               " Hz Gain 1.5 dB Q 0.8\n";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // preset is read below.
    std::ofstream(core::eq_presets_dir() / "Ten.txt") << ten;
    std::ofstream(core::eq_presets_dir() / "Eleven.txt")
        << ten << "Filter 11: ON PK Fc 16000 Hz Gain -4 dB Q 3\n";
    std::ofstream(core::eq_presets_dir() / "Junk.txt") << "# nothing\n";
    auto t = eq_presets::read_eq_preset("Ten");
    ASSERT_TRUE(t);
    EXPECT_EQ((*t)[3], (net::ParametricFilter{400, 1.5f, 0.8f}));
    auto e = eq_presets::read_eq_preset("Eleven");
    ASSERT_TRUE(e);
    // Exactly ten filters are taken over as they are. With eleven, the filter at 16000 Hz only
    // contributes its gain of -4 to the last band, and its Q of 3 gives way to the default.
    EXPECT_EQ((*e)[9], (net::ParametricFilter{16000, -4, net::kDefaultFilterQ}));
    EXPECT_EQ((*e)[0].freq, 32.0f) << "eleven filters: gains at the default bands";
    EXPECT_FALSE(eq_presets::read_eq_preset("Junk"));
    EXPECT_FALSE(eq_presets::read_eq_preset("Missing"));
}

TEST_F(EqPresets, DeletingAMissingFileWarnsNothing) {
    panel_api::testing::LogLines log{"zyv::eq_presets"};
    QSignalSpy announced(&services::EqSignals::instance(), &services::EqSignals::presets_changed);
    eq_presets::delete_eq_preset("Gone");
    // The change is announced even though no file was removed, so listeners refresh a list that
    // still shows the missing preset.
    EXPECT_EQ(announced.count(), 1);
    EXPECT_TRUE(log.lines().empty());
}

class EqController : public EqPresets {
protected:
    void SetUp() override {
        // The override hides the base version, so it has to be called here; without it, presets
        // and band values from earlier tests would leak in.
        EqPresets::SetUp();
        panel_api::testing::gui_app();
    }
};

TEST_F(EqController, GesturesOnThePlot) {
    EqWindow w({});
    // Before a paint there are no positions: every point sits at the origin.
    w.press(0, 0, 1);
    // All ten points tie at distance 0, and the lower index wins.
    EXPECT_EQ(w.drag_band(), 0) << "a drag with no grab offset";
    w.move(300, 10);
    EXPECT_EQ(services::eq_band_gain(0), 0.0f) << "moves change nothing before a paint";
    w.release();
    EXPECT_EQ(w.drag_band(), -1);

    w.setPlotBounds(600, 150);
    // The x fraction 0.5663 times 600 is about 339.8, and y = 75 is the middle of the plot, 0 dB.
    const PlotPoint band5 = {band_fraction(1000, 0).x * 600, 75};
    w.press(band5.x + 3, band5.y, 1);
    EXPECT_EQ(w.selected_band(), 5);
    EXPECT_EQ(w.drag_band(), 5);
    w.move(band5.x + 3, -400);  // far above, the 3 px grab kept
    EXPECT_EQ(services::eq_band_gain(5), 12.0f);
    // Without taking off the 3 px grab the band would land near 1035 Hz, since 3 / 600 of the axis
    // is a factor of about 1.035.
    EXPECT_NEAR(services::eq_band_freq(5), 1000.0f, 1.0f);
    w.move(900, 75);
    EXPECT_EQ(services::eq_band_freq(5), 20000.0f);
    w.release();
    EXPECT_EQ(w.band_heading(), "Band 6");

    // A wheel step over band 2 widens nothing but multiplies its Q and selects it.
    const PlotPoint band2 = {band_fraction(125, 0).x * 600, 75};
    w.wheel(band2.x, band2.y, 1, false);
    EXPECT_EQ(w.selected_band(), 2);
    EXPECT_NEAR(services::eq_band_q(2), 1.4142135f * 1.0385f, 1e-3);
    w.wheel(5, 5, 1, false);  // over nothing
    EXPECT_EQ(w.selected_band(), 2);

    // A double press restores the band and starts no drag.
    const PlotPoint moved5 = {600, 75};  // 20 kHz, 0 dB
    // A point at 16000 Hz would sit near x = 580.6, also within 20 px of this press, so the
    // nearest point has to win and not merely the first one in reach.
    w.press(moved5.x, moved5.y, 2);
    EXPECT_EQ(w.drag_band(), -1);
    EXPECT_EQ(services::eq_band_freq(5), 1000.0f);
    EXPECT_EQ(services::eq_band_gain(5), 0.0f);

    // Flatten keeps frequencies and Q; Reset Bands keeps gains.
    services::set_eq_band_gain(1, 4);
    services::set_eq_band_freq(1, 70);
    w.flatten();
    EXPECT_EQ(services::eq_band_gain(1), 0.0f);
    EXPECT_EQ(services::eq_band_freq(1), 70.0f);
    // This and the reset check below rely on the wheel step above having changed band 2's Q.
    EXPECT_NE(services::eq_band_q(2), 1.4142135f);
    services::set_eq_band_gain(1, 4);
    w.resetBands();
    EXPECT_EQ(services::eq_band_gain(1), 4.0f);
    EXPECT_EQ(services::eq_band_freq(1), 64.0f);
    EXPECT_EQ(services::eq_band_q(2), 1.4142135f);

    // The band editor: a position and a typed frequency, both clamped.
    w.setFreqPosition(0.5);
    // The position applies to the selected band, still 5 after the double press. Halfway along the
    // logarithmic axis is 20 * sqrt(1000), about 632 Hz.
    EXPECT_NEAR(services::eq_band_freq(5), freq_at(0.5f), 0.01f);
    EXPECT_EQ(w.typedFreqPosition(5), 0.0);
    EXPECT_EQ(w.typedFreqPosition(90000), 1.0);
    EXPECT_NEAR(w.typedFreqPosition(1000), 0.5663, 1e-4);
}

TEST_F(EqController, TheOpenCountFollowsTheWindow) {
    // The counter belongs to the whole process, so the test compares against its starting value.
    // Each window adds one and takes it off when destroyed; a plain flag would go out with the
    // first of two.
    const int before = playback::low_latency_counter().load();
    {
        EqWindow a({});
        EqWindow b({});
        EXPECT_EQ(playback::low_latency_counter().load(), before + 2);
    }
    EXPECT_EQ(playback::low_latency_counter().load(), before);
}

TEST_F(EqController, ADragIsSavedOnceAfterTheLastMove) {
    EqWindow w({});
    w.setPlotBounds(600, 150);
    // The stored gain is read, not assumed to be zero, since the file may hold what another test
    // wrote.
    const float before = core::load_settings().eq.gains.at(7);
    const PlotPoint band7 = {band_fraction(4000, 0).x * 600, 75};
    w.press(band7.x, band7.y, 1);
    // The pointer climbs 35 px, which at 0.24 dB a pixel is about 8.4 dB, well above the 5 dB
    // asked for below.
    for (int y = 74; y >= 40; --y) w.move(band7.x, y);
    w.release();
    const float dragged = services::eq_band_gain(7);
    EXPECT_GT(dragged, 5.0f);
    // Nothing is written while the event loop has not run the deferred save.
    EXPECT_EQ(core::load_settings().eq.gains.at(7), before);
    // Waiting runs the event loop, which lets the deferred save happen. The comparison is exact,
    // so the gain must come back from the file unchanged.
    ASSERT_TRUE(wait_for([&] { return core::load_settings().eq.gains.at(7) == dragged; }));
}

TEST_F(EqController, CurrentPresetToleranceSaveLoadAndDelete) {
    EqWindow w({});
    EXPECT_FALSE(w.can_save_preset());
    services::set_eq_band_gain(3, 2.5f);
    w.setPresetName("  Warm ");
    EXPECT_EQ(w.preset_name_for_action(), "Warm");
    w.savePreset();
    ASSERT_EQ(w.preset_names(), QStringList{"Warm"});
    EXPECT_EQ(w.current_eq_preset(), "Warm");
    // The field is emptied so that the checks below depend on the current preset alone and not on
    // a typed name.
    w.setPresetName("");
    // Moves under 0.01 keep it current, larger ones do not.
    services::set_eq_band_gain(3, 2.505f);
    EXPECT_EQ(w.current_preset_name(), "Warm");
    services::set_eq_band_gain(3, 2.52f);
    EXPECT_EQ(w.current_preset_name(), "");
    EXPECT_FALSE(w.can_save_preset());
    services::set_eq_band_gain(3, 2.5f);
    EXPECT_EQ(w.current_preset_name(), "Warm") << "current again when the bands return";

    // An empty name while a preset is current saves over that preset.
    fs::remove(core::eq_presets_dir() / "Warm.txt");
    // Whether a preset is current is judged by its remembered bands, not by its file, so saving is
    // still possible after the file is gone.
    ASSERT_TRUE(w.can_save_preset());
    w.savePreset();
    EXPECT_TRUE(fs::exists(core::eq_presets_dir() / "Warm.txt"));
    services::set_eq_band_gain(4, -1);
    // The gain set just before moved the bands away from Warm, so it is no longer current and the
    // name has to be typed to overwrite it.
    w.setPresetName("Warm");
    w.savePreset();
    w.setPresetName("");
    reset_eq();
    EXPECT_FALSE(services::eq_enabled());
    w.loadPreset("Warm");
    EXPECT_TRUE(services::eq_enabled()) << "loading switches the equaliser on";
    EXPECT_EQ(services::eq_band_gain(3), 2.5f);
    EXPECT_EQ(services::eq_band_gain(4), -1.0f);
    EXPECT_EQ(w.current_preset_name(), "Warm");

    // A vanished file is dropped from the list when chosen.
    std::ofstream(core::eq_presets_dir() / "Ghost.txt") << "Filter 1: ON PK Fc 100 Hz Gain 1 dB\n";
    // The file was written behind the window's back; becoming active makes it read the folder
    // again.
    w.activated();
    ASSERT_EQ(w.preset_names(), (QStringList{"Ghost", "Warm"}));
    fs::remove(core::eq_presets_dir() / "Ghost.txt");
    w.loadPreset("Ghost");
    EXPECT_EQ(w.preset_names(), QStringList{"Warm"});
    // The failed load leaves the bands alone, so Warm still matches them.
    EXPECT_EQ(w.current_preset_name(), "Warm");

    // Delete, even of a file already gone, clears the current preset.
    fs::remove(core::eq_presets_dir() / "Warm.txt");
    w.deleteCurrentPreset();
    EXPECT_EQ(w.current_preset_name(), "");
    EXPECT_TRUE(w.preset_names().isEmpty());

    // The export text names the preset as typed, unmade-safe.
    w.setPresetName("a/b");
    // The heading keeps the slash that a file stem would lose.
    EXPECT_TRUE(w.export_text().starts_with("# a/b\nFilter 1: ON PK Fc 32.0 Hz"));
    w.setPresetName("");
    EXPECT_TRUE(w.export_text().starts_with("# Equalizer\n"));
}

TEST_F(EqController, SpatialProfilesAndAFailedLoad) {
    // The fixture does not reset the spatial stage, which is shared like the bands, so it is
    // cleared before the window reads it.
    services::clear_impulse_response();
    services::set_convolver_enabled(false);
    EqWindow w({});
    EXPECT_EQ(w.speaker_count(), 0);
    EXPECT_EQ(w.profile_choices().size(), 9) << "no file entry without a file";
    EXPECT_EQ(w.profile_choices().front().toMap().value("label").toString(),
              "No IR loaded (Built-in Crossfeed)");
    w.selectProfile(0);
    EXPECT_FALSE(services::convolver_enabled()) << "none leaves the switch alone";

    const fs::path bad = core::data_dir() / "room.wav";
    std::ofstream(bad) << "not a wave file";
    w.loadImpulsePath(QString::fromStdString(bad.string()));
    EXPECT_TRUE(w.load_error().startsWith("Could not load impulse response: "))
        << w.load_error().toStdString();
    EXPECT_FALSE(w.profile_active()) << "the previous state stays";
    // Choosing a working profile clears the error of the failed load and switches the stage on.
    w.selectProfile(1);
    EXPECT_TRUE(w.load_error().isEmpty());
    EXPECT_TRUE(services::convolver_enabled());
    EXPECT_EQ(w.profile_value(), 1);
    EXPECT_TRUE(w.show_mode()) << "the built-in profiles are 14-channel";
    EXPECT_EQ(w.speaker_count(), 2);
    w.setSpatialMode(1);
    EXPECT_EQ(w.speaker_count(), 7);
    // Width 150 % reaches the player as 1.5; Reset keeps the trims.
    w.setMix(1, 150);
    EXPECT_FLOAT_EQ(services::convolver_stereo_width(), 1.5f);
    w.setSpeaker(3, -4.26);
    // Trims are rounded to a tenth of a decibel: -4.26 becomes -4.3.
    EXPECT_FLOAT_EQ(services::channel_gain_db(3), -4.3f);
    w.resetMix();
    EXPECT_FLOAT_EQ(services::convolver_stereo_width(), 1.0f);
    EXPECT_FLOAT_EQ(services::channel_gain_db(3), -4.3f);
    w.resetSpeakers();
    EXPECT_FLOAT_EQ(services::channel_gain_db(3), 0.0f);
    // The stage is put back by hand for later tests. The checks above are all EXPECTs, so a failed
    // one does not skip this.
    w.setSpatialMode(0);
    services::clear_impulse_response();
    services::set_convolver_enabled(false);
}

TEST_F(EqController, AnalyzerChoicesAreStored) {
    EqWindow w({});
    w.setAnalyzer(1);
    EXPECT_EQ(core::load_settings().eq.analyzer, core::AnalyzerStyle::bars);
    w.setFftSize(2048);
    EXPECT_EQ(core::load_settings().eq.fft_size, 2048u);
    // The odd value is a marker planted past the window. Had the next call written its unchanged
    // size, 2048 would have replaced it.
    core::update_settings([](core::Settings& s) { s.eq.fft_size = 999; });
    w.setFftSize(2048);  // already 2048: nothing written
    EXPECT_EQ(core::load_settings().eq.fft_size, 999u);
    EqWindow again({});
    EXPECT_EQ(again.analyzer_mode(), 1);
    EXPECT_EQ(again.fft_size(), 1024) << "the stored 999 rounded up";
}

}  // namespace
}  // namespace zyv::eq_window
