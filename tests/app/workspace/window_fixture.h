#pragma once
// A main window over services of its own on memory devices, for the window
// tests on a real window system: what each fixture's set-up did alike, the
// fixture keeping only its settings and panels.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/view/dock_view.h"
#include "i18n/locales.h"
#include "panel_kit/kit_test_support.h"
#include "services/player/player_rig.h"

namespace zyv::workspace::testing {

/// What every window test needs before its first window: the locale, the
/// actions and their handlers, and the keys.
inline void prepare_program() {
    i18n::select_locale(std::string("en-CA"));
    app_actions::register_app_actions();
    app_actions::register_app_action_handlers();
    keymap::init();
}

class WorkspaceWindowTest : public ::testing::Test {
protected:
    // The locale, the actions and the keys; a fixture then sets what it
    // needs and calls open().
    void SetUp() override {
        prepare_program();
    }
    void TearDown() override { delete window; }

    /// Over the default look with no last track restored, and what
    /// `settings` changes besides: the services, a window of `layout`
    /// shown at `size` (active, or only exposed) and its dock view.
    void open(const LayoutChoice& layout, QSize size, bool activate,
              const std::function<void(core::Settings&)>& settings = {}) {
        core::update_settings([&](core::Settings& s) {
            s.look = core::LookState{};
            s.restore_last_track = false;
            if (settings) settings(s);
        });
        bundle = create_workspace_services(dir.path / "db", &owner, {devices.opener()});
        ASSERT_TRUE(bundle && bundle->context().player);
        ws = new Workspace(layout, bundle->context(), {});
        window = create_workspace_window(engine, ws);
        ASSERT_NE(window, nullptr);
        window->resize(size);
        window->show();
        if (activate) {
            window->requestActivate();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        } else {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        }
        view = test::find_named<dock::DockView>(window, "dock-area");
        ASSERT_TRUE(view);
    }

    /// The queued answers of a change, then the layout pass that places
    /// (and drops) the items, then what that pass posted.
    void settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        view->relayout_now();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    services::testing::TempDir dir;
    services::testing::MemoryDevices devices;
    QObject owner;
    std::unique_ptr<WorkspaceServices> bundle;
    QQmlApplicationEngine engine;
    Workspace* ws = nullptr;
    QQuickWindow* window = nullptr;
    dock::DockView* view = nullptr;
};

}  // namespace zyv::workspace::testing
