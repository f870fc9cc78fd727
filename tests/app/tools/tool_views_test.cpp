// The tool windows' pages on the offscreen platform, found by their element
// names: the tasks cards with a running pass and Stop, the console's count,
// chips and empty line, and the go-to card's feedback.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "app/app_scene.h"
#include "app/bookmark_dialog/bookmark_window.h"
#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/quick_play/quick_play.h"
#include "app/settings_window/settings_window.h"
#include "app/tools/console/console_window.h"
#include "app/tools/goto/goto_dialog.h"
#include "app/tools/health/health_window.h"
#include "app/tools/search/search_window.h"
#include "app/tools/signals/signals_window.h"
#include "app/tools/stats/stats_window.h"
#include "app/tools/tasks/tasks_window.h"
#include "app/tools/welcome/welcome_window.h"
#include "base/log.h"
#include "core/logging/logger.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"
#include "library/store/library_db.h"
#include "panel_api/charts/charts.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/toast/toast.h"
#include "panel_api/windows/workspace_windows.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/theme/window_theme_state.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/common/viz_canvas_item.h"
#include "panels/spectrum/spectrum_panel.h"
#include "services/passes/pass_status.h"
#include "viz/signals/signal_router.h"

namespace zyv::tools {
namespace {

using services::passes::pass_status_slots;
using services::passes::PassKind;

// Loads the real QML pages, or opens the real windows, and uses them as a person would, with
// clicks, keys, wheel and hover sent to the window. Most tests build a controller over prepared
// data, wait until it has settled, hand it to show(), find items by object name and compare what
// they draw with the controller or the stored settings. Opener tests write a saved size, open and
// close the window, and wait until it is gone. Settings, locale, theme, search opener, workspace
// list and pass slots are shared between tests, so tests put back what they changed.
class ToolViews : public ::testing::Test {
protected:
    void SetUp() override {
        (void)core::testing::temp_home();
        i18n::select_locale(std::string("en-CA"));
        // Each test gets an engine of its own, prepared here so that the "import Zyv.App" in the
        // small documents below resolves.
        install_app_qml(engine);
    }
    void TearDown() override {
        window.reset();
        for (PassKind kind : services::passes::kPassKinds) pass_status_slots().empty(kind);
    }
    // The page `type` in a window, its controller set as `property`.
    void show(const char* type, const char* property, QObject* controller) {
        // The page type and its property name are pasted into a small document whose root window
        // carries the controller as `ctl`. Compiling from text needs a URL for the document, which
        // also appears in error messages.
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                                     "Window { width: 640; height: 480; property var ctl\n  ") +
                              type + " { " + property + ": ctl } }",
                          QUrl("qrc:/zyv-test/ToolView.qml"));
        // Replaces a window left from an earlier call. When the component cannot be created the
        // cast gives null, and the component's error text is printed. A failed ASSERT leaves only
        // this helper, not the test that called it.
        window.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue(controller)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        // Layout, painting and mouse delivery can be relied on once the window is exposed.
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    }
    // Searches below one item. Cards and rows repeat the names of their parts, such as
    // "task-button", so the search has to start from the right card. A missing item gives null,
    // which some tests use to show that a part was not created.
    QQuickItem* named(QQuickItem* in, const char* name) const {
        return test::find_named<QQuickItem>(in, QString::fromLatin1(name));
    }
    QQuickItem* named(const char* name) const { return named(window->contentItem(), name); }
    // Clicks the item's centre through the window instead of calling its handler, so an item that
    // is covered, disabled or scrolled away behaves as it would under a real pointer.
    void press(QQuickItem* item) {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, c.toPoint());
    }

    // Every tab stop in order, from the first: Tab until the focus comes
    // round again. Each, as it takes the focus, must show inside `page` (the
    // scrolled page) with its ring drawn and nothing around it transparent.
    std::vector<QQuickItem*> tab_round(const char* page_name) {
        QQuickItem* page = named(page_name);
        EXPECT_TRUE(page);
        std::vector<QQuickItem*> stops;
        // Starting from the content item makes the first Tab land on the first stop of the page.
        window->contentItem()->forceActiveFocus();
        // A full round ends when the first stop gets the focus again. The 80 is a bound, so that a
        // focus chain that never comes back to it cannot hang the test.
        for (int n = 0; n < 80; ++n) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* item = window->activeFocusItem();
            if (!item || (!stops.empty() && item == stops.front())) break;
            stops.push_back(item);
            const std::string name = item->objectName().toStdString();
            // Measured in the page's own coordinates, after the page has had its chance to scroll.
            // Half a pixel is allowed for fractional positions.
            const QRectF r = item->mapRectToItem(page, item->boundingRect());
            EXPECT_GE(r.top(), -0.5) << name << " above the page's top";
            EXPECT_LE(r.bottom(), page->height() + 0.5) << name << " below the page's end";
            QQuickItem* ring = named(item, "focus-ring");
            EXPECT_TRUE(ring && ring->isVisible()) << name << " shows no ring";
            // An item's opacity does not include its parents', though they are drawn together, so
            // the walk goes up through each ancestor.
            for (QQuickItem* i = item; i; i = i->parentItem())
                EXPECT_GT(i->opacity(), 0.99) << name << " is drawn see-through";
        }
        return stops;
    }
    // Compares by object name, so one match is enough even where several stops share a name.
    static bool holds(const std::vector<QQuickItem*>& stops, const char* name) {
        return std::any_of(stops.begin(), stops.end(),
                           [&](QQuickItem* i) { return i->objectName() == name; });
    }

    // Declared before the window, so that it is destroyed after it: the window's items need their
    // engine until the end.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(ToolViews, ARunningPassCardShowsItsProgressAndStopAsksOnce) {
    auto status = std::make_shared<services::passes::PassStatus>();
    status->done = 5;
    status->total = 10;
    // Filled before the controller is made, so the controller finds the pass on its first look and
    // no render() is needed.
    pass_status_slots().fill(PassKind::replaygain, status);
    tasks::TasksWindow controller(nullptr);
    show("TasksView", "tasks", &controller);
    // The card's name is made of two numbers. The ReplayGain card is task-2-0 and the scan's is
    // task-0-0.
    QQuickItem* card = named("task-2-0");
    ASSERT_TRUE(card);
    EXPECT_EQ(named(card, "task-title")->property("text").toString(), "ReplayGain");
    EXPECT_EQ(named(card, "task-status")->property("text").toString(), "5 of 10");
    QQuickItem* bar = named(card, "task-bar");
    // 5 of 10 must be drawn as half the bar; comparing the two widths keeps the check independent
    // of the window's size.
    EXPECT_DOUBLE_EQ(named(card, "task-bar-fill")->width(), bar->width() / 2);
    EXPECT_TRUE(named("tasks-no-library")->isVisible());

    QQuickItem* stop = named(card, "task-button");
    EXPECT_EQ(stop->property("label").toString(), "Stop");
    // One click has to reach the shared status and change the button at once. The button is
    // disabled while it reads "Stopping...", so a second request cannot be made from it.
    press(stop);
    EXPECT_TRUE(status->cancel.load());
    EXPECT_EQ(stop->property("label").toString(), "Stopping...");
    EXPECT_TRUE(stop->property("disabled").toBool());

    // Idle cards keep their Start buttons, disabled without a main window.
    QQuickItem* scan = named("task-0-0");
    ASSERT_TRUE(scan);
    EXPECT_EQ(named(scan, "task-button")->property("label").toString(), "Rescan");
    EXPECT_TRUE(named(scan, "task-button")->property("disabled").toBool());
    EXPECT_FALSE(named(scan, "task-bar")->isVisible());
}

TEST_F(ToolViews, TheConsoleCountsFiltersAndSaysWhenNothingShows) {
    core::install_logger(core::testing::temp_home());
    // Setting up the logger may itself log, so the lines are cleared after it and before the
    // single line that the count of 1 refers to.
    core::clear_log_lines();
    base::log_info("zyv::test", "hello");
    console::ConsoleWindow controller;
    show("ConsoleView", "consoleWindow", &controller);
    EXPECT_EQ(named("console-count")->property("text").toString(), "1 line");
    EXPECT_TRUE(named("console-body")->isVisible());
    EXPECT_FALSE(named("console-empty")->isVisible());
    // Switches the info level off. The only line is at that level, so the count falls to 0 and the
    // empty text takes the place of the body.
    press(named("console-info"));
    EXPECT_EQ(named("console-count")->property("text").toString(), "0 lines");
    EXPECT_FALSE(named("console-body")->isVisible());
    EXPECT_EQ(named("console-empty")->property("text").toString(), "Nothing at these levels");
    // By keys alone: the level switches are tab stops that Space flips.
    auto* window = named("console-info")->window();
    // Focus is put on the switch before the info one, so that one Tab must arrive there. Space
    // then turns the level on again and the line comes back.
    named("console-warn")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_EQ(window->activeFocusItem(), named("console-info"));
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(named("console-count")->property("text").toString(), "1 line");
}

TEST_F(ToolViews, TheGoToCardReadsAsYouType) {
    // An empty context has nothing playing, so the card shows its line about that and hides the
    // strip. The feedback stays hidden until there is text to judge.
    go_to::GoTo controller(panel_api::PanelContext{});
    show("GoToCard", "goTo", &controller);
    EXPECT_FALSE(named("goto-feedback")->isVisible());
    EXPECT_TRUE(named("goto-nothing-playing")->isVisible());
    EXPECT_FALSE(named("goto-strip")->isVisible());
    // A plain number counts as seconds: 83 is 1 minute 23. Four parts are more than hours, minutes
    // and seconds, so the second text is refused.
    controller.setText("83");
    EXPECT_EQ(named("goto-feedback")->property("text").toString(), "Go to 1:23");
    controller.setText("1:2:3:4");
    EXPECT_EQ(named("goto-feedback")->property("text").toString(), "Not a time");
}

// A press on the card where no control is (a label, the strip) keeps the
// keys in the input: Escape still dismisses and typing still reaches it.
TEST_F(ToolViews, APressOnTheGoToCardKeepsItsKeys) {
    (void)panel_kit::KeyDispatcher::instance();  // frees the keys after a press on a ground
    go_to::GoTo controller(panel_api::PanelContext{});
    show("GoToCard", "goTo", &controller);
    // Key events follow the active window's focus, so the window is activated before the card is
    // told to take it.
    window->requestActivate();
    QQuickItem* card = named("goto-card");
    ASSERT_TRUE(card);
    QMetaObject::invokeMethod(card, "takeFocus");
    QQuickItem* input = named("goto-input");
    // The focus may sit on the input itself or on an item inside it, and both count as typing.
    const auto typing = [&] {
        QQuickItem* focus = window->activeFocusItem();
        return focus && (focus == input || input->isAncestorOf(focus));
    };
    ASSERT_TRUE(test::wait_until(typing));
    press(named("goto-nothing-playing"));
    EXPECT_TRUE(typing()) << "the label's press left the keys in the input";
    // The digits go through the window, so the controller's feedback proves that they reached the
    // input after the press beside it.
    QTest::keyClick(window.get(), Qt::Key_8);
    QTest::keyClick(window.get(), Qt::Key_3);
    EXPECT_EQ(controller.feedback(), "Go to 1:23");
    QSignalSpy dismissed(&controller, &go_to::GoTo::dismissed);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(dismissed.count(), 1);
    // Takes the card down while the controller it is bound to still exists; the controller is a
    // local and would otherwise go first, before TearDown.
    window.reset();
}

// The prompt's Enter is the main one or the keypad's (which Qt marks with
// the keypad flag, not a modifier a user holds); Enter with Ctrl is not it.
TEST_F(ToolViews, ThePassPromptConfirmsByEitherEnterKey) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool confirms;
    } cases[] = {
        {Qt::Key_Return, Qt::ControlModifier, false},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier, false},
        {Qt::Key_Enter, Qt::KeypadModifier, true},
        {Qt::Key_Return, Qt::NoModifier, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << c.modifiers);
        // A new prompt and window for each key, so that a prompt closed by one case cannot make
        // the next one pass.
        pass_prompt::PassPromptController prompt(nullptr);
        show("PassPrompt", "prompt", &prompt);
        window->requestActivate();
        prompt.open_prompt(pass_prompt::PassKind::sortnames, false);
        QQuickItem* view = named("pass-prompt");
        ASSERT_TRUE(view);
        // The prompt opens after the view was shown and takes the focus in its own time; a key
        // sent earlier would go elsewhere.
        ASSERT_TRUE(test::wait_until([&] { return view->hasActiveFocus(); }));
        QTest::keyClick(window.get(), c.key, c.modifiers);
        EXPECT_EQ(prompt.is_open(), !c.confirms);
        // The keys that do not confirm leave the prompt open, and it is dismissed before its view
        // goes.
        if (prompt.is_open()) prompt.cancel();
        window.reset();
    }
}

