// On Wayland under KWin (session kind 1) the main window can neither place
// nor pin itself: a real window on the test's display, the bridge on a
// private bus with a stand-in KWin, and the workspace's pin and mini-player
// swap, which read the window through KWin's reports and act through the
// placement script's commands.
// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <string>
#include <vector>

#include "app/app_scene.h"
#include "app/integrations/kwin/bridge.h"
#include "app/integrations/kwin/kwin.h"
#include "app/startup/display_session.h"
#include "app/workspace/named_layouts.h"
#include "app/workspace/window_state.h"
#include "app/workspace/workspace.h"
#include "core/json/json.h"
#include "dock/dock_test_support.h"
#include "dock/tree/dock_dump.h"
#include "panel_api/windows/window_ids.h"
#include "stand_in_kwin.h"

namespace zyv::integrations::kwin {
namespace {

using namespace std::chrono_literals;
using zyv::test::leaf;
using zyv::test::stack;
using zyv::test::tabs;

core::Json dump_of(const core::dock::PanelState& center) {
    core::dock::DockAreaState state;
    state.version = 1;
    state.center = center;
    return *core::dock::dock_area_state_serialize(state);
}

class KwinWorkspace : public test_support::StandInKwinTest {
protected:
    void SetUp() override {
        ASSERT_EQ(startup::display_session_kind(), 1) << "the test runs as a Wayland session";
        StandInKwinTest::SetUp();
        set_redraw_hook([] {});
        zyv::test::register_test_kinds();
        core::update_settings([](core::Settings& s) {
            s.look = core::LookState{};
            s.look.bundle.layouts = {
                core::NamedLayout{"Full", dump_of(stack(0, {}, {tabs({leaf("full")})})),
                                  core::LayoutSize{900, 600}},
                core::NamedLayout{"Mini", dump_of(stack(0, {}, {tabs({leaf("mini")})})),
                                  core::LayoutSize{320, 200}}};
            s.look.bundle.primary_layout = "Full";
            s.look.bundle.mini_layout = "Mini";
            s.windows.placements.clear();
            s.windows.main.reset();
        });
        ::setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
        start_kwin();
        quit_ = start_bridge(BridgeOptions{address_, 15000ms, 3000ms});
        ASSERT_TRUE(await_calls(2)) << testing::PrintToString(calls());

        ws_ = new workspace::Workspace(workspace::LayoutChoice::empty(), {}, {});
        window_ = create_workspace_window(engine_, ws_);
        ASSERT_NE(window_, nullptr);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        ASSERT_TRUE(workspace::apply_named_layout(*ws_, "Full"));
        key_ = std::to_string(panel_api::window_id_of(window_));
        bind_window(window_, std::nullopt, std::nullopt);
        ASSERT_EQ(ops(poll()), (std::vector<std::string>{"bind"}));
    }
    void TearDown() override {
        delete window_;
        if (quit_) quit_();
        StandInKwinTest::TearDown();
        set_redraw_hook({});
        drop_kwin();
    }

    // The commands the script gets at its next poll.
    core::Json poll() {
        const QString tag = QStringLiteral("n%1").arg(++polls_);
        call_next(tag);
        const std::string answer = await_result(tag.toStdString());
        EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
        return core::Json::parse(answer.size() > 3 ? answer.substr(3) : "[]");
    }
    static std::vector<std::string> ops(const core::Json& commands) {
        std::vector<std::string> out;
        for (const auto& c : commands) out.push_back(c.value("op", ""));
        return out;
    }
    // KWin reports where the window is and whether it is kept above.
    void report(float x, float y, bool above) {
        const QString tag = QStringLiteral("f%1").arg(++polls_);
        call_frame(tag,
                   QString::fromStdString(
                       core::Json{{"key", key_}, {"x", x}, {"y", y}, {"above", above}}.dump()));
        ASSERT_EQ(await_result(tag.toStdString()), "ok ");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const auto at = window_position(window_);
                return at && at->x == x && at->y == y && window_above(window_) == above;
            },
            5000));
    }
    static bool qt_pinned(const QQuickWindow* w) {
        return w->flags().testFlag(Qt::WindowStaysOnTopHint);
    }

    QQmlApplicationEngine engine_;
    workspace::Workspace* ws_ = nullptr;
    QQuickWindow* window_ = nullptr;
    std::function<void()> quit_;
    std::string key_;
    int polls_ = 0;
};

TEST_F(KwinWorkspace, ThePinGoesThroughKWinAndItsAnswerIsSaved) {
    report(100, 120, false);
    workspace::toggle_pinned(*ws_);
    EXPECT_EQ(poll(),
              core::Json::parse(R"([{"op":"place","key":")" + key_ + R"(","above":true}])"));
    EXPECT_FALSE(qt_pinned(window_)) << "the window does not pin itself on Wayland";

    // The state saved is what KWin reports, origin and pin alike.
    report(140, 60, true);
    workspace::persist_window_state(*ws_);
    auto main = core::load_settings().windows.main;
    ASSERT_TRUE(main);
    EXPECT_EQ(main->x, 140);
    EXPECT_EQ(main->y, 60);
    EXPECT_TRUE(main->pinned);

    // Pinned by the desktop itself: the toggle starts from KWin's answer.
    report(140, 60, false);
    workspace::toggle_pinned(*ws_);
    EXPECT_EQ(poll(),
              core::Json::parse(R"([{"op":"place","key":")" + key_ + R"(","above":true}])"));
}

TEST_F(KwinWorkspace, TheMiniSwapPutsTheWindowBackThroughKWin) {
    report(100, 120, true);
    workspace::toggle_mini_layout(*ws_);  // Full is left where KWin says it is, pinned
    EXPECT_EQ(poll(),
              core::Json::parse(R"([{"op":"place","key":")" + key_ + R"(","above":false}])"))
        << "the mini layout has no placement yet: not pinned";
    report(600, 40, false);
    workspace::toggle_mini_layout(*ws_);  // back to Full
    EXPECT_EQ(poll(),
              core::Json::parse(R"([{"op":"place","key":")" + key_ + R"(","x":100.0,"y":120.0},)" +
                                R"({"op":"place","key":")" + key_ + R"(","above":true}])"));
    const auto placements = core::load_settings().windows.placements;
    ASSERT_TRUE(placements.contains("Mini"));
    ASSERT_TRUE(placements.at("Mini").origin);
    EXPECT_EQ(placements.at("Mini").origin->x, 600);
    EXPECT_FALSE(placements.at("Mini").pinned);
}

}  // namespace
}  // namespace zyv::integrations::kwin
