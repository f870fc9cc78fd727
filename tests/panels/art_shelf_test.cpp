// The album shelf's pure parts: the saved record and its presets, the cover
// size and placement, the draw and hit order, the wheel, pan and easing
// steps, the light rules, and the cache of disc looks with its jobs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "panels/art/art_config.h"
#include "panels/art/shelf_geometry.h"
#include "panels/art/shelf_warp.h"
#include "panels/discs/disc_image_cache.h"

namespace zyv::panels::art {
namespace {

using core::Json;

// The order is the one the Json object iterates in. The checks on the record's last keys rest on
// it, so a Json type that sorted its keys would break them.
std::vector<std::string> keys_of(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : json.items()) keys.push_back(k);
    return keys;
}

TEST(ArtConfig, DefaultsKeysCenterAndPartialRecords) {
    const ArtConfig d = art_config_default();
    EXPECT_TRUE(d.reflection);
    EXPECT_TRUE(d.perspective);
    EXPECT_EQ(d.visible, 5);
    EXPECT_EQ(d.query_source, QuerySource::global);
    EXPECT_EQ(d.label, LabelPos::center);
    EXPECT_EQ(d.letters_side, LetterSide::end);
    auto json = core::config_to_json(d);
    ASSERT_TRUE(json);
    // The list is in the order the record is written, not just a set of names. A new shelf key has
    // to be added here at the same place as in the record, and `center` is missing because it is
    // written only when it is not 0.
    const std::vector<std::string> own = {"query",
                                          "search",
                                          "query_source",
                                          "vertical",
                                          "fill",
                                          "follow_playing",
                                          "resume_playing",
                                          "smooth_follow",
                                          "dim_playing",
                                          "desaturate_playing",
                                          "dim_always",
                                          "dim",
                                          "rounding",
                                          "reflection",
                                          "shadow",
                                          "glow",
                                          "disc_style",
                                          "perspective",
                                          "tilt",
                                          "spacing",
                                          "stride",
                                          "visible",
                                          "recede",
                                          "letters",
                                          "letters_compact",
                                          "letters_side",
                                          "label"};
    auto keys = keys_of(*json);
    // Must come before the comparison: with fewer keys than `own`, `keys.end() - own.size()` would
    // point before the start of the vector.
    ASSERT_GE(keys.size(), own.size());
    // The chrome's keys come first; a shelf centred on album 0 writes no
    // `center`.
    EXPECT_EQ(std::vector<std::string>(keys.end() - long(own.size()), keys.end()), own);
    // Enums are saved as words, so a saved layout does not depend on their numeric values.
    EXPECT_EQ((*json)["disc_style"].get<std::string>(), "off");
    ArtConfig moved = d;
    moved.center = 42;
    auto with_center = core::config_to_json(moved);
    ASSERT_TRUE(with_center);
    // `center` follows all the other shelf keys, which is why the tail comparison above can work
    // with a list that leaves it out.
    EXPECT_EQ(keys_of(*with_center).back(), "center");
    auto back = core::config_from_json<ArtConfig>(*with_center);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, moved);

    // A layout's short record: every other key takes its default.
    auto partial = core::config_from_json<ArtConfig>(Json::parse(
        R"({"query":"x","search":true,"query_source":"local","vertical":true,
            "follow_playing":true,"resume_playing":true,"smooth_follow":true,
            "dim_playing":true,"desaturate_playing":true,"dim_always":true,"dim":30,
            "rounding":12})"));
    ASSERT_TRUE(partial);
    ArtConfig expected = d;
    // The chrome is copied from the record just read, so the whole-struct comparison below judges
    // only the shelf's own fields.
    expected.chrome = partial->chrome;
    expected.query = "x";
    expected.search = expected.vertical = true;
    expected.query_source = QuerySource::local;
    expected.follow_playing = expected.resume_playing = expected.smooth_follow = true;
    expected.dim_playing = expected.desaturate_playing = expected.dim_always = true;
    expected.dim = 30;
    expected.rounding = 12;
    EXPECT_EQ(*partial, expected);

    // A float that is not finite is left out and reads back as the default.
    ArtConfig odd = d;
    // JSON has no notation for NaN, so the key has to be dropped rather than written.
    odd.tilt = NAN;
    auto odd_json = core::config_to_json(odd);
    ASSERT_TRUE(odd_json);
    EXPECT_FALSE(odd_json->contains("tilt"));
    // 55 is the default tilt: the lost value turns into a usable one instead of failing the whole
    // record.
    EXPECT_FLOAT_EQ(core::config_from_json<ArtConfig>(*odd_json)->tilt, 55);
}

