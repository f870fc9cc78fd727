// The VU meter: its record and presets, the measurement and ballistics on
// fed sines and silence, the layout and pixels of painted frames, its page,
// Behavior section and menu; then the panel's view offscreen over a player's
// feed, found by objectName.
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
#include "dock/kinds/panel_kinds.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/panels.h"
#include "panels/vu/vu_config.h"
#include "panels/vu/vu_meter.h"
#include "panels/vu/vu_panel.h"
#include "services/player/player_rig.h"

namespace zyv::panels::vu {
namespace {

// Drives the meter from its free functions up to a live window, with results worked out by hand.
// Helpers make interleaved stereo samples and push them into an analysis feed; `update_vu_levels`
// turns that feed, a config, a hold flag and a time in seconds into a `VuMeterState`, and
// `paint_vu_meter` draws this state into an image whose pixels are read back. The state carries
// the previous time and levels, so calls on one state must come in time order, and many tests make
// a first call just to start its clock. The panel tests reach settings through row and menu ids,
// and the last fixture lets QML render the same state with a clock the test controls.
constexpr double kPi = 3.14159265358979;

// Takes well-formed text, as the literals in these tests are, so a failed read in a test is the
// record's doing and not the parser's.
core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// `frames` stereo frames: a sine at `hz` with `left` and `right` amplitudes.
std::vector<float> sine(double hz, float left, float right, std::size_t frames,
                        std::uint32_t rate = 48000) {
    // Samples are interleaved, left then right, so the buffer is twice the frame count. The phase
    // starts at zero in each call. At 1000 Hz and 48000 frames a second a period is 48 frames, and
    // frame 12 falls on the crest, so a peak reading can reach the full amplitude.
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const float v = float(std::sin(2 * kPi * hz * double(i) / rate));
        out[2 * i] = left * v;
        out[2 * i + 1] = right * v;
    }
    return out;
}

// `frames` stereo frames holding `value` on both channels.
std::vector<float> constant(float value, std::size_t frames) {
    // A constant has the same RMS and peak, so both ballistics aim at the same target and a test
    // can compare their speed alone.
    return std::vector<float>(frames * 2, value);
}

// Keeps the order of sections and of rows within them, so comparing the result checks the layout
// of a page as well as which rows it holds.
std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// The pointer leads into `sections` and lives as long as that vector does. Passing a temporary
// page, as some tests do, works within that one full expression; to keep the row, keep the page in
// a variable first. The first row with the id wins, and an unknown id gives null.
const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

std::vector<std::string> titles(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections) out.push_back(s.title_id);
    return out;
}

// The empty context means there is no player behind the panel: these tests cover settings and
// menus, and the duplicate test relies on it for a meter with nothing to show.
std::shared_ptr<VuPanel> make_panel(VuConfig config = vu_config_default()) {
    return std::make_shared<VuPanel>(*dock::find_panel_kind("vu meter"), panel_api::PanelContext{},
                                     std::move(config));
}

// ---- record

TEST(VuConfig, EmptyObjectIsTheDefaultAndWritesEveryKeyInOrder) {
    auto c = core::config_from_json<VuConfig>(parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, vu_config_default());
    EXPECT_EQ(c->channels, Channels::stereo);
    EXPECT_EQ(c->style, MeterStyle::continuous);
    EXPECT_EQ(c->gradient_lo, "#22aa44");
    EXPECT_TRUE(c->caps);
    EXPECT_TRUE(c->freeze);
    EXPECT_FALSE(c->scale);
    const auto json = core::config_to_json(*c);
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json->items()) keys.push_back(k);
    const std::vector<std::string> own = {
        "channels",   "style",   "orientation", "ballistics", "gradient",
        "gradient_lo", "gradient_hi", "gradient_curve", "seg_height", "seg_gap",
        "caps",       "cap_gravity", "freeze",  "scale"};
    // Guards the iterator arithmetic below: with fewer than 14 keys, `keys.end()` minus 14 would
    // point before the start of the vector.
    ASSERT_GE(keys.size(), own.size());
    EXPECT_EQ(std::vector<std::string>(keys.end() - std::ptrdiff_t(own.size()), keys.end()), own)
        << "the chrome first, then every own key in order";
}