// An open prompt or dialog reads its texts again after a switch of language
// made elsewhere: the pass prompt's title and its Cancel, the go-to card's
// line for nothing playing.
TEST_F(ToolViews, OpenPromptsAndDialogsFollowALanguageSwitch) {
    // Its destructor runs on an early return from a failed ASSERT too. Declared first, it runs
    // last, once the prompt and the card have gone.
    struct Restore {
        ~Restore() {
            i18n::select_locale(std::string("en-CA"));
            panel_kit::I18n::follow_language();
        }
    } restore;
    // Both controllers live through the whole table, with the prompt already open: the point is
    // that an existing one changes its texts.
    pass_prompt::PassPromptController prompt(nullptr);
    prompt.open_prompt(pass_prompt::PassKind::replaygain, false);
    go_to::GoTo go_to(panel_api::PanelContext{});
    const struct {
        const char* view;
        QObject* controller;
        std::vector<const char*> items;
    } cases[] = {
        {"PassPrompt { anchors.fill: parent; prompt: ctl }",
         &prompt,
         {"pass-prompt-title", "pass-cancel"}},
        {"GoToCard { x: 20; y: 20; goTo: ctl }", &go_to, {"goto-nothing-playing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        // The case before left the locale at German, so English is selected again before the page
        // is built and its first texts are read.
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                                     "Window { width: 640; height: 480; property var ctl\n  ") +
                              c.view + " }",
                          QUrl("qrc:/zyv-test/LanguageCard.qml"));
        window.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue(c.controller)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        // A button carries its words in `label` and a plain text in `text`. An item that is
        // missing yields an empty string, which the checks for empty text below catch.
        const auto text_of = [&](const char* name) {
            QQuickItem* item = named(name);
            if (!item) return QString();
            const QVariant label = item->property("label");
            return label.isValid() ? label.toString() : item->property("text").toString();
        };
        std::vector<QString> english;
        for (const char* name : c.items) {
            english.push_back(text_of(name));
            EXPECT_FALSE(english.back().isEmpty()) << name;
        }
        i18n::select_locale(std::string("de"));
        panel_kit::I18n::follow_language();
        // Asks for a text that is not empty and differs from the English one, not for a given
        // German wording, so a changed translation does not break the test. The wait allows for
        // bindings that update later.
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_TRUE(test::wait_until([&] {
                const QString now = text_of(c.items[i]);
                return !now.isEmpty() && now != english[i];
            })) << c.items[i]
                << " still reads " << english[i].toStdString();
        window.reset();
    }
}

// A window that shows its backdrop draws its surfaces translucent; the cards
// over it keep the theme's own solid menu colour, so the rows behind never
// show through their texts. Each card over a red ground, grabbed at a point
// of its background clear of text.
TEST_F(ToolViews, PromptCardsStaySolidOverATranslucentWindow) {
    // Both settings are needed: windows that show the backdrop, and surfaces at half opacity over
    // it.
    design::set_backdrop_all_windows(true);
    design::set_opacity_levels(0.5f, 1.0f);
    pass_prompt::PassPromptController prompt(nullptr);
    prompt.open_prompt(pass_prompt::PassKind::replaygain, false);
    go_to::GoTo go_to(panel_api::PanelContext{});
    const struct {
        const char* view;
        QObject* controller;
        const char* card;
    } cases[] = {
        {"PassPrompt { anchors.fill: parent; prompt: ctl }", &prompt, "pass-prompt-card"},
        {"GoToCard { x: 20; y: 20; goTo: ctl }", &go_to, "goto-card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        QQmlComponent component(&engine);
        // The red rectangle comes before the card in the document and so lies beneath it. Anything
        // that shows through the card shifts the sampled colour towards red.
        component.setData(
            QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                       "Window { width: 640; height: 480; property var ctl\n"
                       "  Rectangle { anchors.fill: parent; color: \"#ff0000\" }\n  ") +
                c.view + " }",
            QUrl("qrc:/zyv-test/SolidCard.qml"));
        window.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"ctl", QVariant::fromValue(c.controller)}})));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
        QQuickItem* card = named(c.card);
        ASSERT_TRUE(card);
        // The two colours guard the test itself. The raw menu colour has to be opaque and the
        // ordinary one translucent here, otherwise a card drawn in the wrong one would pass
        // unnoticed.
        const QColor raw = panel_kit::theme_of(card)->bgMenuRaw();
        ASSERT_EQ(raw.alpha(), 255);
        ASSERT_LT(panel_kit::theme_of(card)->bgMenu().alpha(), 255) << "the window is translucent";
        const QImage shot = test::grab_window(window.get());
        // 12 px from the right edge and 4 px from the bottom, inside the card but below its texts.
        const QPointF at = card->mapToScene(QPointF(card->width() - 12, card->height() - 4));
        // An exact match is asked for: even a slight blend with the red ground would change the
        // value.
        EXPECT_EQ(shot.pixelColor(at.toPoint()).rgb(), raw.rgb()) << "nothing shows through";
        window.reset();
    }
    // The opacity levels are shared by the tests that follow.
    design::set_opacity_levels(1.0f, 1.0f);
}

// The bookmark name's placeholder is a whole sentence; in the dialog's
// 400 px window it shrinks to fit its field rather than being cut, in the
// languages whose sentence runs longest.
TEST_F(ToolViews, TheBookmarkPlaceholderReadsWholeInItsWindow) {
    for (const char* locale : {"en-CA", "de", "es"}) {
        SCOPED_TRACE(locale);
        // Selected before the controller and the page are made, so their texts are read in this
        // language from the start.
        i18n::select_locale(std::string(locale));
        bookmark_dialog::BookmarkWindow controller(bookmark_dialog::EditTarget{1}, "", std::nullopt,
                                                   nullptr);
        show("BookmarkWindow", "dialog", &controller);
        // show() opens at 640 by 480; the dialog has to be judged at its own 400 px.
        window->resize(400, 250);
        QQuickItem* field = named("bookmark-name");
        ASSERT_TRUE(field);
        QQuickItem* hint = named(field, "line-input-placeholder");
        ASSERT_TRUE(hint);
        // The resize reaches the field through layout. Asking about truncation while the field
        // still had its wide size would prove nothing, so the test waits until it is under 300 px.
        ASSERT_TRUE(test::wait_until([&] { return field->width() < 300; }));
        EXPECT_FALSE(hint->property("truncated").toBool())
            << hint->property("text").toString().toStdString() << " in " << field->width();
        window.reset();
    }
    i18n::select_locale(std::string("en-CA"));
}

// The open windows titled `title`.
std::vector<QQuickWindow*> windows_titled(const QString& title) {
    // Goes through the application's top-level windows, passes over those that are not Quick
    // windows, and wants the exact title. The tests rely on the size of the result both to see
    // that one window opened and to see that it is gone.
    std::vector<QQuickWindow*> out;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->title() == title)
            out.push_back(quick);
    return out;
}

TEST_F(ToolViews, OpenersTakeASavedSizeOnlyWhenItReachesTheMinimumAndOpenOneWindow) {
    struct Case {
        const char* title;
        void (*open)();
        core::LayoutSize saved;
        QSize size;
    };
    // One side that is too small throws away the whole saved size, not just that side: 419 x 600
    // opens at 640 x 480 and the 600 is not kept. The console's 559 x 700 likewise falls back to
    // 720 x 480, while 600 x 420 is taken as it is.
    const Case cases[] = {
        {"zyv - Tasks", tasks::open_tasks_window, {419, 600}, {640, 480}},
        {"zyv - Tasks", tasks::open_tasks_window, {800, 319}, {640, 480}},
        {"zyv - Tasks", tasks::open_tasks_window, {800, 600}, {800, 600}},
        {"zyv - Console", console::open_console_window, {559, 700}, {720, 480}},
        {"zyv - Console", console::open_console_window, {600, 420}, {600, 420}},
    };
    for (const Case& c : cases) {
        const std::string title = c.title;
        // Stored before opening, because the opener reads its size from the settings.
        core::update_settings([&](core::Settings& s) {
            if (title == "zyv - Tasks")
                s.windows.tasks = c.saved;
            else
                s.windows.console = c.saved;
        });
        c.open();
        c.open();  // the second only raises the first
        const auto open = windows_titled(QString::fromLatin1(c.title));
        ASSERT_EQ(open.size(), 1u) << c.title;
        EXPECT_EQ(open.front()->size(), c.size)
            << c.title << " saved " << c.saved.width << " x " << c.saved.height;
        open.front()->close();
        // Closing ends in a later turn of the event loop. Going on at once would let the next case
        // raise the old window and read its size.
        ASSERT_TRUE(test::wait_until([&] {
            return windows_titled(QString::fromLatin1(c.title)).empty();
        })) << "a closed child window goes";
    }
}

