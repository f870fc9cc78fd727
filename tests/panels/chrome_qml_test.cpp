// The chrome panels' views offscreen, found by objectName: the strip's
// looks follow the snapshot and a press runs the button's command; the
// window pieces and the pin toggle; the queue badge; the menu walked by keys
// and a row pressed; icon colours follow a palette change. Screenshots
// under ZYV_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/messages.h"
#include "panel_api/panel_settings/panel_settings.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/actions/keymap_rows.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/controls/open_menus.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/controls/button_states.h"
#include "panels/controls/controls_panel.h"
#include "panels/menu/menu_panel.h"
#include "panels/panels.h"
#include "panels/queue_widget/queue_widget_panel.h"
#include "panels/window_controls/window_controls_panel.h"
#include "playback/streams/icy.h"

namespace zyv::panels {
namespace {

// Fixture for views drawn in a real window. A test calls show with a QML type name and a panel,
// then finds items by objectName and drives them with QTest events sent to the window. Tests of
// the settings window build only the engine and take their window from panel_api, so root and
// window stay null there, and show's window and the screenshot helper are out of reach.
class ChromeQml : public ::testing::Test {
protected:
    /// `scope_colors`: the colours a panel scope around the view overrides.
    QQuickItem* show(const QByteArray& type, panel_api::PanelView* panel, int w, int h,
                     const QByteArray& scope_colors = {}) {
        // Tests that loop over cases call show once per round. Each call makes a new engine and a
        // new window, so item pointers taken before the call must not be used after it.
        engine = std::make_unique<QQmlEngine>();
        install_panels(*engine);
        QString errors;
        // The id matters: the window's panel property is an alias of view.panel, so the test can
        // hand over the panel through the window without having to find the view inside it.
        const QByteArray view = type + " { id: view; anchors.fill: parent }";
        // The window is written as QML text. With w 300 and h 40 it reads width: 300; height: 40.
        // When scope_colors is given, the view goes inside a PanelScope, and the parentheses
        // around the colours make QML read the braces as an object instead of a block of
        // statements.
        root = test::create_qml(
            *engine,
            "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: " +
                QByteArray::number(w) + "; height: " + QByteArray::number(h) +
                "\n property alias panel: view.panel\n " +
                (scope_colors.isEmpty() ? view
                                        : "PanelScope { anchors.fill: parent; colors: (" +
                                              scope_colors + ")\n " + view + " }") +
                "\n}",
            &errors);
        // The expectation records the QML errors, and the early return keeps the next lines from
        // using a null root. Callers wrap show in ASSERT_TRUE, so a view that fails to load also
        // ends the test.
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return nullptr;
        // The panel is set after the QML is created, so the view's first bindings run without one.
        // The window gets a plain pointer, which is why each test keeps its own shared_ptr to the
        // panel while it works with the view.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        // Mouse events, hovering and grabs need a window that is on screen. The wait gives up
        // after 3000 ms and records a failure, but the window's content is still returned.
        EXPECT_TRUE(test::wait_until([&] { return window->isExposed(); }, 3000));
        return window->contentItem();
    }
    // Scene coordinates are the window's own coordinates, which is what the QTest mouse calls
    // take. An item 40 by 24 px at scene position (10, 0) gives the point (30, 12).
    QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // The grab is made on every run, so a window that cannot be drawn fails the test even when no
    // screenshot is kept. The assertion leaves only this helper; the calling test goes on after
    // it.
    void shot(const char* name) {
        const auto grab = window->grabWindow();
        ASSERT_FALSE(grab.isNull());
        if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/" + name);
    }
    // Reads the path from the item's descendant named "icon". No such descendant gives an empty
    // string, so a comparison with a file name then fails instead of crashing.
    QString icon_of(QQuickItem* item) {
        auto* icon = test::find_named(item, "icon");
        return icon ? icon->property("path").toString() : QString();
    }

    // Members are destroyed in reverse order, so root, with its window and items, goes before the
    // engine that created them.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    // Borrowed from root, so it is valid only until root is replaced or destroyed.
    QQuickWindow* window = nullptr;
};

// The second button's id is the largest 64-bit unsigned number. A JavaScript number cannot hold it
// exactly, so finding the item by the full digits shows that the id reaches the view without being
// rounded.
TEST_F(ChromeQml, StripFollowsTheSnapshotAndRunsItsCommand) {
    using namespace controls;
    panel_kit::install_keymap_rows(
        {{"toggle_playback", "toggle_playback", false}, {"toggle_theme", "toggle_theme", false}});
    ControlsConfig config;
    // Each button holds its id, its command, the key of the state it follows and its cases. A case
    // names the state's value, then the icon and the colour to draw for it. With "player.playback"
    // at "paused" the first button draws icons/play.svg.
    config.buttons = {
        {5,
         "toggle_playback",
         "player.playback",
         {{"playing", "icons/pause.svg", "text", ""}, {"paused", "icons/play.svg", "text", ""}}},
        {18446744073709551615ull,
         "toggle_theme",
         "app.theme",
         {{"dark", "icons/moon.svg", "text", ""}, {"light", "icons/sun.svg", "accent", ""}}}};
    // The order here is the order on the strip. An entry is either a button's id or a piece such
    // as the spacer, and the explicit 64-bit type marks a number as an id.
    config.items = {std::uint64_t(5), WellPiece::spacer, std::uint64_t(18446744073709551615ull)};
    auto panel = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                 panel_api::PanelContext{}, config);
    // Captured by reference, so a change made here reaches the strip the next time the panel asks
    // for its snapshot. Its starting values give the paused and dark cases, hence the play and
    // moon icons expected below.
    StateSnapshot snapshot;
    std::vector<std::string> ran;
    panel->set_snapshot_source([&] { return snapshot; });
    // Stands in for the real command: it changes the state and refreshes the panel while the press
    // is still being handled. The strip must cope with a refresh from inside its own button's
    // press. The item passed along is the pressed button's, so it may not be null.
    panel->set_action_runner([&](std::string_view a, QQuickItem* item) {
        EXPECT_NE(item, nullptr);
        ran.emplace_back(a);
        snapshot.playing = true;
        panel->refresh();
        return true;
    });
    ASSERT_TRUE(show("ControlsPanel", panel.get(), 300, 40));
    auto* play = test::find_named(window, "custom-button-5");
    auto* theme = test::find_named(window, "custom-button-18446744073709551615");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(icon_of(play), "icons/play.svg");
    EXPECT_EQ(icon_of(theme), "icons/moon.svg");
    EXPECT_GT(theme->mapToScene({0, 0}).x(), 200);  // the spacer pushed it to the end

    // The command runs as the button goes down; letting go runs nothing more.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(play));
    EXPECT_EQ(ran, (std::vector<std::string>{"toggle_playback"}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(play));
    EXPECT_EQ(ran.size(), 1u);
    // Looked up again because the command refreshed the strip, so the check does not rely on the
    // earlier pointer having outlived that refresh.
    play = test::find_named(window, "custom-button-5");
    ASSERT_TRUE(test::wait_until([&] { return icon_of(play) == "icons/pause.svg"; }));
    shot("controls.png");
}

// The settings window's Content page draws the button editor: Add Button
// adds an unfolded card, a command picked in its picker is stored, the
// state row appears, and delete takes the card away.
TEST_F(ChromeQml, ButtonEditorAddsPicksAndDeletes) {
    using namespace controls;
    panel_kit::install_keymap_rows(
        {{"toggle_playback", "toggle_playback", false}, {"toggle_mute", "toggle_mute", false}});
    // This test does not call show. The settings window is created by panel_api, and the engine
    // must have both the panels and the panel windows installed before open_panel_settings is
    // called.
    engine = std::make_unique<QQmlEngine>();
    install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    auto panel = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                 panel_api::PanelContext{}, ControlsConfig{});
    panel_api::open_panel_settings(panel);
    // The window belongs to panel_api's side, so the test holds it by a QPointer, which turns null
    // if the window is destroyed.
    QPointer<QQuickWindow> win = panel_api::panel_settings_window(panel->panel_id());
    ASSERT_TRUE(win);
    auto* controller = panel_api::panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    controller->selectPage(int(panel_api::kFirstKindPage + 1));  // Content
    win->show();
    ASSERT_TRUE(test::wait_until([&] { return win->isExposed(); }, 3000));
    // The assertion returns from this lambda only, so a missing item is reported and the test
    // carries on. Centre works here too, because it maps into the scene of whichever window holds
    // the item.
    auto press = [&](QQuickItem* item) {
        ASSERT_TRUE(item);
        QTest::mouseClick(win, Qt::LeftButton, {}, centre(item));
    };
    QQuickItem* add = nullptr;
    // The page's items come after selectPage returns, so the button is looked up afresh on each
    // try until it is there and visible.
    ASSERT_TRUE(test::wait_until([&] {
        add = test::find_named(win, "button-editor-add");
        return add && add->isVisible();
    }));
    EXPECT_TRUE(test::find_named(win, "button-editor-empty")->isVisible());

