// The debug methods that work on a workspace window, against real main
// windows on the offscreen platform: the dock tree of the one activated last
// (a tool window in front does not hide it, the settings window does), the
// package switch, and a docked panel popped out and docked back by clicks
// alone.

#include <gtest/gtest.h>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/actions/action_handlers.h"
#include "app/actions/action_targets.h"
#include "app/actions/app_actions.h"
#include "app/control/app_commands.h"
#include "app/control/debug_methods.h"
#include "app/control/interface_driver.h"
#include "app/settings_window/settings_window.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "app/workspace/workspace.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "dock/tree/invalid_panel.h"
#include "dock/tree/tab_panel.h"
#include "ipc/json.h"
#include "ipc/method_table.h"
#include "panel_api/test_panel.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/windows/window_registry.h"

namespace zyv::control {
namespace {

using ipc::Json;

Json call(std::string_view method, const Json& params = Json::object()) {
    AppCommands commands;
    UiDriver driver;
    auto answer = ipc::dispatch_ipc_command(method, params, commands, &driver);
    if (answer) return *answer;
    return Json{
        {"error", Json{{"code", answer.error().code}, {"message", answer.error().message}}}};
}

Json error(std::int64_t code, std::string message) {
    return Json{{"error", Json{{"code", code}, {"message", std::move(message)}}}};
}

// Whether any text of the tree is `text` (a panel's kind is one).
bool holds_text(const Json& value, std::string_view text) {
    if (value.is_string()) return value.get<std::string>() == text;
    if (!value.is_structured()) return false;
    for (const auto& child : value)
        if (holds_text(child, text)) return true;
    return false;
}

// A panel of a kind this build lacks: its placeholder keeps the record, so
// the kind shows in the dump.
void add_placeholder(QQuickWindow* window, const std::string& kind) {
    core::dock::PanelState record;
    record.panel_name = kind;
    record.info = core::dock::PanelPayload{core::Json::object()};
    workspace::workspace_of(window)->handles().main_tabs->add_panel(
        dock::InvalidPanel::create(kind, record));
}

// A root stack holding one tab group with a placeholder of `kind`.
core::Json layout_with(const std::string& kind) {
    return core::Json::parse(R"({"version": 1, "center": {"panel_name": "StackPanel", "children": [
        {"panel_name": "TabPanel", "children": [
            {"panel_name": ")" +
                             kind + R"(", "children": [], "info": {"panel": {}}}],
         "info": {"tabs": {"active_index": 0}}}],
        "info": {"stack": {"sizes": [40.0], "axis": 1}}}})");
}

void activate(QWindow* window) {
    window->requestActivate();
    ASSERT_TRUE(test::wait_until([&] { return window->isActive(); }));
}

// A click at the centre of the named item, through the driver.
Json click_on(QQuickWindow* window, const char* name, const char* button = "left") {
    QQuickItem* item = nullptr;
    const bool shown = test::wait_until([&] {
        item = test::find_named(window, name);
        return item && item->isVisible() && item->width() > 0;
    });
    if (!shown) return Json(std::string("no ") + name);
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return call("debug.click", Json{{"x", at.x()},
                                    {"y", at.y()},
                                    {"button", button},
                                    {"window", *panel_kit::window_id(window)}});
}

