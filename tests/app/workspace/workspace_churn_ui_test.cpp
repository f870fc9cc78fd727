// A workspace window over the process services taken through what its menus
// offer, one step right after another: every built-in package applied twice
// round, with its shaders and without, the window staying on the screen;
// then a panel of every built kind added and closed at once, the next one
// added right after. The window keeps drawing its panels and no QML warning
// is logged (the test main fails the test on any).

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QScreen>
#include <QTest>

#include <set>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/package_apply.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/workspace_services.h"
#include "app/workspaces/package_store.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/tree/stack_panel.h"
#include "dock/tree/tab_panel.h"
#include "dock/tree/tiles.h"
#include "dock/view/dock_view.h"
#include "i18n/locales.h"
#include "panels/catalog/panel_catalog.h"
#include "services/player/player_rig.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using namespace testing;

// Every shown panel of the tree with the tab group that holds it.
void collect(const dock::PanelPtr& view,
             std::vector<std::pair<std::shared_ptr<dock::TabPanel>, dock::PanelPtr>>& out) {
    if (!view) return;
    if (auto group = std::dynamic_pointer_cast<dock::TabPanel>(view)) {
        for (const auto& p : group->panels()) out.emplace_back(group, p);
    } else if (auto stack = std::dynamic_pointer_cast<dock::StackPanel>(view)) {
        for (const auto& child : stack->stack_panel_children()) collect(child, out);
    } else if (auto tiles = std::dynamic_pointer_cast<dock::Tiles>(view)) {
        for (const auto& tile : tiles->tiles()) collect(tile.group, out);
    }
}

class WorkspaceChurn : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        core::set_design_mode(true);
        ASSERT_NO_FATAL_FAILURE(open(LayoutChoice::saved(), QSize(1280, 720), false,
                                     [](core::Settings& s) { s.windows.placements.clear(); }));
    }

    std::vector<std::pair<std::shared_ptr<dock::TabPanel>, dock::PanelPtr>> shown() const {
        std::vector<std::pair<std::shared_ptr<dock::TabPanel>, dock::PanelPtr>> out;
        collect(ws->dock_area()->center().view(), out);
        return out;
    }
    // The queued answers of the change, then the layout pass that places
    // (and drops) the items, then a frame drawn from them; the base's
    // settle() waits for no frame.
    void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        view->relayout_now();
        bool drawn = false;
        {
            // The connection dies with `guard`, before `drawn` does.
            QObject guard;
            QObject::connect(window, &QQuickWindow::frameSwapped, &guard, [&] { drawn = true; });
            window->requestUpdate();
            EXPECT_TRUE(test::wait_until([&] { return drawn; }));
        }
    }
};

TEST_F(WorkspaceChurn, EveryPackageTwiceRoundWithAndWithoutItsShaders) {
    const auto packages = workspaces::builtin_workspace_entries();
    ASSERT_GE(packages.size(), 2u);
    for (bool strip : {false, true}) {
        for (const auto& package : packages) {
            SCOPED_TRACE(package.name + (strip ? " without shaders" : " with shaders"));
            apply_workspace_package(*ws, package.name, strip, !strip);
            settle();
            EXPECT_FALSE(shown().empty());
            // The layout's size, as much of it as the screen has room for.
            const QRect area = window->screen()->availableGeometry();
            EXPECT_TRUE(area.contains(window->geometry()))
                << window->geometry().x() << "," << window->geometry().y() << " " << window->width()
                << "x" << window->height();
            for (const auto& [group, panel] : shown()) {
                if (panel == group->active_panel()) {
                    EXPECT_TRUE(view->panel_item(panel->panel_id())) << panel->panel_name();
                }
            }
        }
    }
}

TEST_F(WorkspaceChurn, APanelOfEveryKindAddedAndClosedAtOnce) {
    apply_workspace_package(*ws, "(Default)", false, false);
    settle();
    int kinds = 0;
    for (const panels::CatalogGroup* group : panels::catalog_menu_groups(true, false)) {
        for (const panels::CatalogItem& item : group->entries) {
            if (!item.built()) continue;
            const std::string kind(item.kind);
            SCOPED_TRACE(kind);
            std::set<std::uint64_t> before;
            for (const auto& [g, p] : shown()) before.insert(p->panel_id());
            add_catalog_panel(*ws, kind);
            std::shared_ptr<dock::TabPanel> holder;
            dock::PanelPtr added;
            for (const auto& [g, p] : shown())
                if (!before.count(p->panel_id())) std::tie(holder, added) = std::pair{g, p};
            ASSERT_TRUE(added) << "nothing was added";
            EXPECT_EQ(added->panel_name(), kind);
            settle();
            EXPECT_TRUE(view->panel_item(added->panel_id())) << "the new panel is not drawn";
            holder->close_panel(added);
            added.reset();
            ++kinds;
        }
    }
    settle();
    EXPECT_GE(kinds, 20);
}

}  // namespace
}  // namespace zyv::workspace
