// An open main window following live state: resizing from its edges while
// the live flag is on, and the desktop's light or dark look.
#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QTest>

#include <functional>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"

#include "app/startup/design_state.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "core/panel/slider_look.h"
#include "design/state/design_state.h"
#include "design/state/grounds.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/theme/appearance.h"

namespace zyv::startup {
namespace {

// Themes fade; the colours are read once the transition has run out.
void settle_theme() {
    QElapsedTimer timer;
    timer.start();
    while (panel_kit::transition_driver_running() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Covers the whole scene and counts the presses that reach it.
class PressProbe : public QQuickItem {
public:
    explicit PressProbe(QQuickWindow* window) : QQuickItem(window->contentItem()) {
        setAcceptedMouseButtons(Qt::LeftButton);
        setSize(window->contentItem()->size());
        setZ(1000);
    }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ++presses;
        event->accept();
    }
};

void close_all(QQmlApplicationEngine&) {
    for (QQuickWindow* w : open_main_windows()) w->close();
    QCoreApplication::processEvents();
    // Closed main windows go at once, before the engine that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow* open_shown(QQmlApplicationEngine& engine) {
    QQuickWindow* w =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    if (w && !QTest::qWaitForWindowExposed(w)) return nullptr;
    return w;
}

// Moves onto `at` and presses there; answers the cursor shown and whether
// the press reached the scene.
struct Touch {
    Qt::CursorShape cursor;
    bool reached;
};
Touch touch(QQuickWindow* w, PressProbe& probe, QPoint at) {
    // The display's own pointer goes there first: its motion events come in
    // whenever the server sends them (the first one as the window maps under
    // it), and one from elsewhere would undo the cursor of the test's move.
    QCursor::setPos(w->screen(), w->mapToGlobal(at));
    QTest::qWait(20);
    QTest::mouseMove(w, at);
    const Qt::CursorShape cursor = w->cursor().shape();
    const int before = probe.presses;
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
    return {cursor, probe.presses > before};
}

TEST(MainWindowLive, EdgeResizingFollowsTheLiveFlagOnAnOpenWindow) {
    core::set_os_decorations(false);
    core::set_resize_border(true);
    QQmlApplicationEngine engine;
    QQuickWindow* w = open_shown(engine);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->flags().testFlag(Qt::FramelessWindowHint));
    // The window owns it: a closed main window is released with its items.
    PressProbe& probe = *new PressProbe(w);
    // Qt drops a move to where the pointer already is, so each touch goes
    // to a fresh point.
    const QPoint left(2, w->height() / 2);
    const QPoint left_again(3, w->height() / 2 + 10);
    const QPoint left_once_more(1, w->height() / 2 + 20);
    const QPoint bottom_right(w->width() - 2, w->height() - 2);
    const QPoint middle(w->width() / 2, w->height() / 2);

    Touch t = touch(w, probe, left);
    EXPECT_EQ(t.cursor, Qt::SizeHorCursor);
    EXPECT_FALSE(t.reached) << "a press on the border resizes instead of clicking the scene";
    EXPECT_EQ(touch(w, probe, bottom_right).cursor, Qt::SizeFDiagCursor);
    t = touch(w, probe, middle);
    EXPECT_EQ(t.cursor, Qt::ArrowCursor) << "the resize cursor stayed after leaving the border";
    EXPECT_TRUE(t.reached);

    // Off while the window is open: the border is plain scene again.
    EXPECT_EQ(touch(w, probe, left).cursor, Qt::SizeHorCursor);
    core::set_resize_border(false);
    t = touch(w, probe, left_again);
    EXPECT_EQ(t.cursor, Qt::ArrowCursor);
    EXPECT_TRUE(t.reached);
    // And on again.
    core::set_resize_border(true);
    t = touch(w, probe, left_once_more);
    EXPECT_EQ(t.cursor, Qt::SizeHorCursor);
    EXPECT_FALSE(t.reached);
    close_all(engine);
}

TEST(MainWindowLive, AWindowWithTheSystemFrameLeavesItsBorderToTheScene) {
    core::set_os_decorations(true);
    core::set_resize_border(true);
    QQmlApplicationEngine engine;
    QQuickWindow* w = open_shown(engine);
    ASSERT_NE(w, nullptr);
    // The window owns it: a closed main window is released with its items.
    PressProbe& probe = *new PressProbe(w);
    const Touch t = touch(w, probe, QPoint(2, w->height() / 2));
    EXPECT_EQ(t.cursor, Qt::ArrowCursor);
    EXPECT_TRUE(t.reached);
    close_all(engine);
    core::set_os_decorations(false);
}

QPalette desktop(bool light) {
    return QPalette(light ? QColor(0xef, 0xef, 0xef) : QColor(0x2a, 0x2a, 0x2e));
}

TEST(MainWindowLive, TheDesktopsLookIsRecordedAtOpeningAndFollowed) {
    core::set_app_hooks(design_hooks());
    core::set_theme(core::Theme::system);
    auto bg = [](const design::Palette& p) {
        // The window clears to its elevated ground laid over the root.
        const design::Color c = design::ground_on(p.bg_elevated, p.bg_root);
        return QColor::fromRgbF(c.r, c.g, c.b).rgb();
    };

    // The desktop turned light while the record still says dark.
    core::track_os_appearance(core::OsAppearance::dark);
    core::hooks::set_theme_light(false);
    QGuiApplication::setPalette(desktop(true));
    QQmlApplicationEngine engine;
    QQuickWindow* w = open_shown(engine);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(core::theme_is_light(core::Theme::system)) << "not recorded as the window opened";
    EXPECT_TRUE(design::palette_is_light());
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::light_palette()));