    // The card is stored in the config during the click, so the size is checked at once, while the
    // item that draws it has to be waited for.
    press(add);
    ASSERT_EQ(panel->config().buttons.size(), 1u);
    // The panel chooses the id, so it is read back from the config. The card's object names are
    // built from it: id 1 gives "button-1", "button-head-1" and "button-fold-1", and its first
    // case is "case-1-0".
    const std::string id = std::to_string(panel->config().buttons[0].id);
    QQuickItem* card = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        card = test::find_named(win, ("button-" + id).c_str());
        return card && card->isVisible();
    }));
    EXPECT_FALSE(test::find_named(win, "button-editor-empty")->isVisible());
    EXPECT_EQ(test::find_named(card, "button-title")->property("text").toString().toStdString(),
              i18n::tr("button-editor-unnamed"));
    EXPECT_FALSE(test::find_named(card, "button-state")->isVisible()) << "no command yet";
    // The card's header is the kit's header bar: the fold toggle at the
    // start, the move and delete buttons at the end, over its rule.
    {
        QQuickItem* head = test::find_named(card, ("button-head-" + id).c_str());
        ASSERT_TRUE(head);
        // The engine adds a suffix of its own to the class name of a type written in QML, so only
        // the start of the name can be compared.
        EXPECT_TRUE(QString(head->metaObject()->className()).startsWith("HeaderBar"))
            << head->metaObject()->className();
        QQuickItem* rule = test::find_named(head, "header-rule");
        ASSERT_TRUE(rule);
        EXPECT_TRUE(test::find_named(test::find_named(head, "header-start"),
                                     ("button-fold-" + id).c_str()));
        EXPECT_TRUE(test::find_named(test::find_named(head, "header-end"), "button-delete"));
        QQuickItem* fold = test::find_named(head, ("button-fold-" + id).c_str());
        // Compares the rule's top with the fold toggle's bottom in scene coordinates, since the
        // two have different parents. A toggle that ends at y 30 needs the rule at y 34 or lower.
        EXPECT_GE(rule->mapToScene({0, 0}).y(), fold->mapToScene({0, fold->height()}).y() + 4)
            << "4 px under the header's content";
    }

    // The fold toggle is a tab stop: Space folds and unfolds the card, and
    // the keys stay on its header.
    {
        const QString fold = QString::fromStdString("button-fold-" + id);
        QQuickItem* head = test::find_named(win, fold);
        ASSERT_TRUE(head);
        EXPECT_TRUE(head->activeFocusOnTab());
        head->forceActiveFocus(Qt::TabFocusReason);
        // The first Space folds the card and the second unfolds it. The round must end unfolded,
        // because the next step presses the command picker inside the card.
        for (bool unfolded : {false, true}) {
            QTest::keyClick(win, Qt::Key_Space);
            // Card is found again in each try, since the editor may draw the card anew when its
            // fold state changes. The new pointer also serves the steps after the loop.
            ASSERT_TRUE(test::wait_until([&] {
                card = test::find_named(win, ("button-" + id).c_str());
                auto* action = card ? test::find_named(card, "button-action") : nullptr;
                return action && action->isVisible() == unfolded;
            })) << unfolded;
            // The second Space goes to whatever holds the focus. If folding dropped it, the card
            // would stay folded and the next round would fail, so the focus is checked on its own
            // to name the cause.
            ASSERT_TRUE(test::wait_until([&] {
                auto* now = test::find_named(win, fold);
                return now && now->hasActiveFocus();
            })) << "the keys stay on the fold toggle";
        }
    }
    // The command picker: open it, narrow it to one command, Enter picks it.
    press(test::find_named(card, "button-action"));
    QQuickItem* input = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        input = test::find_named(win, "search-picker-input");
        return input && input->isVisible();
    }));
    input->forceActiveFocus();
    // Typed key by key, so the picker filters as it would for a user. Return then takes the match
    // that the query leaves.
    for (const char c : std::string("toggle_mute")) QTest::keyClick(win, c);
    QTest::keyClick(win, Qt::Key_Return);
    ASSERT_TRUE(
        test::wait_until([&] { return panel->config().buttons[0].action == "toggle_mute"; }));
    EXPECT_EQ(panel->config().buttons[0].cases.size(), 1u) << "one stateless case";
    // Picking a command changes the card: the state row shows and the first case appears under
    // index 0. The card pointer is renewed here because the lookups below start from it.
    ASSERT_TRUE(test::wait_until([&] {
        card = test::find_named(win, ("button-" + id).c_str());
        auto* state = card ? test::find_named(card, "button-state") : nullptr;
        return state && state->isVisible() && test::find_named(card, ("case-" + id + "-0").c_str());
    }));
    EXPECT_TRUE(test::find_named(card, ("preview-" + id + "-0").c_str()));

    // The case's icon picker reads None until an icon is picked, lists the
    // icons by name ("skip forward") and searches with its own hint.
    auto icon_picker = [&] {
        // Searches from whatever card points to at the time of the call, so card has to be renewed
        // first whenever the editor has drawn it anew.
        auto* block = test::find_named(card, ("case-" + id + "-0").c_str());
        return block ? test::find_named(block, "case-icon") : nullptr;
    };
    ASSERT_TRUE(icon_picker());
    EXPECT_EQ(icon_picker()->property("label").toString().toStdString(),
              i18n::tr("button-editor-icon-none"));
    // The command picker's input has the same object name as this one. Searching below this
    // picker's own parent makes sure the icon picker's input is the one that is found.
    QQuickItem* picker = icon_picker()->parentItem();
    press(icon_picker());
    ASSERT_TRUE(test::wait_until([&] {
        input = test::find_named(picker, "search-picker-input");
        return input && input->isVisible();
    }));
    EXPECT_EQ(input->property("placeholderText").toString().toStdString(),
              i18n::tr("button-editor-icon-search"));
    input->forceActiveFocus();
    for (const char c : std::string("skip forward")) QTest::keyClick(win, c);
    QTest::keyClick(win, Qt::Key_Return);
    // The query is typed with a space, but the config stores the file path: "skip forward" ends up
    // as icons/skip-forward.svg.
    ASSERT_TRUE(test::wait_until(
        [&] { return panel->config().buttons[0].cases[0].icon == "icons/skip-forward.svg"; }));
    // The config changes first and the card follows, so this waits for the label to read the
    // icon's name before the picker is opened a second time.
    ASSERT_TRUE(test::wait_until([&] {
        card = test::find_named(win, ("button-" + id).c_str());
        return card && icon_picker() &&
               icon_picker()->property("label").toString() == QStringLiteral("skip forward");
    }));
    // A query with a dash finds the icon by its whole name.
    picker = icon_picker()->parentItem();
    press(icon_picker());
    ASSERT_TRUE(test::wait_until([&] {
        input = test::find_named(picker, "search-picker-input");
        return input && input->isVisible();
    }));
    input->forceActiveFocus();
    // The names are listed with spaces, yet "arrow-l" must still find "arrow left", whose file is
    // arrow-left.svg. The query also stops partway through the word, so a partial match has to be
    // enough.
    for (const char c : std::string("arrow-l")) QTest::keyClick(win, c);
    QTest::keyClick(win, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until(
        [&] { return panel->config().buttons[0].cases[0].icon == "icons/arrow-left.svg"; }));
    ASSERT_TRUE(test::wait_until([&] {
        card = test::find_named(win, ("button-" + id).c_str());
        return card && icon_picker() &&
               icon_picker()->property("label").toString() == QStringLiteral("arrow left");
    }));

    press(test::find_named(card, "button-delete"));
    EXPECT_TRUE(panel->config().buttons.empty());
    // The config is empty as soon as the click returns. The card's item and the hint for an empty
    // editor follow later, so those two are waited for together.
    ASSERT_TRUE(test::wait_until([&] {
        return !test::find_named(win, ("button-" + id).c_str()) &&
               test::find_named(win, "button-editor-empty")->isVisible();
    }));
    // The fixture's root does not hold this window, so the test deletes it here, while the engine
    // that its items use is still alive.
    delete win.data();
}

