// On a real window system: a workspace window restores a layout holding a
// menu panel, custom controls (play/pause, repeat and theme buttons), a
// queue widget and window controls over a player on a memory output. A
// click on play/pause plays and turns its icon; the menu is walked by keys
// to Apply Workspace's package list; the queue badge counts the entries
// after the playing one; the saved layout restores to the same dump; a
// menu panel built for no workspace reads and runs the workspace's rows; a
// panel built in one of two workspace windows acts on its own; a menu
// command from outside any window reaches the first one opened; a panel's
// rename and save-as-preset windows answer Enter through the keymap.
// Screenshots with design mode on and off under ZYV_SHOT_DIR, else the
// build folder's screenshots/.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_list.h"
#include "core/panel/dock_state.h"
#include "dock/panel_registry.h"
#include "dock/tree/dock_area.h"
#include "dock/tree/dock_dump.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_window_openers.h"
#include "panel_api/windows/window_id.h"
#include "panel_api/windows/workspace_windows.h"
#include "panels/chrome_kinds.h"
#include "panels/menu/menu_panel.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/window_controls/window_controls_panel.h"
#include "services/player/player_rig.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using namespace testing;

core::Json layout_dump() {
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = {
        "StackPanel",
        {tabs_of(panel_node("menu", core::Json::parse(R"({"align":"left"})"))),
         tabs_of(panel_node("custom controls", controls_config())),
         tabs_of(panel_node("queue widget", core::Json::object())),
         tabs_of(panel_node(
             "mini toggle",
             core::Json::parse(
                 R"({"items":["pin","minimize","maximize","close"],"align":"right"})")))},
        core::dock::StackInfo{{0.25f, 0.25f, 0.25f, 0.25f}, 1, std::nullopt}};
    return *core::dock::dock_area_state_serialize(state);
}

class ChromeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        app_actions::register_app_actions();
        app_actions::register_app_action_handlers();
        keymap::init();
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Chrome", layout_dump(), core::LayoutSize{640, 360}}};
            s.look.bundle.primary_layout = "Chrome";
            s.windows.placements.clear();
        });
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = dir / "library.db";
        player = std::make_unique<services::Player>(std::move(env));
        panel_api::PanelContext context;
        context.player = player.get();
        ws = new Workspace(LayoutChoice::named("Chrome"), context, {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(640, 360);
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }));
    }
    void TearDown() override {
        delete window;
        core::set_design_mode(true);
    }
    void shot(const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(save_shot(window, name)) << name;
    }
    template <class T>
    std::shared_ptr<T> find_panel(std::string_view kind) {
        std::shared_ptr<T> found;
        std::function<void(const dock::PanelPtr&)> walk = [&](const dock::PanelPtr& view) {
            if (auto stack = std::dynamic_pointer_cast<dock::StackPanel>(view)) {
                for (const auto& child : stack->stack_panel_children()) walk(child);
            } else if (auto group = std::dynamic_pointer_cast<dock::TabPanel>(view)) {
                for (const auto& p : group->panels()) walk(p);
            } else if (view && view->panel_name() == kind) {
                found = std::dynamic_pointer_cast<T>(view);
            }
        };
        walk(ws->handles().root_stack);
        return found;
    }

    playback::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
};

TEST_F(ChromeWindow, PlaysWalksTheMenuAndRestoresTheSameDump) {
    std::vector<services::ItemKey> items;
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        items.push_back(services::testing::local(services::testing::make_tone(dir, name, 20)));
    player->start_engine(items, 0, true, {}, false, 0);
    ASSERT_TRUE(test::wait_until([&] { return player->now_playing().has_value(); }, 15000));

    auto* play = test::find_named(window, "custom-button-1");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(test::find_named(window, "custom-button-2"), nullptr);
    ASSERT_NE(test::find_named(window, "custom-button-3"), nullptr);
    auto icon = [&] {
        auto* p = test::find_named(window, "custom-button-1");
        auto* i = p ? test::find_named(p, "icon") : nullptr;
        return i ? i->property("path").toString() : QString();
    };
    EXPECT_EQ(icon(), "icons/play.svg");
    core::set_design_mode(false);
    shot("chrome_paused");
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(play));
    ASSERT_TRUE(test::wait_until([&] { return player->is_playing(); }, 10000));
    ASSERT_TRUE(test::wait_until([&] { return icon() == "icons/pause.svg"; }));

    auto queue = find_panel<panels::queue_widget::QueueWidgetPanel>("queue widget");
    ASSERT_TRUE(queue);
    EXPECT_TRUE(test::wait_until([&] { return queue->upcoming() == 2; })) << queue->upcoming();

    auto menu = find_panel<panels::menu::MenuPanel>("menu");
    ASSERT_TRUE(menu);
    auto* button = test::find_named(window, "menu-button");
    ASSERT_NE(button, nullptr);
    auto* view = test::find_named(window, "menu-panel");
    ASSERT_NE(view, nullptr);
    view->forceActiveFocus();
    // The pointer away from where the dropdown opens: a hover would move
    // the cursor too.
    QTest::mouseMove(window, QPoint(500, 300));
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(menu->is_open());
    for (int i = 0; i < 4; ++i) QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(menu->menu_cursor(), 4);
    QTest::keyClick(window, Qt::Key_Right);  // the Workspace menu, on Apply Workspace
    EXPECT_EQ(menu->open_menu(), 4);
    EXPECT_EQ(menu->row_cursor(), 0);
    QTest::keyClick(window, Qt::Key_Right);  // its package list
    EXPECT_EQ(menu->open_item(), 0);
    EXPECT_FALSE(menu->popup_rows().isEmpty());
    EXPECT_EQ(menu->popup_cursor(), 0);
    shot("chrome_menu");
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(menu->is_open());

    core::set_design_mode(true);
    shot("chrome_design");

    const std::string saved = dock::dock_dump_text(*ws->dock_area());
    ASSERT_TRUE(dock::restore_dock_center(*ws->dock_area(), saved));
    QCoreApplication::processEvents();
    EXPECT_EQ(dock::dock_dump_text(*ws->dock_area()), saved);
    EXPECT_NE(saved.find("\"window controls\""), std::string::npos);
    EXPECT_EQ(saved.find("\"mini toggle\""), std::string::npos);
}