TEST(VuConfig, ReadingRules) {
    // A key that is absent takes its default, so a record with one key must equal the default with
    // that one field changed.
    auto segments = core::config_from_json<VuConfig>(parse(R"({"style": "segments"})"));
    ASSERT_TRUE(segments);
    VuConfig want = vu_config_default();
    want.style = MeterStyle::segments;
    EXPECT_EQ(*segments, want);

    struct Case {
        const char* json;
        bool ok;
        GradientMode gradient;
    };
    // The gradient accepts a boolean or a string: false is off, true is theme, and a string that
    // is not an exact, case-sensitive mode name reads as off. Other fields are stricter: an
    // unknown ballistics name, a number for a boolean, or null where a number belongs rejects the
    // whole record. Unknown keys such as `window_ms` are passed over.
    const Case cases[] = {
        {R"({"gradient": false})", true, GradientMode::off},
        {R"({"gradient": true})", true, GradientMode::theme},
        {R"({"gradient": "custom"})", true, GradientMode::custom},
        {R"({"gradient": "Custom"})", true, GradientMode::off},
        {R"({"gradient": "sunset"})", true, GradientMode::off},
        {R"({"gradient": 2})", false, {}},
        {R"({"ballistics": "rms"})", false, {}},
        {R"({"caps": 1})", false, {}},
        {R"({"seg_height": null})", false, {}},
        {R"({"window_ms": 5, "seg_height": 3})", true, GradientMode::off},
    };
    for (const Case& k : cases) {
        auto c = core::config_from_json<VuConfig>(parse(k.json));
        ASSERT_EQ(bool(c), k.ok) << k.json;
        // The gradient in a rejected case is a placeholder and is not compared.
        if (c) {
            EXPECT_EQ(c->gradient, k.gradient) << k.json;
        }
    }
    auto bad = core::config_from_json<VuConfig>(parse(R"({"gradient": 2})"));
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("data did not match any variant of untagged enum Raw"),
              std::string::npos)
        << bad.error().message;

    // Uses values outside what the meter draws with, a 30 px segment, a gravity of 5 and a word in
    // place of a colour, to pin that reading and writing keep them as they are. Limits apply where
    // a value is used, not where it is stored.
    VuConfig odd = vu_config_default();
    odd.chrome.title = "Meters";
    odd.channels = Channels::mono;
    odd.gradient = GradientMode::cover;
    odd.gradient_lo = "accent";
    odd.seg_height = 30;
    odd.cap_gravity = 5;
    auto back = core::config_from_json<VuConfig>(*core::config_to_json(odd));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, odd) << "a written record reads back the same, chrome included";
}

TEST(VuConfig, SettersIgnoreValuesThatAreNotFinite) {
    VuConfig c;
    // NaN and infinity leave the defaults 4 and 0.05 standing, while the finite 7 below goes
    // through, so the setter filters the value and does not block the field.
    set_float(c, &VuConfig::seg_height, std::numeric_limits<float>::quiet_NaN());
    set_float(c, &VuConfig::cap_gravity, std::numeric_limits<float>::infinity());
    EXPECT_EQ(c.seg_height, 4.0f);
    EXPECT_EQ(c.cap_gravity, 0.05f);
    set_float(c, &VuConfig::seg_height, 7);
    EXPECT_EQ(c.seg_height, 7.0f);
}

TEST(VuConfig, BuiltinPresets) {
    const auto presets = vu_meter_builtin_presets();
    std::vector<std::string> names;
    for (const auto& p : presets) names.push_back(p.first);
    EXPECT_EQ(names, (std::vector<std::string>{"vu-preset-analog", "vu-preset-led-ladder",
                                               "vu-preset-peak-hold", "vu-preset-mono-strip"}));
    // Must stop the test on a wrong count, since the presets are picked by index below.
    ASSERT_EQ(presets.size(), 4u);
    const VuConfig& ladder = presets[1].second;
    EXPECT_EQ(ladder.style, MeterStyle::segments);
    EXPECT_EQ(ladder.ballistics, Ballistics::peak);
    EXPECT_TRUE(ladder.caps);
    EXPECT_EQ(ladder.seg_height, 3.0f);
    EXPECT_EQ(ladder.gradient, GradientMode::custom);
    EXPECT_EQ(ladder.gradient_lo, "#22aa44") << "the custom pair is the default one";
    EXPECT_EQ(ladder.gradient_hi, "#dd3322");
    const VuConfig& hold = presets[2].second;
    EXPECT_EQ(hold.cap_gravity, 0.02f);
    EXPECT_EQ(hold.gradient_curve, 2.5f);
    const VuConfig& strip = presets[3].second;
    EXPECT_EQ(strip.channels, Channels::mono);
    EXPECT_EQ(strip.orientation, Orientation::left);
    EXPECT_EQ(strip.seg_gap, 2.0f);
    // Caps and scale as each preset sets them over the default (caps on,
    // no scale).
    const std::vector<std::pair<bool, bool>> caps_scale{
        {false, true}, {true, false}, {true, true}, {false, false}};
    ASSERT_EQ(presets.size(), caps_scale.size());
    // The pairs match the presets by position, so a preset that is added or moved needs its pair
    // added or moved too. Default chrome in each preset means none of them brings a title or other
    // chrome of its own.
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const auto& [name, c] = presets[i];
        EXPECT_TRUE(c.freeze) << name;
        EXPECT_EQ(c.caps, caps_scale[i].first) << name;
        EXPECT_EQ(c.scale, caps_scale[i].second) << name;
        EXPECT_EQ(c.chrome, core::PanelChrome{}) << name;
    }
}

// ---- measurement and ballistics

TEST(VuLevels, DecibelScale) {
    struct Case {
        float amplitude, level;
    };
    // The level is 1 + dB / 60, held within 0 and 1. An amplitude of 0.1 is -20 dB, so 40 / 60 =
    // 2/3. The amplitude 1e-4 is -80 dB and would give -1/3, so it reads 0; 2.0 is about +6 dB and
    // reads 1. Zero, which has no finite decibel value, must read 0 too.
    for (const Case& k : {Case{1e-4f, 0}, Case{1.0f, 1}, Case{0.1f, 2.0f / 3}, Case{0, 0},
                          Case{2.0f, 1}, Case{0.5f, 1 - 6.0206f / 60}})
        EXPECT_NEAR(vu_level_of(k.amplitude), k.level, 1e-4f) << k.amplitude;
}