// A set slider or sides row shows its reset after what it resets (the
// value box, the link toggle); a set size field keeps it before the field.
TEST_F(ChromeQml, SettingsRowsPlaceTheirResetsAfterSlidersAndBeforeSizeFields) {
    engine = std::make_unique<QQmlEngine>();
    install_panels(*engine);
    panel_api::install_panel_windows(*engine);
    auto panel = std::make_shared<controls::ControlsPanel>(
        *dock::find_panel_kind("custom controls"), panel_api::PanelContext{},
        controls::ControlsConfig{});
    // A row shows its reset only when its setting has been set, so the three settings that the
    // cases look at get values before the window opens.
    panel->update_chrome([](core::PanelChrome& c) {
        c.theme.margin = core::Sides{3, 9, 0, 0};
        c.theme.rounding = 4;
        c.min_width = 100;
    });
    panel_api::open_panel_settings(panel);
    QPointer<QQuickWindow> win = panel_api::panel_settings_window(panel->panel_id());
    ASSERT_TRUE(win);
    auto* controller = panel_api::panel_settings_controller(panel->panel_id());
    ASSERT_TRUE(controller);
    win->show();
    ASSERT_TRUE(test::wait_until([&] { return win->isExposed(); }, 3000));
    // The row drawn for a setting: its item's name ends in "|" and the id.
    auto row = [&](const QString& id) -> QQuickItem* {
        // Walks the item tree depth first and keeps the first visible match; once one is found,
        // the remaining calls return at once. The result is null when nothing matches, which the
        // caller uses to keep waiting. The walk is a std::function because it has to call itself
        // by name.
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (found) return;
            if (item->isVisible() && item->objectName().endsWith("|" + id)) found = item;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(win->contentItem());
        return found;
    };
    auto left = [](QQuickItem* item) { return item->mapToScene({0, 0}).x(); };
    auto right = [](QQuickItem* item) { return item->mapToScene({item->width(), 0}).x(); };
    // One setting to look at: the page that holds it, its id, the control inside its row that the
    // reset is measured against, and whether the reset belongs after that control or before it.
    struct Case {
        unsigned page;
        const char* id;
        const char* control;
        bool reset_after;
    };
    const Case cases[] = {{panel_api::kAppearancePage, "panel-margin", "sides-link", true},
                          {panel_api::kAppearancePage, "panel-rounding", "value-box", true},
                          {panel_api::kBehaviorPage, "panel-min-width", "size-input", false}};
    for (const Case& c : cases) {
        controller->selectPage(int(c.page));
        QQuickItem* r = nullptr;
        // The row is stored as a side effect of the condition, so r is set once the wait succeeds.
        // Rows appear only after their page has been selected.
        ASSERT_TRUE(test::wait_until([&] { return (r = row(c.id)) != nullptr; })) << c.id;
        QQuickItem* reset = test::find_named(r, "reset");
        QQuickItem* control = test::find_named(r, c.control);
        ASSERT_TRUE(reset && reset->isVisible()) << c.id;
        ASSERT_TRUE(control) << c.id;
        // Both checks compare facing edges, so the two items may touch but not overlap. After
        // means that the reset starts at or beyond the control's right edge, before that it ends
        // at or ahead of its left edge.
        if (c.reset_after)
            EXPECT_GE(left(reset), right(control)) << c.id;
        else
            EXPECT_LE(right(reset), left(control)) << c.id;
    }
}

// With no buttons and no items configured, the strip draws one placeholder, and pressing it opens
// the panel's settings. As with the other buttons, the press does the work and the release must
// not do it again.
TEST_F(ChromeQml, NewStripShowsOnlyThePlaceholder) {
    auto panel = std::make_shared<controls::ControlsPanel>(
        *dock::find_panel_kind("custom controls"), panel_api::PanelContext{},
        controls::ControlsConfig{});
    int opened = 0;
    // Replaces the opening of the real settings window with a counter, so the test can tell one
    // call from two.
    panel->set_settings_opener([&] { ++opened; });
    ASSERT_TRUE(show("ControlsPanel", panel.get(), 200, 40));
    auto* empty = test::find_named(window, "custom-button-empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(icon_of(empty), "icons/square-dashed.svg");
    // Centred by default.
    EXPECT_NEAR(empty->mapToScene({empty->width() / 2, 0}).x(), 100, 1);
    QTest::mousePress(window, Qt::LeftButton, {}, centre(empty));
    EXPECT_EQ(opened, 1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(empty));
    EXPECT_EQ(opened, 1);
}

TEST_F(ChromeQml, MenuBoxesKeepTheThemesOwnColoursInAColouredPanel) {
    menu::MenuRowSource source;
    // Ignores which menu is asked for, so each menu holds the same single row.
    source.menu = [](std::size_t) {
        menu::MenuPanelRow r;
        r.label = "Row";
        r.object_name = "menu-entry-0";
        return std::vector<menu::MenuPanelRow>{r};
    };
    auto panel = std::make_shared<menu::MenuPanel>(
        *dock::find_panel_kind("menu"), panel_api::PanelContext{}, menu::MenuConfig{},
        std::make_shared<const menu::MenuRowSource>(source));
    // Translucent surfaces and a panel of its own colours: the menu is drawn
    // over other panels, so neither may reach its boxes.
    design::set_opacity_levels(0.5f, 1.0f);
    // The opacity levels are shared by the whole process. A destructor puts them back even when an
    // ASSERT leaves the test early, so later tests still start from opaque surfaces.
    struct Restore {
        ~Restore() { design::set_opacity_levels(1.0f, 1.0f); }
    } restore;
    // The scope's red and green stand out, so a box that took its colours from the panel around it
    // would fail the comparisons with the theme's raw colours below.
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400,
                     R"({ bg_menu: "#ff0000", bg_control_hover: "#00ff00" })"));
    test::find_named(window, "menu-panel")->forceActiveFocus();
    // Down opens the menu on its first title, and Right opens that title's list with the cursor on
    // its first row. That row is the one whose highlight is looked for.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_TRUE(panel->is_open());
    auto* level1 = test::find_named(window, "menu-level-1");
    ASSERT_TRUE(level1 && level1->isVisible());
    const auto* theme = panel_kit::theme_of(level1);
    EXPECT_EQ(level1->property("color").value<QColor>(), theme->bgMenuRaw());
    // Full alpha is 255. A box that followed the surface level of 0.5 set above would come out
    // near 128.
    EXPECT_EQ(level1->property("color").value<QColor>().alpha(), 255);
    // The row under the cursor is highlighted in the theme's own colour.
    bool highlighted = false;
    // The highlight band has no name to look up, so each child of the row is tried. A child
    // without a color property gives an invalid colour, which does not equal the theme's.
    for (auto* band : test::find_named(level1, "menu-entry-0")->childItems())
        highlighted |= band->property("color").value<QColor>() == theme->bgControlHoverRaw();
    EXPECT_TRUE(highlighted);
}

TEST_F(ChromeQml, WindowPiecesAndThePin) {
    // Shared by reference with the hooks, so what toggle_pin changes is what the panel reads the
    // next time it asks for the facts.
    WindowFacts facts;
    facts.workspace = true;
    facts.mini_layout = "Mini";
    facts.active_layout = "Main";
    int pins = 0;
    WindowHooks hooks;
    hooks.facts = [&] { return facts; };
    hooks.toggle_pin = [&] {
        ++pins;
        facts.pinned = !facts.pinned;
    };
    auto config = window_controls::window_controls_default();
    // The pin and the mini toggle go in front of the default pieces. The check on pieces()[0]
    // further down relies on the pin being first.
    config.items.insert(config.items.begin(),
                        {core::WindowControl::pin, core::WindowControl::mini});
    config.align = core::Align::right;
    auto panel = std::make_shared<window_controls::WindowControlsPanel>(
        *dock::find_panel_kind("window controls"), panel_api::PanelContext{}, config, hooks);
    ASSERT_TRUE(show("WindowControlsPanel", panel.get(), 300, 24));
    for (const char* name : {"piece-pin-toggle", "piece-mini-toggle", "piece-minimize",
                             "piece-maximize", "piece-close"})
        EXPECT_NE(test::find_named(window, name), nullptr) << name;
    auto* pin = test::find_named(window, "pin-toggle");
    ASSERT_NE(pin, nullptr);
    auto* close = test::find_named(window, "piece-close");
    // Aligned to the right, the last piece must end at the window's right edge, which is 300 px
    // in.
    EXPECT_NEAR(close->mapToScene({close->width(), 0}).x(), 300, 1);
    // Finds the items anew on each call and gives an invalid colour when one is missing. The wait
    // below therefore checks isValid as well, or a vanished icon would pass as a changed colour.
    auto colour = [&] {
        auto* p = test::find_named(window, "pin-toggle");
        auto* drawn = p ? test::find_named(p, "icon") : nullptr;
        return drawn ? drawn->property("color").value<QColor>() : QColor();
    };
    const QColor muted = colour();
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(pin));
    EXPECT_EQ(pins, 1);
    // The panel's own data already says accent when the click returns. The drawn colour may take
    // longer, so it is compared with the colour from before the click in a wait.
    EXPECT_EQ(panel->pieces()[0].toMap()["color"].toString(), "accent");
    ASSERT_TRUE(test::wait_until([&] { return colour().isValid() && colour() != muted; }));
    shot("window_controls.png");
}

