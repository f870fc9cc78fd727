// The spectrogram: its record, effective values and presets, the colour
// maps, columns from fed sines, the scrolling ring and its clock, the
// picture in every direction, gridlines and labels, its page, Behavior
// section and menu; then its view offscreen over a player's feed, found by
// objectName.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <limits>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "design/oklch.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/slider/slider_spec.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/panels.h"
#include "panels/spectrogram/spectrogram_config.h"
#include "panels/spectrogram/spectrogram_panel.h"
#include "panels/spectrogram/spectrogram_picture.h"
#include "services/player/player_rig.h"

namespace zyv::panels::spectrogram {
namespace {

constexpr double kPi = 3.14159265358979;
// Stands for an unusable stored or analysed value. The tests expect it to fall back to a default
// in the settings, to the low end in a colour map and to entry 0 in the picture.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The text must be valid JSON. In the cases that expect a refusal, the refusal has to come from
// config_from_json rather than from the parser.
core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// `frames` stereo frames of a full-scale sine at `hz`.
std::vector<float> sine(double hz, std::size_t frames, std::uint32_t rate = 48000) {
    std::vector<float> out(frames * 2);
    // Both channels get the same value, interleaved as left, right. The phase starts at zero on
    // every call, so a push of 800 frames at 1000 Hz ends after 16.67 cycles and the next one
    // jumps at the seam. Tests that only count columns do not mind; those that measure a level
    // need the analysed window to lie within one push.
    for (std::size_t i = 0; i < frames; ++i)
        out[2 * i] = out[2 * i + 1] = float(std::sin(2 * kPi * hz * double(i) / rate));
    return out;
}

// Rgb24 keeps red in its lowest byte, then green, then blue, which is the reverse of a 0xRRGGBB
// literal. The triple 41, 9, 64 is therefore stored as 0x400929.
std::array<int, 3> rgb(Rgb24 c) {
    return {int(c & 0xff), int(c >> 8 & 0xff), int(c >> 16 & 0xff)};
}

// The result points into `sections` and is good only while that vector lives and is not
// reassigned, so rows must be looked up again after a page is rebuilt. An id that is not on the
// page gives nullptr, and the first match wins.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

// The context is left at its defaults, with no player set, which is enough for tests of the page,
// the menu and the configuration. Tests that draw from a player's feed build their panel
// themselves.
std::shared_ptr<SpectrogramPanel> make_panel(SpectrogramConfig config = {}) {
    return std::make_shared<SpectrogramPanel>(*dock::find_panel_kind("spectrogram"),
                                              panel_api::PanelContext{}, std::move(config));
}

// The band holding `hz` in a log column over 20..20000 Hz.
std::size_t band_of(double hz, float lo = 20, float hi = 20000) {
    // The fraction of the logarithmic axis is scaled to the band count and truncated. With 256
    // bands 1000 Hz gives ln 50 / ln 1000 = 0.5663, times 256 = 144.98, so band 144, right below
    // the border to 145. 100 Hz gives 59 and 10000 Hz gives 230. `hz` must not be below `lo`, or
    // the value turns negative before the unsigned conversion.
    return std::size_t(std::log(hz / lo) / std::log(double(hi) / lo) * double(kBands));
}

// ---- record and colour maps

TEST(SpectrogramConfig, DefaultsKeyOrderAndReadingRules) {
    // Reading keeps 3000 although it is no power of two. The move to a usable size happens in
    // spectrogram_fft_size, so a saved file gives back what the user stored.
    auto c = core::config_from_json<SpectrogramConfig>(parse(R"({"fft_size": 3000})"));
    ASSERT_TRUE(c);
    SpectrogramConfig want = spectrogram_config_default();
    want.fft_size = 3000;
    EXPECT_EQ(*c, want) << "every other key at its default";
    EXPECT_EQ(c->fft_size, 3000u) << "kept as read";
    EXPECT_EQ(c->direction, Orientation::right);
    EXPECT_EQ(c->colormap, SpectrogramColormap::magma);
    const auto json = core::config_to_json(spectrogram_config_default());
    std::vector<std::string> keys;
    for (const auto& [k, v] : json->items()) keys.push_back(k);
    const std::vector<std::string> own = {"fft_size", "lo_hz",   "hi_hz",    "log_scale", "floor_db",
                                          "ceil_db",  "speed",   "history",  "colormap",  "direction",
                                          "grid",     "labels",  "freeze"};
    // The chrome's keys come before the panel's own, so only the tail of the list is compared and
    // the chrome may gain keys without touching this test. The size check has to stop the test
    // first, because the subtraction from end() below needs at least that many keys.
    ASSERT_GE(keys.size(), own.size());
    EXPECT_EQ(std::vector<std::string>(keys.end() - std::ptrdiff_t(own.size()), keys.end()), own);
    struct Case {
        const char* json;
        bool ok;
    };
    // One bad value refuses the whole object: a whole number written as 4096.0, a negative count,
    // an unknown enum name, or 0 where a boolean belongs. An unknown key such as window_ms is
    // simply passed over.
    for (const Case& k : {Case{R"({"lo_hz": 20})", true}, Case{R"({"fft_size": 4096.0})", false},
                          Case{R"({"history": -1})", false}, Case{R"({"colormap": "jet"})", false},
                          Case{R"({"direction": "up"})", false}, Case{R"({"grid": 0})", false},
                          Case{R"({"window_ms": 3})", true}})
        EXPECT_EQ(bool(core::config_from_json<SpectrogramConfig>(parse(k.json))), k.ok) << k.json;
    SpectrogramConfig odd;
    odd.chrome.title = "";
    odd.history = 5000;
    odd.colormap = SpectrogramColormap::cover;
    odd.direction = Orientation::top;
    auto back = core::config_from_json<SpectrogramConfig>(*core::config_to_json(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, odd);
}

TEST(SpectrogramConfig, EffectiveValues) {
    struct Fft {
        std::uint64_t stored;
        std::size_t used;
    };
    // The size in use is a power of two from 1024 to 8192. 3000 becomes 4096 although 2048 is
    // closer by difference, and 100 and 20000 land on the two limits.
    for (const Fft& k : {Fft{3000, 4096}, Fft{100, 1024}, Fft{20000, 8192}, Fft{2048, 2048}})
        EXPECT_EQ(spectrogram_fft_size(k.stored), k.used) << k.stored;
    struct Bounds {
        float lo, hi, want_lo, want_hi;
    };
    // The range in use lies within 10..24000 Hz and spans at least an octave. For 5000..6000 the
    // high end is raised to 10000. For 15000..24000 doubling would pass the limit at 30000, so the
    // low end drops to 12000 instead. Each NaN takes its own default.
    for (const Bounds& k : {Bounds{5000, 6000, 5000, 10000}, Bounds{15000, 24000, 12000, 24000},
                            Bounds{1, 30000, 10, 24000}, Bounds{kNaN, kNaN, 20, 20000}})
        EXPECT_EQ(spectrogram_bounds(k.lo, k.hi), std::pair(k.want_lo, k.want_hi))
            << k.lo << ".." << k.hi;
    EXPECT_EQ(effective_floor(-30), -40.0f);
    EXPECT_EQ(effective_floor(kNaN), -90.0f);
    // The ceiling comes first and the stored floor second, and the function limits the floor
    // itself: -30 counts as -40, and 6 dB above that is -34. In the next line the floor is far
    // away and the ceiling's own lower limit of -40 decides. In the last one -45 + 6 = -39 lies
    // above that limit and wins.
    EXPECT_EQ(effective_ceiling(-45, -30), -34.0f) << "at least 6 dB above the floor";
    EXPECT_EQ(effective_ceiling(-50, -90), -40.0f);
    EXPECT_EQ(effective_ceiling(-50, -45), -39.0f);
    SpectrogramConfig c;
    c.speed = 500;
    c.history = 10;
    const SpectrogramSettings e = effective_settings(c);
    EXPECT_EQ(e.speed, 120.0f);
    EXPECT_EQ(e.history, 128u);
}

TEST(SpectrogramConfig, BoundSlidersKeepAnOctave) {
    SpectrogramConfig c;
    c.hi_hz = 1000;
    // Position 1 is the slider's right end, 24000 Hz, but the low bound may go no higher than half
    // the high one: 1000 / 2 = 500. The high bound mirrors this below: position 0 would be 10 Hz
    // and is held at twice 500.
    set_low_bound_from_slider(c, 1);
    EXPECT_EQ(c.lo_hz, 500.0f);
    c.lo_hz = 500;
    c.hi_hz = 20000;
    set_high_bound_from_slider(c, 0);
    EXPECT_EQ(c.hi_hz, 1000.0f);
    set_high_bound_from_slider(c, 1);
    EXPECT_NEAR(c.hi_hz, 24000.0f, 0.5f);
    EXPECT_NEAR(bound_position(10), 0.0f, 1e-6f);
    EXPECT_NEAR(bound_position(24000), 1.0f, 1e-6f);
}

TEST(SpectrogramConfig, Presets) {
    const auto presets = spectrogram_builtin_presets();
    std::vector<std::string> names;
    for (const auto& p : presets) names.push_back(p.first);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "spectrogram-preset-lab", "spectrogram-preset-waterfall",
                         "spectrogram-preset-ambient", "spectrogram-preset-low-end"}));
    // The checks below index up to presets[3], so a wrong count must end the test here.
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].second.colormap, SpectrogramColormap::grayscale);
    EXPECT_FALSE(presets[0].second.log_scale);
    EXPECT_EQ(presets[0].second.floor_db, -110.0f);
    EXPECT_EQ(presets[1].second.direction, Orientation::top);
    EXPECT_EQ(presets[1].second.history, 1024u);
    EXPECT_FALSE(presets[2].second.grid);
    EXPECT_EQ(presets[2].second.speed, 10.0f);
    EXPECT_EQ(presets[3].second.hi_hz, 2000.0f);
    EXPECT_EQ(presets[3].second.colormap, SpectrogramColormap::ice);
}