// A host window closed over an open prompt dismisses it as Cancel would: the
// workers chosen in it are kept, and a prompt that the settings window's
// "Time New Files" switch asked for turns that switch off again.
TEST_F(ToolViews, ClosingTheHostWindowDismissesItsOpenPrompt) {
    // Asks a throwaway prompt how many workers this machine allows. The stored count is set to 1
    // below, so with a maximum of 1 the test could not tell a kept choice from an untouched
    // setting.
    const unsigned most = pass_prompt::PassPromptController(nullptr).max_workers();
    ASSERT_GT(most, 1u) << "a choice other than the stored 1 needs two workers";
    struct Case {
        QString title;
        // Opens the window and its prompt; returns the prompt.
        std::function<pass_prompt::PassPromptController*()> open;
        // Picks the worker setting that belongs to this prompt's pass out of the stored settings.
        std::function<std::uint64_t(const core::Settings&)> workers;
    };
    const QString settings_title = QString::fromStdString(i18n::tr("settings-window-title"));
    // The window's controller, which the window holds as its child.
    auto controller_of = []<typename T>(const QString& title, T*) -> T* {
        const auto open = windows_titled(title);
        return open.size() == 1 ? open.front()->findChild<T*>() : nullptr;
    };
    const Case cases[] = {
        {"zyv - Tasks",
         [&] {
             tasks::open_tasks_window();
             auto* w = controller_of("zyv - Tasks", static_cast<tasks::TasksWindow*>(nullptr));
             if (w) w->prompt()->open_prompt(PassKind::replaygain, false);
             return w ? w->prompt() : nullptr;
         },
         [](const core::Settings& s) { return s.replaygain_workers; }},
        {"zyv - Library Health",
         [&] {
             health::open_health_window(panel_api::PanelContext{});
             auto* w =
                 controller_of("zyv - Library Health", static_cast<health::HealthWindow*>(nullptr));
             if (w) w->prompt()->open_prompt(PassKind::tempo, false);
             return w ? w->prompt() : nullptr;
         },
         [](const core::Settings& s) { return s.tempo_workers; }},
        {settings_title,
         [&] {
             settings_window::open_settings_window(panel_api::PanelContext{});
             auto* w = settings_window::open_settings_controller();
             if (!w) return static_cast<pass_prompt::PassPromptController*>(nullptr);
             // Something to time, so switching "Time New Files" on asks first.
             w->record().tempo_on = true;
             w->record().tempo_coverage.missing = 30;
             w->selectPage(int(settings_window::SettingsPage::Library));
             // The setting is found by the end of its key, whatever stands before the bar, and
             // switched on through setValue() as the page would do it. That raises the prompt
             // returned below.
             for (const auto& it : w->shown().items())
                 if (it.key.endsWith("|settings-library-tempo-auto")) w->setValue(it.key, 1);
             return qobject_cast<pass_prompt::PassPromptController*>(w->pass_prompt());
         },
         [](const core::Settings& s) { return s.tempo_workers; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Each case starts from one worker and the switch off, so what is read after closing can
        // only come from that case.
        core::update_settings([](core::Settings& s) {
            s.replaygain_workers = 1;
            s.tempo_workers = 1;
            s.tempo_auto = false;
        });
        pass_prompt::PassPromptController* prompt = c.open();
        ASSERT_TRUE(prompt);
        ASSERT_TRUE(prompt->is_open());
        prompt->setWorkers(double(most));
        // Read now, since closing the host takes the prompt away.
        const bool from_switch = prompt->prompt()->from_switch;
        EXPECT_EQ(from_switch, c.title == settings_title);
        // The switch is already stored as on while its prompt is open, so the dismissal below has
        // something to take back. For the other two windows it stays off.
        EXPECT_EQ(core::load_settings().tempo_auto, from_switch) << "the switch asked first";
        // As the window manager closes it, before the slider's own save.
        windows_titled(c.title).front()->close();
        ASSERT_TRUE(test::wait_until([&] { return windows_titled(c.title).empty(); }));
        const core::Settings stored = core::load_settings();
        // The dismissal saves the worker count and undoes the switch before the window is gone.
        // Reading the stored settings, not the controller, shows that both were written.
        EXPECT_EQ(c.workers(stored), most);
        EXPECT_FALSE(stored.tempo_auto);
    }
}

// The console and the signals window wear the palette of the workspace
// window open first; the tasks window, which paints no backdrop, keeps the
// mode's own while the cover tints the windows that paint it.
TEST_F(ToolViews, ConsoleAndSignalsWearTheirWorkspacePaletteAndTasksItsOwn) {
    auto accent = [](QQuickWindow* w) { return panel_kit::window_theme_state(w)->themed().accent; };
    // Palettes move to their new colours over time, so a colour is compared only after the running
    // transition has ended.
    auto settle = [] { test::wait_until([] { return !panel_kit::transition_driver_running(); }); };
    QQuickWindow workspace;
    QObject workspace_view;
    // A plain window registered as a workspace, with its backdrop shown, is enough for the palette
    // to follow the playing art.
    const panel_kit::WindowId id = panel_kit::register_window(&workspace);
    panel_kit::set_window_shows_backdrop(&workspace, true);
    panel_api::add_workspace_window({id, &workspace_view, panel_api::PanelContext{}});
    // Off at first, so the console and the signals window can owe the tint only to the workspace
    // whose palette they wear.
    design::set_backdrop_all_windows(false);
    design::set_art_theming(true, design::Clock::now());
    panel_kit::set_playing_art_tint(
        design::ArtTint{design::Rgb{0.8f, 0.1f, 0.1f}, std::nullopt, 0.4f});
    settle();
    const design::Color tinted = accent(&workspace);
    // The tint has to move the accent away from the mode's own, otherwise the comparisons below
    // would hold for any window.
    ASSERT_NE(tinted, design::mode_palette().accent);

    // The signals opener returns its window, so a lambda drops the result to fit the void
    // signature.
    const struct {
        const char* title;
        void (*open)();
    } followers[] = {
        {"zyv - Console", console::open_console_window},
        {"zyv - Signals", [] { signals_window::open_signals_window(); }},
    };
    for (const auto& f : followers) {
        f.open();
        const auto open = windows_titled(QString::fromLatin1(f.title));
        ASSERT_EQ(open.size(), 1u) << f.title;
        settle();
        EXPECT_EQ(accent(open.front()), tinted) << f.title << " wears the workspace's palette";
        open.front()->close();
        ASSERT_TRUE(test::wait_until([&] { return windows_titled(f.title).empty(); }));
    }

    // Now windows in general may paint the backdrop and take the tint. The tasks window must still
    // keep the mode's accent, and the last check on the workspace shows that the tint itself is
    // still in force.
    design::set_backdrop_all_windows(true);
    panel_kit::sync_window_art_tints();
    tasks::open_tasks_window();
    const auto tasks_open = windows_titled("zyv - Tasks");
    ASSERT_EQ(tasks_open.size(), 1u);
    settle();
    EXPECT_EQ(accent(tasks_open.front()), design::mode_palette().accent)
        << "the tasks window paints no backdrop, so the cover does not tint it";
    EXPECT_EQ(accent(&workspace), tinted);
    tasks_open.front()->close();
    ASSERT_TRUE(test::wait_until([] { return windows_titled("zyv - Tasks").empty(); }));

    // The registered workspace points at two locals of this test, so it is taken off the list
    // before they are destroyed. The tint and art theming are put back for the tests that follow.
    panel_api::clear_workspace_windows();
    panel_kit::set_playing_art_tint(std::nullopt);
    design::set_art_theming(false, design::Clock::now());
    settle();
}

TEST_F(ToolViews, TheHealthPageShowsTheRingRowsAndTilesAndDrills) {
    std::vector<search::SearchSeed> seeds;
    // Replaces the opener of the search window with one that records the request, so a drill can
    // be checked without opening anything. It refers to the local vector and is therefore cleared
    // before the test ends.
    search::set_search_window_opener(
        [&](const panel_api::PanelContext&, search::SearchSeed seed) { seeds.push_back(seed); });
    // Both tracks lack a genre and have the other tags, which gives one row that is wholly missing
    // and others that are complete.
    auto projection = std::make_shared<const library::Projection>(library::testing::make_projection(
        {{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
         {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}}));
    health::HealthWindow controller({}, {[projection] { return projection; }, {}, ""});
    // Reading the library goes on after the constructor, so the figures are asked for once a
    // refresh has come in and polling has stopped.
    ASSERT_TRUE(
        test::wait_until([&] { return controller.refreshes() > 0 && !controller.polling(); }));
    show("HealthView", "health", &controller);
    // A track counts as complete when none of the tags is missing, so two tracks without a genre
    // make 0 of 2.
    EXPECT_EQ(named("health-ring-percent")->property("text").toString(), "0%");
    EXPECT_EQ(named("health-overview-complete")->property("text").toString(),
              "0 of 2 tracks fully tagged");
    QQuickItem* genre_row = named("health-check-genre");
    ASSERT_TRUE(genre_row);
    EXPECT_EQ(named(genre_row, "health-check-text")->property("text").toString(), "2 missing");
    // The fill stands for the share that is present: none of the genres, so no width, and all of
    // the titles, so the full width of its bar.
    EXPECT_EQ(named(genre_row, "health-check-fill")->width(), 0);
    QQuickItem* title_row = named("health-check-title");
    EXPECT_EQ(named(title_row, "health-check-text")->property("text").toString(),
              "Nothing missing");
    EXPECT_EQ(named(title_row, "health-check-fill")->width(),
              named(title_row, "health-check-bar")->width());
    // 640 px wide: two columns, so the four Tagging tiles make two rows.
    EXPECT_EQ(controller.columns(), 2);
    QQuickItem* tags = named("health-section-tags");
    ASSERT_TRUE(tags);
    QQuickItem* genre = named(tags, "health-tile-genre");
    ASSERT_TRUE(genre);
    EXPECT_EQ(named(genre, "health-tile-value")->property("text").toString(), "2");
    ASSERT_TRUE(named(genre, "health-tag-genres"));
    QQuickItem* art = named("health-tile-art");
    // No figure for artwork is at hand here, and the tile shows a dash, not a 0 that would read as
    // a result.
    EXPECT_EQ(named(art, "health-tile-value")->property("text").toString(), "-");
    // The tile's button and the overview row are two ways to the same list. Both must hand over
    // the query "-genre", the tracks without one.
    press(named(genre, "health-genre"));
    press(genre_row);
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].query, "-genre");
    EXPECT_EQ(seeds[1].query, "-genre");
    search::set_search_window_opener({});
    window.reset();
}

// With the keys alone: Tab walks the rows with tracks to show and every
// tile's buttons, scrolling each into sight with its ring, and Space on a row
// drills down as a click does. Names and titles are drawn bright.
TEST_F(ToolViews, TheHealthPageWalksByTabInSightAndItsRowsDrill) {
    std::vector<search::SearchSeed> seeds;
    search::set_search_window_opener(
        [&](const panel_api::PanelContext&, search::SearchSeed seed) { seeds.push_back(seed); });
    // The same library as in the test before: only the genre row has tracks to show, so it alone
    // tells a row that takes the keys from one that does not.
    auto projection = std::make_shared<const library::Projection>(library::testing::make_projection(
        {{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
         {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}}));
    health::HealthWindow controller({}, {[projection] { return projection; }, {}, ""});
    ASSERT_TRUE(
        test::wait_until([&] { return controller.refreshes() > 0 && !controller.polling(); }));
    show("HealthView", "health", &controller);
    QQuickItem* page = named("health-page");
    ASSERT_TRUE(page);
    // On a page that fits its window the walk would pass without any scrolling.
    ASSERT_GT(page->property("contentHeight").toReal(), page->height()) << "a page to scroll";
    qreal lowest = 0;
    const auto stops = tab_round("health-page");
    // Measured in the coordinates of the scrolled content, which do not move with the scroll
    // position. A lowest edge beyond the page's height means that a stop from below the first
    // screen was reached.
    for (QQuickItem* stop : stops)
        lowest =
            std::max(lowest, stop->mapToItem(page->property("contentItem").value<QQuickItem*>(),
                                             QPointF(0, stop->height()))
                                 .y());
    EXPECT_GT(lowest, page->height()) << "the walk reached below the first screen";
    EXPECT_TRUE(holds(stops, "health-check-genre")) << "a row with tracks to show";
    // A complete row has nothing to open, so Tab must pass over it instead of stopping on a
    // control without effect.
    EXPECT_FALSE(holds(stops, "health-check-title")) << "a row with nothing to show";
    EXPECT_TRUE(holds(stops, "health-genre"));
    EXPECT_TRUE(holds(stops, "health-tag-genres"));

    QQuickItem* genre_row = named("health-check-genre");
    genre_row->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0].query, "-genre");

    const QColor bright = panel_kit::theme_of(genre_row)->textBright();
    EXPECT_EQ(named(genre_row, "health-check-label")->property("color").value<QColor>(), bright);
    EXPECT_EQ(
        named(named("health-tile-genre"), "health-tile-title")->property("color").value<QColor>(),
        bright);
    search::set_search_window_opener({});
    window.reset();
}

// A new count (a catalogue event) or a poll of the measurement while an
// overview row or a tile's button holds the keys leaves them there, and the
// next Tab goes on from it.
TEST_F(ToolViews, ANewHealthFigureLeavesTheKeysWhereTheyWere) {
    std::vector<library::testing::Track> tracks = {
        {.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
        {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}};
    auto projection =
        std::make_shared<const library::Projection>(library::testing::make_projection(tracks));
    // The projection is captured by reference, so assigning a new one below changes what the
    // controller reads at its next refresh.
    health::HealthWindow controller({}, {[&projection] { return projection; }, {}, ""});
    ASSERT_TRUE(
        test::wait_until([&] { return controller.refreshes() > 0 && !controller.polling(); }));
    show("HealthView", "health", &controller);
    window->contentItem()->forceActiveFocus();
    // The first stop of the page is remembered: a lost focus shows itself when the next Tab lands
    // there again.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    const QPointer<QQuickItem> first = window->activeFocusItem();
    ASSERT_TRUE(first);
    for (const char* stop : {"health-check-genre", "health-genre", "health-tag-genres"}) {
        SCOPED_TRACE(stop);
        // A QPointer turns null when its item is destroyed, which is how the test notices a
        // control that was replaced instead of updated.
        QPointer<QQuickItem> held = named(stop);
        ASSERT_TRUE(held);
        held->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->activeFocusItem(), held.data());
        // One more track without a genre: every count and tile shows it.
        tracks.push_back({.id = std::int64_t(tracks.size() + 1),
                          .title = "c",
                          .artist = "x",
                          .album = "y",
                          .year = 2001});
        projection =
            std::make_shared<const library::Projection>(library::testing::make_projection(tracks));
        // Taken before the refresh is asked for, so that the wait cannot be satisfied by an
        // earlier one.
        const std::uint64_t before = controller.refreshes();
        controller.schedule_refresh();
        ASSERT_TRUE(test::wait_until([&] { return controller.refreshes() > before; }));
        // Lets queued work reach the page before the focus is looked at.
        QCoreApplication::processEvents();
        ASSERT_TRUE(held) << "the focused control was made again";
        EXPECT_EQ(window->activeFocusItem(), held.data());
        QTest::keyClick(window.get(), Qt::Key_Tab);
        ASSERT_TRUE(window->activeFocusItem());
        // Tab must move on, and not to the top of the page. Either failure would mean that the
        // focus had lost its place.
        EXPECT_NE(window->activeFocusItem(), held.data());
        EXPECT_NE(window->activeFocusItem(), first.data()) << "Tab started again from the top";
    }
    window.reset();
}