// The strip's buttons and the window controls' pin and mini toggle are tab
// stops with the focus ring, which Enter or Space press as the pointer does;
// a spacer takes no focus.
TEST_F(ChromeQml, StripButtonsPinAndMiniAreReachedAndPressedByKeys) {
    using namespace controls;
    panel_kit::install_keymap_rows(
        {{"toggle_playback", "toggle_playback", false}, {"toggle_theme", "toggle_theme", false}});
    ControlsConfig config;
    // An empty state key with a single unnamed case makes a button that follows no state and keeps
    // one look.
    config.buttons = {{5, "toggle_playback", "", {{"", "icons/play.svg", "text", ""}}},
                      {6, "toggle_theme", "", {{"", "icons/moon.svg", "text", ""}}}};
    config.items = {std::uint64_t(5), WellPiece::spacer, std::uint64_t(6)};
    auto strip = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                 panel_api::PanelContext{}, config);
    std::vector<std::string> ran;
    strip->set_action_runner([&](std::string_view a, QQuickItem*) {
        ran.emplace_back(a);
        return true;
    });
    int pins = 0, minis = 0;
    WindowHooks hooks;
    // Works out the pin from the number of presses: 0 gives unpinned, 1 gives pinned. The view is
    // thus redrawn by the press, and the focus has to survive that.
    hooks.facts = [&] {
        WindowFacts facts;
        facts.workspace = true;
        facts.mini_layout = "Mini";
        facts.active_layout = "Main";
        facts.pinned = pins % 2 == 1;  // the pin's look follows
        return facts;
    };
    hooks.toggle_pin = [&] { ++pins; };
    hooks.toggle_mini = [&] { ++minis; };
    auto chrome = window_controls::window_controls_default();
    chrome.items = {core::WindowControl::pin, core::WindowControl::mini};
    auto controls = std::make_shared<window_controls::WindowControlsPanel>(
        *dock::find_panel_kind("window controls"), panel_api::PanelContext{}, chrome, hooks);
    // Focus rings are drawn only while this shared switch is on. It is set here because the loop
    // checks the ring after each Tab, and it is turned off again at the end of the test.
    panel_kit::FocusVisible::instance()->set_shown(true);
    // One view to walk by keys. Stops lists the buttons in Tab order, keys the key pressed on each
    // of them, and pressed sums up what ran so that it can be compared with want. The two views
    // use Enter and Space in opposite order.
    const struct {
        QByteArray type;
        panel_api::PanelView* panel;
        const char* stops[2];
        Qt::Key keys[2];
        std::function<std::string()> pressed;
        std::string want;
    } cases[] = {
        {"ControlsPanel",
         strip.get(),
         {"custom-button-5", "custom-button-6"},
         {Qt::Key_Return, Qt::Key_Space},
         [&] {
             // Each command is followed by a space, including the last one, which is why the
             // wanted text ends in a space too.
             std::string out;
             for (const auto& a : ran) out += a + " ";
             return out;
         },
         "toggle_playback toggle_theme "},
        {"WindowControlsPanel",
         controls.get(),
         {"pin-toggle", "mini-toggle"},
         {Qt::Key_Space, Qt::Key_Return},
         [&] { return std::to_string(pins) + " " + std::to_string(minis); },
         "1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        ASSERT_TRUE(show(c.type, c.panel, 300, 40));
        for (int i = 0; i < 2; ++i) {
            // One Tab per stop. On the strip a spacer lies between the two buttons, so reaching
            // custom-button-6 with the second Tab shows that the spacer was skipped.
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focus = window->activeFocusItem();
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName().toStdString(), c.stops[i]);
            auto* ring = test::find_named(focus, "focus-ring");
            EXPECT_TRUE(ring && ring->isVisible()) << c.stops[i];
            QTest::keyClick(window, c.keys[i]);
            // Lets work that the press has queued run before the focus is read, so a redraw that
            // would drop the focus has its chance to do so.
            for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
            ASSERT_TRUE(window->activeFocusItem());
            EXPECT_EQ(window->activeFocusItem()->objectName().toStdString(), c.stops[i])
                << "the pressed button kept the keys";
        }
        // Compared after both stops. One press per button is wanted, so a key that ran its command
        // twice would show up here.
        EXPECT_EQ(c.pressed(), c.want);
    }
    panel_kit::FocusVisible::instance()->set_shown(false);
}

// Traffic lights keep clear of the panel's sides at either alignment, where
// the icon look's buttons reach the side with their own padding.
TEST_F(ChromeQml, TrafficLightsKeepClearOfThePanelsSides) {
    // A distance of -1 means that the side is not checked. Only the side that the pieces are
    // aligned to has a fixed gap: 6 px for traffic lights and 0 for icons.
    const struct {
        core::ChromeStyle style;
        core::Align align;
        double first_left, last_right;  // from the panel's left and right sides
    } cases[] = {
        {core::ChromeStyle::traffic, core::Align::left, 6, -1},
        {core::ChromeStyle::traffic, core::Align::right, -1, 6},
        {core::ChromeStyle::icons, core::Align::left, 0, -1},
        {core::ChromeStyle::icons, core::Align::right, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << " " << int(c.align));
        auto config = window_controls::window_controls_default();
        window_controls::switch_style(config, c.style);
        config.align = c.align;
        auto panel = std::make_shared<window_controls::WindowControlsPanel>(
            *dock::find_panel_kind("window controls"), panel_api::PanelContext{}, config,
            WindowHooks{});
        ASSERT_TRUE(show("WindowControlsPanel", panel.get(), 300, 24));
        std::vector<QQuickItem*> pieces;
        for (const char* name : {"piece-close", "piece-minimize", "piece-maximize"}) {
            auto* piece = test::find_named(window, name);
            ASSERT_NE(piece, nullptr) << name;
            pieces.push_back(piece);
        }
        // The order of the pieces is not taken for granted. Sorting by left edge makes front and
        // back the outermost pieces, whichever buttons those are in the style under test.
        std::sort(pieces.begin(), pieces.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).x() < b->mapToScene({0, 0}).x();
        });
        if (c.first_left >= 0) {
            EXPECT_NEAR(pieces.front()->mapToScene({0, 0}).x(), c.first_left, 0.5);
        }
        if (c.last_right >= 0) {
            // The gap on the right is the window's width less the last piece's right edge: a piece
            // that ends at 294 leaves 6.
            EXPECT_NEAR(300 - pieces.back()->mapToScene({pieces.back()->width(), 0}).x(),
                        c.last_right, 0.5);
        }
    }
}

