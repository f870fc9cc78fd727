// The waveform panel without a window: its record, colours, bar geometry,
// live trace, motion shape and menu; then the panel on a player over memory
// outputs playing generated files.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "core/json/text_tree.h"
#include "core/panel/chrome.h"
#include "dock/kinds/panel_kinds.h"
#include "panels/waveform/waveform_config.h"
#include "panels/waveform/waveform_live.h"
#include "panels/waveform/waveform_paint.h"
#include "panels/waveform/waveform_panel.h"
#include "panels/waveform/waveform_peaks.h"

namespace zyv::panels::waveform {
namespace {

core::Json parse(std::string_view text) {
    return core::parse_json(text).value();
}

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
    ASSERT_GE(keys.size(), own.size());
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
        if (!c.ok) continue;
        EXPECT_EQ(r->gradient, c.gradient) << c.json;
        EXPECT_EQ(r->live, c.live) << c.json;
    }
    auto bad = core::config_from_json<WaveformConfig>(parse(R"({"gradient": 1})"));
    EXPECT_NE(bad.error().message.find("data did not match any variant of untagged enum Raw"),
              std::string::npos);
    auto kept = core::config_from_json<WaveformConfig>(
        parse(R"({"bar_width": 4, "played_bars": "nonsense", "live_motion": "",
                  "gradient_curve": 2, "title": "Wave"})"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->bar_width, 4.0f);
    EXPECT_EQ(kept->played_bars, "nonsense") << "kept as given";
    EXPECT_EQ(kept->live_motion, "") << "an empty expression stays empty";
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
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(presets[i].first, ids[i]);
    const auto& stereo = presets[3].second;
    EXPECT_TRUE(stereo.split_channels);
    EXPECT_EQ(stereo.gradient, GradientMode::cover);
    EXPECT_EQ(stereo.bar_width, 2.0f);
    EXPECT_TRUE(presets[0].second.split_bars);
    EXPECT_FALSE(presets[0].second.shade_played);
    EXPECT_TRUE(presets[2].second.outline);
    WaveformConfig blocks = waveform_config_default();
    blocks.bar_width = 8;
    blocks.bar_gap = 4;
    blocks.shade_played = false;
    blocks.gradient = GradientMode::theme;
    EXPECT_EQ(presets[4].second, blocks) << "only the named fields change";
}

TEST(WaveformConfig, SettersIgnoreValuesThatAreNotFinite) {
    WaveformConfig c;
    set_bar_width(c, std::numeric_limits<float>::infinity());
    set_bar_gap(c, std::nanf(""));
    set_live_secs(c, 12);
    EXPECT_EQ(c.bar_width, 3.0f);
    EXPECT_EQ(c.bar_gap, 2.0f);
    EXPECT_EQ(c.live_secs, 12.0f);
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
    WaveformConfig c;
    c.loudness = true;
    auto s = waveform_scheme(c, p);
    EXPECT_EQ(s.played_band, p.accent);
    EXPECT_FLOAT_EQ(s.played_envelope.a, half);

    c.split_bars = true;
    c.gradient = GradientMode::theme;
    c.played_bars = "#112233";
    s = waveform_scheme(c, p);
    EXPECT_EQ(s.played_band, design::rgb_hex(0x112233)) << "split colours win over a gradient";
    EXPECT_EQ(s.unplayed_band, p.text_faint);
    EXPECT_FLOAT_EQ(s.unplayed_envelope.a, half);

    c.split_bars = false;
    c.gradient = GradientMode::custom;
    c.gradient_lo = "accent";
    s = waveform_scheme(c, p);
    EXPECT_FLOAT_EQ(s.played_envelope.a, 0.4f) << "a base that is no hex colour is faint text";
    EXPECT_FLOAT_EQ(s.played_envelope.r, p.text_faint.r);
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
    auto s = summarise_buckets(b, 0, 2);
    ASSERT_TRUE(s);
    EXPECT_FLOAT_EQ(s->min, -0.5f);
    EXPECT_FLOAT_EQ(s->max, 0.8f);
    EXPECT_FLOAT_EQ(s->rms, std::sqrt((0.09f + 0.16f) / 2));
    s = summarise_buckets(b, 1, 2);
    EXPECT_FLOAT_EQ(s->min, -0.2f) << "min starts at 0";
    EXPECT_FLOAT_EQ(s->max, 0.3f);
    s = summarise_buckets(b, 5, 8);  // more bars than buckets: one bucket each
    EXPECT_FLOAT_EQ(s->max, 0.3f);
    EXPECT_FALSE(summarise_buckets({}, 0, 4));

    ArrivalList arrivals = {0.0f, std::nullopt, 9.0f, 9.9f};
    // At t = 10: bucket 0 fully in, bucket 2 fully in, bucket 3 faded 0.1/0.35.
    auto g = summarise_growing_buckets(b, 0, 4, arrivals, 10, 1);
    ASSERT_TRUE(g);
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
    EXPECT_FLOAT_EQ(bar.bottom - bar.top, 2) << "silence is a 2 px line";
    EXPECT_FLOAT_EQ(bar.top, 19);

    struct Case {
        const char* text;
        float height;
    };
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
    at.t = 67.5f;
    const auto a = waveform_bar(source::Pending{true, 0}, at, scheme, p);
    at.t = 90;
    const auto b = waveform_bar(source::Pending{true, 0}, at, scheme, p);
    EXPECT_FLOAT_EQ(a.top, b.top) << "frozen";
    at.t = 10;
    const auto c = waveform_bar(source::Pending{false, 0}, at, scheme, p);
    at.t = 10.4f;
    const auto d = waveform_bar(source::Pending{false, 0}, at, scheme, p);
    EXPECT_NE(c.top, d.top) << "a placeholder for an item opening keeps moving";
    EXPECT_NEAR(c.envelope.a, 0.2f, 1e-6);
}