// The overview's texts keep to their column at every text size: a bar never
// runs under "Nothing missing" or "2 missing".
TEST_F(ToolViews, TheHealthOverviewTextsFitTheirColumnAsTheTextGrows) {
    auto projection = std::make_shared<const library::Projection>(library::testing::make_projection(
        {{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
         {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}}));
    health::HealthWindow controller({}, {[projection] { return projection; }, {}, ""});
    ASSERT_TRUE(
        test::wait_until([&] { return controller.refreshes() > 0 && !controller.polling(); }));
    for (float px : {16.0f, 18.0f, 24.0f}) {
        SCOPED_TRACE(px);
        // The page is built anew at each size, from 16 to 24 px, so its column is laid out for
        // that text.
        design::set_app_font_size(px);
        show("HealthView", "health", &controller);
        for (const char* id : {"health-check-title", "health-check-genre"}) {
            SCOPED_TRACE(id);
            QQuickItem* row = named(id);
            ASSERT_TRUE(row);
            QQuickItem* text = named(row, "health-check-text");
            QQuickItem* bar = named(row, "health-check-bar");
            ASSERT_TRUE(text && bar);
            // Two checks for one rule: the text as drawn fits the width it was given, and the bar
            // ends before the text begins.
            EXPECT_LE(text->property("contentWidth").toReal(), text->width());
            EXPECT_LE(bar->x() + bar->width(), text->x());
        }
        window.reset();
    }
    // The font size is shared, so the ordinary 16 px comes back.
    design::set_app_font_size(16.0f);
}

// The tags' names beside the bars read whole in every language: the
// column is as wide as the widest name is drawn ("アーティスト" in Japanese).
TEST_F(ToolViews, TheHealthOverviewNamesReadWholeInEveryLanguage) {
    auto projection = std::make_shared<const library::Projection>(library::testing::make_projection(
        {{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001}}));
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        // The controller and the page are made after the switch, so their names are in this
        // language from the start.
        i18n::select_locale(std::string(locale.code));
        health::HealthWindow controller({}, {[projection] { return projection; }, {}, ""});
        ASSERT_TRUE(
            test::wait_until([&] { return controller.refreshes() > 0 && !controller.polling(); }));
        show("HealthView", "health", &controller);
        for (const char* id : {"health-check-title", "health-check-artist", "health-check-album",
                               "health-check-genre", "health-check-year"}) {
            QQuickItem* row = named(id);
            ASSERT_TRUE(row) << id;
            QQuickItem* label = named(row, "health-check-label");
            ASSERT_TRUE(label) << id;
            // An elided name would still stay clear of the bar, so being whole and being clear of
            // the bar are checked separately.
            EXPECT_FALSE(label->property("truncated").toBool())
                << id << ": " << label->property("text").toString().toStdString() << " in "
                << label->width();
            EXPECT_LE(label->x() + label->width(), named(row, "health-check-bar")->x()) << id;
        }
        window.reset();
    }
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(ToolViews, TheStatsPageShowsItsEmptyRecordAndTiles) {
    // An empty path stands for no record of listens, and the clock is a fixed number so that the
    // ranges do not depend on the day of the run.
    stats::StatsWindow controller({}, std::filesystem::path(),
                                  [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    QQuickItem* chart = named("stats-section-listens-over-time");
    ASSERT_TRUE(chart);
    EXPECT_EQ(named(chart, "stats-empty")->property("text").toString(), "No listens yet");
    // The chart is hidden and the sentence takes its place. With nothing to erase, the clear
    // button is there but disabled.
    EXPECT_FALSE(named("stats-chart")->isVisible());
    ASSERT_TRUE(named("stats-clear-history"));
    EXPECT_TRUE(named("stats-clear-history")->property("disabled").toBool());
    EXPECT_EQ(named("stats-range")->property("label").toString(), "All Time");
    EXPECT_FALSE(named("stats-clear-dialog")->isVisible());
    window.reset();
}

// Seven genres fill three rows: a card per genre in its name's gradient with
// its artwork and texts in the ink that reads on it, then two empty boxes.
TEST_F(ToolViews, GenreCardsShowTheirNamesColoursAndArtwork) {
    const std::filesystem::path db = core::testing::temp_home() / "genre-cards.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(library::migrate_library_db(*conn));
        // Genre g gets g + 1 listens, so the seven counts run from 1 to 7 and no two genres tie
        // for a place. The block around this closes the connection before the window reads the
        // file.
        for (int g = 0; g < 7; ++g)
            for (int n = 0; n <= g; ++n)
                ASSERT_TRUE(
                    conn->exec("INSERT INTO listens (track_id, played_at, title, artist, "
                               "album, genre) VALUES (0, " +
                               std::to_string(1'773'000'000 + g * 10 + n) +
                               ", 't', 'a', 'b', 'Genre " + std::to_string(g) + "')"));
    }
    stats::StatsWindow controller({}, db, [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    ASSERT_EQ(controller.figures().top_genres.size(), 7u);
    show("StatsView", "stats", &controller);
    for (int i = 0; i < 7; ++i) {
        QQuickItem* card = named(("genre-" + std::to_string(i)).c_str());
        ASSERT_TRUE(card) << i;
        const QString name =
            QString::fromStdString(controller.figures().top_genres[std::size_t(i)].name);
        // The expected look comes from the same function the card uses, given the name and the
        // theme. The test therefore checks that the card applies it, not which colours it picks.
        const stats::GenreCardLook look =
            stats::genre_card_look(name.toStdString(), panel_kit::theme_of(card)->light());
        EXPECT_EQ(named(card, "genre-name")->property("text").toString(), name);
        EXPECT_EQ(named(card, "genre-name")->property("color").value<QColor>(),
                  panel_kit::to_qcolor(look.ink));
        QQuickItem* art = named(card, "genre-art");
        ASSERT_TRUE(art);
        EXPECT_EQ(art->property("name").toString(), name);
        EXPECT_EQ(art->property("color").value<QColor>(), panel_kit::to_qcolor(look.ink));
        EXPECT_TRUE(named(card, "genre-fill")->isVisible());
        EXPECT_NEAR(card->height(), 76, 0.5);
    }
    // Counts through the whole item tree, since the fillers share one name and a search by name
    // would give a single item. Seven cards in rows of three leave two of the nine places empty.
    std::function<int(QQuickItem*)> fillers = [&](QQuickItem* item) {
        int n = item->objectName() == "genre-filler" ? 1 : 0;
        for (QQuickItem* child : item->childItems()) n += fillers(child);
        return n;
    };
    EXPECT_EQ(fillers(window->contentItem()), 2);

    // The clear dialog's card: the menu ground inside the light border.
    controller.openClear();
    ASSERT_TRUE(named("stats-clear-dialog")->isVisible());
    QQuickItem* clear_card = named("stats-clear-card");
    ASSERT_TRUE(clear_card);
    const panel_kit::ThemeAttached* theme = panel_kit::theme_of(clear_card);
    // The dialog uses the opaque menu colour, so the page beneath does not show through.
    EXPECT_EQ(clear_card->property("color").value<QColor>(), theme->bgMenuRaw());
    EXPECT_EQ(clear_card->property("border").value<QObject*>()->property("color").value<QColor>(),
              theme->borderLight());
    // Without a difference between the two border colours the check before it could not tell which
    // one was used.
    EXPECT_NE(theme->borderLight(), theme->border());
    window.reset();
}

// A listens file of its own under the test's home: `own` plays recorded here
// and `imported` ones from an import, an hour apart back from the clock.
std::filesystem::path listens_db(const char* name, int own, int imported) {
    // Listen n is dated n + 1 hours before the fixed clock, and the test's own listens come first,
    // so the imported ones are the oldest. The returned path is all a caller needs: the connection
    // closes with the function. EXPECT is used because ASSERT cannot leave a function that returns
    // a value.
    const std::filesystem::path db = core::testing::temp_home() / name;
    auto conn = library::open_library_connection(db);
    EXPECT_TRUE(conn) << conn.error().message;
    EXPECT_TRUE(library::migrate_library_db(*conn));
    for (int n = 0; n < own + imported; ++n)
        EXPECT_TRUE(
            conn->exec("INSERT INTO listens (track_id, played_at, title, artist, album, "
                       "genre, origin) VALUES (0, " +
                       std::to_string(1'773'144'000 - 3'600 * (n + 1)) + ", 't', 'a', 'b', 'g', '" +
                       (n < own ? "" : "lastfm") + "')"));
    return db;
}

// Opening a bar changes the range under a pointer that has not moved: the
// new chart shows no hovered bar until the pointer moves again.
TEST_F(ToolViews, OpeningABarForgetsTheHoveredBar) {
    stats::StatsWindow controller({}, listens_db("stats-hover.db", 30, 0),
                                  [] { return std::int64_t(1'773'144'000); });
    // Index 3 selects the week. The wait checks the kind of range as well as the end of the
    // refresh, so a refresh under the old range does not count.
    controller.setRangeIndex(3);
    ASSERT_TRUE(test::wait_until([&] {
        return !controller.refreshing() && controller.range().kind == stats::StatsRange::Kind::week;
    }));
    show("StatsView", "stats", &controller);
    // The window re-delivers hover to a still pointer as it draws; the chart
    // learns where its bars stand as it paints.
    int frames = 0;
    // Counts drawn frames and asks for another while some are owed. Setting it to 2 gives: first
    // frame, 1 left, update; second frame, 0 left, done.
    const auto counting = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
        if (--frames > 0) window->update();
    });
    // Two frames, because the first paints the bars and records where they stand, and a still
    // pointer can be matched against them in the next.
    const auto draw_two = [&] {
        frames = 2;
        window->update();
        return test::wait_until([&] { return frames <= 0; });
    };
    QQuickItem* chart = named("stats-chart");
    ASSERT_TRUE(chart && chart->isVisible());
    auto* bar_chart = qobject_cast<panel_api::BarChart*>(chart);
    ASSERT_TRUE(bar_chart);
    // The chart cannot turn a position into a bar before it has painted once.
    ASSERT_TRUE(test::wait_until([&] { return bar_chart->state().bounds().has_value(); }));
    const int bars = controller.bars().size();
    ASSERT_GT(bars, 20);
    // The middle of the last bar: with 28 bars, for example, 27.5 / 28 of the chart's width. The
    // same point is used for the hover and for the click.
    const QPoint at =
        chart->mapToScene(QPointF(chart->width() * (bars - 0.5) / bars, chart->height() / 2))
            .toPoint();
    ASSERT_LT(at.y(), window->height()) << "the chart is on screen";
    // The pointer over a bar, as the chart hears of it.
    const auto hover_at = [&](QPoint scene) {
        // Sent straight to the chart, with the scene point turned into the chart's own
        // coordinates, so the hover does not depend on where the platform's pointer is.
        QHoverEvent move(QEvent::HoverMove, chart->mapFromScene(scene), QPointF(scene),
                         chart->mapFromScene(scene));
        QCoreApplication::sendEvent(chart, &move);
    };
    hover_at(at);
    ASSERT_EQ(chart->property("hovered").toInt(), bars - 1);
    EXPECT_TRUE(named("stats-chart-hover")->isVisible());

    // The click opens the bar and replaces the week by a span, which has other bars under the same
    // point.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(test::wait_until([&] {
        return !controller.refreshing() && controller.range().kind == stats::StatsRange::Kind::span;
    }));
    ASSERT_TRUE(draw_two());
    // -1 stands for no hovered bar. The pointer has not moved, so neither the old index nor a new
    // one may show.
    EXPECT_EQ(chart->property("hovered").toInt(), -1);
    EXPECT_FALSE(named("stats-chart-hover")->isVisible());
    hover_at(at - QPoint(chart->width() / 2, 0));
    EXPECT_GE(chart->property("hovered").toInt(), 0) << "a moving pointer hovers the new bars";
    // The handler refers to locals of this test and to the window, so it is removed before either
    // goes.
    QObject::disconnect(counting);
    window.reset();
}

// The clear dialog's choices sit inside its card in every language; the card
// keeps its width when they fit.
TEST_F(ToolViews, TheClearChoicesStayInsideTheirCard) {
    // With imported listens the dialog offers a third choice, which makes the row of buttons
    // widest. The cases without them check the card's ordinary width.
    const struct {
        const char* locale;
        int imported;
    } cases[] = {{"en-CA", 2}, {"de", 2}, {"ru", 2}, {"en-CA", 0}, {"de", 0}};
    // Two files made once and read again for each language. Opening the dialog erases nothing, so
    // the counts hold through the loop.
    const std::filesystem::path with = listens_db("stats-clear-mixed.db", 3, 2);
    const std::filesystem::path own = listens_db("stats-clear-own.db", 3, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " imported " + std::to_string(c.imported));
        i18n::select_locale(std::string(c.locale));
        stats::StatsWindow controller({}, c.imported ? with : own,
                                      [] { return std::int64_t(1'773'144'000); });
        ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
        show("StatsView", "stats", &controller);
        controller.openClear();
        QQuickItem* card = named("stats-clear-card");
        ASSERT_TRUE(card && card->isVisible());
        // The card and its buttons are compared in scene coordinates, because they have different
        // parents.
        const QRectF inside = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_LE(inside.width(), window->width());
        if (c.imported == 0) {
            // Two buttons fit, so the card keeps its 380 px; it may be wider when the third is
            // there, but not wider than the window.
            EXPECT_EQ(card->width(), 380);
        }
        int shown = 0;
        for (const char* name :
             {"stats-clear-cancel", "stats-clear-imported", "stats-clear-everything"}) {
            QQuickItem* button = named(card, name);
            ASSERT_TRUE(button) << name;
            // The choice about imported listens exists in the card even when it is hidden. It is
            // passed over here, and the count after the loop makes sure that nothing else was
            // hidden as well.
            if (!button->isVisible()) continue;
            ++shown;
            const QRectF r =
                button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_TRUE(inside.contains(r)) << name << " at " << r.x() << ".." << r.right()
                                            << " in " << inside.x() << ".." << inside.right();
        }
        EXPECT_EQ(shown, c.imported ? 3 : 2);
        window.reset();
    }
    i18n::select_locale(std::string("en-CA"));
}

// With the keys alone every control of the page is reached, in sight with
// its ring (a play control too, which the pointer alone would show), and does
// what a click does: a count tile picks its range, the chart's Left and
// Enter open a bar, a genre card, an artist's row and a recent listen play.
TEST_F(ToolViews, TheStatsPageTakesTheKeysForEveryControl) {
    stats::StatsWindow controller({}, listens_db("stats-keys.db", 30, 0),
                                  [] { return std::int64_t(1'773'144'000); });
    std::vector<std::pair<int, std::string>> named_plays;
    std::vector<std::size_t> row_plays;
    // Recorders take the place of playback: one for plays by kind and name, one for a listen
    // picked from a list by its index.
    controller.set_players(
        {[&](int kind, const std::string& name) { named_plays.emplace_back(kind, name); },
         [&](const std::vector<library::HistoryRow>&, std::size_t i) { row_plays.push_back(i); }});
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    const auto stops = tab_round("stats-page");
    for (const char* name : {"stats-range", "stats-clear-history", "stats-card", "stats-chart",
                             "stats-row-play", "genre-0", "recent-0", "recent-14"})
        EXPECT_TRUE(holds(stops, name)) << name << " is no tab stop";
    // The empty boxes that fill up the last row look like cards but do nothing, so Tab must not
    // stop there.
    EXPECT_FALSE(holds(stops, "genre-filler"));

    // Gives the item the focus as Tab would, then sends the key to the window, so the key takes
    // its usual way to the focused item.
    const auto key_on = [&](QQuickItem* item, Qt::Key key) {
        ASSERT_TRUE(item);
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), key);
    };
    QQuickItem* chart = named("stats-chart");
    chart->forceActiveFocus(Qt::TabFocusReason);
    const int bars = controller.bars().size();
    ASSERT_GE(bars, 2);
    // Coming to the chart by Tab marks its newest bar, which is the last one. Left then moves one
    // bar back in time.
    EXPECT_EQ(chart->property("hovered").toInt(), bars - 1) << "the newest bar first";
    key_on(chart, Qt::Key_Left);
    EXPECT_EQ(chart->property("hovered").toInt(), bars - 2);
    EXPECT_TRUE(named("stats-chart-hover")->isVisible()) << "the bar's label shows";
    key_on(chart, Qt::Key_Return);
    // Enter on the marked bar does what a click on it does: the range becomes that bar's span.
    ASSERT_TRUE(test::wait_until([&] {
        return !controller.refreshing() && controller.range().kind == stats::StatsRange::Kind::span;
    }));
    // The first count tile leads back to the week, away from the span just opened.
    key_on(named("stats-card"), Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] {
        return !controller.refreshing() && controller.range().kind == stats::StatsRange::Kind::week;
    }));
    key_on(named("genre-0"), Qt::Key_Space);
    key_on(named(named("stats-section-top-artists"), "stats-row-play"), Qt::Key_Return);
    // The numbers tell the kinds apart: the genre card reports 2 and the artist's row reports 0,
    // in the order they were pressed.
    EXPECT_EQ(named_plays, (std::vector<std::pair<int, std::string>>{{2, "g"}, {0, "a"}}));
    key_on(named("recent-2"), Qt::Key_Space);
    EXPECT_EQ(row_plays, std::vector<std::size_t>{2});
    window.reset();
}

// A listen that lands while a tile, a ranked row, a genre card or a recent
// listen holds the keys leaves them there: the row stays and follows what it
// stands for (an artist that overtakes moves up, a recent listen moves down
// under the new one), and the next Tab goes on from it.
TEST_F(ToolViews, AListenThatLandsLeavesTheKeysOnTheirRow) {
    const std::filesystem::path db = core::testing::temp_home() / "stats-steady.db";
    // Goes up with each listen added, over all calls, so what is added later is also the most
    // recent.
    std::int64_t played = 1'773'000'000;
    // Opens the file, writes and closes it again in each call, as another part of the program
    // would while the window is open.
    const auto listen = [&](const std::string& artist, const std::string& genre, int times) {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(library::migrate_library_db(*conn));
        for (int n = 0; n < times; ++n)
            ASSERT_TRUE(
                conn->exec("INSERT INTO listens (track_id, played_at, title, artist, album, "
                           "genre) VALUES (0, " +
                           std::to_string(++played) + ", 't " + artist + "', '" + artist +
                           "', 'b " + artist + "', '" + genre + "')"));
    };
    // 3, 2 and 1 listens give a clear starting order, in which Birch can pass Ash.
    listen("Ash", "Jazz", 3);
    listen("Birch", "Folk", 2);
    listen("Cedar", "Rock", 1);
    stats::StatsWindow controller({}, db, [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    QQuickItem* artists = named("stats-section-top-artists");
    ASSERT_TRUE(artists);
    // The ranked row a control sits in.
    const auto row_of = [](QQuickItem* item) {
        while (item && item->objectName() != "stats-row") item = item->parentItem();
        // The row's data travels with the item as a map. An item outside a ranked row climbs to
        // the top without a match and gives an empty map.
        return item ? item->property("row").toMap() : QVariantMap();
    };
    // The play controls share one name, so the right one is found by the title of the row it sits
    // in. Asking again after a refresh finds it wherever the row has moved.
    const auto artist_play = [&](const char* name) -> QQuickItem* {
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == "stats-row-play" && row_of(item).value("title") == name)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child)) return found;
            return nullptr;
        };
        return find(artists);
    };
    // The cases build on each other. Ash goes from 3 listens to 4, Birch from 2 to 5 and so to
    // first place, and by the last case Folk leads the genres with 5, so its card keeps its place
    // when it reaches 6.
    const struct {
        const char* what;
        std::function<QQuickItem*()> focus;
        const char *artist, *genre;
        int times;
        const char* after;   // the control's name once the listens landed
        const char* ranked;  // its artist row's name, which now ranks first
    } cases[] = {
        {"a count tile", [&] { return named("stats-card"); }, "Ash", "Jazz", 1, "stats-card", ""},
        {"an artist that overtakes", [&] { return artist_play("Birch"); }, "Birch", "Folk", 3,
         "stats-row-play", "Birch"},
        {"a recent listen", [&] { return named("recent-1"); }, "Cedar", "Rock", 1, "recent-2", ""},
        {"a genre card", [&] { return named("genre-0"); }, "Birch", "Folk", 1, "genre-0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Looked up when the case starts, since the rows have moved in the cases before.
        QPointer<QQuickItem> held = c.focus();
        ASSERT_TRUE(held);
        held->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_EQ(window->activeFocusItem(), held.data());
        listen(c.artist, c.genre, c.times);
        // Read before the refresh is started, so the wait is for this refresh.
        const std::uint64_t before = controller.refreshes();
        controller.refresh();
        ASSERT_TRUE(test::wait_until(
            [&] { return !controller.refreshing() && controller.refreshes() > before; }));
        QCoreApplication::processEvents();
        ASSERT_TRUE(held) << "the focused control was made again";
        EXPECT_EQ(window->activeFocusItem(), held.data());
        // The same item may carry a new name: one new listen turns recent-1 into recent-2, while a
        // tile or a genre card keeps its own.
        EXPECT_EQ(held->objectName(), c.after);
        // An empty text marks the cases in which no ranking is checked.
        if (*c.ranked) {
            EXPECT_EQ(row_of(held).value("title").toString(), c.ranked);
            EXPECT_EQ(row_of(held).value("rank").toInt(), 1);
        }
        QTest::keyClick(window.get(), Qt::Key_Tab);
        ASSERT_TRUE(window->activeFocusItem());
        // The range picker is the top of the page, so landing there would mean that the focus had
        // been lost.
        EXPECT_NE(window->activeFocusItem()->objectName(), "stats-range")
            << "Tab started again from the top";
    }
    window.reset();
}

// Titles and names are outside text: one holding a tab or a line break
// keeps to its row's one line, cut with "…", in every ranked row, genre
// card and recent listen, instead of running over the next row.
TEST_F(ToolViews, StatsNamesKeepToTheirRowsOneLine) {
    const std::filesystem::path db = core::testing::temp_home() / "stats-awkward.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(library::migrate_library_db(*conn));
        // char(9), char(10) and char(13, 10) make SQLite put a tab, a line feed and a CR LF pair
        // into the names. The three listens are alike, so they add up to one artist, one album,
        // one track and one genre.
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(conn->exec(
                "INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES "
                "(0, " +
                std::to_string(1'773'000'000 + n) +
                ", 'Tab' || char(9) || 'and' || char(10) || 'newline', 'Two' || char(13, 10) || "
                "'Lines', 'Al' || char(10) || 'bum', 'Gen' || char(10) || 're')"));
    }
    stats::StatsWindow controller({}, db, [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    std::vector<QQuickItem*> texts;
    // Collects the visible texts that show a name from outside, through the whole tree, because
    // rows repeat their object names.
    std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
        static const QStringList names{"stats-row-title", "stats-row-subtitle", "recent-title",
                                       "recent-subtitle", "genre-name"};
        if (names.contains(item->objectName()) && item->isVisible()) texts.push_back(item);
        for (QQuickItem* child : item->childItems()) gather(child);
    };
    gather(window->contentItem());
    // Three ranked rows (artist, album, track), a genre, three recent rows.
    ASSERT_GE(texts.size(), 10u);
    for (QQuickItem* text : texts) {
        const std::string what = text->objectName().toStdString() + " \"" +
                                 text->property("text").toString().toStdString() + "\"";
        // The line count alone could be right while the item still reserves room for more, so the
        // height must also stay under one and a half lines of its own font.
        EXPECT_EQ(text->property("lineCount").toInt(), 1) << what;
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        EXPECT_LT(text->height(), 1.5 * metrics.height()) << what << " drawn on one line";
    }
    window.reset();
}

// A name in a right-to-left script sits where the layout puts every name:
// from the left of its row, card or line, as a Latin name beside it does.
TEST_F(ToolViews, StatsNamesInARightToLeftScriptStartWhereTheOthersDo) {
    const std::filesystem::path db = core::testing::temp_home() / "stats-rtl.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(library::migrate_library_db(*conn));
        // Even rounds insert names in Arabic and Hebrew script, odd ones Latin names, so both
        // kinds stand side by side in the same lists.
        for (int n = 0; n < 4; ++n)
            ASSERT_TRUE(conn->exec(
                "INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES "
                "(0, " +
                std::to_string(1'773'000'000 + n) + ", " +
                (n % 2 ? "'Meadow', 'Amber', 'Grove', 'Jazz'"
                       : "'أغنية', 'فيروز', 'שלום עולם (Live)', 'طرب'") +
                ")"));
    }
    stats::StatsWindow controller({}, db, [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    std::vector<QQuickItem*> texts;
    std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
        static const QStringList names{"stats-row-title", "stats-row-subtitle", "recent-title",
                                       "recent-subtitle", "genre-name"};
        if (names.contains(item->objectName()) && item->isVisible()) texts.push_back(item);
        for (QQuickItem* child : item->childItems()) gather(child);
    };
    gather(window->contentItem());
    // Asks the text itself for its direction, which follows from its letters and not from the
    // locale.
    const auto right_to_left = [](QQuickItem* text) {
        return text->property("text").toString().isRightToLeft();
    };
    // Without enough right-to-left texts on the page the alignment check would say nothing.
    ASSERT_GE(std::count_if(texts.begin(), texts.end(), right_to_left), 5);
    // A Text item without a set alignment follows the direction of its words and would put these
    // names on the right. The effective alignment shows what is really used.
    for (QQuickItem* text : texts)
        EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft))
            << text->objectName().toStdString() << " \""
            << text->property("text").toString().toStdString() << "\"";
    window.reset();
}

// The play controls say what a press plays: a track row its track, an
// artist's or album's row its tracks; a top track's control is named by its
// place.
TEST_F(ToolViews, StatsPlayControlsSayWhatTheyPlay) {
    const std::filesystem::path db = core::testing::temp_home() / "stats-plays.db";
    {
        auto conn = library::open_library_connection(db);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(library::migrate_library_db(*conn));
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(
                conn->exec("INSERT INTO listens (track_id, played_at, title, artist, "
                           "album, genre) VALUES (0, " +
                           std::to_string(1'773'000'000 + n) + ", 't', 'a', 'b', 'g')"));
    }
    stats::StatsWindow controller({}, db, [] { return std::int64_t(1'773'144'000); });
    ASSERT_TRUE(test::wait_until([&] { return !controller.refreshing(); }));
    show("StatsView", "stats", &controller);
    // A short name for the helper that reads an item's tooltip.
    const auto tip = &test::tooltip_text;
    QQuickItem* track = named("top-track-0");
    ASSERT_TRUE(track);
    EXPECT_EQ(tip(track), "Play this track");
    QQuickItem* artists = named("stats-section-top-artists");
    ASSERT_TRUE(artists);
    // A row of an artist stands for several tracks and a track row for one, so the two tooltips
    // must differ in number.
    EXPECT_EQ(tip(named(artists, "stats-row-play")), "Play these tracks");
    QQuickItem* recent = named("recent-0");
    ASSERT_TRUE(recent);
    EXPECT_EQ(tip(recent), "Play this track");
    window.reset();
}

TEST_F(ToolViews, HealthAndStatsOpenersTakeASavedSizeFromTheirMinimum) {
    struct Case {
        const char* title;
        QQuickWindow* (*open)(const panel_api::PanelContext&);
        float width, height;
        QSize size;
    };
    // Two limits are at work. 390 px of width is refused and the default size is used, while a
    // size that passes but lies under the window's minimum is raised side by side: 500 x 350
    // becomes 560 x 400, and 700 x 390 becomes 700 x 400.
    const Case cases[] = {
        {"zyv - Library Health", health::open_health_window, 390, 800, {680, 720}},
        {"zyv - Library Health", health::open_health_window, 700, 500, {700, 500}},
        {"zyv - Stats", stats::open_stats_window, 390, 800, {640, 720}},
        {"zyv - Stats", stats::open_stats_window, 600, 450, {600, 450}},
        // Above the thresholds but under the minimum: the minimum.
        {"zyv - Library Health", health::open_health_window, 500, 350, {560, 400}},
        {"zyv - Stats", stats::open_stats_window, 700, 390, {700, 400}},
    };
    for (const Case& c : cases) {
        const std::string title = c.title;
        core::update_settings([&](core::Settings& s) {
            // Each window has its own saved state, and the one for the stats also names a range,
            // which has to be given along with the size.
            if (title == "zyv - Stats")
                s.windows.stats = core::StatsWindowState{c.width, c.height, "all"};
            else
                s.windows.health = core::HealthWindowState{c.width, c.height};
        });
        // The opener returns its window, so getting the same pointer twice shows that no second
        // one was made. The count by title then confirms it.
        QQuickWindow* first = c.open({});
        EXPECT_EQ(c.open({}), first) << "the second only raises the first";
        const auto open = windows_titled(QString::fromLatin1(c.title));
        ASSERT_EQ(open.size(), 1u) << c.title;
        EXPECT_EQ(open.front()->size(), c.size) << c.title << " saved " << c.width;
        open.front()->close();
        ASSERT_TRUE(
            test::wait_until([&] { return windows_titled(QString::fromLatin1(c.title)).empty(); }));
    }
}

TEST_F(ToolViews, TheStatsWindowStoresItsSizeAsItClosesAndKeepsTheRange) {
    core::update_settings([](core::Settings& s) {
        // A size of 0 by 0 means that none was stored yet, so the window opens at its default
        // while the range beside it is still read.
        s.windows.stats = core::StatsWindowState{0, 0, "week"};
    });
    QQuickWindow* open = stats::open_stats_window({});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->size(), QSize(640, 720));
    open->resize(700, 650);
    // The new size has to arrive at the window before it closes, because closing stores the size
    // it has then.
    ASSERT_TRUE(test::wait_until([&] { return open->size() == QSize(700, 650); }));
    open->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Stats").empty(); }));
    const auto saved = core::load_settings().windows.stats;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 700.0f);
    EXPECT_EQ(saved->height, 650.0f);
    // Storing the size must leave the range of the same entry alone.
    EXPECT_EQ(saved->range, "week");
    // The next opening takes it.
    QQuickWindow* again = stats::open_stats_window({});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), QSize(700, 650));
    again->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Stats").empty(); }));
}

TEST_F(ToolViews, WithoutAMainWindowTheSignalsWindowEditsTheSavedPoolAndSaysWhy) {
    // The saved pool and the window's entry are emptied, so the page starts without signals and
    // with "About Signals" unfolded.
    core::update_settings([](core::Settings& s) {
        s.windows.signals.reset();
        s.look.bundle.signals.clear();
    });
    // No context means no main window to take a pool from, so the controller edits the signals
    // kept in the settings.
    signals_window::SignalsWindow controller(std::nullopt, true);
    show("SignalsView", "signalsWindow", &controller);
    EXPECT_FALSE(controller.live());
    EXPECT_TRUE(named("signals-no-library")->isVisible());
    // Its 1 px top border stands above its 8 px padding.
    EXPECT_EQ(test::border_above_padding_fault(named("signals-no-library"), 8, 8), "");
    EXPECT_FALSE(named("signals-live")->isVisible());
    // Without a workspace the live view is not created at all, so both the controller and the item
    // tree are asked.
    EXPECT_EQ(controller.live_view_object(), nullptr);
    EXPECT_FALSE(named("spectrum-panel")) << "no live view without a workspace";
    EXPECT_FALSE(named("mini-transport")->isVisible());
    EXPECT_TRUE(named("signals-empty")->isVisible());
    EXPECT_TRUE(named("signals-about")->isVisible());
    // The marked paragraph says where binding happens: a marked panel's settings.
    ASSERT_TRUE(named("signals-blurb-marked"));
    EXPECT_EQ(named("signals-blurb-marked")->property("text").toString(),
              "Panels marked with this in the menus can have most of their parameters bound: "
              "right-click a parameter in the panel's settings and pick a signal, or add one from "
              "there.");
    // Folding "About Signals" makes an entry without a size.
    press(named("signals-about-toggle"));
    EXPECT_FALSE(named("signals-about")->isVisible());
    // Folding has to create the entry, as the settings held none, but must not invent a size: a
    // width of 0 lets the next opening use the default.
    const auto saved = core::load_settings().windows.signals;
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->about);
    EXPECT_EQ(saved->width, 0.0f);
    // The first signal replaces the page's empty text at once.
    controller.host()->addSignal();
    EXPECT_EQ(controller.host()->signal_ids().size(), 1);
    EXPECT_FALSE(named("signals-empty")->isVisible());
    window.reset();
}

// "About Signals" is reached with Tab, shows its ring, and Enter or Space
// folds and unfolds it as a press does, saving the choice each time.
TEST_F(ToolViews, TheSignalsAboutHeaderTakesTheKeys) {
    core::update_settings([](core::Settings& s) {
        s.windows.signals.reset();
        s.look.bundle.signals.clear();
    });
    signals_window::SignalsWindow controller(std::nullopt, true);
    show("SignalsView", "signalsWindow", &controller);
    // The whole page is walked first, so the header is known to be reachable before the keys are
    // tried on it.
    const auto stops = tab_round("signals");
    ASSERT_TRUE(holds(stops, "signals-about-toggle")) << "the header is no tab stop";
    QQuickItem* header = named("signals-about-toggle");
    // Mirrors the fold: the three keys close, open and close it again, and after each the page and
    // the stored choice must agree with this flag.
    bool open = true;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        header->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window.get(), key);
        open = !open;
        EXPECT_EQ(named("signals-about")->isVisible(), open) << key;
        const auto saved = core::load_settings().windows.signals;
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->about, open) << key;
        EXPECT_TRUE(header->hasActiveFocus()) << "the keys stay on the header";
    }
    window.reset();
}

// The window stays what it was at opening: a main window that opens later
// leaves a window on the saved pool with its note, and a live window keeps
// its pool, live view and transport when its main window closes.
TEST_F(ToolViews, TheSignalsWindowKeepsWhatItFoundAtOpening) {
    // A workspace left in the list could change what the window finds when it opens.
    panel_api::clear_workspace_windows();
    {
        signals_window::SignalsWindow controller(std::nullopt, true);
        show("SignalsView", "signalsWindow", &controller);
        ASSERT_FALSE(controller.live());
        // Kept to compare identity later: the same pool object, not merely an equal one.
        const auto pool = controller.pool();
        auto workspace_view = std::make_unique<QObject>();
        panel_api::PanelContext context;
        context.signals = viz::signal_router_new({});
        // Adds the main window after the signals window is open. The view object stands in for its
        // page.
        panel_api::add_workspace_window({7, workspace_view.get(), context});
        // Whatever the new window sets off runs from the event queue.
        QCoreApplication::processEvents();
        EXPECT_FALSE(controller.live());
        EXPECT_TRUE(controller.pool() == pool);
        EXPECT_EQ(controller.live_view_object(), nullptr);
        EXPECT_TRUE(named("signals-no-library")->isVisible());
        EXPECT_FALSE(named("signals-live")->isVisible());
        controller.host()->addSignal();
        // An edit has to stay out of the new main window's router, whose snapshot is therefore
        // still empty.
        EXPECT_TRUE(context.signals->signal_snapshot().empty()) << "edits reach the saved pool";
        // The signals window goes first, then the list, and only then the local view object that
        // the list refers to.
        window.reset();
        panel_api::clear_workspace_windows();
    }
    {
        auto workspace_view = std::make_unique<QObject>();
        panel_api::PanelContext context;
        context.signals = viz::signal_router_new({});
        panel_api::add_workspace_window({7, workspace_view.get(), context});
        // Opened for the workspace registered under 7, with its context, so it starts out live.
        signals_window::SignalsWindow controller(context, true, nullptr, 7);
        show("SignalsView", "signalsWindow", &controller);
        ASSERT_TRUE(controller.live());
        // Destroying the view object stands for closing the main window.
        workspace_view.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(controller.live());
        // The context keeps its router alive, and the window must go on using that same one. The
        // signal added below lands there.
        EXPECT_TRUE(controller.pool() == context.signals);
        EXPECT_TRUE(controller.live_view());
        EXPECT_TRUE(named("signals-live")->isVisible());
        EXPECT_FALSE(named("signals-no-library")->isVisible());
        controller.host()->addSignal();
        EXPECT_EQ(context.signals->signal_snapshot().size(), 1u) << "edits land in its pool";
        window.reset();
        panel_api::clear_workspace_windows();
    }
}

// With a main window's pool, the live strip shows a spectrum under the
// meters, on which every band, onset and trigger signal's range is marked:
// its name before the low edge, the open row's brighter, a removed
// signal's gone.
TEST_F(ToolViews, TheLiveStripMarksTheBandSignalsOnItsSpectrum) {
    // Fills in what the marks depend on: id, name, kind of source and the range's two edges.
    auto signal = [](std::uint64_t id, const char* name, core::Source::Kind kind, float lo,
                     float hi) {
        core::Signal s;
        s.id = id;
        s.name = name;
        s.source.kind = kind;
        s.source.lo = lo;
        s.source.hi = hi;
        return s;
    };
    using K = core::Source::Kind;
    panel_api::PanelContext context;
    // One named signal with a range, one level signal without a range, and one unnamed signal with
    // a range. The two marks expected below are for the first and the third.
    context.signals =
        viz::signal_router_new({signal(1, "Bass", K::band, 60, 250), signal(2, "", K::level, 0, 0),
                                signal(3, "", K::onset, 1000, 8000)});
    signals_window::SignalsWindow controller(context, true);
    show("SignalsView", "signalsWindow", &controller);
    ASSERT_TRUE(controller.live() && controller.live_view());
    QQuickItem* strip = named("signals-live");
    ASSERT_TRUE(strip);
    QQuickItem* view = named(strip, "spectrum-panel");
    ASSERT_TRUE(view) << "the spectrum sits in the live strip";
    // The item in the strip has to show the controller's own live view, not a second one.
    EXPECT_EQ(view->property("panel").value<QObject*>(), controller.live_view_object());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->window(), window.get());
    // Inside the strip's padding, and given a size to draw at.
    auto rect_in = [](QQuickItem* item, QQuickItem* in) {
        // An item's own x and y are relative to its parent, so the rectangle is mapped into the
        // item it is compared with.
        return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
    };
    const QRectF in_strip = rect_in(view, strip);
    // The strip has 12 px of padding on each side, which accounts for the 24 px taken off its
    // height.
    EXPECT_EQ(in_strip.topLeft(), QPointF(12, 12));
    EXPECT_EQ(in_strip.height(), strip->height() - 24);
    ASSERT_GT(in_strip.width(), 0);
    auto* canvas = qobject_cast<panels::VizCanvasItem*>(named(view, "spectrum-canvas"));
    ASSERT_TRUE(canvas);
    // Having a size does not prove that the canvas paints, so its count of renders is asked for.
    EXPECT_TRUE(test::wait_until([&] { return canvas->renders() > 0; }))
        << "the canvas draws in the window";
    // Each signal's meter sits beside the spectrum inside the strip, clear of
    // it, so a mark's name never runs into a meter's label.
    for (const char* id : {"signal-meter-1", "signal-meter-2", "signal-meter-3"}) {
        QQuickItem* meter = named(strip, id);
        ASSERT_TRUE(meter) << id;
        EXPECT_TRUE(meter->isVisible()) << id;
        const QRectF row = rect_in(meter->parentItem(), strip);
        // The meter's row is measured, label included, because a label that ran into the spectrum
        // would collide with the names of the marks.
        EXPECT_GE(row.left(), in_strip.right()) << id;
        EXPECT_LE(row.bottom(), strip->height() - 12) << id;
    }

    const auto& items = controller.live_view()->band_items();
    ASSERT_EQ(items.size(), 2u) << "the level signal has no range";
    EXPECT_EQ(items[0], (panels::spectrum::BandMarkItem{"Bass", 60, 250, false}));
    // An empty name becomes no name at all, so the mark shows its frequencies alone.
    EXPECT_EQ(items[1], (panels::spectrum::BandMarkItem{std::nullopt, 1000, 8000, false}));
    // A mark's text anywhere under the view, shown.
    std::function<bool(QQuickItem*, const QString&)> shows = [&](QQuickItem* in,
                                                                 const QString& text) {
        for (auto* item : in->childItems()) {
            if (item->objectName() == "label" && item->property("text").toString() == text &&
                item->isVisible())
                return true;
            if (shows(item, text)) return true;
        }
        return false;
    };
    auto label_shown = [&](const QString& text) { return shows(view, text); };
    // The low edge carries the name and its frequency. The high edge of the other signal, 8000, is
    // written "8.0 kHz".
    EXPECT_TRUE(test::wait_until([&] { return label_shown("Bass, 60 Hz"); }));
    EXPECT_TRUE(label_shown("8.0 kHz"));

    // Opening a row in the list marks its band as selected, so the list and the spectrum stay in
    // step.
    controller.host()->toggleOpen("1");
    EXPECT_TRUE(controller.live_view()->band_items()[0].selected) << "the open row's band";
    controller.host()->removeSignal("3");
    // Removing signal 3 must take its mark from the controller's list and then, once drawn again,
    // from the screen, while the other stays.
    ASSERT_EQ(controller.live_view()->band_items().size(), 1u);
    EXPECT_TRUE(test::wait_until([&] { return !label_shown("8.0 kHz"); }));
    EXPECT_TRUE(label_shown("Bass, 60 Hz"));
    window.reset();
}