// A menu's rows as they read: label, shortcut, and "(off)" when disabled.
std::string looks(const QVariantList& rows) {
    std::string out;
    for (const QVariant& r : rows) {
        const QVariantMap m = r.toMap();
        out += "[" + m["label"].toString().toStdString() + " " +
               m["hint"].toString().toStdString() + (m["enabled"].toBool() ? "" : " (off)") + "]";
    }
    return out;
}

TEST_F(ChromeWindow, AMenuPanelBuiltForNoWorkspaceReadsAndRunsTheWorkspacesRows) {
    // As a panel is built for a window that is not a workspace window, or
    // for a workspace whose window has gone.
    auto own = find_panel<panels::menu::MenuPanel>("menu");
    ASSERT_TRUE(own);
    auto bare = std::dynamic_pointer_cast<panels::menu::MenuPanel>(
        panels::new_menu_panel(ws->context(), nullptr, panel_api::kNoWindow));
    ASSERT_TRUE(bare);
    std::size_t disabled = 0, hinted = 0;
    for (std::size_t m = 0; m < 6; ++m) {
        for (auto* panel : {own.get(), bare.get()}) {
            panel->pressButton(0, 0);
            panel->hoverMenu(int(m));
        }
        SCOPED_TRACE(m);
        const QVariantList want = own->menu_rows();
        ASSERT_FALSE(want.isEmpty());
        EXPECT_EQ(bare->menu_rows(), want) << looks(bare->menu_rows()) << " for " << looks(want);
        for (const QVariant& row : want) {
            disabled += !row.toMap()["enabled"].toBool();
            hinted += !row.toMap()["hint"].toString().isEmpty();
        }
        for (auto* panel : {own.get(), bare.get()}) panel->pressBackdrop();
    }
    EXPECT_GT(disabled, 0u) << "the menubar's state is read, not the table's";
    EXPECT_GT(hinted, 0u);

    // A chosen row runs on the workspace.
    bare->pressButton(0, 0);
    bare->hoverMenu(3);  // Window
    const QVariantList rows = bare->menu_rows();
    int hide = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].toMap()["label"].toString().toStdString() == i18n::tr("menu-hide-menubar"))
            hide = i;
    ASSERT_GE(hide, 0);
    const bool before = core::hide_menubar();
    bare->pressRow(1, hide);
    EXPECT_NE(core::hide_menubar(), before);
    own->pressButton(0, 0);
    own->hoverMenu(3);
    own->pressRow(1, hide);
    EXPECT_EQ(core::hide_menubar(), before);
}

