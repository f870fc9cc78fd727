// The signal editors' QML on the offscreen platform, found by the ids the
// interface driver uses: the pool list and a signal's form, a routable
// parameter row with its route block, the slot routes editor and the slots
// block. Any QML warning fails the test.

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "core/temp_home.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_api/routes/parameter_route_editor.h"
#include "panel_api/routes/route_editor.h"
#include "panel_api/routes/slot_editor.h"
#include "panel_api/signals/signals_host.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "viz/signals/signal_router.h"

namespace zyv::panel_api {
namespace {

// Sends one key click per character up to the terminating null, so an empty string types nothing.
// The clicks go to the window, which hands them to the item with active focus, so callers first
// wait until the field they mean to fill exists and is focused.
void type_text(QQuickWindow* window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window, *c);
}

using Kind = core::Source::Kind;

// A message handler is a bare function pointer with no room for context, so the list it fills has
// to be reachable statically. It is shared by the tests in the process, which is why SetUp clears
// it.
QStringList& warnings() {
    static QStringList all;
    return all;
}

// Compares by name and not by order, because QtInfoMsg has a higher numeric value than the warning
// and critical types. The text isn't passed on to the previous handler; it surfaces only in the
// failure TearDown reports.
void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings().push_back(text);
}

// One engine and at most one shown window per test. A test passes its own local routers, hosts and
// editors to show(), acts on items it looks up by object name, then checks the router or the saved
// routes. Those locals die before TearDown runs, so a test drops root_ itself while they are still
// alive.
class SignalViews : public ::testing::Test {
protected:
    // The locale is pinned because many tests compare literal English texts. The handler goes in
    // last, so only messages raised once the test body starts are held against it.
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        engine_ = std::make_unique<QQmlEngine>();
        install_panel_windows(*engine_);
        warnings().clear();
        previous_ = qInstallMessageHandler(record);
    }
    // The window goes while record() is still installed, so warnings raised by its destruction
    // count too. Only then is the old handler put back and the list checked. The reset does
    // nothing when the test has already dropped the window.
    void TearDown() override {
        root_.reset();
        qInstallMessageHandler(previous_);
        EXPECT_TRUE(warnings().isEmpty()) << warnings().join("\n").toStdString();
    }
    // A window holding `body`, with `objects` reachable by name.
    QQuickWindow* show(const QByteArray& body,
                       const std::vector<std::pair<QString, QObject*>>& objects) {
        // The names have to be in the context before the window is created, since its bindings
        // look them up as they are first evaluated. The engine doesn't take ownership of these
        // objects; the test keeps them.
        for (const auto& [name, object] : objects)
            engine_->rootContext()->setContextProperty(name, object);
        QString errors;
        root_ = test::create_qml(*engine_,
                                 "import QtQuick\nimport Zyv.Kit\nimport Zyv.PanelApi\n"
                                 "Window { width: 560; height: 900\n" +
                                     body + "\n}",
                                 &errors);
        // EXPECT and not ASSERT, because a fatal gtest assertion can only be used in a function
        // returning void. A failed load therefore returns null, and callers assert on the window
        // before going on.
        EXPECT_TRUE(root_) << errors.toStdString();
        auto* window = qobject_cast<QQuickWindow*>(root_.get());
        if (window) test::grab_window(window);
        return window;
    }
    // Searches the whole window anew on each call and gives null when no item has the name, which
    // is how the tests check that something is absent. Rows and forms come and go, so a fresh
    // lookup is preferred to a pointer kept from before a change.
    QQuickItem* named(const QString& name) { return test::find_named(root_.get(), name); }
    // Presses the middle of the item with the left button. A null item fails the test but only
    // leaves this function, so the caller carries on with its next line.
    void click(QQuickItem* item) {
        ASSERT_TRUE(item);
        auto* window = item->window();
        // Drawing a frame lays out what changed since the last one (a menu
        // that just opened), so the press lands where the item is drawn.
        window->grabWindow();
        // The centre is worked out in the item's own coordinates and then mapped: an item of 150
        // by 22 is pressed at (75, 11) from its own corner, wherever the layout has put it.
        const QPointF at = item->mapToScene({item->width() / 2, item->height() / 2});
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    // The popup menu of that name has opened (its rows are in place).
    bool opened(const QString& menu) {
        // Polls, because a menu opens over several turns of the event loop. The menu is searched
        // for as a QObject, since a popup need not be a QQuickItem. One that isn't found counts as
        // not open yet.
        return test::wait_until([&] {
            auto* popup = test::find_named<QObject>(root_.get(), menu);
            return popup && popup->property("opened").toBool();
        });
    }
    // Accepts null and answers false, so the negated form covers both an item that is missing and
    // one that is hidden. An item that is visible but collapsed to zero height counts as hidden
    // too.
    static bool shown(QQuickItem* item) { return item && item->isVisible() && item->height() > 0; }
    // A header drawn by the kit's header bar: its two parts over its rule.
    static void expect_header_bar(QQuickItem* item, const char* what) {
        ASSERT_TRUE(item) << what;
        // Only the start of the class name is compared, because the QML engine appends a generated
        // suffix to the names of types written in QML.
        EXPECT_TRUE(QString(item->metaObject()->className()).startsWith("HeaderBar"))
            << what << " is drawn as " << item->metaObject()->className();
        EXPECT_TRUE(test::find_named(item, "header-rule")) << what;
    }

    // Declared ahead of root_ so that it is destroyed after it: members go in reverse order, and
    // the window must not outlive the engine that made it.
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QObject> root_;
    QtMessageHandler previous_ = nullptr;
};