TEST(ArtConfig, BuiltinPresetsInTableOrder) {
    // The rows below fill this struct by position, and nine bools in a row convert silently into
    // one another. Adding or moving a field means changing each row and both tuples in the loop in
    // the same order.
    struct Want {
        const char* name;
        bool search, fill, follow, resume, smooth, dim_playing, desaturate, shadow, glow;
        float rounding;
        DiscStyle disc;
        bool perspective;
        float tilt, spacing, stride;
        int visible;
        float recede;
        bool letters;
        LabelPos label;
    };
    // The rows follow the order of `art_presets()`, since they are matched by index and the name
    // is then checked. A preset inserted in the middle needs its row at the same place.
    const Want want[] = {
        {"art-preset-gallery",
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         true,
         false,
         6,
         DiscStyle::off,
         false,
         55,
         105,
         90,
         3,
         100,
         false,
         LabelPos::center},
        {"art-preset-spotlight",
         false,
         true,
         true,
         true,
         true,
         false,
         false,
         false,
         true,
         0,
         DiscStyle::off,
         true,
         55,
         90,
         30,
         1,
         0,
         false,
         LabelPos::center},
        {"art-preset-browse",
         true,
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         false,
         0,
         DiscStyle::off,
         true,
         75,
         40,
         8,
         12,
         10,
         true,
         LabelPos::top},
        {"art-preset-jukebox",
         false,
         false,
         true,
         false,
         true,
         true,
         true,
         true,
         false,
         0,
         DiscStyle::vinyl,
         false,
         55,
         75,
         45,
         5,
         20,
         false,
         LabelPos::center},
    };
    const auto presets = art_presets();
    // Fatal on a mismatch, because the loop runs over the presets and would otherwise read past
    // the end of `want`.
    ASSERT_EQ(presets.size(), std::size(want));
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Want& w = want[i];
        const ArtConfig& c = presets[i].second;
        SCOPED_TRACE(w.name);
        EXPECT_EQ(presets[i].first, w.name);
        // From here to `dim` are the values that all presets share, which is why they have no
        // column in the table. Reflection is off in each of them although the plain default has it
        // on.
        EXPECT_EQ(c.chrome, core::PanelChrome{});
        EXPECT_TRUE(c.query.empty());
        EXPECT_EQ(c.center, 0u);
        EXPECT_EQ(c.query_source, QuerySource::global);
        EXPECT_FALSE(c.vertical);
        EXPECT_FALSE(c.reflection);
        EXPECT_FALSE(c.dim_always);
        EXPECT_FALSE(c.letters_compact);
        EXPECT_EQ(c.letters_side, LetterSide::end);
        EXPECT_FLOAT_EQ(c.dim, 60);
        // The tuples compare with plain ==. That is fine for the floats, as the table holds whole
        // numbers that a float stores exactly. A failure names the preset through the trace above
        // but not the field that differs.
        EXPECT_EQ(std::tuple(c.search, c.fill, c.follow_playing, c.resume_playing, c.smooth_follow,
                             c.dim_playing, c.desaturate_playing, c.shadow, c.glow),
                  std::tuple(w.search, w.fill, w.follow, w.resume, w.smooth, w.dim_playing,
                             w.desaturate, w.shadow, w.glow));
        EXPECT_EQ(std::tuple(c.rounding, c.disc_style, c.perspective, c.tilt, c.spacing, c.stride,
                             int(c.visible), c.recede, c.letters, c.label),
                  std::tuple(w.rounding, w.disc, w.perspective, w.tilt, w.spacing, w.stride,
                             w.visible, w.recede, w.letters, w.label));
    }
}

TEST(ShelfGeometry, CoverSizeDragStepAndCentre) {
    ArtConfig c;
    // A 1000 x 340 row with reflections: the height decides (300 x 0.9 /
    // 1.32), one album per 30 % of a cover.
    const ShelfFrame f = shelf_frame(c, 1000, 340);
    // 40 px of the height go to something other than covers, leaving 300. A cover with its
    // reflection takes 1.32 sides, so the side is 270 / 1.32 = 204.5 px and the drag step 0.3 *
    // 204.5 = 61.4 px.
    EXPECT_NEAR(f.side, 300 * 0.9 / 1.32, 1e-3);
    EXPECT_NEAR(f.drag, 61.364, 1e-3);
    EXPECT_FLOAT_EQ(f.cx, 500);
    // Cover and reflection are centred together, so the cover moves up by half of what hangs below
    // it. The reflection takes 0.32 of the side plus a 2 px gap: (65.5 + 2) / 2 = 33.7, which puts
    // the centre at 116.3 instead of 150.
    EXPECT_NEAR(f.cy, 150 - (0.32 * f.side + 2) / 2, 1e-3);
    // Dragging forwards moves the shelf back: two drag steps from album 5 give 5 - 2 = 3.
    EXPECT_FLOAT_EQ(pan_position(5, 2 * f.drag, f.drag, 10), 3);
    // Before the first layout: 600 px wide with 280 px of cover room.
    const ShelfFrame none = shelf_frame(c, 0, 0);
    EXPECT_NEAR(none.side, 280 * 0.9 / 1.32, 1e-3);
    EXPECT_FLOAT_EQ(none.cx, 300);
    EXPECT_NEAR(none.cy, 140 - (0.32 * none.side + 2) / 2, 1e-3);
    // Wide spacing shrinks a cover along the shelf: 23.52 / 140 of 600 px.
    c.spacing = 140;
    c.reflection = false;
    // The width decides here: 600 * 0.168 = 100.8 px, while the height would allow 360 * 0.9 =
    // 324.
    EXPECT_NEAR(shelf_frame(c, 600, 400).side, 600 * 0.168, 1e-2);
    // Fill follows the height alone; side covers run past the edge.
    EXPECT_NEAR(shelf_frame(c, 400, 240).side, 400 * 0.168, 1e-2);
    // The same 400 x 240 panel gave 67.2 px without fill. With it the side is 0.9 of the 200 px
    // left of the height, 180 px, and the width no longer counts.
    c.fill = true;
    const ShelfFrame wide = shelf_frame(c, 400, 240);
    EXPECT_NEAR(wide.side, 200 * 0.9, 1e-3);
    // With 140 % spacing the first side cover already stands 252 px from the centre at 200, so its
    // middle is past the 400 px edge.
    EXPECT_GT(wide.cx + lateral_offset(c, 5, wide.side), 400);
    // A column: the width decides, reflections beside the covers, no lift.
    ArtConfig col;
    col.vertical = true;
    const ShelfFrame cf = shelf_frame(col, 300, 1040);
    // Across the column 0.86 * 300 / 1.64 = 157.3 px, along it 0.42 * 1000 = 420 px, and the
    // smaller wins. The 0.42 is the same rule as for a row, 23.52 / 56, with the default spacing
    // of 56.
    EXPECT_NEAR(cf.side, std::min(0.86f * 300 / 1.64f, 0.42f * 1000), 1e-3);
    EXPECT_FLOAT_EQ(cf.cy, 500);
    // Never under 48 px.
    EXPECT_FLOAT_EQ(shelf_frame(c, 40, 60).side, 48);
    // Panning stops at both ends and on an empty shelf.
    EXPECT_FLOAT_EQ(pan_position(1, 1000, 10, 10), 0);
    // 8 + 100 stops at 9, the last of 10 albums. With no albums there is no last index, so the
    // count of 0 needs its own answer, position 0, rather than count - 1.
    EXPECT_FLOAT_EQ(pan_position(8, -1000, 10, 10), 9);
    EXPECT_FLOAT_EQ(pan_position(0, -1000, 10, 0), 0);
}

