// The strip mark painter: where marks, backings and caps go, their alpha by
// strength, and the pixels they leave on an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "panel_api/strip/strip_mark_painter.h"

namespace zyv::panel_api {
namespace {

using Role = MarkRect::Role;

// Strength is clamped to 0..1 and then scaled to a top alpha of 204, so 0.5 gives 102, 3 gives the
// same 204 as 1, and -1 gives 0.
TEST(StripMarkPainter, AlphaFollowsStrength) {
    struct Case {
        float strength;
        int alpha;
    };
    for (const Case& c : {Case{1, 204}, Case{0.5f, 102}, Case{0, 0}, Case{3, 204}, Case{-1, 0}})
        EXPECT_EQ(strip_mark_alpha(c.strength), c.alpha) << c.strength;
    // The last argument is the strength; at 0 the list of rectangles comes back empty although
    // position, bounds and height are all usable.
    EXPECT_TRUE(strip_mark_rects({0.5f}, {0, 0, 100, 20}, 3, 17, 0).empty())
        << "no alpha draws not even the backing";
}

TEST(StripMarkPainter, NothingWithoutPositionsHeightOrWidth) {
    EXPECT_TRUE(strip_mark_rects({}, {0, 0, 100, 20}, 3, 17, 1).empty());
    EXPECT_TRUE(strip_mark_rects({0.5f}, {0, 0, 100, 20}, 3, 0, 1).empty());
    EXPECT_TRUE(strip_mark_rects({0.5f}, {0, 0, 0, 20}, 3, 17, 1).empty());
}

// With the bounds starting at x 10 and 200 wide, position 0.25 centres on 10 + 50 = 60, 1.2 is
// held to the right edge at 210 and -0.1 to the left edge at 10. The cap fills at most 3 px above
// the mark: a top offset of 10 puts the mark at y 14 and the cap at 11..14, while an offset of 0
// leaves no room, so only backing and mark come back.
TEST(StripMarkPainter, PositionsClampAndCapFollowsTheTopOffset) {
    struct Case {
        float position, top;
        float centre;
        std::size_t rects;
        float cap_top, cap_height;
    };
    const StripBounds b{10, 4, 200, 30};
    for (const Case& c : {Case{0.25f, 3, 60, 3, 4, 3}, Case{1.2f, 3, 210, 3, 4, 3},
                          Case{-0.1f, 0, 10, 2, 0, 0}, Case{0.5f, 10, 110, 3, 11, 3}}) {
        const auto r = strip_mark_rects({c.position}, b, c.top, 12, 1);
        ASSERT_EQ(r.size(), c.rects) << c.position;
        EXPECT_EQ(r[0].role, Role::backing);
        // Backing and mark share one centre: 5 wide reaches 2.5 to each side, 1.5 wide reaches
        // 0.75.
        EXPECT_FLOAT_EQ(r[0].x, c.centre - 2.5f);
        EXPECT_FLOAT_EQ(r[0].width, 5);
        EXPECT_FLOAT_EQ(r[0].y, b.y + c.top);
        EXPECT_FLOAT_EQ(r[0].height, 12);
        EXPECT_EQ(r[1].role, Role::mark);
        EXPECT_FLOAT_EQ(r[1].x, c.centre - 0.75f);
        EXPECT_FLOAT_EQ(r[1].width, 1.5f);
        if (c.rects == 3) {
            EXPECT_EQ(r[2].role, Role::cap);
            EXPECT_FLOAT_EQ(r[2].y, c.cap_top);
            EXPECT_FLOAT_EQ(r[2].height, c.cap_height);
            EXPECT_FLOAT_EQ(r[2].y + r[2].height, r[0].y) << "the cap ends where the mark starts";
        }
    }
    // Each position brings its own backing, mark and cap, so two positions give six rectangles.
    EXPECT_EQ(strip_mark_rects({0.1f, 0.9f}, b, 3, 12, 1).size(), 6u);
}

TEST(StripMarkPainter, PaintsMarkOverBacking) {
    QImage image(100, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before any pixel of the image is read.
        QPainter p(&image);
        paint_strip_marks(p, {0.5f}, {0, 0, 100, 20}, 3, 17, 1, QColor(200, 0, 0),
                          QColor(0, 0, 40));
    }
    // The centre is x 50, so the backing spans 47.5..52.5 and the mark 49.25..50.75. Pixel 48 lies
    // inside the first and clear of the second, and shows the backing colour unmixed.
    EXPECT_EQ(image.pixelColor(48, 10), QColor(0, 0, 40)) << "backing beside the mark";
    const QColor mark = image.pixelColor(50, 10);
    EXPECT_GT(mark.red(), 140) << "the mark at 0.8 alpha over the backing";
    EXPECT_LT(mark.blue(), 20);
    // The cap has no backing: the mark colour over the white image, 5 px wide.
    EXPECT_EQ(image.pixelColor(48, 1), QColor(211, 51, 51)) << "the cap";
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace zyv::panel_api
