// The containers' menus at the right edge of a workspace window, where a
// menu does not fit and is moved in: the slide's add button, the drawer's
// "Add Drawer Panel", the overlay's slot menu and the right press on an
// equaliser widget in a group's right-hand slot. Each is opened, every row
// and every submenu row is hovered, a second menu replaces an open one, and
// a press outside closes it; the window keeps answering and no QML warning is
// logged.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QTest>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/locales.h"
#include "panel_api/menu/menu_model.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/windows/window_registry.h"
#include "services/player/player_rig.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using core::Json;
using namespace testing;

// Four rows, each a spacer and, at the window's right edge, a container.
core::Json edge_layout() {
    auto row = [](core::dock::PanelState container) {
        return core::dock::PanelState{
            "StackPanel",
            {tabs_of(panel_node("spacer")), tabs_of(std::move(container))},
            core::dock::StackInfo{{900, 380}, 0, std::nullopt}};
    };
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = {
        "StackPanel",
        {row(panel_node("slide", {{"active", 0}}, {panel_node("track info")})),
         row(panel_node("drawer", {{"reveal", 0.5}, {"dim", 0.3}},
                        {panel_node("queue widget"),
                         core::dock::PanelState{"", {}, core::dock::PanelPayload{Json()}}})),
         row(panel_node("overlay", {{"dim", 0.5}}, {panel_node("track info"), panel_node("seek")})),
         row(panel_node("group", {{"stacked", false}, {"ratio", 0.5}, {"dividers", Json::array()}},
                        {panel_node("spacer"), panel_node("eq widget")}))},
        core::dock::StackInfo{{180, 180, 180, 180}, 1, std::nullopt}};
    return *core::dock::dock_area_state_serialize(state);
}

class ContainerMenus : public ::testing::Test {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        core::set_design_mode(true);
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Edge", edge_layout(), core::LayoutSize{1280, 720}}};
            s.look.bundle.primary_layout = "Edge";
            s.windows.placements.clear();
            s.restore_last_track = false;
        });
        bundle = create_workspace_services(dir.path / "db", &owner, {devices.opener()});
        ASSERT_TRUE(bundle && bundle->context().player);
        ws = new Workspace(LayoutChoice::named("Edge"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1280, 720);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(test::wait_until([&] { return test::find_named(window, "overlay-panel"); }));
    }
    void TearDown() override { delete window; }

    // The open container menu with its rows drawn, or null.
    QObject* open_menu() const {
        for (QObject* menu : window->findChildren<QObject*>(QStringLiteral("container-menu")))
            if (menu->property("opened").toBool()) return menu;
        return nullptr;
    }
    // Hovers every row of the popup and of each submenu it opens.
    void hover_rows(QObject* popup, int depth = 0) {
        auto* content = popup->property("contentItem").value<QQuickItem*>();
        ASSERT_TRUE(content);
        for (QQuickItem* row : content->childItems()) {
            if (!row->isVisible() || row->objectName().isEmpty()) continue;
            QTest::mouseMove(window, centre(row));
            QCoreApplication::processEvents();
            if (depth > 0) continue;
            for (QObject* inner : row->findChildren<QObject*>(QStringLiteral("popup-menu")))
                if (inner->property("opened").toBool()) hover_rows(inner, depth + 1);
        }
    }
    void open_walk_and_close(const char* opener, Qt::MouseButton button) {
        SCOPED_TRACE(opener);
        QQuickItem* item = test::find_named(window, opener);
        ASSERT_TRUE(item && item->isVisible());
        QTest::mouseClick(window, button, {}, centre(item));
        ASSERT_TRUE(test::wait_until([&] { return open_menu() != nullptr; }));
        hover_rows(open_menu());
        // A second press replaces the open menu with a new one.
        QTest::mouseClick(window, button, {}, centre(item));
        ASSERT_TRUE(test::wait_until([&] { return open_menu() != nullptr; }));
        hover_rows(open_menu());
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(100, 100));  // outside it
        ASSERT_TRUE(test::wait_until([&] { return open_menu() == nullptr; }));
        EXPECT_TRUE(window->isVisible());
    }

    services::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(ContainerMenus, OpenAtTheRightEdgeWalkAndClose) {
    open_walk_and_close("slide-add", Qt::LeftButton);
    open_walk_and_close("drawer-add", Qt::LeftButton);
    open_walk_and_close("overlay-slot-0", Qt::LeftButton);
    open_walk_and_close("eq-widget-panel", Qt::RightButton);
}