TEST(ShelfGeometry, SlotLooksByDepth) {
    ArtConfig c;  // 5 a side, 20 % light at the deepest
    struct Case {
        float offset, side, opacity, shade, turn;
    };
    const float S = 200;
    // Each place out multiplies the side by 0.86 until the floor of one half: 0.86 to the 5th is
    // 0.47, so offset 5 gets 0.5. Shade grows by 0.8 / 5 = 0.16 a place and stops at 0.8. Turn is
    // full from offset 1 on. Opacity stays 1 up to the last visible place and falls to 0 over the
    // next one, so 5.5 gives 0.5.
    const Case cases[] = {
        {0, S, 1, 0, 0},
        {1, S * 0.86f, 1, 0.16f, 1},
        {-0.5f, S * std::pow(0.86f, 0.5f), 1, 0.08f, 0.5f},
        {5, S * 0.5f, 1, 0.8f, 1},
        {5.5f, S * 0.5f, 0.5f, 0.8f, 1},
        {6, S * 0.5f, 0, 0.8f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.offset);
        const SlotLook s = slot_look(c, k.offset, S, 500, 100);
        EXPECT_NEAR(s.side, k.side, 1e-3);
        EXPECT_NEAR(s.opacity, k.opacity, 1e-5);
        EXPECT_NEAR(s.shade, k.shade, 1e-5);
        EXPECT_NEAR(s.turn, k.turn, 1e-5);
        // `left` and `top` are the corner of a cover that shrinks with depth, so the placement is
        // checked at its middle. That stays on the shelf's line whatever the side is.
        EXPECT_NEAR(s.left + s.side / 2, 500 + lateral_offset(c, k.offset, S), 1e-3);
        EXPECT_NEAR(s.top + s.side / 2, 100, 1e-3);
    }
    // The first cover stands `spacing` away, each further one `stride`.
    EXPECT_FLOAT_EQ(lateral_offset(c, 1, 100), 56);
    EXPECT_FLOAT_EQ(lateral_offset(c, -3, 100), -(56 + 60));
    c.perspective = false;
    EXPECT_FLOAT_EQ(slot_look(c, 2, S, 0, 0).turn, 0);
    c.visible = 0;  // counts as 1
    // With a single place a side, the whole 0.8 of shade falls on offset 1, and the fade is over
    // at offset 2. Taken literally, 0 places would divide the shade by zero.
    EXPECT_NEAR(slot_look(c, 1, S, 0, 0).shade, 0.8f, 1e-5);
    EXPECT_NEAR(slot_look(c, 2, S, 0, 0).opacity, 0, 1e-5);
    c.vertical = true;
    const SlotLook v = slot_look(c, 1, S, 50, 400);
    // In a column the lateral offset goes to y and x stays on the centre line: 0.56 * 200 = 112 px
    // below 400.
    EXPECT_NEAR(v.top + v.side / 2, 400 + 0.56f * S, 1e-3);
    EXPECT_NEAR(v.left + v.side / 2, 50, 1e-3);
}

// Corners run top left, top right, bottom right, bottom left. The left edge is therefore corner 3
// minus corner 0, and the right edge corner 2 minus corner 1.
float edge_height(const CoverQuad& q, int edge) {  // 0: left, 1: right
    return edge == 0 ? q[3].y - q[0].y : q[2].y - q[1].y;
}

TEST(ShelfGeometry, TurnedQuadsFaceTheCentreAndStayWithinACover) {
    ArtConfig c;
    const float S = 200;
    // The centre cover is the flat square.
    const CoverQuad centre = cover_quad(c, 0, S, 500, 100);
    EXPECT_NEAR(centre[0].x, 400, 1e-3);
    EXPECT_NEAR(centre[2].x, 600, 1e-3);
    EXPECT_NEAR(edge_height(centre, 0), S, 1e-3);
    for (const float tilt : {55.0f, 90.0f, -55.0f, -90.0f}) {
        c.tilt = tilt;
        SCOPED_TRACE(tilt);
        const CoverQuad right = cover_quad(c, 1, S, 500, 100);
        const CoverQuad left = cover_quad(c, -1, S, 500, 100);
        for (const CoverQuad* q : {&right, &left})
            for (int e = 0; e < 2; ++e) EXPECT_LE(edge_height(*q, e), S + 1e-3);
        // Turned one way the inner edges come nearer, the other way the outer.
        if (tilt > 0) {
            // The inner edge of the right cover is its left one, and that of the left cover its
            // right one. That is why the two lines ask for opposite edges.
            EXPECT_GT(edge_height(right, 0), edge_height(right, 1));
            EXPECT_GT(edge_height(left, 1), edge_height(left, 0));
        } else {
            EXPECT_LT(edge_height(right, 0), edge_height(right, 1));
            EXPECT_LT(edge_height(left, 1), edge_height(left, 0));
        }
        // Mirror images of each other about the centre.
        EXPECT_NEAR(right[0].x - 500, 500 - left[1].x, 1e-3);
        EXPECT_NEAR(edge_height(right, 0), edge_height(left, 1), 1e-3);
    }
    // A column turns about the horizontal axis: widths instead of heights.
    c.tilt = 55;
    c.vertical = true;
    const CoverQuad below = cover_quad(c, 1, S, 100, 500);
    // The upper edge is the inner one for a cover below the centre, so with a positive tilt it is
    // wider than the lower edge.
    EXPECT_GT(below[1].x - below[0].x, below[2].x - below[3].x);
    // Checked on a top corner, so the whole inner edge lies below the centre line and not only the
    // cover's middle.
    EXPECT_GT(below[0].y, 500);
}

