// The oscilloscope: its record and presets, window and trigger arithmetic,
// trace columns, the frame's life (new samples, afterglow, the fall to
// flat, hold) on fed sines, the pixels of painted frames, its page,
// Behavior section and menu; then its view offscreen over a player's feed,
// found by objectName.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickWindow>

#include <cmath>
#include <limits>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "dock/kinds/panel_kinds.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/oscilloscope/oscilloscope_config.h"
#include "panels/oscilloscope/oscilloscope_panel.h"
#include "panels/oscilloscope/oscilloscope_scope.h"
#include "panels/panels.h"
#include "services/player/player_rig.h"

namespace zyv::panels::oscilloscope {
namespace {

constexpr double kPi = 3.14159265358979;
// NaN compares unequal even to itself, so the tests pass it in as input and always expect an
// ordinary number back.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// `frames` stereo frames of a sine at `hz` starting at `phase` (radians),
// `right` times as loud on the right.
std::vector<float> sine(double hz, std::size_t frames, double phase = 0, float right = 1,
                        std::uint32_t rate = 48000) {
    // Samples are interleaved, left then right, so the vector holds two floats a frame. At 1000 Hz
    // and the default rate a period is 48 frames: with phase 0, frame 12 is the crest and frame 36
    // the trough.
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = float(std::sin(2 * kPi * hz * double(i) / rate + phase));
        out[2 * i] = v;
        out[2 * i + 1] = right * v;
    }
    return out;
}

std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// The first row with the id, or null. The pointer goes into the sections passed in, so with a
// temporary page it holds only until the end of that statement, which is why the calls below chain
// straight into set or copy nothing out.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

std::shared_ptr<OscilloscopePanel> make_panel(OscilloscopeConfig config = {}) {
    return std::make_shared<OscilloscopePanel>(*dock::find_panel_kind("oscilloscope"),
                                               panel_api::PanelContext{}, std::move(config));
}

// ---- record

TEST(OscilloscopeConfig, EmptyObjectIsTheDefaultAndWritesEveryKeyInOrder) {
    auto c = core::config_from_json<OscilloscopeConfig>(parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, oscilloscope_config_default());
    EXPECT_EQ(c->window_ms, 20.0f);
    EXPECT_EQ(c->trigger, Trigger::rising);
    EXPECT_EQ(c->channels, ScopeChannels::mono);
    EXPECT_TRUE(c->grid);
    EXPECT_TRUE(c->freeze);
    const auto json = core::config_to_json(*c);
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json->items()) keys.push_back(k);
    const std::vector<std::string> own = {
        "window_ms", "gain",     "trigger",     "trigger_level",  "channels",
        "line_width", "fill",    "grid",        "gradient",       "gradient_lo",
        "gradient_hi", "gradient_curve", "persistence", "freeze"};
    ASSERT_GE(keys.size(), own.size());
    // Only the tail is compared: the record's own keys must come last and in this order, whatever
    // shared keys stand before them. The size check above keeps the iterator arithmetic inside the
    // vector.
    EXPECT_EQ(std::vector<std::string>(keys.end() - std::ptrdiff_t(own.size()), keys.end()), own);
}

