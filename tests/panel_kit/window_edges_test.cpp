// Which edges of a window a point resizes, the cursor shown for them, and
// when a window resizes from its edges at all.
#include <gtest/gtest.h>

#include <vector>

#include "panel_kit/chrome/window_edges.h"

#include <QQuickWindow>

namespace zyv::panel_kit {
namespace {

// Checks the hit test as a table. The expected edges follow from strips 6 px deep along the sides
// and corner squares of 14 px that go before them.
TEST(WindowEdges, PointsMapToTheEdgesTheyLieOn) {
    const Qt::Edges none;
    const Qt::Edges top_left = Qt::TopEdge | Qt::LeftEdge;
    const Qt::Edges top_right = Qt::TopEdge | Qt::RightEdge;
    const Qt::Edges bottom_left = Qt::BottomEdge | Qt::LeftEdge;
    const Qt::Edges bottom_right = Qt::BottomEdge | Qt::RightEdge;
    // One point in a window of the given size and the edges it should resize; the text is printed
    // when the row fails.
    struct Case {
        const char* what;
        QPointF point;
        QSizeF size;
        Qt::Edges edges;
    };
    // In a 400 by 300 window the left band is x from 0 up to but not including 6, and the right
    // band x from 394 up to but not including 400. So 5.9 and 394 hit, while 6, 393.9 and 400
    // miss.
    const QSizeF window(400, 300);
    // The rows that matter most sit on limits. (10, 10) is off both 6 px strips but inside the 14
    // px corner square, so it resizes diagonally. In the 14 by 20 window, (8, 10) lies in all four
    // corner squares and the top-left is taken. (8, 15) is below the top squares, which end at 14,
    // so the two bottom ones compete and the left one is taken.
    const std::vector<Case> cases = {
        {"centre", {200, 150}, window, none},
        {"left side", {0, 150}, window, Qt::LeftEdge},
        {"last pixel of the left band", {5.9, 150}, window, Qt::LeftEdge},
        {"just inside the left band", {6, 150}, window, none},
        {"right side", {399, 150}, window, Qt::RightEdge},
        {"first pixel of the right band", {394, 150}, window, Qt::RightEdge},
        {"just inside the right band", {393.9, 150}, window, none},
        {"top", {200, 2}, window, Qt::TopEdge},
        {"bottom", {200, 297}, window, Qt::BottomEdge},
        {"top-left corner", {1, 1}, window, top_left},
        {"top-right corner", {398, 3}, window, top_right},
        {"bottom-left corner", {4, 299}, window, bottom_left},
        {"bottom-right corner", {399.5, 299.5}, window, bottom_right},
        {"a corner reaches 14 px along the top", {13.9, 3}, window, top_left},
        {"and 14 px down the side", {2, 13.9}, window, top_left},
        {"past the corner, the top strip", {14, 3}, window, Qt::TopEdge},
        {"below the top strip, beside the corner", {20, 10}, window, none},
        {"inside the corner square, off the strips", {10, 10}, window, top_left},
        {"left of the window", {-1, 150}, window, none},
        {"below the window", {200, 300}, window, none},
        {"right of the window", {400, 150}, window, none},
        {"corners overlap in a tiny window: the top-left wins", {8, 10}, QSizeF(14, 20), top_left},
        {"tiny window, lower half: the bottom-left wins", {8, 15}, QSizeF(14, 20), bottom_left},
        {"smallest window, its middle is all corners", {10, 10}, QSizeF(20, 20), top_left},
    };
    for (const auto& c : cases) EXPECT_EQ(edges_at(c.point, c.size), c.edges) << c.what;
}

TEST(WindowEdges, TiledSidesLoseTheirStripsAndCorners) {
    const QSizeF window(400, 300);
    // The last of the four flags marks the left side as tiled, as the lost left strip below shows.
    const Tiling left{false, false, false, true};
    EXPECT_EQ(edges_at({2, 150}, window, left), Qt::Edges{});
    // This point is also within 6 px of the top, but the top strip starts at x = 14 and does not
    // grow into the space of the missing corner.
    EXPECT_EQ(edges_at({2, 2}, window, left), Qt::Edges{}) << "the top-left corner goes too";
    EXPECT_EQ(edges_at({20, 2}, window, left), Qt::TopEdge);
    // The top strip keeps its 14 px insets.
    const auto handles = resize_handles(window, left);
    // The order of the list is part of the check, because the lines below pick handles by index:
    // strips come first, then corners.
    ASSERT_EQ(handles.size(), 5u);  // top, bottom, right, and the two right corners
    EXPECT_EQ(handles[0].edges, Qt::TopEdge);
    // The strip spans the width less a corner at both ends: 400 - 2 * 14 = 372, starting at 14. It
    // ends at 386, where the right corner begins.
    EXPECT_EQ(handles[0].rect, QRectF(14, 0, 372, 6));
    EXPECT_EQ(handles[3].rect, QRectF(386, 0, 14, 14));
    EXPECT_EQ(handles[3].cursor, Qt::SizeBDiagCursor);
    EXPECT_TRUE(resize_handles(window, Tiling{true, true, true, true}).empty());
}

// The first argument suppresses the window's own borders and beats the frameless flag. A null
// window is allowed and counts as having none.
TEST(WindowEdges, OwnBordersOnlyForAFramelessWindowNotSuppressed) {
    QQuickWindow window;
    // A new QQuickWindow has no frameless flag, so this is the state before the flag is set below.
    EXPECT_FALSE(client_chrome_active(false, &window)) << "the window system decorates it";
    window.setFlag(Qt::FramelessWindowHint);
    EXPECT_TRUE(client_chrome_active(false, &window));
    EXPECT_FALSE(client_chrome_active(true, &window));
    EXPECT_FALSE(client_chrome_active(false, nullptr));
}

TEST(WindowEdges, CursorsMatchTheEdges) {
    struct Case {
        Qt::Edges edges;
        Qt::CursorShape cursor;
    };
    // Opposite corners lie on the same diagonal and share a cursor: top-left with bottom-right,
    // top-right with bottom-left. No edge at all gives the plain arrow.
    const std::vector<Case> cases = {
        {{}, Qt::ArrowCursor},
        {Qt::LeftEdge, Qt::SizeHorCursor},
        {Qt::RightEdge, Qt::SizeHorCursor},
        {Qt::TopEdge, Qt::SizeVerCursor},
        {Qt::BottomEdge, Qt::SizeVerCursor},
        {Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
    };
    // The message prints the edge set as Qt's bit mask, so a failing top-left row shows 1 + 2 = 3.
    for (const auto& c : cases) EXPECT_EQ(resize_cursor(c.edges), c.cursor) << int(c.edges);
}

// The function takes plain flags and states, so the rule can be checked without creating or
// showing a window.
TEST(WindowEdges, OnlyAFramelessWindowInItsNormalStateResizesWhileTheFlagIsOn) {
    struct Case {
        const char* what;
        bool flag;
        Qt::WindowFlags flags;
        Qt::WindowStates states;
        bool on;
    };
    const Qt::WindowFlags bare = Qt::Window | Qt::FramelessWindowHint;
    // Apart from the last, the failing rows each change one condition of the first row. The active
    // state is a bit of its own in Qt::WindowStates, so the states must not be compared with
    // WindowNoState as a whole: a focused window would then stop resizing.
    const std::vector<Case> cases = {
        {"frameless, normal, flag on", true, bare, Qt::WindowNoState, true},
        {"flag off", false, bare, Qt::WindowNoState, false},
        {"the window system's frame", true, Qt::Window, Qt::WindowNoState, false},
        {"maximised", true, bare, Qt::WindowMaximized, false},
        {"full screen", true, bare, Qt::WindowFullScreen, false},
        {"active counts as normal", true, bare, Qt::WindowActive, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edge_resizing_on(c.flag, c.flags, c.states), c.on) << c.what;
}

}  // namespace
}  // namespace zyv::panel_kit
