/*
 * Registers real windows, destroys them and checks what is still known about them by id, by
 * pointer and in the window lists. The registry is reached through free functions and shared by
 * the whole process, so the tests ask whether a given window is listed and do not compare whole
 * lists. A window's id is also the key of its theme record, and destroying the window has to clear
 * both.
 */
#include "panel_kit/windows/window_registry.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

#include <algorithm>
#include <memory>

#include "design/state/window_themes.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::panel_kit {
namespace {

// Compares addresses and never follows them, so it may be asked about a window that has already
// been deleted.
bool contains(const std::vector<QQuickWindow*>& list, QQuickWindow* w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

TEST(WindowRegistry, IdsAreStableAndNeverHandedOutTwice) {
    auto a = std::make_unique<QQuickWindow>();
    auto b = std::make_unique<QQuickWindow>();
    const WindowId id_a = register_window(a.get());
    const WindowId id_b = register_window(b.get());
    EXPECT_NE(id_a, id_b);
    EXPECT_EQ(register_window(a.get()), id_a);
    EXPECT_EQ(window_id(a.get()), id_a);
    EXPECT_EQ(window_by_id(id_b), b.get());

    // Destroying the window is enough to remove its entry; there is no call to unregister it.
    a.reset();
    EXPECT_EQ(window_by_id(id_a), nullptr);
    // A new window, even at the old one's address, gets a fresh id.
    auto c = std::make_unique<QQuickWindow>();
    const WindowId id_c = register_window(c.get());
    EXPECT_NE(id_c, id_a);
    EXPECT_NE(id_c, id_b);
    EXPECT_FALSE(window_id(nullptr));
}

// A slot of a window's destroyed signal (a language-change title, say) may
// ask for the window's record again: the window must not be listed anew, or
// every later refresh of the windows would use it after it is gone.
TEST(WindowRegistry, AWindowAskedForWhileItIsDestroyedIsNotListedAgain) {
    auto* w = new QQuickWindow;
    register_window(w);
    std::vector<WindowId> asked;
    // QObject emits destroyed from its own destructor, when the QQuickWindow part is already gone.
    // Here the pointer serves as an address only, and the registry must not treat it as a window.
    QObject::connect(w, &QObject::destroyed, [w, &asked] {
        asked.push_back(register_window(w));
        set_window_shows_backdrop(w, true);
        add_backdrop_painter(w);
    });
    // Children are deleted after their parent has emitted destroyed, so this slot asks a second
    // time, later in the same teardown.
    auto* child = new QObject(w);
    QObject::connect(child, &QObject::destroyed, [w, &asked] { asked.push_back(register_window(w)); });
    delete w;
    // Both questions, the window's own and then the child's, get 0, the value that stands for no
    // id.
    EXPECT_EQ(asked, (std::vector<WindowId>{0, 0})) << "no id for a window that is going";
    EXPECT_FALSE(contains(registered_windows(), w));
    EXPECT_FALSE(window_id(w));
    refresh_appearance();  // touches every listed window
}

TEST(WindowRegistry, ListsRegisteredWindowsAndOnlyTheShownOnesAsVisible) {
    auto shown = std::make_unique<QQuickWindow>();
    auto hidden = std::make_unique<QQuickWindow>();
    auto stranger = std::make_unique<QQuickWindow>();
    register_window(shown.get());
    register_window(hidden.get());
    // Shown but never registered, so it must be missing from both lists: being visible does not
    // enter a window.
    stranger->show();
    shown->show();
    const auto all = registered_windows();
    const auto visible = visible_windows();
    EXPECT_TRUE(contains(all, shown.get()));
    EXPECT_TRUE(contains(all, hidden.get()));
    EXPECT_FALSE(contains(all, stranger.get()));
    EXPECT_TRUE(contains(visible, shown.get()));
    EXPECT_FALSE(contains(visible, hidden.get()));
    EXPECT_FALSE(contains(visible, stranger.get()));
}

TEST(WindowRegistry, AClosedWindowLeavesNoThemeRecordBehind) {
    auto w = std::make_unique<QQuickWindow>();
    const WindowId id = register_window(w.get());
    // Stores a record under the window's id, so that there is something for the destruction below
    // to remove.
    design::set_window_art(design::WindowKey{id}, design::ArtTint{{}, {}, 0.5f},
                           design::Clock::now());
    ASSERT_TRUE(design::window_record(design::WindowKey{id}));
    w.reset();
    EXPECT_FALSE(design::window_record(design::WindowKey{id}));
}

TEST(WindowRegistry, BackdropFlagIsPerWindow) {
    auto a = std::make_unique<QQuickWindow>();
    auto b = std::make_unique<QQuickWindow>();
    // Neither window was registered beforehand; setting the flag works on its own and leaves the
    // other window's answer false.
    set_window_shows_backdrop(a.get(), true);
    EXPECT_TRUE(window_shows_backdrop(a.get()));
    EXPECT_FALSE(window_shows_backdrop(b.get()));
}

}  // namespace
}  // namespace zyv::panel_kit
