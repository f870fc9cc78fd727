// The waveform panel without a window: its record, colours, bar geometry,
// live trace, motion shape, settings page and menu; the peak loading's
// decisions on hand-run jobs; and the trailing decode of a generated file
// over a download whose bytes the test lets arrive.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panels/waveform/waveform_config.h"
#include "panels/waveform/waveform_live.h"
#include "panels/waveform/waveform_loader.h"
#include "panels/waveform/waveform_paint.h"
#include "panels/waveform/waveform_panel.h"
#include "panels/waveform/waveform_peaks.h"
#include "panels/waveform/waveform_settings.h"
#include "panels/waveform/waveform_trail.h"
#include "playback/audio_fixtures.h"
#include "playback/streams/download.h"
#include "services/player/player_rig.h"

namespace zyv::panels::waveform {
namespace {

// The result is unwrapped without a check, so callers pass literals that are well-formed JSON. A
// refusal under test then has to come from config_from_json, not from the parser.
core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

// Four tokens are overridden with values that are easy to tell apart, so an expectation that
// matches one cannot match another by accident. text_faint is the one given an alpha below 1 here,
// which lets the scheme tests see whether an alpha is kept or replaced.
design::Palette palette() {
    design::Palette p = design::dark_palette();
    p.accent = design::rgb_hex(0xcc3300);
    p.text_faint = {0.5f, 0.5f, 0.5f, 0.7f};
    p.bg_panel = design::rgb_hex(0x101820);
    p.highlight = design::rgb_hex(0x00ff66);
    return p;
}

// ---- record

TEST(WaveformConfig, EmptyObjectIsTheDefaultAndWritesEveryKeyInOrder) {
    auto c = core::config_from_json<WaveformConfig>(parse("{}"));
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, waveform_config_default());
    EXPECT_EQ(c->bar_width, 3.0f);
    EXPECT_EQ(c->live, LiveMode::motion);
    EXPECT_EQ(c->live_motion, kDefaultMotion);
    EXPECT_TRUE(c->bookmarks);
    const auto json = core::config_to_json(*c);
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (const auto& [k, v] : json->items()) keys.push_back(k);
    const std::vector<std::string> own = {
        "bar_width",   "bar_gap",        "outline",         "loudness",  "shade_played",
        "split_bars",  "played_bars",    "unplayed_bars",   "gradient",  "gradient_lo",
        "gradient_hi", "split_channels", "scrobble_marker", "bookmarks", "live_secs",
        "live",        "live_motion"};
    // Checked before the tail is cut out: with fewer keys than `own`, the iterator `keys.end() -
    // own.size()` would point before the start of the vector.
    ASSERT_GE(keys.size(), own.size());
    // Only the last 17 keys are compared, so the chrome may gain or lose keys in front without
    // touching this test. A new waveform field does change it, and so does a moved one.
    EXPECT_EQ(std::vector<std::string>(keys.end() - std::ptrdiff_t(own.size()), keys.end()), own)
        << "the own keys follow the chrome's, in table order";
}

TEST(WaveformConfig, ReadingRules) {
    struct Case {
        const char* json;
        bool ok;
        GradientMode gradient;
        LiveMode live;
    };
    // The rows fall into three groups. A gradient may be a boolean or a name, true meaning theme
    // and false off. A name that is not known, such as "Cover" with a capital, reads as off
    // without an error, and an empty live text reads as motion. A value of the wrong JSON type is
    // refused, null for a text field included.
    for (const Case& c : {
             Case{R"({"gradient": true})", true, GradientMode::theme, LiveMode::motion},
             Case{R"({"gradient": false})", true, GradientMode::off, LiveMode::motion},
             Case{R"({"gradient": "Cover"})", true, GradientMode::off, LiveMode::motion},
             Case{R"({"gradient": "custom", "live": "trace"})", true, GradientMode::custom,
                  LiveMode::trace},
             Case{R"({"live": ""})", true, GradientMode::off, LiveMode::motion},
             Case{R"({"live": "off"})", true, GradientMode::off, LiveMode::off},
             Case{R"({"gradient": 1})", false, {}, {}},
             Case{R"({"live": true})", false, {}, {}},
             Case{R"({"bar_width": "wide"})", false, {}, {}},
             Case{R"({"played_bars": null})", false, {}, {}},
         }) {
        auto r = core::config_from_json<WaveformConfig>(parse(c.json));
        ASSERT_EQ(bool(r), c.ok) << c.json;
        // A refused record has no value to look at, so the modes in those rows are left empty and
        // are not read.
        if (!c.ok) continue;
        EXPECT_EQ(r->gradient, c.gradient) << c.json;
        EXPECT_EQ(r->live, c.live) << c.json;
    }
    auto bad = core::config_from_json<WaveformConfig>(parse(R"({"gradient": 1})"));
    EXPECT_NE(bad.error().message.find("data did not match any variant of untagged enum Raw"),
              std::string::npos);
    // Keys that no own field claims, such as gradient_curve, do not make reading fail. The colour
    // text is not checked at this stage either; it is resolved when the scheme is built, where a
    // fallback token stands in.
    auto kept = core::config_from_json<WaveformConfig>(
        parse(R"({"bar_width": 4, "played_bars": "nonsense", "live_motion": "",
                  "gradient_curve": 2, "title": "Wave"})"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bar_width, 4.0f);
    EXPECT_EQ(kept->played_bars, "nonsense") << "kept as given";
    EXPECT_EQ(kept->live_motion, "") << "an empty expression stays empty";
    // The second record is read from the JSON written for the first, so a field that is written
    // under one key and read under another shows up as a difference here.
    auto again = core::config_from_json<WaveformConfig>(*core::config_to_json(*kept));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *kept) << "a round trip keeps the record, chrome included";
    EXPECT_EQ(again->chrome.title, std::optional<std::string>("Wave"));
}

TEST(WaveformConfig, BuiltinPresets) {
    const auto presets = waveform_builtin_presets();
    ASSERT_EQ(presets.size(), 5u);
    const char* ids[] = {"waveform-preset-progress", "waveform-preset-solid",
                         "waveform-preset-outline", "waveform-preset-stereo",
                         "waveform-preset-blocks"};
    // The order is part of the contract: the checks below reach the presets by index, with 0 for
    // progress, 2 for outline, 3 for stereo and 4 for blocks.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(presets[i].first, ids[i]);
    const auto& stereo = presets[3].second;
    EXPECT_TRUE(stereo.split_channels);
    EXPECT_EQ(stereo.gradient, GradientMode::cover);
    EXPECT_EQ(stereo.bar_width, 2.0f);
    EXPECT_TRUE(presets[0].second.split_bars);
    EXPECT_FALSE(presets[0].second.shade_played);
    EXPECT_TRUE(presets[2].second.outline);
    // The expected record starts from the default and changes four fields. Comparing whole records
    // also catches a preset that alters a fifth one.
    WaveformConfig blocks = waveform_config_default();
    blocks.bar_width = 8;
    blocks.bar_gap = 4;
    blocks.shade_played = false;
    blocks.gradient = GradientMode::theme;
    EXPECT_EQ(presets[4].second, blocks) << "only the named fields change";
}

TEST(WaveformConfig, SettersIgnoreValuesThatAreNotFinite) {
    WaveformConfig c;
    // The setters drop infinity and NaN and leave the field as it was, here at its defaults of 3
    // and 2. The finite 12 goes through.
    set_bar_width(c, std::numeric_limits<float>::infinity());
    set_bar_gap(c, std::nanf(""));
    set_live_secs(c, 12);
    EXPECT_EQ(c.bar_width, 3.0f);
    EXPECT_EQ(c.bar_gap, 2.0f);
    EXPECT_EQ(c.live_secs, 12.0f);
    // live_window bounds the seconds for use: 1 is raised to 2, 45 is lowered to 30, and NaN gives
    // 8. The bounds matter because a record read from JSON need not have passed through a setter.
    EXPECT_EQ(live_window(1), 2.0f);
    EXPECT_EQ(live_window(45), 30.0f);
    EXPECT_EQ(live_window(std::nanf("")), 8.0f);
}

// ---- colours

TEST(WaveformColours, ResolvingTexts) {
    const auto p = palette();
    struct Case {
        const char* text;
        const char* fallback;
        design::Color want;
    };
    // A colour text is trimmed, loses its leading # signs however many there are, and then needs
    // exactly six hex digits; three or eight digits give the fallback. Token names match by exact
    // case. "Accent" stands here with two fallbacks because with "accent" alone the result would
    // look the same as a match that ignores case.
    for (const Case& c : {
             Case{"#22aa44", "accent", design::rgb_hex(0x22aa44)},
             Case{"22aa44", "accent", design::rgb_hex(0x22aa44)},
             Case{"##22aa44", "accent", design::rgb_hex(0x22aa44)},
             Case{"  bg_panel  ", "accent", p.bg_panel},
             Case{"Accent", "accent", p.accent},
             Case{"Accent", "text_faint", p.text_faint},
             Case{"#2a4", "text_faint", p.text_faint},
             Case{"#22aa44ff", "accent", p.accent},
         })
        EXPECT_EQ(resolve_waveform_colour(c.text, c.fallback, p), c.want) << c.text;
}