// The pool list's title and button read the same in every language; the
// note under them follows the language in force.
TEST_F(SignalViews, ThePoolListsTitleAndButtonStayEnglish) {
    i18n::select_locale(std::string("de"));
    auto router = viz::signal_router_new({});
    SignalsHost host(router, nullptr);
    auto* window =
        show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
    ASSERT_TRUE(window);
    EXPECT_TRUE(named("Signals"));
    EXPECT_FALSE(named("Signale"));
    EXPECT_TRUE(named("Add Signal:icons/plus.svg"));
    EXPECT_FALSE(named("Signal hinzuf\u00fcgen:icons/plus.svg"));
    auto* empty = named("signals-empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->property("text").toString().toStdString(), i18n::tr("signals-empty"));
    // The comparison with tr() would also hold if the lookup fell back to English, so this line
    // proves that the note really changed with the language.
    EXPECT_NE(empty->property("text").toString(),
              "No signals yet. Add one, or right-click any bindable knob.");
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(SignalViews, ThePoolListAddsASignalAndOpensItsForm) {
    auto router = viz::signal_router_new({});
    SignalsHost host(router, nullptr);
    auto* window =
        show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
    ASSERT_TRUE(window);
    ASSERT_TRUE(named("Signals")) << "the section under its title";
    auto* empty = named("signals-empty");
    ASSERT_TRUE(shown(empty));
    EXPECT_EQ(empty->property("text").toString(),
              "No signals yet. Add one, or right-click any bindable knob.");

    click(named("Add Signal:icons/plus.svg"));
    // The click only starts the change; the row is there once the list has followed the pool. The
    // first signal added to an empty pool gets id 1, and that id ends the names of its row, form
    // and buttons.
    ASSERT_TRUE(test::wait_until([&] { return named("signal-row-1") != nullptr; }));
    EXPECT_FALSE(shown(named("signals-empty")));
    auto* row = named("signal-row-1");
    // A new signal has no name, so its label describes its source, here the band's two edges.
    EXPECT_EQ(test::find_named(row, "signal-label")->property("text").toString(),
              "Band 30 - 120 Hz");
    expect_header_bar(test::find_named(row, "signal-row-top"), "the signal's top line");
    auto* form = named("signal-editor-1");
    ASSERT_TRUE(shown(form));
    // Value rows 0 to 3 belong to the band source a new signal starts with, and row 4 to the Total
    // source. Switching the source further down swaps them: row 4 appears and row 0 goes.
    for (int r : {0, 1, 2, 3})
        EXPECT_TRUE(shown(test::find_named(form, "signal-value-" + QString::number(r)))) << r;
    EXPECT_FALSE(shown(test::find_named(form, "signal-value-4")));
    EXPECT_TRUE(shown(test::find_named(form, "signal-meter-1")) || shown(named("signal-meter-1")));

    // Total, alone in the pool: nothing to follow, and the button is off.
    click(test::find_named(form, "segment-4"));
    // Waits on the router's snapshot and not on the form, so it proves that the choice reached the
    // signal itself. Index 0 is valid because the pool holds exactly one signal here.
    ASSERT_TRUE(test::wait_until(
        [&] { return router->signal_snapshot()[0].source.kind == Kind::aggregate; }));
    auto* adds_up = named("aggregate-of-1");
    ASSERT_TRUE(shown(adds_up));
    EXPECT_EQ(test::find_named(adds_up, "picker-caption")->property("text").toString(),
              "Nothing to follow");
    EXPECT_TRUE(adds_up->property("disabled").toBool());
    EXPECT_TRUE(shown(test::find_named(form, "signal-value-4")));
    EXPECT_FALSE(shown(test::find_named(form, "signal-value-0")));

    // The header closes the form, from the keys as from the pointer; the
    // trash removes the signal.
    auto* toggle = test::find_named(row, "signal-row-toggle");
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->activeFocusOnTab());
    toggle->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return !named("signal-editor-1"); }));
    // Space has closed the form and Return opens it again. No click or focus call comes between,
    // so this key only works if closing the form left the focus on the toggle.
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return named("signal-editor-1") != nullptr; }));
    EXPECT_TRUE(toggle->hasActiveFocus()) << "the keys stay on the header";
    click(test::find_named(row, "signal-row-header"));
    ASSERT_TRUE(test::wait_until([&] { return !named("signal-editor-1"); }));
    click(named("signal-remove-1"));
    ASSERT_TRUE(test::wait_until([&] { return router->signal_snapshot().empty(); }));
    EXPECT_TRUE(test::wait_until([&] { return shown(named("signals-empty")); }));
    root_.reset();  // before the objects it shows
}