TEST(SpectrogramColours, StopTables) {
    const design::Palette p = design::dark_palette();
    using M = SpectrogramColormap;
    struct Case {
        M map;
        float t;
        std::array<int, 3> want;
    };
    // A value between two stops is blended and rounded, so 0.5 in grey is 127.5 and becomes 128.
    // Values outside 0..1 take the nearest end, and NaN takes the low end. The picture uses a
    // table of entries instead, which is why the same 0.5 is 127 there.
    for (const Case& k : {Case{M::grayscale, 0.5f, {128, 128, 128}},
                          Case{M::magma, 0.125f, {41, 9, 64}}, Case{M::magma, 0, {0, 0, 4}},
                          Case{M::ice, 1, {230, 250, 255}}, Case{M::ice, 1.5f, {230, 250, 255}},
                          Case{M::ice, -1, {0, 2, 16}}, Case{M::viridis, kNaN, {68, 1, 84}},
                          Case{M::viridis, 1, {253, 231, 37}}})
        EXPECT_EQ(rgb(spectrogram_colormap_sample(k.map, k.t, p)), k.want)
            << int(k.map) << " at " << k.t;
}

TEST(SpectrogramColours, DerivedMapsRunFromTheBackgroundToTheStrongestContrast) {
    auto lightness = [](Rgb24 c) {
        const auto [r, g, b] = rgb(c);
        // The bytes are repacked because rgb_hex wants red in the highest place while Rgb24 has it
        // in the lowest. Without the swap, red and blue would trade places and the lightness would
        // come out wrong.
        return design::oklch_from_color(design::rgb_hex(unsigned(r << 16 | g << 8 | b))).l;
    };
    const design::Palette dark = design::dark_palette(), light = design::light_palette();
    const auto bg_dark = design::oklch_from_color(dark.bg_root).l;
    EXPECT_NEAR(lightness(spectrogram_colormap_sample(SpectrogramColormap::theme, 0, dark)), bg_dark,
                0.02f)
        << "the low end is a grey of the background's lightness";
    const auto [r0, g0, b0] = rgb(spectrogram_colormap_sample(SpectrogramColormap::theme, 0, dark));
    EXPECT_LE(std::abs(r0 - g0) + std::abs(g0 - b0), 3);
    EXPECT_GT(lightness(spectrogram_colormap_sample(SpectrogramColormap::theme, 1, dark)), 0.9f)
        << "a dark theme ends light";
    EXPECT_LT(lightness(spectrogram_colormap_sample(SpectrogramColormap::cover, 1, light)), 0.1f)
        << "a light theme ends dark";
    // Starting at -1 lets the first sample pass, since a lightness is not negative. After that
    // each step must be strictly lighter, so a flat stretch or a dip in the map fails as well.
    float previous = -1;
    for (float t : {0.0f, 0.3f, 0.6f, 0.8f, 1.0f}) {
        const float l = lightness(spectrogram_colormap_sample(SpectrogramColormap::theme, t, dark));
        EXPECT_GT(l, previous) << t;
        previous = l;
    }
}