TEST(ShelfGeometry, DrawOrderFarthestFirstTiesByIndex) {
    EXPECT_TRUE(draw_order(0, 0, 5).empty());
    // The window reaches from 5 - 2 to 5 + 2. Albums 3 and 7 are both two places away, so the
    // lower index goes first. The centre comes last and is painted over its neighbours.
    EXPECT_EQ(draw_order(5, 20, 2), (std::vector<std::size_t>{3, 7, 4, 6, 5}));
    // Between two albums: the lower index of a tie is drawn first (under).
    EXPECT_EQ(draw_order(5.5f, 20, 1), (std::vector<std::size_t>{4, 7, 5, 6}));
    // The window stops at both ends.
    EXPECT_EQ(draw_order(0, 3, 5), (std::vector<std::size_t>{2, 1, 0}));
    // The far end of the window is rounded outwards: 0.2 + 1 = 1.2 takes in album 2, which is
    // still partly faded in. The near end, below zero, stops at 0.
    EXPECT_EQ(draw_order(0.2f, 30, 1), (std::vector<std::size_t>{2, 1, 0}));
}

TEST(ShelfGeometry, HitsNearestFirstAndFadedCoversLeftOut) {
    ArtConfig c;
    const ShelfFrame f = shelf_frame(c, 1200, 400);
    // Six places out (v = 5) a cover has faded out: drawn window, no hit.
    const auto order = draw_order(0.05f, 20, 5);
    // Album 6 is 5.95 places from position 0.05. The window, rounded outwards, still draws it, but
    // it is almost fully faded and `shelf_hits` leaves it out.
    EXPECT_EQ(order.front(), 6u);
    const auto hits = shelf_hits(c, order, 0.05f, f);
    ASSERT_FALSE(hits.empty());
    // Hits run the other way round from the draw order, so the first quad that contains a point
    // belongs to the cover seen on top.
    EXPECT_EQ(hits.front().album, 0u);
    for (const ShelfHit& h : hits) EXPECT_NE(h.album, 6u);
    EXPECT_EQ(hits.size(), 6u);
    EXPECT_EQ(hit_album(hits, f.cx, f.cy), 0u);
    // The side here is 245 px around a centre near y = 140, so the cover's top is at about y = 17
    // and a click at y = 2 is above it.
    EXPECT_EQ(hit_album(hits, f.cx, 2), std::nullopt);
    // Where covers 1 and 2 overlap the nearer one, 1, takes the click.
    const CoverQuad& one = hits[1].quad;
    ASSERT_EQ(hits[1].album, 1u);
    const float x = one[1].x - 1;  // inside 1's outer edge, where 2 stands too
    const CoverQuad two = cover_quad(c, 2 - 0.05f, f.side, f.cx, f.cy);
    // Makes sure the point really lies in both covers. Without this the next line could pass with
    // no overlap at all.
    ASSERT_TRUE(quad_contains(two, x, f.cy));
    EXPECT_EQ(hit_album(hits, x, f.cy), 1u);
    // Flat covers hit their squares.
    c.perspective = false;
    const auto flat = shelf_hits(c, draw_order(3, 20, 5), 3, f);
    // At position 3 album 3 has offset 0, so its slot is the unscaled square round the centre.
    const SlotLook s = slot_look(c, 0, f.side, f.cx, f.cy);
    EXPECT_EQ(hit_album(flat, s.left, s.top), 3u);  // a corner counts
}

TEST(ShelfGeometry, QuadContainsEdgesAndEitherWinding) {
    // The top edge falls from y = 0 to 2 and the bottom one rises from 10 to 8. At x = 5 the top
    // edge is at y = 1, so 0.5 is outside and 1.5 inside. Points on an edge or a corner count as
    // inside.
    const CoverQuad q = {{{0, 0}, {10, 2}, {10, 8}, {0, 10}}};
    // Going round the other way flips the sign of every edge test, so a check written for one sign
    // only would fail for this quad.
    CoverQuad reversed = {{q[3], q[2], q[1], q[0]}};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {{5, 5, true},      {0, 5, true},     {10, 2, true},  {10, 1, false},
                          {-0.1f, 5, false}, {5, 0.5f, false}, {5, 1.5f, true}};
    for (const Case& k : cases) {
        EXPECT_EQ(quad_contains(q, k.x, k.y), k.inside) << k.x << "," << k.y;
        EXPECT_EQ(quad_contains(reversed, k.x, k.y), k.inside) << k.x << "," << k.y;
    }
}