TEST_F(SignalViews, RenamingInTheRowsField) {
    auto router = viz::signal_router_new({});
    SignalsHost host(router, nullptr);
    // Added through the host before the window exists, so the list has to show a signal that was
    // there from the start.
    host.addSignal();
    auto* window =
        show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
    ASSERT_TRUE(window);
    click(named("signal-rename-1"));
    ASSERT_TRUE(test::wait_until([&] { return named("signal-rename-field") != nullptr; }));
    auto* field = named("signal-rename-field");
    // The field takes the focus by itself when the edit starts. type_text relies on that, as it
    // sends its keys to whatever is focused.
    EXPECT_TRUE(field->hasActiveFocus());
    EXPECT_EQ(field->property("placeholderText").toString(), "Signal name");
    // The spaces are there on purpose: the name is trimmed when applied, so "  Kick " reaches the
    // router as "Kick".
    type_text(window, "  Kick ");
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return router->signal_snapshot()[0].name == "Kick"; }));
    EXPECT_TRUE(test::wait_until([&] { return !named("signal-rename-field"); }));
    EXPECT_EQ(named("signal-label")->property("text").toString(), "Kick");

    // A press outside the field drops the edit unapplied.
    click(named("signal-rename-1"));
    ASSERT_TRUE(test::wait_until([&] { return named("signal-rename-field") != nullptr; }));
    type_text(window, "Lost");
    click(named("signal-meter-1"));
    ASSERT_TRUE(test::wait_until([&] { return !named("signal-rename-field"); }));
    // Read only after the field has gone, when the edit is over, so a late write of "Lost" on
    // closing would be caught.
    EXPECT_EQ(router->signal_snapshot()[0].name, "Kick");
    root_.reset();  // before the objects it shows
}