// ---- analysis

TEST(SpectrogramAnalysis, AFullScaleSineLightsItsBand) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    feed->push(sine(1000, 8192));
    const SpectrogramSettings e = effective_settings({});
    auto m = feed->spectrum(e.fft_size);
    ASSERT_TRUE(m);
    std::vector<float> column(kBands);
    spectrogram_column(*m, 48000, e, column);
    const std::size_t k = band_of(1000);
    float best = 0;
    // 1000 Hz sits at 144.98 on the band scale, almost on a border, so the peak may show in the
    // neighbouring band. The best of three bands is taken rather than a single one.
    for (std::size_t i = k - 1; i <= k + 1; ++i) best = std::max(best, column[i]);
    EXPECT_NEAR(best, 1.0f, 1e-3f) << "0 dB is above the -20 dB ceiling";
    EXPECT_LT(column[band_of(100)], 0.3f) << "far below the tone";
    EXPECT_LT(column[band_of(10000)], 0.3f) << "far above it";

    // Magnitudes as levels: -20 dB is the ceiling, -90 dB the floor, the middle between.
    std::vector<float> flat(2048, std::pow(10.0f, -55.0f / 20));
    spectrogram_column(flat, 48000, e, column);
    EXPECT_NEAR(column[100], 0.5f, 1e-3f);
    // Above the Nyquist frequency the top bin repeats.
    SpectrogramSettings high = e;
    high.hi = 24000;
    std::vector<float> ramp(2048);
    // Only the last bin is set, to 0.1 or -20 dB. At 22050 Hz the spectrum ends at 11025 Hz, while
    // the two top bands of a 24000 Hz axis lie above 22000 Hz. They can only be lit, and be equal,
    // if bands past the end read that last bin.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = i + 1 == ramp.size() ? 0.1f : 0.0f;
    spectrogram_column(ramp, 22050, high, column);
    EXPECT_GT(column[255], 0.5f);
    EXPECT_EQ(column[255], column[254]);
}