TEST(VuLevels, FullScaleSineReadsItsRmsAndItsPeak) {
    struct Case {
        Ballistics ballistics;
        float target;
    };
    // RMS of a full-scale sine is -3.01 dBFS.
    for (const Case& k : {Case{Ballistics::vu, 1 - 3.0103f / 60}, Case{Ballistics::peak, 1}}) {
        auto feed = services::analysis_feed_new();
        feed->push(sine(1000, 1.0f, 0.1f, 8192));
        VuConfig c;
        c.ballistics = k.ballistics;
        VuMeterState s;
        // The target is the measurement itself and is complete after one call, while the level is
        // still on its way; that is why the target is what gets compared here.
        update_vu_levels(s, *feed, c, false, 0);
        EXPECT_NEAR(s.target[0], k.target, 2e-3f) << int(k.ballistics);
        EXPECT_NEAR(s.target[1], k.target - 20.0f / 60, 2e-3f) << "a tenth is 20 dB lower";
        EXPECT_EQ(s.channel_count, 2u);
        EXPECT_TRUE(s.active);
    }
    // Mono meters the mid: opposite channels cancel.
    auto feed = services::analysis_feed_new();
    // The two channels are exact negatives, so their mix is exactly zero. Averaging two separately
    // measured levels would instead give about 0.95, which is what this case tells apart.
    feed->push(sine(1000, 1.0f, -1.0f, 4096));
    VuConfig mono;
    mono.channels = Channels::mono;
    VuMeterState s;
    update_vu_levels(s, *feed, mono, false, 0);
    EXPECT_EQ(s.channel_count, 1u);
    EXPECT_EQ(s.target[0], 0.0f);
}

TEST(VuLevels, BallisticsCloseTheGapPerFrame) {
    struct Case {
        Ballistics ballistics;
        float from, to, share;  // the share of the gap one 1/60 s frame closes
    };
    // The share is a rate times the time step: 9 per second gives 0.15 at 1/60 s for the vu
    // ballistics in both directions. The peak ballistics jump up at once and fall at 7 per second,
    // 7/60 or about 0.117 of the gap.
    const Case cases[] = {
        {Ballistics::vu, 0, 1, 0.15f},
        {Ballistics::vu, 1, 0, 0.15f},
        {Ballistics::peak, 0, 1, 1.0f},
        {Ballistics::peak, 1, 0, 7.0f / 60},
    };
    for (const Case& k : cases) {
        auto feed = services::analysis_feed_new();
        VuConfig c;
        c.ballistics = k.ballistics;
        c.channels = Channels::mono;
        VuMeterState s;
        // Starts the state's clock at 0 on an empty feed, so that the measured call sees a step of
        // exactly 1/60 s. The starting level is written after it, because this call would move it.
        update_vu_levels(s, *feed, c, false, 0);
        s.level[0] = k.from;
        // Silence is pushed as real zero samples for the falling cases. The target then drops
        // because of what was measured, without waiting for the feed to count as stale.
        feed->push(constant(k.to > 0 ? 1.0f : 0.0f, 1024));
        update_vu_levels(s, *feed, c, false, 1.0 / 60);
        EXPECT_NEAR(s.level[0], k.from + k.share * (k.to - k.from), 1e-4f)
            << int(k.ballistics) << " from " << k.from;
    }
}

TEST(VuLevels, ATimeStepIsCappedAndStaleFeedsFall) {
    auto feed = services::analysis_feed_new();
    VuConfig c;
    c.channels = Channels::mono;
    c.caps = false;  // the levels alone; caps fall by their own law
    VuMeterState s;
    feed->push(constant(1.0f, 1024));
    update_vu_levels(s, *feed, c, false, 0);
    EXPECT_NEAR(s.level[0], 0.15f, 1e-4f) << "the first frame counts as 1/60 s";
    feed->push(constant(1.0f, 1024));
    // Half a second has passed but the step counts as 0.1 s at most, and 9 × 0.1 closes 0.9 of the
    // gap: 0.15 + 0.9 × 0.85 = 0.915. Without the cap, 9 × 0.5 = 4.5 would carry the level far
    // past its target.
    update_vu_levels(s, *feed, c, false, 0.5);
    // dt 0.1: 0.9 of the gap closed.
    EXPECT_NEAR(s.level[0], 0.15f + 0.9f * 0.85f, 1e-4f);
    // The last samples were taken in at 0.5, so this call is 0.1 s after them and the next one 0.2
    // s. A feed that pauses briefly between blocks must not make the meter drop.
    update_vu_levels(s, *feed, c, false, 0.6);
    EXPECT_EQ(s.target[0], 1.0f) << "0.1 s without samples is not yet silence";
    update_vu_levels(s, *feed, c, false, 0.7);
    EXPECT_EQ(s.target[0], 0.0f) << "0.2 s is";
    double t = 0.7;
    // The level is near 0.1 here and loses 15% a frame, so it passes 0.002 after about 24 frames.
    // The limit of 200 makes a meter that does not come to rest fail the test rather than hang it.
    for (int f = 0; f < 200 && s.active; ++f) update_vu_levels(s, *feed, c, false, t += 1.0 / 60);
    EXPECT_FALSE(s.active) << "the meter comes to rest";
    EXPECT_LE(s.level[0], 0.002f);
}

