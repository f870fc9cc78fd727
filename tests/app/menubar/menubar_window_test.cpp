// A real main window driven by key events: the Alt tap and arrows open the
// Application menu, a letter opens its menu, a narrow window shows the menu
// button, a hidden bar shows while Alt is held and pins on a double tap,
// Space and Ctrl+Right reach the player while Space types in a text field,
// and an override in settings.json rebinds a key. Pictures of the open
// menus go to the build folder.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <mutex>

#include "app/actions/action_handlers.h"
#include "app/actions/action_targets.h"
#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/startup/design_state.h"
#include "app/startup/main_window.h"
#include "app/startup/updates.h"
#include "app/workspace/menubar/menubar_commands.h"
#include "app/workspace/menubar/menubar_controller.h"
#include "app/workspace/workspace.h"
#include "app/workspace/workspace_dialogs.h"
#include "base/log.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "i18n/messages.h"
#include "panel_api/helpers/view_objects.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/kit_test_support.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"
#include "services/selection/selection.h"

namespace zyv {
namespace {

using workspace::MenubarController;

class Ran {
public:
    Ran() {
        base::set_log_level(base::LogLevel::Debug);
        base::set_log_sink([this](const base::LogRecord& r) {
            if (r.target != "zyv::keymap") return;
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(r.text));
        });
    }
    ~Ran() {
        base::set_log_sink({});
        base::set_log_level(base::LogLevel::Info);
    }
    bool has(const std::string& part) {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

void settle(int ms = 60) {
    QTest::qWait(ms);
}

void tap_alt(QWindow* w) {
    QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
    settle();
}

// The window point at the middle of `item`.
QPoint centre(QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// A main window of the empty layout shown at 1280 × 720, into `w`, and its
// bar, into `bar`.
void open_window(QQmlApplicationEngine& engine, QQuickWindow*& w, MenubarController*& bar) {
    w = startup::open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt,
                                  std::nullopt);
    ASSERT_NE(w, nullptr);
    w->resize(1280, 720);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    bar = w->findChild<MenubarController*>();
    ASSERT_NE(bar, nullptr);
}

void save(QQuickWindow* w, const char* name) {
    const QImage image = w->grabWindow();
    image.save(QString(ZYV_BINARY_DIR) + "/menubar-" + name + ".png");
}

TEST(MenubarWindow, KeysDriveTheBarAndThePlayer) {
    // A rebind stored before the keys are installed.
    core::update_settings([](core::Settings& s) {
        s.keymap = {{"volume_down", {"ctrl-down"}}};
        s.look.bundle.appearance.hide_menubar = false;
    });
    core::set_hide_menubar(false);
    app_actions::register_app_actions();
    app_actions::register_app_action_handlers();
    keymap::init();

    QQmlApplicationEngine engine;
    QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::empty(),
                                                std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    w->resize(1280, 720);
    w->show();
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* bar = w->findChild<MenubarController*>();
    ASSERT_NE(bar, nullptr);
    auto* ws = workspace::workspace_of(w);
    ASSERT_NE(ws, nullptr);
    settle(200);
    ASSERT_FALSE(bar->compact());
    // A refresh that changes nothing it shows announces nothing.
    QSignalSpy notices(bar, &MenubarController::changed);
    bar->refresh();
    EXPECT_EQ(notices.count(), 0);

    // Alt, Down: the Application menu at its first entry.
    tap_alt(w);
    EXPECT_TRUE(bar->keyboard_mode());
    EXPECT_GE(notices.count(), 1);
    EXPECT_EQ(bar->open_menu(), -1) << "a tap highlights nothing";
    QTest::keyClick(w, Qt::Key_Down);
    settle();
    EXPECT_EQ(bar->open_menu(), 0);
    auto* popup = test::find_named<QQuickItem>(w, "menu-popup-0");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_NE(test::find_named<QQuickItem>(popup, "menu-entry-0"), nullptr) << "Settings";
    save(w, "application");
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(bar->keyboard_mode());

    // A letter opens its menu; the Panels menu with a group open shows a
    // shortcut, a check mark and rows not available in this build.
    tap_alt(w);
    QTest::keyClick(w, Qt::Key_L);
    settle();
    EXPECT_EQ(bar->open_menu(), 1) << "L opens Library";
    {
        auto* title = test::find_named<QQuickItem>(w, "menu-title-1");
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(popup->mapToScene({0, 0}).x(), title->mapToScene({0, 0}).x(), 0.5)
            << "the drop-down stands under its title";
        EXPECT_NEAR(popup->y(), 30.0, 0.5);
    }
    QTest::keyClick(w, Qt::Key_N);
    settle();
    EXPECT_EQ(bar->open_menu(), 5) << "N opens Panels";
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Down);  // from Design Mode past Presets to Application
    QTest::keyClick(w, Qt::Key_Right);
    settle(200);
    EXPECT_EQ(bar->submenu_item(), 3);
    save(w, "panels");
    const QVariantList panels = bar->menu_rows_view();
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_TRUE(panels[0].toMap()["checked"].toBool()) << "design mode is on";
    EXPECT_EQ(panels[0].toMap()["hint"].toString(), "Ctrl+Shift+D");
    tap_alt(w);
    EXPECT_FALSE(bar->keyboard_mode());

    // The Library menu: Power Search and the passes wait for their windows.
    tap_alt(w);
    QTest::keyClick(w, Qt::Key_L);
    settle(200);
    save(w, "library");
    bool disabled = false;
    for (const QVariant& row : bar->menu_rows_view())
        disabled |= row.toMap()["kind"] == "action" && !row.toMap()["enabled"].toBool();
    EXPECT_TRUE(disabled);
    tap_alt(w);

    // At 300 px the menu button stands for the six titles.
    w->resize(300, 500);
    EXPECT_TRUE(test::wait_until([&] { return bar->compact(); }, 3000));
    auto* button = test::find_named<QQuickItem>(w, "menu-button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    tap_alt(w);
    EXPECT_TRUE(bar->root_list_open());
    QTest::keyClick(w, Qt::Key_Right);
    settle(150);
    EXPECT_EQ(bar->open_menu(), 0);
    save(w, "compact");
    tap_alt(w);
    w->resize(1280, 720);
    EXPECT_TRUE(test::wait_until([&] { return !bar->compact(); }, 3000));

    // A hidden bar shows while Alt is held and pins on a double tap.
    core::set_hide_menubar(true);
    bar->refresh();
    settle();
    EXPECT_FALSE(bar->revealed());
    QTest::keyPress(w, Qt::Key_Alt, Qt::AltModifier);
    settle();
    EXPECT_TRUE(bar->revealed());
    EXPECT_NE(test::find_named<QQuickItem>(w, "menubar-reveal"), nullptr);
    QTest::qWait(450);
    QTest::keyRelease(w, Qt::Key_Alt, Qt::NoModifier);
    settle();
    EXPECT_FALSE(bar->revealed()) << "a long press is no tap";
    tap_alt(w);
    tap_alt(w);
    EXPECT_TRUE(bar->pinned());
    EXPECT_TRUE(bar->revealed());
    EXPECT_TRUE(bar->keyboard_mode());
    save(w, "pinned");
    QTest::keyClick(w, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(bar->pinned());
    EXPECT_FALSE(bar->revealed());
    core::set_hide_menubar(false);
    bar->refresh();

    // Space and Ctrl+Right on the dock reach the player.
    Ran ran;
    QTest::keyClick(w, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_Right, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(ran.has("space ran zyv::TogglePlayback"));
    EXPECT_TRUE(ran.has("ctrl-right ran zyv::NextTrack"));

    // Space in a text field declaring SearchInput types a blank.
    ran.clear();
    workspace::open_save_layout_dialog(*ws);
    settle(200);
    QTest::keyClick(w, Qt::Key_A);
    QTest::keyClick(w, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_B);
    settle();
    ASSERT_TRUE(ws->dialog());
    EXPECT_EQ(ws->dialog()->input, "a b");
    EXPECT_FALSE(ran.has("TogglePlayback"));
    QTest::keyClick(w, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(ws->dialog());

    // The override: Ctrl+Down turns the one player down a notch.
    services::Player* player = ws->context().player.data();
    ASSERT_NE(player, nullptr);
    player->set_volume(0.5f);
    QTest::keyClick(w, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(test::wait_until(
        [&] { return std::abs(player->transport_snapshot().volume - 0.45f) < 1e-4; }, 2000))
        << player->transport_snapshot().volume;

    // Command texts reach the frontmost workspace after the current event.
    workspace::run_menu_command("sleep:30");
    EXPECT_TRUE(
        test::wait_until([&] { return player->sleep_timer_remaining().has_value(); }, 2000));
    EXPECT_NEAR(std::chrono::duration<double>(*player->sleep_timer_remaining()).count(), 1800, 5);
    workspace::run_menu_command("sleep:off");
    EXPECT_TRUE(test::wait_until([&] { return !player->sleep_timer_remaining(); }, 2000));
    workspace::run_menu_command("layout-save-new");
    EXPECT_TRUE(test::wait_until([&] { return ws->dialog().has_value(); }, 2000));
    EXPECT_EQ(ws->dialog()->kind, workspace::WorkspaceDialog::Kind::save_layout);
    ws->close_dialog();
    workspace::run_menu_command("plugin-panel:no-slash");
    workspace::run_menu_command("layout-new");  // no payload: not a special form
    settle(100);
    EXPECT_FALSE(ws->dialog());

    w->close();
    QCoreApplication::processEvents();
}

// The pointer alone: resting on a menu's row that opens a submenu opens that
// one, in a window that does not stand at the screen's corner.
TEST(MenubarWindow, TheRowUnderThePointerOpensItsSubmenu) {
    core::set_hide_menubar(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::empty(),
                                                std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    w->setPosition(160, 140);
    w->resize(1280, 720);
    w->show();
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* bar = w->findChild<MenubarController*>();
    ASSERT_NE(bar, nullptr);
    settle(200);
    auto* title = test::find_named<QQuickItem>(w, "menu-title-4");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(title));
    settle();
    ASSERT_EQ(bar->open_menu(), 4) << "Workspace";
    auto* popup = test::find_named<QQuickItem>(w, "menu-popup-0");
    ASSERT_NE(popup, nullptr);
    // Apply Workspace, Save Workspace, then the three layout rows after the
    // import row and the heading; each in turn, and back to the first.
    for (int item : {0, 1, 4, 5, 6, 0}) {
        auto* row = test::find_named<QQuickItem>(popup, QString("menu-entry-%1").arg(item));
        ASSERT_NE(row, nullptr) << item;
        QTest::mouseMove(w, centre(row) + QPoint(0, 1));
        settle(100);
        EXPECT_EQ(bar->submenu_item(), item) << "rested on row " << item;
    }
    w->close();
    QCoreApplication::processEvents();
}

// The pointer alone: a click on a submenu's entry runs it, as Return would.
TEST(MenubarWindow, AClickOnAnEntryRunsIt) {
    core::set_hide_menubar(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = startup::open_main_window(engine, workspace::LayoutChoice::empty(),
                                                std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    w->setPosition(160, 140);
    w->resize(1280, 720);
    w->show();
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* bar = w->findChild<MenubarController*>();
    ASSERT_NE(bar, nullptr);
    auto* ws = workspace::workspace_of(w);
    ASSERT_NE(ws, nullptr);
    settle(200);
    auto* title = test::find_named<QQuickItem>(w, "menu-title-4");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(title));
    settle();
    ASSERT_EQ(bar->open_menu(), 4) << "Workspace";
    auto* popup = test::find_named<QQuickItem>(w, "menu-popup-0");
    ASSERT_NE(popup, nullptr);
    // Rows are made anew when what they show changes: each is looked up
    // again after a step.
    auto* apply = test::find_named<QQuickItem>(popup, "menu-entry-0");
    ASSERT_NE(apply, nullptr);
    const QPoint apply_at = centre(apply);
    QTest::mouseMove(w, apply_at);
    settle(100);
    ASSERT_EQ(bar->submenu_item(), 0) << "Apply Workspace";
    auto* sub = test::find_named<QQuickItem>(w, "menu-popup-1");
    ASSERT_NE(sub, nullptr);
    auto* entry = test::find_named<QQuickItem>(sub, "package-0");
    ASSERT_NE(entry, nullptr);
    const QPoint entry_at = centre(entry);
    // Across to the submenu along the opener's row, then down to the entry.
    QTest::mouseMove(w, QPoint(entry_at.x(), apply_at.y()));
    settle(100);
    QTest::mouseMove(w, entry_at);
    settle(100);
    ASSERT_EQ(bar->submenu_item(), 0) << "the submenu stays open on its way";
    entry = test::find_named<QQuickItem>(sub, "package-0");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(centre(entry), entry_at);
    QTest::mouseClick(w, Qt::LeftButton, {}, entry_at);
    settle();
    EXPECT_EQ(bar->open_menu(), -1) << "the menu closes";
    EXPECT_TRUE(ws->dialog()) << "the entry ran: the apply dialog is up";
    w->close();
    QCoreApplication::processEvents();
}

// The update chip: shown while a newer release is offered, naming it in its
// tip; a press opens the about window, the close icon puts that version
// aside for good, and a later release brings the chip back in an open window.
TEST(MenubarWindow, TheUpdateChipOpensAboutOrPutsTheVersionAside) {
    core::set_hide_menubar(false);
    int about = 0;
    app_actions::install_action_target("zyv::OpenAbout", [&](workspace::Workspace*) { ++about; });
    core::Settings s;
    s.session.update_cache = core::UpdateCache{1, "900.0.0", "p"};
    startup::updates::reconcile_update_cache(s);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    auto shown_chip = [&]() -> QQuickItem* {
        auto* chip = test::find_named<QQuickItem>(w, "update-chip");
        return chip && chip->isVisible() && chip->parentItem()->isVisible() ? chip : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_chip() != nullptr; }));
    EXPECT_EQ(bar->status_cached().value("updateTip").toString(), "Version 900.0.0 is available");
    EXPECT_EQ(bar->status_cached().value("updateText").toString(), "Update Available");
    save(w, "update-chip");
    // The chip's text half, away from the close icon.
    QQuickItem* chip = shown_chip();
    QTest::mousePress(w, Qt::LeftButton, {},
                      chip->mapToScene(QPointF(6, chip->height() / 2)).toPoint());
    QTest::mouseRelease(w, Qt::LeftButton, {},
                        chip->mapToScene(QPointF(6, chip->height() / 2)).toPoint());
    EXPECT_EQ(about, 1);
    EXPECT_TRUE(shown_chip()) << "opening the about window keeps the notice";
    auto* dismiss = test::find_named<QQuickItem>(w, "update-chip-dismiss");
    ASSERT_NE(dismiss, nullptr);
    QTest::mousePress(w, Qt::LeftButton, {}, centre(dismiss));
    QTest::mouseRelease(w, Qt::LeftButton, {}, centre(dismiss));
    EXPECT_EQ(about, 1) << "the close icon does not open the about window";
    EXPECT_FALSE(startup::updates::available_update());
    EXPECT_EQ(core::load_settings().session.update_dismissed, "900.0.0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_chip() == nullptr; }));
    // A newer release found while the window is open shows at once.
    s.session.update_dismissed = "900.0.0";
    s.session.update_cache->latest = "901.0.0";
    startup::updates::reconcile_update_cache(s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown_chip() != nullptr; }));
    EXPECT_EQ(bar->status_cached().value("updateTip").toString(), "Version 901.0.0 is available");
    startup::updates::dismiss_update("901.0.0");
    w->close();
    QCoreApplication::processEvents();
}

// Real keys and presses keep keyboard navigation where the menubar's rules
// put it: Control let go before Alt, after Control+Alt alone or a shortcut
// with them, is no Alt tap; a menu the pointer opened leaves navigation off,
// Escape closes it and Space opens nothing.
TEST(MenubarWindow, ControlAltAndThePointerLeaveKeyboardNavigationOff) {
    core::set_hide_menubar(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Each event as the window system sends it: QTest's own presses and
    // releases with modifiers add events for the modifier keys.
    const auto control_alt = [&](bool with_key) {
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::AltModifier;
        QTest::simulateEvent(w, true, Qt::Key_Control, Qt::ControlModifier, {}, false);
        QTest::simulateEvent(w, true, Qt::Key_Alt, both, {}, false);
        if (with_key) {
            QTest::simulateEvent(w, true, Qt::Key_K, both, {}, false);
            QTest::simulateEvent(w, false, Qt::Key_K, both, {}, false);
        }
        QTest::simulateEvent(w, false, Qt::Key_Control, both, {}, false);
        QTest::simulateEvent(w, false, Qt::Key_Alt, Qt::AltModifier, {}, false);
    };
    control_alt(false);
    EXPECT_FALSE(bar->keyboard_mode()) << "Control+Alt, Control let go first";
    control_alt(true);
    EXPECT_FALSE(bar->keyboard_mode()) << "Control+Alt+K, Control let go first";
    EXPECT_EQ(bar->key_context(), "Workspace");
    tap_alt(w);
    EXPECT_TRUE(bar->keyboard_mode()) << "Alt alone still taps";
    tap_alt(w);
    ASSERT_FALSE(bar->keyboard_mode());

    auto* title = test::find_named<QQuickItem>(w, "menu-title-1");
    ASSERT_NE(title, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(title));
    ASSERT_TRUE(test::wait_until([&] { return bar->open_menu() == 1; }));
    EXPECT_FALSE(bar->keyboard_mode()) << "the pointer opened it";
    EXPECT_EQ(bar->key_context(), "Workspace");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(bar->open_menu(), -1) << "Escape closes it";
    EXPECT_FALSE(bar->keyboard_mode());
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(bar->open_menu(), -1) << "Space opens no menu";
    EXPECT_FALSE(bar->keyboard_mode());
    w->close();
    QCoreApplication::processEvents();
}

// A menubar button switched off from the status side's menu leaves the bar
// at once, in every window: the switch is a live setting, stored as well.
TEST(MenubarWindow, AButtonSwitchedOffFromTheStatusSideLeavesTheBarAtOnce) {
    core::set_hide_menubar(false);
    core::set_menubar_buttons({true, true, true});
    // The application's refresh of every window on a live change.
    core::AppHooks hooks;
    hooks.refresh_windows = startup::design_hooks().refresh_windows;
    core::set_app_hooks(hooks);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    QQmlApplicationEngine other_engine;
    QQuickWindow* second = nullptr;
    MenubarController* other = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(other_engine, second, other));
    const auto sleep_chip = [](QQuickWindow* window) {
        auto* chip = test::find_named<QQuickItem>(window, "sleep-timer");
        return chip && chip->isVisible();
    };
    ASSERT_TRUE(test::wait_until([&] { return sleep_chip(w) && sleep_chip(second); }));
    auto* menu = qobject_cast<panel_api::MenuModel*>(bar->buttonsMenu());
    ASSERT_NE(menu, nullptr);
    const int row = menu->rowOf("menubar-button-sleep");
    ASSERT_GE(row, 0);
    // A check entry marked or clear, so a clear one keeps the check's room.
    EXPECT_EQ(menu->data(menu->index(row), panel_api::MenuModel::CheckRole).toInt(), 2);
    EXPECT_TRUE(menu->data(menu->index(row), panel_api::MenuModel::IconRole).toString().isEmpty());
    ASSERT_TRUE(menu->activate(row));
    EXPECT_TRUE(test::wait_until([&] { return !sleep_chip(w) && !sleep_chip(second); }))
        << "no press needed";
    menu = qobject_cast<panel_api::MenuModel*>(bar->buttonsMenu());
    EXPECT_EQ(menu->data(menu->index(row), panel_api::MenuModel::CheckRole).toInt(), 1);
    EXPECT_FALSE(bar->status_cached().value("sleepShown").toBool());
    EXPECT_FALSE(core::load_settings().look.bundle.appearance.menubar_buttons.sleep);
    core::set_menubar_buttons({true, true, true});
    EXPECT_TRUE(test::wait_until([&] { return sleep_chip(w) && sleep_chip(second); }));
    core::set_app_hooks({});
    second->close();
    w->close();
    QCoreApplication::processEvents();
}

// The sleep chip's left press and the status side's right press open their
// menus at the pointer, shifted in only as far as keeps them 8 px inside
// the window.
TEST(MenubarWindow, TheStatusSidesMenusOpenAtThePointer) {
    core::set_hide_menubar(false);
    core::set_menubar_buttons({true, true, true});
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    auto* chip = test::find_named<QQuickItem>(w, "sleep-timer");
    auto* label = test::find_named<QQuickItem>(w, "library-status");
    ASSERT_TRUE(chip && label);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chip->isVisible() && chip->width() > 0; }));
    struct Case {
        const char* menu;
        QQuickItem* on;
        Qt::MouseButton button;
    };
    for (const Case& c : {Case{"sleep-menu", chip, Qt::LeftButton},
                          Case{"menubar-buttons-menu", label, Qt::RightButton}}) {
        const QPoint at =
            c.on->mapToScene(QPointF(c.on->width() - 2, c.on->height() / 2)).toPoint();
        QTest::mouseClick(w, c.button, {}, at);
        auto* slot = test::find_named<QQuickItem>(w, c.menu);
        ASSERT_TRUE(slot) << c.menu;
        QQuickItem* frame = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            frame = slot->property("background").value<QQuickItem*>();
            return slot->property("opened").toBool() && frame && frame->width() > 0;
        })) << c.menu;
        const QPointF top_left = frame->mapToScene({0, 0});
        const double x = std::min<double>(at.x(), w->width() - 8 - frame->width());
        EXPECT_NEAR(top_left.x(), x, 1.0) << c.menu << " at " << at.x();
        EXPECT_NEAR(top_left.y(), at.y(), 1.0) << c.menu;
        EXPECT_LE(top_left.x() + frame->width(), w->width() - 8 + 1) << c.menu;
        QMetaObject::invokeMethod(slot, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !slot->property("opened").toBool(); }));
    }
    w->close();
    QCoreApplication::processEvents();
}