TEST(SpectrogramAnalysis, ColumnsFollowTheClock) {
    auto feed = services::analysis_feed_new();
    SpectrogramState s;
    SpectrogramConfig c;
    feed->push(sine(1000, 8192));
    double t = 0;
    // The first update only gives the clock its starting point. Afterwards each frame of 1/60 s
    // owes 40 / 60 = 0.67 columns, so some frames push one and others none, and the fraction has
    // to be carried over for the sum to reach 40.
    spectrogram_update(s, *feed, c, false, t);
    int pushed = 0;
    for (int f = 0; f < 60; ++f) {
        feed->push(sine(1000, 800));
        const auto before = s.write_index;
        spectrogram_update(s, *feed, c, false, t += 1.0 / 60);
        // write_index wraps at the history length, 512 here, so the difference is taken modulo
        // that length: from 510 to 2 counts as 4. A frame that pushed a whole history would read
        // as 0, which the time cap rules out.
        pushed += int((s.write_index + 512 - before) % 512);
    }
    EXPECT_EQ(pushed, 40) << "40 columns a second";
    EXPECT_TRUE(s.animating);
    // A paint after a second's pause owes 0.1 s: 4 columns.
    feed->push(sine(1000, 800));
    auto before = s.write_index;
    spectrogram_update(s, *feed, c, false, t += 1.0);
    EXPECT_EQ((s.write_index + 512 - before) % 512, 4u);

    SpectrogramConfig fast;
    fast.speed = 120;
    fast.history = 128;
    SpectrogramState f;
    spectrogram_update(f, *feed, fast, false, 0);
    feed->push(sine(1000, 800));
    before = f.write_index;
    // The step of 0.1 s is the longest one counted, and at 120 columns a second it owes 12. The
    // modulus below is 128 because this configuration has a shorter ring.
    spectrogram_update(f, *feed, fast, false, 0.1);
    EXPECT_EQ((f.write_index + 128 - before) % 128, 12u);
}

TEST(SpectrogramAnalysis, SilenceScrollsInThenPushingStops) {
    auto feed = services::analysis_feed_new();
    SpectrogramState s;
    SpectrogramConfig c;
    c.history = 128;
    c.speed = 60;
    feed->push(sine(1000, 8192));
    spectrogram_update(s, *feed, c, false, 0);
    double t = 0;
    // At 60 columns a second each frame pushes one column. Six frames are 0.1 s, still within the
    // 0.15 s during which a feed that has stopped is not yet taken as silent.
    for (int f = 0; f < 6; ++f) spectrogram_update(s, *feed, c, false, t += 1.0 / 60);
    EXPECT_EQ(s.silent_count, 0u) << "for 0.15 s the last column keeps scrolling in";
    int frames = 0;
    // silent_count grows with each silent column until the whole ring of 128 is silent, and then
    // the state stops asking for frames. The limit of 1000 only keeps a state that never comes to
    // rest from hanging the test.
    while (s.animating && frames < 1000) {
        spectrogram_update(s, *feed, c, false, t += 1.0 / 60);
        ++frames;
    }
    EXPECT_FALSE(s.animating);
    EXPECT_EQ(s.silent_count, 128u);
    const auto at_rest = s.write_index;
    spectrogram_update(s, *feed, c, false, t += 1.0 / 60);
    EXPECT_EQ(s.write_index, at_rest) << "a silent history takes no more silence";

    // Held and the feed standing: nothing moves; the feed moving while held scrolls.
    feed->push(sine(1000, 8192));
    // This update takes in the new audio before the hold begins. Otherwise the first held frame
    // would see a feed that has moved on and would scroll.
    spectrogram_update(s, *feed, c, false, t += 1.0 / 60);
    const auto held = s.write_index;
    for (int f = 0; f < 10; ++f) spectrogram_update(s, *feed, c, true, t += 1.0 / 60);
    EXPECT_EQ(s.write_index, held);
    EXPECT_FALSE(s.animating);
    feed->push(sine(1000, 800));
    spectrogram_update(s, *feed, c, true, t += 0.05);
    EXPECT_NE(s.write_index, held);
}