TEST(VuLevels, HoldKeepsTheMetersUntilTheFeedMoves) {
    auto feed = services::analysis_feed_new();
    VuConfig c;
    VuMeterState s;
    feed->push(sine(1000, 1.0f, 0.5f, 4096));
    update_vu_levels(s, *feed, c, false, 0);
    const auto level = s.level;
    // Nine seconds without samples would count as silence if the meter were not held. With hold
    // set and no new samples, both the level and the request for frames must stay put.
    update_vu_levels(s, *feed, c, true, 9);
    EXPECT_EQ(s.level, level) << "held: nothing moves however long";
    EXPECT_FALSE(s.active) << "and no frames are asked";
    // Hold gives way to new samples: the level takes the target in one step with no ballistics, so
    // a meter held during a pause shows the right picture after the feed changes. `active` is true
    // for that frame because something has moved.
    feed->push(sine(1000, 0.1f, 0.1f, 4096));
    update_vu_levels(s, *feed, c, true, 10);
    EXPECT_EQ(s.level[0], s.target[0]) << "held with new audio: the meters jump there";
    EXPECT_TRUE(s.active);
}

TEST(VuLevels, CapsFallUnderGravity) {
    auto feed = services::analysis_feed_new();
    VuConfig c;
    c.caps = true;
    c.channels = Channels::mono;
    VuMeterState s;
    // Sets the clock at 0 before the cap is lifted to the top, so the first frame of the fall
    // lasts 1/60 s. The feed stays empty, which keeps the level at 0 and lets the cap fall all the
    // way.
    update_vu_levels(s, *feed, c, false, 0);
    s.cap[0] = 1;
    double t = 0;
    int frames = 0;
    float after_one_second = 0;
    while (s.cap[0] > 0 && frames < 2000) {
        update_vu_levels(s, *feed, c, false, t += 1.0 / 60);
        if (++frames == 60) after_one_second = s.cap[0];
    }
    // The cap falls as a body under constant acceleration, by ½ × gravity × t². At 0.05 that is
    // 0.025 after one second, and the whole height takes √(2 / 0.05) = 6.32 s, about 380 frames.
    EXPECT_NEAR(1 - after_one_second, 0.025f, 0.002f);
    EXPECT_NEAR(frames / 60.0, 6.3, 0.1) << "gravity 0.05 drops a cap from the top in 6.3 s";
    c.caps = false;
    s.cap[0] = 0.5f;
    update_vu_levels(s, *feed, c, false, t += 1.0 / 60);
    EXPECT_EQ(s.cap[0], s.level[0]) << "without caps the cap follows the level";
}

TEST(VuLevels, MonoLeavesTheSecondChannelAlone) {
    auto feed = services::analysis_feed_new();
    VuConfig c;
    VuMeterState s;
    feed->push(sine(1000, 1.0f, 1.0f, 4096));
    // Hold is used as a shortcut here: with new samples it sets the levels straight to their
    // targets, so channel 1 is high after a single call.
    update_vu_levels(s, *feed, c, true, 0);
    const float right = s.level[1];
    ASSERT_GT(right, 0.5f);
    c.channels = Channels::mono;
    feed->push(constant(0.0f, 4096));
    double t = 0;
    // Channel 0 comes to rest in about 40 of these frames. Channel 1 still stands near 0.95, so
    // `active` can turn false only if the motion test covers the channels in use and no others.
    for (int f = 0; f < 400; ++f) update_vu_levels(s, *feed, c, false, t += 1.0 / 60);
    EXPECT_EQ(s.level[1], right) << "channel 1 keeps its value";
    EXPECT_FALSE(s.active) << "and is no longer tested for motion";
}

// ---- drawing

TEST(VuDrawing, PlacementByOrientation) {
    using O = Orientation;
    struct Case {
        O o;
        VuRect want;
    };
    // The arguments are the area 300 × 100, then 15 from the base, 20 long, and a lane at 10 that
    // is 3 thick. From the bottom, y is 100 - 15 - 20 = 65; from the right, x is 300 - 15 - 20 =
    // 265. On its side the lanes are counted from the bottom edge, so y is 100 - 10 - 3 = 87.
    for (const Case& k : {Case{O::bottom, {10, 65, 3, 20}}, Case{O::top, {10, 15, 3, 20}},
                          Case{O::left, {15, 87, 20, 3}}, Case{O::right, {265, 87, 20, 3}}}) {
        const VuRect r = vu_place(k.o, 300, 100, 15, 20, 10, 3);
        EXPECT_FLOAT_EQ(r.x, k.want.x) << int(k.o);
        EXPECT_FLOAT_EQ(r.y, k.want.y) << int(k.o);
        EXPECT_FLOAT_EQ(r.width, k.want.width) << int(k.o);
        EXPECT_FLOAT_EQ(r.height, k.want.height) << int(k.o);
    }
}

