/*
 * Two tables pin down where the main window opens and what is remembered about its position. The
 * first gives main_window_bounds a saved geometry, a layout size, a pending size and a screen
 * area, and compares the rectangle and both flags it returns. The second feeds the result of
 * main_window_bounds into main_window_placement together with the same saved geometry, so it
 * covers the two steps run one after the other. Every check carries the row's text, which names
 * the failing case.
 */
#include <gtest/gtest.h>

#include "app/startup/window_bounds.h"
#include "app/startup/window_placement.h"

namespace zyv::startup {
namespace {

// The size comes from the pending size, else the layout, else the saved geometry, else 1280 x 720.
// Without a saved position the window is centred: on an area at 1920, 24 of 1600 x 876, x is 1920
// + (1600 - 1280) / 2 = 2080 and y is 24 + (876 - 720) / 2 = 102.
TEST(MainWindowBounds, Rules) {
    const WindowRect screen{0, 0, 1920, 1080};
    const SavedWindowGeometry saved{{100, 50, 900, 600}, false, false};
    const SavedWindowGeometry saved_max{{100, 50, 900, 600}, true, true};
    struct Case {
        const char* what;
        std::optional<SavedWindowGeometry> saved;
        std::optional<WindowSize> layout, pending;
        WindowRect screen;
        WindowBounds expected;
    };
    // A pending size with nothing saved keeps the position worked out for 1280 x 720: 0 x 0
    // becomes 20 x 20 at 320, 180. Moving in works per axis: y 180 with height 910 would end at
    // 1090, so y becomes 1080 - 910 = 170.
    const std::vector<Case> cases = {
        {"nothing saved: 1280 x 720 centred",
         {},
         {},
         {},
         screen,
         {{320, 180, 1280, 720}, false, false}},
        {"centred on a screen that does not start at 0",
         {},
         {},
         {},
         {1920, 24, 1600, 876},
         {{2080, 102, 1280, 720}, false, false}},
        {"saved geometry", saved, {}, {}, screen, {{100, 50, 900, 600}, false, true}},
        {"saved maximised", saved_max, {}, {}, screen, {{100, 50, 900, 600}, true, false}},
        {"layout size raised to 20",
         saved,
         WindowSize{10, 500},
         {},
         screen,
         {{100, 50, 20, 500}, false, true}},
        {"layout forces a maximised window windowed",
         saved_max,
         WindowSize{800, 400},
         {},
         screen,
         {{100, 50, 800, 400}, false, true}},
        {"pending size wins over the layout",
         saved,
         WindowSize{800, 400},
         WindowSize{300, 5},
         screen,
         {{100, 50, 300, 20}, false, true}},
        {"pending size without saved geometry",
         {},
         {},
         WindowSize{0, 0},
         screen,
         {{320, 180, 20, 20}, false, false}},
        // Never beyond the screen's available area: cut to it, moved in.
        {"a layout taller than the screen is cut to it",
         saved,
         WindowSize{1200, 1100},
         {},
         screen,
         {{100, 0, 1200, 1080}, false, true}},
        {"a window running past the bottom right is moved in",
         SavedWindowGeometry{{320, 180, 1170, 910}, false, false},
         {},
         {},
         screen,
         {{320, 170, 1170, 910}, false, true}},
        {"off the screen to the left and above",
         SavedWindowGeometry{{-300, -50, 900, 600}, false, false},
         {},
         {},
         screen,
         {{0, 0, 900, 600}, false, true}},
        {"the default size on a small screen",
         {},
         {},
         {},
         {0, 0, 1024, 600},
         {{0, 0, 1024, 600}, false, false}},
        {"a screen that does not start at 0",
         SavedWindowGeometry{{1700, 900, 800, 600}, false, false},
         {},
         {},
         {1920, 24, 1600, 876},
         {{1920, 300, 800, 600}, false, true}},
        {"a maximised window is left to the window system",
         SavedWindowGeometry{{-8, -8, 1936, 1096}, true, false},
         {},
         {},
         screen,
         {{-8, -8, 1936, 1096}, true, false}},
    };
    for (const auto& c : cases) {
        auto b = main_window_bounds(c.saved, c.layout, c.pending, c.screen);
        EXPECT_EQ(b.rect, c.expected.rect) << c.what;
        EXPECT_EQ(b.maximized, c.expected.maximized) << c.what;
        // True only when a saved geometry is used and the window ends up windowed; a centred
        // default has no position to restore.
        EXPECT_EQ(b.restore_position, c.expected.restore_position) << c.what;
    }
}

TEST(WindowPlacement, PositionRestoredOnlyForASavedWindowedGeometry) {
    const WindowRect screen{0, 0, 1920, 1080};
    const SavedWindowGeometry pinned{{100, 50, 800, 600}, false, true};
    const SavedWindowGeometry pinned_max{{100, 50, 800, 600}, true, true};
    struct Case {
        const char* what;
        std::optional<SavedWindowGeometry> saved;
        std::optional<WindowSize> layout;
        std::optional<WindowRect> restore;
        bool pinned;
    };
    const Case cases[] = {
        {"nothing saved", std::nullopt, std::nullopt, std::nullopt, false},
        {"saved and windowed", pinned, std::nullopt, WindowRect{100, 50, 800, 600}, true},
        {"saved maximised: no position, still pinned", pinned_max, std::nullopt, std::nullopt, true},
        {"a layout size makes it windowed at the saved spot", pinned_max, WindowSize{300, 200},
         WindowRect{100, 50, 300, 200}, true},
    };
    for (const auto& c : cases) {
        // The saved geometry is passed a second time because the pinned flag is taken from it: the
        // maximised row has no rectangle to restore and still comes out pinned.
        auto p = main_window_placement(main_window_bounds(c.saved, c.layout, std::nullopt, screen), c.saved);
        EXPECT_EQ(p.restore, c.restore) << c.what;
        EXPECT_EQ(p.pinned, c.pinned) << c.what;
    }
}

}  // namespace
}  // namespace zyv::startup
