// One workspace window over the process services (a player on a memory
// output): a group of a slide (three panels) and a drawer (custom controls
// over a queue widget), beside an overlay, under a row of a menu panel and
// window controls. The dots and a divider are dragged, the drawer handle
// rested on and left, Tab pressed in the overlay, the menu walked by keys
// to Apply Workspace and play/pause clicked; what the window holds restores
// to the same dump. Screenshots with design mode off and on go to the build
// folder's screenshots/.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QTest>

#include <memory>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_kit/theme/appearance.h"
#include "panels/drawer/drawer_panel.h"
#include "panels/group/group_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/overlay/overlay_panel.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/slide/slide_panel.h"
#include "services/player/player_rig.h"
#include "window_test_support.h"
#include "window_fixture.h"

namespace zyv::workspace {
namespace {

using core::Json;
using namespace testing;

core::Json composite_layout() {
    const auto slide =
        panel_node("slide", {{"active", 0}},
                   {panel_node("track info"), panel_node("seek"), panel_node("volume")});
    const auto drawer =
        panel_node("drawer", {{"reveal", 0.5}, {"dim", 0.3}},
                   {panel_node("custom controls", controls_config()), panel_node("queue widget")});
    const auto group =
        panel_node("group", {{"stacked", false}, {"ratio", 0.5}, {"dividers", Json::array()}},
                   {slide, drawer});
    const auto overlay =
        panel_node("overlay", {{"dim", 0.5}}, {panel_node("track info"), panel_node("seek")});
    const core::dock::PanelState top{
        "StackPanel",
        {tabs_of(panel_node("menu", Json::parse(R"({"align":"left"})"))),
         tabs_of(panel_node(
             "window controls",
             Json::parse(R"({"items":["pin","minimize","maximize","close"],"align":"right"})")))},
        core::dock::StackInfo{{960, 320}, 0, std::nullopt}};
    const core::dock::PanelState body{"StackPanel",
                                      {tabs_of(group), tabs_of(overlay)},
                                      core::dock::StackInfo{{800, 480}, 0, std::nullopt}};
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = {"StackPanel", {top, body}, core::dock::StackInfo{{48, 672}, 1, std::nullopt}};
    return *core::dock::dock_area_state_serialize(state);
}

class CompositeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        core::set_resize_lock(false);
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Composite", composite_layout(), core::LayoutSize{1280, 720}}};
            s.look.bundle.primary_layout = "Composite";
            s.windows.placements.clear();
            s.restore_last_track = false;
        });
        bundle = create_workspace_services(dir.path / "db", &owner, {devices.opener()});
        ASSERT_TRUE(bundle && bundle->context().player);
        ws = new Workspace(LayoutChoice::named("Composite"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1280, 720);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Built once it has drawn a frame holding every container the test drives.
        auto drawn = std::make_shared<bool>(false);
        const auto link = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                           [drawn] { *drawn = true; });
        window->update();
        const bool built = test::wait_until([&] {
            if (!*drawn) return false;
            for (const char* view :
                 {"group-panel", "slide-panel", "drawer-panel", "overlay-panel", "menu-panel"})
                if (!test::find_named(window, view)) return false;
            return true;
        });
        QObject::disconnect(link);
        ASSERT_TRUE(built);
    }
    void TearDown() override {
        delete window;
        core::set_design_mode(true);
        panel_kit::refresh_appearance();
    }
    void shot(const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(window, name)) << name;
    }
    // Drags with the left button from `from` to `to` in small steps; each
    // step is delivered before mouseMove returns.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 12; ++step)
            QTest::mouseMove(window, from + (to - from) * step / 12);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    services::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(CompositeWindow, DragsWalksPlaysAndRestoresTheSameDump) {
    services::Player& player = *bundle->context().player;
    std::vector<services::ItemKey> items;
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        items.push_back(services::testing::local(services::testing::make_tone(dir, name, 20)));
    player.start_engine(items, 0, true, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player.now_playing().has_value(); }, 15000));

    auto* group = controller<panels::group::GroupPanel>(window, "group-panel");
    auto* slide = controller<panels::slide::SlidePanel>(window, "slide-panel");
    auto* drawer = controller<panels::drawer::DrawerPanel>(window, "drawer-panel");
    auto* overlay = controller<panels::overlay::OverlayPanel>(window, "overlay-panel");
    auto* menu = controller<panels::menu::MenuPanel>(window, "menu-panel");
    ASSERT_TRUE(group);
    ASSERT_TRUE(slide);
    ASSERT_TRUE(drawer);
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(menu);
    // The folded drawer has not drawn its queue widget yet: reach it as a child.
    auto queue =
        std::dynamic_pointer_cast<panels::queue_widget::QueueWidgetPanel>(drawer->child_at(1));
    ASSERT_TRUE(queue);
    EXPECT_EQ(slide->count(), 3);
    ASSERT_NE(test::find_named(window, "window-controls-panel"), nullptr);
    for (const char* piece :
         {"piece-pin-toggle", "piece-minimize", "piece-maximize", "piece-close"})
        EXPECT_NE(test::find_named(window, piece), nullptr) << piece;
    for (const char* button : {"custom-button-1", "custom-button-2", "custom-button-3"})
        EXPECT_NE(test::find_named(window, button), nullptr) << button;
    core::set_design_mode(false);
    panel_kit::refresh_appearance();
    EXPECT_TRUE(test::wait_until([&] {
        auto* parent = test::find_named(window, "composite-parent");
        return parent && !parent->isVisible();
    }));
    shot("composite-start");

    // Along the dots to the left by more than half the strip: the next slide.
    auto* dots = test::find_named(window, "slide-dots");
    ASSERT_TRUE(dots && dots->isVisible());
    drag(at(dots, 0.9, 0.5), at(dots, 0.25, 0.5));
    EXPECT_TRUE(test::wait_until([&] { return slide->active() == 1u && !slide->animating(); }))
        << slide->active() << " " << slide->animating();

    // The group's divider follows the pointer.
    auto* divider = test::find_named(window, "group-divider-0");
    ASSERT_TRUE(divider);
    const float before = group->dividers()[0];
    const QPoint from = centre(divider->parentItem());
    drag(from, from + QPoint(120, 0));
    EXPECT_TRUE(test::wait_until([&] { return group->dividers()[0] > before + 0.05f; }))
        << group->dividers()[0];

    // Play/pause in the drawer's main panel: the player plays, the icon turns.
    auto icon = [&] {
        auto* b = test::find_named(window, "custom-button-1");
        auto* i = b ? test::find_named(b, "icon") : nullptr;
        return i ? i->property("path").toString() : QString();
    };
    EXPECT_EQ(icon(), "icons/play.svg");
    const QPointer<QQuickItem> play_pause = test::find_named(window, "custom-button-1");
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(play_pause));
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 10000));
    EXPECT_TRUE(test::wait_until([&] { return icon() == "icons/pause.svg"; }))
        << icon().toStdString();
    EXPECT_TRUE(play_pause && test::find_named(window, "custom-button-1") == play_pause)
        << "the button is the one clicked, with its new look";
    // The drawer's queue widget counts the entries after the playing one.
    EXPECT_TRUE(test::wait_until([&] { return queue->upcoming() == 2; })) << queue->upcoming();

    // Resting on the handle opens the drawer; leaving it folds it again.
    auto* handle = test::find_named(window, "drawer-handle");
    ASSERT_TRUE(handle && handle->isVisible());
    // The play/pause button just under the pointer turned its look: the
    // drawer keeps its hover (the strip keeps its buttons), so it stays open.
    QTest::mouseMove(window, centre(handle));
    EXPECT_TRUE(test::wait_until([&] { return drawer->is_open() && !drawer->animating(); }));
    shot("composite-drawer-open");
    QTest::mouseMove(window, at(test::find_named(window, "drawer-panel"), 0.5, 0.05));
    EXPECT_TRUE(test::wait_until([&] { return !drawer->is_open(); }));

    // Tab inside the overlay reveals its second panel.
    auto* overlay_view = test::find_named(window, "overlay-panel");
    QTest::mouseClick(window, Qt::LeftButton, {}, at(overlay_view, 0.5, 0.3));
    ASSERT_TRUE(test::wait_until([&] {
        QQuickItem* focused = window->activeFocusItem();
        return focused && (focused == overlay_view || overlay_view->isAncestorOf(focused));
    }));
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_TRUE(test::wait_until([&] { return overlay->revealed(); }));

    // The menu panel by keys: down opens it, four more reach the Workspace
    // menu, right opens it on Apply Workspace, right again its packages.
    test::find_named(window, "menu-panel")->forceActiveFocus();
    QTest::mouseMove(window, QPoint(1000, 600));  // a hover would move the cursor too
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(menu->is_open());
    for (int i = 0; i < 4; ++i) QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(menu->menu_cursor(), 4);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(menu->open_menu(), 4);
    const QVariantList rows = menu->menu_rows();
    ASSERT_GT(rows.size(), menu->row_cursor());
    ASSERT_GE(menu->row_cursor(), 0);
    EXPECT_EQ(rows[menu->row_cursor()].toMap()["label"].toString().toStdString(),
              i18n::tr("menu-apply-workspace"));
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(menu->open_item(), menu->row_cursor());
    EXPECT_FALSE(menu->popup_rows().isEmpty() && menu->popup_empty().isEmpty());
    shot("composite-menu");
    for (int i = 0; i < 3; ++i) QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(menu->is_open());

    shot("composite-design-off");
    core::set_design_mode(true);
    panel_kit::refresh_appearance();
    EXPECT_TRUE(test::wait_until([&] {
        auto* parent = test::find_named(window, "composite-parent");
        return parent && parent->isVisible();
    }));
    shot("composite-design-on");

    // What the window holds now restores to the same dump, and the dump
    // carries what was done: the second slide, the moved divider, the
    // revealed overlay.
    const Json dumped = live_dump(window);
    const Json& body = dumped["center"]["children"][1]["children"];
    const Json& group_node = body[0]["children"][0];
    EXPECT_EQ(group_node["children"][0]["info"]["panel"]["active"], 1);
    EXPECT_GT(group_node["info"]["panel"]["dividers"][0].get<double>(), before + 0.05);
    EXPECT_EQ(body[1]["children"][0]["info"]["panel"]["revealed"], true);
    const std::string saved = dock::dock_dump_text(*ws->dock_area());
    ASSERT_TRUE(dock::restore_dock_center(*ws->dock_area(), saved));
    EXPECT_EQ(dock::dock_dump_text(*ws->dock_area()), saved);
    // The window draws the restored panels afresh.
    EXPECT_TRUE(test::wait_until([&] { return live_dump(window) == dumped; }))
        << live_dump(window).dump(2);
    // The restored panels are drawn with what they carry: the second slide
    // shown, and play/pause still following the playing player.
    auto* restored = controller<panels::slide::SlidePanel>(window, "slide-panel");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->active(), 1u);
    EXPECT_TRUE(test::wait_until([&] { return icon() == "icons/pause.svg"; }))
        << icon().toStdString();
    shot("composite-restored");

    // The other two buttons act and turn their looks too: repeat cycles the
    // player's loop mode, theme swaps the palette.
    // A look is the icon and its colour: repeat "all" keeps the icon of "off".
    auto look_of = [&](const char* name) {
        auto* b = test::find_named(window, name);
        auto* i = b ? test::find_named(b, "icon") : nullptr;
        return i ? i->property("path").toString() + " " + i->property("color").toString()
                 : QString();
    };
    const std::uint8_t loop = player.loop_mode();
    const QString pause_look = look_of("custom-button-1");
    const QString pin_look = look_of("pin-toggle");
    ASSERT_FALSE(pin_look.isEmpty());
    for (const char* name : {"custom-button-2", "custom-button-3"}) {
        const QString was = look_of(name);
        ASSERT_FALSE(was.isEmpty()) << name;
        QTest::mouseClick(window, Qt::LeftButton, {}, centre(test::find_named(window, name)));
        EXPECT_TRUE(test::wait_until([&] { return look_of(name) != was; }))
            << name << " " << was.toStdString();
    }
    EXPECT_NE(player.loop_mode(), loop);
    // Once the palette has turned, every icon's colour follows it, also of
    // buttons whose look did not change.
    EXPECT_TRUE(test::wait_until([&] {
        return look_of("custom-button-1") != pause_look && look_of("pin-toggle") != pin_look;
    }));
    EXPECT_EQ(look_of("custom-button-1").section(' ', 0, 0).toStdString(),
              pause_look.section(' ', 0, 0).toStdString());
    EXPECT_NE(look_of("custom-button-1").toStdString(), pause_look.toStdString());
    EXPECT_NE(look_of("pin-toggle").toStdString(), pin_look.toStdString());
    shot("composite-theme");
}

}  // namespace
}  // namespace zyv::workspace