TEST(VuDrawing, SegmentCells) {
    struct Case {
        float height, gap, usable;
        int count;
        float cell;
    };
    // The count is the usable length over the pitch, height plus gap, rounded down: 100 / 5 = 20.
    // A zero height is raised to 2 px, giving 50 cells. A gap of 40 is cut down, as a pitch of 44
    // would leave room for 2 cells and not 5. When even one pitch does not fit, one cell remains
    // at its full height.
    for (const Case& k : {Case{4, 1, 100, 20, 4}, Case{0, 0, 100, 50, 2}, Case{4, 40, 100, 5, 4},
                          Case{6, 2, 5, 1, 6}}) {
        VuConfig c;
        c.seg_height = k.height;
        c.seg_gap = k.gap;
        const VuCells cells = vu_cells(c, k.usable);
        EXPECT_EQ(cells.count, k.count) << k.height << "/" << k.gap;
        EXPECT_EQ(cells.height, k.cell) << k.height << "/" << k.gap;
    }
    struct Lit {
        float level;
        int lit;
    };
    // Level times count is rounded to the nearest cell, halves upward: 0.024 × 20 = 0.48 lights
    // none, while 0.025 × 20 = 0.5 lights one.
    for (const Lit& k : {Lit{0.5f, 10}, Lit{0.024f, 0}, Lit{0.025f, 1}, Lit{1, 20}})
        EXPECT_EQ(vu_lit_cells(k.level, 20), k.lit) << k.level;
}

// Gives each drawn part its own colour channel, so a pixel test can tell them apart: red columns,
// blue caps, green labels, white scale lines, and a grey with equal channels for the fallback.
// Changing one of these colours can make the pixel checks below meaningless.
design::Palette test_palette() {
    design::Palette p = design::dark_palette();
    p.accent = design::rgb_hex(0xff0000);
    p.highlight = design::rgb_hex(0x0000ff);
    p.gridline = design::rgb_hex(0xffffff);
    p.text_muted = design::rgb_hex(0x00ff00);
    p.text_faint = design::rgb_hex(0x808080);
    return p;
}

// The image starts opaque black, so a channel that reads 0 means nothing of that colour was
// painted there, and a translucent fill shows as a darker value.
QImage paint(const VuMeterState& s, const VuConfig& c, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint_vu_meter(painter, s, float(w), float(h), c, test_palette(), 1.0f);
    return image;
}