TEST(OscilloscopeConfig, ReadingRulesAndRoundTrip) {
    struct Case {
        const char* json;
        bool ok;
    };
    // A wrong type, an unknown word or a null refuses the whole record, while a key outside the
    // record's own list is let through. The gradient takes true as well as its named modes, but
    // not a number.
    for (const Case& k : {Case{R"({"gain": "2"})", false}, Case{R"({"grid": 1})", false},
                          Case{R"({"trigger": "both"})", false}, Case{R"({"gradient": 2})", false},
                          Case{R"({"gradient": true})", true}, Case{R"({"window_ms": 5})", true},
                          Case{R"({"seg_height": 5})", true}, Case{R"({"line_width": null})", false}})
        EXPECT_EQ(bool(core::config_from_json<OscilloscopeConfig>(parse(k.json))), k.ok) << k.json;
    // The fields set here differ from the defaults checked above where those are known, so a key
    // lost in writing would come back as its default and break the comparison.
    OscilloscopeConfig odd;
    odd.chrome.title = "Scope";
    odd.window_ms = 200;
    odd.trigger = Trigger::falling;
    odd.channels = ScopeChannels::split;
    odd.gradient = GradientMode::custom;
    odd.gradient_lo = "accent";
    auto back = core::config_from_json<OscilloscopeConfig>(*core::config_to_json(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, odd);
}

TEST(OscilloscopeConfig, PresetsAndLimits) {
    const auto presets = oscilloscope_presets();
    std::vector<std::string> names;
    for (const auto& p : presets) names.push_back(p.first);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "oscilloscope-preset-phosphor", "oscilloscope-preset-sweep",
                         "oscilloscope-preset-zoom", "oscilloscope-preset-stereo"}));
    // The checks below and the menu test reach presets by position, so their order is part of what
    // is tested.
    ASSERT_EQ(presets.size(), 4u);
    EXPECT_EQ(presets[0].second.persistence, 0.85f);
    EXPECT_FALSE(presets[1].second.grid);
    EXPECT_TRUE(presets[1].second.fill);
    EXPECT_EQ(presets[1].second.trigger, Trigger::off);
    EXPECT_EQ(presets[2].second.trigger_level, 0.05f);
    EXPECT_EQ(presets[3].second.channels, ScopeChannels::split);
    EXPECT_EQ(presets[3].second.gradient, GradientMode::cover);

    struct Limit {
        float (*use)(float);
        float in, out;
    };
    // Each function turns a stored number into one fit to use: NaN becomes a fixed fallback and
    // anything else is held within limits. A window of 0 ms becomes 1 and one of 1000 ms becomes
    // 397.
    for (const Limit& k : {Limit{window_in_use, kNaN, 20}, Limit{window_in_use, 0, 1},
                           Limit{window_in_use, 1000, 397}, Limit{gain_in_use, kNaN, 1},
                           Limit{gain_in_use, 100, 16}, Limit{trigger_level_in_use, kNaN, 0},
                           Limit{trigger_level_in_use, -3, -1}, Limit{line_width_in_use, kNaN, 1.5f},
                           Limit{line_width_in_use, 20, 14.5f}, Limit{persistence_in_use, 1, 0.95f},
                           Limit{persistence_in_use, kNaN, 0}})
        EXPECT_EQ(k.use(k.in), k.out) << k.in;
}

// ---- arithmetic

TEST(OscilloscopeScope, ColumnsWindowsAndAfterglow) {
    struct Columns {
        float width;
        std::size_t columns;
    };
    // The width is cut to whole columns, never fewer than 2 nor more than 4096. NaN falls to the
    // minimum rather than reaching a conversion to an integer.
    for (const Columns& k : {Columns{1, 2}, Columns{640.7f, 640}, Columns{9000, 4096},
                             Columns{kNaN, 2}})
        EXPECT_EQ(scope_columns(k.width), k.columns) << k.width;
    struct Window {
        float ms;
        std::uint32_t rate;
        std::size_t n;
    };
    // 20 ms at 48000 is 20 * 48 = 960 samples. 397 ms would be 19056, so 10922 is a ceiling. The
    // last two rows show that extreme rates are not taken literally: 160 and 384 are what 20 ms at
    // 8000 and 1 ms at 384000 would give.
    for (const Window& k : {Window{397, 48000, 10922}, Window{1000, 48000, 10922},
                            Window{20, 48000, 960}, Window{0, 48000, 48}, Window{-5, 48000, 48},
                            Window{20, 1000, 160}, Window{1, 1000000, 384}})
        EXPECT_EQ(window_samples(k.ms, k.rate), k.n) << k.ms << " ms at " << k.rate;
    struct Glow {
        float persistence;
        std::size_t frames;
    };
    // A persistence of 2 counts as the top value 0.95 and keeps 8 frames. At the low end 0.05
    // still keeps none, while 0.06 already keeps one.
    for (const Glow& k : {Glow{0, 0}, Glow{0.85f, 7}, Glow{0.95f, 8}, Glow{2, 8}, Glow{0.06f, 1},
                          Glow{0.05f, 0}})
        EXPECT_EQ(afterglow_frames(k.persistence), k.frames) << k.persistence;
}