TEST(SpectrogramAnalysis, AnalysisChangesResetTheRingLooksDoNot) {
    auto feed = services::analysis_feed_new();
    SpectrogramState s;
    SpectrogramConfig c;
    feed->push(sine(1000, 8192));
    double t = 0;
    for (int f = 0; f < 10; ++f) spectrogram_update(s, *feed, c, false, t += 0.05);
    ASSERT_NE(s.write_index, 0u);
    c.colormap = SpectrogramColormap::ice;
    c.direction = Orientation::top;
    // Colour map and direction matter only when columns are drawn, and speed only to the ones
    // still to come. The floor is different: the ring stores levels already scaled between floor
    // and ceiling, so old and new columns could not stand side by side.
    c.speed = 41;
    spectrogram_update(s, *feed, c, false, t += 0.001);
    EXPECT_NE(s.write_index, 0u) << "looks and speed keep the columns";
    c.floor_db = -100;
    // A step of 1 ms owes only 0.04 columns, so a write_index of 0 shows the reset itself and is
    // not hidden by new columns. A cleared ring counts as fully silent, hence the silent_count of
    // 512.
    spectrogram_update(s, *feed, c, false, t += 0.001);
    EXPECT_EQ(s.write_index, 0u) << "a new floor clears the picture";
    EXPECT_EQ(s.silent_count, 512u);
}

// ---- the picture

design::Palette test_palette() {
    // Pure green gridlines and pure red label text let the pixel tests tell the two apart by
    // channel, whatever their alpha does over a black ground.
    design::Palette p = design::dark_palette();
    p.gridline = design::rgb_hex(0x00ff00);
    p.text_muted = design::rgb_hex(0xff0000);
    return p;
}

// A state whose newest column is lit in band 200 only and whose others are silent.
SpectrogramState lit_newest(const SpectrogramConfig& c) {
    auto feed = services::analysis_feed_new();
    SpectrogramState s;
    // An update on an empty feed gives the ring its size for this configuration, so it must come
    // before the ring is written by hand. The ring holds whole columns of kBands levels, one slot
    // after another, and write_index names the next slot to fill. The newest column is the one
    // before it.
    spectrogram_update(s, *feed, c, false, 0);
    s.column.assign(kBands, 0.0f);
    s.column[200] = 1.0f;
    s.ring.assign(s.ring.size(), 0.0f);
    std::copy(s.column.begin(), s.column.end(), s.ring.begin());
    s.write_index = 1;  // slot 0 is the newest
    s.dirty = true;
    return s;
}

TEST(SpectrogramPicture, NewColumnsEnterAtTheNamedEdge) {
    using O = Orientation;
    struct Case {
        O direction;
        int w, h, x, y;  // the picture's size and the newest lit cell
    };
    // Time runs along 512 pixels and frequency along 256. With top or bottom, band 200 is at x =
    // 200 and the newest row is 0 or 511. With left or right, low bands are at the bottom, so the
    // band is at y = 255 - 200 = 55.
    for (const Case& k : {Case{O::top, 256, 512, 200, 0}, Case{O::bottom, 256, 512, 200, 511},
                          Case{O::left, 512, 256, 0, 55}, Case{O::right, 512, 256, 511, 55}}) {
        SpectrogramConfig c;
        c.colormap = SpectrogramColormap::grayscale;
        c.direction = k.direction;
        SpectrogramState s = lit_newest(c);
        spectrogram_picture(s, c, test_palette());
        ASSERT_EQ(s.picture.width(), k.w) << int(k.direction);
        ASSERT_EQ(s.picture.height(), k.h);
        EXPECT_EQ(s.picture.pixel(k.x, k.y), 0xffffffffu) << int(k.direction);
        EXPECT_EQ(s.picture.pixel(k.w / 2, k.h / 2), 0xff000000u);
    }
    // The incremental path: a pushed column moves the kept ones one step.
    SpectrogramConfig c;
    c.colormap = SpectrogramColormap::grayscale;
    c.direction = O::right;
    SpectrogramState s = lit_newest(c);
    spectrogram_picture(s, c, test_palette());
    s.column.assign(kBands, 0.5f);
    // This imitates one push by hand: the column goes into the slot write_index names, and only
    // then does the index move on. `pushed` tells the painter how many columns are new, so it can
    // shift the kept picture by one and draw just the edge.
    std::copy(s.column.begin(), s.column.end(), s.ring.begin() + std::ptrdiff_t(s.write_index * kBands));
    s.write_index += 1;
    s.pushed = 1;
    s.dirty = true;
    spectrogram_picture(s, c, test_palette());
    EXPECT_EQ(s.picture.pixel(510, 55), 0xffffffffu) << "the older column moved left";
    EXPECT_EQ(qRed(s.picture.pixel(511, 10)), 127) << "the newest at the edge, 0.5 as entry 127";
    // A colour map change redraws the same columns.
    c.colormap = SpectrogramColormap::ice;
    // Neither `dirty` nor `pushed` is set again here. The painter has to notice the changed map
    // itself and recolour the kept columns too, so the older one now shows the top colour of ice,
    // 230, 250, 255.
    spectrogram_picture(s, c, test_palette());
    EXPECT_EQ(s.picture.pixel(510, 55), 0xffe6faffu);
}