// The scale's labels are kept between frames: after a change of text scale
// or application font one state's frame must be what a fresh state paints.
TEST(VuDrawing, KeptScaleLabelsFollowTheTextScaleAndTheFont) {
    struct Step {
        const char* what;
        Orientation orientation;
        float text_scale;
        bool other_font;
    };
    // The order matters, since one state goes through all the steps and each changes at most one
    // input from the step before. A label kept from the previous step would show up as a
    // difference in the very step that should have replaced it.
    const Step steps[] = {
        {"first", Orientation::bottom, 1, false},
        {"same again", Orientation::bottom, 1, false},
        {"on its side", Orientation::right, 1, false},
        {"larger text", Orientation::right, 1.7f, false},
        {"another font", Orientation::right, 1.7f, true},
    };
    const QFont app_font = QGuiApplication::font();
    auto frame = [](const VuMeterState& s, const Step& k) {
        VuConfig c;
        c.scale = true;
        c.orientation = k.orientation;
        QImage image(160, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint_vu_meter(painter, s, 160, 200, c, test_palette(), k.text_scale);
        return image;
    };
    VuMeterState kept;
    kept.level = {0.5f, 0.5f};
    for (const Step& k : steps) {
        if (k.other_font) {
            QFont f = app_font;
            f.setFamily(QStringLiteral("DejaVu Serif"));
            QGuiApplication::setFont(f);
        }
        // The fresh state gets the same level, so what is left to differ is the labels the other
        // state has kept. It is painted under the same font and text scale.
        VuMeterState fresh;
        fresh.level = kept.level;
        const QImage expected = frame(fresh, k);
        EXPECT_TRUE(frame(kept, k) == expected) << k.what;
    }
    // The application font is shared by the whole process, so it is put back for the tests that
    // follow. The loop uses checks that do not return early, so this line is reached even after a
    // mismatch.
    QGuiApplication::setFont(app_font);
}

TEST(VuDrawing, StereoColumnsSitInTheirLanes) {
    VuMeterState s;
    s.channel_count = 2;
    s.level = {1.0f, 0.0f};
    VuConfig c;
    c.scale = false;
    c.caps = false;  // the columns alone
    // At 100 × 100 the lanes are 50 px wide, with a 47 px column and 3 px of gap. The usable
    // height is 94, so a full column covers rows 6 to 99, and the silent one keeps rows 98 and 99.
    const QImage image = paint(s, c, 100, 100);
    EXPECT_GT(qRed(image.pixel(0, 50)), 200) << "the left column starts at x 0";
    EXPECT_GT(qRed(image.pixel(46, 50)), 200) << "and is 47 px wide";
    EXPECT_EQ(qRed(image.pixel(47, 50)), 0) << "3 px of its lane stay empty";
    EXPECT_GT(qRed(image.pixel(46, 7)), 0) << "a full column reaches 94 px";
    EXPECT_EQ(qRed(image.pixel(46, 4)), 0) << "headroom above it";
    EXPECT_GT(qRed(image.pixel(50, 99)), 200) << "the silent right meter keeps 2 px at x 50";
    EXPECT_EQ(qRed(image.pixel(50, 96)), 0);

    // The same on its side: channel 0 is the lowest lane, growing right.
    c.orientation = Orientation::left;
    // On its side, channel 0 fills rows 53 to 99 and channel 1 rows 3 to 49, so row 30 probes the
    // silent one. The length is again 94 px, lit at x 90 and empty at x 96.
    const QImage side = paint(s, c, 100, 100);
    EXPECT_GT(qRed(side.pixel(90, 99)), 200);
    EXPECT_EQ(qRed(side.pixel(96, 99)), 0);
    EXPECT_EQ(qRed(side.pixel(90, 30)), 0) << "channel 1 above it is silent";
    EXPECT_GT(qRed(side.pixel(1, 30)), 200);
}

TEST(VuDrawing, SegmentsCapsAndTheDimCell) {
    VuMeterState s;
    s.channel_count = 1;
    s.level = {0.0f, 0.0f};
    s.cap = {0.5f, 0.0f};
    VuConfig c;
    c.channels = Channels::mono;
    c.style = MeterStyle::segments;
    c.scale = false;
    c.caps = true;
    c.gradient = GradientMode::custom;
    c.gradient_lo = "accent";  // not a colour: faint grey, at alpha 64 for the dim cell
    // H 106: U 99.64, 19 cells of 5 px; the cap cell is ceil(9.5) - 1 = 9.
    const QImage image = paint(s, c, 40, 106);
    // Cell 0 covers rows 102 to 105, with the seam at row 101. Grey 0x80 at alpha 64 over black
    // gives 128 × 64 / 255, about 32, which lies between the two bounds.
    const QRgb dim = image.pixel(10, 104);
    EXPECT_GT(qRed(dim), 0);
    EXPECT_LT(qRed(dim), 64) << "a silent meter shows one dim cell";
    EXPECT_EQ(qRed(dim), qGreen(dim)) << "in the faint grey the unreadable base falls back to";
    EXPECT_EQ(qRed(image.pixel(10, 100)), 0) << "the cell is 4 px high with a 1 px seam above";
    // Cell 9 starts 45 px above the base and covers rows 57 to 60, so row 59 is inside it. Row 54
    // below belongs to cell 10 and must stay free of blue, which pins the cap to a single cell.
    EXPECT_GT(qBlue(image.pixel(10, 106 - 9 * 5 - 2)), 200) << "the cap's cell";
    EXPECT_EQ(qBlue(image.pixel(10, 106 - 10 * 5 - 2)), 0);
}

TEST(VuDrawing, ScaleLabelsNeedRoom) {
    VuMeterState s;
    s.channel_count = 2;
    VuConfig c;
    c.scale = true;
    // Counts label pixels: a white or grey scale line has as much red as green and is left out by
    // the limit on red.
    auto green = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGreen(image.pixel(x, y)) > 60 && qRed(image.pixel(x, y)) < 40) ++n;
        return n;
    };
    struct Case {
        int w, h;
        bool labels;
    };
    // The pairs sit around the two limits: labels appear at a width of 24 and a height of 56. The
    // scale lines do not depend on this and are checked in the cases without labels as well.
    for (const Case& k : {Case{20, 200, false}, Case{24, 200, true}, Case{100, 55, false},
                          Case{100, 56, true}}) {
        const QImage image = paint(s, c, k.w, k.h);
        EXPECT_EQ(green(image) > 0, k.labels) << k.w << "x" << k.h;
        // The -6 dB line at 0.9 U from the base crosses both lanes.
        const float top = float(k.h) - 0.9f * 0.94f * float(k.h) - 1;
        // -6 dB is 54 / 60 = 0.9 of the usable length. For a height of 200, `top` is 200 - 169.2 -
        // 1 = 29.8, and the first row whose centre lies at or below it is 30. The last column of
        // the image is in the gap beside the right meter, so the line alone can light it.
        const int y = int(std::ceil(top - 0.5f));
        EXPECT_GT(qRed(image.pixel(k.w - 1, y)), 20) << k.w << "x" << k.h;
    }
}

// ---- the page, the Behavior section and the menu