// However many signals the pool holds, the live strip keeps its 132 px and
// its spectrum, and every signal's meter can be seen in it: all at once while
// the columns beside the spectrum hold them, by scrolling those once they
// cannot.
TEST_F(ToolViews, TheLiveStripShowsTheSpectrumAndEverySignalsMeter) {
    auto rect_in = [](QQuickItem* item, QQuickItem* in) {
        return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
    };
    // From a single meter through two counts that must fit without scrolling to one that cannot.
    for (const int count : {1, 6, 10, 20}) {
        SCOPED_TRACE(count);
        std::vector<core::Signal> pool;
        for (int n = 1; n <= count; ++n) {
            core::Signal s;
            s.id = static_cast<std::uint64_t>(n);
            s.name = "Signal " + std::to_string(n);
            s.source.kind = core::Source::Kind::level;
            pool.push_back(std::move(s));
        }
        panel_api::PanelContext context;
        context.signals = viz::signal_router_new(std::move(pool));
        signals_window::SignalsWindow controller(context, true);
        show("SignalsView", "signalsWindow", &controller);
        QQuickItem* strip = named("signals-live");
        ASSERT_TRUE(strip && strip->isVisible());
        EXPECT_EQ(strip->height(), 132);
        QQuickItem* view = named(strip, "spectrum-panel");
        ASSERT_TRUE(view);
        const QRectF spectrum = rect_in(view, strip);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(spectrum.top(), 12);
        // 132 px of strip less 12 px of padding above and below leave 108.
        EXPECT_EQ(spectrum.height(), 108) << "the spectrum keeps the strip's height";
        // The spectrum gets at least 40% of the width left after the padding and a gap of 12 px.
        // In a strip of 640 px that is 0.4 * 604, about 241 px.
        EXPECT_GE(spectrum.width(), 0.4 * (strip->width() - 24 - 12) - 0.5);
        // Fully drawn inside the strip's padding, clear of the spectrum, and
        // not cut away by whatever clips it on the way up.
        auto in_sight = [&](int n) {
            const std::string id = "signal-meter-" + std::to_string(n);
            QQuickItem* meter = named(strip, id.c_str());
            if (!meter || !meter->isVisible()) return false;
            QQuickItem* row = meter->parentItem();
            const QRectF r = rect_in(row, strip);
            if (r.top() < 11.5 || r.bottom() > strip->height() - 11.5 || r.width() < 60 ||
                r.right() > strip->width() - 11.5 || r.left() < spectrum.right())
                return false;
            // visible stays true for a row scrolled out of its list. Climbing through the parents
            // that clip and comparing with their height shows whether it is cut off.
            for (QQuickItem* up = row->parentItem(); up && up != strip; up = up->parentItem()) {
                const QRectF in_up = rect_in(row, up);
                if (up->clip() && (in_up.top() < -0.5 || in_up.bottom() > up->height() + 0.5))
                    return false;
            }
            return true;
        };
        // All at once while they fit; past that the wheel over them brings
        // each into sight, notch by notch as the list settles.
        QQuickItem* first = named(strip, "signal-meter-1");
        ASSERT_TRUE(first);
        // Taken once, before any scrolling, so the wheel keeps turning at one place in the strip
        // even after the first meter has moved away.
        const QPointF at = first->mapToScene(QPointF(first->width() / 2, 3));
        // The nearest scrolling parent of the meters, found by its class name, or null if there is
        // none.
        QQuickItem* list = first;
        while (list && !list->inherits("QQuickFlickable")) list = list->parentItem();
        for (int n = 1; n <= count; ++n) {
            if (in_sight(n)) continue;
            // Up to ten signals must show at once, so for them a meter out of sight is a failure
            // and not a reason to scroll.
            if (count <= 10 || !list) {
                ADD_FAILURE() << "signal " << n << " out of sight";
                continue;
            }
            for (int notch = 0; notch < 20 && !in_sight(n); ++notch) {
                // An angle of -120 is one notch of a common wheel, turning down.
                QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(window.get(), &wheel);
                // The list glides on after a notch, so a row is judged once the list has come to
                // rest.
                ASSERT_TRUE(test::wait_until([&] { return !list->property("moving").toBool(); }));
            }
            EXPECT_TRUE(in_sight(n)) << "signal " << n << " cannot be reached";
        }
        window.reset();
    }
}