TEST_F(SignalViews, ARoutableRowBindsAndShowsItsBlock) {
    core::Signal kick;
    kick.id = 1;
    kick.name = "Kick";
    auto router = viz::signal_router_new({kick});
    SignalsHost host(router, nullptr);
    QObject panel;
    std::vector<core::Route> saved;
    // The editor starts without routes and hands its whole list to the callback after a change, so
    // saved mirrors the current routes, and an empty list means the last one was removed.
    ParameterRouteEditor editor({}, &host, &panel, [&](const auto& r) { saved = r; });
    auto* window = show(
        "FillColumn { width: 520; RouteRowHeader { editor: routeEditor; target: \"gravity\";"
        " label: \"Gravity\"; description: \"Pulls down\"; Rectangle { width: 150; height: 22 } } "
        "}",
        {{"routeEditor", &editor}});
    ASSERT_TRUE(window);
    ASSERT_TRUE(named("bind-row-gravity"));
    auto* spacer = named("route-spacer-gravity");
    // The spacer and the route button take turns: an unrouted row shows the spacer and hides the
    // button, and a routed row does the reverse. The checks after binding and after removal look
    // for the same exchange.
    ASSERT_TRUE(spacer && spacer->isVisible());
    EXPECT_EQ(spacer->width(), 22);
    EXPECT_EQ(spacer->height(), 14);
    EXPECT_FALSE(named("route-button-gravity")->isVisible());

    // Right-click: the pool's signals, a separator and "Add Signal".
    auto* line = named("bind-row-gravity");
    // Written out because click() presses the left button only.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier,
                      line->mapToScene({5, line->height() / 2}).toPoint());
    ASSERT_TRUE(opened("bind-menu-gravity"));
    EXPECT_TRUE(named("signal-add"));
    click(named("route-signal-1"));
    ASSERT_TRUE(test::wait_until([&] { return named("route-block-gravity") != nullptr; }));
    // A fresh route is enabled, follows signal 1, and runs from 0 at quiet to 1 at loud, the full
    // range of the parameter.
    EXPECT_EQ(saved, (std::vector<core::Route>{{true, 1, "gravity", 0, 1}}));
    expect_header_bar(test::find_named(named("route-block-gravity"), "route-block-header"),
                      "the route block's header");
    EXPECT_TRUE(named("route-button-gravity")->isVisible());
    EXPECT_FALSE(named("route-spacer-gravity")->isVisible());
    auto* chip = named("route-chip-1");
    ASSERT_TRUE(chip);
    EXPECT_TRUE(chip->property("selected").toBool());
    EXPECT_TRUE(named("route-chip-new"));
    EXPECT_TRUE(named("signal-editor-1")) << "the followed signal's own form";
    EXPECT_TRUE(named("route-quiet"));

    // The route button closes the block; the switch and trash act on the route.
    click(named("route-button-gravity"));
    ASSERT_TRUE(test::wait_until([&] { return !named("route-block-gravity"); }));
    click(named("route-button-gravity"));
    ASSERT_TRUE(test::wait_until([&] { return named("route-block-gravity") != nullptr; }));
    click(named("route-enabled-gravity"));
    // The emptiness test comes first because the condition is polled and indexes the list.
    ASSERT_TRUE(test::wait_until([&] { return !saved.empty() && !saved[0].enabled; }));
    click(named("route-remove-gravity"));
    ASSERT_TRUE(test::wait_until([&] { return saved.empty(); }));
    EXPECT_TRUE(test::wait_until([&] { return named("route-spacer-gravity")->isVisible(); }));
    root_.reset();  // before the objects it shows
}

// The keys alone bind a parameter: with its control focused, the Menu key
// and Shift+F10 open the signal menu a right-click opens, and arrows and
// Enter pick from it.
TEST_F(SignalViews, TheMenuKeysOpenARoutableRowsSignalMenu) {
    core::Signal kick;
    kick.id = 1;
    auto router = viz::signal_router_new({kick});
    SignalsHost host(router, nullptr);
    QObject panel;
    std::vector<core::Route> saved;
    ParameterRouteEditor editor({}, &host, &panel, [&](const auto& r) { saved = r; });
    auto* window = show(
        "FillColumn { width: 520; RouteRowHeader { editor: routeEditor; target: \"gravity\";"
        " label: \"Gravity\"; SliderStrip { objectName: \"gravity-strip\" } } }",
        {{"routeEditor", &editor}});
    ASSERT_TRUE(window);
    auto* strip = named("gravity-strip");
    ASSERT_TRUE(strip);
    // The menu object exists while closed, so one pointer can be kept for the whole test and its
    // "opened" property read at any time.
    auto* menu = test::find_named<QObject>(root_.get(), "bind-menu-gravity");
    ASSERT_TRUE(menu);
    struct Keys {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Keys k : {Keys{"Menu", Qt::Key_Menu, Qt::NoModifier},
                         Keys{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}}) {
        SCOPED_TRACE(k.what);
        strip->forceActiveFocus();
        QTest::keyClick(window, k.key, k.mods);
        ASSERT_TRUE(opened("bind-menu-gravity"));
        QTest::keyClick(window, Qt::Key_Escape);
        // The menu must be fully closed before the next round. Otherwise opened() could be
        // satisfied by this round's menu and the second key would prove nothing.
        ASSERT_TRUE(test::wait_until([&] { return !menu->property("opened").toBool(); }));
        // Leaving the menu with Escape must not bind anything.
        EXPECT_TRUE(saved.empty());
    }
    strip->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Menu);
    ASSERT_TRUE(opened("bind-menu-gravity"));
    // Nothing is highlighted when the menu opens, so one Down lands on the first entry, the signal
    // with id 1, and Return picks it. The route checked below is the one a pointer would have
    // made.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return !saved.empty(); }));
    EXPECT_EQ(saved, (std::vector<core::Route>{{true, 1, "gravity", 0, 1}}));
    // Other keys go on to the strip and past the row.
    strip->forceActiveFocus();
    // F10 without Shift is the near miss of the shortcut: it must not open the menu.
    QTest::keyClick(window, Qt::Key_F10);
    EXPECT_FALSE(menu->property("opened").toBool());
    root_.reset();  // before the objects it shows
}