TEST_F(ChromeWindow, TheMenuPanelNamesItsSubmenuRowsByWhatTheyOpen) {
    auto menu = find_panel<panels::menu::MenuPanel>("menu");
    ASSERT_TRUE(menu);
    auto names = [](const QVariantList& rows) {
        std::vector<std::string> out;
        for (const QVariant& r : rows) out.push_back(r.toMap()["name"].toString().toStdString());
        return out;
    };
    auto has = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    menu->pressButton(0, 0);
    menu->hoverMenu(4);  // Workspace: two package lists, then three layout lists
    const auto workspace = names(menu->menu_rows());
    for (const char* name : {"menu-workspaces-0", "menu-workspaces-1", "menu-entry-2",
                             "menu-layouts-4", "menu-layouts-5", "menu-layouts-6"})
        EXPECT_TRUE(has(workspace, name)) << name;
    menu->hoverMenu(5);  // Panels: the presets list, then the catalogue groups
    const auto panels = names(menu->menu_rows());
    EXPECT_TRUE(has(panels, "menu-entry-2")) << "the presets list";
    for (int i = 3; i <= 9; ++i) EXPECT_TRUE(has(panels, "menu-group-" + std::to_string(i))) << i;

    // New Window from Panel: the catalogue groups count from 1 whether or not
    // a Presets group leads them.
    menu->hoverMenu(3);
    const QVariantList window_rows = menu->menu_rows();
    int from_panel = -1;
    for (int i = 0; i < window_rows.size(); ++i)
        if (window_rows[i].toMap()["label"].toString().toStdString() ==
            i18n::tr("menu-new-window-from-panel"))
            from_panel = i;
    ASSERT_GE(from_panel, 0);
    menu->hoverRow(1, from_panel);
    const QVariantList groups = menu->popup_rows();
    ASSERT_FALSE(groups.isEmpty());
    bool application = false;
    for (const QVariant& r : groups) {
        const QVariantMap m = r.toMap();
        const std::string label = m["label"].toString().toStdString();
        const std::string name = m["name"].toString().toStdString();
        if (label == i18n::tr("menu-panels-presets")) {
            EXPECT_EQ(name, "panel-window-group-0");
        }
        if (label == i18n::tr("panel-catalog-group-application")) {
            EXPECT_EQ(name, "panel-window-group-1");
            application = true;
        }
    }
    EXPECT_TRUE(application);
    menu->pressBackdrop();
}

TEST_F(ChromeWindow, APanelBuiltInOneWindowActsOnThatWindowsWorkspace) {
    // A second workspace window; the layout is applied here, then there,
    // so the other window registered the panel kinds last.
    auto* other = new Workspace(LayoutChoice::named("Chrome"), ws->context(), {});
    QPointer<QQuickWindow> other_window = create_workspace_window(engine, other);
    ASSERT_TRUE(other_window);
    const auto state = core::dock::read_dock<core::dock::DockAreaState>(layout_dump());
    ASSERT_TRUE(state);
    ASSERT_TRUE(apply_dock_state(*ws, *state));
    ASSERT_TRUE(apply_dock_state(*other, *state));

    // Built here afterwards, as a copied panel or a panel preset is: its pin
    // toggle pins this window, not the other one; and still once the other
    // window has closed.
    auto pin_here = [&] {
        const auto node = panel_node("window controls", core::Json::parse(R"({"items":["pin"]})"));
        auto built = std::dynamic_pointer_cast<panels::window_controls::WindowControlsPanel>(
            dock::build_registered_panel(node.panel_name, ws->dock_area()->handle(), node,
                                         node.info));
        ASSERT_TRUE(built);
        built->press(QStringLiteral("pin-toggle"));
    };
    const bool here = ws->pinned(), there = other->pinned();
    pin_here();
    EXPECT_NE(ws->pinned(), here);
    EXPECT_EQ(other->pinned(), there);

    delete other_window;
    pin_here();
    EXPECT_EQ(ws->pinned(), here);
}

// A menu's popup opens on the dropdown's left once the dropdown stands at
// 240 px or more and less than 240 px stay free on its right, however the
// dropdown opened before.
TEST_F(ChromeWindow, AMenusPopupOpensLeftOnlyWhereTheRightLacksRoom) {
    auto menu = find_panel<panels::menu::MenuPanel>("menu");
    ASSERT_TRUE(menu);
    auto* dropdown = test::find_named<QQuickItem>(window, "menu-dropdown");
    auto* popup = test::find_named<QQuickItem>(window, "menu-level-1");
    ASSERT_TRUE(dropdown && popup);
    // Its width first, from an opening where nothing is at stake.
    menu->pressButton(20, 40);
    ASSERT_TRUE(test::wait_until([&] { return dropdown->isVisible() && dropdown->width() > 0; }));
    const int w = int(dropdown->width());
    menu->pressBackdrop();
    const int room = 1280 - 240 - w;  // the last x with room on the right at 1280 px
    struct Case {
        int window, x;
        bool left;
    };
    // At 635 px every x below lacks 240 px on the right, though the popup
    // still fits there; under 240 it opens right all the same. The edges are
    // taken after openings elsewhere.
    const Case cases[] = {{1280, 239, false},      {1280, room, false}, {1280, room + 1, true},
                          {1280, room + 40, true}, {1280, 100, false},  {1280, room + 1, true},
                          {1280, room, false},     {635, 239, false},   {635, 240, true},
                          {635, 100, false},       {635, 240, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " in " + std::to_string(c.window));
        if (window->width() != c.window) {
            window->resize(c.window, 360);
            ASSERT_TRUE(
                test::wait_until([&] { return window->contentItem()->width() == c.window; }));
        }
        menu->pressButton(c.x, 40);
        ASSERT_TRUE(test::wait_until([&] { return dropdown->isVisible(); }));
        ASSERT_EQ(int(dropdown->x()), c.x);
        menu->hoverMenu(2);
        ASSERT_TRUE(test::wait_until([&] { return popup->isVisible(); }));
        EXPECT_TRUE(test::wait_until(
            [&] {
                return c.left ? popup->x() + popup->width() <= dropdown->x()
                              : popup->x() >= dropdown->x() + dropdown->width();
            },
            2000))
            << "popup at " << popup->x() << ", dropdown at " << dropdown->x();
        menu->pressBackdrop();
        ASSERT_TRUE(test::wait_until([&] { return !dropdown->isVisible(); }));
    }
}