TEST(VuPanel, PageRowsFollowStyleAndGradient) {
    const auto all = panel_kit::settings_search("");
    auto panel = make_panel();
    auto page = panel->kind_page("Layout", all);
    EXPECT_EQ(titles(page), (std::vector<std::string>{"vu-section-meter", "viz-section-color",
                                                      "viz-section-peaks", "viz-section-scale"}));
    EXPECT_EQ(row_ids(page), (std::vector<std::string>{"vu-channels", "vu-style", "vu-orientation",
                                                       "vu-ballistics", "vu-gradient-mode",
                                                       "vu-peak-caps", "vu-cap-gravity",
                                                       "vu-db-scale"}));
    // Choice rows take the index of the option as a float. A page is a snapshot, so it has to be
    // built again before the segment rows can be found; the segments style then stays on for the
    // rest of this test.
    find_row(page, "vu-style")->set(1);
    EXPECT_EQ(panel->config().style, MeterStyle::segments);
    page = panel->kind_page("Layout", all);
    EXPECT_TRUE(find_row(page, "vu-segment-height"));
    EXPECT_TRUE(find_row(page, "vu-segment-gap"));

    struct Case {
        int mode;
        std::vector<std::string> rows;
    };
    // The loop ends on mode 3 on purpose: the checks after it need the two colour rows, which mode
    // 1 does not show.
    for (const Case& k :
         {Case{0, {"vu-gradient-mode"}}, Case{1, {"vu-gradient-mode", "spectrum-gradient-curve"}},
          Case{3,
               {"vu-gradient-mode", "spectrum-gradient-base-color", "spectrum-gradient-tip-color",
                "spectrum-gradient-curve"}}}) {
        // The row belongs to a temporary page that lives to the end of this statement, long enough
        // for the call to `set`.
        find_row(panel->kind_page("Layout", all), "vu-gradient-mode")->set(float(k.mode));
        std::vector<std::string> colour;
        for (const auto& sec : panel->kind_page("Layout", all))
            if (sec.title_id == "viz-section-color")
                for (const auto& r : sec.rows) colour.push_back(r.id);
        EXPECT_EQ(colour, k.rows) << k.mode;
    }
    page = panel->kind_page("Layout", all);
    EXPECT_EQ(find_row(page, "spectrum-gradient-base-color")->text, "#22aa44");
    find_row(page, "spectrum-gradient-base-color")->set_text("#FF0000");
    EXPECT_EQ(panel->config().gradient_lo, "#ff0000") << "stored lower-case";
    find_row(page, "spectrum-gradient-tip-color")->set_text("not a colour");
    EXPECT_EQ(panel->config().gradient_hi, "#dd3322") << "an unreadable colour changes nothing";

    // Writes past the sliders' ranges directly into the config. The page shows the gravity as 1,
    // the end of its range, yet the config keeps 30 as the segment height, as the check after the
    // NaN proves.
    panel->edit_config([](VuConfig& c) {
        c.cap_gravity = 5;
        c.seg_height = 30;
    });
    page = panel->kind_page("Layout", all);
    EXPECT_FLOAT_EQ(find_row(page, "vu-cap-gravity")->value, 1.0f) << "shown as used";
    const auto* height = find_row(page, "vu-segment-height");
    EXPECT_EQ(height->max, 14.0f);
    EXPECT_GE(height->value, height->max) << "the slider stands at its end";
    find_row(page, "vu-segment-height")->set(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(panel->config().seg_height, 30.0f) << "a value that is not finite is ignored";

    EXPECT_EQ(row_ids(panel->kind_page("Layout", panel_kit::settings_search("bend"))),
              std::vector<std::string>{"spectrum-gradient-curve"});

    // The curve and the cap gravity are two-decimal sliders, the gravity's
    // logarithmic; a moved slider writes the rounded value.
    panel->edit_config([](VuConfig& c) { c.gradient = GradientMode::theme; });
    page = panel->kind_page("Layout", all);
    struct Slider {
        const char* id;
        float min, max;
        bool log;
        float moved_to, stored;
        float VuConfig::*field;
    };
    for (const Slider& k : {Slider{"spectrum-gradient-curve", 0.25f, 4, false, 2.345f, 2.35f,
                                   &VuConfig::gradient_curve},
                            Slider{"vu-cap-gravity", 0.01f, 1, true, 0.123f, 0.12f,
                                   &VuConfig::cap_gravity}}) {
        SCOPED_TRACE(k.id);
        const auto* row = find_row(page, k.id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind, panel_api::SettingRow::Kind::Slider);
        EXPECT_FLOAT_EQ(row->min, k.min);
        EXPECT_FLOAT_EQ(row->max, k.max);
        EXPECT_EQ(row->decimals, 2);
        EXPECT_EQ(row->log, k.log);
        // The value is rounded to the slider's two decimals before it is stored: 2.345 becomes
        // 2.35 and 0.123 becomes 0.12.
        row->set(k.moved_to);
        EXPECT_FLOAT_EQ(panel->config().*k.field, k.stored);
    }
}

TEST(VuPanel, BehaviorPageHoldsThePlaybackSection) {
    auto panel = make_panel();
    auto sections = panel->behavior_sections(panel_kit::settings_search(""));
    ASSERT_EQ(titles(sections), std::vector<std::string>{"viz-section-playback"});
    EXPECT_EQ(sections[0].icon, "icons/pause.svg");
    const auto* hold = find_row(sections, "vu-hold-on-pause");
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->value, 1.0f) << "a new meter holds on pause";
    EXPECT_TRUE(hold->description && !hold->description->empty());
    hold->set(0);
    EXPECT_FALSE(panel->config().freeze);
    // Builds the sections anew, since `hold` still points into the old snapshot and would show the
    // old value.
    EXPECT_EQ(find_row(panel->behavior_sections(panel_kit::settings_search("")),
                       "vu-hold-on-pause")
                  ->value,
              0.0f);
    EXPECT_FALSE(panel->behavior_sections(panel_kit::settings_search("playback")).empty())
        << "the section's title admits its row";
    EXPECT_FALSE(panel->behavior_sections(panel_kit::settings_search("silence")).empty())
        << "a word of the row's description";
    EXPECT_TRUE(panel->behavior_sections(panel_kit::settings_search("cobalt")).empty());
    // Copies the setter out and then drops the panel, as happens when a settings page outlives the
    // panel it edits. The setter must therefore neither keep the panel alive nor rely on it being
    // there.
    const auto orphan = sections[0].rows[0].set;
    panel.reset();
    orphan(1);  // the panel is gone: nothing happens
}