TEST_F(ToolViews, TheSignalsOpenerTakesItsSavedSizeFrom520By420) {
    // An entry can exist without a usable size: 600 x 400 is too low, and 0 x 0 is what folding
    // "About Signals" leaves behind. Both open at 720 x 700.
    const struct {
        std::optional<core::SignalsWindowState> saved;
        QSize size;
    } cases[] = {
        {std::nullopt, {720, 700}},
        {core::SignalsWindowState{600, 400, false}, {720, 700}},
        {core::SignalsWindowState{0, 0, false}, {720, 700}},
        {core::SignalsWindowState{640, 480, true}, {640, 480}},
    };
    for (const auto& c : cases) {
        core::update_settings([&](core::Settings& s) { s.windows.signals = c.saved; });
        // Opened twice with the same result: the second call raises the window that is there.
        QQuickWindow* first = signals_window::open_signals_window();
        EXPECT_EQ(signals_window::open_signals_window(), first);
        const auto open = windows_titled("zyv - Signals");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open.front()->size(), c.size);
        open.front()->close();
        ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Signals").empty(); }));
    }
}

TEST_F(ToolViews, RequestsAreTextFilterOrNone) {
    using search::RequestKind;
    // A seed holds a query, track ids and a caption. Ids or a caption make it a filter, even
    // beside a query. The last case has a caption and no ids: it is a list that happens to be
    // empty and must not pass for no request.
    const struct {
        search::SearchSeed request;
        RequestKind kind;
    } cases[] = {
        {{}, RequestKind::none},
        {{"-genre", {}, ""}, RequestKind::text},
        {{"", {4, 5}, "Duplicates: 2 tracks"}, RequestKind::filter},
        {{"ignored", {4}, ""}, RequestKind::filter},
        {{"", {}, "Art: 0 tracks"}, RequestKind::filter},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search::request_kind(c.request), c.kind) << c.request.query << c.request.caption;
}