// The library label's hover card counts the library, or the selection while
// tracks are selected; resting on the label shows it.
TEST(MenubarWindow, TheLibraryLabelCardCountsTheLibraryOrTheSelection) {
    core::set_hide_menubar(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    auto* ws = workspace::workspace_of(w);
    ASSERT_NE(ws, nullptr);
    auto* library = ws->context().library.data();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return library->projection() && !library->status(); }));
    auto title_of = [&](QObject* card) {
        auto* c = qobject_cast<panel_api::HoverCard*>(card);
        return c ? c->content().value("title").toString() : QString("no card");
    };
    QObject owner;
    EXPECT_EQ(title_of(bar->statusCard(&owner)), "Library");
    ws->context().selection->selection_set({zyv::library::TrackId{1}}, 0);
    EXPECT_EQ(title_of(bar->statusCard(&owner)), "Selection");
    ws->context().selection->selection_set({}, 0);
    // Resting on the label opens the card under it.
    auto* label = test::find_named<QQuickItem>(w, "library-status");
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return label->isVisible(); }));
    const QPoint on_label =
        label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint();
    // Only the display's own pointer moves, so its events come in the order
    // the server sends them: the enter event of the window mapping under the
    // pointer, then the warp's motion. A synthetic move beside them could be
    // taken first; the late enter event then took the hover off the label,
    // and the warp's motion to the same spot was dropped as a repeat.
    QCursor::setPos(w->screen(), w->mapToGlobal(on_label));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        auto* popup = test::find_named<QObject>(label, "hover-card-popup");
        return popup && popup->property("visible").toBool();
    }));
    w->close();
    QCoreApplication::processEvents();
}