// A press on the chevron of the row being renamed drops the name edit and
// leaves the row as it was, open or closed; the next press opens or closes.
TEST_F(SignalViews, TheHeaderOfARowBeingRenamedNeitherOpensNorCloses) {
    for (const bool open : {true, false}) {
        auto router = viz::signal_router_new({});
        SignalsHost host(router, nullptr);
        host.addSignal();  // added open
        // Rows are named by id, passed as a string. Toggling the freshly added row closes it,
        // which gives the second round its starting state.
        if (!open) host.toggleOpen("1");
        auto* window =
            show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
        ASSERT_TRUE(window);
        auto* header = named("signal-row-header");
        ASSERT_TRUE(header);
        // Presses 6 units in from the header's left edge, where the chevron is, and not the centre
        // as click() does. The frame is drawn and the point mapped on each call, because the row's
        // layout changes while the name field is shown.
        auto press_chevron = [&] {
            window->grabWindow();
            const QPointF at = header->mapToScene({6, header->height() / 2});
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
        };
        // Checks the starting state, as the later comparisons with open mean nothing if the row
        // didn't begin that way.
        ASSERT_EQ(named("signal-editor-1") != nullptr, open);
        click(named("signal-rename-1"));
        ASSERT_TRUE(test::wait_until([&] { return named("signal-rename-field") != nullptr; }));
        type_text(window, "Zed");
        press_chevron();
        ASSERT_TRUE(test::wait_until([&] { return !named("signal-rename-field"); })) << open;
        EXPECT_EQ(named("signal-editor-1") != nullptr, open) << "the row stays as it was";
        EXPECT_EQ(router->signal_snapshot()[0].name, "") << "the edit ends unapplied";
        press_chevron();
        // Waits for the state to flip. With open true the form was there, so it must now be
        // missing: false != true holds. With open false the form must have appeared.
        EXPECT_TRUE(test::wait_until([&] { return (named("signal-editor-1") != nullptr) != open; }))
            << "once the edit is over the header opens and closes the row";
        root_.reset();  // before the objects it shows
    }
}