TEST(WaveformColours, SchemeCases) {
    const auto p = palette();
    const float half = 128.0f / 255.0f;
    // One record is carried through all the steps below, so each step builds on the switches set
    // before it. Moving a step changes what the later ones test.
    WaveformConfig c;
    c.loudness = true;
    auto s = waveform_scheme(c, p);
    EXPECT_EQ(s.played_band, p.accent);
    // With loudness on, the band keeps the full colour and the envelope behind it gets an alpha of
    // 128/255, about 0.502.
    EXPECT_FLOAT_EQ(s.played_envelope.a, half);

    c.split_bars = true;
    c.gradient = GradientMode::theme;
    c.played_bars = "#112233";
    s = waveform_scheme(c, p);
    EXPECT_EQ(s.played_band, design::rgb_hex(0x112233)) << "split colours win over a gradient";
    EXPECT_EQ(s.unplayed_band, p.text_faint);
    // text_faint has an alpha of 0.7 of its own, yet the envelope comes out at 0.502. The
    // envelope's alpha is set, not multiplied in, which would give about 0.35.
    EXPECT_FLOAT_EQ(s.unplayed_envelope.a, half);

    c.split_bars = false;
    c.gradient = GradientMode::custom;
    // A gradient end takes hex colours and no token names, unlike the bar colours. "accent" is a
    // valid token, so this shows that the name is not looked up for a gradient.
    c.gradient_lo = "accent";
    s = waveform_scheme(c, p);
    EXPECT_FLOAT_EQ(s.played_envelope.a, 0.4f) << "a base that is no hex colour is faint text";
    EXPECT_FLOAT_EQ(s.played_envelope.r, p.text_faint.r);
    // The band takes the loud end of the gradient, which is still at its default, while the
    // envelope takes the quiet end. Mixing colours may round, hence the small tolerance.
    EXPECT_NEAR(s.played_band.r, design::rgb_hex(0xdd3322).r, 1e-6);
    EXPECT_NEAR(s.played_band.g, design::rgb_hex(0xdd3322).g, 1e-6);

    c.loudness = false;
    s = waveform_scheme(c, p);
    EXPECT_EQ(s.played_envelope, s.played_band) << "without the band the envelope is full";
}

// ---- geometry

TEST(WaveformBars, Layout) {
    struct Case {
        float width, bar, gap;
        std::size_t bars;
        float slot, drawn;
    };
    // The strip holds floor(width / (bar + gap)) bars, at least one, and the slots stretch to fill
    // it: 101 / 5 gives 20 bars in slots of 5.05, and the bar takes the slot less the gap, 3.05. A
    // width of 2 would leave nothing after the gap, so 1 px is drawn. The last row shows the
    // limits: a bar of 60 counts as 45 and a gap of -3 as 0, giving floor(100 / 45) = 2 slots of
    // 50.
    for (const Case& c :
         {Case{100, 3, 2, 20, 5, 3}, Case{101, 3, 2, 20, 5.05f, 3.05f}, Case{4, 3, 2, 1, 4, 2},
          Case{2, 3, 2, 1, 2, 1}, Case{100, 60, -3, 2, 50, 50}}) {
        const auto l = strip_layout(c.width, c.bar, c.gap);
        EXPECT_EQ(l.bars, c.bars) << c.width << " " << c.bar;
        EXPECT_FLOAT_EQ(l.slot, c.slot) << c.width;
        EXPECT_FLOAT_EQ(l.drawn, c.drawn) << c.width;
    }
}

TEST(WaveformBars, Summaries) {
    const std::vector<PeakBucket> b = {
        {-0.5f, 0.2f, 0.3f}, {-0.1f, 0.8f, 0.4f}, {0.1f, 0.3f, 0.1f}, {-0.2f, 0.1f, 0.2f}};
    // Two bars over four buckets take two buckets each. Bar 0 joins the first two: the lowest min,
    // the highest max, and the root of the mean square, sqrt((0.3² + 0.4²) / 2), about 0.354.
    // Averaging the two rms values would give 0.35 instead.
    auto s = summarise_buckets(b, 0, 2);
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->min, -0.5f);
    EXPECT_FLOAT_EQ(s->max, 0.8f);
    EXPECT_FLOAT_EQ(s->rms, std::sqrt((0.09f + 0.16f) / 2));
    s = summarise_buckets(b, 1, 2);
    EXPECT_FLOAT_EQ(s->min, -0.2f) << "min starts at 0";
    EXPECT_FLOAT_EQ(s->max, 0.3f);
    // Bar 5 of 8 over four buckets starts at 5 × 4 / 8 = 2.5, so it shows bucket 2, whose max is
    // 0.3. Neighbouring bars repeat a bucket rather than staying empty.
    s = summarise_buckets(b, 5, 8);  // more bars than buckets: one bucket each
    EXPECT_FLOAT_EQ(s->max, 0.3f);
    // No buckets at all gives no summary, which is different from a summary of silence.
    EXPECT_FALSE(summarise_buckets({}, 0, 4));

    // One entry for each bucket: the time it arrived, or none while it is still unfilled. The fade
    // of a bucket is worked out from its age at the time passed in.
    ArrivalList arrivals = {0.0f, std::nullopt, 9.0f, 9.9f};
    // At t = 10: bucket 0 fully in, bucket 2 fully in, bucket 3 faded 0.1/0.35.
    auto g = summarise_growing_buckets(b, 0, 4, arrivals, 10, 1);
    ASSERT_TRUE(g);
    // Bucket 1 has the largest max, 0.8, but has not arrived. Bucket 2 arrived a full second ago,
    // past the fade of 0.35 s, so its 0.3 counts in full and wins over the 0.2 of bucket 0.
    EXPECT_FLOAT_EQ(g->max, 0.3f) << "the unfilled bucket weighs nothing";
    EXPECT_FLOAT_EQ(g->min, -0.5f);
    EXPECT_FALSE(summarise_growing_buckets(b, 2, 5, arrivals, 10, 1)) << "beyond the series";
}

BarPlace place(float row_height, std::size_t bar = 0, std::size_t bars = 10) {
    BarPlace at;
    at.bar = bar;
    at.bars = bars;
    at.width = 100;
    at.x_centre = 5;
    at.centre = row_height / 2;
    at.scale = 0.46f * row_height;
    return at;
}

TEST(WaveformBars, SilenceAndMotionExtremes) {
    const auto p = palette();
    const WaveScheme scheme = waveform_scheme(WaveformConfig{}, p);
    auto silence = std::make_shared<const WavePeaks>(WavePeaks{std::vector<PeakBucket>(64)});
    auto bar = waveform_bar(source::Peaks{silence, 0, false}, place(40), scheme, p);
    // In a row of 40 px the centre is at 20. Zero amplitude has no height of its own, so a minimum
    // of 2 px is drawn around it, from 19 to 21.
    EXPECT_FLOAT_EQ(bar.bottom - bar.top, 2) << "silence is a 2 px line";
    EXPECT_FLOAT_EQ(bar.top, 19);

    struct Case {
        const char* text;
        float height;
    };
    // The value of the expression becomes an amplitude. 0/0 compiles but yields no number and is
    // drawn as silence, 3 is held to 1, and the sign of -1 does not matter. For 0.5 the height is
    // 2 × 0.5 × 18.4 = 18.4 px.
    for (const Case& c : {Case{"0/0", 2}, Case{"3", 0.92f * 40}, Case{"1", 0.92f * 40},
                          Case{"-1", 0.92f * 40}, Case{"0.5", 0.46f * 40}}) {
        const auto m = parse_live_expression(c.text);
        ASSERT_FALSE(m.error) << c.text;
        bar = waveform_bar(source::LiveMotion{m.program, 0}, place(40), scheme, p);
        EXPECT_FLOAT_EQ(bar.bottom - bar.top, c.height) << c.text;
    }
}

