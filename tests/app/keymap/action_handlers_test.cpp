// The application action handlers: their order, the clamps of the stepping
// actions, what works without a main window, and the targets that wait for
// their owners.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include "app/actions/action_handlers.h"
#include "app/actions/action_targets.h"
#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/keymap/keymap_table.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "panel_kit/actions/action_registry.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/kit_test_support.h"

namespace zyv::app_actions {
namespace {

const bool kHome = !core::testing::temp_home().empty();

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

class Handlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        register_app_actions();
        register_app_action_handlers();
        keymap::init();
    }
};

TEST_F(Handlers, NinetyEightInTheirOrder) {
    const auto list = handler_order();
    ASSERT_EQ(list.size(), 98u);
    EXPECT_EQ(list[0], "zyv::Quit");
    EXPECT_EQ(list[1], "zyv::CloseWindow");
    EXPECT_EQ(list[2], "zyv::MenuCommand");
    EXPECT_EQ(list[23], "zyv::IncreaseFontSize");
    EXPECT_EQ(list[52], "zyv::SleepOff");
    EXPECT_EQ(list[76], "zyv::ToggleTheme");
    EXPECT_EQ(list[97], "zyv::ClosePanelAction");
    // Every action of the table has one but the eight the focused element runs.
    std::size_t without = 0;
    for (const keymap::KeymapRow& row : keymap::keymap_table())
        if (std::find(list.begin(), list.end(), row.action) == list.end()) {
            ++without;
            EXPECT_TRUE(row.by_id_blocked() && row.id != "close_panel") << row.id;
        }
    EXPECT_EQ(without, 7u);
}

// Dispatched in a window that does not have the focus (a client names it):
// that window closes, not the focused one, which may be the last main window.
TEST_F(Handlers, CloseWindowClosesTheWindowItWasDispatchedIn) {
    QQuickWindow named, focused;
    for (QQuickWindow* w : {&named, &focused}) {
        w->resize(200, 100);
        w->show();
        ASSERT_TRUE(test::wait_until([&] { return w->isExposed(); }));
    }
    focused.requestActivate();
    ASSERT_TRUE(test::wait_until([&] { return focused.isActive(); }));
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::CloseWindow", named.contentItem()));
    settle();
    EXPECT_FALSE(named.isVisible());
    EXPECT_TRUE(focused.isVisible());
}