TEST(OscilloscopeScope, TriggerFindsTheFirstCrossingThatLeavesAWindow) {
    const std::vector<float> a = {0.5f, -0.2f, 0.1f, 0.3f, -0.4f, -0.1f, 0.2f, 0.6f, 0.4f, 0.0f};
    struct Case {
        Trigger trigger;
        float level;
        std::size_t n, start;
    };
    // The start is the sample just before the crossing. Rising through 0 happens at 1 and again at
    // 5, and both leave room for 4 samples, yet the answer is 1: the earliest wins. When no
    // crossing fits, the window is the newest one, starting at 10 - n: 6 for n 4, 2 for n 8. A
    // window as long as the samples or longer starts at 0.
    const Case cases[] = {
        {Trigger::rising, 0, 4, 1},      // -0.2 -> 0.1
        {Trigger::falling, 0, 4, 0},     // 0.5 -> -0.2
        {Trigger::rising, 0.25f, 4, 2},  // 0.1 -> 0.3
        {Trigger::rising, 0, 8, 1},
        {Trigger::rising, 0.15f, 5, 2},
        {Trigger::falling, -0.3f, 8, 2},  // the crossing at 3 leaves too few: the newest
        {Trigger::rising, 1, 4, 6},      // never crossed: the newest window
        {Trigger::off, 0, 4, 6},
        {Trigger::rising, 0, 10, 0},     // t = n: no search
        {Trigger::rising, 0, 20, 0},
    };
    for (const Case& k : cases)
        EXPECT_EQ(trigger_start(a, k.n, k.trigger, k.level), k.start)
            << int(k.trigger) << " at " << k.level << " n " << k.n;
}

TEST(OscilloscopeScope, TraceColumns) {
    // One trace is reused through the whole test, going from 3 columns to 2, 5 and 3, so
    // make_trace has to replace the old contents, size included.
    ScopeTrace t;
    // More samples than columns: the min and max of each column's share.
    make_trace(std::vector<float>{0, 1, -1, 2, kNaN, -3, 4, 5}, 3, t);
    ASSERT_EQ(t.size(), 3u);
    // Column i begins at i * 8 / 3 rounded down, which gives the edges 0, 2, 5 and 8: the shares
    // touch without overlapping and no sample is dropped.
    EXPECT_EQ(t[0], std::pair(0.0f, 1.0f));   // [0, 2)
    EXPECT_EQ(t[1], std::pair(-1.0f, 2.0f));  // [2, 5), NaN ignored
    EXPECT_EQ(t[2], std::pair(-3.0f, 5.0f));  // [5, 8)
    make_trace(std::vector<float>{kNaN, kNaN, 1}, 2, t);
    EXPECT_EQ(t[0], std::pair(0.0f, 0.0f)) << "a column of NaN only is flat";
    // Fewer samples than columns: linear interpolation.
    make_trace(std::vector<float>{0, 1, -1}, 5, t);
    // Five columns over three samples step by (3 - 1) / (5 - 1) = 0.5. Column 1 lies halfway
    // between 0 and 1, and column 3 halfway between 1 and -1, hence 0.5 and 0.
    const float want[] = {0, 0.5f, 1, 0, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(t[std::size_t(i)].first, want[i]) << i;
        // An interpolated column holds one value, so its minimum and maximum are the same.
        EXPECT_EQ(t[std::size_t(i)].first, t[std::size_t(i)].second);
    }
    // Column 1 falls halfway between infinity and 0. The blend is not finite, and would otherwise
    // reach the painter as a coordinate.
    make_trace(std::vector<float>{std::numeric_limits<float>::infinity(), 0}, 3, t);
    EXPECT_EQ(t[1].first, 0.0f) << "a value that is not finite becomes 0";
}

// ---- the frame's life

TEST(OscilloscopeScope, NothingBeforeTheFeedMoves) {
    auto feed = services::analysis_feed_new();
    ScopeState s;
    // The last four arguments are the config, whether to hold, the number of columns and the time
    // in seconds. With a feed that has never been pushed to, the state stays empty and at rest.
    update_scope(s, *feed, {}, false, 100, 0);
    EXPECT_TRUE(s.current.empty());
    EXPECT_FALSE(s.animating) << "no frames asked";
    EXPECT_TRUE(s.flat);
}