TEST(WaveformBars, ShimmerStopsAMinuteAfterLoading) {
    const auto p = palette();
    const WaveScheme scheme = waveform_scheme(WaveformConfig{}, p);
    auto at = place(40, 3);
    // Both times lie past the first 60 seconds counted from 0, and they are far enough apart that
    // a shimmer still running would most likely give another height.
    at.t = 67.5f;
    const auto a = waveform_bar(source::Pending{true, 0}, at, scheme, p);
    at.t = 90;
    const auto b = waveform_bar(source::Pending{true, 0}, at, scheme, p);
    EXPECT_FLOAT_EQ(a.top, b.top) << "frozen";
    // The two times here are 0.4 s apart and differ in the flag from the pair above. The same bar
    // is used, so a change in its top comes from the time alone.
    at.t = 10;
    const auto c = waveform_bar(source::Pending{false, 0}, at, scheme, p);
    at.t = 10.4f;
    const auto d = waveform_bar(source::Pending{false, 0}, at, scheme, p);
    EXPECT_NE(c.top, d.top) << "a placeholder for an item opening keeps moving";
    EXPECT_NEAR(c.envelope.a, 0.2f, 1e-6);
}

TEST(WaveformBars, RowsOfSplitPeaks) {
    // Three series stand for a mix, the left and the right channel; one series is a mono envelope.
    // source_rows reads the number of series, not the contents, so silent buckets will do.
    auto stereo = std::make_shared<const WavePeaks>(WavePeaks(3, std::vector<PeakBucket>(8)));
    auto mono = std::make_shared<const WavePeaks>(WavePeaks(1, std::vector<PeakBucket>(8)));
    // Two rows need both the split flag and separate channels. Without the flag the mix is drawn,
    // and a mono envelope stays in one row even when a split is asked for. A pending source has no
    // rows of peaks at all.
    EXPECT_EQ(source_rows(source::Peaks{stereo, 0, true}), 2u);
    EXPECT_EQ(source_rows(source::Peaks{stereo, 0, false}), 1u);
    EXPECT_EQ(source_rows(source::Peaks{mono, 0, true}), 1u);
    EXPECT_EQ(source_rows(source::Pending{}), 0u);
    EXPECT_EQ(source_rows(source::LiveTrace{}), 1u);
    // A source counts as the same when the envelope and the split flag agree. The number between
    // them, 0.1 against 0.5, is left out, and a growing source remains the same while its contents
    // change. Anything else would make mere progress look like a change of source.
    EXPECT_TRUE(same_source(source::Peaks{stereo, 0.1f, true}, source::Peaks{stereo, 0.5f, true}));
    EXPECT_FALSE(same_source(source::Peaks{stereo, 0, true}, source::Peaks{stereo, 0, false}));
    EXPECT_FALSE(same_source(source::Peaks{stereo, 0, true}, source::Peaks{mono, 0, true}));
    EXPECT_TRUE(same_source(source::Growing{}, source::Growing{true, 3, nullptr, nullptr, 0.4f}));
}

// Left channel loud, right quiet: with the channels split the top row's
// bars are taller than the bottom row's.
TEST(WaveformBars, PaintedStripShowsLeftAboveRight) {
    const auto p = palette();
    WavePeaks peaks(3);
    // The mix is given a third level, 0.5, which would reach 9.2 px from the centre. If a row drew
    // the mix in place of its own channel, the pixel checks below would notice.
    peaks[0].assign(16, {-0.5f, 0.5f, 0.3f});
    peaks[1].assign(16, {-0.9f, 0.9f, 0.5f});
    peaks[2].assign(16, {-0.1f, 0.1f, 0.05f});
    auto shared = std::make_shared<const WavePeaks>(std::move(peaks));
    WaveformConfig c;
    c.shade_played = false;
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        // The painter lives in a block of its own so that it has finished with the image before
        // the pixels are read back.
        QPainter painter(&image);
        paint_waveform(painter, source::Empty{}, source::Peaks{shared, 0, true}, {}, 1, 0, c,
                       {0, 0, 100, 80}, p, p);
    }
    // Column 1 lies in the first bar. The ground is black and the accent has a red of 204, so it
    // passes the threshold of 100, while text_faint over black reaches only about 0.5 × 0.7 × 255
    // = 89.
    auto lit = [&](int y) { return qRed(image.pixel(1, y)) > 100; };
    // The 80 px split into rows of 40 with centres at 20 and 60. The left bar reaches 0.9 × 18.4 =
    // 16.6 px, from about 3.4 to 36.6, so y = 5 is inside and y = 1 is outside. The right bar
    // reaches 0.1 × 18.4 = 1.8 px, so it is lit at 60 and dark at 45.
    EXPECT_TRUE(lit(5)) << "the left row reaches near its top (0.9 of 18.4 px)";
    EXPECT_FALSE(lit(45)) << "the right row stays near its centre at 60";
    EXPECT_TRUE(lit(60));
    EXPECT_FALSE(lit(1)) << "above the left row's bars";
    EXPECT_FALSE(qRed(image.pixel(4, 20)) > 100) << "x = 4 lies in a gap (bars 3 px, gaps 2)";
}

// ---- live trace and motion

TEST(WaveformLive, ColumnsFollowTheStrip) {
    // A column has the pitch of a drawn bar: 300 / (3 + 2) = 60. Before a width is known the trace
    // uses 256 columns, and a trace asked for with none still gets one, so there is a newest
    // column to write to.
    EXPECT_EQ(live_columns(300.0f, 3, 2), 60u);
    EXPECT_EQ(live_columns(std::nullopt, 3, 2), 256u);
    EXPECT_EQ(new_live_trace(0, 8).columns, 1u);
}

TEST(WaveformLive, FeedFillsColumnsFromTheRight) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(48000);
    LiveTraceState s = new_live_trace(100, 8);
    // 48000 × 8 / 100 = 3840 frames per column.
    EXPECT_FALSE(advance_live_trace(s, *feed, 100, 8));
    // The feed takes interleaved stereo, two floats for a frame. 3840 × 2 - 2 floats are 3839
    // frames, one short of a column.
    std::vector<float> block(3840 * 2 - 2, 0.5f);
    feed->push(block);
    EXPECT_FALSE(advance_live_trace(s, *feed, 100, 8)) << "one frame short of a column";
    // Two frames. The first completes the column and brings its min down to -0.25. The second
    // belongs to the next column: had its 1.0 been counted in this one, the max would read 1.0 and
    // not 0.5.
    const std::vector<float> last = {-0.25f, -0.25f, 1.0f, 1.0f};
    feed->push(last);
    EXPECT_TRUE(advance_live_trace(s, *feed, 100, 8));
    ASSERT_EQ(s.snapshot->size(), 100u);
    const PeakBucket newest = s.snapshot->back();
    EXPECT_FLOAT_EQ(newest.min, -0.25f);
    EXPECT_FLOAT_EQ(newest.max, 0.5f);
    EXPECT_EQ((*s.snapshot)[98].max, 0.0f) << "older columns are still empty";
    EXPECT_EQ(s.count, 1u) << "the last frame starts the next column";

    // The snapshot is replaced only when a column completes, so a repaint with no new column can
    // go on using the one it holds.
    const auto before = s.snapshot;
    EXPECT_FALSE(advance_live_trace(s, *feed, 100, 8));
    EXPECT_EQ(s.snapshot, before) << "no new column, no new snapshot";
    EXPECT_FALSE(advance_live_trace(s, *feed, 60, 8)) << "another width restarts the trace";
    EXPECT_EQ(s.snapshot->size(), 60u);
    // The restarted trace begins at the feed's present position. The audio pushed before is not
    // folded into columns of the new width, which cover a different number of frames.
    EXPECT_EQ(s.feed_position, feed->generation());
    reset_live_trace(s, *feed);
    EXPECT_FALSE(s.in_use);
}

TEST(WaveformLive, SilenceIsAFlatLine) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(8000);
    LiveTraceState s = new_live_trace(4, 2);  // 4000 frames a column
    // 8000 stereo frames complete two of the four columns. The other two have never been filled
    // and have to look the same as silence, so the loop can check all four.
    std::vector<float> silence(8000 * 2, 0.0f);
    feed->push(silence);
    EXPECT_TRUE(advance_live_trace(s, *feed, 4, 2));
    for (const auto& b : *s.snapshot) {
        EXPECT_EQ(b.min, 0.0f);
        EXPECT_EQ(b.max, 0.0f);
        EXPECT_EQ(b.rms, 0.0f);
    }
}

TEST(WaveformLive, MarksInTheWindow) {
    // The inputs are seconds ago, placed at 1 - s / 8 so that now is the right edge: 2 gives 0.75,
    // 0 gives 1, and 8 still counts at the left edge. 9 has left the window and -1 lies in the
    // future, so both are dropped. The order of the input is kept.
    const auto x = live_marks_in_window({2, 9, -1, 0, 8}, 8);
    ASSERT_EQ(x.size(), 3u);
    EXPECT_FLOAT_EQ(x[0], 0.75f);
    EXPECT_FLOAT_EQ(x[1], 1.0f);
    EXPECT_FLOAT_EQ(x[2], 0.0f);
}