TEST_F(Handlers, SteppingActionsClamp) {
    struct Case {
        float from;
        int step;
        float to;
    };
    for (Case c : {Case{16, +1, 17}, Case{20, +1, 20}, Case{12, -1, 12}, Case{12.5f, -1, 12}})
        EXPECT_FLOAT_EQ(next_font_size(c.from, c.step), c.to) << c.from << " " << c.step;
    for (Case c : {Case{0.98f, +1, 1.0f}, Case{0.02f, -1, 0.0f}, Case{0.5f, +1, 0.55f},
                   Case{1.0f, +1, 1.0f}})
        EXPECT_FLOAT_EQ(next_volume(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST_F(Handlers, RenameTrackReadsItsTrackFromTheTextAndDeclinesWithoutOne) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> id;
    };
    for (Case c :
         {Case{"42", 42}, Case{" 7 ", 7}, Case{"-3", -3}, Case{"", std::nullopt},
          Case{"4x", std::nullopt}, Case{"\"5\"", std::nullopt}, Case{"1.5", std::nullopt}})
        EXPECT_EQ(rename_track_id(c.text), c.id) << c.text;
    // No text and no window whose selection could name a track: the key goes on.
    EXPECT_FALSE(panel_kit::dispatch_action("zyv::RenameTrack", nullptr));
    EXPECT_TRUE(panel_kit::dispatch_action_value({"zyv::RenameTrack", "42"}, nullptr));
    settle();
}

TEST_F(Handlers, FontSizeWorksWithoutAWindowAndIsStored) {
    design::set_app_font_size(19.0f);
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::IncreaseFontSize", nullptr));
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::IncreaseFontSize", nullptr));
    EXPECT_FLOAT_EQ(design::app_font_size(), 20.0f);
    EXPECT_FLOAT_EQ(core::load_settings().app_font_size, 20.0f);
    ASSERT_TRUE(panel_kit::dispatch_action("zyv::ResetFontSize", nullptr));
    EXPECT_FLOAT_EQ(core::load_settings().app_font_size, 16.0f);
    settle();
}

TEST_F(Handlers, WorkspaceActionsDoNothingWithoutAWindow) {
    // Taken (the key is consumed), nothing to act on, nothing fails.
    EXPECT_TRUE(panel_kit::dispatch_action("zyv::TogglePlayback", nullptr));
    EXPECT_TRUE(panel_kit::dispatch_action("zyv::NextTrack", nullptr));
    settle();
    EXPECT_TRUE(panel_kit::dispatch_action("zyv::TogglePostShader", nullptr));
    EXPECT_TRUE(core::load_settings().post_shader.enabled);
    EXPECT_TRUE(panel_kit::dispatch_action("zyv::TogglePostShader", nullptr));
    EXPECT_FALSE(core::load_settings().post_shader.enabled);
    settle();
}

TEST_F(Handlers, UnbuiltTargetsDeclineUntilInstalled) {
    EXPECT_FALSE(action_available("zyv::OpenStats"));
    EXPECT_FALSE(panel_kit::dispatch_action("zyv::OpenStats", nullptr)) << "the key goes on";
    EXPECT_FALSE(panel_kit::dispatch_by_id("open_stats", nullptr));
    bool listed = false;
    for (const auto& t : pending_targets()) listed |= t.action == "zyv::OpenStats";
    EXPECT_TRUE(listed);

    int opened = 0;
    workspace::Workspace* seen = reinterpret_cast<workspace::Workspace*>(1);
    install_action_target("zyv::OpenConsole", [&](workspace::Workspace* w) {
        ++opened;
        seen = w;
    });
    EXPECT_TRUE(action_available("zyv::OpenConsole"));
    EXPECT_TRUE(panel_kit::dispatch_by_id("open_console", nullptr));
    EXPECT_EQ(opened, 0) << "after the current event";
    settle();
    EXPECT_EQ(opened, 1) << "the console opens without a main window";
    EXPECT_EQ(seen, nullptr);

    // A workspace target waits for a main window.
    install_action_target("zyv::OpenAbout", [&](workspace::Workspace*) { ++opened; });
    EXPECT_TRUE(panel_kit::dispatch_action("zyv::OpenAbout", nullptr));
    settle();
    EXPECT_EQ(opened, 1);
    install_action_target("zyv::OpenConsole", {});
    install_action_target("zyv::OpenAbout", {});
    EXPECT_FALSE(action_available("zyv::OpenConsole"));
}

TEST_F(Handlers, MenuActionsFollowTheirRows) {
    using panel_kit::MenuAction;
    using panel_kit::MenubarCommand;
    // Help links are build options, empty here.
    EXPECT_FALSE(action_available("zyv::ReportIssue"));
    EXPECT_FALSE(panel_kit::dispatch_action("zyv::OpenChat", nullptr));
    EXPECT_TRUE(action_available("zyv::ToggleMenubar"));
    EXPECT_TRUE(action_available("zyv::SleepOff"));
    EXPECT_FALSE(
        workspace::menubar_command_available(MenubarCommand{MenuAction::open_stats, 0, {}}));
    EXPECT_TRUE(workspace::menubar_command_available(MenubarCommand{MenuAction::sleep, 2, {}}));
    EXPECT_FALSE(
        workspace::menubar_command_available(MenubarCommand{MenuAction::add_panel, 0, "no-kind"}));
    // A command text with no main window open does nothing.
    workspace::run_menu_command("layout-apply:Evening: late");
    workspace::run_menu_command("next");
    settle();
}

// "panel:" and "panel-window:" name any kind of the panel catalogue; the
// experimental group counts only while it is shown, and the source browser
// counts with plugins off too (only the menus leave it out then).
TEST_F(Handlers, PanelCommandsNameCatalogueKindsTheExperimentalOnesOnlyWhenShown) {
    struct Case {
        const char* kind;
        bool experimental, plugins, named;
    };
    const Case cases[] = {
        {"spectrum", false, false, true},      {"source browser", false, false, true},
        {"source browser", false, true, true}, {"particles", false, true, false},
        {"particles", true, false, true},      {"Spectrum", false, false, false},
        {"StackPanel", true, true, false},
    };
    for (const Case& c : cases) {
        core::set_experimental(c.experimental);
        core::set_plugins_enabled(c.plugins);
        EXPECT_EQ(workspace::command_panel_kind(c.kind), c.named)
            << c.kind << " experimental " << c.experimental << " plugins " << c.plugins;
    }
    core::set_experimental(false);
    core::set_plugins_enabled(false);
}

}  // namespace
}  // namespace zyv::app_actions
