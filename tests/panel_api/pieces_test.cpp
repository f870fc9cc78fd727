// The smaller shared pieces: album group heads, preset keys, shader image
// embedding and routed slots, charts, and the helpers of single panels.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <fstream>

#include "i18n/messages.h"
#include "library/support/temp_dir.h"
#include "panel_api/charts/charts.h"
#include "panel_api/group_head/album_heads.h"
#include "panel_api/helpers/panel_helpers_ext.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/presets/preset_keys.h"
#include "panel_api/routes/routes_edit.h"
#include "panel_api/shader/shader_images.h"
#include "panel_api_support.h"

namespace zyv::panel_api {
namespace {

using Path = std::filesystem::path;

// Takes just the values that feed the quality text. Album, artist, year and track number keep
// their defaults, so a test that needs them sets them on the result. The numbers go in as rate,
// bits, kbps, and two of them swapped would still compile.
GroupTrackFacts facts(std::string codec, std::uint32_t rate, std::uint8_t bits, std::uint16_t kbps,
                      std::uint32_t ms = 1000) {
    GroupTrackFacts f;
    f.codec = std::move(codec);
    f.sample_rate = rate;
    f.bits = bits;
    f.bitrate = kbps;
    f.duration_ms = ms;
    return f;
}

TEST(AlbumHeads, Summaries) {
    // The two bitrates differ, so the text shows a range from lowest to highest. The MP3 pair
    // below shares one bitrate and collapses to a single number, and its 0 bits leave out the
    // "16/" style prefix.
    auto s = group_summary({facts("FLAC", 96000, 24, 2100), facts("FLAC", 96000, 24, 2400)});
    EXPECT_EQ(s.quality, "FLAC 24/96 kHz 2100-2400 kbps");
    EXPECT_EQ(group_summary({facts("MP3", 44100, 0, 320), facts("MP3", 44100, 0, 320)}).quality,
              "MP3 44.1 kHz 320 kbps");
    // Counting the 0 as a bitrate would give "0-256 kbps". Rate and bits are 0 in both tracks, so
    // those parts vanish as well.
    EXPECT_EQ(group_summary({facts("MP3", 0, 0, 0), facts("AAC", 0, 0, 256)}).quality, "256 kbps")
        << "mixed codecs: no codec; a 0 bitrate is not the lowest";
    EXPECT_EQ(sample_format_text(16, 0), "16 bit");
    EXPECT_EQ(sample_format_text(0, 0), "");
    EXPECT_EQ(sample_format_text(0, 48000), "48 kHz");
    EXPECT_EQ(sample_format_text(0, 88200), "88.2 kHz");
    // Two decimals at most and no trailing zeros: 22050 / 1000 stays 22.05, while 11.025 rounds up
    // to 11.03.
    EXPECT_EQ(sample_format_text(0, 22050), "22.05 kHz");
    EXPECT_EQ(sample_format_text(0, 11025), "11.03 kHz");
    EXPECT_EQ(quality_text(std::nullopt, 0, 0, 0, 0), "");

    GroupTrackFacts a = facts("FLAC", 44100, 16, 900, 61000);
    a.album = "Blue";
    a.artist = "Ada";
    a.year = 1999;
    a.track = 5;
    // The copy shares album, artist and track number with the first track, so the differences set
    // below show which track each summary value is taken from.
    GroupTrackFacts b = a;
    b.year = 2001;
    b.album_artist = "Other";
    b.duration_ms = 39000;
    s = group_summary({a, b});
    // The second track's album artist "Other" is not searched for, since the head's values come
    // from the first track. Only the count and the length cover both: 61000 + 39000 = 100000 ms.
    EXPECT_EQ(s.artist, "Ada") << "the first track's artist when its album artist is empty";
    EXPECT_EQ(s.year, 1999);
    EXPECT_EQ(s.count, 2u);
    EXPECT_EQ(s.total_ms, 100000u);
    EXPECT_EQ(s.first_track, 5);
    EXPECT_EQ(s.art, GroupSummary::ArtState::NotLooked);
    const auto one = group_summary({a});
    EXPECT_EQ(one.count, 1u);
    EXPECT_EQ(one.total_ms, 61000u);
}

TEST(AlbumHeads, RowsAndArt) {
    EXPECT_EQ(head_pieces_for_mode(HeaderMode::expanded),
              (std::vector<HeadPiece>{HeadPiece::artist, HeadPiece::spacer, HeadPiece::year}));
    EXPECT_EQ(head_pieces_for_mode(HeaderMode::compact).size(), 4u);
    EXPECT_EQ(head_pieces_for_mode(HeaderMode::off), head_pieces_for_mode(HeaderMode::compact));
    // At scale 1 the art is 60 and a line is 30, so the art spans two lines. Both grow with the
    // scale: 60 * 1.25 = 75 and 30 * 1.25 = 37.5.
    const HeadLook look = default_head_look(1.25f);
    EXPECT_FLOAT_EQ(look.art_size, 75);
    EXPECT_FLOAT_EQ(look.line_height, 37.5f);

    GroupSummary s = group_summary({facts("FLAC", 44100, 16, 900)});
    s.art = GroupSummary::ArtState::None;  // looked up already, nothing there
    // One head row is built here and handed to the compact, expanded and meta rows below, so the
    // differences between those come from the row functions and the header mode.
    const GroupHeadRow head = group_head_row(head_pieces_for_mode(HeaderMode::compact),
                                             head_data(s), default_head_look(1), 1);
    EXPECT_TRUE(head.data.tile_in_gutter);
    const auto compact = album_head_row(3, s, HeaderMode::compact, head, nullptr, nullptr);
    EXPECT_EQ(compact.id, "album-head-3");
    EXPECT_FALSE(compact.art) << "compact rows draw no art";
    EXPECT_FLOAT_EQ(compact.band_height, 30);
    const auto expanded = album_head_row(3, s, HeaderMode::expanded, head, nullptr, nullptr);
    // The expanded head draws the upper half of the 60 high art, so its square starts at the row's
    // own top. ASSERT stops the test before an empty optional is read.
    ASSERT_TRUE(expanded.art);
    EXPECT_FLOAT_EQ(expanded.art->square_top, 0);
    const auto meta = album_meta_row(4, s, head, nullptr, nullptr);
    EXPECT_EQ(meta.id, "album-meta-4");
    // The square begins one 30 high line above this row. Together with the offset of 0 in the
    // expanded head, the two halves meet as one picture.
    ASSERT_TRUE(meta.art);
    EXPECT_FLOAT_EQ(meta.art->square_top, -30) << "the meta row draws the art's lower half";
    EXPECT_FALSE(meta.art->image) << "the placeholder without a path";
}

TEST(PresetKeys, KeysAndDisplayPaths) {
    const std::vector<Path> roots{"/p", "/p/sub"};
    const std::vector<Path> reversed{"/p/sub", "/p"};
    // Both roots contain the preset. Running the two orders shows that the choice does not depend
    // on which root is listed first; matching "/p" would give "sub/a/x.milk" instead.
    for (const auto& r : {roots, reversed}) {
        EXPECT_EQ(preset_key_in_roots("/p/sub/a/x.milk", r), "a/x.milk") << "the deeper root wins";
        EXPECT_EQ(preset_display_path("/p/sub/a/x.milk", r), "a/x.milk");
    }
    EXPECT_EQ(preset_key_in_roots("/p/y.milk", roots), "y.milk");
    EXPECT_FALSE(preset_key_in_roots("/q/z.milk", roots));
    EXPECT_EQ(preset_display_path("/q/z.milk", roots), "/q/z.milk");
    // A root itself leaves no part to use as a key, so there is none, and the display path falls
    // back to the whole path.
    EXPECT_FALSE(preset_key_in_roots("/p", roots)) << "a root equal to the path";
    EXPECT_EQ(preset_display_path("/p", {"/p"}), "/p");
    // A plain string prefix test would accept "/pp" as lying under "/p".
    EXPECT_FALSE(preset_key_in_roots("/pp/x.milk", {"/p"})) << "whole parts only";
    // The key is written as given: dot parts are neither resolved nor removed.
    EXPECT_EQ(relative_key(Path("a/./../b")), "a/./../b");

    const std::vector<Path> presets{"/p/one/x.milk", "/p/sub/two/y.milk", "/q/moved/z.milk"};
    // This key matches in full below the deeper root. The next lookup has no full match and falls
    // back to the file name, and "w.milk" fails both ways.
    EXPECT_EQ(find_preset_by_key(presets, roots, "two/y.milk"), Path("/p/sub/two/y.milk"));
    EXPECT_EQ(find_preset_by_key(presets, roots, "gone/folder/z.milk"), Path("/q/moved/z.milk"))
        << "a key whose folder moved still finds the file by name";
    EXPECT_FALSE(find_preset_by_key(presets, roots, "w.milk"));
}

TEST(PresetKeys, RootsWithAndWithoutTrailingSeparator) {
    struct Case {
        const char* preset;
        const char* root;
        // No value means that the preset is not under the root; the display path is then expected
        // to be the whole preset path.
        std::optional<std::string> key;
    };
    // A path ending in a separator has an empty last part in std::filesystem, so a comparison part
    // by part has to allow for it. "/p/" and "/p" must give the same key for the same preset.
    const Case cases[] = {
        {"/p/x.milk", "/p/", "x.milk"},
        {"/p/x.milk", "/p", "x.milk"},
        {"/p/a/b/x.milk", "/p/", "a/b/x.milk"},
        {"/p/a/x.milk", "/p/a/", "x.milk"},
        {"/p", "/p/", std::nullopt},
        {"/p/", "/p/", std::nullopt},
        {"/p", "/p", std::nullopt},
        {"/p2/x.milk", "/p", std::nullopt},
        {"/p2/x.milk", "/p/", std::nullopt},
        {"/q/p/x.milk", "/p/", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(preset_key_in_roots(c.preset, {Path(c.root)}), c.key)
            << c.preset << " under " << c.root;
        EXPECT_EQ(preset_display_path(c.preset, {Path(c.root)}), c.key.value_or(c.preset))
            << c.preset << " under " << c.root;
    }
    const std::vector<Path> presets{"/p/sub/x.milk", "/p/y.milk"};
    EXPECT_EQ(find_preset_by_key(presets, {"/p/"}, "sub/x.milk"), Path("/p/sub/x.milk"));
    // The folder differs and so does the file name, so the fallback by name has nothing to find
    // either.
    EXPECT_FALSE(find_preset_by_key({"/p/other/x.milk"}, {"/p/"}, "sub/y.milk"));
}

TEST(ShaderImages, EmbedsFilesBesideTheShaderOnly) {
    library::testing_support::TempDir dir;
    const Path folder = dir.path() / "shaders";
    std::filesystem::create_directories(folder);
    // Binary mode keeps the line ending bytes as they are on platforms that translate them. Six
    // bytes encode to exactly eight base64 characters, so the expected text needs no padding.
    std::ofstream(folder / "noise.png", std::ios::binary) << std::string("\x89PNG\r\n", 6);
    std::ofstream(folder / "empty.png", std::ios::binary);
    // This file exists outside the shader folder. The "abs" and "up" bindings point at it, so they
    // are dropped because of where they lead and not because the file is missing.
    std::ofstream(dir.path() / "secret.key") << "private";
    // With this folder present, "sub/../noise.png" leads to an existing file, yet it is still left
    // out of the assets.
    std::filesystem::create_directories(folder / "sub");

    const std::vector<AssetBinding> bindings{
        {"cover", "@cover"},
        {"noise", "noise.png"},
        {"again", "noise.png"},
        {"empty", "empty.png"},
        {"gone", "missing.png"},
        {"cased", "@Cover"},
        {"abs", (dir.path() / "secret.key").string()},
        {"up", "../secret.key"},
        {"nested", "sub/../noise.png"},
        {"dot", "."},
        {"folder", "sub"},
    };
    // The three assets are "noise", "again" and "empty", in the order of the bindings. An existing
    // empty file gives an asset with empty data, while a missing file gives no asset at all.
    const auto assets = shader_image_assets(bindings, folder);
    ASSERT_EQ(assets.size(), 3u) << "absolute paths and paths out of the folder are dropped";
    EXPECT_EQ(assets[0], (core::ShaderAsset{"noise.png", "iVBORw0K"}));
    EXPECT_EQ(assets[1].file, "noise.png") << "nothing is deduplicated";
    EXPECT_EQ(assets[2], (core::ShaderAsset{"empty.png", ""}));
    // The single read refuses the absolute path too, so the rule also holds for a caller that does
    // not go through the list.
    EXPECT_FALSE(read_shader_image(folder, {"abs", (dir.path() / "secret.key").string()}));
}

TEST(ShaderImages, RoutedSlots) {
    auto route = [](std::string target) {
        core::Route r;
        r.target = std::move(target);
        r.enabled = false;  // whether a route is on does not matter
        return r;
    };
    // The first three targets all read as 3, with a leading zero or a plus sign allowed. The
    // others give no index: no digits, a bare sign, a negative number, 16, trailing letters, a
    // capital S, and a target that is no slot.
    const std::vector<core::Route> routes{
        route("slot3"),  route("slot03"), route("slot+3"), route("slot"),  route("slot+"),
        route("slot-1"), route("slot16"), route("slot3x"), route("Slot3"), route("brightness")};
    EXPECT_EQ(routed_slot_indices(routes), (std::vector<std::size_t>{3, 3, 3}));
    // The result follows the routes one by one and keeps repeats, so a caller that needs each slot
    // once has to remove them itself.
    const std::vector<core::Route> some{route("slot0"), route("slot2"), route("slot0")};
    EXPECT_EQ(routed_slot_indices(some), (std::vector<std::size_t>{0, 2, 0}));
}

TEST(Charts, BarsAndHover) {
    const QColor low = QColor::fromHslF(0.5f, 0.5f, 0.2f, 1);
    const QColor high = QColor::fromHslF(0.5f, 0.5f, 0.6f, 1);
    const QColor hover = QColor::fromHslF(0.1f, 1, 0.5f, 1);
    // Counts that are all zero give no rectangles, not a row of bars at the minimum height.
    EXPECT_TRUE(
        bar_chart_rects({0, 0, 0}, {0, 0, 100, 50}, std::nullopt, low, high, hover).empty());
    // A lone bar is also the tallest, so it fills the height of 50 and takes the high colour with
    // its lightness of 0.6.
    auto one = bar_chart_rects({5}, {0, 0, 100, 50}, std::nullopt, low, high, hover);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].rect, QRectF(0, 0, 99, 50)) << "one gap of 1 px";
    EXPECT_NEAR(one[0].color.lightnessF(), 0.6, 1e-3);