class WorkspaceDebug : public ::testing::Test {
protected:
    QQuickWindow* open() {
        QQuickWindow* w = startup::open_main_window(engine_, workspace::LayoutChoice::empty(),
                                                    std::nullopt, std::nullopt);
        EXPECT_TRUE(w);
        if (w) {
            EXPECT_TRUE(test::wait_until([&] { return w->isExposed(); }));
        }
        return w;
    }
    void TearDown() override {
        for (QQuickWindow* w : startup::open_main_windows()) w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQmlApplicationEngine engine_;
};

TEST_F(WorkspaceDebug, PanelsAnswerTheWorkspaceWindowActivatedLast) {
    EXPECT_EQ(call("debug.panels"), error(-32000, "no workspace window open"));
    QQuickWindow* plain = open();
    QQuickWindow* holding = open();
    ASSERT_TRUE(plain && holding);
    add_placeholder(holding, "status");

    activate(plain);
    const Json empty = call("debug.panels");
    ASSERT_TRUE(empty.contains("center")) << empty;
    EXPECT_FALSE(holds_text(empty, "status")) << empty;
    activate(holding);
    const Json tree = call("debug.panels");
    EXPECT_TRUE(holds_text(tree, "status")) << tree;
    EXPECT_EQ(tree.begin().key(), "version") << "the layout dump's own order";

    // A tool window in front is not a workspace: the one behind it answers.
    panel_api::ChildWindowRequest request;
    request.title = "zyv - Tool";
    request.size = QSizeF(300, 200);
    QQuickWindow* tool = panel_api::open_child_window(request);
    ASSERT_TRUE(tool);
    activate(tool);
    EXPECT_EQ(call("debug.panels"), tree);
    delete tool;

    // The settings window in front has no dock, and the workspaces behind it
    // are not the window in front: neither method reaches them unless asked
    // by id. Once a workspace window is activated again it answers.
    const Json no_milkdrop = call("debug.milkdrop");
    ASSERT_EQ(no_milkdrop, error(-32000, "no Milkdrop panel in the front workspace"));
    QQuickWindow* settings =
        settings_window::open_settings_window(workspace::workspace_of(holding)->context());
    ASSERT_TRUE(settings);
    activate(settings);
    EXPECT_EQ(call("debug.panels"), error(-32000, "no workspace window open"));
    EXPECT_EQ(call("debug.milkdrop"), error(-32000, "no workspace window open"));
    // A tool window (a panel's pop-out) activated after the settings window is
    // in front: the workspace it belongs to answers again.
    QQuickWindow* popped = panel_api::open_child_window(request);
    ASSERT_TRUE(popped);
    activate(popped);
    EXPECT_EQ(call("debug.panels"), tree);
    delete popped;
    EXPECT_EQ(call("debug.panels"), error(-32000, "no workspace window open"));
    EXPECT_EQ(
        front_workspace_window(workspace::workspace_of(holding)->window_id()).value_or(nullptr),
        workspace::workspace_of(holding));
    activate(holding);
    EXPECT_EQ(call("debug.panels"), tree);
    EXPECT_EQ(call("debug.milkdrop"), no_milkdrop);
    settings->close();
    QCoreApplication::processEvents();

    activate(plain);
    EXPECT_EQ(call("debug.panels"), empty);
    // By id: that window, wherever it stands in the list.
    const auto* held = workspace::workspace_of(holding);
    auto by_id = front_workspace_window(held->window_id());
    ASSERT_TRUE(by_id);
    EXPECT_EQ(*by_id, held);
    EXPECT_EQ(front_workspace_window(*panel_kit::window_id(plain)).value_or(nullptr),
              workspace::workspace_of(plain));
    const auto none = front_workspace_window(0);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().message, "no workspace window open");
    plain->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(call("debug.panels"), tree) << "the one left open";
    holding->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(call("debug.panels"), error(-32000, "no workspace window open"));
}

// A client names the window an action is dispatched in while another one has
// the focus: the action acts there, as its key pressed in that window would.
TEST_F(WorkspaceDebug, ActionsActInTheWindowTheyAreDispatchedIn) {
    app_actions::register_app_actions();
    app_actions::register_app_action_handlers();
    QQuickWindow* focused = open();
    QQuickWindow* named = open();
    ASSERT_TRUE(focused && named);
    activate(focused);
    const auto id = [](QQuickWindow* w) { return *panel_kit::window_id(w); };

    std::vector<workspace::Workspace*> seen;
    app_actions::install_action_target("zyv::OpenAbout",
                                       [&](workspace::Workspace* w) { seen.push_back(w); });
    for (QQuickWindow* w : {named, focused}) {
        ASSERT_EQ(call("debug.action", Json{{"name", "zyv::OpenAbout"}, {"window", id(w)}}),
                  Json(nullptr));
        ASSERT_TRUE(test::wait_until([&] { return !seen.empty(); }));
        EXPECT_EQ(seen.back(), workspace::workspace_of(w));
        seen.clear();
    }
    app_actions::install_action_target("zyv::OpenAbout", {});

    // Closing the named window leaves the focused one (the last main window
    // closing would quit).
    QPointer<QQuickWindow> closing = named;
    ASSERT_EQ(call("debug.action", Json{{"name", "zyv::CloseWindow"}, {"window", id(named)}}),
              Json(nullptr));
    ASSERT_TRUE(test::wait_until([&] { return !closing || !closing->isVisible(); }));
    EXPECT_TRUE(focused->isVisible());
}

TEST_F(WorkspaceDebug, TheNamedPackageIsCheckedThenAppliedToTheFrontWindowOnly) {
    core::WorkspaceBundle stored;
    stored.name = "Probe Look";
    stored.layouts.push_back(core::NamedLayout{"Probe", layout_with("lyrics"), std::nullopt});
    stored.primary_layout = "Probe";
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), stored));

    QQuickWindow* back = open();
    QQuickWindow* front = open();
    ASSERT_TRUE(back && front);
    activate(back);
    activate(front);
    const auto* back_space = workspace::workspace_of(back);
    const auto* front_space = workspace::workspace_of(front);
    const Json before = call("debug.panels");
    ASSERT_FALSE(holds_text(before, "lyrics"));

    struct Refusal {
        Json params;
        Json answer;
    } refusals[] = {
        {Json{{"name", 5}}, error(-32602, "invalid params: workspace takes {\"name\"}")},
        {Json::object(), error(-32602, "invalid params: workspace takes {\"name\"}")},
        {Json{{"name", "probe look"}}, error(-32000, "no workspace named probe look")},
        {Json{{"name", "No \"Such\""}}, error(-32000, "no workspace named No \"Such\"")},
    };
    for (const auto& r : refusals)
        EXPECT_EQ(call("debug.workspace", r.params), r.answer) << r.params;
    EXPECT_EQ(call("debug.panels"), before) << "a refusal switches nothing";
    EXPECT_EQ(front_space->primary_layout_name(), std::nullopt);

    EXPECT_EQ(call("debug.workspace", Json{{"name", "Probe Look"}}), Json(nullptr));
    EXPECT_EQ(front_space->primary_layout_name(), "Probe");
    EXPECT_TRUE(holds_text(call("debug.panels"), "lyrics")) << "the package's layout is in force";
    EXPECT_EQ(back_space->primary_layout_name(), std::nullopt) << "only the front window switches";
    activate(back);
    EXPECT_FALSE(holds_text(call("debug.panels"), "lyrics"));
}