// A catalogue group's list of panel kinds is at least 160 px wide, not the
// 180 px of the other submenus: its short labels set no greater width.
TEST(MenubarWindow, ACatalogueGroupsListIsAtLeast160Wide) {
    core::set_hide_menubar(false);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    struct Case {
        int row;  // in the Panels menu, its heading counted
        const char* name;
        qreal width;
    };
    // Presets opens the 180 px list; Arrangement (Drawer, Group, Overlay,
    // Slide) the 160 px one.
    for (const Case& c : {Case{2, "Presets", 180}, Case{4, "Arrangement", 160}}) {
        bar->titlePressed(5);
        ASSERT_EQ(bar->open_menu(), 5);
        bar->rowHovered(0, c.row);
        auto* sub = test::find_named<QQuickItem>(w, "menu-popup-1");
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return sub->isVisible() && sub->width() == c.width; }))
            << c.name << " list is " << sub->width() << " wide";
        bar->pressOutside();
        ASSERT_EQ(bar->open_menu(), -1);
    }
    w->close();
    QCoreApplication::processEvents();
}

// A hidden bar pinned by a double tap unpins when the pointer that came
// onto it leaves again, wherever on the bar it came in: over a title, over
// a chip or over the library label.
TEST(MenubarWindow, LeavingAPinnedBarUnpinsItWhereverThePointerCameIn) {
    core::set_hide_menubar(true);
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    w->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const QPoint below(640, 300);
    QTest::mouseMove(w, below);
    for (const char* name : {"menu-title-4", "sleep-timer", "library-status"}) {
        tap_alt(w);
        tap_alt(w);
        ASSERT_TRUE(bar->pinned()) << name;
        ASSERT_TRUE(bar->revealed()) << name;
        auto* item = test::find_named<QQuickItem>(w, name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(test::wait_until([&] { return item->isVisible(); })) << name;
        const QPoint at = centre(item);
        ASSERT_LT(at.y(), 30) << name;
        QTest::mouseMove(w, at);
        QTest::mouseMove(w, at + QPoint(2, 1));
        settle();
        ASSERT_TRUE(bar->pinned()) << name << ": the pointer on the bar keeps it";
        ASSERT_EQ(bar->open_menu(), -1) << name;
        QTest::mouseMove(w, QPoint(at.x(), 200));
        QTest::mouseMove(w, below);
        EXPECT_TRUE(test::wait_until([&] { return !bar->pinned(); })) << name;
        EXPECT_FALSE(bar->keyboard_mode()) << name;
        EXPECT_FALSE(bar->revealed()) << name;
        if (bar->pinned()) QTest::keyClick(w, Qt::Key_Escape);
    }
    core::set_hide_menubar(false);
    w->close();
    QCoreApplication::processEvents();
}

// A submenu with nothing to list draws its muted caption whole inside its
// frame, not an empty frame a few pixels tall.
TEST(MenubarWindow, AnEmptySubmenuShowsItsCaption) {
    core::set_hide_menubar(false);
    core::update_settings([](core::Settings& s) {
        s.look.bundle.layouts.clear();
        s.look.bundle.panel_presets.clear();
        s.presets.panel_presets.clear();
    });
    QQmlApplicationEngine engine;
    QQuickWindow* w = nullptr;
    MenubarController* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(open_window(engine, w, bar));
    struct Case {
        int menu, row;  // headings counted
        const char* caption;
    };
    const Case cases[] = {
        {4, 4, "menu-no-layouts"},  // New Window from Layout
        {4, 6, "menu-no-layouts"},  // Apply Layout
        {5, 2, "menu-no-presets"},  // Presets
    };
    for (const Case& c : cases) {
        bar->titlePressed(c.menu);
        ASSERT_EQ(bar->open_menu(), c.menu);
        bar->rowHovered(0, c.row);
        auto* sub = test::find_named<QQuickItem>(w, "menu-popup-1");
        ASSERT_NE(sub, nullptr);
        auto* caption = test::find_named<QQuickItem>(sub, "menu-caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return sub->isVisible() && caption->isVisible() && caption->height() > 10 &&
                   sub->height() >= caption->height() + 8;
        })) << c.caption
            << ": list " << sub->height() << " tall, caption " << caption->height()
            << (caption->isVisible() ? " shown" : " hidden");
        EXPECT_EQ(caption->property("text").toString().toStdString(), i18n::tr(c.caption));
        bar->pressOutside();
        ASSERT_EQ(bar->open_menu(), -1);
    }
    w->close();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace zyv
