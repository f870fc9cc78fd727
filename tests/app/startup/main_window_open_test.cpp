// Opening and finding main windows on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QColor>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"

#include "app/integrations/private_bus.h"
#include "app/integrations/sni_watcher.h"
#include "app/integrations/tray/tray.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/startup/design_state.h"
#include "app/startup/main_window.h"
#include "app/startup/test_support.h"
#include "app/ui_test_support.h"
#include "app/workspace/menubar/menubar_controller.h"
#include "app/workspace/workspace.h"
#include "app/workspaces/package_store.h"
#include "core/panel/slider_look.h"
#include "core/settings/paths.h"
#include "design/state/design_state.h"
#include "design/state/grounds.h"
#include "dock/tree/dock_area.h"
#include "panel_api/panel/tab_hosts.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/qml_warnings.h"
#include "panel_kit/theme/appearance.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"

namespace zyv::startup {
namespace {

// The tray needs a session bus with a status notifier watcher.
const std::string& kBus = integrations::testing::private_bus();

// Themes fade; the colours are read once the transition has run out.
void settle_theme() {
    // Runs the event loop in slices of at most 10 ms until the transition driver stops. After 2000
    // ms it returns anyway without a word, so a fade that hangs shows up as a wrong colour in the
    // caller's next expectation.
    QElapsedTimer timer;
    timer.start();
    while (panel_kit::transition_driver_running() && timer.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Closes every main window left open by an earlier case.
void close_all(QQmlApplicationEngine&) {
    // Goes by the process's list of open windows, so windows from other engines close too. The
    // deferred deletes need their own call below because processEvents, called outside a running
    // event loop, leaves them queued.
    for (QQuickWindow* w : open_main_windows()) w->close();
    QCoreApplication::processEvents();
    // Closed main windows go at once, before the engine that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Follows one window through opening, a hand-off while it is open, closing, and a hand-off with
// nothing open. Windows are counted after the hand-offs, since a wrong delivery would show as a
// second window.
TEST(MainWindowOpen, DefaultGeometryTitleAndHandOffDelivery) {
    QQmlApplicationEngine engine;
    // Holds only if the cases before have closed their windows, which is why the cases here end by
    // closing theirs.
    EXPECT_EQ(find_open_window(), nullptr);
    QQuickWindow* first =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(first, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(first->title(), "zyv");
    EXPECT_EQ(first->minimumSize(), QSize(20, 20));
    // The default size applies while no geometry is saved; main gives the program a fresh data
    // folder for that.
    EXPECT_EQ(first->size(), QSize(1280, 720));
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The platform may shift the window by its frame; it stays centred.
    QPoint off = first->geometry().center() - screen.center();
    // Up to 8 px either way counts as centred, which leaves room for the frame shift.
    EXPECT_LE(std::abs(off.x()), 8) << off.x();
    EXPECT_LE(std::abs(off.y()), 8) << off.y();
    EXPECT_EQ(find_open_window(), first);

    // A hand-off with a window open brings that one forward and opens no other.
    deliver_launch(engine, Launch{false, {}});
    EXPECT_EQ(open_main_windows().size(), 1);
    // With the window closed, a hand-off opens a new one.
    first->close();
    // The close has to be worked through before the search below, which must find nothing for the
    // next hand-off to open a window.
    QCoreApplication::processEvents();
    EXPECT_EQ(find_open_window(), nullptr);
    deliver_launch(engine, Launch{true, {"/m/a.flac"}});
    // A closed main window is released: the one open now is the new one.
    EXPECT_EQ(open_main_windows().size(), 1);
    QQuickWindow* second = find_open_window();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    close_all(engine);
}

// New Window opens on the saved position and size, as the first window did:
// the window already open does not move it.
TEST(MainWindowOpen, ASecondWindowOpensOnTheSavedGeometry) {
    // The window state is read from this file, so the case writes its own and puts the former
    // contents back at the end.
    const auto file = core::data_dir() / "windows.json";
    // An empty optional means there was no file, which is not the same as an empty one: the end of
    // the case then removes the file instead of writing it.
    const std::optional<std::string> before =
        std::filesystem::exists(file) ? std::optional(test::slurp(file)) : std::nullopt;
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a window reads it.
    std::ofstream(file, std::ios::trunc)
        << R"({"main":{"x":100,"y":50,"width":900,"height":600,"maximized":false,"pinned":false}})";
    QQmlApplicationEngine engine;
    QQuickWindow* first =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(first, nullptr);
    QCoreApplication::processEvents();
    QQuickWindow* second =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(second, nullptr);
    QCoreApplication::processEvents();
    // Both windows are checked after both are open, so the second one pushing the first aside
    // would show as well.
    for (QQuickWindow* w : {first, second}) {
        EXPECT_EQ(w->position(), QPoint(100, 50));
        EXPECT_EQ(w->size(), QSize(900, 600));
    }
    close_all(engine);
    // Comes after the windows are closed, so that nothing written to the file while they were open
    // or closing outlasts the case.
    if (before)
        std::ofstream(file, std::ios::trunc) << *before;
    else
        std::filesystem::remove(file);
}

// Saved geometry and layouts come from the state files of the data folder.
TEST(MainWindowOpen, SavedGeometryAndNamedLayoutSize) {
    // Each row writes windows.json, opens one window with a layout choice and checks its state and
    // size. The layouts in workspace.json are shared by the rows.
    const auto dir = core::data_dir();
    struct Case {
        const char* what;
        const char* windows_json;
        // Empty for a window that opens with the saved layout instead of a named one.
        std::optional<std::string> layout;
        QSize size;
        bool maximized;
    };
    // The two records differ in the maximized flag alone, so a difference between the first two
    // rows comes from that flag.
    const char* saved =
        R"({"main":{"x":40,"y":30,"width":900,"height":600,"maximized":false,"pinned":false}})";
    const char* saved_max =
        R"({"main":{"x":40,"y":30,"width":900,"height":600,"maximized":true,"pinned":false}})";
    {
        // Tall has a size of its own, with a width below the window's minimum; Bare exists but has
        // a null size. The two raw strings are written one after the other and form a single JSON
        // document.
        std::ofstream(dir / "workspace.json")
            << R"({"bundle":{"layouts":[{"name":"Tall","dump":null,"size":{"width":10,"height":500}},)"
            << R"({"name":"Bare","dump":null,"size":null}]}})";
    }
    // Tall asks for 10 x 500: the width is raised to the minimum of 20, the height stays, and the
    // window is not maximised although the saved record says so. Bare and the unknown Nowhere
    // bring no size, so both fall back to the saved 900 x 600.
    const std::vector<Case> cases = {
        {"saved geometry", saved, std::nullopt, QSize(900, 600), false},
        {"saved maximised", saved_max, std::nullopt, QSize(900, 600), true},
        {"layout size raised to 20, windowed", saved_max, "Tall", QSize(20, 500), false},
        {"layout without a size keeps the saved one", saved, "Bare", QSize(900, 600), false},
        {"unknown layout", saved, "Nowhere", QSize(900, 600), false},
    };
    for (const auto& c : cases) {
        // Truncating replaces the whole record, so a row does not see the one before it.
        std::ofstream(dir / "windows.json", std::ios::trunc) << c.windows_json;
        QQmlApplicationEngine engine;
        auto choice =
            c.layout ? workspace::LayoutChoice::named(*c.layout) : workspace::LayoutChoice::saved();
        QQuickWindow* w = open_main_window(engine, choice, std::nullopt, std::nullopt);
        ASSERT_NE(w, nullptr) << c.what;
        QCoreApplication::processEvents();
        EXPECT_EQ(w->windowStates().testFlag(Qt::WindowMaximized), c.maximized) << c.what;
        // A maximised window takes its size from the screen, so the size in that row is not
        // compared.
        if (!c.maximized) {
            EXPECT_EQ(w->size(), c.size) << c.what;
        }
        // Closed and released within the round, because the engine that made the window is
        // destroyed at the end of it.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Covers the flag as it stands when a window opens: with the system's decorations off the window
// is frameless, with them on it is not. The flag is set before the window is made for that reason.
TEST(MainWindowOpen, DecorationsFollowTheLiveFlag) {
    for (bool os : {false, true}) {
        core::set_os_decorations(os);
        QQmlApplicationEngine engine;
        QQuickWindow* w =
            open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->flags().testFlag(Qt::FramelessWindowHint), !os) << os;
        close_all(engine);
    }
}

// Reopening depends on two things: whether a main window is open and whether a state was kept. The
// case goes through an open window, a close that keeps nothing, and a state kept by hand.
TEST(MainWindowOpen, ReopenBringsBackTheKeptStateOnce) {
    // With this off, closing the last window must not leave a state behind, which the expectation
    // after the first close relies on.
    core::set_quit_to_tray(false);
    QQmlApplicationEngine engine;
    ASSERT_NE(
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt),
        nullptr);
    // A main window is open: reopening changes nothing.
    reopen_main_window(engine);
    EXPECT_EQ(open_main_windows().size(), 1);
    close_all(engine);
    // Taking also empties the slot, so the reopen below starts from the state put there by hand
    // and from no other.
    EXPECT_FALSE(take_kept_main_window()) << "closing without the tray keeps nothing";

    // Stands in for a close to the tray, so no tray has to run for this case.
    keep_main_window_state(KeptMainWindow{core::WindowState{1, 2, 300, 200, false, false}});
    reopen_main_window(engine);
    EXPECT_EQ(open_main_windows().size(), 1);
    EXPECT_NE(find_open_window(), nullptr);
    EXPECT_FALSE(take_kept_main_window()) << "the reopen did not take the kept state";
    // The kept state is used up and a window is open, so a second reopen must not add another.
    reopen_main_window(engine);
    EXPECT_EQ(open_main_windows().size(), 1);
    close_all(engine);
}

// The launcher's chips are tab stops: Tab reaches one with its ring shown,
// Enter or Space adds a panel of its kind as a press does, and the keys go
// back to the workspace when the launcher goes with the chip that held them.
TEST(MainWindowOpen, TabReachesALauncherChipAndItsKeyAddsThePanel) {
    // The round is repeated with a new engine and window for the second key, since adding a panel
    // takes the launcher away.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        QQmlApplicationEngine engine;
        QQuickWindow* window =
            open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
        ASSERT_NE(window, nullptr);
        auto* ws = workspace::workspace_of(window);
        ASSERT_TRUE(ws && ws->launcher());
        // Drawing a frame first gives the chips their place in the scene before the keys go
        // looking for them.
        ASSERT_FALSE(test::grab_first_frame(window).isNull());
        QQuickItem* chip = nullptr;
        // Stops at the first focused item whose name begins like a chip's. The limit of 60 presses
        // ends the search when Tab goes round without meeting one.
        for (int i = 0; i < 60 && !chip; ++i) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (focused && focused->objectName().startsWith("launcher-chip:")) chip = focused;
        }
        ASSERT_TRUE(chip) << "no chip takes the focus";
        // The ring is looked up inside the chip, so a ring shown on some other control does not
        // pass for this one.
        QQuickItem* ring = test::find_named(chip, "focus-ring");
        ASSERT_TRUE(ring);
        EXPECT_TRUE(ring->isVisible());
        // Cuts the prefix off the name: "launcher-chip:spacer" gives "spacer". The kind is copied
        // out now because the chip is gone once its key has added the panel.
        const std::string kind =
            chip->objectName().mid(int(std::strlen("launcher-chip:"))).toStdString();
        QTest::keyClick(window, key);
        // Nothing after this may touch chip or ring, which belonged to the launcher.
        ASSERT_TRUE(test::wait_until([&] { return !ws->launcher(); }));
        EXPECT_TRUE(ws->dock_area()->find_panel(kind)) << kind;
        // The focus must land on the workspace root itself; if it were lost along with the chip,
        // later keys would reach nothing.
        auto* root = window->findChild<QQuickItem*>(QStringLiteral("workspace-root"));
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->hasActiveFocus());
        close_all(engine);
    }
}

// The dialog layer and the pass prompt are made on their first open: each
// then takes the focus, and hands it back to the workspace on closing, the
// first time and every time after.
TEST(MainWindowOpen, TheDialogAndThePassPromptTakeTheFocusAndHandItBack) {
    // Two rounds open and close both layers in one window. The first round makes them and the
    // second finds them made, so a focus hand-back that works just once fails in round 1.
    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    auto* ws = workspace::workspace_of(window);
    ASSERT_TRUE(ws);
    auto named = [&](const char* name) {
        return window->findChild<QQuickItem*>(QString::fromUtf8(name));
    };
    // Three passes, because handling one event can post another that is due in the next pass.
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    auto* root = named("workspace-root");
    ASSERT_TRUE(root);
    // Has to be looked up before the first show_dialog, as the layer stays in the scene once it is
    // made.
    EXPECT_EQ(named("workspace-dialog-overlay"), nullptr) << "made before any dialog";
    EXPECT_EQ(named("pass-prompt"), nullptr) << "made before any prompt";

    // Modal: a launcher chip under the layer does not light up under the
    // pointer; once `close` has run it does.
    auto chip_stays_resting = [&](QQuickItem* layer, const std::function<void()>& close) {
        auto* chip = test::find_named(window, QStringLiteral("launcher-chip:spacer"));
        if (!chip) return testing::AssertionFailure() << "no spacer chip";
        const QColor resting = chip->property("color").value<QColor>();
        const QPoint on_chip =
            chip->mapToScene(QPointF(chip->width() / 2, chip->height() / 2)).toPoint();
        // Without this the first half could pass merely because the layer lies somewhere else.
        if (!layer->contains(layer->mapFromScene(on_chip)))
            return testing::AssertionFailure() << "the layer does not cover the chip";
        QTest::mouseMove(window, on_chip);
        settle();
        // Noted here but judged further down, so that the layer is closed and the pointer moved
        // away whatever the result.
        const bool lit_under_layer = chip->property("color").value<QColor>() != resting;
        close();
        settle();
        // One pixel further on, since a move to the point where the pointer already is may be
        // dropped and would not show the chip as hovered.
        QTest::mouseMove(window, on_chip + QPoint(1, 0));
        settle();
        const bool lit_after = chip->property("color").value<QColor>() != resting;
        // Takes the pointer off the chip, into the bottom left corner. Otherwise the next call
        // would record the hovered colour as the resting one.
        QTest::mouseMove(window, QPoint(2, window->height() - 2));
        settle();
        if (lit_under_layer) return testing::AssertionFailure() << "hovered under the layer";
        if (!lit_after) return testing::AssertionFailure() << "not hovered once it closed";
        return testing::AssertionSuccess();
    };

    for (int round = 0; round < 2; ++round) {
        workspace::WorkspaceDialog dialog;
        dialog.kind = workspace::WorkspaceDialog::Kind::save_layout;
        ws->show_dialog(dialog);
        settle();
        auto* overlay = named("workspace-dialog-overlay");
        ASSERT_TRUE(overlay) << round;
        EXPECT_TRUE(overlay->isVisible()) << round;
        EXPECT_EQ(overlay->width(), window->width()) << round;
        auto* input = named("dialog-input");
        ASSERT_TRUE(input) << round;
        // Focus on the card as a whole would not be enough: the name is typed into this input
        // without a click first.
        EXPECT_TRUE(input->hasActiveFocus()) << round;
        // The hover check closes the layer itself through the function it is given; the other
        // round closes it directly.
        if (round == 0) {
            EXPECT_TRUE(chip_stays_resting(overlay, [&] { ws->close_dialog(); }));
        } else {
            ws->close_dialog();
            settle();
        }
        // The pointer is still good here because closing hides the layer and does not destroy it.
        EXPECT_FALSE(overlay->isVisible()) << round;
        EXPECT_TRUE(root->hasActiveFocus()) << round;

        // Opened after the dialog has handed the focus back, so the prompt has the workspace to
        // return it to.
        ws->pass_prompt()->open_prompt(services::passes::PassKind::replaygain, false);
        settle();
        auto* prompt = named("pass-prompt");
        ASSERT_TRUE(prompt) << round;
        EXPECT_TRUE(prompt->isVisible()) << round;
        EXPECT_TRUE(prompt->hasActiveFocus()) << round;
        if (round == 0) {
            EXPECT_TRUE(chip_stays_resting(prompt, [&] { ws->pass_prompt()->cancel(); }));
        } else {
            ws->pass_prompt()->cancel();
            settle();
        }
        EXPECT_FALSE(prompt->isVisible()) << round;
        EXPECT_TRUE(root->hasActiveFocus()) << round;
    }
    close_all(engine);
}

// A modal card's dark layer covers the whole window, the menubar included: a
// press on a menu title lands on the layer, which keeps the keys in the card,
// and an Alt tap then Down opens no menu beneath it; with the card gone both
// open the first menu again.
// Enter in the save input of a name already taken asks first: the key that
// turned the dialog into the overwrite question does not also answer it.
TEST(MainWindowOpen, EnterOnATakenNameAsksBeforeItOverwrites) {
    // Saves twice under one name, using keys alone. The first Enter saves at once; the second save
    // needs two Enters, and the file's write time tells after which of them the file changed.
    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    auto* ws = workspace::workspace_of(window);
    ASSERT_TRUE(ws);
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    // The file is removed beforehand so that the name counts as new. The error code overload
    // reports a failure without throwing.
    const auto file = workspaces::default_workspace_path("Enter Twice");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    // Opens the save dialog, types the name and presses Enter once. The characters go to the
    // window, so this relies on the input having taken the focus during settle.
    const auto save_by_keys = [&] {
        workspace::WorkspaceDialog dialog;
        dialog.kind = workspace::WorkspaceDialog::Kind::save_workspace;
        ws->show_dialog(dialog);
        settle();
        for (const char c : std::string("Enter Twice")) QTest::keyClick(window, c);
        QTest::keyClick(window, Qt::Key_Return);
        settle();
    };
    save_by_keys();
    ASSERT_TRUE(std::filesystem::exists(file)) << "a new name is saved at once";
    EXPECT_FALSE(ws->dialog());
    // Existence no longer tells the two saves apart, since the file is there from now on; its
    // write time does.
    const auto written = std::filesystem::last_write_time(file);

    save_by_keys();
    ASSERT_TRUE(ws->dialog());
    // The dialog is still open but has changed its kind, which shows that the Enter was used up by
    // the question and not by its answer.
    EXPECT_EQ(ws->dialog()->kind, workspace::WorkspaceDialog::Kind::overwrite_workspace);
    EXPECT_EQ(std::filesystem::last_write_time(file), written) << "nothing written yet";
    // A separate press, and the one that answers the question.
    QTest::keyClick(window, Qt::Key_Return);
    settle();
    EXPECT_FALSE(ws->dialog());
    EXPECT_NE(std::filesystem::last_write_time(file), written) << "the answer overwrites";
    std::filesystem::remove(file, ec);
    close_all(engine);
}

// Tries a press and the keys on the menubar twice for each card: under the card, where no menu may
// open, and after it has closed, where both must open the first one. The second pass shows that
// the same input works when nothing covers the bar.
TEST(MainWindowOpen, AModalCardsLayerCoversTheMenubarAndKeepsItsMenusShut) {
    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    window->resize(1000, 700);
    // Keys and focus count in an active window, so the case goes no further until the window is
    // one.
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* ws = workspace::workspace_of(window);
    ASSERT_TRUE(ws);
    auto* bar = window->findChild<workspace::MenubarController*>();
    ASSERT_TRUE(bar);
    auto* titles = window->findChild<QQuickItem*>(QStringLiteral("menu-titles"));
    ASSERT_TRUE(titles);
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    settle();
    // A point 12 px into the row of titles, at half its height. It must fall on the first title,
    // because the menu expected later has index 0.
    const QPoint first_title = titles->mapToScene(QPointF(12, titles->height() / 2)).toPoint();
    // Presses Escape while a menu is open or the menubar has the keyboard, three times at most so
    // that a stuck menu cannot hang the case. With neither it sends no key, so an open card is not
    // sent an Escape.
    auto shut_menus = [&] {
        for (int i = 0; i < 3 && (bar->open_menu() >= 0 || bar->keyboard_mode()); ++i) {
            QTest::keyClick(window, Qt::Key_Escape);
            settle();
        }
    };
    // Alt goes down and up with no key between, which is what makes it a tap; the release carries
    // no modifier since Alt is up by then. Down then opens the first menu if the tap reached the
    // menubar.
    auto alt_then_down = [&] {
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        settle();
        QTest::keyClick(window, Qt::Key_Down);
        settle();
    };
    // The layer's name with the steps that open and close it. The functions hold references to
    // locals of this case, so they are good while it runs.
    const struct {
        const char* layer;
        std::function<void()> open;
        std::function<void()> close;
    } cards[] = {
        {"pass-prompt",
         [&] { ws->pass_prompt()->open_prompt(services::passes::PassKind::replaygain, false); },
         [&] { ws->pass_prompt()->cancel(); }},
        {"workspace-dialog-overlay",
         [&] {
             workspace::WorkspaceDialog dialog;
             dialog.kind = workspace::WorkspaceDialog::Kind::save_layout;
             ws->show_dialog(dialog);
         },
         [&] { ws->close_dialog(); }},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(card.layer);
        card.open();
        settle();
        // Looked up after opening, as the layer does not exist before its first use.
        auto* layer = window->findChild<QQuickItem*>(QString::fromLatin1(card.layer));
        ASSERT_TRUE(layer && layer->isVisible());
        EXPECT_TRUE(layer->contains(layer->mapFromScene(first_title)))
            << "the layer reaches the window's top";
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, first_title);
        settle();
        EXPECT_EQ(bar->open_menu(), -1) << "a press opens no menu over the card";
        bool keys_kept = false;
        // Climbs from the focused item through its parents; the keys are kept if the layer is on
        // that path. With no focused item the loop does not run and the check fails.
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            keys_kept = keys_kept || i == layer;
        EXPECT_TRUE(keys_kept) << "the card keeps the keys";
        alt_then_down();
        EXPECT_EQ(bar->open_menu(), -1) << "nor do the menubar's keys";
        // Clears whatever the attempt above left behind, so that the menus found after closing
        // come from the new input.
        shut_menus();
        card.close();
        settle();
        ASSERT_FALSE(layer->isVisible());

        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, first_title);
        settle();
        EXPECT_EQ(bar->open_menu(), 0) << "with the card gone the title opens its menu";
        shut_menus();
        // The press has just opened menu 0, so it had to be shut first for this to show that the
        // keys open it too.
        alt_then_down();
        EXPECT_EQ(bar->open_menu(), 0) << "and so do the keys";
        shut_menus();
    }
    close_all(engine);
}

// A modal card keeps the keys inside it: Tab and Shift+Tab go round its own
// controls and never reach the launcher or the panels behind the dim, where a
// Space would then act. So the shader question, which Enter does not answer,
// is answered from the keyboard.
TEST(MainWindowOpen, TabGoesRoundAModalCardsOwnControls) {
    // Walks the focus with Tab and Shift+Tab and records where each press lands. The dialog is
    // checked for its exact order, the pass prompt for not letting the focus out.
    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* ws = workspace::workspace_of(window);
    ASSERT_TRUE(ws);
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    };
    // The control holding the keys, by its name, and whether it lies in `card`.
    auto focused_in = [&](QQuickItem* card) -> std::string {
        QQuickItem* focus = window->activeFocusItem();
        for (QQuickItem* i = focus; i; i = i->parentItem())
            if (i == card) return focus->objectName().toStdString();
        return "outside: " + (focus ? focus->objectName().toStdString() : std::string("none"));
    };
    auto tabs = [&](QQuickItem* card, bool back, int n) {
        std::vector<std::string> seen;
        for (int k = 0; k < n; ++k) {
            // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier set.
            QTest::keyClick(window, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            settle();
            seen.push_back(focused_in(card));
        }
        return seen;
    };
    using Names = std::vector<std::string>;

    workspace::WorkspaceDialog dialog;
    dialog.kind = workspace::WorkspaceDialog::Kind::apply_workspace;
    dialog.name = "Critters";
    dialog.apply.name = "Critters";
    // Shaders give the question its third button, so going round is more than swapping between
    // two.
    dialog.apply.has_shaders = true;
    ws->show_dialog(dialog);
    settle();
    auto* card = test::find_named(window, QStringLiteral("workspace-dialog"));
    ASSERT_TRUE(card);
    // The buttons carry their labels as object names, so the view's list gives both the names and
    // the order to expect.
    std::vector<std::string> labels;
    for (const auto& b : workspace::dialog_view(*ws->dialog()).buttons) labels.push_back(b.label);
    ASSERT_EQ(labels.size(), 3u);
    // The first Tab lands on the first button and the fourth, past the third, comes round to it
    // again.
    EXPECT_EQ(tabs(card, false, 4), (Names{labels[0], labels[1], labels[2], labels[0]}));
    // Goes on from the first button, where the four Tabs ended: one step back wraps to the last,
    // the next reaches the middle one.
    EXPECT_EQ(tabs(card, true, 2), (Names{labels[2], labels[1]}));
    ws->close_dialog();
    settle();

    ws->pass_prompt()->open_prompt(services::passes::PassKind::replaygain, false);
    settle();
    auto* prompt = test::find_named(window, QStringLiteral("pass-prompt"));
    ASSERT_TRUE(prompt);
    // Six steps forward and three back must all stay inside; which control each one reaches is
    // left open.
    for (const std::string& at : tabs(prompt, false, 6))
        EXPECT_FALSE(at.starts_with("outside")) << at;
    for (const std::string& at : tabs(prompt, true, 3))
        EXPECT_FALSE(at.starts_with("outside")) << at;
    ws->pass_prompt()->cancel();
    close_all(engine);
}

// The dialog card holds its whole button row inside its padding: a package
// with shaders offers three buttons, wider than the 320 px card that two
// buttons keep.
TEST(MainWindowOpen, TheDialogCardHoldsItsWholeButtonRow) {
    // A row gives the question to show and the number of buttons it must have.
    struct Case {
        const char* name;
        bool has_shaders;
        std::size_t buttons;
    };
    const Case cases[] = {{"plain package", false, 2}, {"package with shaders", true, 3}};

    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    auto* ws = workspace::workspace_of(window);
    ASSERT_TRUE(ws);
    // The window is shared by the rows, so the second one also checks that the card grows after it
    // has been 320 px wide.
    for (const Case& c : cases) {
        workspace::WorkspaceDialog dialog;
        dialog.kind = workspace::WorkspaceDialog::Kind::apply_workspace;
        dialog.name = "Critters";
        dialog.apply.name = "Critters";
        dialog.apply.has_shaders = c.has_shaders;
        ws->show_dialog(dialog);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        auto* card = test::find_named(window, QStringLiteral("workspace-dialog"));
        ASSERT_TRUE(card) << c.name;
        auto* row = test::find_named(card, QStringLiteral("dialog-buttons"));
        ASSERT_TRUE(row) << c.name;
        // The row places its buttons and takes its width on its polish,
        // which a frame may not have run yet.
        row->ensurePolished();
        const auto buttons = workspace::dialog_view(*ws->dialog()).buttons;
        // Checked before the places of the buttons, so that a missing button cannot make the row
        // fit.
        ASSERT_EQ(buttons.size(), c.buttons) << c.name;
        for (const auto& b : buttons) {
            auto* button = test::find_named(row, QString::fromStdString(b.label));
            ASSERT_TRUE(button) << c.name << ": " << b.label;
            // Brought into the card's coordinates, since a button's own position is relative to
            // the item it sits in.
            const QRectF box =
                button->mapRectToItem(card, QRectF(0, 0, button->width(), button->height()));
            // The padding is 12 px on both sides: in a card 320 px wide a button has to lie
            // between 12 and 308.
            EXPECT_TRUE(box.left() >= 12 && box.right() <= card->width() - 12)
                << c.name << ": " << b.label << " at " << box.left() << ".." << box.right()
                << " in a card " << card->width() << " wide";
        }
        // The exact width is asked of the plain question alone; the wider card has to satisfy the
        // padding, whatever its width.
        if (c.buttons == 2) {
            EXPECT_EQ(card->width(), 320) << c.name;
        }
        ws->close_dialog();
    }
    close_all(engine);
}

// Files dragged in past the start distance show the two targets, made then;
// a drop is taken on a target and refused beside them.
TEST(MainWindowOpen, FilesDraggedInShowTheTargetsWhichTakeTheDrop) {
    // Sends the window the drag events that a file manager's drag would cause. One drag ends in a
    // drop on a target, the next in a drop above them.
    const test::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const auto file = folder.path() / "one.flac";
    std::ofstream(file) << "fLaC";

    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(test::find_named(window, QStringLiteral("workspace-drop-add-queue")))
        << "made only once a drag shows it";

    // The events below point to this data without owning it, so it has to outlive them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    const auto drag_to = [&](QPoint at) {
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    };
    // Answers whether the window accepted the drop. sendEvent delivers on the spot, so the event
    // can live on the stack and be asked right after.
    const auto drop_at = [&](QPoint at) {
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted();
    };
    // Comes in at (100, 100) and then moves to three quarters of the width and half the height,
    // (960, 360) in a window of 1280 x 720. That is far enough to pass the start distance.
    const auto enter = [&] {
        QDragEnterEvent event(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
        drag_to(QPoint(window->width() * 3 / 4, window->height() / 2));
    };
    enter();
    for (const char* name : {"workspace-drop-play-now", "workspace-drop-add-queue"}) {
        auto* target = test::find_named(window, QString::fromUtf8(name));
        ASSERT_TRUE(target) << name;
        EXPECT_TRUE(target->isVisible()) << name;
    }
    auto* target = test::find_named(window, QStringLiteral("workspace-drop-add-queue"));
    // The target's centre in window coordinates, which are what the events carry.
    const QPoint over =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    // The move comes before the drop, as in a real drag, so the window knows which target the
    // pointer is over.
    drag_to(over);
    EXPECT_TRUE(drop_at(over));
    EXPECT_FALSE(target->isVisible()) << "the targets go with the drop";

    // The pointer from the first drag is used again, which holds because the targets are hidden
    // after a drop and not destroyed.
    enter();
    EXPECT_TRUE(target->isVisible()) << "the same targets, shown again";
    const QPoint above(over.x(), 4);  // over no target
    // In the second drag the targets show, so the refusal below comes from the place of the drop.
    drag_to(above);
    EXPECT_FALSE(drop_at(above));
    close_all(engine);
}

// The setting asks for the tray, but none is running. Closing the last window must then behave as
// if the setting were off: no state and no services are kept, and quitting stays on.
TEST(MainWindowOpen, WithoutARunningTrayTheLastWindowClosingQuits) {
    core::set_quit_to_tray(true);
    ASSERT_FALSE(integrations::tray::tray_running());
    // main turns this off for the run. It is on here so that the check at the end can tell whether
    // the close changed it.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQmlApplicationEngine engine;
    QQuickWindow* only =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(only, nullptr);
    QCoreApplication::processEvents();
    only->close();
    QCoreApplication::processEvents();
    // Taking the state here also leaves none for the next case if this expectation fails.
    EXPECT_FALSE(take_kept_main_window()) << "nothing could bring the window back";
    EXPECT_FALSE(integrations::tray::tray_context_kept());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    core::set_quit_to_tray(false);
    close_all(engine);
}

// Goes all the way round: two windows, the first close keeps nothing, the last one keeps its
// geometry and services, and the next main window takes both over.
TEST(MainWindowOpen, TheLastWindowClosedToTheTrayKeepsItsState) {
    // Has to be there before sync_tray, since the tray starts only with a watcher on the bus, and
    // has to stay until the tray is stopped.
    integrations::testing::Watcher watcher(true);
    core::set_quit_to_tray(true);
    integrations::tray::sync_tray();
    ASSERT_TRUE(integrations::tray::tray_running());
    QGuiApplication::setQuitOnLastWindowClosed(true);
    QQmlApplicationEngine engine;
    QQuickWindow* first =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    QQuickWindow* second =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_TRUE(first && second);
    // Given to the window that closes last, so the sizes below show whose state was kept.
    second->setGeometry(QRect(50, 40, 640, 480));
    QCoreApplication::processEvents();
    first->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(take_kept_main_window()) << "another main window is still open";
    second->close();
    QCoreApplication::processEvents();
    // Taking the state to look at it empties the slot, so it is put back below before a window is
    // opened from it.
    auto kept = take_kept_main_window();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->window.width, 640.0f);
    EXPECT_EQ(kept->window.height, 480.0f);
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed()) << "the program would quit instead";
    // The tray holds the window's services meanwhile.
    EXPECT_TRUE(integrations::tray::tray_context_kept());
    // The next main window opens where this one was.
    keep_main_window_state(*kept);
    // No main window is open at this point, so this opens one, and from the kept state.
    QQuickWindow* back = show_or_open_main_window(engine);
    ASSERT_NE(back, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(back->size(), QSize(640, 480));
    EXPECT_FALSE(take_kept_main_window());
    // A new main window ends the stay in the tray.
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    // The setting goes off and the tray stops before the window closes, or this close would keep a
    // state again and carry it into the next case.
    core::set_quit_to_tray(false);
    integrations::tray::sync_tray();
    close_all(engine);
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// The tray's Open as the desktop sends it: a click on the menu's first entry.
void click_tray_open() {
    // Calls the tray's menu over the bus instead of a function in the program, so the whole way
    // from the desktop's click is covered.
    QDBusInterface menu(QString::fromStdString(integrations::tray::tray_service_name()),
                        QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                        integrations::testing::peer());
    // The arguments are the entry's id, the event's name, its data and a time stamp. The bus
    // matches them by type: the data has to be wrapped as a variant and the time has to be
    // unsigned.
    menu.call(QStringLiteral("Event"), 1, QStringLiteral("clicked"),
              QVariant::fromValue(QDBusVariant(QString())), 0u);
}

// Clicks the tray's Open twice, once with a window open and once with the last one closed to the
// tray. The two must end with one window each, by different ways.
TEST(MainWindowOpen, TheTraysOpenRaisesTheOpenWindowOrBringsBackTheOneClosedToIt) {
    integrations::testing::Watcher watcher(true);
    core::set_quit_to_tray(true);
    integrations::tray::sync_tray();
    ASSERT_TRUE(integrations::tray::tray_running());
    QQmlApplicationEngine engine;
    QQuickWindow* window =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(window, nullptr);
    // A size unlike the default, so the window that comes back can be recognised by it.
    window->setGeometry(QRect(30, 20, 700, 500));
    QCoreApplication::processEvents();
    click_tray_open();
    // The condition is never true, so this waits the full 500 ms. A second window opened by
    // mistake gets the time to appear before the count.
    integrations::testing::settle([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(open_main_windows().size(), 1u) << "an open window is raised, not doubled";

    window->close();
    QCoreApplication::processEvents();
    // The old window is released first, so that the one counted after the click is new.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(open_main_windows().empty());
    ASSERT_TRUE(integrations::tray::tray_context_kept());
    click_tray_open();
    // The click comes in over the bus and is handled later, hence the wait, which ends as soon as
    // one window is open.
    ASSERT_TRUE(integrations::testing::settle([] { return open_main_windows().size() == 1; },
                                              std::chrono::milliseconds(5000)));
    EXPECT_EQ(open_main_windows()[0]->size(), QSize(700, 500));
    // The new window has taken the services over from the tray, and quitting with the last window
    // is on again.
    EXPECT_FALSE(integrations::tray::tray_context_kept());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());

    core::set_quit_to_tray(false);
    integrations::tray::sync_tray();
    close_all(engine);
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// Sends looks, palettes, a font size and a slider look through core's hooks and checks what
// arrives in the windows and the design state. design_hooks joins the two sides and is taken out
// again at the end.
TEST(MainWindowOpen, TheStoreThemesEveryWindowThroughItsHooks) {
    core::set_app_hooks(design_hooks());
    QQmlApplicationEngine engine;
    QQuickWindow* w =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(w, nullptr);
    // The window clears to its elevated ground laid over the root.
    auto bg = [](const design::Palette& p) {
        // The elevated ground may be partly transparent, so the expected colour is worked out by
        // laying it over the root.
        const design::Color c = design::ground_on(p.bg_elevated, p.bg_root);
        return QColor::fromRgbF(c.r, c.g, c.b).rgb();
    };
    // Dark first and then light, so the light colour below comes from a change.
    core::hooks::set_theme_light(false);
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::dark_palette()));
    core::hooks::set_theme_light(true);
    settle_theme();
    EXPECT_EQ(w->color().rgb(), bg(design::light_palette()));
    // Based on the light palette and passed in the light place below, because the light look is
    // the one showing.
    design::Palette custom = design::light_palette();
    custom.bg_root = design::rgb_hex(0x204060);
    // An elevated ground that draws nothing leaves the root to clear to.
    custom.bg_elevated = design::Color{0, 0, 0, 0};
    core::hooks::set_palettes(design::dark_palette(), custom);
    settle_theme();
    // With a transparent elevated ground the root 0x204060 comes through as it is: red 0x20, green
    // 0x40, blue 0x60.
    EXPECT_EQ(w->color().rgb(), qRgb(0x20, 0x40, 0x60));
    // A window opened now shows the theme as it is from its first frame.
    QQuickWindow* later =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_NE(later, nullptr);
    // Read without settle_theme, since a new window has no fade to wait for.
    EXPECT_EQ(later->color().rgb(), qRgb(0x20, 0x40, 0x60));
    auto* later_palette = later->property("palette").value<QObject*>();
    ASSERT_TRUE(later_palette);
    EXPECT_EQ(later_palette->property("window").value<QColor>().rgb(), qRgb(0x20, 0x40, 0x60))
        << "its controls take the theme's colours too";
    // Opening another window must not have changed the first one's colour.
    EXPECT_EQ(w->color().rgb(), qRgb(0x20, 0x40, 0x60));
    core::hooks::set_theme_light(false);
    settle_theme();

    struct Size {
        float given, kept;
    };
    // Font sizes are held between 12 and 20: 30 becomes 20, 4 becomes 12 and 14.5 stays. NaN,
    // which no comparison could bring into the range, becomes 16.
    for (auto [given, kept] : {Size{30, 20}, Size{4, 12}, Size{14.5f, 14.5f}, Size{NAN, 16}}) {
        core::hooks::set_app_font_size(given);
        EXPECT_EQ(design::app_font_size(), kept) << given;
    }
    // The rounding is held between 0 and 6: -2 becomes 0 and 3 stays. Infinity has an order,
    // unlike NaN, and ends at the upper limit of 6.
    for (auto [given, kept] : {Size{-2, 0}, Size{INFINITY, 6}, Size{3, 3}}) {
        core::hooks::set_slider_look(core::SliderLook{given, false});
        EXPECT_EQ(core::slider_look().rounding, kept) << given;
        EXPECT_FALSE(core::slider_look().knob);
    }
    close_all(engine);
    core::set_app_hooks({});
}

// Every main window runs on the process's one player and catalogue; each
// has its own selection, query and tab hosts.
TEST(MainWindowOpen, WindowsShareOneServiceBundle) {
    // Compares the contexts of two windows with different layouts: player and library must be the
    // same objects, selection and tab hosts must not.
    QQmlApplicationEngine engine;
    QQuickWindow* first =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    QQuickWindow* second =
        open_main_window(engine, workspace::LayoutChoice::empty(), std::nullopt, std::nullopt);
    ASSERT_TRUE(first && second);
    const auto* a = workspace::workspace_of(first);
    const auto* b = workspace::workspace_of(second);
    ASSERT_TRUE(a && b);
    // Needed for the comparison below, as two null players would be equal as well.
    ASSERT_TRUE(a->context().player);
    EXPECT_EQ(a->context().player, b->context().player);
    EXPECT_EQ(a->context().library, b->context().library);
    EXPECT_NE(a->context().selection, b->context().selection);
    EXPECT_NE(a->context().tab_hosts, b->context().tab_hosts);
    EXPECT_FALSE(b->first_window());
    close_all(engine);
}

// A window opened while a track plays is titled with it at once: the title
// the workspace builds as it attaches is the one the window keeps, also for
// New Window and for the first window of a start that restored a track.
TEST(MainWindowOpen, AWindowOpenedWhileATrackPlaysIsTitledWithIt) {
    // Plays a file in one window, then opens another and reads its title straight away.
    QQmlApplicationEngine engine;
    const auto file = core::data_dir() / "Tone.wav";
    // The signal is long, so the track is still playing when the second window opens.
    playback::testing::write_wav16(file, playback::testing::test_signal(44100 * 60), 44100, 2);
    QQuickWindow* first =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(first, nullptr);
    services::Player* player = workspace::workspace_of(first)->context().player.data();
    ASSERT_TRUE(player);
    // Set before the launch starts the track, so the playback goes to this device from the
    // beginning.
    player->set_output_device("null");  // ALSA's device that takes everything
    // A window is open, so the file goes to that one's player. The title expected below is the
    // file's name without its ending.
    deliver_launch(engine, Launch{false, {file.string()}});
    // Playing starts some time after the launch, so the title is waited for and printed if it does
    // not come.
    ASSERT_TRUE(test::wait_until([&] { return first->title() == "Tone - zyv"; }))
        << first->title().toStdString();
    QQuickWindow* second =
        open_main_window(engine, workspace::LayoutChoice::saved(), std::nullopt, std::nullopt);
    ASSERT_NE(second, nullptr);
    // No events run between opening and this check, so a title that arrives later is not good
    // enough.
    EXPECT_EQ(second->title(), "Tone - zyv");
    // The player is the process's own and outlives the case, so it is stopped and given its
    // default device again for the cases after it.
    player->stop();
    player->set_output_device(std::nullopt);
    close_all(engine);
}

}  // namespace
}  // namespace zyv::startup

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Comes before the cases, so that a QML warning in one of them counts as a failure.
    zyv::test::fail_on_qml_warnings();
    // Lives until main returns, and so through all the cases that read and write the data folder.
    // The variable is set before the application object exists, so nothing made by it sees another
    // folder.
    zyv::test::TempFolder data_home;
    ::setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    // The default window, 1280 x 720, fits the screen as on a desktop.
    zyv::test::offscreen_screen(data_home.path(), 1920, 1080);
    // The screen has to be set up before this line, since the platform plugin is loaded here.
    QGuiApplication app(argc, argv);
    // The cases close their last window again and again; quitting with it would get in the way of
    // the ones that follow. A case that needs it turns it on itself.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