// Follows the widget through its states in turn: no data yet, seven upcoming entries, then none,
// and finally a press. The pointer is moved off the widget between the steps because the card
// depends on hovering.
TEST_F(ChromeQml, QueueBadgeCountsTheUpcomingEntries) {
    auto panel = std::make_shared<queue_widget::QueueWidgetPanel>(
        *dock::find_panel_kind("queue widget"), panel_api::PanelContext{},
        queue_widget::QueueWidgetConfig{});
    ASSERT_TRUE(show("QueueWidgetPanel", panel.get(), 64, 24));
    auto* badge = test::find_named(window, "badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    // The last number is the count of upcoming entries, which the badge shows as its text.
    panel->refresh({1, 3, 7});
    ASSERT_TRUE(test::wait_until([&] { return badge->isVisible(); }));
    bool seven = false;
    for (auto* t : badge->childItems()) seven |= t->property("text").toString() == "7";
    EXPECT_TRUE(seven);
    auto* card = test::find_named(window, "queue-tooltip");
    ASSERT_NE(card, nullptr);
    QTest::mouseMove(window, QPoint(1, 1));
    // The condition is never true, so this just runs the event loop for 50 ms. A card that wrongly
    // opens gets time to appear before the test says that it is hidden.
    test::wait_until([] { return false; }, 50);
    EXPECT_FALSE(card->isVisible());
    QTest::mouseMove(window, centre(test::find_named(window, "queue-widget")));
    EXPECT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    EXPECT_LE(card->width(), 280);
    // It lies on the medium shadow, drawn under its own fill.
    auto* shadow = test::find_named(card, "queue-tooltip-shadow");
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isVisible());
    // A child with a negative z is drawn beneath its parent's own fill. Being wider than the card,
    // the shadow still shows around its edges.
    EXPECT_LT(shadow->z(), 0);
    EXPECT_GT(shadow->width(), card->width());
    EXPECT_EQ(shadow->property("status").toInt(), 1);  // Image.Ready
    QTest::mouseMove(window, QPoint(1, 1));
    panel->refresh({2, 3, 0});  // nothing upcoming: no card, no badge
    // The pointer comes back to the widget after the count has dropped to 0, so hovering alone
    // must not bring up the card.
    QTest::mouseMove(window, centre(test::find_named(window, "queue-widget")));
    test::wait_until([] { return false; }, 50);
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(badge->isVisible());
    int clicks = 0;
    // Takes the place of opening the queue, so the presses can be counted.
    panel->set_clicker([&](const panel_api::PanelContext&, bool) { ++clicks; });
    // The queue opens as the button goes down, once.
    QTest::mousePress(window, Qt::LeftButton, {}, centre(test::find_named(window, "queue-widget")));
    EXPECT_EQ(clicks, 1);
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        centre(test::find_named(window, "queue-widget")));
    EXPECT_EQ(clicks, 1);
    shot("queue_widget.png");
}

// A keyboard user reaches the widget by Tab and opens the queue with Enter or
// Space, as a click does; with open on click off no key opens it either.
TEST_F(ChromeQml, TheQueueWidgetOpensTheQueueByKeys) {
    // Runs the same keys against both settings. With open_on_click off, the test makes no claim
    // about where Tab leads, only that neither key opens the queue.
    for (const bool open : {true, false}) {
        queue_widget::QueueWidgetConfig config;
        config.open_on_click = open;
        auto panel = std::make_shared<queue_widget::QueueWidgetPanel>(
            *dock::find_panel_kind("queue widget"), panel_api::PanelContext{}, config);
        ASSERT_TRUE(show("QueueWidgetPanel", panel.get(), 64, 24));
        panel->refresh({1, 3, 7});
        int clicks = 0;
        panel->set_clicker([&](const panel_api::PanelContext&, bool) { ++clicks; });
        panel_kit::FocusVisible::instance()->set_shown(true);
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focus = window->activeFocusItem();
        if (open) {
            ASSERT_TRUE(focus);
            EXPECT_EQ(focus->objectName(), "queue-widget");
            auto* ring = test::find_named(focus, "focus-ring");
            EXPECT_TRUE(ring && ring->isVisible());
        }
        QTest::keyClick(window, Qt::Key_Return);
        QTest::keyClick(window, Qt::Key_Space);
        // Return and Space count once each, so 2 is wanted when the widget opens on click and 0
        // when it does not.
        EXPECT_EQ(clicks, open ? 2 : 0) << "open on click " << open;
        panel_kit::FocusVisible::instance()->set_shown(false);
    }
}

// The press opens the queue where the card stands: the card goes with the
// press and is back only once the pointer left the widget and came again.
TEST_F(ChromeQml, TheQueueCardGoesWhenThePressOpensTheQueue) {
    auto panel = std::make_shared<queue_widget::QueueWidgetPanel>(
        *dock::find_panel_kind("queue widget"), panel_api::PanelContext{},
        queue_widget::QueueWidgetConfig{});
    // The window is much larger than the 64 by 24 px used for the badge, which leaves a far corner
    // where the pointer can rest off the widget.
    ASSERT_TRUE(show("QueueWidgetPanel", panel.get(), 300, 200));
    panel->refresh({1, 3, 7});
    int clicks = 0;
    panel->set_clicker([&](const panel_api::PanelContext&, bool) { ++clicks; });
    auto* card = test::find_named(window, "queue-tooltip");
    auto* widget = test::find_named(window, "queue-widget");
    ASSERT_TRUE(card && widget);
    QTest::mouseMove(window, centre(widget));
    ASSERT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    QTest::mousePress(window, Qt::LeftButton, {}, centre(widget));
    EXPECT_EQ(clicks, 1);
    // Checked without waiting: the card must be gone by the time the press has been handled, with
    // no moment in which it lies over the queue.
    EXPECT_FALSE(card->isVisible()) << "no card over the queue the press opened";
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre(widget));
    // One pixel of travel makes this a real move that stays on the widget, so the view gets a
    // hover event and still has to keep the card closed.
    QTest::mouseMove(window, centre(widget) + QPoint(1, 0));
    EXPECT_FALSE(card->isVisible()) << "resting on the widget does not bring it back";
    // Leaving the widget and entering it again is what allows the card to return. The far corner
    // lies outside the widget.
    QTest::mouseMove(window, QPoint(299, 199));
    QTest::mouseMove(window, centre(widget));
    EXPECT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    QTest::mouseMove(window, QPoint(299, 199));
}

TEST_F(ChromeQml, QueueCardOpensAtTheIconInATallPanel) {
    auto panel = std::make_shared<queue_widget::QueueWidgetPanel>(
        *dock::find_panel_kind("queue widget"), panel_api::PanelContext{},
        queue_widget::QueueWidgetConfig{});
    ASSERT_TRUE(show("QueueWidgetPanel", panel.get(), 300, 600));
    panel->refresh({1, 3, 7});
    auto* card = test::find_named(window, "queue-tooltip");
    ASSERT_NE(card, nullptr);
    QTest::mouseMove(window, centre(test::find_named(window, "queue-widget")));
    ASSERT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    // Measured against the icon and not the whole widget, since in a panel 600 px tall a card
    // placed by the widget's bounds could stand far from what is drawn.
    EXPECT_TRUE(test::card_beside_drawing(card, test::find_named(window, "icon")))
        << card->x() << "," << card->y();
    QTest::mouseMove(window, QPoint(1, 1));  // the next window starts with no row hovered
}

// The card stands over a translucent window in the theme's own solid menu
// colour, and goes while a menu is open (the panel's menu that a right press
// on the widget opens, the pointer still resting on the widget), so it never
// stands beside that menu; it is back once the menu closes.
TEST_F(ChromeQml, TheQueueCardIsSolidAndStandsAsideWhileAMenuIsOpen) {
    design::set_backdrop_all_windows(true);
    design::set_opacity_levels(0.5f, 1.0f);
    auto panel = std::make_shared<queue_widget::QueueWidgetPanel>(
        *dock::find_panel_kind("queue widget"), panel_api::PanelContext{},
        queue_widget::QueueWidgetConfig{});
    ASSERT_TRUE(show("QueueWidgetPanel", panel.get(), 300, 200));
    panel->refresh({1, 3, 7});
    auto* card = test::find_named(window, "queue-tooltip");
    auto* widget = test::find_named(window, "queue-widget");
    ASSERT_TRUE(card && widget);
    QTest::mouseMove(window, centre(widget));
    ASSERT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    // The theme's raw menu colour is the one without the opacity level applied, so the card must
    // match it exactly and be fully opaque although surfaces are at 0.5.
    const QColor ground = card->property("color").value<QColor>();
    EXPECT_EQ(ground, panel_kit::theme_of(card)->bgMenuRaw());
    EXPECT_EQ(ground.alpha(), 255);
    // A plain object stands for the menu: OpenMenus is told which object is open, so no real menu
    // has to be built. The pointer stays where it is throughout.
    QObject menu;
    panel_kit::OpenMenus::instance()->track(&menu, true);
    EXPECT_FALSE(card->isVisible()) << "no card beside an open menu";
    panel_kit::OpenMenus::instance()->track(&menu, false);
    // No mouse move comes between closing the menu and this check, so the card must return by
    // itself because the pointer is still over the widget.
    EXPECT_TRUE(card->isVisible()) << "back once the menu is closed";
    QTest::mouseMove(window, QPoint(299, 199));
    design::set_opacity_levels(1.0f, 1.0f);
}