TEST(WaveformLive, ExpressionErrorsDrawTheDefaultShape) {
    const auto bad = parse_live_expression("sin(x");
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->rfind("unclosed bracket", 0), 0u) << *bad.error;
    // A text that does not compile still comes with a program, so the painter has something to
    // draw along with the error. The comparison below shows that it evaluates like the default
    // shape.
    ASSERT_TRUE(bad.program);
    const auto good = parse_live_expression(std::string(kDefaultMotion));
    EXPECT_FALSE(good.error);
    EXPECT_FLOAT_EQ(panel_kit::eval_expr(*bad.program, 0.3f, 1),
                    panel_kit::eval_expr(*good.program, 0.3f, 1));
    // An empty text is replaced by the default before it is compiled, so it is not an error.
    EXPECT_EQ(motion_text(""), kDefaultMotion);
}

// ---- growing from the feed

TEST(WaveformGrowth, FeedAudioLandsEndingAtThePlayhead) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(1000);
    // A 2.048 s track: one bucket per frame.
    load::Growing g = grow_from_feed(1000, 2.048, feed->generation());
    // With nothing pushed since the generation the growth began at, there is no audio to place and
    // nothing changes.
    EXPECT_FALSE(advance_feed_growth(g, *feed, 0, 0));
    // 200 stereo frames. The playhead at 1.0 s is frame 1000, so the block covers frames 800 to
    // 999, and the checks look at the buckets on both sides of each edge.
    std::vector<float> block(200 * 2, 0.5f);
    feed->push(block);
    ASSERT_TRUE(advance_feed_growth(g, *feed, 1.0, 3));
    ASSERT_TRUE(g.arrivals);
    EXPECT_FALSE((*g.arrivals)[799]);
    EXPECT_EQ((*g.arrivals)[800], std::optional(3.0f)) << "the block ends at the playhead";
    EXPECT_EQ((*g.arrivals)[999], std::optional(3.0f));
    EXPECT_FALSE((*g.arrivals)[1000]);
    ASSERT_EQ(g.published->size(), 3u) << "stereo: mix, left, right";
    feed->push(block);
    // The second block of 200 frames ends at frame 1200 and fills 1000 to 1199. Bucket 1100 gets
    // the new time, while 900, filled by the first block, stays at 3, so its fade does not start
    // over.
    ASSERT_TRUE(advance_feed_growth(g, *feed, 1.2, 4));
    EXPECT_EQ((*g.arrivals)[900], std::optional(3.0f)) << "a bucket keeps its first arrival";
    EXPECT_EQ((*g.arrivals)[1100], std::optional(4.0f));
}

// ---- the panel without a player

TEST(WaveformPanel, MenuTicksAndFlipsItsThreeOptions) {
    auto panel = std::make_shared<WaveformPanel>(
        *dock::find_panel_kind("waveform"), panel_api::PanelContext{}, waveform_config_default());
    // The menu is built once and kept. The later checks read this same object, not a rebuilt one,
    // to show that its ticks are live.
    auto menu = panel->popup_menu({}, {});
    auto ticked = [&] {
        std::vector<std::string> out;
        // The tick comes from calling `checked` at the moment of asking, not from a value stored
        // when the menu was built. Separators are passed over, as only actions carry a tick here.
        for (const auto& e : menu.entries())
            if (e.kind == panel_api::MenuEntry::Kind::Action && e.checked && e.checked())
                out.push_back(e.id);
        return out;
    };
    std::vector<std::string> ids;
    for (const auto& e : menu.entries()) {
        if (e.kind != panel_api::MenuEntry::Kind::Action) continue;
        ids.push_back(e.id);
        EXPECT_TRUE(e.checked) << e.id << " is a check item, ticked or clear";
        EXPECT_TRUE(e.icon.empty()) << e.id;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"waveform-split-channels", "waveform-scrobble-marker",
                                             "waveform-bookmarks"}));
    EXPECT_EQ(ticked(), std::vector<std::string>{"waveform-bookmarks"}) << "the default ticks one";
    // The entries are reached by position: split channels at 0, the scrobble marker at 1, a
    // separator at 2, and bookmarks after it.
    menu.entries()[0].action();
    EXPECT_TRUE(panel->config().split_channels);
    EXPECT_EQ(ticked(), (std::vector<std::string>{"waveform-split-channels", "waveform-bookmarks"}))
        << "the open menu's marks follow the flip";
    EXPECT_EQ(menu.entries()[1].kind, panel_api::MenuEntry::Kind::Action);
    EXPECT_EQ(menu.entries()[2].kind, panel_api::MenuEntry::Kind::Separator)
        << "bookmarks form a group of their own";
}

TEST(WaveformPanel, NothingPlayingShowsNothingAndAsksNoFrames) {
    WaveformPanel panel(*dock::find_panel_kind("waveform"), panel_api::PanelContext{},
                        waveform_config_default());
    // The face and the source are settled by a render, so one has to run before they are asked
    // for, even with an empty context.
    panel.render();
    EXPECT_EQ(panel.face_kind(), WaveformPanel::Face::empty);
    EXPECT_TRUE(std::holds_alternative<source::Empty>(panel.current_source()));
    EXPECT_FALSE(panel.wants_frames());
    EXPECT_FALSE(panel.seekable_strip());
    panel.press(10);  // no player, no strip: nothing to seek, nothing breaks
    EXPECT_EQ(panel.load_generation(), 0u) << "nothing requested while nothing plays";
}

// A track whose decode fails: the strip gives way to the label, with no
// playhead, marks or seeking, and the reason goes to the log as a warning.
TEST(WaveformPanel, ADecodeErrorShowsTheUnavailableLabel) {
    services::testing::app();
    // The label is compared as English text further down, so the locale is fixed and does not
    // depend on the machine.
    i18n::select_locale(std::string("en-CA"));
    playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    devices.held->store(true);  // the track stays playing at its start
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = dir / "library.db";
    services::Player player(std::move(env));
    panel_api::PanelContext context;
    context.player = &player;
    // The sink may be called from a background thread while the test waits, so the list has a
    // lock. Only warnings of the waveform's own target are kept, so messages from the player
    // cannot make the final comparison fail.
    std::mutex mutex;
    std::vector<std::string> warnings;
    base::set_log_sink([&](const base::LogRecord& r) {
        std::lock_guard lock(mutex);
        if (r.target == "zyv_panels::waveform" && r.level == base::LogLevel::Warn)
            warnings.emplace_back(r.text);
    });
    WaveformDeps deps;
    // Only the local decode is replaced. The tone is a real file that the player can open, so the
    // failure is the waveform's alone and the track goes on playing.
    deps.jobs.local_peaks = [](const std::filesystem::path&) -> base::Result<WavePeaks> {
        return base::fail("broken header");
    };
    WaveformPanel panel(*dock::find_panel_kind("waveform"), context, waveform_config_default(),
                        deps);
    player.play_items({services::testing::local(services::testing::make_tone(dir, "a.wav", 2))}, 0);
    // The face and the warning are waited for together, since one may be there before the other.
    // Each look renders first, so that the panel can take up the answer of the job.
    ASSERT_TRUE(services::testing::wait_until([&] {
        panel.render();
        std::lock_guard lock(mutex);
        return panel.face_kind() == WaveformPanel::Face::unavailable && !warnings.empty();
    })) << "the strip never gave way to the label";
    // The sink refers to the mutex and the list on this stack frame, so it is taken off before
    // they go. After that the list is read without the lock.
    base::set_log_sink({});
    EXPECT_EQ(panel.unavailable_text().toStdString(), "Waveform unavailable for this track");
    EXPECT_TRUE(std::holds_alternative<source::Empty>(panel.current_source()));
    EXPECT_FALSE(panel.seekable_strip()) << "no playhead, marks or seeking";
    EXPECT_EQ(warnings, std::vector<std::string>{"waveform decode failed: broken header"});
}

// ---- the settings page