// A value field or a name field still open when its window goes ends
// unapplied: the host outlives the window (a panel's route editor), and the
// rows of the next window show their values and labels again.
TEST_F(SignalViews, AFieldOpenWhenItsWindowGoesEndsUnapplied) {
    core::Signal kick;
    kick.id = 1;
    auto router = viz::signal_router_new({kick});
    SignalsHost host(router, nullptr);
    QObject panel;
    // The route starts at 0.5 for quiet and 1 for loud, which the block shows as 50% and 100%. The
    // callback ignores saves, because the test reads the editor's state directly.
    ParameterRouteEditor editor({{true, 1, "gravity", 0.5f, 1}}, &host, &panel, [](const auto&) {});
    // The host owns the record of which value field is being edited, so that record survives a
    // closed window and could carry over into the next one.
    auto* inline_editor = host.inline_editor();
    struct Case {
        const char* row;
        const char* readout;
    };
    // Two fields of the route and two of the signal it follows, each with the readout it must show
    // again. The typed 7 would change any of them if it were applied.
    for (const Case c : {Case{"route-quiet", "50%"}, Case{"route-loud", "100%"},
                         Case{"signal-value-2", "30%"}, Case{"signal-value-3", "0%"}}) {
        const QByteArray block =
            "RouteBlock { width: 520; editor: routeEditor; target: \"gravity\" }";
        auto* window = show(block, {{"routeEditor", &editor}});
        ASSERT_TRUE(window);
        ASSERT_TRUE(named(c.row)) << c.row;
        click(test::find_named(named(c.row), "value-box"));
        ASSERT_TRUE(test::wait_until([&] {
            auto* field = test::find_named(named(c.row), "value-field");
            return field && field->hasActiveFocus();
        })) << c.row;
        type_text(window, "7");
        root_.reset();  // the window closes with the field open
        // An empty key means no value field is being edited. The field's destruction has to clear
        // it, since no key press or click ended the edit.
        EXPECT_TRUE(inline_editor->property("editingKey").toString().isEmpty()) << c.row;

        show(block, {{"routeEditor", &editor}});
        auto* readout = test::find_named(named(c.row), "readout");
        ASSERT_TRUE(readout) << c.row;
        EXPECT_TRUE(shown(readout)) << c.row;
        EXPECT_EQ(readout->property("text").toString(), c.readout) << c.row;
        // Neither the route nor the signal may have moved. Both are compared whole, so a write to
        // a neighbouring value would show as well.
        EXPECT_EQ(editor.state().routes[0], (core::Route{true, 1, "gravity", 0.5f, 1}));
        EXPECT_EQ(router->signal_snapshot()[0], kick) << c.row;
        root_.reset();
    }

    // The pool already holds the signal with id 1, so this one gets id 2 and sits at index 1 of
    // the snapshot.
    host.addSignal();
    auto* window =
        show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
    ASSERT_TRUE(window);
    click(named("signal-rename-2"));
    ASSERT_TRUE(test::wait_until([&] { return named("signal-rename-field") != nullptr; }));
    type_text(window, "Zed");
    root_.reset();
    EXPECT_TRUE(host.renaming_id().isEmpty()) << "the name edit ends with its field";
    show("SignalPoolList { width: 520; host: signalsHost }", {{"signalsHost", &host}});
    EXPECT_FALSE(named("signal-rename-field"));
    auto* label = test::find_named(named("signal-row-2"), "signal-label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(shown(label));
    EXPECT_EQ(router->signal_snapshot()[1].name, "");
    root_.reset();
}

// A route block whose editor goes (its panel let go while the settings
// window still shows the block) shows no route and raises no warning.
TEST_F(SignalViews, ARouteBlockOutlivingItsEditorShowsNoRoute) {
    core::Signal kick;
    kick.id = 1;
    auto router = viz::signal_router_new({kick});
    SignalsHost host(router, nullptr);
    QObject panel;
    ParameterRouteEditor editor({{true, 1, "gravity", 0, 1}}, &host, &panel, [](const auto&) {});
    auto* window = show(
        "RouteBlock { objectName: \"block\"; width: 520; editor: routeEditor;"
        " target: \"gravity\" }",
        {{"routeEditor", &editor}});
    ASSERT_TRUE(window);
    auto* on = named("route-enabled-gravity");
    ASSERT_TRUE(on);
    EXPECT_TRUE(on->property("on").toBool());
    // The null has to carry the editor's pointer type for the property to accept it. Setting it
    // stands in for the editor being destroyed: the block sees its editor become null while it is
    // still on screen.
    ASSERT_TRUE(named("block")->setProperty(
        "editor", QVariant::fromValue(static_cast<ParameterRouteEditor*>(nullptr))));
    // No wait is needed, since the bindings on the editor are evaluated again as soon as the
    // property changes.
    EXPECT_FALSE(on->property("on").toBool());
    // Draws a frame without an editor, so a warning from any binding touched while drawing is
    // recorded and fails the test in TearDown.
    window->grabWindow();
    root_.reset();
}

TEST_F(SignalViews, TheSlotRoutesEditorsPickersAndTheSlotsBlock) {
    core::Signal kick;
    kick.id = 1;
    kick.name = "Kick";
    auto router = viz::signal_router_new({kick});
    SignalsHost host(router, nullptr);
    // The routes, manual values and labels live here, and both editors reach them through
    // callbacks that capture by reference. They must therefore outlive the editors and the window.
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    viz::SlotLabels labels;
    labels[0] = "bass";
    // The first argument becomes the prefix of the pickers' names, as in
    // "panel-shader-route-slot-0". An edit arrives as a function that is applied to the test's own
    // route list.
    RouteEditor editor("panel-shader-route", &host,
                       SlotRoutesSource{[&] { return routes; }, [&] { return labels; },
                                        [&](const SlotRouteEdit& edit) { return edit(routes); }});
    SlotEditor slots(
        &host,
        ShaderSlotsSource{[&] { return routes; }, [&] { return manual; }, [&] { return labels; },
                          [&](std::size_t slot, float v) {
                              viz::set_manual_slot(manual, std::uint8_t(slot), v);
                          }});
    // Both editors read the same routes, but a change made through the route editor is announced
    // only by its own signal. This connection has the slots block read them again, so a slot can
    // turn from slider to readout.
    QObject::connect(&editor, &RouteEditor::changed, &slots, &SlotEditor::refresh);
    auto* window = show(
        "FillColumn { width: 540; spacing: 12\n"
        "  AddRouteButton { objectName: \"add-route\"; editor: routeEditor }\n"
        "  RouteEditorView { editor: routeEditor }\n"
        "  SlotEditorView { editor: slotEditor } }",
        {{"routeEditor", &editor}, {"slotEditor", &slots}});
    ASSERT_TRUE(window);
    auto* empty = named("route-editor-empty");
    ASSERT_TRUE(shown(empty));
    EXPECT_TRUE(empty->property("text").toString().startsWith("Nothing routed"));
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(named("slot-row-" + QString::number(i))) << i;
    EXPECT_EQ(test::find_named(named("slot-row-0"), "label")->property("text").toString(), "bass");
    EXPECT_FALSE(named("slot-readout-0")) << "unrouted slots have sliders";

    click(named("add-route"));
    ASSERT_TRUE(test::wait_until([&] { return routes.size() == 1; }));
    // The new route takes the pool's only signal and the first slot, over the full range from 0 to
    // 1.
    EXPECT_EQ(routes[0], (core::Route{true, 1, "slot0", 0, 1}));
    auto* slot_picker = named("panel-shader-route-slot-0");
    // The assignment inside the condition is deliberate: the poll keeps the pointer it finds, so
    // slot_picker is valid once the wait succeeds.
    ASSERT_TRUE(
        test::wait_until([&] { return (slot_picker = named("panel-shader-route-slot-0")); }));
    EXPECT_EQ(test::find_named(slot_picker, "picker-caption")->property("text").toString(), "bass");
    expect_header_bar(test::find_named(named("slot-route-0"), "slot-route-header"),
                      "the slot route's header");
    // The header opens and closes the row from the keys too.
    {
        auto* toggle = test::find_named(named("slot-route-0"), "slot-route-toggle");
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(toggle->activeFocusOnTab());
        toggle->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_Space);
        // Passes whether closing removes the picker or merely hides it, which is why the pointer
        // is looked up again once the row is open.
        ASSERT_TRUE(test::wait_until([&] { return !shown(named("panel-shader-route-slot-0")); }));
        QTest::keyClick(window, Qt::Key_Return);
        ASSERT_TRUE(test::wait_until([&] { return shown(named("panel-shader-route-slot-0")); }));
        slot_picker = named("panel-shader-route-slot-0");
    }
    auto* signal_picker = named("panel-shader-route-signal-0");
    ASSERT_TRUE(signal_picker);
    EXPECT_EQ(test::find_named(signal_picker, "picker-caption")->property("text").toString(),
              "Kick");
    ASSERT_TRUE(test::wait_until([&] { return named("slot-readout-0") != nullptr; }))
        << "a routed slot reads out";

    click(slot_picker);
    ASSERT_TRUE(opened("dropdown-menu:panel-shader-route-slot-0"));
    click(named("route-slot-3"));
    ASSERT_TRUE(test::wait_until([&] { return routes[0].target == "slot3"; }));
    // The readout must move with the route: slot 3 gains one and slot 0 goes back to its slider.
    // Both are tested in one condition because they may not change in the same turn.
    EXPECT_TRUE(
        test::wait_until([&] { return named("slot-readout-3") && !named("slot-readout-0"); }));
    root_.reset();  // before the objects it shows
}