TEST_F(ChromeQml, MenuWalkedByKeysAndARowPressed) {
    std::vector<std::string> log;
    menu::MenuRowSource source;
    // Labels tell the menu and the row apart: row 2 of menu 1 is "Row 1.2". Object names carry
    // only the row's index and so repeat from one menu to the next.
    source.menu = [&](std::size_t m) {
        std::vector<menu::MenuPanelRow> rows;
        for (std::size_t i = 0; i < 3; ++i) {
            menu::MenuPanelRow r;
            r.label = "Row " + std::to_string(m) + "." + std::to_string(i);
            r.object_name = "menu-entry-" + std::to_string(i);
            r.item = i;
            // The label is copied into the closure because r is moved into the list right after.
            // The log is held by reference and must outlive the panel's use of the rows.
            r.run = [&log, label = r.label] { log.push_back(label); };
            rows.push_back(std::move(r));
        }
        return rows;
    };
    auto panel = std::make_shared<menu::MenuPanel>(
        *dock::find_panel_kind("menu"), panel_api::PanelContext{}, menu::MenuConfig{},
        std::make_shared<const menu::MenuRowSource>(source));
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400));
    auto* view = test::find_named(window, "menu-panel");
    ASSERT_NE(view, nullptr);
    view->forceActiveFocus();
    auto* dropdown = test::find_named(window, "menu-dropdown");
    ASSERT_NE(dropdown, nullptr);
    EXPECT_FALSE(panel->is_open());
    // With the focus on the view, the first Down only opens the dropdown. It starts on menu 0, so
    // the next Down further on moves to menu 1.
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(panel->is_open());
    EXPECT_TRUE(dropdown->isVisible());
    // The menus' titles can all be opened: none is drawn faded as a
    // disabled row is.
    for (int i = 0; i < 6; ++i) {
        auto* top = test::find_named(dropdown, QString("menu-top-%1").arg(i));
        ASSERT_NE(top, nullptr) << i;
        for (QQuickItem* part : top->childItems())
            EXPECT_DOUBLE_EQ(part->opacity(), 1.0) << "menu " << i;
    }
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    // Right has opened the list of menu 1 and put the cursor on its first row. Both numbers count
    // from 0.
    EXPECT_EQ(panel->open_menu(), 1);
    EXPECT_EQ(panel->row_cursor(), 0);
    shot("menu.png");
    auto* level1 = test::find_named(window, "menu-level-1");
    ASSERT_NE(level1, nullptr);
    // Each open box lies on its drop shadow, drawn under its own fill.
    for (QQuickItem* box : {dropdown, level1}) {
        auto* shadow = test::find_named(box, "menu-shadow");
        ASSERT_NE(shadow, nullptr) << box->objectName().toStdString();
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_LT(shadow->z(), 0);
        EXPECT_GT(shadow->width(), box->width());
        EXPECT_EQ(shadow->property("status").toInt(), 1);  // Image.Ready
    }
    // Searched inside the open list, because a row's name alone does not say which menu it belongs
    // to.
    auto* third = test::find_named(level1, "menu-entry-2");
    ASSERT_NE(third, nullptr);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(third));
    // Exactly one row ran, and it is the third row of menu 1. Running a row also closes the whole
    // menu.
    EXPECT_EQ(log, (std::vector<std::string>{"Row 1.2"}));
    EXPECT_FALSE(panel->is_open());

    // The mouse opens it at the pointer; a press beside it closes it.
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(test::find_named(window, "menu-button")));
    ASSERT_TRUE(panel->is_open());
    EXPECT_NEAR(panel->anchor_x(), centre(test::find_named(window, "menu-button")).x(), 1);
    // Nothing under the open dropdown is hovered: not the button it covers,
    // where the pointer still rests.
    QQuickItem* button_area = nullptr;
    // The button's mouse area has no name to look up here, so it is recognised as the child that
    // has a containsMouse property.
    for (QQuickItem* child : test::find_named(window, "menu-button")->childItems())
        if (child->property("containsMouse").isValid()) button_area = child;
    ASSERT_NE(button_area, nullptr);
    // Moves one pixel and stays over the button, so hovering is worked out again with the dropdown
    // open above it.
    QTest::mouseMove(window, centre(test::find_named(window, "menu-button")) + QPoint(1, 1));
    EXPECT_TRUE(test::wait_until([&] { return !button_area->property("containsMouse").toBool(); }));
    // The point lies beside the open menu. The click must close the menu without running anything,
    // so the log still holds only the row from before.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(580, 20));
    EXPECT_FALSE(panel->is_open());
    EXPECT_TRUE(log.size() == 1);
}

// A heading between a menu's rows: 4 px above its 1 px top border, and its
// caption 4 px below that border.
TEST_F(ChromeQml, AMenusHeadingHasItsCaptionBelowItsBorderAndPadding) {
    menu::MenuRowSource source;
    source.menu = [](std::size_t) {
        // The heading is put second on purpose: its border and the space above it separate it from
        // a row that comes before.
        std::vector<menu::MenuPanelRow> rows(2);
        rows[0].label = "First";
        rows[0].object_name = "menu-entry-0";
        rows[1].kind = menu::MenuPanelRow::Kind::heading;
        rows[1].label = "Group";
        rows[1].item = 1;
        return rows;
    };
    auto panel = std::make_shared<menu::MenuPanel>(
        *dock::find_panel_kind("menu"), panel_api::PanelContext{}, menu::MenuConfig{},
        std::make_shared<const menu::MenuRowSource>(source));
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400));
    auto* view = test::find_named(window, "menu-panel");
    ASSERT_NE(view, nullptr);
    view->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    ASSERT_TRUE(panel->is_open());
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_EQ(panel->open_menu(), 0);
    QQuickItem* caption = nullptr;
    // The caption has no object name, so it is found by being a visible text that reads "Group".
    // The search is repeated until the list has been drawn.
    const std::function<void(QQuickItem*)> find = [&](QQuickItem* at) {
        if (at->inherits("QQuickText") && at->isVisible() &&
            at->property("text").toString() == "Group")
            caption = at;
        for (QQuickItem* child : at->childItems()) find(child);
    };
    ASSERT_TRUE(test::wait_until(
        [&] {
            find(window->contentItem());
            return caption != nullptr;
        },
        3000));
    QQuickItem* border = nullptr;
    // The border is recognised by its shape, as the visible rectangle 1 px high that shares the
    // caption's parent.
    for (QQuickItem* sibling : caption->parentItem()->childItems())
        if (sibling->inherits("QQuickRectangle") && sibling->isVisible() && sibling->height() == 1)
            border = sibling;
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->y(), 4.0);
    // Measured from the border's lower edge: with the border at y 4 and 1 px high, the caption
    // must start at y 9, since 9 - (4 + 1) is 4.
    EXPECT_EQ(caption->y() - (border->y() + border->height()), 4.0);
}

