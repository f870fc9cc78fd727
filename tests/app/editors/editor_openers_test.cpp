// The editor openers: window keys from sorted ids, one register per window
// kind that activates an open window for the same tracks and forgets closed
// ones.
#include "app/editors/editor_openers.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <memory>

namespace zyv::editors {
namespace {

// Built on the first call and shared by later ones, since a process may hold just one application
// object and QWindow needs it to exist. The arguments are static because Qt keeps references to
// argc and argv for the application's whole life.
QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "editors-test";
    static char* argv[] = {name, nullptr};
    static auto* instance = new QGuiApplication(argc, argv);
    return *instance;
}

TEST(EditorOpeners, KeysAreTheSortedIdsWithTheirRepeats) {
    EXPECT_EQ(editor_window_key({7, 3, 5}), (WindowKey{3, 5, 7}));
    EXPECT_EQ(editor_window_key({5, 7, 3}), editor_window_key({7, 3, 5}));
    EXPECT_EQ(editor_window_key({3, 3, 5}), (WindowKey{3, 3, 5}));
    // Repeats count: the left key has three entries, the right one sorts to {3, 5}.
    EXPECT_NE(editor_window_key({3, 3, 5}), editor_window_key({5, 3}));
    EXPECT_EQ(editor_window_key({9}), (WindowKey{9}));
    EXPECT_EQ(editor_window_key({4, -2}), (WindowKey{-2, 4}));
}

TEST(EditorOpeners, ARegisterActivatesTheWindowOfTheSameTracks) {
    app();
    // Owns the windows, as the opener hands out raw pointers. Declared before the registers, so it
    // is destroyed after them; a closed window stays allocated here.
    std::vector<std::unique_ptr<QWindow>> made;
    std::vector<TrackIds> asked;
    // Both registers share this opener, so the size of `asked` counts the openings of both kinds
    // together.
    auto opener = [&](const WindowKey&, TrackIds ids, panel_api::PanelContext) -> QWindow* {
        asked.push_back(ids);
        made.push_back(std::make_unique<QWindow>());
        made.back()->show();
        return made.back().get();
    };
    EditorRegister tags(opener);
    EditorRegister covers(opener);
    tags.request({}, {});
    EXPECT_TRUE(asked.empty()) << "an empty list opens nothing";
    tags.request({}, {7, 3, 5});
    tags.request({}, {5, 7, 3});
    ASSERT_EQ(asked.size(), 1u) << "the same tracks in another order: the open window";
    EXPECT_EQ(asked[0], (TrackIds{7, 3, 5})) << "the window gets the view's order";
    tags.request({}, {3, 5});
    EXPECT_EQ(asked.size(), 2u) << "a subset is another window";
    covers.request({}, {7, 3, 5});
    EXPECT_EQ(asked.size(), 3u) << "each kind keeps its own register";
    EXPECT_EQ(tags.open_windows(), 2u);
    made[0]->close();
    EXPECT_EQ(tags.open_windows(), 1u) << "a closed window no longer counts";
    // Sorts to {3, 5, 7}, the closed window's key, so a fourth opener call proves that entry is
    // gone.
    tags.request({}, {3, 7, 5});
    EXPECT_EQ(asked.size(), 4u);
    // Without a window the register remembers nothing.
    EditorRegister later([&](const WindowKey&, TrackIds, panel_api::PanelContext) -> QWindow* {
        asked.push_back({});
        return nullptr;
    });
    later.request({}, {1});
    later.request({}, {1});
    // Four earlier calls plus two here: the null result of the first was not kept for {1}.
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_EQ(later.open_windows(), 0u);
}

}  // namespace
}  // namespace zyv::editors
