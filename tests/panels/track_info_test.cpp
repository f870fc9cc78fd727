// The track info panel without a window: its record and older forms, the
// presets, row sizes; the marquee and row cycling on an injected clock; the
// output chip.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "panels/transport/track_info/track_info_config.h"

namespace zyv::panels::transport::track_info {
namespace {

using core::Json;
using enum InfoPiece;

TEST(TrackInfoConfigCodec, PiecesFromOlderFormsAndCleanedRows) {
    const struct {
        const char* json;
        std::vector<InfoPiece> items;
        bool swap;
    } cases[] = {
        {"{}", {trackno, title, duration, artist, album, spacer, output}, false},
        {R"({"swap": true, "show_output": false})",
         {trackno, title, duration, break_, artist, album},
         true},
        {R"({"swap": true})",
         {trackno, title, duration, spacer, output, break_, artist, album, spacer, output},
         true},
        {R"({"align": "right"})", {spacer, trackno, title, duration, artist, album, output}, false},
        {R"({"align": "center"})",
         {spacer, trackno, title, duration, artist, album, spacer, output},
         false},
        {R"({"align": "center", "show_output": false})",
         {trackno, title, duration, artist, album},
         false},
        {R"({"items": ["title", "title", "break", "spacer", "spacer"]})",
         {title, break_, spacer, spacer},
         false},
        {R"({"items": ["title", "break", "title", "break", "break"], "swap": true})",
         {title, break_, title, break_, break_},
         true},
    };
    for (const auto& c : cases) {
        auto r = track_info_config_from_json(Json::parse(c.json));
        ASSERT_TRUE(r) << c.json << ": " << r.error().message;
        EXPECT_EQ(r->items, c.items) << c.json;
        EXPECT_EQ(r->swap, c.swap) << c.json;
    }
    auto bad = track_info_config_from_json(Json::parse(R"({"marquee": "bounce"})"));
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().message.find("`off`, `scroll`, `loop`"), std::string::npos)
        << bad.error().message;
    EXPECT_FALSE(track_info_config_from_json(Json::parse(R"({"items": ["lyrics"]})")));
}

TEST(TrackInfoConfigCodec, WritesEveryKeyInOrderValuesUnclampedScalesOnlyWhenSet) {
    auto c = track_info_config_from_json(
        Json::parse(R"({"marquee_speed": 400, "swap_secs": 90, "show_output": false})"));
    ASSERT_TRUE(c);
    auto out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    std::vector<std::string> keys;
    for (auto& [k, v] : out->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"align", "marquee", "marquee_speed", "marquee_delay",
                                              "swap", "swap_secs", "output_tint", "items"}));
    EXPECT_EQ((*out)["marquee_speed"], Json(400.0));
    EXPECT_EQ(clamped_speed(*c), 400.0f);
    EXPECT_EQ(clamped_interval(*c), 57.0f);
    TrackInfoConfig fast;
    fast.marquee_speed = 1000;
    fast.marquee_delay = -3;
    EXPECT_EQ(clamped_speed(fast), 450.0f);
    EXPECT_EQ(clamped_delay(fast), 0.0f);

    set_row_scale(c->scales, 2, 2.5f);
    set_row_scale(c->scales, 0, std::numeric_limits<float>::infinity());
    set_finite(c->marquee_delay, std::nanf(""));
    EXPECT_EQ(c->scales, (std::vector<float>{1, 1, 2.5f}));
    EXPECT_EQ(c->marquee_delay, 2.0f);
    out = core::config_to_json(*c);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains("scales"));
    auto back = track_info_config_from_json(*out);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, *c);
    EXPECT_EQ(*track_info_config_from_json(Json::parse("{}")), track_info_default());
}

TEST(TrackInfoRows, SplitKeepsEmptyRowsAndScalesClamp) {
    auto rows = split_rows_at_breaks({break_, title, break_, break_, artist});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].empty());
    EXPECT_EQ(rows[1], std::vector<InfoPiece>{title});
    EXPECT_TRUE(rows[2].empty());
    EXPECT_EQ(rows[3], std::vector<InfoPiece>{artist});
    const std::vector<float> scales{1, 2, 1, 0.5f, 12, 0.1f};
    EXPECT_EQ(row_scale(scales, 1), 2.0f);
    EXPECT_EQ(row_scale(scales, 3), 0.5f);
    EXPECT_EQ(row_scale(scales, 4), 10.5f);
    EXPECT_EQ(row_scale(scales, 5), 0.5f);
    EXPECT_EQ(row_scale(scales, 9), 1.0f);
}

TEST(TrackInfoPresets, FourWithTheirArrangements) {
    auto p = track_info_presets();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_STREQ(p[0].label_id, "track-info-preset-ticker");
    EXPECT_EQ(p[0].config.marquee, MarqueeMode::loop);
    EXPECT_EQ(p[0].config.marquee_speed, 40.0f);
    EXPECT_EQ(p[1].config.items, (std::vector<InfoPiece>{art, title, break_, artist, album}));
    EXPECT_EQ(p[2].config.items.size(), 12u);
    EXPECT_EQ(p[3].config.align, core::Align::center);
    EXPECT_TRUE(p[3].config.swap);
    EXPECT_EQ(p[3].config.swap_secs, 5.0f);
    for (const auto& preset : p) {
        EXPECT_EQ(preset.config.chrome, core::PanelChrome{});
        EXPECT_TRUE(preset.config.scales.empty());
        EXPECT_EQ(preset.config.marquee_delay, 2.0f);
        EXPECT_TRUE(preset.config.output_tint);
    }
}

}  // namespace
}  // namespace zyv::panels::transport::track_info