// Menu 0 holds three short rows; menu 1 thirty long ones with long
// shortcuts, so its list is taller than the 400 px window and wider than
// the list shown before it.
TEST_F(ChromeQml, MenuRowsHoldTheirShortcutsAndEveryLevelStaysInside) {
    menu::MenuRowSource source;
    source.menu = [](std::size_t m) {
        std::vector<menu::MenuPanelRow> rows;
        // Only menu 1 gets the long list. The others keep three short rows, so moving from menu 0
        // to menu 1 forces the same box to grow in both directions.
        for (std::size_t i = 0; i < (m == 1 ? 30u : 3u); ++i) {
            menu::MenuPanelRow r;
            r.label = m == 1 ? "Statistik anzeigen " + std::to_string(i) : "Ab";
            r.hint = m == 1 ? "Strg+Umschalt+S" : "";
            r.object_name = "menu-entry-" + std::to_string(i);
            r.item = i;
            r.run = [] {};
            rows.push_back(std::move(r));
        }
        return rows;
    };
    auto panel = std::make_shared<menu::MenuPanel>(
        *dock::find_panel_kind("menu"), panel_api::PanelContext{}, menu::MenuConfig{},
        std::make_shared<const menu::MenuRowSource>(source));
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400));
    test::find_named(window, "menu-panel")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);  // menu 0's short rows first
    ASSERT_EQ(panel->open_menu(), 0);
    // Left goes back to the titles, Down moves to the next one and Right opens its list. Opening
    // menu 0 first matters, because a size kept over from the short list would show up in the
    // checks below.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_EQ(panel->open_menu(), 1);
    auto* level1 = test::find_named(window, "menu-level-1");
    ASSERT_TRUE(level1);
    auto* last = test::find_named(level1, "menu-entry-29");
    ASSERT_TRUE(last);
    // Before the layout has run, rows still sit at y 0. Once the last of them has moved down, the
    // positions can be measured.
    ASSERT_TRUE(test::wait_until([&] { return last->y() > 0; })) << "the rows are laid out";
    // The list's place in the window, taken once it is laid out. The later checks on shortcuts and
    // scrolling compare against this rectangle, which stays put while the rows move inside it.
    const QRectF list(level1->mapToScene({0, 0}), level1->size());
    EXPECT_TRUE(QRectF(0, 0, 600, 400).contains(list))
        << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
    // Row 0 alone could pass by accident, as a shortcut left at the top of the list would be level
    // with it. Row 7 shows that each shortcut moves with its own row.
    for (int i : {0, 7}) {
        auto* row = test::find_named(level1, "menu-entry-" + QString::number(i));
        ASSERT_TRUE(row) << i;
        auto* hint = test::find_named(row, "hint");
        ASSERT_TRUE(hint) << i;
        const QRectF r(row->mapToScene({0, 0}), row->size());
        const QRectF h(hint->mapToScene({0, 0}), hint->size());
        EXPECT_NEAR(h.center().y(), r.center().y(), 1) << "the shortcut on its row's line " << i;
        EXPECT_LE(h.right(), list.right()) << i;
        QQuickItem* label = nullptr;
        for (auto* t : row->findChildren<QQuickItem*>())
            if (t->property("text").toString().startsWith("Statistik")) label = t;
        ASSERT_TRUE(label) << i;
        EXPECT_LT(label->mapToScene({label->width(), 0}).x(), h.left())
            << "the label ends before the shortcut " << i;
    }
    // The keyboard's row scrolls into view at the bottom.
    for (int i = 0; i < 29; ++i) QTest::keyClick(window, Qt::Key_Down);
    // The cursor starts on row 0, so 29 steps down end on the last of the thirty rows.
    ASSERT_EQ(panel->row_cursor(), 29);
    // Read after the key presses, so it holds the row's place once the list has scrolled. The
    // whole row must lie between the list's top and bottom.
    const QRectF shown(last->mapToScene({0, 0}), last->size());
    EXPECT_LE(shown.bottom(), list.bottom());
    EXPECT_GE(shown.top(), list.top());
}

// A menu button at the window's right edge: the dropdown stands at its
// anchor, shifted in to 8 px from the edge, never flipped to end there,
// whether the pointer or the keyboard opened it.
TEST_F(ChromeQml, TheDropdownAtTheRightEdgeIsShiftedInNotFlipped) {
    menu::MenuConfig config;
    config.align = core::Align::right;
    auto panel =
        std::make_shared<menu::MenuPanel>(*dock::find_panel_kind("menu"), panel_api::PanelContext{},
                                          config, std::make_shared<const menu::MenuRowSource>());
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400));
    auto* button = test::find_named(window, "menu-button");
    auto* dropdown = test::find_named(window, "menu-dropdown");
    ASSERT_TRUE(button && dropdown);
    // Makes sure the test means something: only a button this far right leaves too little room for
    // a dropdown that starts at its anchor.
    ASSERT_GT(button->mapToScene({0, 0}).x(), 500) << "at the right end";
    for (const bool by_keys : {false, true}) {
        if (by_keys) {
            test::find_named(window, "menu-panel")->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Down);
        } else {
            QTest::mousePress(window, Qt::LeftButton, {}, centre(button));
        }
        ASSERT_TRUE(panel->is_open()) << by_keys;
        // The left edge depends on the width, so the dropdown has to reach its size before its
        // place is read.
        ASSERT_TRUE(test::wait_until([&] { return dropdown->width() >= 160; })) << by_keys;
        const qreal left = dropdown->mapToScene({0, 0}).x();
        // With a dropdown 160 px wide and the anchor at 560, the limit is 600 - 8 - 160 = 432, and
        // 432 is used. Flipped to end at the anchor, it would start at 400 instead.
        EXPECT_DOUBLE_EQ(left, std::min(panel->anchor_x(), 600 - 8 - dropdown->width()))
            << (by_keys ? "keys" : "pointer") << " anchor " << panel->anchor_x();
        EXPECT_DOUBLE_EQ(dropdown->mapToScene({0, 0}).y(), panel->anchor_y()) << by_keys;
        // The menu opened on the press, so the release waits until the measuring is done. Escape
        // then closes the menu, so that the next round starts closed.
        if (!by_keys) QTest::mouseRelease(window, Qt::LeftButton, {}, centre(button));
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_FALSE(panel->is_open()) << by_keys;
    }
}

// A row far longer than the window (a long layout or package name) keeps
// its list inside the window, 8 px in, the label cut short with an ellipsis
// before the row's chevron; a short list keeps its own width.
TEST_F(ChromeQml, AListWithALongRowIsHeldInsideTheWindow) {
    // The tags at the start check that the label is drawn as plain text, and the 300 letters make
    // it far wider than the window.
    const std::string long_name = "<i>L</i> " + std::string(300, 'x');
    menu::MenuRowSource source;
    source.menu = [&](std::size_t m) {
        menu::MenuPanelRow r;
        r.label = m == 0 ? long_name : "Ab";
        r.icon = "icons/layout-dashboard.svg";
        r.object_name = "menu-entry-0";
        // The submenu kind gives the row its chevron, whose space the shortened label must leave
        // free.
        r.kind = menu::MenuPanelRow::Kind::submenu;
        r.run = [] {};
        return std::vector<menu::MenuPanelRow>{r};
    };
    auto panel = std::make_shared<menu::MenuPanel>(
        *dock::find_panel_kind("menu"), panel_api::PanelContext{}, menu::MenuConfig{},
        std::make_shared<const menu::MenuRowSource>(source));
    ASSERT_TRUE(show("MenuPanel", panel.get(), 600, 400));
    test::find_named(window, "menu-panel")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_EQ(panel->open_menu(), 0);
    auto* level1 = test::find_named(window, "menu-level-1");
    ASSERT_TRUE(level1);
    auto* row = test::find_named(level1, "menu-entry-0");
    ASSERT_TRUE(row);
    QQuickItem* label = nullptr;
    for (auto* t : row->findChildren<QQuickItem*>())
        if (t->property("text").toString().endsWith("xxx")) label = t;
    ASSERT_TRUE(label);
    // A short list is 180 px wide, so growing past that shows that the long row has been taken
    // into account.
    ASSERT_TRUE(test::wait_until([&] { return level1->width() > 180; }));
    const QRectF list(level1->mapToScene({0, 0}), level1->size());
    // The window's 600 px less 8 px on either side leaves 584, so the list runs from 8 to 592.
    EXPECT_DOUBLE_EQ(list.width(), 600 - 2 * 8);
    EXPECT_TRUE(QRectF(8, 0, 584, 400).contains(list))
        << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
    EXPECT_TRUE(label->property("truncated").toBool()) << "cut short with an ellipsis";
    EXPECT_EQ(label->property("text").toString().toStdString(), long_name) << "drawn literally";
    // With the list ending at 592, the label may reach 556 at most, which leaves 36 px for the
    // padding and the chevron.
    EXPECT_LE(label->mapToScene({label->width(), 0}).x(), list.right() - 12 - 24)
        << "the label ends before the chevron's gap";
    shot("menu-long-row.png");

    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    ASSERT_EQ(panel->open_menu(), 1);
    // The same box is used for the next menu, so it has to shrink again from 584 px instead of
    // keeping the long row's width.
    EXPECT_TRUE(test::wait_until([&] { return level1->width() == 180; }))
        << "a short list keeps its 180 px, " << level1->width();
    EXPECT_FALSE(test::find_named(level1, "label")->property("truncated").toBool());
}