TEST(SpectrogramPicture, ColourEntries) {
    SpectrogramConfig c;
    c.colormap = SpectrogramColormap::grayscale;
    c.direction = Orientation::bottom;
    SpectrogramState s = lit_newest(c);
    // Slot 0 is the newest column, so these are its bands 0 and 1, at x = 0 and 1 of the bottom
    // row. An entry is the level times 255, truncated: 0.999 gives 254.7 and thus 254, and only a
    // full 1.0 reaches 255.
    s.ring[0] = 0.999f;
    s.ring[1] = kNaN;
    spectrogram_picture(s, c, test_palette());
    EXPECT_EQ(qRed(s.picture.pixel(200, 511)), 255) << "1.0 is entry 255";
    EXPECT_EQ(qRed(s.picture.pixel(0, 511)), 254) << "0.999 is entry 254";
    EXPECT_EQ(qRed(s.picture.pixel(1, 511)), 0) << "a NaN is entry 0";
}

TEST(SpectrogramPicture, GridAndLabelsNeedRoom) {
    auto count = [](const QImage& image, auto test) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    auto green = [](QRgb p) { return qGreen(p) > 20 && qRed(p) < 10; };
    auto red = [](QRgb p) { return qRed(p) > 60; };
    struct Case {
        Orientation direction;
        int w, h;
        bool grid, labels;
    };
    // What counts is the length of the frequency axis, which is the height with right and the
    // width with bottom. At 20 px there is room for nothing, at 60 px for gridlines only, at 100
    // px for labels too.
    for (const Case& k : {Case{Orientation::right, 300, 60, true, false},
                          Case{Orientation::right, 300, 20, false, false},
                          Case{Orientation::right, 300, 100, true, true},
                          Case{Orientation::bottom, 300, 100, true, true}}) {
        SpectrogramConfig c;
        c.direction = k.direction;
        QImage image(k.w, k.h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&image);
            SpectrogramState s;  // nothing analysed: no picture, only the overlay
            spectrogram_paint(p, s, float(k.w), float(k.h), c, test_palette(), 1.0f);
        }
        EXPECT_EQ(count(image, green) > 0, k.grid) << k.w << "x" << k.h;
        EXPECT_EQ(count(image, red) > 0, k.labels) << k.w << "x" << k.h;
    }
    // Linear 20..20000 Hz across 300 px: ten gridlines (20, 50, 100, ... 20k).
    SpectrogramConfig c;
    c.direction = Orientation::bottom;
    // On a linear axis x is (f - 20) / 19980 * 300: 50 Hz falls at 0.5, 100 at 1.2, 200 at 2.7,
    // 500 at 7.2, 1k at 14.7 and 10k at 149.8. 20k would be at 300, one past the last pixel.
    c.log_scale = false;
    c.labels = false;
    QImage image(300, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        SpectrogramState s;
        spectrogram_paint(p, s, 300, 100, c, test_palette(), 1.0f);
    }
    std::vector<int> columns;
    for (int x = 0; x < 300; ++x)
        if (qGreen(image.pixel(x, 50)) > 20) columns.push_back(x);
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), 0) << "20 Hz at the left edge";
    EXPECT_EQ(std::count_if(columns.begin(), columns.end(), [](int x) { return x > 10; }), 4)
        << "1k, 2k, 5k and 10k stand apart (20k falls on the right edge)";
    EXPECT_GE(std::count_if(columns.begin(), columns.end(), [](int x) { return x < 10; }), 3)
        << "the low ones crowd the left edge";
}