TEST_F(ToolViews, ThePowerSearchOpenerTakesItsSavedSizeFrom520By320) {
    // Either side below its limit gives the default of 900 x 600, while exactly 520 x 320 is still
    // accepted.
    const struct {
        std::optional<core::SearchWindowState> saved;
        QSize size;
    } cases[] = {
        {std::nullopt, {900, 600}},
        {core::SearchWindowState{500, 700}, {900, 600}},
        {core::SearchWindowState{700, 319}, {900, 600}},
        {core::SearchWindowState{520, 320}, {520, 320}},
        {core::SearchWindowState{640, 480}, {640, 480}},
    };
    for (const auto& c : cases) {
        core::update_settings([&](core::Settings& s) { s.windows.search = c.saved; });
        QQuickWindow* first = search::open_power_search_window({}, {});
        ASSERT_TRUE(first);
        EXPECT_EQ(search::open_power_search_window({}, {}), first);
        const auto open = windows_titled("zyv - Power Search");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open.front()->size(), c.size);
        open.front()->close();
        ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").empty(); }));
    }
}

TEST_F(ToolViews, ThePowerSearchWindowOpensFocusedAndTakesRequestsWithoutASecondWindow) {
    core::update_settings([](core::Settings& s) { s.windows.search.reset(); });
    QQuickWindow* open = search::open_power_search_window({}, {});
    ASSERT_TRUE(open);
    ASSERT_TRUE(test::wait_until([&] { return open->isExposed(); }, 2000));
    // The page's root item leads to the controller, and that one to the prompt embedded in it. The
    // opener returns only the window, so this is how the test gets at both.
    QQuickItem* controller = named(open->contentItem(), "search-window");
    ASSERT_TRUE(controller);
    auto* prompt = qobject_cast<quick_play::QuickPlay*>(
        qvariant_cast<QObject*>(controller->property("searchWindow"))
            ->property("prompt")
            .value<QObject*>());
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->embedded());
    QQuickItem* field = named(open->contentItem(), "quick-play-query");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->property("text").toString(), "");
    QQuickItem* placeholder = named(open->contentItem(), "quick-play-placeholder");
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(placeholder->property("text").toString(), "Search the library");
    // Checked without a wait, since the window must be ready for typing as soon as it is exposed.
    EXPECT_TRUE(field->hasActiveFocus()) << "the cursor is in the field at once";
    // The prompt fills the window.
    EXPECT_EQ(named(open->contentItem(), "quick-play")->height(), open->height());
    // Its empty list shows the window's own ground.
    const QImage shot = open->grabWindow();
    EXPECT_EQ(shot.pixelColor(8, shot.height() / 2).rgb(),
              controller->property("color").value<QColor>().rgb());

    // A text request to the open window fills the field and searches there.
    QQuickWindow* again = search::open_power_search_window({}, {"-genre", {}, ""});
    EXPECT_EQ(again, open);
    EXPECT_EQ(windows_titled("zyv - Power Search").size(), 1u);
    EXPECT_EQ(prompt->query(), "-genre");
    EXPECT_EQ(field->property("text").toString(), "-genre");
    EXPECT_FALSE(placeholder->isVisible());
    // None only brings it forward.
    const std::uint64_t searches = prompt->generation();
    EXPECT_EQ(search::open_power_search_window({}, {}), open);
    EXPECT_EQ(prompt->query(), "-genre");
    EXPECT_EQ(prompt->generation(), searches);
    // A filter replaces the scope and the query left from the last seed, and
    // searches again: the window lists exactly the handed tracks.
    search::open_power_search_window({}, {"", {7, 8}, "Art: 2 tracks"});
    // The list's scope replaces the query, and the field has to be emptied with it: a leftover
    // "-genre" would narrow the handed tracks further.
    EXPECT_TRUE(prompt->has_scope());
    EXPECT_EQ(prompt->scope_label(), "Art: 2 tracks");
    EXPECT_EQ(prompt->query(), "");
    EXPECT_EQ(field->property("text").toString(), "");
    EXPECT_GT(prompt->generation(), searches);
    EXPECT_EQ(windows_titled("zyv - Power Search").size(), 1u);
    // A query seed over a list drops the list's chip.
    search::open_power_search_window({}, {"-year", {}, ""});
    EXPECT_FALSE(prompt->has_scope());
    EXPECT_EQ(prompt->query(), "-year");

    // Another prompt, as the workspace's, keeps its own query.
    quick_play::QuickPlay workspace_prompt({});
    // The letter is typed after the seeded text, which gives "-yearx": the cursor stands at the
    // end and the text is not selected.
    QTest::keyClick(open, Qt::Key_X);
    EXPECT_EQ(prompt->query(), "-yearx");
    EXPECT_EQ(workspace_prompt.query(), "");

    open->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").empty(); }));
    // The next opening starts a fresh prompt.
    QQuickWindow* fresh = search::open_power_search_window({}, {});
    // Closing ended the first prompt, so its last query must not appear here.
    ASSERT_TRUE(fresh);
    EXPECT_EQ(named(fresh->contentItem(), "quick-play-query")->property("text").toString(), "");
    fresh->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").empty(); }));
}

// Ctrl+A in the power search window is the results' (none here): the typed
// text is left unselected and typing goes on at the cursor.
TEST_F(ToolViews, CtrlAInThePowerSearchWindowLeavesTheTypedText) {
    QQuickWindow* open = search::open_power_search_window({}, {"amber", {}, ""});
    ASSERT_TRUE(open);
    ASSERT_TRUE(test::wait_until([&] { return open->isExposed(); }, 2000));
    QQuickItem* field = named(open->contentItem(), "quick-play-query");
    ASSERT_TRUE(field);
    ASSERT_TRUE(test::wait_until([&] { return field->hasActiveFocus(); }));
    // The cursor is put after "am", so a B typed there gives "ambber". Had Ctrl+A selected the
    // text, the B would have replaced it.
    field->setProperty("cursorPosition", 2);
    QTest::keyClick(open, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->property("selectedText").toString().toStdString(), "");
    QTest::keyClick(open, Qt::Key_B);
    EXPECT_EQ(field->property("text").toString().toStdString(), "ambber")
        << "typing goes on at the cursor";
    open->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").empty(); }));
}

TEST_F(ToolViews, AHealthDrillOpensThePowerSearchWindowSeeded) {
    // Installs the real opener, so that open_search_window(), the call the health page's drills
    // end in, brings up the actual window.
    search::install_search_window();
    search::open_search_window({}, {"-genre", {}, ""});
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").size() == 1; }));
    QQuickWindow* open = windows_titled("zyv - Power Search").front();
    EXPECT_EQ(named(open->contentItem(), "quick-play-query")->property("text").toString(),
              "-genre");
    // Takes the installed opener out again, so that later tests start without one.
    search::set_search_window_opener({});
    open->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Power Search").empty(); }));
}

// A welcome window over stand-ins: an AppImage without an entry and two
// workspaces without pictures.
welcome::WelcomeSources welcome_sources(bool appimage) {
    welcome::WelcomeSources s;
    if (appimage) {
        // Both paths lie under the test's own home, so nothing in the real application menu is
        // consulted.
        s.appimage = core::testing::temp_home() / "views.AppImage";
        s.data_home = core::testing::temp_home() / "views-data";
    }
    // The second entry has no author, which lets a tile without its "by" line be tested as well.
    s.entries = {{.title = "One", .name = "One", .author = "me", .builtin = true},
                 {.title = "Two", .name = "Two", .builtin = true}};
    return s;
}