TEST_F(ChromeQml, IconColoursFollowAPaletteChange) {
    // A button whose look stays the same still takes the new palette's ink.
    controls::ControlsConfig strip;
    strip.buttons = {
        {7,
         "toggle_playback",
         "player.playback",
         {{"playing", "icons/pause.svg", "text", ""}, {"paused", "icons/play.svg", "text", ""}}}};
    strip.items = {std::uint64_t(7)};
    auto controls = std::make_shared<controls::ControlsPanel>(
        *dock::find_panel_kind("custom controls"), panel_api::PanelContext{}, strip);
    // Returns the same default snapshot on each call, so the button's case never changes and only
    // the palette can alter its colour.
    controls->set_snapshot_source([] { return controls::StateSnapshot{}; });
    window_controls::WindowControlsConfig pieces;
    pieces.items = {core::WindowControl::pin};
    WindowHooks hooks;
    hooks.facts = [] {
        WindowFacts facts;
        facts.workspace = true;
        return facts;
    };
    auto chrome = std::make_shared<window_controls::WindowControlsPanel>(
        *dock::find_panel_kind("window controls"), panel_api::PanelContext{}, pieces, hooks);
    // The view to show, the panel behind it and the button whose icon is watched.
    struct Case {
        const char* view;
        panel_api::PanelView* panel;
        const char* item;
    };
    const bool was_light = design::palette_is_light();
    for (const Case& c : {Case{"ControlsPanel", controls.get(), "custom-button-7"},
                          Case{"WindowControlsPanel", chrome.get(), "pin-toggle"}}) {
        ASSERT_TRUE(show(c.view, c.panel, 300, 40)) << c.view;
        // Looks the icon up on each call, so the result is right even if the item was replaced
        // when the palette changed.
        auto colour = [&] {
            auto* item = test::find_named(window, c.item);
            auto* icon = item ? test::find_named(item, "icon") : nullptr;
            return icon ? icon->property("color").value<QColor>() : QColor();
        };
        const QColor before = colour();
        ASSERT_TRUE(before.isValid()) << c.view;
        // Flips to the opposite of the current palette, so the test works whichever one it starts
        // with.
        design::set_theme_light(!design::palette_is_light(), design::Clock::now());
        EXPECT_TRUE(test::wait_until([&] { return colour() != before; }, 3000)) << c.view;
        // Puts the palette back and then waits for the old colour to return, so that the next view
        // does not take its starting colour in the middle of the change.
        design::set_theme_light(was_light, design::Clock::now());
        test::wait_until([&] { return colour() == before; }, 3000);
    }
}

// A button following an application switch shows its new case on the next
// frame, however the switch moved: most of them tell nobody, and the strip
// used to redraw only when the player or the library spoke.
TEST_F(ChromeQml, AButtonFollowsEveryApplicationSwitchItCanShow) {
    using namespace controls;
    // These switches are shared by the whole process. Their values are read before anything is
    // touched and written back at the end, so other tests see the state they had.
    const core::Theme theme_before = core::theme();
    const bool design_before = core::design_mode(), lock_before = core::resize_lock(),
               menubar_before = core::hide_menubar(), decorations_before = core::os_decorations(),
               art_before = design::art_theming(), tray_before = core::quit_to_tray(),
               seams_before = core::seams(), readings_before = core::show_readings(),
               capture_before = playback::streams::capture_streams_enabled(),
               post_before = core::window_shader_on(),
               all_windows_before = design::backdrop_all_windows();
    const auto pass_before = core::shader_pass_config();
    const core::BackdropVisualConfig visual_before = core::backdrop_visual_config();
    // Changes one field of the backdrop's config and leaves the rest alone: it reads the current
    // config, lets the caller edit the copy and stores it. Setting a fresh config instead would
    // undo the other fields.
    auto visual = [](auto edit) {
        auto c = core::backdrop_visual_config();
        edit(c);
        core::set_backdrop_visual_config(c);
    };
    // One switch per entry: the state key a button follows, how to set it, and the value the key
    // reads when it is set and when it is clear. For "app.menubar", set means hidden, because the
    // setter hides the bar.
    const struct {
        const char* key;
        std::function<void(bool)> set;
        const char* when_set;
        const char* when_clear;
    } cases[] = {
        {"app.theme", [](bool on) { core::set_theme(on ? core::Theme::light : core::Theme::dark); },
         "light", "dark"},
        {"app.design_mode", [](bool on) { core::set_design_mode(on); }, "on", "off"},
        {"app.resize_lock", [](bool on) { core::set_resize_lock(on); }, "locked", "unlocked"},
        {"app.menubar", [](bool on) { core::set_hide_menubar(on); }, "hidden", "shown"},
        {"app.decorations", [](bool on) { core::set_os_decorations(on); }, "on", "off"},
        {"app.art_theming", [](bool on) { design::set_art_theming(on, design::Clock::now()); },
         "on", "off"},
        {"app.quit_to_tray", [](bool on) { core::set_quit_to_tray(on); }, "on", "off"},
        {"app.seams", [](bool on) { core::set_seams(on); }, "on", "off"},
        {"app.readings", [](bool on) { core::set_show_readings(on); }, "on", "off"},
        {"app.capture", [](bool on) { playback::streams::set_capture_streams_enabled(on); }, "on",
         "off"},
        {"app.post_shader", [](bool on) { core::set_window_shader_on(on); }, "on", "off"},
        {"app.backdrop_shader",
         [](bool on) {
             core::PostShaderConfig c;
             c.enabled = on;
             core::set_shader_pass_config(c);
         },
         "on", "off"},
        {"app.backdrop_all_windows", [](bool on) { design::set_backdrop_all_windows(on); }, "on",
         "off"},
        {"app.milkdrop_backdrop", [&](bool on) { visual([on](auto& c) { c.look.enabled = on; }); },
         "on", "off"},
        {"app.milkdrop_hard_cuts", [&](bool on) { visual([on](auto& c) { c.hard_cuts = on; }); },
         "on", "off"},
        {"app.milkdrop_lock", [&](bool on) { visual([on](auto& c) { c.locked = on; }); }, "locked",
         "unlocked"},
    };
    ControlsConfig config;
    std::uint64_t id = 1;
    for (const auto& c : cases) {
        // The command that belongs to a state comes from the panel's own table. A key that the
        // table does not know ends the test here.
        const ButtonStateRow* row = find_button_state(c.key);
        ASSERT_TRUE(row) << c.key;
        // Every button uses the same two icons, the sun for set and the moon for clear, so one
        // check serves them all. With "app.theme" set, the key reads "light" and the sun is drawn.
        config.buttons.push_back({id,
                                  std::string(row->action),
                                  c.key,
                                  {{c.when_set, "icons/sun.svg", "text", ""},
                                   {c.when_clear, "icons/moon.svg", "text", ""}}});
        // Ids count from 1 in the order of the table. The second loop starts from 1 again and
        // rebuilds the same object names.
        config.items.push_back(id++);
    }
    auto panel = std::make_shared<ControlsPanel>(*dock::find_panel_kind("custom controls"),
                                                 panel_api::PanelContext{}, config);
    // The test neither gives the panel a snapshot source nor calls refresh, so the strip has to
    // notice each switch by itself.
    ASSERT_TRUE(show("ControlsPanel", panel.get(), 700, 40));
    id = 1;
    for (const auto& c : cases) {
        const std::string name = "custom-button-" + std::to_string(id++);
        // Three steps cover both directions whatever the switch held before: if it was already
        // set, the first step changes nothing, but the two after it still do.
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(std::string(c.key) + (on ? " set" : " cleared"));
            c.set(on);
            // Something in the window draws again, as a switch that moves
            // redraws what follows it.
            window->update();
            const char* icon = on ? "icons/sun.svg" : "icons/moon.svg";
            QQuickItem* button = nullptr;
            // The button is looked up on each try, as the strip may replace it when its case
            // changes. If the wait runs out, the message shows the icon last seen, or says that
            // there was no button.
            ASSERT_TRUE(test::wait_until([&] {
                button = test::find_named(window, QString::fromStdString(name));
                return button && icon_of(button) == icon;
            })) << (button ? icon_of(button).toStdString() : "no button");
        }
    }
    core::set_theme(theme_before);
    core::set_design_mode(design_before);
    core::set_resize_lock(lock_before);
    core::set_hide_menubar(menubar_before);
    core::set_os_decorations(decorations_before);
    design::set_art_theming(art_before, design::Clock::now());
    core::set_quit_to_tray(tray_before);
    core::set_seams(seams_before);
    core::set_show_readings(readings_before);
    playback::streams::set_capture_streams_enabled(capture_before);
    core::set_window_shader_on(post_before);
    design::set_backdrop_all_windows(all_windows_before);
    core::set_shader_pass_config(pass_before);
    core::set_backdrop_visual_config(visual_before);
}

}  // namespace
}  // namespace zyv::panels