// A picture with detail in both directions: colour bars and a ramp.
QImage bars(int side) {
    // Red jumps every 8 px across, green ramps down the picture, and blue changes along both axes.
    // A sample taken from the wrong place, or a flipped or swapped axis, therefore shows up as a
    // colour difference.
    QImage img(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            img.setPixel(x, y, qRgb((x / 8) % 2 ? 230 : 30, y * 255 / side, (x * 3 + y) % 256));
    return img;
}

// The same picture drawn by the painter through the quad-to-quad transform.
QImage painted(const QImage& image, const QRectF& source, const CoverQuad& q, const QRect& bounds) {
    // Premultiplied and cleared to transparent, so pixels the picture does not reach stay 0.
    QImage out(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPolygonF from, to;
    from << source.topLeft() << source.topRight() << source.bottomRight() << source.bottomLeft();
    // The quad is in shelf coordinates while the image starts at the corner of `bounds`, hence the
    // shift. Both polygons list their corners in the same order, or the picture would come out
    // turned or mirrored.
    for (const QuadPoint& c : q) to << QPointF(c.x - bounds.left(), c.y - bounds.top());
    QTransform t;
    EXPECT_TRUE(QTransform::quadToQuad(from, to, t));
    p.setTransform(t);
    // The source is drawn onto its own rectangle, because the transform alone carries it to the
    // quad. This also crops to `source` without moving it.
    p.drawImage(source, image, source);
    return out;
}

// The largest difference in a single channel, not a sum, so a tolerance of 3 means that no channel
// is further off than that.
int channel_gap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(ShelfWarp, TurnedPicturesMatchThePaintersTransform) {
    const QImage image = bars(128);
    ArtConfig c;
    c.tilt = 55;
    struct Case {
        const char* name;
        bool vertical;
        float offset;
        QRectF source;
    };
    // The cases cover both sides of the centre in both directions, since the nearer edge and the
    // axis it lies on change with them. Two use a cropped source, which catches sampling that
    // starts at the picture's corner instead of the source's.
    const Case cases[] = {{"right of a row", false, 1.3f, QRectF(0, 0, 128, 128)},
                          {"left of a row, cropped", false, -2.0f, QRectF(16, 0, 96, 128)},
                          {"below in a column", true, 1.5f, QRectF(0, 0, 128, 128)},
                          {"above in a column", true, -0.7f, QRectF(0, 8, 128, 112)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.vertical = k.vertical;
        const CoverQuad q = cover_quad(c, k.offset, 200, 400, 300);
        ASSERT_TRUE(can_warp(image, q));
        // The rectangle is rounded outwards to whole pixels, so it also holds pixels outside the
        // slanted edges. Those are needed for the transparency check below.
        const QRect bounds = QPolygonF({QPointF(q[0].x, q[0].y), QPointF(q[1].x, q[1].y),
                                        QPointF(q[2].x, q[2].y), QPointF(q[3].x, q[3].y)})
                                 .boundingRect()
                                 .toAlignedRect();
        QImage scratch;
        const QImage warped = warp_picture(image, k.source, q, bounds, {}, scratch);
        ASSERT_EQ(warped.size(), bounds.size());
        const QImage reference = painted(image, k.source, q, bounds);
        // Inside the quad, two pixels clear of its edges, both agree.
        int compared = 0, worst = 0;
        for (int y = 0; y < bounds.height(); ++y)
            for (int x = 0; x < bounds.width(); ++x) {
                // Pixels are judged at their centres, hence the half. A pixel is compared only if
                // the four points 2 px away diagonally are inside too, which keeps edge smoothing
                // out of the comparison.
                const float px = bounds.left() + x + 0.5f, py = bounds.top() + y + 0.5f;
                bool deep = true;
                for (const float dx : {-2.0f, 2.0f})
                    for (const float dy : {-2.0f, 2.0f})
                        deep = deep && quad_contains(q, px + dx, py + dy);
                if (!deep) {
                    // The counterpart outside: the centre and its four neighbours a pixel away
                    // must all miss the quad before alpha has to be 0. Pixels between the two
                    // bands may be partly covered and are not judged.
                    const bool clear = !quad_contains(q, px, py) && !quad_contains(q, px - 1, py) &&
                                       !quad_contains(q, px + 1, py) &&
                                       !quad_contains(q, px, py - 1) &&
                                       !quad_contains(q, px, py + 1);
                    if (clear) {
                        EXPECT_EQ(qAlpha(warped.pixel(x, y)), 0) << x << "," << y;
                    }
                    continue;
                }
                ++compared;
                worst = std::max(worst, channel_gap(warped.pixel(x, y), reference.pixel(x, y)));
            }
        // Guards against a quad so thin or misplaced that no pixel was compared and `worst` stayed
        // 0.
        EXPECT_GT(compared, 1000);
        EXPECT_LE(worst, 3) << "bilinear samples of the same point, rounded apart";
    }
}

TEST(ShelfWarp, OpacityVeilBandAndWhatItLeavesToThePainter) {
    QImage white(32, 32, QImage::Format_ARGB32_Premultiplied);
    white.fill(qRgba(255, 255, 255, 255));
    // The left and right edges are upright and the top and bottom slant, the shape of a turned
    // cover in a row.
    const CoverQuad q = {{{10, 10}, {50, 20}, {50, 60}, {10, 70}}};
    QImage scratch;
    WarpLook look;
    look.opacity = 0.5f;
    look.veil = 0.5f;
    look.veil_colour = qRgb(0, 0, 0);
    // Only the right half is asked for, as a band along the shelf keeps it.
    const QRect bounds(30, 10, 20, 60);
    const QImage out = warp_picture(white, QRectF(0, 0, 32, 32), q, bounds, look, scratch);
    ASSERT_EQ(out.size(), bounds.size());
    // Half washed with black, then faded to half, premultiplied.
    const QRgb mid = out.pixel(10, 30);
    // White washed by half is 127.5 at full alpha. Fading by half then scales colour and alpha
    // alike, to about 64 and 128. Without premultiplying, red would stay near 128.
    EXPECT_NEAR(qAlpha(mid), 128, 2);
    EXPECT_NEAR(qRed(mid), 64, 2);
    // Above the slanted top edge and below the bottom one nothing.
    EXPECT_EQ(out.pixel(15, 2), 0u);
    // Column 15 is x = 45.5 on the shelf, where the quad spans from about y = 18.9 to 61.1. Row 2
    // is y = 12.5 and row 57 is y = 67.5, both outside, while row 30 is y = 40.5 and inside.
    EXPECT_EQ(out.pixel(15, 57), 0u);
    EXPECT_NE(out.pixel(15, 30), 0u);
    // The buffer is reused while large enough.
    const uchar* bits = scratch.constBits();
    // 20 x 20 needs less room than the 20 x 60 before it, so the pixel address must stay the same.
    // A changed address would mean an allocation for each cover drawn.
    warp_picture(white, QRectF(0, 0, 32, 32), q, QRect(10, 10, 20, 20), {}, scratch);
    EXPECT_EQ(scratch.constBits(), bits);

    // Quads without two axis edges, straight alpha and nothing to fill.
    const CoverQuad slanted = {{{10, 10}, {50, 20}, {45, 60}, {12, 70}}};
    EXPECT_FALSE(can_warp(white, slanted));
    // Asking anyway gives a null image, so a caller can tell that it has to draw this cover
    // another way.
    EXPECT_TRUE(warp_picture(white, QRectF(0, 0, 32, 32), slanted, bounds, {}, scratch).isNull());
    // Blending neighbouring samples is only right on premultiplied colours. With straight alpha
    // the colour of transparent pixels would leak into the edges.
    EXPECT_FALSE(can_warp(white.convertToFormat(QImage::Format_ARGB32), q));
    EXPECT_FALSE(can_warp(QImage(), q));
    EXPECT_TRUE(warp_picture(white, QRectF(0, 0, 32, 32), q, QRect(), {}, scratch).isNull());
}

TEST(ShelfWarp, StraightOntoEitherByteOrderAsThroughTheBuffer) {
    const QImage image = bars(64);
    ArtConfig c;
    const CoverQuad q = cover_quad(c, 1.4f, 80, 60, 50);
    const QRect bounds(0, 0, 120, 100);
    WarpLook look;
    look.opacity = 0.8f;
    look.veil = 0.3f;
    // An area in target coordinates, x 70 to 79 and y 20 to 49, that lies under another cover. The
    // probe at (75, 30) below falls inside it.
    const QRect hidden[] = {QRect(70, 20, 10, 30)};
    look.hidden = hidden;
    QImage scratch;
    QImage expected(120, 100, QImage::Format_ARGB32_Premultiplied);
    expected.fill(qRgba(10, 60, 110, 255));
    {
        QPainter p(&expected);
        // `bounds` starts at 0,0, so the warped image goes there without a shift. The braces end
        // the painter before `expected` is read.
        p.drawImage(0, 0, warp_picture(image, QRectF(0, 0, 64, 64), q, bounds, look, scratch));
    }
    // The first format stores a pixel as one 32-bit word and the second as bytes in the order red,
    // green, blue, alpha. Swapped red and blue would show at once against the background 10, 60,
    // 110.
    for (const auto format :
         {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888_Premultiplied}) {
        QImage target(120, 100, format);
        target.fill(QColor(10, 60, 110));
        ASSERT_TRUE(can_warp_onto(target));
        ASSERT_TRUE(warp_onto(target, image, QRectF(0, 0, 64, 64), q, bounds, look));
        // Brought to the reference's format first, so that the pixel comparison sees the same
        // channel layout for both targets.
        const QImage got = target.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x)
                worst = std::max(worst, channel_gap(got.pixel(x, y), expected.pixel(x, y)));
        EXPECT_LE(worst, 2) << "format " << int(format);
        EXPECT_EQ(got.pixel(75, 30), qRgba(10, 60, 110, 255)) << "under what hides it";
    }
    EXPECT_FALSE(can_warp_onto(QImage(8, 8, QImage::Format_RGB888)));
}

TEST(ShelfWarp, ShadowsDarkenAroundWhatCoversThem) {
    QImage target(60, 60, QImage::Format_ARGB32_Premultiplied);
    target.fill(qRgba(200, 200, 200, 255));
    // Four samples stretched over the shadow's 40 px and used for both axes. At (12, 12) both
    // directions give 0.5, so the darkening is 0.5 * 0.5 * 0.5 = 0.125 and 200 becomes 175.
    const std::vector<float> profile = {0.5f, 1.0f, 1.0f, 0.5f};
    const QRect hidden[] = {QRect(20, 20, 10, 10)};
    shadow_onto(target, QRectF(10, 10, 40, 40), profile, 0.5f, hidden);
    // Inside, the full half: 200 dimmed by half, still opaque.
    EXPECT_NEAR(qRed(target.pixel(35, 35)), 100, 2);
    EXPECT_EQ(qAlpha(target.pixel(35, 35)), 255);
    // Towards a corner the profile's halves multiply.
    EXPECT_NEAR(qRed(target.pixel(12, 12)), 200 - 200 * 0.5 * 0.25, 2);
    // What a cover hides, and what lies outside, stay as they were.
    EXPECT_EQ(target.pixel(25, 25), qRgba(200, 200, 200, 255));
    EXPECT_EQ(target.pixel(5, 5), qRgba(200, 200, 200, 255));
    EXPECT_EQ(target.pixel(55, 30), qRgba(200, 200, 200, 255));
}

TEST(ShelfMotion, WheelStepsCarryTheRest) {
    // `rest` holds the travel that did not make up a whole album, at 40 px each. Three turns of 15
    // px add up to 45: the first two move nothing, the third moves one album and leaves 5. Without
    // it, small touchpad steps would never move the shelf.
    float rest = 0;
    float t = 3;
    for (int i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(t = wheel_target(t, rest, 15, 10), 3);
    EXPECT_FLOAT_EQ(t = wheel_target(t, rest, 15, 10), 4);
    EXPECT_FLOAT_EQ(rest, 5);
    rest = 0;
    EXPECT_FLOAT_EQ(wheel_target(3, rest, 100, 10), 5);
    EXPECT_FLOAT_EQ(rest, 20);
    rest = 0;
    // -200 px is five albums back from album 1, and the target stops at 0.
    EXPECT_FLOAT_EQ(wheel_target(1, rest, -200, 10), 0);
    rest = 0;
    EXPECT_FLOAT_EQ(wheel_target(0, rest, 400, 0), 0);
    // A plain vertical wheel scrolls a row; lines count 13.3333 px.
    EXPECT_FLOAT_EQ(wheel_travel(0, 30, false, false), 30);
    // In these cases the longer of the two axes is taken, in a row and in a column alike: 5 over 3
    // here, and 3 over 1 two lines down.
    EXPECT_FLOAT_EQ(wheel_travel(5, 3, false, false), 5);
    EXPECT_FLOAT_EQ(wheel_travel(5, 3, false, true), 5);
    EXPECT_FLOAT_EQ(wheel_travel(1, 3, false, true), 3);
    // Three lines come to 40 px, exactly the travel of one album in `wheel_target`.
    EXPECT_NEAR(wheel_travel(0, 3, true, false), 40, 1e-3);
}

TEST(ShelfMotion, DragFlingEaseSnapAndSettle) {
    const float e = ease_factor(1.0 / 60);
    // At 60 frames a second each frame covers about 34 % of the remaining way. The elapsed time is
    // in the exponent, so two short frames move the shelf as far as one of their joint length.
    EXPECT_NEAR(e, 1 - std::pow(0.08, 10.0 / 60), 1e-6);
    EXPECT_FLOAT_EQ(ease_factor(1.0), ease_factor(0.05));  // a stalled frame
    EXPECT_FLOAT_EQ(ease_factor(-1), 0);

    ShelfMotion m{2.4f, 2.4f, true, true};
    // A held drag keeps frames coming and moves nothing.
    auto s = step_motion(m, 10, e, true, std::nullopt, 50, std::nullopt);
    EXPECT_TRUE(s.moving);
    EXPECT_FLOAT_EQ(m.position, 2.4f);
    // A fling step of 25 px at 50 px an album.
    s = step_motion(m, 10, e, false, 25.0f, 50, std::nullopt);
    EXPECT_TRUE(s.moving);
    // 25 px at 50 px an album is half an album, taken off as in `pan_position`: 2.4 - 0.5 = 1.9.
    EXPECT_FLOAT_EQ(m.position, 1.9f);
    // Then the snap to the nearest album, the easing, and one settle.
    int frames = 0;
    std::optional<std::size_t> settled;
    // The limit of 1000 frames turns an easing that never arrives into a failed check instead of
    // an endless loop.
    do {
        s = step_motion(m, 10, e, false, std::nullopt, 50, std::nullopt);
        // Kept outside the step, because the settle is reported once and the result of a later
        // step would overwrite it.
        if (s.settle) settled = s.settle;
        ++frames;
    } while (s.moving && frames < 1000);
    EXPECT_FALSE(s.moving);
    // The nearest album to 1.9 is 2, and the position must end exactly on it, not just close.
    EXPECT_FLOAT_EQ(m.target, 2);
    EXPECT_FLOAT_EQ(m.position, 2);
    EXPECT_EQ(settled, 2u);
    EXPECT_FALSE(m.settle_pending);
    // More than two frames show that the position eased there and did not jump.
    EXPECT_GT(frames, 2);
    // At rest with no settle pending, or already centred there: no settle.
    EXPECT_EQ(step_motion(m, 10, e, false, std::nullopt, 50, std::nullopt).settle, std::nullopt);
    m.settle_pending = true;
    // The last argument is the album already centred. As it is the one the shelf rests on, nothing
    // is reported, yet the pending flag is still used up, as the next line checks.
    EXPECT_EQ(step_motion(m, 10, e, false, std::nullopt, 50, 2u).settle, std::nullopt);
    EXPECT_FALSE(m.settle_pending);
    // A snap past the end lands on the last album.
    ShelfMotion end{9.6f, 9.6f, true, false};
    (void)step_motion(end, 10, e, false, std::nullopt, 50, std::nullopt);
    // 9.6 rounds to 10, one past the end, so the snap has to be limited to 9.
    EXPECT_FLOAT_EQ(end.target, 9);
}

TEST(ShelfLight, TargetsGreyAndEasing) {
    struct Case {
        bool dim_playing, desaturate, dim_always, playing, exempt;
        float target;
        bool grey;
    };
    // The default `dim` of 60 leaves a light of 1 - 0.6 = 0.4. `dim_always` gives that with
    // nothing playing, while `exempt` lifts both the dimming and the grey for a single cover.
    const Case cases[] = {
        {true, false, false, true, false, 0.4f, false},
        {true, false, false, false, false, 1, false},  // nothing plays
        {true, false, true, false, false, 0.4f, false},
        {true, true, false, true, true, 1, false},  // hovered or the playing album
        {false, true, false, true, false, 1, true},
        {false, true, false, false, false, 1, false},
    };
    for (const Case& k : cases) {
        ArtConfig c;
        c.dim_playing = k.dim_playing;
        c.desaturate_playing = k.desaturate;
        c.dim_always = k.dim_always;
        const LightRule r = light_rule(c, k.playing);
        EXPECT_NEAR(light_target(r, k.exempt), k.target, 1e-6);
        EXPECT_EQ(grey_flag(r, k.exempt), k.grey);
    }
    // The return value tells whether more frames are needed. So close to the goal the level is set
    // to it exactly, otherwise the easing would creep on and keep the shelf repainting.
    float level = 0.996f;
    EXPECT_FALSE(ease_light(level, 1, 0.5f));
    EXPECT_FLOAT_EQ(level, 1);
    level = 1;
    EXPECT_TRUE(ease_light(level, 0.4f, 0.5f));
    EXPECT_FLOAT_EQ(level, 0.7f);
    // Veils step in 1/255.
    EXPECT_FLOAT_EQ(veil_step(0.5f), 127.0f / 255);
    // Input beyond 0 to 1 is limited first. The 0.5 above lands on 127 because 127.5 is cut down,
    // not rounded up.
    EXPECT_FLOAT_EQ(veil_step(2), 1);
    EXPECT_FLOAT_EQ(veil_step(-1), 0);
    EXPECT_FLOAT_EQ(cover_veil(1, 0), 0);
    // A fully lit cover still gets a veil once it is turned, 90 / 255 at a full turn, while the
    // flat one above gets none.
    const float turned = cover_veil(1, 1);
    EXPECT_NEAR(turned, 0.3529412f, 1.0f / 255);
    // The veil has to be a whole number of 1/255 steps, the same steps as `veil_step`.
    EXPECT_FLOAT_EQ(turned * 255, std::round(turned * 255));
    // Halves go away from zero on both sides. NaN needs its own answer, since converting it to an
    // integer is undefined in C++.
    EXPECT_EQ(round_index(2.5f), 3);
    EXPECT_EQ(round_index(-2.5f), -3);
    EXPECT_EQ(round_index(NAN), 0);
}

}  // namespace
}  // namespace zyv::panels::art

namespace zyv::panels::discs {
namespace {

// The pixels are left unset on purpose, as the cache tests never read them. Each call makes a new
// pointer, so getting an equal one back proves that the cache kept that very disc.
SharedDisc image() {
    return std::make_shared<const QImage>(4, 4, QImage::Format_ARGB32);
}

TEST(DiscImageCache, BeginOnceUpToTheJobLimit) {
    DiscImageCache cache(2);
    EXPECT_TRUE(cache.begin("/m/a.flac"));
    EXPECT_FALSE(cache.begin("/m//a.flac/"));  // the same path
    EXPECT_TRUE(cache.begin("/m/b.flac"));
    // Two jobs are running, so the third is refused and leaves no entry behind. That is what lets
    // the same path succeed further down, once `finish` has freed a place.
    EXPECT_FALSE(cache.begin("/m/c.flac"));
    EXPECT_EQ(cache.state("/m/c.flac"), std::nullopt);  // asked again later
    EXPECT_EQ(cache.get("/m/a.flac"), nullptr);         // pending
    auto disc = image();
    cache.finish("/m/a.flac", disc);
    EXPECT_EQ(cache.get("/m/a.flac"), disc);
    EXPECT_TRUE(cache.begin("/m/c.flac"));
    EXPECT_EQ(cache.in_flight(), 2u);
    // A failed build is not tried again.
    cache.finish("/m/b.flac", nullptr);
    EXPECT_EQ(cache.state("/m/b.flac"), DiscImageCache::State::failed);
    EXPECT_EQ(cache.get("/m/b.flac"), nullptr);
    // The failed entry stays in the cache and blocks a new job, so a broken file is not built
    // again on each repaint.
    EXPECT_FALSE(cache.begin("/m/b.flac"));
    // A path never begun only lowers the count, never below zero.
    cache.finish("/m/x.flac", image());
    // Only the job for c still counts at this point: the first of these calls takes the count from
    // 1 to 0 and the other two must leave it there. An unsigned count would otherwise wrap to a
    // huge number and block each later `begin`.
    cache.finish("/m/y.flac", image());
    cache.finish("/m/z.flac", image());
    EXPECT_EQ(cache.in_flight(), 0u);
    EXPECT_EQ(cache.state("/m/x.flac"), std::nullopt);
}

TEST(DiscImageCache, LeastRecentlyUsedFinishedEntryMakesRoom) {
    // The high job limit keeps `begin` from refusing, so only the room for 128 entries matters
    // here.
    DiscImageCache cache(1000);
    for (int i = 0; i < 128; ++i) {
        const std::string p = "/m/" + std::to_string(i);
        ASSERT_TRUE(cache.begin(p));
        // Even numbers fail and odd ones get a picture, so both kinds of finished entry fill the
        // cache. /m/0 is a failed one: `get` returns null for it but still counts as a use.
        cache.finish(p, i % 2 ? image() : nullptr);
    }
    // Touch the oldest two: the third oldest is now the least recently used.
    (void)cache.get("/m/0");
    (void)cache.get("/m/1");
    ASSERT_TRUE(cache.begin("/m/new"));
    // One entry goes for the one that comes in, so the size stays at the limit.
    EXPECT_EQ(cache.size(), 128u);
    EXPECT_EQ(cache.state("/m/2"), std::nullopt);
    EXPECT_TRUE(cache.state("/m/0"));
    EXPECT_TRUE(cache.state("/m/3"));
    // Pending entries are never let go; with only those left the map grows.
    DiscImageCache pending(1000, 3);
    for (const char* p : {"a", "b", "c", "d"}) EXPECT_TRUE(pending.begin(p));
    // The second constructor argument set the room to 3. Dropping a pending entry would lose track
    // of a running job, so the map goes over its limit instead.
    EXPECT_EQ(pending.size(), 4u);
}

TEST(DiscImageCache, JobLimitByCpuCount) {
    // A quarter of the processors, rounded down and kept between 2 and 8: 31 / 4 gives 7, 96 / 4
    // is cut to 8, and 7 / 4 is raised to 2. The count of 0 matters because the standard library
    // reports it when the number is unknown.
    const std::pair<unsigned, std::size_t> cases[] = {{0, 2},  {4, 2},  {7, 2},  {8, 2},
                                                      {12, 3}, {31, 7}, {32, 8}, {96, 8}};
    for (const auto& [cpus, limit] : cases) EXPECT_EQ(disc_job_limit_for(cpus), limit) << cpus;
    EXPECT_EQ(disc_job_limit(), disc_job_limit());
    // Repeated slashes become one and a trailing one goes, so different spellings of a path share
    // one entry. The root must keep its only slash or its key would be empty.
    EXPECT_EQ(disc_cache_key("/a//b///c/"), "/a/b/c");
    EXPECT_EQ(disc_cache_key("/"), "/");
}

TEST(DiscImageCache, JobsLandOnTheUiThreadOrAreDropped) {
    // QCoreApplication keeps references to `argc` and `argv`, so both are locals declared before
    // it and outlive it.
    int argc = 1;
    char name[] = "art_shelf_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    DiscImageCache cache(4);
    int landed = 0;
    // The callback captures `cache` and `landed` by reference. It may only run while they live,
    // and that is tied to the life of this shared pointer.
    auto landing = std::make_shared<const DiscLanding>([&](const std::string& p, SharedDisc d) {
        cache.finish(p, std::move(d));
        ++landed;
    });
    // Runs the job at once on the calling thread. Even then the result must go through the event
    // queue, which the check that `landed` is still 0 relies on.
    const auto inline_run = [](std::function<void()> job) { job(); };
    QImage cover(64, 48, QImage::Format_RGB32);
    cover.fill(Qt::red);
    ASSERT_TRUE(cache.begin("/m/good"));
    build_disc_image_job("/m/good", cover, core::DiscStyle::cd, landing, inline_run);
    ASSERT_TRUE(cache.begin("/m/bad"));
    // A null cover still has to land, as a null disc, or the entry would stay pending and hold its
    // job place.
    build_disc_image_job("/m/bad", QImage(), core::DiscStyle::cd, landing, inline_run);
    EXPECT_EQ(landed, 0);  // not before the UI thread runs its queue
    while (landed < 2) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const auto disc = cache.get("/m/good");
    ASSERT_TRUE(disc);
    // The cover was 64 x 48, but a disc's picture is square.
    EXPECT_EQ(disc->width(), disc->height());
    EXPECT_EQ(disc->format(), QImage::Format_ARGB32_Premultiplied) << "ready to composite";
    EXPECT_EQ(cache.state("/m/bad"), DiscImageCache::State::failed);
    EXPECT_EQ(cache.in_flight(), 0u);
    // The owner gone before the result lands: nothing is delivered.
    ASSERT_TRUE(cache.begin("/m/late"));
    std::weak_ptr<const DiscLanding> weak = landing;
    build_disc_image_job("/m/late", cover, core::DiscStyle::cd, weak, inline_run);
    // Drops the only owner after the job has run but before its result is delivered. The queue
    // holds just a weak reference, so the callback is gone when the event is handled.
    landing.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(landed, 2);
    // With no callback, `finish` is not called and the entry keeps the state that `begin` gave it.
    EXPECT_EQ(cache.state("/m/late"), DiscImageCache::State::pending);
}

}  // namespace
}  // namespace zyv::panels::discs