// The ruler is kept between frames: after each change one state keeps
// painting, its frame must be what a fresh state paints.
TEST(SpectrogramPicture, AKeptRulerFollowsSizeRangeScaleAndFont) {
    struct Step {
        const char* what;
        int w, h;
        Orientation direction;
        float lo, hi;
        bool log_scale, labels;
        float text_scale;
        bool other_font;
    };
    using O = Orientation;
    // Each step changes one thing from the one before, so a failure names the input the kept ruler
    // ignored. The second step repeats the first to cover plain reuse.
    const Step steps[] = {
        {"first", 300, 100, O::right, 20, 20000, true, true, 1, false},
        {"same again", 300, 100, O::right, 20, 20000, true, true, 1, false},
        {"wider", 420, 100, O::right, 20, 20000, true, true, 1, false},
        {"taller", 420, 160, O::right, 20, 20000, true, true, 1, false},
        {"turned", 420, 160, O::bottom, 20, 20000, true, true, 1, false},
        {"narrower range", 420, 160, O::bottom, 200, 5000, true, true, 1, false},
        {"linear", 420, 160, O::bottom, 200, 5000, false, true, 1, false},
        {"labels off", 420, 160, O::bottom, 200, 5000, false, false, 1, false},
        {"labels on", 420, 160, O::bottom, 200, 5000, false, true, 1, false},
        {"larger text", 420, 160, O::bottom, 200, 5000, false, true, 1.8f, false},
        {"another font", 420, 160, O::bottom, 200, 5000, false, true, 1.8f, true},
    };
    const QFont app_font = QGuiApplication::font();
    auto frame = [](SpectrogramState& s, const Step& k) {
        SpectrogramConfig c;
        c.direction = k.direction;
        c.lo_hz = k.lo;
        c.hi_hz = k.hi;
        c.log_scale = k.log_scale;
        c.labels = k.labels;
        QImage image(k.w, k.h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        spectrogram_paint(p, s, float(k.w), float(k.h), c, test_palette(), k.text_scale);
        return image;
    };
    SpectrogramState kept;
    for (const Step& k : steps) {
        if (k.other_font) {
            QFont f = app_font;
            f.setFamily(QStringLiteral("DejaVu Serif"));
            QGuiApplication::setFont(f);
        }
        // The fresh state is painted after the font has been switched, so both frames use the same
        // font even where this family is not installed and another takes its place.
        SpectrogramState fresh;
        const QImage expected = frame(fresh, k);
        EXPECT_TRUE(frame(kept, k) == expected) << k.what;
    }
    // The font belongs to the whole application, so it is put back for the tests that run later.
    QGuiApplication::setFont(app_font);
}

// ---- the page, the Behavior section and the menu

TEST(SpectrogramPanel, PageRows) {
    const auto all = panel_kit::settings_search("");
    SpectrogramConfig c;
    c.fft_size = 3000;
    c.floor_db = -150;
    c.ceil_db = -50;
    auto panel = make_panel(c);
    auto page = panel->kind_page("Layout", all);
    std::vector<std::string> titles;
    for (const auto& s : page) titles.push_back(s.title_id);
    EXPECT_EQ(titles, (std::vector<std::string>{"viz-section-analysis",
                                                "spectrogram-section-picture",
                                                "viz-section-scale"}));
    // The page shows the values in use, not the stored ones: 3000 as 4096, -150 as the lowest
    // floor of -120, and -50 as the lowest ceiling of -40.
    EXPECT_EQ(find_row(page, "spectrogram-fft-size")->value, 4096.0f) << "the 4k chip";
    EXPECT_EQ(find_row(page, "spectrogram-floor")->value, -120.0f);
    EXPECT_EQ(find_row(page, "spectrogram-ceiling")->value, -40.0f);
    find_row(page, "spectrogram-fft-size")->set(1024);
    EXPECT_EQ(panel->config().fft_size, 1024u);
    find_row(page, "spectrogram-speed")->set(33.4f);
    EXPECT_EQ(panel->config().speed, 33.0f) << "stored as a whole number";
    panel->edit_config([](SpectrogramConfig& r) { r.lo_hz = 440; });
    // Rows are a snapshot of the configuration, so the page is built again after the edit. `low`
    // must come from the new page.
    page = panel->kind_page("Layout", all);
    const auto* low = find_row(page, "spectrogram-low-bound");
    ASSERT_EQ(low->kind, panel_api::SettingRow::Kind::Slider);
    // The slider's scale is filled only from what the row itself carries. If the row lacked its
    // limits or its frequency flag, the texts and fractions below would come out wrong.
    panel_kit::SliderSpec scale;
    scale.min = low->min;
    scale.max = low->max;
    scale.log = low->log;
    scale.frequency = low->frequency;
    EXPECT_EQ(panel_kit::slider_value_text(scale, low->value), "440 Hz");
    EXPECT_EQ(panel_kit::slider_value_text(scale, 12500), "12.5 kHz");
    EXPECT_EQ(panel_kit::slider_fraction(scale, 10), 0.0f);
    EXPECT_FLOAT_EQ(panel_kit::slider_fraction(scale, 24000), 1.0f);
    find_row(page, "spectrogram-low-bound")->set(15000);
    EXPECT_EQ(panel->config().lo_hz, 10000.0f) << "at most half the high bound";
    // A choice row is set by the position of its chip, and 4 is the theme map.
    find_row(page, "spectrogram-colormap")->set(4);
    EXPECT_EQ(panel->config().colormap, SpectrogramColormap::theme);
    auto hold = panel->behavior_sections(all);
    ASSERT_EQ(hold.size(), 1u);
    EXPECT_EQ(hold[0].title_id, "viz-section-playback");
    find_row(hold, "spectrogram-hold-on-pause")->set(0);
    EXPECT_FALSE(panel->config().freeze);
    EXPECT_TRUE(panel->behavior_sections(panel_kit::settings_search("cobalt")).empty());
}

TEST(SpectrogramPanel, MenuLogScaleClearsThePictureGridDoesNot) {
    auto panel = make_panel();
    auto menu = panel->popup_menu({}, {});
    EXPECT_EQ(menu.ids(), std::vector<std::string>{"library-menu-display"});
    const auto* grid = menu.find("spectrogram-grid");
    const auto* labels = menu.find("spectrogram-labels");
    const auto* log = menu.find("spectrogram-log-scale");
    ASSERT_TRUE(grid && labels && log);
    EXPECT_TRUE(grid->checked() && labels->checked() && log->checked());
    // The entries point into `menu`, which must stay alive while they are used. checked() asks the
    // panel anew each time: the same `log` entry reads true before the click and false after it,
    // without the menu being rebuilt.
    panel_api::activate(*grid);
    EXPECT_FALSE(panel->config().grid);
    panel_api::activate(*log);
    EXPECT_FALSE(panel->config().log_scale);
    EXPECT_FALSE(log->checked());
    auto copy = std::dynamic_pointer_cast<SpectrogramPanel>(panel->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->config(), panel->config());
    EXPECT_TRUE(copy->state().ring.empty()) << "a copy starts with an empty picture";
}

// ---- the view offscreen over a player's feed

TEST(SpectrogramQml, CanvasShowsALineAtTheTone) {
    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    // The panel gets a plain pointer, so the player has to outlive it. Declaration order sees to
    // that, since locals are destroyed in reverse: window, engine, panel, player, and the devices
    // and folder last.
    context.player = &player;
    double clock = 10;
    SpectrogramConfig c;
    c.colormap = SpectrogramColormap::grayscale;
    c.grid = false;
    c.labels = false;
    c.history = 128;
    // Two columns fall due in each frame of 1/60 s, so the 70 renders awaited below bring about
    // 140 columns, more than the history of 128. By then the tone fills the picture's whole width.
    c.speed = 120;
    auto feed = player.analysis_feed();
    feed->set_sample_rate(48000);
    std::size_t written = 0;
    // Every frame brings 1/60 s of a 1 kHz tone and moves the clock on.
    auto panel = std::make_shared<SpectrogramPanel>(
        *dock::find_panel_kind("spectrogram"), context, c, [&] {
            // 8192 frames are as many as the largest transform uses, so each push replaces the
            // whole window and the phase jump between two pushes stays out of the analysis.
            feed->push(sine(1000, 8192));
            ++written;
            return clock += 1.0 / 60;
        });
    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                 "width: 256; height: 256\n id: win\n property var panel: null\n "
                                 "SpectrogramPanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    auto* canvas = test::find_named<VizCanvasItem>(window, "spectrogram-canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(test::find_named(window, "spectrogram-panel"), nullptr);
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() >= 70; }, 10000));
    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        grab.save(QString(keep) + "/spectrogram.png");
    // Direction right: the newest column at the right edge, low bands at the bottom.
    const int y = 255 - int(band_of(1000));
    int bright = 0;
    for (int dy = -1; dy <= 1; ++dy) bright = std::max(bright, qRed(grab.pixel(250, y + dy)));
    EXPECT_GT(bright, 240) << "a line at 1 kHz";
    EXPECT_LT(qRed(grab.pixel(250, 255 - int(band_of(100)))), 100) << "dark far below it";
    EXPECT_LT(qRed(grab.pixel(250, 255 - int(band_of(10000)))), 100) << "and far above it";
}

}  // namespace
}  // namespace zyv::panels::spectrogram