TEST(VuPanel, MenuChecksAndFlipsCapsAndScale) {
    auto panel = make_panel();
    panel_api::Menu common;
    common.action("panel-common", "Common", "", [] {});
    auto menu = panel->popup_menu(std::move(common), {});
    EXPECT_EQ(menu.ids(), (std::vector<std::string>{"library-menu-display", "-", "panel-common"}));
    // The two entries sit inside the display submenu, which is why they are absent from the
    // top-level ids above; `find` looks into submenus too. The pointers lead into `menu`, which
    // must stay in place while they are used.
    const auto* caps = menu.find("vu-peak-caps");
    const auto* scale = menu.find("vu-db-scale");
    ASSERT_TRUE(caps && scale);
    EXPECT_TRUE(caps->checked());
    EXPECT_FALSE(scale->checked());
    panel_api::activate(*caps);
    panel_api::activate(*scale);
    EXPECT_FALSE(panel->config().caps);
    EXPECT_TRUE(panel->config().scale);
    // `checked` is asked again on the same entry, without building a new menu, so it has to read
    // the config at the time of the call.
    EXPECT_FALSE(caps->checked()) << "the mark follows the panel while the menu is open";
}

TEST(VuPanel, DuplicateCopiesTheRecordAndStartsAFreshMeter) {
    VuConfig c;
    c.ballistics = Ballistics::peak;
    auto panel = make_panel(c);
    auto copy = std::dynamic_pointer_cast<VuPanel>(panel->duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->config(), panel->config());
    // A generation of 0 means the copy has taken no samples in yet: the record is copied, the
    // running meter is not.
    EXPECT_EQ(copy->state().seen_generation, 0u);
    copy->render();
    EXPECT_FALSE(copy->wants_frames()) << "no player: nothing moves, no frames";
}

// ---- the view offscreen over a player's feed

class VuQml : public ::testing::Test {
protected:
    void SetUp() override {
        // The output goes to in-memory devices and the library into a temporary directory, so the
        // test needs no sound hardware and leaves no files behind.
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    void show(panel_api::PanelView* panel, int w, int h) {
        engine = std::make_unique<QQmlEngine>();
        // The QML modules have to be registered with the engine before the source below is
        // compiled, because it imports them.
        panels::install_panels(*engine);
        panel_api::install_panel_windows(*engine);
        QString errors;
        root = test::create_qml(*engine,
                                "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n "
                                "width: " +
                                    QByteArray::number(w) +
                                    "; height: " + QByteArray::number(h) +
                                    "\n id: win\n property var panel: null\n VuPanel { "
                                    "panel: win.panel; anchors.fill: parent }\n}",
                                &errors);
        ASSERT_TRUE(root) << errors.toStdString();
        // The window is created with a null panel and gets the real one through the binding
        // afterwards, so the view must cope with both. QML receives a plain pointer; the caller's
        // shared pointer is what keeps the panel alive.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        // A window that is not exposed is not rendered, so frames can be expected only after this
        // wait.
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
    }

    // Members are destroyed from the last to the first, and the order depends on it: the window
    // goes before its engine, and the player before the devices and the directory it was opened
    // with.
    zyv::playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::PanelContext context;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(VuQml, CanvasDrawsTheFedLevelsAndComesToRest) {
    // The clock stands still until the test lets it run.
    double clock = 100, step = 0;
    VuConfig c;
    c.ballistics = Ballistics::peak;  // the first frame reaches the target
    c.scale = false;
    // The clock adds `step` at each reading, so with a step of 0 the fed samples do not grow stale
    // however many frames are rendered. The lambda refers to locals declared before the panel,
    // which therefore outlive it.
    auto panel = std::make_shared<VuPanel>(*dock::find_panel_kind("vu meter"), context, c,
                                           [&] { return clock += step; });
    // Pushed before the window is shown, so the first frame already finds samples to measure.
    player->analysis_feed()->push(sine(1000, 1.0f, 0.0f, 4096));
    show(panel.get(), 200, 120);
    auto* canvas = test::find_named<VizCanvasItem>(window, "vu-meter-canvas");
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(test::find_named(window, "vu-meter-panel"), nullptr);
    // Waits for a second render, so that a finished frame has been through the canvas before the
    // state and the picture are examined.
    ASSERT_TRUE(test::wait_until([&] { return canvas->renders() >= 2; }));
    EXPECT_NEAR(panel->state().level[0], 1.0f, 1e-3f);
    EXPECT_EQ(panel->state().level[1], 0.0f);
    EXPECT_TRUE(panel->wants_frames()) << "a lit meter still has to fall";

    const QImage grab = window->grabWindow();
    ASSERT_FALSE(grab.isNull());
    // Saves the picture when the environment variable names a directory; the checks do not depend
    // on it.
    if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/vu_meter.png");
    // The middle of the silent right lane serves as the background. In a 200 × 120 window the
    // lanes are 100 px wide, so x 98 falls in the left lane's gap, and the usable height of 112.8
    // leaves row 2 in the headroom.
    const QRgb background = grab.pixel(150, 60);
    EXPECT_NE(grab.pixel(50, 60), background) << "the left column is lit";
    EXPECT_EQ(grab.pixel(98, 60), background) << "its lane's 3 px gap";
    EXPECT_EQ(grab.pixel(50, 2), background) << "the headroom";
    EXPECT_NE(grab.pixel(150, 119), background) << "the silent right meter keeps its base";

    // Time goes on without samples: the meters fall and the frames stop.
    step = 0.05;
    ASSERT_TRUE(test::wait_until([&] { return !panel->wants_frames(); }));
    EXPECT_LE(panel->state().level[0], 0.002f);
}

}  // namespace
}  // namespace zyv::panels::vu