std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& page) {
    std::vector<std::string> out;
    for (const auto& s : page)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

// Returns a pointer into the given page, or null when no row has the id. Assigning a new page
// leaves earlier pointers dangling, which is why the tests look a row up again after each rebuild.
const panel_api::SettingRow* row_of(const std::vector<panel_api::SettingSection>& page,
                                    std::string_view id) {
    for (const auto& s : page)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

// Makes a panel with no player, which is enough for the settings page: its rows read the panel's
// record and write back to it.
std::shared_ptr<WaveformPanel> page_panel(WaveformConfig c = waveform_config_default()) {
    return std::make_shared<WaveformPanel>(*dock::find_panel_kind("waveform"),
                                           panel_api::PanelContext{}, std::move(c));
}

// Under translucency the accessors hand out faded colours; a bar colour
// naming a token takes it as the palette stores it, while the accent of the
// plain scheme and the gradient ends stay the accessors'.
TEST(WaveformColours, BarTokensReadThePaletteAsStored) {
    const auto stored = palette();
    // Three tokens differ between the two palettes, so each expected colour can come from one of
    // them only.
    auto faded = stored;
    faded.text_faint = design::rgb_hex(0x777777);
    faded.bg_panel.a = 0.3f;
    faded.accent = design::rgb_hex(0x00ff00);
    WaveformConfig c;
    c.split_bars = true;
    c.played_bars = "bg_panel";
    auto s = waveform_scheme(c, faded, stored);
    EXPECT_EQ(s.played_band, stored.bg_panel);
    EXPECT_EQ(s.unplayed_band, stored.text_faint) << "the default unplayed token";
    c.played_bars = "not a token";
    s = waveform_scheme(c, faded, stored);
    EXPECT_EQ(s.played_band, stored.accent) << "the fallback token is read as stored too";
    // With split bars off, the played colour is the plain accent and comes from the first palette,
    // even though a stored palette is passed as well.
    c.split_bars = false;
    s = waveform_scheme(c, faded, stored);
    EXPECT_EQ(s.played_band, faded.accent);
    c.gradient = GradientMode::theme;
    c.loudness = true;  // the envelope keeps the ramp's quiet end
    s = waveform_scheme(c, faded, stored);
    // The red of text_faint is 0x77 / 255, about 0.467, in the faded palette and 0.5 in the stored
    // one, so the check tells the two apart.
    EXPECT_FLOAT_EQ(s.played_envelope.r, faded.text_faint.r);

    auto panel = page_panel(c);
    // The bar colour rows exist only while split bars are on, and the record was left with them
    // off above.
    panel->edit_config([](WaveformConfig& k) { k.split_bars = true; });
    const auto page =
        waveform_settings_sections(*panel, panel_kit::settings_search(""), faded, stored);
    const auto* row = row_of(page, "waveform-unplayed-bars");
    ASSERT_TRUE(row);
    // Guards the next check: if both palettes gave the same hex text, the comparison would pass
    // whichever of them the row had read.
    ASSERT_NE(design::color_hex(stored.text_faint), design::color_hex(faded.text_faint));
    EXPECT_EQ(row->text, design::color_argb_text(stored.text_faint))
        << "the picker shows the stored colour, its alpha too";
}

TEST(WaveformPage, RowsFollowTheSwitches) {
    const auto all = panel_kit::settings_search("");
    const auto p = palette();
    struct Case {
        const char* what;
        std::function<void(WaveformConfig&)> set;
        std::vector<std::string> bars;  // the bars section's rows
        std::vector<std::string> live;  // the live section's rows
    };
    // These rows, and those of `tail`, stand in each case below. What changes is the middle of the
    // section: a row for the gradient mode, that row with two colour pickers, or the two bar
    // colours.
    const std::vector<std::string> head = {"waveform-bar-width", "waveform-bar-gap",
                                           "waveform-outline", "waveform-loudness",
                                           "waveform-shade-played", "waveform-split-bars"};
    const std::vector<std::string> tail = {"waveform-split-channels", "waveform-scrobble-marker",
                                           "waveform-bookmarks"};
    auto with = [&](std::vector<std::string> middle) {
        std::vector<std::string> out = head;
        out.insert(out.end(), middle.begin(), middle.end());
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    // In the live section the mode row stays, followed by the expression for motion, the window
    // for trace, and nothing when live is off. In the last case the gradient is still custom in
    // the record, but its rows give way to the bar colours, just as split colours win in the
    // scheme.
    const Case cases[] = {
        {"default", [](WaveformConfig&) {}, with({"waveform-gradient-mode"}),
         {"waveform-live-mode", "waveform-live-expression"}},
        {"split bars", [](WaveformConfig& c) { c.split_bars = true; },
         with({"waveform-played-bars", "waveform-unplayed-bars"}),
         {"waveform-live-mode", "waveform-live-expression"}},
        {"custom gradient",
         [](WaveformConfig& c) {
             c.gradient = GradientMode::custom;
             c.live = LiveMode::trace;
         },
         with({"waveform-gradient-mode", "spectrum-gradient-base-color",
               "spectrum-gradient-tip-color"}),
         {"waveform-live-mode", "waveform-live-window"}},
        {"split bars win over custom",
         [](WaveformConfig& c) {
             c.split_bars = true;
             c.gradient = GradientMode::custom;
             c.live = LiveMode::off;
         },
         with({"waveform-played-bars", "waveform-unplayed-bars"}), {"waveform-live-mode"}},
    };
    for (const Case& c : cases) {
        WaveformConfig config = waveform_config_default();
        c.set(config);
        auto panel = page_panel(config);
        const auto page = waveform_settings_sections(*panel, all, p, p);
        ASSERT_EQ(page.size(), 2u) << c.what;
        // The section is wrapped in a page of its own, so that row_ids lists this section's rows
        // and a row that slips into the other section is noticed.
        EXPECT_EQ(row_ids({page[0]}), c.bars) << c.what;
        EXPECT_EQ(page[1].title_id, "waveform-section-live");
        EXPECT_EQ(page[1].icon, "icons/audio-waveform.svg");
        EXPECT_EQ(row_ids({page[1]}), c.live) << c.what;
    }
}

TEST(WaveformPage, BarColoursLinkResetAndTypedColours) {
    const auto all = panel_kit::settings_search("");
    const auto p = palette();
    WaveformConfig c = waveform_config_default();
    // Needed for the two bar colour rows to be on the page at all.
    c.split_bars = true;
    auto panel = page_panel(c);
    auto page = waveform_settings_sections(*panel, all, p, p);
    const auto* played = row_of(page, "waveform-played-bars");
    ASSERT_TRUE(played);
    EXPECT_EQ(played->kind, panel_api::SettingRow::Kind::Color);
    EXPECT_EQ(played->text, design::color_hex(p.accent)) << "the picker shows the token's colour";
    EXPECT_FALSE(played->muted) << "the link is active while a token is named";
    EXPECT_FALSE(played->reset) << "at its default token: no reset";
    // The callback writes to the panel's record at once, but the rows already built keep their old
    // text and marks. The page is therefore built again before the row is looked at.
    played->set_text("#112233");
    EXPECT_EQ(panel->config().played_bars, "#112233");
    page = waveform_settings_sections(*panel, all, p, p);
    played = row_of(page, "waveform-played-bars");
    ASSERT_TRUE(played && played->reset);
    EXPECT_EQ(played->text, "#112233");
    EXPECT_TRUE(played->muted) << "a picked colour follows no token";
    // The same field accepts a token through the link menu below. The picker refuses one, so the
    // stored colour stays as it was.
    played->set_text("text_dim");
    EXPECT_EQ(panel->config().played_bars, "#112233") << "the picker stores colours only";
    played->reset();
    EXPECT_EQ(panel->config().played_bars, "accent");

    // The link menu: every token under its name, the linked one marked.
    const panel_api::Menu menu = row_of(page, "waveform-unplayed-bars")->menu();
    ASSERT_EQ(menu.size(), design::kTokenCount);
    EXPECT_EQ(menu.entries().front().label, "Accent");
    EXPECT_TRUE(menu.find("text_faint")->checked());
    EXPECT_FALSE(menu.find("accent")->checked());
    ASSERT_TRUE(panel_api::activate(*menu.find("text_dim")));
    EXPECT_EQ(panel->config().unplayed_bars, "text_dim") << "a token links the colour";
    page = waveform_settings_sections(*panel, all, p, p);
    EXPECT_EQ(row_of(page, "waveform-unplayed-bars")->text, design::color_hex(p.text_dim));
    EXPECT_TRUE(row_of(page, "waveform-unplayed-bars")->menu().find("text_dim")->checked());
    // A linked colour follows the theme at the next build of the page.
    const auto light = design::light_palette();
    // Guards the check that follows: the linked row could not show that it follows the theme if
    // both themes had the same text_dim.
    ASSERT_NE(design::color_hex(light.text_dim), design::color_hex(p.text_dim));
    page = waveform_settings_sections(*panel, all, light, light);
    EXPECT_EQ(row_of(page, "waveform-unplayed-bars")->text, design::color_hex(light.text_dim));

    // Split bars are switched off again because they would hide the gradient rows. "accent" is put
    // straight into the record, as the picker itself would refuse it.
    panel->edit_config([](WaveformConfig& r) {
        r.split_bars = false;
        r.gradient = GradientMode::custom;
        r.gradient_lo = "accent";
    });
    page = waveform_settings_sections(*panel, all, p, p);
    const auto* base = row_of(page, "spectrum-gradient-base-color");
    ASSERT_TRUE(base);
    // A base that is no hex colour shows faint text at alpha 0.4, read as the
    // picker reads its colour.
    const QColor shown(QString::fromStdString(base->text));
    // QColor reads eight hex digits with the alpha first. An alpha in 8 bits is exact to a step of
    // 1/255, which is the tolerance used, and name() leaves the alpha out, so colour and alpha are
    // compared apart.
    ASSERT_TRUE(shown.isValid()) << base->text;
    EXPECT_NEAR(shown.alphaF(), 0.4, 1.0 / 255) << base->text;
    EXPECT_EQ(shown.name().toStdString(), design::color_hex(p.text_faint));
    base->set_text("accent");
    EXPECT_EQ(panel->config().gradient_lo, "accent") << "a gradient end takes hex colours only";
    // A colour typed without its # is accepted and stored with one, so the record holds a single
    // spelling.
    base->set_text("22aa44");
    EXPECT_EQ(panel->config().gradient_lo, "#22aa44");
}

TEST(WaveformPage, ShownValuesAndTheExpressionLine) {
    const auto all = panel_kit::settings_search("");
    const auto p = palette();
    struct Case {
        float live_secs;
        float shown;
    };
    // The slider shows the bounded window, not the stored number: 60 as 30, NaN as 8 and 1 as 2. A
    // value already within the range is shown as it is.
    for (const Case& c : {Case{60, 30}, Case{std::nanf(""), 8}, Case{1, 2}, Case{12, 12}}) {
        WaveformConfig config = waveform_config_default();
        config.live = LiveMode::trace;
        config.live_secs = c.live_secs;
        config.bar_width = 60;
        auto panel = page_panel(config);
        const auto page = waveform_settings_sections(*panel, all, p, p);
        EXPECT_EQ(row_of(page, "waveform-live-window")->value, c.shown) << c.live_secs;
        EXPECT_TRUE(row_of(page, "waveform-live-window")->tight_unit) << "\"30s\", set tight";
        const auto* width = row_of(page, "waveform-bar-width");
        EXPECT_EQ(width->value, 45) << "clamped as the painter clamps it";
        EXPECT_GE(width->value, width->max) << "so the slider stands at its end";
    }
    auto panel = page_panel();
    // The broken text is put straight into the record, as a stored file could hold it, and the
    // page has to show it together with its error.
    panel->edit_config([](WaveformConfig& r) { r.live_motion = "sin("; });
    auto page = waveform_settings_sections(*panel, all, p, p);
    const auto* expr = row_of(page, "waveform-live-expression");
    ASSERT_TRUE(expr && expr->description);
    const auto parsed = parse_live_expression("sin(");
    ASSERT_TRUE(parsed.error);
    ASSERT_EQ(expr->notes.size(), 1u) << "an error line under the input";
    EXPECT_EQ(expr->notes[0].find(*parsed.error), 0u) << expr->notes[0];
    // The page and the panel made here are temporaries that live to the end of the whole
    // expression, so the pointer from row_of is still good when the description is read.
    EXPECT_EQ(expr->description, row_of(waveform_settings_sections(*page_panel(), all, p, p),
                                        "waveform-live-expression")
                                     ->description)
        << "the description stays";
    // A broken text is drawn as the default shape but is not the default text, so there is
    // something to reset and the button is active.
    EXPECT_FALSE(expr->muted);
    ASSERT_TRUE(expr->reset);
    expr->reset();
    EXPECT_EQ(panel->config().live_motion, kDefaultMotion);
    panel->edit_config([](WaveformConfig& r) { r.live_motion = "  "; });
    page = waveform_settings_sections(*panel, all, p, p);
    expr = row_of(page, "waveform-live-expression");
    ASSERT_TRUE(expr->reset);
    // White space alone counts as no expression. The row keeps its reset, since the stored text
    // differs from the default, but dims it because the drawing would not change.
    EXPECT_TRUE(expr->muted) << "an empty text draws the default shape: its reset is dimmed";
    EXPECT_TRUE(expr->notes.empty()) << "no error line";
}

// The row's error line and the panel's drawing come from one compile of the
// stored text: positions count in what was typed, the length limit sees the
// spaces, and a text of only white space is the default shape for both.
TEST(WaveformPage, TheErrorLineIsThePanelsOwn) {
    const auto all = panel_kit::settings_search("");
    const auto p = palette();
    // 3 characters, 254 times "+0" and two spaces make 3 + 508 + 2 = 513, one over the limit of
    // 512. Trimmed, the text would be 511 long and pass, so the error shows that the limit is
    // applied to the text as typed.
    std::string long_text = "0.5";
    for (int i = 0; i < 254; ++i) long_text += "+0";
    long_text += "  ";
    ASSERT_EQ(long_text.size(), 513u);
    struct Case {
        std::string text;
        std::optional<std::string> error;
    };
    const Case cases[] = {
        {"  (1", "unclosed bracket at 2"}, {long_text, "too long at 512"}, {" \t ", std::nullopt}};
    for (const Case& c : cases) {
        WaveformConfig config = waveform_config_default();
        config.live = LiveMode::motion;
        config.live_motion = c.text;
        auto panel = page_panel(config);
        EXPECT_EQ(panel->motion().error, c.error) << c.text;
        const auto page = waveform_settings_sections(*panel, all, p, p);
        const auto* row = row_of(page, "waveform-live-expression");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text, c.text) << "the input holds the text as stored";
        if (!c.error) {
            // The message is evaluated only when the expectation fails, so front() is not reached
            // while the list is empty.
            EXPECT_TRUE(row->notes.empty()) << row->notes.front();
            EXPECT_TRUE(row->muted) << "the default shape is drawn: nothing to reset";
            continue;
        }
        EXPECT_EQ(row->notes.size(), 1u) << c.text.size();
        // EXPECT_EQ does not stop the test, so the list is checked again before its first entry is
        // read.
        if (!row->notes.empty()) {
            EXPECT_EQ(row->notes[0].rfind(*c.error, 0), 0u) << row->notes[0];
        }
    }
}

TEST(WaveformPage, SearchKeepsMatchingRowsAndDropsEmptySections) {
    const auto p = palette();
    auto panel = page_panel();
    struct Case {
        const char* query;
        std::vector<std::string> rows;
        std::size_t sections;
    };
    // The search looks at more than the ids: neither "chevron" nor "formula" occurs in the id of
    // the row it finds. A section left without rows is dropped along with its heading, so a query
    // without a match gives an empty page.
    for (const Case& c : {Case{"chevron", {"waveform-bookmarks"}, 1},
                          Case{"formula", {"waveform-live-expression"}, 1},
                          Case{"cobalt", {}, 0}}) {
        const auto page =
            waveform_settings_sections(*panel, panel_kit::settings_search(c.query), p, p);
        EXPECT_EQ(row_ids(page), c.rows) << c.query;
        EXPECT_EQ(page.size(), c.sections) << c.query;
    }
    const auto page =
        waveform_settings_sections(*panel, panel_kit::settings_search("chevron"), p, p);
    ASSERT_EQ(page.size(), 1u);
    EXPECT_NE(page[0].title_id, "waveform-section-live");
}

// ---- peak loading on hand-run jobs

struct Jobs {
    std::vector<std::function<void()>> queued;  // background jobs not run yet
    int local = 0, cached = 0, downloads = 0, trails = 0;
    std::string cached_source, decoded_hint;
    // Empty stands for a cache miss, the default here. decode_answer succeeds unless a test
    // replaces it, and `download` begins with neither bytes nor a view.
    std::optional<WavePeaks> cache_answer;
    base::Result<WavePeaks> decode_answer = WavePeaks{std::vector<PeakBucket>(4)};
    EntryDownloadNow download;
    std::shared_ptr<TrailingDecode> last_trail;

    // The callbacks refer to this object through `this`, so it has to outlive the loader and stay
    // in place. The answers are read when a job runs, not when it is queued, so a test can still
    // change them in between.
    PeakJobs make() {
        PeakJobs j;
        // A background job is only stored, which lets the test choose when it runs and in what
        // order.
        j.run = [this](std::function<void()> job) { queued.push_back(std::move(job)); };
        // An answer is applied at once on the calling thread, so its effect can be checked as soon
        // as the job returns.
        j.post = [](std::function<void()> apply) { apply(); };
        j.local_peaks = [this](const std::filesystem::path&) -> base::Result<WavePeaks> {
            ++local;
            return decode_answer;
        };
        j.cached_peaks = [this](const std::string& source, const std::string&) {
            ++cached;
            cached_source = source;
            return cache_answer;
        };
        j.download_peaks = [this](std::shared_ptr<const std::vector<std::uint8_t>>,
                                  const std::string& hint, const std::string&,
                                  const std::string&) -> base::Result<WavePeaks> {
            ++downloads;
            decoded_hint = hint;
            return decode_answer;
        };
        j.download = [this] { return download; };
        // No decoding thread is started through spawn here. The object is kept in last_trail so
        // that a test can publish snapshots into its state by hand and see whether it was told to
        // stop.
        j.trail = [this](std::shared_ptr<playback::streams::DownloadView>, const std::string&,
                         double) {
            ++trails;
            return last_trail = std::make_shared<TrailingDecode>();
        };
        return j;
    }
    void run_all() {
        // The queue is moved out first, since a job may queue another while it runs, and that
        // would disturb the loop. Such a job waits for the next call.
        auto now = std::move(queued);
        queued.clear();
        for (auto& job : now) job();
    }
};

// The item takes the path first and the source second, the reverse of the parameters here. The
// duration can be left out by passing nullopt, which the loader tests use to rule out growing.
services::NowPlaying playing(std::string source, std::string path,
                             std::optional<double> duration = 200) {
    services::NowPlaying np;
    np.item = {std::move(path), std::move(source), 0};
    np.duration = duration;
    return np;
}

template <class S>
bool in_state(const PeakLoader& l) {
    return std::holds_alternative<S>(l.state());
}

TEST(WaveformLoading, RequestsByItemAndGeneration) {
    struct Step {
        const char* what;
        services::NowPlaying np;
        std::uint64_t generation;  // after the step
        int local, cached;         // jobs started so far
    };
    Jobs jobs;
    int changed = 0;
    PeakLoader loader(jobs.make(), [&] { ++changed; });
    // The generation goes up once for each new request and not for a repeat. Local paths are
    // compared in a normal form, so a doubled separator changes nothing, while for a remote item
    // the same doubling is a new request. The source counts too: one path under two sources is two
    // items.
    const Step steps[] = {
        {"a local file", playing("local", "/music/a.flac"), 1, 1, 0},
        {"the same file again", playing("local", "/music/a.flac"), 1, 1, 0},
        {"a doubled separator is the same path", playing("local", "/music//a.flac"), 1, 1, 0},
        {"another file", playing("local", "/music/b.flac"), 2, 2, 0},
        {"a remote item", playing("subsonic", "/music/b.flac"), 3, 2, 1},
        {"the same remote item", playing("subsonic", "/music/b.flac"), 3, 2, 1},
        {"the same path under another source", playing("plugin:x", "/music/b.flac"), 4, 2, 2},
        {"path bytes decide for remote items", playing("plugin:x", "/music//b.flac"), 5, 2, 3},
        {"back to the first file", playing("local", "/music/a.flac"), 6, 3, 3},
    };
    for (const Step& s : steps) {
        loader.update(s.np, nullptr, 1);
        // The jobs are run after each step so that the answer lands before the next item arrives;
        // otherwise it would be dropped as out of date and the count of notifications would be
        // lower.
        jobs.run_all();
        EXPECT_EQ(loader.generation(), s.generation) << s.what;
        EXPECT_EQ(jobs.local, s.local) << s.what;
        EXPECT_EQ(jobs.cached, s.cached) << s.what;
    }
    EXPECT_TRUE(in_state<load::Ready>(loader)) << "the last local decode landed";
    // Nine steps made six requests, and each had one answer: three local decodes and three cache
    // lookups.
    EXPECT_EQ(changed, 6) << "every answer of the newest request notified";
}

TEST(WaveformLoading, AnswersLandOnlyForTheNewestRequest) {
    Jobs jobs;
    PeakLoader loader(jobs.make(), {});
    loader.update(playing("local", "/a.flac"), nullptr, 1);
    loader.update(playing("local", "/b.flac"), nullptr, 2);
    EXPECT_TRUE(in_state<load::Loading>(loader));
    EXPECT_EQ(loader.started_at(), 2.0f);
    ASSERT_EQ(jobs.queued.size(), 2u);
    // Both jobs would now fail. If the older answer were taken, the state would turn to Failed
    // right after the first job, so staying in Loading shows that it was dropped.
    jobs.decode_answer = base::fail("no decodable audio");
    jobs.queued[0]();  // the first answer arrives after the second request
    EXPECT_TRUE(in_state<load::Loading>(loader)) << "the older answer is dropped";
    jobs.queued[1]();
    EXPECT_TRUE(in_state<load::Failed>(loader)) << "a decode error fails";

    // An answer that arrives after the loader went is dropped.
    Jobs other;
    {
        // The block destroys the loader while its job is still queued. `other` is declared outside
        // because the job calls into it afterwards.
        PeakLoader gone(other.make(), {});
        gone.update(playing("local", "/c.flac"), nullptr, 1);
    }
    other.decode_answer = base::fail("must not land");
    other.run_all();  // must not touch the loader that went
    EXPECT_EQ(other.local, 1) << "the job ran; its answer found no loader";
}

TEST(WaveformLoading, RemoteItemsByCacheDownloadAndFeed) {
    auto stereo = WavePeaks(3, std::vector<PeakBucket>(8));
    auto bytes = std::make_shared<const std::vector<std::uint8_t>>(16, 0);
    auto view = std::make_shared<playback::streams::DownloadView>(
        std::make_shared<playback::streams::DownloadShared>());
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(1000);
    struct Case {
        const char* what;
        std::optional<WavePeaks> cached;
        EntryDownloadNow download;
        std::optional<double> duration;
        const services::AnalysisFeed* feed;
        int state;  // the index in PeakLoadState after the first render and its jobs
        int downloads, trails;
        bool fed;  // a growing state fed by the analysis feed
    };
    // As the rows show, index 2 is Ready, 4 is Missing and 5 is Growing. A cached envelope settles
    // it. After a miss, a finished download is decoded, one still arriving is trailed, and without
    // a download the feed is used. Both ways of growing need a duration, since the buckets are
    // spread over the whole track; without one the state stays Missing.
    const Case cases[] = {
        {"a cached envelope", stereo, {}, 200, feed.get(), 2, 0, 0, false},
        {"no cache, no download, no feed", {}, {}, 200, nullptr, 4, 0, 0, false},
        {"no cache, no download: grows from the feed", {}, {}, 200, feed.get(), 5, 0, 0, true},
        {"no cache, no duration: stays missing", {}, {}, std::nullopt, feed.get(), 4, 0, 0, false},
        {"a finished download is decoded", {}, {bytes, nullptr}, 200, feed.get(), 2, 1, 0, false},
        {"a download still arriving is trailed", {}, {nullptr, view}, 200, feed.get(), 5, 0, 1,
         false},
        {"a download without duration is not trailed", {}, {nullptr, view}, std::nullopt,
         feed.get(), 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        Jobs jobs;
        jobs.cache_answer = c.cached;
        jobs.download = c.download;
        PeakLoader loader(jobs.make(), {});
        const auto np = playing("subsonic", "/song/7.mp3", c.duration);
        // This update asks the cache. The one after it finds the miss and picks the next way, and
        // the third takes up whatever that produced. The time passed in goes up with each, as it
        // would from frame to frame.
        loader.update(np, c.feed, 1);
        jobs.run_all();  // the cache answer: Ready or Missing
        loader.update(np, c.feed, 2);
        jobs.run_all();  // a finished download's decode answers
        loader.update(np, c.feed, 3);
        EXPECT_EQ(int(loader.state().index()), c.state) << c.what;
        EXPECT_EQ(jobs.downloads, c.downloads) << c.what;
        EXPECT_EQ(jobs.trails, c.trails) << c.what;
        const auto* g = std::get_if<load::Growing>(&loader.state());
        // Growing is reached both from the feed and from a trail with the same index, so the feed
        // is looked at separately to tell the two apart.
        EXPECT_EQ(g && g->feed.has_value(), c.fed) << c.what;
        EXPECT_EQ(loader.generation(), 1u) << c.what << ": downloads answer the same request";
        if (c.downloads) {
            // The hint is the extension of the item's path, /song/7.mp3, without its dot.
            EXPECT_EQ(jobs.decoded_hint, "mp3") << c.what;
        }
    }
}

TEST(WaveformLoading, GrowingGivesWayToTheTrailAndToTheFinalDecode) {
    auto view = std::make_shared<playback::streams::DownloadView>(
        std::make_shared<playback::streams::DownloadShared>());
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(1000);
    Jobs jobs;
    PeakLoader loader(jobs.make(), {});
    const auto np = playing("subsonic", "/song/7.flac");
    loader.update(np, feed.get(), 1);
    // The cache misses. The loader moves on from the miss at the next update, not within the
    // answer itself, so a second update is needed to start growing.
    jobs.run_all();
    loader.update(np, feed.get(), 1);
    ASSERT_TRUE(std::get<load::Growing>(loader.state()).feed) << "no download yet: the feed";

    // A view and no finished bytes: the download is under way. It can run ahead of the playhead,
    // while the feed only has what has been played.
    jobs.download = {nullptr, view};
    loader.update(np, feed.get(), 2);
    auto* g = std::get_if<load::Growing>(&loader.state());
    ASSERT_TRUE(g && g->trail) << "the download replaces the feed";
    EXPECT_FALSE(g->feed);
    EXPECT_FALSE(g->published) << "nothing published before the first snapshot";

    // The thread's snapshot lands on the next render, with its arrival times.
    jobs.last_trail->state().publish({WavePeaks(3, std::vector<PeakBucket>(4)), {1, 1, 0, 0}});
    loader.update(np, feed.get(), 3);
    // The pointer is fetched again after an update, as one taken earlier would dangle if the
    // update had put another state in the variant.
    g = std::get_if<load::Growing>(&loader.state());
    ASSERT_TRUE(g && g->published && g->arrivals);
    EXPECT_EQ(*g->arrivals, (ArrivalList{3.0f, 3.0f, std::nullopt, std::nullopt}));
    const auto first = g->published;
    loader.update(np, feed.get(), 4);
    EXPECT_EQ(std::get<load::Growing>(loader.state()).published, first)
        << "no new snapshot, nothing republished";
    // Only the third bucket is newly filled, and it gets 5. The first two are marked again and
    // keep 3, so they do not fade in a second time.
    jobs.last_trail->state().publish({WavePeaks(3, std::vector<PeakBucket>(4)), {1, 1, 1, 0}});
    loader.update(np, feed.get(), 5);
    EXPECT_EQ(*std::get<load::Growing>(loader.state()).arrivals,
              (ArrivalList{3.0f, 3.0f, 5.0f, std::nullopt}))
        << "a bucket keeps its first arrival";

    // The download finishes: the growing envelope stays until the final decode answers.
    jobs.download = {std::make_shared<const std::vector<std::uint8_t>>(16, 0), nullptr};
    loader.update(np, feed.get(), 6);
    g = std::get_if<load::Growing>(&loader.state());
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->final_decode);
    EXPECT_TRUE(g->trail->stopping()) << "the trail is told to stop";
    // A further update while the decode is still pending must not queue another one.
    loader.update(np, feed.get(), 7);
    EXPECT_EQ(jobs.queued.size(), 1u) << "the final decode starts once";
    jobs.run_all();
    EXPECT_TRUE(in_state<load::Ready>(loader));
}

// ---- the trailing decode over a download the test lets arrive

// A download of `bytes` whose bytes arrive when the test says.
struct Arriving {
    std::shared_ptr<playback::streams::DownloadShared> shared =
        std::make_shared<playback::streams::DownloadShared>();
    std::shared_ptr<playback::streams::DownloadView> view;
    std::vector<std::uint8_t> bytes;

    // The buffer has its full size from the start and holds zeros. Which part of it counts as
    // arrived is told by `ranges`, which stays empty until arrive() is called. No lock is needed
    // yet because no other thread has the view.
    explicit Arriving(std::vector<std::uint8_t> all) : bytes(std::move(all)) {
        shared->url = "mem://trail";
        shared->total = bytes.size();
        shared->clock = playback::system_clock();
        shared->buffer.assign(bytes.size(), 0);
        view = std::make_shared<playback::streams::DownloadView>(shared);
    }
    // n counts from the start of the file and is not added to earlier calls, so it must not exceed
    // the size, and a later call should pass a larger number. Buffer, ranges and the finished copy
    // change under one lock, so a reader never sees a range whose bytes are not there.
    void arrive(std::size_t n) {
        {
            std::lock_guard lock(shared->mutex);
            std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(n), shared->buffer.begin());
            shared->ranges = {{0, n}};
            if (n == bytes.size())
                shared->finished = std::make_shared<const std::vector<std::uint8_t>>(bytes);
        }
        // Wakes a reader that is waiting for bytes. The lock has been released by then, so the
        // reader can take it straight away.
        shared->cv.notify_all();
    }
};

// The fixture writes to a path, so the file is made in a temporary directory and read back before
// the directory goes. The first channel has an amplitude of 20000 and the others 4000, which makes
// left five times as loud as right.
std::vector<std::uint8_t> wav_bytes(std::size_t frames, std::uint16_t channels) {
    playback::testing::TempDir dir;
    const auto path = dir / "trail.wav";
    std::vector<std::int16_t> samples(frames * channels);
    for (std::size_t i = 0; i < frames; ++i)
        for (std::uint16_t ch = 0; ch < channels; ++ch)
            samples[i * channels + ch] =
                std::int16_t(std::lround((ch == 0 ? 20000 : 4000) * std::sin(double(i) * 0.05)));
    playback::testing::write_wav16(path, samples, 8000, channels);
    // Opened as binary, since text mode may alter bytes that look like line ends on some
    // platforms.
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The condition a step needs, looked at until it holds (10 s at most).
template <class F>
bool eventually(F done) {
    // The steady clock is not moved by changes to the system time. The condition is tried before
    // the limit is looked at and may have side effects, as in the trail test, where it stores the
    // snapshot it takes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(WaveformTrail, AWholeDownloadGivesTheFinalSnapshotBySeries) {
    struct Case {
        std::uint16_t channels;
        std::size_t series;
    };
    for (const Case& c : {Case{2, 3}, Case{1, 1}}) {
        // 8000 frames at 8000 Hz are one second, the duration passed to the decode below. With 64
        // buckets each covers 125 frames.
        Arriving d(wav_bytes(8000, c.channels));
        // All bytes are there before the decode starts, so it can run to the end on the test's own
        // thread without waiting for more.
        d.arrive(d.bytes.size());
        TrailState state;
        auto stop = std::make_shared<std::atomic<bool>>(false);
        auto done = trailing_decode(d.view, "wav", 64, stop, state, 1.0);
        ASSERT_TRUE(done) << done.error().message;
        auto snapshot = state.take();
        ASSERT_TRUE(snapshot) << "the end of the audio publishes";
        EXPECT_EQ(snapshot->peaks.size(), c.series) << c.channels << " channels";
        ASSERT_EQ(snapshot->filled.size(), 64u);
        EXPECT_EQ(std::count(snapshot->filled.begin(), snapshot->filled.end(), 1), 64);
        if (c.channels == 2) {
            // The sine has a period of about 126 frames, so a bucket of 125 holds nearly a whole
            // one and comes close to the peak in each channel. The peaks are 20000 and 4000, a
            // ratio of 5, which leaves ample room above the factor of 2.
            EXPECT_GT(snapshot->peaks[1][10].max, snapshot->peaks[2][10].max * 2)
                << "left is the loud channel";
        }
        EXPECT_FALSE(state.take()) << "taken once";
    }
}

TEST(WaveformTrail, FillsFromTheLeftBehindTheBytesAndStopsWhenDropped) {
    // 20 s at 8 kHz: half of it is more than the probe reads ahead (5 s).
    Arriving d(wav_bytes(160000, 2));
    // A clock a second further on at every look: every block may publish.
    auto clock = std::make_shared<std::atomic<int>>(0);
    // The clock is shared with the callback by value, so the counter lives as long as the decode
    // holds on to it. It is atomic because the decode reads it on its own thread.
    auto decode =
        TrailingDecode::spawn(d.view, "wav", 20.0, 64, [clock] { return double((*clock)++); });
    // No bytes have arrived yet, so the thread has nothing to decode and must still be there.
    ASSERT_TRUE(decode->running());
    d.arrive(d.bytes.size() / 2);
    std::optional<TrailSnapshot> snapshot;
    // take() empties the state, so the snapshot is stored while the condition is checked; asking
    // again afterwards could find nothing. Half of the bytes cover about the first 32 of the 64
    // buckets, so the last one cannot be filled whichever snapshot this is.
    ASSERT_TRUE(eventually([&] { return bool(snapshot = decode->take()); }));
    ASSERT_EQ(snapshot->filled.size(), 64u);
    EXPECT_EQ(snapshot->filled.front(), 1) << "the start is decoded";
    EXPECT_EQ(snapshot->filled.back(), 0) << "the bytes of the end have not arrived";
    EXPECT_EQ(snapshot->peaks.size(), 3u);
    // The thread now waits for bytes; dropping the decode wakes and joins it.
    decode.reset();
}

TEST(WaveformTrail, AStopRaisedWhileDecodingEndsWithStopped) {
    Arriving d(wav_bytes(8000, 2));
    d.arrive(d.bytes.size());
    TrailState state;
    // The flag is already set when the decode begins. All the audio is there, so without the flag
    // this call would succeed and publish, as the test of a whole download shows.
    auto stop = std::make_shared<std::atomic<bool>>(true);
    auto done = trailing_decode(d.view, "wav", 64, stop, state, 1.0);
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().message, "stopped");
    EXPECT_FALSE(state.take()) << "a stopped decode publishes nothing more";
}

}  // namespace
}  // namespace zyv::panels::waveform