TEST_F(ToolViews, TheWelcomeFooterAndKeysStepThroughTheTwoStages) {
    // A declined offer stored by another test would hide it for that reason; here it has to be
    // hidden because there is no AppImage.
    core::update_settings([](core::Settings& s) { s.session.appimage_menu_declined = false; });
    welcome::WelcomeWindow controller({}, welcome_sources(false));
    show("WelcomeView", "welcome", &controller);
    EXPECT_TRUE(named("welcome-close")->isVisible());
    EXPECT_TRUE(named("welcome-back")->property("disabled").toBool());
    ASSERT_TRUE(named("welcome-next"));
    // Next and Done are created for their stage, not merely hidden, so the one that does not apply
    // gives null.
    EXPECT_FALSE(named("welcome-done"));
    EXPECT_TRUE(named("welcome-settings-row")->isVisible());
    EXPECT_FALSE(named("welcome-menu-offer")->isVisible()) << "not an AppImage";
    // The cards in their order.
    QQuickItem* first_row = named("welcome-cards-first");
    // The names are compared as a list, so a missing, added or moved card shows up.
    QStringList cards;
    for (QQuickItem* child : first_row->childItems()) cards << child->objectName();
    EXPECT_EQ(cards, (QStringList{"welcome-card-music", "welcome-card-playback",
                                  "welcome-card-settings"}));
    QStringList second;
    for (QQuickItem* child : named("welcome-cards-second")->childItems())
        second << child->objectName();
    EXPECT_EQ(second, (QStringList{"welcome-card-panels", "welcome-card-rearranging",
                                   "welcome-card-menubar"}));

    // Left on the first stage must hold there, and Right on the last does the same further down:
    // the keys do not wrap around.
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(controller.stage(), 0);
    QTest::keyClick(window.get(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(controller.stage(), 0) << "a modifier held does nothing";
    // Scrolled down, the next stage shows from its top.
    auto* body = named("welcome-stage");
    // The two stages share one scrolling item, so an offset left from the first would open the
    // second partway down.
    body->setProperty("contentY", 40);
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(controller.stage(), 1);
    EXPECT_EQ(body->property("contentY").toDouble(), 0.0);
    EXPECT_FALSE(named("welcome-close")->isVisible());
    EXPECT_FALSE(named("welcome-next"));
    ASSERT_TRUE(named("welcome-done"));
    EXPECT_FALSE(named("welcome-settings-row")->isVisible());
    EXPECT_EQ(named("welcome-stage-title")->property("text").toString(), "Quick Start");
    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(controller.stage(), 1);
    // A pill goes back.
    press(named("welcome-pill-0"));
    EXPECT_EQ(controller.stage(), 0);
    press(named("welcome-next"));
    EXPECT_EQ(controller.stage(), 1);
    press(named("welcome-back"));
    EXPECT_EQ(controller.stage(), 0);
    window.reset();
}

// The stage's lines wrap to the window in the longer languages, so the
// footer's way out stays inside it.
TEST_F(ToolViews, TheWelcomeQuickStartStaysInsideANarrowWindowInEveryLanguage) {
    // The destructor puts English back even when a failed ASSERT leaves the loop early.
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    for (const char* locale : {"de", "ja"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        welcome::WelcomeWindow controller({}, welcome_sources(false));
        show("WelcomeView", "welcome", &controller);
        QTest::keyClick(window.get(), Qt::Key_Right);
        ASSERT_EQ(controller.stage(), 1);
        window->grabWindow();  // lays out and polishes
        const double edge = window->width();
        // The Done button is in the list because a text that does not wrap widens the page and
        // pushes the footer's end out of the window with it.
        for (const char* name :
             {"welcome-stage-title", "welcome-stage-lead", "welcome-stage", "welcome-done"}) {
            QQuickItem* item = named(name);
            ASSERT_TRUE(item) << name;
            // Mapped to the scene, so items at different depths are measured against the same
            // window edge.
            const QRectF r = item->mapRectToScene(item->boundingRect());
            EXPECT_LE(r.right(), edge + 0.5) << name << " runs past the window";
        }
        window.reset();
    }
}

// A clause written without spaces is one word wider than a card's line at
// the window's minimum size: it wraps inside the card, as the words of the
// other hints do, instead of running on under the card beside it.
TEST_F(ToolViews, TheWelcomeCardHintsStayInsideTheirCardsAtTheMinimumSize) {
    struct Restore {
        ~Restore() { i18n::select_locale(std::string("en-CA")); }
    } restore;
    i18n::select_locale(std::string("ja"));
    welcome::WelcomeWindow controller({}, welcome_sources(false));
    show("WelcomeView", "welcome", &controller);
    window->resize(700, 460);
    // The root item follows the window's new size later, so the hints are measured after it has
    // arrived at 700 px.
    ASSERT_TRUE(test::wait_until([&] { return named("welcome-window")->width() == 700; }));
    window->grabWindow();  // lays out and polishes
    int clauses = 0;
    for (const char* row : {"welcome-cards-first", "welcome-cards-second"}) {
        for (QQuickItem* card : named(row)->childItems()) {
            // The right limit for a card's texts: its edge less 12 px of padding.
            const double right = card->mapRectToScene(card->boundingRect()).right() - 12;
            // Looks through the card for the items that hold one word of a hint each; the text is
            // the first child of such an item. It needs a std::function because it calls itself.
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->objectName().startsWith("hint-word-")) {
                    QQuickItem* text = item->childItems().value(0);
                    ASSERT_TRUE(text);
                    const QString said = text->property("text").toString();
                    // Counts the clause this test is about. If its translation changed, the widths
                    // would still pass, but the count at the end would not be 1.
                    if (said.contains(u"曲名を入力して")) ++clauses;
                    EXPECT_LE(text->mapRectToScene(text->boundingRect()).right(), right + 0.5)
                        << card->objectName().toStdString() << ": " << said.toStdString();
                }
                for (QQuickItem* child : item->childItems()) walk(child);
            };
            walk(card);
        }
    }
    EXPECT_EQ(clauses, 1) << "the playback card's long clause is drawn";
}

// A failure's reason wraps inside the fixed About window.
TEST_F(ToolViews, TheAboutStatusWrapsInsideTheWindow) {
    // A property map stands in for the controller: the page reads these names from it as it would
    // from the real object.
    QQmlPropertyMap about;
    about.insert("versionText", "Version 1.0.0");
    // The file name at the end has no space to break at, which makes it the hardest part of the
    // sentence to wrap.
    about.insert("status",
                 QString("Das Update ist fehlgeschlagen: Die Ver\u00f6ffentlichung hat keinen "
                         "Download namens zyv-v9.9.9-linux-x86_64.tar.gz"));
    about.insert("actions", QVariantList{});
    about.insert("links", QVariantList{});
    about.insert("rights", "Rights");
    // Null, but typed as an object pointer, so the page finds a value of the kind it binds to.
    about.insert("nowPlayingArt", QVariant::fromValue<QObject*>(nullptr));
    show("AboutView", "about", &about);
    window->grabWindow();  // lays out and polishes
    QQuickItem* status = named("about-status");
    ASSERT_TRUE(status && status->isVisible());
    const QRectF r = status->mapRectToScene(status->boundingRect());
    EXPECT_LE(r.right(), window->width() + 0.5) << "the reason is cut at the window's edge";
    // More than one and a half lines high means at least two lines, so the text fits by wrapping
    // and not by being cut.
    EXPECT_GT(status->height(),
              1.5 * QFontMetricsF(status->property("font").value<QFont>()).height())
        << "it wraps onto more lines";
}

// The pill of the stage not shown reads against the window in both themes,
// at 3 to 1 as a mark that is no text: its fill, or the ring around it.
TEST_F(ToolViews, TheWelcomePillOfTheOtherStageShowsInBothThemes) {
    const auto contrast = test::contrast_ratio;
    // A theme change fades the colours, so the wait makes sure that the measured ones are final.
    const auto set_light = [](bool light) {
        design::set_theme_light(light, design::Clock::now());
        EXPECT_TRUE(test::wait_until([] { return !panel_kit::transition_driver_running(); }));
    };
    // Keeps the setter as a member and goes back to the dark theme however the test ends.
    struct Restore {
        std::function<void(bool)> set;
        ~Restore() { set(false); }
    } restore{set_light};
    welcome::WelcomeWindow controller({}, welcome_sources(false));
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light ? "light" : "dark");
        set_light(light);
        show("WelcomeView", "welcome", &controller);
        QQuickItem* pill = named("welcome-pill-1");
        ASSERT_TRUE(pill);
        // The colour actually behind the pill. The result is optional, so it is checked before
        // use.
        const auto under = test::ground_under(pill);
        ASSERT_TRUE(under);
        const QColor fill = pill->property("color").value<QColor>();
        QObject* border = pill->property("border").value<QObject*>();
        const QColor ring = border->property("color").value<QColor>();
        // The better of the two contrasts counts. A border of no width is not drawn, so it is
        // entered as 1.0, the lowest ratio there is.
        const double seen =
            std::max(contrast(fill, *under),
                     border->property("width").toInt() > 0 ? contrast(ring, *under) : 1.0);
        EXPECT_GE(seen, 3.0) << fill.name().toStdString() << " ringed " << ring.name().toStdString()
                             << " on " << under->name().toStdString();
        window.reset();
    }
}

TEST_F(ToolViews, TheWelcomeShelfMeasuresItselfAndShowsItsTiles) {
    welcome::WelcomeWindow controller({}, welcome_sources(false));
    show("WelcomeView", "welcome", &controller);
    // The shelf belongs to the second stage and has no width to measure before that stage is
    // shown.
    controller.setStage(1);
    QQuickItem* measure = named("welcome-shelf-measure");
    ASSERT_TRUE(measure);
    // The item in the page reports its width to the controller, which works out the columns. The
    // wait ends when both agree.
    ASSERT_TRUE(test::wait_until([&] { return controller.shelf_width() == measure->width(); }));
    // 640 px wide: under 800, one column as wide as the shelf.
    EXPECT_EQ(controller.columns(), 1);
    QQuickItem* tile = named("welcome-tile-0");
    ASSERT_TRUE(tile);
    // Tiles get whole pixels, so the single column is the shelf's width rounded down.
    EXPECT_EQ(tile->width(), std::floor(measure->width()));
    EXPECT_EQ(named(tile, "welcome-tile-name")->property("text").toString(), "One");
    EXPECT_EQ(named(tile, "welcome-tile-by")->property("text").toString(), "by me");
    EXPECT_TRUE(named(tile, "welcome-tile-placeholder")->isVisible()) << "no picture";
    // The second entry has no author, and its line is hidden instead of reading "by" with nothing
    // after it.
    EXPECT_FALSE(named(named("welcome-tile-1"), "welcome-tile-by")->isVisible());
    // A wider window has to lead to a new measurement and so to three columns.
    window->resize(1300, 480);
    ASSERT_TRUE(test::wait_until([&] { return controller.columns() == 3; }));
    window.reset();
}

TEST_F(ToolViews, TheWelcomeMenuOfferGoesWithNotNow) {
    // The offer shows only while it has not been declined, so the stored answer is cleared first.
    core::update_settings([](core::Settings& s) { s.session.appimage_menu_declined = false; });
    welcome::WelcomeWindow controller({}, welcome_sources(true));
    show("WelcomeView", "welcome", &controller);
    ASSERT_TRUE(named("welcome-menu-offer")->isVisible());
    EXPECT_EQ(named(named("welcome-menu-callout"), "callout-title")->property("text").toString(),
              "Add zyv to your app menu?");
    press(named("welcome-menu-not-now"));
    EXPECT_FALSE(named("welcome-menu-offer")->isVisible());
    // The refusal is written to the settings, so it outlasts this window.
    EXPECT_TRUE(core::load_settings().session.appimage_menu_declined);
    window.reset();
}

TEST_F(ToolViews, TheWelcomeOpenerOpensOneWindowAndCloseEndsIt) {
    QQuickWindow* first = welcome::open_welcome_window({});
    ASSERT_TRUE(first);
    EXPECT_EQ(welcome::open_welcome_window({}), first) << "the second only raises the first";
    ASSERT_EQ(windows_titled("zyv - Welcome").size(), 1u);
    EXPECT_EQ(first->size(), QSize(1240, 660));
    ASSERT_TRUE(test::wait_until([&] { return first->isExposed(); }, 2000));
    QQuickItem* close = named(first->contentItem(), "welcome-close");
    ASSERT_TRUE(close);
    // The click is worked out here because press() always aims at the fixture's own window, and
    // this one came from the opener.
    const QPointF c = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
    QTest::mouseClick(first, Qt::LeftButton, {}, c.toPoint());
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Welcome").empty(); }));
}

// A toast of the welcome window (what came of Add Folder) stands clear of
// the footer, whose buttons stay in sight and take presses.
TEST_F(ToolViews, TheWelcomeWindowsToastsStandClearOfItsFooter) {
    QQuickWindow* shown = welcome::open_welcome_window({});
    ASSERT_TRUE(shown);
    ASSERT_TRUE(test::wait_until([&] { return shown->isExposed(); }, 2000));
    panel_api::Toast toast;
    toast.message = "/home/someone/Music/A folder with a rather long name is in the library now";
    toast.kind = panel_api::ToastKind::Success;
    // A toast belongs to one window. Registering the window gives the id that directs it there.
    panel_api::show_toast(toast, panel_kit::register_window(shown));
    QQuickItem* layer = named(shown->contentItem(), "toast-layer");
    ASSERT_TRUE(layer);
    // The card, once it has risen into its place.
    QQuickItem* risen = nullptr;
    // The toast rises and fades in, so its place counts only at full opacity and with no offset
    // left. Measured earlier, it would still be on its way past the footer.
    ASSERT_TRUE(test::wait_until([&] {
        for (QQuickItem* slot : layer->childItems())
            for (QQuickItem* c : slot->childItems())
                if (c->objectName().startsWith(u"toast-") && c->opacity() == 1.0 && c->y() == 0)
                    risen = c;
        return risen != nullptr;
    }));
    const QRectF card = risen->mapRectToScene(QRectF(0, 0, risen->width(), risen->height()));
    for (const char* name : {"welcome-close", "welcome-back", "welcome-next", "welcome-footer"}) {
        QQuickItem* item = named(shown->contentItem(), name);
        ASSERT_TRUE(item) << name;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // The buttons are checked as well as the footer, so a press on any of them cannot land on
        // the toast.
        EXPECT_FALSE(card.intersects(rect)) << name;
    }
    EXPECT_GE(card.top(), 0);
    shown->close();
    ASSERT_TRUE(test::wait_until([&] { return windows_titled("zyv - Welcome").empty(); }));
}

// Each window whose page scrolls brings the control Tab reaches into sight:
// walked at a small size, every stop inside the page shows whole, and the
// walk goes below the first screen.
TEST_F(ToolViews, TabBringsEachStopOfAScrolledWindowIntoSight) {
    core::update_settings([](core::Settings& s) {
        s.windows.signals.reset();
        s.look.bundle.signals.clear();
    });
    // Without a main window the Start buttons are disabled. A running pass in each slot gives its
    // row a Stop button that can be pressed, and so gives Tab something to reach.
    for (PassKind kind : services::passes::kPassKinds) {
        auto status = std::make_shared<services::passes::PassStatus>();
        status->total = 10;
        pass_status_slots().fill(kind, status);
    }
    struct Case {
        const char* type;
        const char* property;
        const char* page;
        // The three controllers have different types, so each case makes its own and returns it as
        // a QObject, which is all show() needs.
        std::function<std::unique_ptr<QObject>()> make;
    };
    const Case cases[] = {
        {"TasksView", "tasks", "tasks",
         [] { return std::make_unique<tasks::TasksWindow>(nullptr); }},
        {"SignalsView", "signalsWindow", "signals",
         [] {
             auto w = std::make_unique<signals_window::SignalsWindow>(std::nullopt, true);
             // Four signals make the page taller than the small window.
             for (int n = 0; n < 4; ++n) w->host()->addSignal();
             return w;
         }},
        {"WelcomeView", "welcome", "welcome-stage",
         [] {
             return std::make_unique<welcome::WelcomeWindow>(panel_api::PanelContext{},
                                                             welcome_sources(false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Owned by the loop's body; the window is taken down at the end of each round, before its
        // controller goes.
        const auto controller = c.make();
        show(c.type, c.property, controller.get());
        window->resize(480, 260);
        QQuickItem* page = named(c.page);
        ASSERT_TRUE(page);
        QQuickItem* content = page->property("contentItem").value<QQuickItem*>();
        // The resize works its way through the layout. The walk starts once the page is small and
        // its content is taller than it.
        ASSERT_TRUE(test::wait_until([&] {
            return page->height() <= 260 &&
                   page->property("contentHeight").toReal() > page->height();
        })) << "a small page to scroll";
        window->contentItem()->forceActiveFocus();
        std::vector<QQuickItem*> stops;
        qreal lowest = 0;
        for (int n = 0; n < 80; ++n) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* item = window->activeFocusItem();
            // Ends at the first stop seen before, wherever it is in the round, so a loop that
            // leaves out the first stop ends as well.
            if (!item || std::find(stops.begin(), stops.end(), item) != stops.end()) break;
            stops.push_back(item);
            // Stops outside the scrolled content, such as a footer's buttons, belong to the walk
            // but not to the check of what scrolls into sight.
            if (!content->isAncestorOf(item)) continue;
            const std::string name = item->objectName().toStdString();
            const QRectF r = item->mapRectToItem(page, item->boundingRect());
            EXPECT_GE(r.top(), -0.5) << name << " above the page's top";
            EXPECT_LE(r.bottom(), page->height() + 0.5) << name << " below the page's end";
            lowest = std::max(lowest, item->mapToItem(content, QPointF(0, item->height())).y());
        }
        // Shows that the page did scroll: a stop whose lower edge lies beyond one page height of
        // content cannot be seen otherwise.
        EXPECT_GT(lowest, page->height()) << "the walk reached below the first screen";
        window.reset();
    }
}

}  // namespace
}  // namespace zyv::tools