    // The desktop goes dark and back while the window is open.
    QGuiApplication::setPalette(desktop(false));
    QCoreApplication::processEvents();
    EXPECT_FALSE(core::theme_is_light(core::Theme::system));
    EXPECT_FALSE(design::palette_is_light());
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::dark_palette()));
    QGuiApplication::setPalette(desktop(true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(core::theme_is_light(core::Theme::system));
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::light_palette()));

    // A chosen theme stays put; the desktop's look is still recorded.
    core::set_theme(core::Theme::dark);
    QGuiApplication::setPalette(desktop(false));
    QCoreApplication::processEvents();
    QGuiApplication::setPalette(desktop(true));
    QCoreApplication::processEvents();
    EXPECT_TRUE(core::theme_is_light(core::Theme::system));
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::dark_palette()));

    close_all(engine);
    core::set_theme(core::Theme::dark);
    core::set_app_hooks({});
}

// The item of that name in the window's scene, or null.
QQuickItem* scene_item(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = scene_item(child, name)) return found;
    return nullptr;
}

// Runs the event loop until `done` holds; whether it did (the limit only
// ends a hang).
bool wait_for(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 30000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// The OS Decorations switch, as the settings window turns it (the live
// setter alone), gives an open main window the desktop's frame and takes it
// away again.
TEST(MainWindowLive, AnOpenWindowFollowsTheOsDecorationsSwitch) {
    core::set_app_hooks(design_hooks());
    core::set_os_decorations(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = open_shown(engine);
    ASSERT_NE(w, nullptr);
    auto frameless = [&] { return w->flags().testFlag(Qt::FramelessWindowHint); };
    ASSERT_TRUE(frameless());
    core::set_os_decorations(true);
    EXPECT_TRUE(wait_for([&] { return !frameless(); }));
    core::set_os_decorations(false);
    EXPECT_TRUE(wait_for(frameless));
    close_all(engine);
    core::set_app_hooks({});
}

// An empty window's launcher follows the experimental flag while it shows:
// the Experimental section comes last when the flag goes on, and goes again.
TEST(MainWindowLive, TheLauncherFollowsTheExperimentalFlag) {
    core::set_app_hooks(design_hooks());
    core::set_experimental(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = open_shown(engine);
    ASSERT_NE(w, nullptr);
    auto section = [&](int i) {
        return scene_item(w->contentItem(), "launcher-section:" + QString::number(i));
    };
    ASSERT_TRUE(wait_for([&] { return section(6) != nullptr; })) << "the widgets, seventh";
    EXPECT_EQ(section(7), nullptr);

    core::set_experimental(true);
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* last = section(7);
        return last && last->property("title").toString() == "Experimental";
    }));
    core::set_experimental(false);
    EXPECT_TRUE(wait_for([&] { return section(7) == nullptr; }));

    close_all(engine);
    core::set_app_hooks({});
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