TEST(OscilloscopeScope, RisingTriggerLocksAPeriod) {
    // 1 kHz at 48 kHz: 48 samples a period; a 2 ms window on 96 columns
    // shows two periods, each column one sample.
    OscilloscopeConfig c;
    c.window_ms = 2;
    // Each call uses a new feed and a new state, so pictures differ only by trigger and phase. The
    // 4096 frames pushed far exceed the 96 of the window, which leaves the trigger room to search.
    auto picture = [&](Trigger trigger, double phase) {
        c.trigger = trigger;
        auto feed = services::analysis_feed_new();
        feed->push(sine(1000, 4096, phase));
        ScopeState s;
        update_scope(s, *feed, c, false, 96, 0);
        return s.current.at(0);
    };
    const ScopeTrace base = picture(Trigger::rising, 0);
    ASSERT_EQ(base.size(), 96u);
    // The window opens on the last sample not yet above the level, so column 0 is at or below zero
    // and column 1 is already above it.
    EXPECT_LE(base[0].second, 0.0f) << "the window starts at the crossing";
    EXPECT_GT(base[1].second, 0.0f);
    EXPECT_NEAR(base[12].second, 1.0f, 0.02f) << "a quarter period later the crest";
    EXPECT_NEAR(base[36].second, -1.0f, 0.02f);
    float moved_free = 0;
    for (double phase : {0.3, 1.1, 2.5, 4.0}) {
        const ScopeTrace locked = picture(Trigger::rising, phase);
        const ScopeTrace free = picture(Trigger::off, phase);
        float worst = 0, off = 0;
        for (std::size_t i = 0; i < base.size(); ++i) {
            worst = std::max(worst, std::fabs(locked[i].second - base[i].second));
            off = std::max(off, std::fabs(free[i].second - base[i].second));
        }
        // The trigger picks a whole sample, so a locked picture can still sit up to one sample
        // off. That is 2 * pi / 48 = 0.131 radians, and a sine of height 1 moves by at most that
        // much, just under the 0.14 allowed.
        EXPECT_LT(worst, 0.14f) << "the triggered picture stands still, phase " << phase;
        // The largest shift over all phases is kept, since a single untriggered picture could by
        // chance land close to the base.
        moved_free = std::max(moved_free, off);
    }
    EXPECT_GT(moved_free, 0.5f) << "without the trigger it wanders";
}

TEST(OscilloscopeScope, AfterglowDrainsThenTheTraceFallsFlat) {
    auto feed = services::analysis_feed_new();
    OscilloscopeConfig c;
    c.persistence = 0.85f;  // 7 frames
    ScopeState s;
    double t = 0;
    // Ten frames of new samples are more than the seven kept, so the history is full and has
    // already dropped its oldest.
    for (int f = 0; f < 10; ++f) {
        feed->push(sine(1000, 1024, f));
        update_scope(s, *feed, c, false, 64, t += 1.0 / 60);
    }
    EXPECT_EQ(s.history.size(), 7u);
    EXPECT_FALSE(s.flat);
    update_scope(s, *feed, c, false, 64, t += 0.1);
    EXPECT_EQ(s.history.size(), 7u) << "0.1 s without samples: the frame stands";
    EXPECT_TRUE(s.animating);
    int frames = 0;
    // Seven calls empty the history one frame at a time and the eighth puts down the flat line,
    // which also ends the animation. The bound of 20 stops a trace that never settles from hanging
    // the test.
    while (s.animating && frames < 20) {
        update_scope(s, *feed, c, false, 64, t += 0.1);
        ++frames;
    }
    EXPECT_EQ(frames, 8) << "one afterglow frame a frame, then the flat line";
    EXPECT_TRUE(s.history.empty());
    EXPECT_TRUE(s.flat);
    for (const auto& col : s.current.at(0)) EXPECT_EQ(col, std::pair(0.0f, 0.0f));
    update_scope(s, *feed, c, false, 64, t += 0.1);
    EXPECT_FALSE(s.animating) << "at rest";

    // The same state goes on from its rest, so this also covers waking up from the flat line. The
    // default config has no persistence, and new samples simply replace the current frame.
    const OscilloscopeConfig none;
    for (int f = 0; f < 4; ++f) {
        feed->push(sine(1000, 1024, f));
        update_scope(s, *feed, none, false, 64, t += 1.0 / 60);
    }
    EXPECT_TRUE(s.history.empty()) << "no persistence keeps no frames";
    c.persistence = 0.95f;
    // Twelve pushes overrun the cap of 8, so the history is full when the persistence drops to
    // 0.3. It must then shrink from 8 to 3 in a single update, not one frame at a time.
    for (int f = 0; f < 12; ++f) {
        feed->push(sine(1000, 1024, f));
        update_scope(s, *feed, c, false, 64, t += 1.0 / 60);
    }
    EXPECT_EQ(s.history.size(), 8u);
    c.persistence = 0.3f;
    update_scope(s, *feed, c, false, 64, t += 1.0 / 60);
    EXPECT_EQ(s.history.size(), 3u) << "a lower persistence cuts the history on the next frame";
}