TEST(WaveformBars, RowsOfSplitPeaks) {
    auto stereo = std::make_shared<const WavePeaks>(WavePeaks(3, std::vector<PeakBucket>(8)));
    auto mono = std::make_shared<const WavePeaks>(WavePeaks(1, std::vector<PeakBucket>(8)));
    EXPECT_EQ(source_rows(source::Peaks{stereo, 0, true}), 2u);
    EXPECT_EQ(source_rows(source::Peaks{stereo, 0, false}), 1u);
    EXPECT_EQ(source_rows(source::Peaks{mono, 0, true}), 1u);
    EXPECT_EQ(source_rows(source::Pending{}), 0u);
    EXPECT_EQ(source_rows(source::LiveTrace{}), 1u);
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
    peaks[0].assign(16, {-0.5f, 0.5f, 0.3f});
    peaks[1].assign(16, {-0.9f, 0.9f, 0.5f});
    peaks[2].assign(16, {-0.1f, 0.1f, 0.05f});
    auto shared = std::make_shared<const WavePeaks>(std::move(peaks));
    WaveformConfig c;
    c.shade_played = false;
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        paint_waveform(painter, source::Empty{}, source::Peaks{shared, 0, true}, {}, 1, 0, c,
                       {0, 0, 100, 80}, p);
    }
    auto lit = [&](int y) { return qRed(image.pixel(1, y)) > 100; };
    EXPECT_TRUE(lit(5)) << "the left row reaches near its top (0.9 of 18.4 px)";
    EXPECT_FALSE(lit(45)) << "the right row stays near its centre at 60";
    EXPECT_TRUE(lit(60));
    EXPECT_FALSE(lit(1)) << "above the left row's bars";
    EXPECT_FALSE(qRed(image.pixel(4, 20)) > 100) << "x = 4 lies in a gap (bars 3 px, gaps 2)";
}

// ---- live trace and motion