// A package compiled in and never saved is found all the same (checked on
// the first one when the build carries any).
TEST_F(WorkspaceDebug, ABuiltInPackageNeedsNoStoredCopy) {
    const auto builtins = workspaces::builtin_workspace_entries();
    if (!builtins.empty()) {
        const auto& entry = builtins.front();
        ASSERT_FALSE(workspaces::read_workspace_entry(entry)) << entry.name << " is stored";
        QQuickWindow* w = open();
        ASSERT_TRUE(w);
        activate(w);
        const auto bundle = workspaces::load_workspace_package(entry.name);
        ASSERT_TRUE(bundle);
        EXPECT_EQ(call("debug.workspace", Json{{"name", entry.name}}), Json(nullptr));
        EXPECT_EQ(workspace::workspace_of(w)->primary_layout_name(), bundle->primary_layout);
    }
    EXPECT_EQ(call("debug.workspace", Json{{"name", ""}}), error(-32000, "no workspace named "));
}

TEST_F(WorkspaceDebug, ADockedPanelPopsOutAndDocksBackByClicks) {
    core::set_design_mode(true);
    QQuickWindow* main = open();
    ASSERT_TRUE(main);
    auto* space = workspace::workspace_of(main);
    // Two tabs, so the group stays to take the panel back.
    auto panel = std::make_shared<panel_api::testing::TestPanel>(space->context());
    panel->title = "Probe";
    auto other = std::make_shared<panel_api::testing::TestPanel>(space->context());
    other->title = "Other";
    space->handles().main_tabs->add_panel(panel);
    space->handles().main_tabs->add_panel(other);
    space->refresh_view();
    activate(main);
    ASSERT_EQ(call("debug.windows")["windows"].size(), 1u);
    if (const char* keep = std::getenv("ZYV_SHOTS"))
        test::grab_window(main).save(QString(keep) + "/docked.png");

    // The first tab's menu, then its Pop Out row.
    EXPECT_EQ(click_on(main, "tab-0", "right"), Json(nullptr));
    if (const char* keep = std::getenv("ZYV_SHOTS")) {
        test::wait_until([&] { return test::find_named(main, "panel-pop-out") != nullptr; });
        test::grab_window(main).save(QString(keep) + "/menu.png");
    }
    EXPECT_EQ(click_on(main, "panel-pop-out"), Json(nullptr));
    Json windows;
    ASSERT_TRUE(test::wait_until([&] {
        windows = call("debug.windows")["windows"];
        return windows.size() == 2;
    })) << windows;
    EXPECT_EQ(windows[1]["title"], "zyv - Probe");
    EXPECT_EQ(space->handles().main_tabs->panels().size(), 1u) << "the panel left the dock";
    auto* popout =
        qobject_cast<QQuickWindow*>(panel_kit::window_by_id(windows[1]["id"].get<std::uint64_t>()));
    ASSERT_TRUE(popout);
    const QImage shot = test::grab_window(popout);
    if (const char* keep = std::getenv("ZYV_SHOTS")) shot.save(QString(keep) + "/popout.png");
    // The pop-out in front leaves the workspace it came from answering.
    const Json behind = call("debug.panels");
    ASSERT_TRUE(behind.contains("center")) << behind;
    activate(popout);
    EXPECT_EQ(call("debug.panels"), behind);

    // Its own menu offers Dock Back.
    EXPECT_EQ(click_on(popout, "test-panel-view", "right"), Json(nullptr));
    EXPECT_EQ(click_on(popout, "panel-dock-back"), Json(nullptr));
    EXPECT_TRUE(test::wait_until([&] { return call("debug.windows")["windows"].size() == 1; }));
    ASSERT_EQ(space->handles().main_tabs->panels().size(), 2u);
    EXPECT_EQ(space->handles().main_tabs->panels().back(), panel) << "back in its group";
    core::set_design_mode(false);
}

}  // namespace
}  // namespace zyv::control

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zyv::test::fail_on_qml_warnings();
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    QGuiApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