TEST(OscilloscopeScope, HoldKeepsTheStandingFrame) {
    auto feed = services::analysis_feed_new();
    OscilloscopeConfig c;
    ScopeState s;
    feed->push(sine(1000, 4096));
    // Hold is already on at the first update, yet the samples waiting in the feed are still drawn.
    // What it prevents is the fall to flat, even after 30 seconds without anything new.
    update_scope(s, *feed, c, true, 64, 0);
    const ScopeFrame standing = s.current;
    update_scope(s, *feed, c, true, 64, 30);
    EXPECT_EQ(s.current, standing);
    EXPECT_FALSE(s.animating);
    EXPECT_FALSE(s.flat);
}

TEST(OscilloscopeScope, StereoLayoutsShareTheLeftTrigger) {
    auto feed = services::analysis_feed_new();
    OscilloscopeConfig c;
    c.channels = ScopeChannels::split;
    c.window_ms = 1;
    // The right channel is the left one turned over at half height. With a trigger of its own it
    // would start at its own rising crossing, half a period away, and the columns would then match
    // with +0.5 instead of -0.5.
    feed->push(sine(1000, 4096, 1.0, -0.5f));
    ScopeState s;
    update_scope(s, *feed, c, false, 48, 0);
    ASSERT_EQ(s.current.size(), 2u);
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_NEAR(s.current[1][i].second, -0.5f * s.current[0][i].second, 1e-5f) << i;
}

// ---- drawing

design::Palette test_palette() {
    // Trace, graticule and faint text each get one pure channel, so on a black image the red of a
    // pixel tells of the trace alone and the green of the graticule alone.
    design::Palette p = design::dark_palette();
    p.accent = design::rgb_hex(0xff0000);
    p.gridline = design::rgb_hex(0x00ff00);
    p.text_faint = design::rgb_hex(0x0000ff);
    return p;
}

QImage paint(const ScopeState& s, const OscilloscopeConfig& c, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without the fill the checks for a zero channel would
    // mean nothing.
    image.fill(Qt::black);
    QPainter painter(&image);
    paint_scope(painter, s, float(w), float(h), c, test_palette());
    return image;
}

TEST(OscilloscopeDrawing, OnePeriodAcrossThePanel) {
    // 1 ms at 48 kHz: one period in 48 samples, stretched over 201 columns.
    auto feed = services::analysis_feed_new();
    OscilloscopeConfig c;
    c.window_ms = 1;
    c.grid = false;
    feed->push(sine(1000, 4096));
    ScopeState s;
    // An odd 201 columns puts the quarter points on whole pixels: 200 / 4 = 50 for the crest and
    // 150 for the trough.
    update_scope(s, *feed, c, false, 201, 0);
    const QImage image = paint(s, c, 201, 100);
    // Amplitude 47 around y 50: the crest at the quarter, the trough at three quarters.
    EXPECT_GT(qRed(image.pixel(50, 3)), 100) << "the crest";
    EXPECT_EQ(qRed(image.pixel(50, 50)), 0);
    EXPECT_GT(qRed(image.pixel(150, 96)), 100) << "the trough";
    bool crossing = false;  // the trace leaves the centre line at the left edge
    for (int x = 0; x < 4; ++x)
        for (int y = 48; y <= 52; ++y) crossing = crossing || qRed(image.pixel(x, y)) > 100;
    EXPECT_TRUE(crossing) << "it starts at the crossing";
    EXPECT_EQ(qGreen(image.pixel(25, 50)), 0) << "no graticule";

    // Only the config changes here. The state is not updated again, so grid and fill have to take
    // effect in painting alone.
    c.grid = true;
    c.fill = true;
    const QImage grid = paint(s, c, 201, 100);
    EXPECT_GT(qGreen(grid.pixel(120, 50)), 0) << "the centre line";
    // At x 25 the sine has reached 0.707 of its height, so the trace runs near y 50 - 33 = 17. The
    // pixel at y 10 lies above both trace and fill.
    EXPECT_GT(qGreen(grid.pixel(25, 10)), 0) << "a vertical line at an eighth";
    EXPECT_GT(qRed(grid.pixel(50, 30)), 0) << "the fill between trace and centre";
    EXPECT_LT(qRed(grid.pixel(50, 30)), 100) << "is soft";
}