    // 300 bars in 200 px leave about 0.67 px each; the width is held at 1 px.
    std::vector<std::uint64_t> many(300, 1);
    for (const auto& r : bar_chart_rects(many, {0, 0, 200, 50}, std::nullopt, low, high, hover))
        EXPECT_EQ(r.rect.width(), 1) << "bars overlap without a gap";
    // The argument 1 after the area is the hovered bar. A count of 1 beside 1000 would be 0.05 px
    // high out of 50.
    auto tiny = bar_chart_rects({1, 1000}, {0, 0, 50, 50}, 1, low, high, hover);
    // Hovering puts the column in front of the two bars, which moves bar i to index i + 1. Without
    // a hover the indices match the counts.
    ASSERT_EQ(tiny.size(), 3u);
    EXPECT_EQ(tiny[0].color.alpha(), 20) << "the hovered column first";
    EXPECT_EQ(tiny[1].rect.height(), 2) << "never below 2 px";
    EXPECT_EQ(tiny[2].color, hover);

    BarChartState state;
    EXPECT_FALSE(bar_chart_hover_move(state, 4, 10)) << "no bounds before the first paint";
    // Four bars over 100 px from x = 10 are 25 px wide each. At 109.99 the offset is 99.99, and
    // 99.99 / 25 falls in bar 3.
    state.set_bounds({10, 0, 100, 20});
    EXPECT_TRUE(bar_chart_hover_move(state, 4, 109.99f));
    EXPECT_EQ(bar_chart_hovered(state), 3u);
    // The return value tells whether the hover changed. An offset of 90 still falls in bar 3,
    // since 90 / 25 = 3.6.
    EXPECT_FALSE(bar_chart_hover_move(state, 4, 100)) << "moving within one bar repaints nothing";
    // The right edge is outside the bounds: an offset of 100 would otherwise give index 4, one
    // past the last bar.
    EXPECT_TRUE(bar_chart_hover_move(state, 4, 110)) << "the right edge hovers none";
    EXPECT_FALSE(bar_chart_hovered(state));
    // This hovers bar 0 so that the first end below has something to clear; the second end then
    // reports no change.
    bar_chart_hover_move(state, 4, 20);
    EXPECT_TRUE(bar_chart_hover_end(state));
    EXPECT_FALSE(bar_chart_hover_end(state));
}

// A grey end (an accent without colour, say) has no hue: the bars between
// take the other end's hue rather than an invalid colour.
TEST(Charts, GreyEndsMixIntoValidColours) {
    const QColor grey("#808080");
    const QColor green = QColor::fromHslF(1 / 3.0f, 1, 0.5f, 1);
    const QColor hover = QColor::fromHslF(0.1f, 1, 0.5f, 1);
    const struct {
        const char* name;
        QColor low, high;
        // Qt reports a hue of -1 for a colour without one, so that is the value expected when both
        // ends are grey.
        double hue;  // of the bar halfway, -1 for none
        double saturation, lightness;
    } cases[] = {
        {"grey low", grey, green, 1 / 3.0, 0.5, 0.5},
        {"grey high", green, grey, 1 / 3.0, 0.5, 0.5},
        {"both grey", grey, QColor("#ffffff"), -1, 0, 0.75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts 1 and 2: the first bar sits halfway between the ends.
        auto bars = bar_chart_rects({1, 2}, {0, 0, 100, 40}, std::nullopt, c.low, c.high, hover);
        ASSERT_EQ(bars.size(), 2u);
        const QColor half = bars[0].color;
        ASSERT_TRUE(half.isValid());
        // The tolerance also covers the greys: #808080 has a lightness of about 0.502, so halfway
        // to white is about 0.751 against the expected 0.75.
        EXPECT_NEAR(half.hslHueF(), c.hue, 2e-3);
        EXPECT_NEAR(half.hslSaturationF(), c.saturation, 2e-3);
        EXPECT_NEAR(half.lightnessF(), c.lightness, 2e-3);
        EXPECT_TRUE(bars[1].color.isValid());
        // QColor's == also compares the colour model, so an HSL and an RGB colour that look the
        // same can differ. rgba() compares just the resulting channels.
        EXPECT_EQ(bars[1].color.rgba(), c.high.rgba()) << "the tallest bar is the high colour";
    }
}

TEST(Charts, ClicksOnlyOnAHoveredBar) {
    testing::gui_app();
    BarChart chart;
    chart.setProperty("clickable", true);
    chart.set_counts({1, 2});
    QSignalSpy clicks(&chart, &BarChart::barClicked);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chart, &press);
    EXPECT_EQ(clicks.count(), 0) << "nothing hovered, nothing happens";
    // Nothing has been painted here, so the bounds that a paint would supply are set by hand. Two
    // bars are then 50 px wide each, and x = 80 falls in bar 1.
    chart.state().set_bounds({0, 0, 100, 10});
    bar_chart_hover_move(chart.state(), 2, 80);
    // The press still carries x = 5, which lies over bar 0, but the signal reports bar 1: a click
    // goes by the hovered bar and not by its own position.
    QCoreApplication::sendEvent(&chart, &press);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
}

// The pointer jumps from beside the chart straight onto a bar, with no move
// over the chart: that bar is hovered at once.
TEST(Charts, APointerThatJumpsOntoABarHoversIt) {
    testing::gui_app();
    QQuickWindow window;
    window.resize(200, 100);
    // The chart is declared after the window and so is destroyed before it, leaving the content
    // item before the window tears that down.
    BarChart chart(window.contentItem());
    chart.setPosition({50, 20});
    chart.setSize({100, 40});
    chart.set_counts({1, 2});
    // Bounds are in the chart's own coordinates and start at 0, although the chart sits at x = 50
    // in the window.
    chart.state().set_bounds({0, 0, 100, 40});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // This parks the pointer outside the chart, so that the next move is a jump with no step in
    // between.
    QTest::mouseMove(&window, QPoint(10, 90));
    ASSERT_EQ(chart.hovered_index(), -1);
    // Window x 130 is 80 inside the chart, and 80 / 50 px per bar gives bar 1.
    QTest::mouseMove(&window, QPoint(130, 40));
    EXPECT_EQ(chart.hovered_index(), 1);
    QTest::mouseMove(&window, QPoint(10, 90));
    EXPECT_EQ(chart.hovered_index(), -1);
}

TEST(Charts, ArcGaugeSegments) {
    struct Case {
        float fraction;
        int segments;
        double degrees;
    };
    // The sweep is cut into equal segments of at most 90 degrees. 0.3 of a circle is 108 degrees,
    // so two of 54; 0.8 is 288, so four of 72; 1.7 is held at a full circle.
    for (const Case& c : {Case{0, 0, 0}, Case{0.25f, 1, 90}, Case{0.3f, 2, 54}, Case{0.8f, 4, 72},
                          Case{1.7f, 4, 90}}) {
        const auto bands = arc_gauge_bands({0, 0, 40, 40}, c.fraction, 6);
        EXPECT_EQ(bands.value_segments, c.segments) << c.fraction;
        EXPECT_NEAR(bands.segment_degrees, c.degrees, 1e-4) << c.fraction;
        EXPECT_FALSE(bands.track.isEmpty());
        EXPECT_EQ(bands.value.isEmpty(), c.segments == 0);
    }
    EXPECT_TRUE(arc_gauge_bands({0, 0, 0, 40}, 0.5f, 6).track.isEmpty());
    // The centre is (20, 20) and the band lies between radius 14 and 20. Both probe points are
    // about 18 away from the centre, one on each side of the top.
    const auto quarter = arc_gauge_bands({0, 0, 40, 40}, 0.25f, 6);
    EXPECT_TRUE(quarter.value.contains(QPointF(30, 5))) << "a quarter grows clockwise from the top";
    EXPECT_FALSE(quarter.value.contains(QPointF(10, 5)));
    // A band of 50 exceeds the radius of 20, so even a point 1 px from the centre belongs to it.
    const auto disc = arc_gauge_bands({0, 0, 40, 40}, 1, 50);
    EXPECT_TRUE(disc.value.contains(QPointF(20, 21))) << "thicker than the radius fills the disc";
}

TEST(Helpers, HeadLinesWorkspaceRowsAndSourceButtons) {
    // For a count of 2 the list is used without its empty entries; for 1 or 0 the row text is used
    // and the list ignored. When nothing is left, one empty line remains, so the head still has a
    // line.
    EXPECT_EQ(library_head_lines(2, "row", {"", "second", ""}), std::vector<std::string>{"second"});
    EXPECT_EQ(library_head_lines(2, "row", {"", "", ""}), std::vector<std::string>{""});
    EXPECT_EQ(library_head_lines(1, "row", {"a", "b"}), std::vector<std::string>{"row"});
    EXPECT_EQ(library_head_lines(0, "", {"a"}), std::vector<std::string>{""});
    EXPECT_EQ(position_bound_streaming_text(), i18n::tr("position-bound-streaming"));

    using K = WorkspaceListChild::Kind;
    EXPECT_EQ(workspace_list_children({"a", "b"}, std::string("c"), true),
              (std::vector<WorkspaceListChild>{{K::Row, 0, true}, {K::Row, 1, true}}));
    // Each row whose key matches gets a card right after it, so a repeated key brings a second
    // card. The index is the position in the list, which tells the two apart.
    EXPECT_EQ(workspace_list_children({"a", "b", "a"}, std::string("a"), false),
              (std::vector<WorkspaceListChild>{{K::Row, 0, false},
                                               {K::Card, 0, false},
                                               {K::Row, 1, false},
                                               {K::Row, 2, false},
                                               {K::Card, 2, false}}));
    EXPECT_EQ(workspace_list_children({"a"}, std::nullopt, true).size(), 1u);

    EXPECT_TRUE(source_picker_buttons({}, nullptr).empty());
    std::vector<std::string> opened;
    auto buttons = source_picker_buttons({{"plugin:demo", "Demo"}, {"plugin:x", "X"}},
                                         [&](const std::string& k) { opened.push_back(k); });
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].label, "X");
    EXPECT_EQ(buttons[1].icon, "icons/globe.svg");
    // Each button has to carry its own key: opening the second must report "plugin:x" and nothing
    // for the first.
    buttons[1].open();
    EXPECT_EQ(opened, std::vector<std::string>{"plugin:x"});
}

TEST(ViewObjects, TextFieldsAndDragPills) {
    testing::gui_app();
    QObject owner;
    // An absent placeholder or text becomes an empty string. The owner is passed as the parent, so
    // Qt deletes the fields with it and the test frees nothing.
    auto* bare = new_text_field_state(&owner, std::nullopt, std::nullopt);
    EXPECT_EQ(bare->placeholder(), "");
    EXPECT_EQ(bare->text(), "");
    auto* field = new_text_field_state(&owner, std::string("Name"), std::string("Wave"));
    EXPECT_EQ(field->parent(), &owner);
    EXPECT_EQ(field->text(), "Wave");
    EXPECT_EQ(new_drag_preview({"Blue Train"}).extra, 0u);
    // The pill names the first item and counts the others, 5 - 1 = 4. An empty list must give 0
    // and not wrap around below zero.
    EXPECT_EQ(new_drag_preview({"a", "b", "c", "d", "e"}).text(), "a +4");
    EXPECT_EQ(new_drag_preview({}).extra, 0u);
}

}  // namespace
}  // namespace zyv::panel_api