TEST_F(ChromeWindow, CommandsFromOutsideAWindowGoToTheFirstOneOpened) {
    auto lyrics_in = [](Workspace& w) {
        int n = 0;
        std::function<void(const dock::PanelPtr&)> walk = [&](const dock::PanelPtr& view) {
            if (auto stack = std::dynamic_pointer_cast<dock::StackPanel>(view)) {
                for (const auto& child : stack->stack_panel_children()) walk(child);
            } else if (auto group = std::dynamic_pointer_cast<dock::TabPanel>(view)) {
                for (const auto& p : group->panels()) walk(p);
            } else if (view && view->panel_name() == "lyrics") {
                ++n;
            }
        };
        walk(w.handles().root_stack);
        return n;
    };
    // A second window opened later and then used: the list of windows by
    // use puts it in front, the commands still go to the first one.
    auto* other = new Workspace(LayoutChoice::named("Chrome"), ws->context(), {});
    QPointer<QQuickWindow> other_window = create_workspace_window(engine, other);
    ASSERT_TRUE(other_window);
    other_window->show();
    ASSERT_TRUE(test::wait_until([&] { return other_window->isExposed(); }));
    panel_api::raise_window_entry(other->window_id());
    ASSERT_EQ(panel_api::find_open_window()->first, other->window_id());
    EXPECT_EQ(first_workspace_window(), ws);

    run_menu_command("panel:lyrics");
    ASSERT_TRUE(test::wait_until([&] { return lyrics_in(*ws) + lyrics_in(*other) > 0; }));
    EXPECT_EQ(lyrics_in(*ws), 1);
    EXPECT_EQ(lyrics_in(*other), 0);

    // Once the first window is gone, the next one opened takes them.
    delete window;
    window = nullptr;
    EXPECT_EQ(first_workspace_window(), other);
    run_menu_command("panel:lyrics");
    ASSERT_TRUE(test::wait_until([&] { return lyrics_in(*other) > 0; }));
    delete other_window;
}

TEST_F(ChromeWindow, RenameAndSaveAsPresetAnswerEnter) {
    auto queue = find_panel<panels::queue_widget::QueueWidgetPanel>("queue widget");
    ASSERT_TRUE(queue);
    auto type_into = [](QQuickWindow* w, const char* field, const char* text) {
        auto* input = test::find_named(w, field);
        ASSERT_NE(input, nullptr) << field;
        w->requestActivate();
        input->forceActiveFocus();
        for (const char* c = text; *c; ++c) QTest::keyClick(w, *c);
    };
    queue->open_rename();
    QPointer<QQuickWindow> rename = panel_api::rename_windows().window_of(queue->panel_id());
    ASSERT_TRUE(rename);
    ASSERT_TRUE(test::wait_until([&] { return rename->isExposed(); }));
    type_into(rename, "panel-rename-field", " Mix ");
    EXPECT_EQ(queue->panel_title(), "Mix");
    EXPECT_NE(dock::dock_dump_text(*ws->dock_area()).find("\"Mix\""), std::string::npos);
    QTest::keyClick(rename, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return rename.isNull(); })) << "Enter closes it";
    EXPECT_EQ(queue->panel_title(), "Mix");

    queue->open_save_preset();
    QPointer<QQuickWindow> save = panel_api::save_preset_windows().window_of(queue->panel_id());
    ASSERT_TRUE(save);
    ASSERT_TRUE(test::wait_until([&] { return save->isExposed(); }));
    type_into(save, "preset-save-field", "");
    QTest::keyClick(save, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return save.isNull(); })) << "Enter saves and closes";
    const auto presets = core::load_settings().look.bundle.panel_presets;
    ASSERT_EQ(presets.size(), 1u);
    EXPECT_EQ(presets[0].name, "Mix");
    EXPECT_EQ(presets[0].panel["panel_name"], "queue widget");
}

}  // namespace
}  // namespace zyv::workspace