TEST(OscilloscopeDrawing, SplitLanesAndTheFlatBand) {
    auto feed = services::analysis_feed_new();
    OscilloscopeConfig c;
    c.channels = ScopeChannels::split;
    c.grid = false;
    c.line_width = 4;
    c.freeze = false;
    feed->push(sine(1000, 4096));
    ScopeState s;
    update_scope(s, *feed, c, false, 100, 0);
    // One update without new samples is enough, because there is no history to drain first.
    update_scope(s, *feed, c, false, 100, 1);  // stale, no afterglow: flat at once
    ASSERT_TRUE(s.flat);
    const QImage image = paint(s, c, 100, 200);
    // Lanes of 100 px centred at 50 and 150; the band is 4 px thick.
    for (int y : {49, 51, 149, 151}) EXPECT_GT(qRed(image.pixel(40, y)), 100) << y;
    // The bands cover y 48 to 52 and 148 to 152, so 45, 55, 145 and 155 lie just outside them. At
    // 100 the two lanes meet, and nothing may be drawn there.
    for (int y : {45, 55, 100, 145, 155}) EXPECT_EQ(qRed(image.pixel(40, y)), 0) << y;
}

// ---- the page, the Behavior section and the menu

TEST(OscilloscopePanel, PageRows) {
    // An empty search matches everything, so the page comes back unfiltered.
    const auto all = panel_kit::settings_search("");
    auto panel = make_panel();
    auto page = panel->kind_page("Layout", all);
    EXPECT_EQ(row_ids(page),
              (std::vector<std::string>{"oscilloscope-window", "oscilloscope-gain",
                                        "oscilloscope-trigger", "oscilloscope-trigger-level",
                                        "oscilloscope-channels", "oscilloscope-line-width",
                                        "oscilloscope-fill", "oscilloscope-persistence",
                                        "oscilloscope-gradient-mode", "oscilloscope-grid"}));
    std::vector<std::string> titles;
    for (const auto& s : page) titles.push_back(s.title_id);
    EXPECT_EQ(titles, (std::vector<std::string>{"viz-section-signal", "oscilloscope-section-trace",
                                                "viz-section-color", "viz-section-scale"}));
    // The choice is set by its index. Index 0 turns the trigger off, and the level row goes with
    // it. A page is a snapshot, so it has to be asked for again to show the change.
    find_row(page, "oscilloscope-trigger")->set(0);
    EXPECT_FALSE(find_row(panel->kind_page("Layout", all), "oscilloscope-trigger-level"));
    // The level is edited while its row is missing, to show that hiding the row does not reset
    // what is stored.
    panel->edit_config([](OscilloscopeConfig& c) { c.trigger_level = 0.4f; });
    find_row(panel->kind_page("Layout", all), "oscilloscope-trigger")->set(1);
    page = panel->kind_page("Layout", all);
    EXPECT_FLOAT_EQ(find_row(page, "oscilloscope-trigger-level")->value, 0.4f)
        << "back with the stored level";

    // The config may hold more than a slider can reach. Its row then keeps the slider's own range
    // but reports the value in use: 200 against an end of 100, 10 against an end of 4, and 1 for a
    // gain of NaN.
    panel->edit_config([](OscilloscopeConfig& c) {
        c.window_ms = 200;
        c.line_width = 10;
        c.gain = kNaN;
    });
    page = panel->kind_page("Layout", all);
    const auto* window = find_row(page, "oscilloscope-window");
    EXPECT_EQ(window->max, 100.0f);
    EXPECT_EQ(window->value, 200.0f) << "past the slider's end, which it stands at";
    EXPECT_FLOAT_EQ(find_row(page, "oscilloscope-line-width")->value, 10.0f);
    EXPECT_FLOAT_EQ(find_row(page, "oscilloscope-gain")->value, 1.0f) << "NaN shows as used";
    // A value set through a row is rounded to the row's decimals, here two, so 2.346 is stored as
    // 2.35.
    find_row(page, "oscilloscope-gain")->set(2.346f);
    EXPECT_FLOAT_EQ(panel->config().gain, 2.35f);
    find_row(page, "oscilloscope-persistence")->set(0.5f);
    find_row(page, "oscilloscope-persistence")->set(kNaN);
    EXPECT_EQ(panel->config().persistence, 0.5f) << "a value that is not finite is ignored";

    // Every number of the page is a slider: its ends, decimals and scale.
    panel->edit_config([](OscilloscopeConfig& c) { c.gradient = GradientMode::theme; });
    // The curve slider was not on the default page listed above. It appears only once a gradient
    // is on, so the page is built again before the table looks for it.
    page = panel->kind_page("Layout", all);
    struct Slider {
        const char* id;
        float min, max;
        int decimals;
        bool log;
        const char* unit;
    };
    // Only the gain is logarithmic: from 0.25 to 16 equal steps multiply, so the middle of its
    // slider is 2 rather than about 8.
    for (const Slider& k : {Slider{"oscilloscope-window", 1, 100, 0, false, "ms"},
                            Slider{"oscilloscope-gain", 0.25f, 16, 2, true, "x"},
                            Slider{"oscilloscope-trigger-level", -1, 1, 2, false, ""},
                            Slider{"oscilloscope-line-width", 0.5f, 4, 1, false, "px"},
                            Slider{"oscilloscope-persistence", 0, 0.95f, 2, false, ""},
                            Slider{"spectrum-gradient-curve", 0.25f, 4, 2, false, ""}}) {
        SCOPED_TRACE(k.id);
        const auto* row = find_row(page, k.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind, panel_api::SettingRow::Kind::Slider);
        EXPECT_FLOAT_EQ(row->min, k.min);
        EXPECT_FLOAT_EQ(row->max, k.max);
        EXPECT_EQ(row->decimals, k.decimals);
        EXPECT_EQ(row->log, k.log);
        EXPECT_EQ(row->unit, k.unit);
    }

    // Index 3 is the custom gradient, the one mode here that offers its own two colours. The tip
    // row writes gradient_hi, with the hex digits turned to lower case. Index 2 takes the colour
    // rows away and leaves the curve.
    find_row(page, "oscilloscope-gradient-mode")->set(3);
    page = panel->kind_page("Layout", all);
    EXPECT_TRUE(find_row(page, "spectrum-gradient-base-color"));
    EXPECT_TRUE(find_row(page, "spectrum-gradient-curve"));
    find_row(page, "spectrum-gradient-tip-color")->set_text("#00FF00");
    EXPECT_EQ(panel->config().gradient_hi, "#00ff00");
    find_row(page, "oscilloscope-gradient-mode")->set(2);
    page = panel->kind_page("Layout", all);
    EXPECT_FALSE(find_row(page, "spectrum-gradient-base-color"));
    EXPECT_TRUE(find_row(page, "spectrum-gradient-curve"));
}