// An empty group and an empty drawer beside a spacer, outside design mode.
core::Json empty_layout() {
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = {
        "StackPanel",
        {tabs_of(panel_node("spacer")),
         tabs_of(panel_node("group",
                            {{"stacked", false}, {"ratio", 0.5}, {"dividers", Json::array()}})),
         tabs_of(panel_node("drawer"))},
        core::dock::StackInfo{{400, 400, 400}, 0, std::nullopt}};
    return *core::dock::dock_area_state_serialize(state);
}

class EmptyContainers : public ContainerMenus {
protected:
    void SetUp() override {
        zyv::workspace::testing::prepare_program();
        core::set_design_mode(false);
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Empty", empty_layout(), core::LayoutSize{1200, 600}}};
            s.look.bundle.primary_layout = "Empty";
            s.windows.placements.clear();
            s.restore_last_track = false;
        });
        bundle = create_workspace_services(dir.path / "db", &owner, {devices.opener()});
        ASSERT_TRUE(bundle && bundle->context().player);
        ws = new Workspace(LayoutChoice::named("Empty"), bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(1200, 600);
        window->show();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(test::wait_until([&] { return test::find_named(window, "drawer-panel"); }));
    }
    void TearDown() override {
        for (QQuickWindow* w : panel_kit::registered_windows())
            if (w != window) delete w;
        ContainerMenus::TearDown();
    }
    std::uint64_t id_of(std::string_view kind) const {
        auto found = ws->dock_area()->find_panel(kind);
        return found ? found->second->panel_id() : 0;
    }
};

// An empty container answers a right press with its own menu, and a press
// on it (or on any panel whose view takes no press, a spacer) gives it the
// keys: Ctrl+< then opens that panel's settings.
TEST_F(EmptyContainers, ARightPressShowsTheContainersMenuAndAPressGivesItTheKeys) {
    for (const char* view : {"group-panel", "drawer-panel"}) {
        SCOPED_TRACE(view);
        QQuickItem* item = test::find_named(window, view);
        ASSERT_TRUE(item);
        // Left of the group's middle, where its divider runs.
        QTest::mouseClick(window, Qt::RightButton, {}, at(item, 0.25, 0.5));
        ASSERT_TRUE(test::wait_until([&] { return open_menu() != nullptr; }));
        auto* model = open_menu()->property("model").value<panel_api::MenuModel*>();
        ASSERT_TRUE(model);
        EXPECT_GE(model->rowOf(QStringLiteral("panel-settings")), 0);
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(test::wait_until([&] { return open_menu() == nullptr; }));
    }
    for (const char* kind : {"group", "drawer", "spacer"}) {
        SCOPED_TRACE(kind);
        const auto id = id_of(kind);
        ASSERT_NE(id, 0u);
        const char* view = std::string_view(kind) == "spacer"  ? "spacer-panel"
                           : std::string_view(kind) == "group" ? "group-panel"
                                                               : "drawer-panel";
        QQuickItem* item = test::find_named(window, view);
        ASSERT_TRUE(item) << view;
        QTest::mouseClick(window, Qt::LeftButton, {}, at(item, 0.5, 0.3));
        QTest::keyClick(window, Qt::Key_Less, Qt::ControlModifier);
        ASSERT_TRUE(
            test::wait_until([&] { return panel_api::panel_settings_window(id) != nullptr; }));
        // The settings window takes the keys as it maps; only then is the
        // workspace given them back, or the late map takes them again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel_api::panel_settings_window(id)));
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
}

}  // namespace
}  // namespace zyv::workspace