TEST(WaveformLive, ColumnsFollowTheStrip) {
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
    std::vector<float> block(3840 * 2 - 2, 0.5f);
    feed->push(block);
    EXPECT_FALSE(advance_live_trace(s, *feed, 100, 8)) << "one frame short of a column";
    const std::vector<float> last = {-0.25f, -0.25f, 1.0f, 1.0f};
    feed->push(last);
    EXPECT_TRUE(advance_live_trace(s, *feed, 100, 8));
    ASSERT_EQ(s.snapshot->size(), 100u);
    const PeakBucket newest = s.snapshot->back();
    EXPECT_FLOAT_EQ(newest.min, -0.25f);
    EXPECT_FLOAT_EQ(newest.max, 0.5f);
    EXPECT_EQ((*s.snapshot)[98].max, 0.0f) << "older columns are still empty";
    EXPECT_EQ(s.count, 1u) << "the last frame starts the next column";

    const auto before = s.snapshot;
    EXPECT_FALSE(advance_live_trace(s, *feed, 100, 8));
    EXPECT_EQ(s.snapshot, before) << "no new column, no new snapshot";
    EXPECT_FALSE(advance_live_trace(s, *feed, 60, 8)) << "another width restarts the trace";
    EXPECT_EQ(s.snapshot->size(), 60u);
    EXPECT_EQ(s.feed_position, feed->generation());
    reset_live_trace(s, *feed);
    EXPECT_FALSE(s.in_use);
}

TEST(WaveformLive, SilenceIsAFlatLine) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(8000);
    LiveTraceState s = new_live_trace(4, 2);  // 4000 frames a column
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
    ASSERT_TRUE(bad.program);
    const auto good = parse_live_expression(std::string(kDefaultMotion));
    EXPECT_FALSE(good.error);
    EXPECT_FLOAT_EQ(panel_kit::eval_expr(*bad.program, 0.3f, 1),
                    panel_kit::eval_expr(*good.program, 0.3f, 1));
    EXPECT_EQ(motion_text(""), kDefaultMotion);
}

// ---- growing from the feed

TEST(WaveformGrowth, FeedAudioLandsEndingAtThePlayhead) {
    auto feed = services::analysis_feed_new();
    feed->set_sample_rate(1000);
    // A 2.048 s track: one bucket per frame.
    load::Growing g = grow_from_feed(1000, 2.048, feed->generation());
    EXPECT_FALSE(advance_feed_growth(g, *feed, 0, 0));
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
    ASSERT_TRUE(advance_feed_growth(g, *feed, 1.2, 4));
    EXPECT_EQ((*g.arrivals)[900], std::optional(3.0f)) << "a bucket keeps its first arrival";
    EXPECT_EQ((*g.arrivals)[1100], std::optional(4.0f));
}

// ---- the panel without a player

TEST(WaveformPanel, MenuTicksAndFlipsItsThreeOptions) {
    auto panel = std::make_shared<WaveformPanel>(
        *dock::find_panel_kind("waveform"), panel_api::PanelContext{}, waveform_config_default());
    auto menu = panel->popup_menu({}, {});
    std::vector<std::string> ids, ticked;
    for (const auto& e : menu.entries()) {
        if (e.kind != panel_api::MenuEntry::Kind::Action) continue;
        ids.push_back(e.id);
        if (!e.icon.empty()) ticked.push_back(e.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"waveform-split-channels", "waveform-scrobble-marker",
                                             "waveform-bookmarks"}));
    EXPECT_EQ(ticked, std::vector<std::string>{"waveform-bookmarks"}) << "the default ticks one";
    menu.entries()[0].action();
    EXPECT_TRUE(panel->config().split_channels);
    EXPECT_EQ(menu.entries()[1].kind, panel_api::MenuEntry::Kind::Action);
    EXPECT_EQ(menu.entries()[2].kind, panel_api::MenuEntry::Kind::Separator)
        << "bookmarks form a group of their own";
}

TEST(WaveformPanel, NothingPlayingShowsNothingAndAsksNoFrames) {
    WaveformPanel panel(*dock::find_panel_kind("waveform"), panel_api::PanelContext{},
                        waveform_config_default());
    panel.render();
    EXPECT_EQ(panel.face_kind(), WaveformPanel::Face::empty);
    EXPECT_TRUE(std::holds_alternative<source::Empty>(panel.current_source()));
    EXPECT_FALSE(panel.wants_frames());
    EXPECT_FALSE(panel.seekable_strip());
    panel.press(10);  // no player, no strip: nothing to seek, nothing breaks
    EXPECT_EQ(panel.load_generation(), 0u) << "nothing requested while nothing plays";
}

}  // namespace
}  // namespace zyv::panels::waveform