TEST(OscilloscopePanel, PlaybackSectionOnTheBehaviorPage) {
    auto panel = make_panel();
    auto entries = oscilloscope_playback_sections(*panel, panel_kit::settings_search(""));
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0]);
    EXPECT_EQ(entries[0]->title_id, "viz-section-playback");
    EXPECT_EQ(entries[0]->icon, "icons/pause.svg");
    ASSERT_EQ(entries[0]->rows.size(), 1u);
    // This refers into entries, which the loop at the end assigns anew, so it must not be used
    // from there on.
    const auto& hold = entries[0]->rows[0];
    EXPECT_EQ(hold.id, "oscilloscope-hold-on-pause");
    EXPECT_EQ(hold.value, 1.0f);
    hold.set(0);
    EXPECT_FALSE(panel->config().freeze);
    // The same row is now reached through the whole Behavior page, which shows that the section is
    // part of it and writes to the same config.
    find_row(panel->behavior_sections(panel_kit::settings_search("")),
             "oscilloscope-hold-on-pause")
        ->set(1);
    EXPECT_TRUE(panel->config().freeze);
    struct Case {
        const char* search;
        bool shown;
    };
    for (const Case& k : {Case{"flat", true}, Case{"playback", true}, Case{"cobalt", false}}) {
        // A search that matches nothing leaves the entry in place but empty, so the count stays 1
        // and only the entry's truth changes. The word "flat" is in neither the row's id nor the
        // section's, so the search reaches beyond the ids.
        entries = oscilloscope_playback_sections(*panel, panel_kit::settings_search(k.search));
        ASSERT_EQ(entries.size(), 1u) << "always one entry";
        EXPECT_EQ(bool(entries[0]), k.shown) << k.search;
    }
}