// A language switched while a signal's form and the slots are shown writes
// their titles and numbers again in the new language, as the settings
// window around them writes its own.
TEST_F(SignalViews, TheFormAndTheSlotsFollowALanguageSwitch) {
    // Brings the QML side in line with the locale SetUp chose. Selecting a locale and telling the
    // interface about it are two steps, and this test does both at each switch.
    panel_kit::I18n::follow_language();
    auto router = viz::signal_router_new({});
    SignalsHost host(router, nullptr);
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    viz::set_manual_slot(manual, 0, 0.5f);
    viz::SlotLabels labels;
    // The setter does nothing because no slider is moved. Slot 0 has no route, so it shows its
    // manual value of 0.5.
    SlotEditor slots(&host, ShaderSlotsSource{[&] { return routes; }, [&] { return manual; },
                                              [&] { return labels; }, [](std::size_t, float) {}});
    auto* window = show(
        "FillColumn { width: 540; spacing: 12\n"
        "  SignalPoolList { width: 520; host: signalsHost }\n"
        "  SlotEditorView { editor: slotEditor } }",
        {{"signalsHost", &host}, {"slotEditor", &slots}});
    ASSERT_TRUE(window);
    click(named("Add Signal:icons/plus.svg"));
    ASSERT_TRUE(test::wait_until([&] { return named("signal-editor-1") != nullptr; }));
    // Looks its items up on each call, so it can also read the form that is built anew further
    // down. The result holds the edge's title, the response, the slot's number and the segment's
    // label, in that order.
    const auto texts = [&] {
        // A band's low edge, titled; its response, a percentage.
        auto* edge = test::find_named(named("signal-editor-1"), "signal-value-0");
        auto* response = test::find_named(named("signal-editor-1"), "signal-value-2");
        auto* slot = test::find_named(named("slot-row-0"), "readout");
        // The source picker's last segment, the kind "Total".
        auto* picker = test::find_named(named("signal-editor-1"), "signal-source-picker");
        auto* total = picker
                          ? test::find_named(test::find_named(picker, "segment-4"), "segment-label")
                          : nullptr;
        // A lambda that returns a value can't use ASSERT, so a missing item is reported here and
        // the null checks below turn it into an empty string instead of a crash.
        EXPECT_TRUE(edge && response && slot && total);
        return std::vector<QString>{
            edge ? edge->property("label").toString() : QString(),
            response ? test::find_named(response, "readout")->property("text").toString()
                     : QString(),
            slot ? slot->property("text").toString() : QString(),
            total ? total->property("text").toString() : QString()};
    };
    const auto english = texts();
    EXPECT_EQ(english[0], "Low Bound");
    // The number itself is left open. Only the English form is checked, with the percent sign
    // right after the digits.
    EXPECT_TRUE(english[1].endsWith("%") && !english[1].endsWith(" %")) << english[1].toStdString();
    EXPECT_EQ(english[2], "0.50");
    EXPECT_EQ(english[3], "Total");
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    const auto german = texts();
    EXPECT_EQ(german[3], "Summe") << "the source picker stayed English";
    EXPECT_EQ(german[0], "Untere Grenze") << "the row's title stayed English";
    // German puts a no-break space before the sign, so "30%" would become "30" followed by U+00A0
    // and "%". An ordinary space would fail the check.
    EXPECT_TRUE(german[1].endsWith(QString::fromUtf8("\u00a0%")))
        << "the row's percentage stayed in the English form: " << german[1].toStdString();
    EXPECT_EQ(german[2], "0,50") << "the slot's number stayed in the English form";
    // A form drawn after the switch: the row closed and opened again.
    host.toggleOpen("1");
    // Items released with deleteLater go only when their deferred delete events are handled.
    // Sending those now makes sure the old form is gone, so the wait after reopening can't find it
    // in place of the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(named("signal-editor-1"));
    host.toggleOpen("1");
    ASSERT_TRUE(test::wait_until([&] { return named("signal-editor-1") != nullptr; }));
    // A form built under German must read the same as one that was switched to it while shown.
    EXPECT_EQ(texts(), german);
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
    // Switching back has to restore all four texts, which shows that the form follows more than
    // one change. It also leaves the interface in English for later tests.
    EXPECT_EQ(texts(), english);
    root_.reset();  // before the objects it shows
}

}  // namespace
}  // namespace zyv::panel_api