TEST(OscilloscopePanel, MenuFollowsAPresetAtOnce) {
    auto panel = make_panel();
    // The menu is built once and kept. Its entries must read the config each time checked is
    // called, or they would still show the old state after the preset is applied.
    auto menu = panel->popup_menu({}, {});
    // Only the submenu stands at the top level. The two entries are found inside it, so find
    // searches deeper than ids does.
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"library-menu-display"}));
    const auto* grid = menu.find("oscilloscope-grid");
    const auto* fill = menu.find("oscilloscope-fill");
    ASSERT_TRUE(grid && fill);
    EXPECT_TRUE(grid->checked());
    EXPECT_FALSE(fill->checked());
    const auto sweep = oscilloscope_presets()[1].second;
    panel->edit_config([&](OscilloscopeConfig& c) { c = sweep; });
    EXPECT_FALSE(grid->checked());
    EXPECT_TRUE(fill->checked());
    // Activating the entry flips the grid that the preset had just turned off, and the change
    // arrives in the panel's config.
    panel_api::activate(*grid);
    EXPECT_TRUE(panel->config().grid);
}

// ---- the view offscreen over a player's feed

class OscilloscopeQml : public ::testing::Test {
protected:
    void SetUp() override {
        // The player gets an output in memory and a library in a temporary folder, so the test
        // needs no sound device and leaves no data behind.
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }

    // Members are destroyed in reverse order, so the player goes before the devices and the folder
    // it was opened with. The context only borrows the player through a bare pointer.
    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
};

TEST_F(OscilloscopeQml, CanvasTracesTheFeedAndFallsFlat) {
    // Each reading of the clock adds step. While step is 0 the time stands at 10, so the single
    // push cannot grow stale however long the window takes to open. Both must outlive the panel,
    // whose clock refers to them.
    double clock = 10, step = 0;
    OscilloscopeConfig c;
    // 1 ms at 48000 is 48 samples, exactly one period of the 1000 Hz sine, so the 240 pixels show
    // one crest and one trough.
    c.window_ms = 1;
    c.line_width = 3;
    c.grid = false;
    auto panel = std::make_shared<OscilloscopePanel>(*dock::find_panel_kind("oscilloscope"),
                                                     context, c, [&] { return clock += step; });
    player->analysis_feed()->push(sine(1000, 4096));
    QQmlEngine engine;
    panels::install_panels(engine);
    panel_api::install_panel_windows(engine);
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                 "width: 240; height: 100\n id: win\n property var panel: null\n "
                                 "OscilloscopePanel { panel: win.panel; anchors.fill: parent }\n}",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    root->setProperty("panel", QVariant::fromValue<QObject*>(panel.get()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    // The cast to the canvas type needs an exact objectName in the QML, so renaming the item there
    // breaks this lookup.
    auto* canvas = test::find_named<VizCanvasItem>(window, "oscilloscope-canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(test::find_named(window, "oscilloscope-panel"), nullptr);
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() >= 2; }));
    ASSERT_EQ(panel->state().current.size(), 1u);
    EXPECT_EQ(panel->state().current[0].size(), 240u) << "one column a pixel of the canvas";

    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    if (const char* keep = std::getenv("ZYV_SHOT_DIR"))
        grab.save(QString(keep) + "/oscilloscope.png");
    // The background is read in the crest's own column, far below the trace. With the grid off
    // nothing else is drawn there, and comparing against it spares the test from knowing the
    // theme's colours.
    const QRgb background = grab.pixel(62, 75);
    EXPECT_NE(grab.pixel(62, 4), background) << "the crest a quarter across";
    EXPECT_NE(grab.pixel(178, 96), background) << "the trough at three quarters";

    // From here each reading moves the time on by 0.05 s. The panel stops asking for frames once
    // the trace is at rest, so the wait ends only after the fall to flat is complete.
    step = 0.05;  // the clock runs with no new samples: the trace falls flat
    ASSERT_TRUE(test::wait_until([&] { return !panel->wants_frames(); }));
    EXPECT_TRUE(panel->state().flat);
}

}  // namespace
}  // namespace zyv::panels::oscilloscope
