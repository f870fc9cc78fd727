// The settings window's own pages drawn on the offscreen platform, found by
// name: a key chord recorded on the Keymap page by pressing it in the window
// (its chip and the clash line on the other action), Escape cancelling a
// recording, the MCP page's configuration view, and a plugin's entry on the
// Plugins page with its switch and a masked password option, and the Audio
// page's Crossfade slider drawing its value in tenths of a second; every row of
// every page as tall when made as after its layout; the Portable Mode switch
// staying under the pointer while the data folder is copied.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/keymap/keymap_table.h"
#include "app/settings_window/backdrop_rows.h"
#include "app/settings_window/keymap_page.h"
#include "app/settings_window/library_page.h"
#include "app/settings_window/mcp_page.h"
#include "app/settings_window/settings_window.h"
#include "app/settings_window/workspace_page.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "library/support/temp_dir.h"
#include "panel_kit/choices/picker_choices.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "playback/streams/icy.h"
#include "plugins/loader/scan.h"
#include "services/catalogue/library.h"
#include "services/lastfm/scrobbler.h"
#include "services/player/player.h"
#include "support/scratch_folder.h"

namespace zyv::settings_window {
namespace {

using test::find_named;
using test::wait_until;

class SettingsPagesView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        static const bool once = [] {
            app_actions::register_app_actions();
            keymap::init();
            return true;
        }();
        (void)once;
        core::update_settings([](core::Settings& s) {
            s.keymap.clear();
            s.ai_enabled = true;
            s.mcp_enabled = false;
        });
        keymap::build_key_bindings();
        engine = test::make_kit_engine();
        open(WindowSeams{});
    }
    // The window over a controller of its own, made with `seams`, in place
    // of the one before.
    void open(WindowSeams seams) {
        window.reset();
        controller.reset();
        panel_api::PanelContext context;
        context.player = &player;
        context.lastfm = &scrobbler;
        context.library = library;
        controller = std::make_unique<SettingsWindow>(context, std::move(seams));
        engine->rootContext()->setContextProperty("controller", controller.get());
        window.reset(qobject_cast<QQuickWindow*>(
            test::create_qml(*engine,
                             "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                             "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                             "Window { width: 900; height: 700; color: Theme.bgRoot\n"
                             "SettingsWindowView { settings: controller } }",
                             &errors)
                .release()));
        ASSERT_TRUE(window) << errors.toStdString();
        new ChordRecorder(*controller, window.get());
        window->show();
        ASSERT_TRUE(wait_until([&] { return window->isExposed(); }));
    }
    void TearDown() override {
        window.reset();
        controller.reset();
        engine.reset();
    }
    // A button's press as its pointer handler reports it: the rows of a
    // long page are placed as they load, so a click by position could land
    // on a row still moving into place.
    static void activate(QQuickItem* button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(QMetaObject::invokeMethod(button, "activated"));
    }
    static QString row_name(std::string_view id) {
        return QStringLiteral("r|4|keymap-group-playback|") +
               QString::fromStdString(keymap::find_row(id)->label_id());
    }
    // The row scrolled into sight first: the page makes only what shows.
    QQuickItem* in_row(std::string_view id, const QString& name) {
        QQuickItem* row = test::scroll_to(find_named(window.get(), QStringLiteral("settings-page")),
                                          [&] { return find_named(window.get(), row_name(id)); });
        return row ? find_named(row, name) : nullptr;
    }

    // One row element, named "row-under-test", alone in a 900 x 200 window
    // on the window's ground; null, with the QML errors in `errors`, when it
    // did not load. The window stays until the next call or the test's end.
    QQuickItem* lone_row(const char* element) {
        lone.reset();
        lone = test::create_qml(*engine,
                                QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
                                           "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
                                           "Window { width: 900; height: 200; visible: true; "
                                           "color: Theme.bgRoot\n") +
                                    element + "\n}",
                                &errors);
        auto* shown = qobject_cast<QQuickWindow*>(lone.get());
        return shown ? find_named(shown, QStringLiteral("row-under-test")) : nullptr;
    }
    // Where `item` lies in `row`.
    static QRectF within(QQuickItem* row, QQuickItem* item) {
        return item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
    }

    QQuickItem* shown_row(const QString& tail) {
        for (const auto& it : controller->shown().items())
            if (it.key.endsWith(tail)) return find_named(window.get(), it.key);
        return nullptr;
    }

    static services::ScrobblerEnv quiet_env() {
        services::ScrobblerEnv e;
        e.now_playing = [] { return std::optional<services::PlaySnapshot>(); };
        e.favourites = [] { return std::set<services::TrackId>(); };
        e.open_browser = [](const std::string&) {};
        return e;
    }

    void echo_plugin();
    std::shared_ptr<void> made_plugin;

    QString errors;
    services::Player player;
    services::Scrobbler scrobbler{quiet_env()};
    services::Library* library = nullptr;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SettingsWindow> controller;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> lone;
};

// Portable Mode switched on with no zyv-data beside the program copies the
// data folder first, its row reading "Copying data..." meanwhile. On a page
// scrolled to its end the switch is back under the pointer after, where
// the page jumped down by the rows it had lost while copying.
TEST_F(SettingsPagesView, PortableModesCopyLeavesTheSwitchUnderThePointer) {
    test::ScratchFolder scratch("zyv-portable-view-");
    ASSERT_FALSE(scratch.path().empty());
    WindowSeams seams;
    seams.data_dir = scratch / "data";
    seams.portable_dir = scratch / "program" / "zyv-data";
    seams.portable_marker = scratch / "program" / "portable";
    std::filesystem::create_directories(seams.data_dir / "sub");
    std::filesystem::create_directories(scratch / "program");
    std::ofstream(seams.data_dir / "sub" / "settings.json") << "{}";
    open(seams);
    window->resize(900, 420);
    controller->selectPage(int(SettingsPage::Application));
    auto* page = find_named(window.get(), QStringLiteral("settings-page"));
    ASSERT_TRUE(page);
    const QString tail = QStringLiteral("|settings-application-portable-mode");
    // The switch drawn in the row now, not one its row let go of.
    const std::function<QQuickItem*(QQuickItem*)> drawn = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == QStringLiteral("toggle")) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = child->isVisible() ? drawn(child) : nullptr) return found;
        return nullptr;
    };
    const auto toggle = [&]() -> QQuickItem* {
        QQuickItem* row = shown_row(tail);
        return row ? drawn(row) : nullptr;
    };
    // To the page's very end, its bottom margin in sight.
    const auto to_end = [&] {
        page->setProperty("contentY", page->property("originY").toReal() +
                                          page->property("contentHeight").toReal() +
                                          page->property("bottomMargin").toReal() - page->height());
        return page->property("atYEnd").toBool();
    };
    ASSERT_TRUE(wait_until([&] {
        return page->property("contentHeight").toReal() > page->height() && to_end() && toggle() &&
               toggle()->height() > 0;
    })) << "the page scrolls";
    const qreal at = toggle()->mapToScene(QPointF(0, 0)).y();
    // The press, and the page laid out at once as the next frame would:
    // the copy has no time to end before it.
    activate(toggle());
    QMetaObject::invokeMethod(page, "forceLayout");
    ASSERT_TRUE(controller->record().portable_copying);
    const std::function<bool(QQuickItem*)> copying = [&](QQuickItem* item) {
        if (item->isVisible() && item->property("text").toString() == "Copying data...")
            return true;
        for (QQuickItem* child : item->childItems())
            if (copying(child)) return true;
        return false;
    };
    EXPECT_TRUE(copying(page)) << "the row says it copies";
    EXPECT_FALSE(toggle()) << "in place of the switch";
    ASSERT_TRUE(wait_until([&] {
        return !controller->record().portable_copying && toggle() && toggle()->height() > 0;
    }));
    EXPECT_TRUE(controller->record().portable_on);
    EXPECT_TRUE(std::filesystem::exists(seams.portable_dir / "sub" / "settings.json"));
    QMetaObject::invokeMethod(page, "forceLayout");
    EXPECT_EQ(toggle()->mapToScene(QPointF(0, 0)).y(), at);
}

// The capture folder's library switch, clicked: it greys while the folder's
// scan runs and takes the next click as soon as the library is idle again,
// without the page being opened anew.
TEST_F(SettingsPagesView, TheCaptureLibrarySwitchTakesAClickAgainOnceTheScanEnds) {
    library::testing_support::TempDir data;
    services::Library catalogue{services::CatalogueSetup{data.path() / "db"}};
    ASSERT_TRUE(wait_until([&] { return catalogue.idle(); }));
    const std::filesystem::path folder = data.path() / "captures";
    core::update_settings([&](core::Settings& s) {
        s.capture.enabled = true;
        s.capture.folder = folder;
    });
    playback::streams::set_capture_streams_enabled(true);
    library = &catalogue;
    open(WindowSeams{});
    controller->selectPage(int(SettingsPage::Radio));
    auto* page = find_named(window.get(), QStringLiteral("settings-page"));
    ASSERT_TRUE(page);
    const QString tail = QStringLiteral("|settings-playback-capture-library");
    const auto toggle = [&]() -> QQuickItem* {
        QQuickItem* row = shown_row(tail);
        return row ? find_named(row, QStringLiteral("toggle")) : nullptr;
    };
    const auto operable = [&] {
        return toggle() && toggle()->isVisible() && toggle()->opacity() == 1;
    };
    const auto click = [&] {
        QMetaObject::invokeMethod(page, "forceLayout");
        QQuickItem* t = toggle();
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          t->mapToScene(QPointF(t->width() / 2, t->height() / 2)).toPoint());
    };
    ASSERT_TRUE(
        wait_until([&] { return test::scroll_to(page, [&] { return toggle(); }) && operable(); }));
    click();
    ASSERT_TRUE(wait_until([&] { return catalogue.idle() && operable(); }));
    EXPECT_EQ(catalogue.catalog_roots(), std::vector<std::filesystem::path>{folder});
    click();
    EXPECT_TRUE(wait_until([&] { return catalogue.idle() && catalogue.catalog_roots().empty(); }))
        << "the second click switched the folder out of the library";
    window.reset();
    controller.reset();
    library = nullptr;
    playback::streams::set_capture_streams_enabled(false);
}

// The font row in another language: its field while no family is chosen,
// the list's first entry, the search field and the line when nothing
// matches keep the picker's fixed English words.
TEST_F(SettingsPagesView, TheFontPickerKeepsItsFixedWordsInEveryLanguage) {
    core::set_app_font(std::nullopt);
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    controller->selectPage(int(SettingsPage::Appearance));
    controller->rebuild();
    QQuickItem* field = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* row = shown_row(QStringLiteral("|settings-appearance-font"));
        field = row ? find_named(row, QStringLiteral("app-font")) : nullptr;
        return field && field->isVisible();
    }));
    EXPECT_EQ(field->property("label").toString(), QStringLiteral("Default"));
    QQuickItem* picker = field->parentItem();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "pressed"));
    ASSERT_TRUE(wait_until([&] { return picker->property("opened").toBool(); }));
    // The field sits at the row's right end; its list still fits the window.
    QQuickItem* list = find_named(picker, QStringLiteral("search-picker-background"));
    ASSERT_TRUE(list);
    ASSERT_TRUE(wait_until([&] {
        const QRectF r = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        return list->width() > 0 && r.right() <= window->width() && r.left() >= 0;
    }));
    QQuickItem* input = find_named(picker, QStringLiteral("search-picker-input"));
    ASSERT_TRUE(input);
    ASSERT_TRUE(wait_until([&] { return input->hasActiveFocus(); }));
    EXPECT_EQ(input->property("placeholderText").toString(), QStringLiteral("Search fonts"));
    EXPECT_EQ(panel_kit::font_choices()->front().label, "Default");
    for (char c : std::string("qqxxzz")) QTest::keyClick(window.get(), c);
    QQuickItem* empty = nullptr;
    ASSERT_TRUE(wait_until([&] {
        // Under this picker: the language row has a picker of its own.
        empty = find_named(picker, QStringLiteral("search-picker-empty"));
        return empty && empty->isVisible();
    }));
    ASSERT_FALSE(empty->childItems().isEmpty());
    EXPECT_EQ(empty->childItems().front()->property("text").toString(),
              QStringLiteral("No matches"));
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// The apply confirmation with shaders at stake holds three buttons; in
// every language they stay inside the card, at the largest text size too.
TEST_F(SettingsPagesView, TheApplyDialogsButtonsStayInsideItsCard) {
    const float size = design::app_font_size();
    design::set_app_font_size(20);
    for (const char* locale : {"en-CA", "de", "fr", "ru", "pt-BR"}) {
        i18n::select_locale(std::string(locale));
        PendingConfirm apply{PendingConfirm::Kind::ApplyWorkspace, {}, "pages-Shaders", {}, false};
        apply.summary.uses_shaders = true;
        controller->ask(apply);
        QQuickItem* footer = nullptr;
        std::vector<QQuickItem*> buttons;
        ASSERT_TRUE(wait_until([&] {
            QQuickItem* layer = find_named(window.get(), QStringLiteral("settings-confirm"));
            footer = layer && layer->isVisible()
                         ? find_named(layer, QStringLiteral("dialog-footer"))
                         : nullptr;
            buttons.clear();
            if (!footer) return false;
            // The footer's holder, then the row the buttons sit in.
            for (QQuickItem* holder : footer->childItems())
                for (QQuickItem* row : holder->childItems())
                    for (QQuickItem* b : row->childItems())
                        if (b->width() > 0) buttons.push_back(b);
            // Laid out: the row has placed the last one after the first.
            return buttons.size() == 3 && buttons[2]->x() > buttons[0]->x();
        })) << locale;
        for (QQuickItem* b : buttons) {
            const QRectF r = b->mapRectToItem(footer, QRectF(0, 0, b->width(), b->height()));
            EXPECT_GE(r.left(), 0)
                << locale << " " << b->property("label").toString().toStdString();
            EXPECT_LE(r.right(), footer->width())
                << locale << " " << b->property("label").toString().toStdString();
        }
        controller->cancel_confirm();
        ASSERT_TRUE(wait_until([&] {
            QQuickItem* layer = find_named(window.get(), QStringLiteral("settings-confirm"));
            return layer && !layer->isVisible();
        }));
    }
    design::set_app_font_size(size);
    i18n::select_locale(std::string("en-CA"));
}

// At the smallest window, in German at the largest text size, every
// button of a section's header stays inside the page, whole.
TEST_F(SettingsPagesView, ASectionHeadersButtonsFitTheSmallestWindow) {
    const float size = design::app_font_size();
    design::set_app_font_size(20);
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    window->resize(560, 400);
    controller->record().acoustic_on = true;
    struct Case {
        SettingsPage page;
        const char* button;
    };
    for (const Case& c : {Case{SettingsPage::Workspace, "workspace-save-current"},
                          Case{SettingsPage::Library, "analyze-acoustic"}}) {
        SCOPED_TRACE(c.button);
        controller->selectPage(int(c.page));
        QQuickItem* page = find_named(window.get(), QStringLiteral("settings-page"));
        ASSERT_TRUE(page);
        QQuickItem* button = nullptr;
        ASSERT_TRUE(wait_until([&] {
            button = test::scroll_to(
                page, [&] { return find_named(page, QString::fromLatin1(c.button)); });
            return window->contentItem()->width() == 560 && button && button->width() > 0 &&
                   button->isVisible();
        }));
        const QRectF r =
            button->mapRectToItem(page, QRectF(0, 0, button->width(), button->height()));
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), page->width());
        QQuickItem* label = find_named(button, QStringLiteral("button-label"));
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->property("truncated").toBool())
            << label->property("text").toString().toStdString();
    }
    design::set_app_font_size(size);
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// A list row with German chips and buttons: while the line holds the whole
// name beside them they share it, centred on one line; a row too narrow
// for that puts the buttons on a line of their own under the name, which
// shows whole, with the chips after it and everything inside the row, the
// buttons wrapping where one line under the name cannot hold them.
TEST_F(SettingsPagesView, AListRowTooNarrowForItsButtonsPutsThemUnderTheWholeName) {
    QQuickItem* row = lone_row(R"(
    SettingsListRow {
        objectName: "row-under-test"
        width: 300
        host: ({ label: "Default Mini", itemKey: "k", small: Theme.fontPx * 0.75,
                 settings: null, extra: {
            chips: [{ id: "primary", label: "Haupt", active: true },
                    { id: "mini", label: "Mini", active: false }],
            buttons: [
                { id: "apply", label: "Anwenden", icon: "icons/check.svg", enabled: true },
                { id: "export", label: "Exportieren", icon: "icons/upload.svg",
                  enabled: true },
                { id: "overwrite", label: "Überschreiben", icon: "icons/refresh-cw.svg",
                  enabled: true },
                { id: "delete", label: "", icon: "icons/trash-2.svg", enabled: true,
                  tip: "Löschen" }] } })
    })");
    ASSERT_TRUE(row) << errors.toStdString();
    QQuickItem* name = find_named(row, QStringLiteral("list-row-name"));
    QQuickItem* mini = find_named(row, QStringLiteral("chip:mini"));
    QQuickItem* apply = find_named(row, QStringLiteral("apply"));
    QQuickItem* remove = find_named(row, QStringLiteral("delete"));
    ASSERT_TRUE(name && mini && apply && remove);
    const auto in_row = [row](QQuickItem* item) { return within(row, item); };
    struct Case {
        qreal width;
        bool one_line;
    };
    // 300 is the German workspace page's row at the window's narrowest:
    // one line under the name cannot hold the four buttons, so they wrap.
    for (const Case& c : {Case{860, true}, Case{420, false}, Case{300, false}, Case{860, true}}) {
        SCOPED_TRACE(c.width);
        row->setWidth(c.width);
        // Laid out: the delete button sits where this width puts it.
        ASSERT_TRUE(wait_until([&] {
            const QRectF n = in_row(name), b = in_row(remove);
            return b.width() > 0 && (c.one_line ? b.top() < n.bottom() : b.top() >= n.bottom());
        })) << "the buttons are "
            << (c.one_line ? "beside" : "under") << " the name";
        EXPECT_FALSE(name->property("truncated").toBool()) << "the name shows whole";
        EXPECT_GE(in_row(find_named(row, QStringLiteral("chip:primary"))).left(),
                  in_row(name).left() + name->property("implicitWidth").toReal())
            << "the chips come after the name";
        for (const char* id : {"apply", "export", "overwrite", "delete"}) {
            QQuickItem* button = find_named(row, QString::fromLatin1(id));
            ASSERT_TRUE(button) << id;
            EXPECT_LE(in_row(button).right(), c.width + 0.5) << id << " ends inside the row";
            EXPECT_LE(in_row(button).bottom(), row->height() + 0.5) << id;
        }
        EXPECT_LE(in_row(mini).right(), c.width + 0.5);
        EXPECT_LE(in_row(remove).bottom(), row->height() + 0.5)
            << "the row is as tall as its lines";
        if (!c.one_line) {
            EXPECT_NEAR(in_row(apply).left(), in_row(name).left(), 0.5)
                << "the buttons' line starts under the name";
        }
    }
}

// A row's hover-only buttons are tab stops: while the keys are in the row
// they show, so the focus is never on a button nobody can see; once the keys
// leave for the next row they hide again.
TEST_F(SettingsPagesView, HoverButtonsShowWhileTheKeysAreInTheirRow) {
    QQuickItem* row = lone_row(R"(
    Column {
        // Away from the window's corner, where the pointer may rest.
        x: 250
        y: 80
        width: 600
        SettingsListRow {
            objectName: "row-under-test"
            width: 600
            host: ({ label: "Spectrum", itemKey: "a", small: Theme.fontPx * 0.75,
                     settings: null, extra: { buttons: [
                { id: "up", label: "", icon: "icons/arrow-up.svg", enabled: true, hover: true },
                { id: "gear", label: "", icon: "icons/trash-2.svg", enabled: true,
                  hover: true }] } })
        }
        SettingsListRow {
            width: 600
            host: ({ label: "Library", itemKey: "b", small: Theme.fontPx * 0.75,
                     settings: null, extra: { buttons: [
                { id: "next", label: "", icon: "icons/lock.svg", enabled: true }] } })
        }
    })");
    ASSERT_TRUE(row) << errors.toStdString();
    auto* shown = qobject_cast<QQuickWindow*>(lone.get());
    QQuickItem* up = find_named(row, QStringLiteral("up"));
    QQuickItem* gear = find_named(row, QStringLiteral("gear"));
    ASSERT_TRUE(up && gear);
    // As drawn: the product of the opacities up to the window.
    const auto seen = [](QQuickItem* item) {
        qreal o = 1;
        for (; item; item = item->parentItem()) o *= item->opacity();
        return o;
    };
    const auto holds = [&](QQuickItem* item) {
        for (QQuickItem* f = shown->activeFocusItem(); f; f = f->parentItem())
            if (f == item) return true;
        return false;
    };
    ASSERT_TRUE(wait_until([&] { return seen(up) == 0; }))
        << "hidden while neither pointer nor keys are in the row";
    for (int i = 0; i < 5 && !holds(up); ++i) {
        QTest::keyClick(shown, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(holds(up)) << "Tab reaches the hover button";
    EXPECT_EQ(seen(up), 1);
    EXPECT_EQ(seen(gear), 1) << "the row's other hover button shows with it";
    for (int i = 0; i < 5 && row->property("keysInside").toBool(); ++i) {
        QTest::keyClick(shown, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(holds(find_named(shown, QStringLiteral("next"))));
    EXPECT_EQ(seen(up), 0) << "hidden again once the keys left the row";
    EXPECT_EQ(seen(gear), 0);
}

// A plugin's entry is one bordered box round its header line, its notices
// and its section: each item draws its share of the border, the shares
// meet across the list's gaps, and every piece (the chevron, the buttons,
// the switch, the notice) keeps off the border, on one line and when the
// buttons go under the name.
TEST_F(SettingsPagesView, APluginsEntryIsOneBoxRoundItsHeaderNoticesAndSection) {
    // Items as the page's list lays them out, 12 px apart.
    const QByteArray item = R"(
        SettingsWindowItem {
            width: parent.width; spacing: 12; settings: null; isSection: false;
            kind: "custom"; description: null; value: 0; min: 0; max: 0; unit: "";
            choices: []; sides: []; split: false; resettable: false; text: ""; icon: "";
            buttons: []; pageTitle: ""; first: false; model: ({});
            )";
    const QByteArray head = item + R"(itemKey: "head"; label: "Shelf of Records Found in the Attic";
        extra: ({ element: "list-row", box: "top", secondary: true, icon: "icons/plug.svg",
            kind: "Aus", byline: "1.0", chevron: "icons/chevron-down.svg",
            chevronId: "fold", toggle: true, toggleId: "switch",
            buttons: [{ id: "remove", label: "", icon: "icons/close.svg", enabled: true },
                      { id: "dev", label: "", icon: "icons/square-terminal.svg",
                        enabled: true }] }) }
        )";
    const QByteArray failure = item + R"(itemKey: "failure"; label: "";
        extra: ({ element: "notice", box: "middle", tone: 3, title: "The last sync failed",
            lines: ["no connection"] }) }
        )";
    const QByteArray none = item + R"(itemKey: "none"; label: "Nothing synced yet";
        extra: ({ element: "note", box: "bottom", tone: "muted" }) }
        )";
    QQuickItem* column =
        lone_row("Column { objectName: \"row-under-test\"; width: 600; spacing: 12\n" + head +
                 failure + none + "}");
    ASSERT_TRUE(column) << errors.toStdString();
    const QList<QQuickItem*> items = column->childItems();
    ASSERT_EQ(items.size(), 3);
    QQuickItem* fold = find_named(items[0], QStringLiteral("fold"));
    QQuickItem* toggle = find_named(items[0], QStringLiteral("switch"));
    QQuickItem* remove = find_named(items[0], QStringLiteral("remove"));
    QQuickItem* notice = find_named(items[1], QStringLiteral("notice"));
    QQuickItem* note = find_named(items[2], QStringLiteral("note"));
    ASSERT_TRUE(fold && toggle && remove && notice && note);
    struct Case {
        qreal width;
        bool one_line;
    };
    for (const Case& c : {Case{600, true}, Case{300, false}}) {
        const qreal width = c.width;
        SCOPED_TRACE(width);
        column->setWidth(width);
        // Until the column has placed its items after the header's new height.
        ASSERT_TRUE(wait_until([&] {
            return (within(column, toggle).top() < within(column, fold).bottom()) == c.one_line &&
                   items[1]->y() == items[0]->y() + items[0]->height() + 12 &&
                   items[2]->y() == items[1]->y() + items[1]->height() + 12;
        }));
        // The shares: the first starts at the header's top, each next one
        // where the one before ends, the last at the last item's bottom.
        QList<QRectF> shares;
        for (QQuickItem* it : items) {
            QQuickItem* share = find_named(it, QStringLiteral("entry-box"));
            ASSERT_TRUE(share && share->isVisible()) << it->objectName().toStdString();
            shares.push_back(within(column, share));
        }
        EXPECT_DOUBLE_EQ(shares[0].top(), within(column, items[0]).top());
        EXPECT_DOUBLE_EQ(shares[1].top(), shares[0].bottom());
        EXPECT_DOUBLE_EQ(shares[2].top(), shares[1].bottom());
        EXPECT_DOUBLE_EQ(shares[2].bottom(), within(column, items[2]).bottom());
        // The border is 1 px with 6 px corners: pieces start past the corner.
        for (QQuickItem* piece : {fold, toggle, remove, notice, note}) {
            SCOPED_TRACE(piece->objectName().toStdString());
            EXPECT_GE(within(column, piece).left(), 6.0);
            EXPECT_LE(within(column, piece).right(), width - 6.0);
        }
        EXPECT_LE(within(column, toggle).bottom(), within(column, items[0]).bottom());
        EXPECT_LE(within(column, note).bottom(), shares[2].bottom() - 1.0);
    }
}

// A workspace's card under its row: set in 30 px, its parts 8 px apart with
// 8 px more below the last; read-only, each line small, its label in a
// faint column of 72 px and the value 12 px after it, a long one wrapping
// there. The form a stored package opens with is set in alike.
TEST_F(SettingsPagesView, AWorkspaceCardIsSetInUnderItsRowWithItsLabelsInAColumn) {
    core::WorkspaceBundle bundle;
    bundle.name = "view-Card";
    bundle.meta.author = "Ann";
    bundle.meta.description = "A look for long evenings, " + std::string(20, 'x') +
                              " with words enough to run over more than one line of the card";
    bundle.meta.created = "2024-01-05";
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), bundle));
    const auto theme = [&](QQuickItem* item, const char* expr) {
        return QQmlExpression(qmlContext(item), item, QString::fromLatin1(expr)).evaluate();
    };
    QQuickItem* page = find_named(window.get(), QStringLiteral("settings-page"));
    ASSERT_TRUE(page);
    controller->selectPage(int(SettingsPage::Workspace));
    const auto shown = [&](const char* tail) {
        return test::scroll_to(page, [&] { return shown_row(QString::fromLatin1(tail)); });
    };
    // The page item's own content: what its loader shows.
    const auto content = [](QQuickItem* item) { return item->childItems().value(0); };
    const auto left = [](QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).x(); };
    for (const bool read_only : {true, false}) {
        SCOPED_TRACE(read_only ? "read-only" : "editable");
        // Closed first when open, then opened in this form.
        if (controller->record().expanded_workspace)
            toggle_workspace_card(*controller, "view-Card", read_only);
        toggle_workspace_card(*controller, "view-Card", read_only);
        controller->rebuild();
        const std::vector<const char*> parts =
            read_only ? std::vector<const char*>{"|card-line:author", "|card-line:description",
                                                 "|card-dates"}
                      : std::vector<const char*>{
                            "|card-hint",    "|card:author",  "|card:description", "|card:website",
                            "|card:version", "|card:license", "|card-save",        "|card-dates"};
        QQuickItem* row = shown("|workspace-row:view-Card");
        ASSERT_TRUE(row);
        const qreal row_left = left(row);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(parts[i]);
            QQuickItem* part = shown(parts[i]);
            ASSERT_TRUE(part && content(part));
            EXPECT_NEAR(left(content(part)) - row_left, 30, 0.5) << "set in under its row";
            if (i + 1 == parts.size()) break;
            QQuickItem* next = shown(parts[i + 1]);
            ASSERT_TRUE(next && part);
            const qreal bottom = part->mapToScene(QPointF(0, content(part)->height())).y();
            const qreal gap = next->mapToScene(QPointF(0, 0)).y() - bottom;
            EXPECT_NEAR(gap, 8, 0.5) << "8 px to " << parts[i + 1];
        }
        QQuickItem* last = shown(parts.back());
        ASSERT_TRUE(last);
        EXPECT_NEAR(last->height() - content(last)->height(), 8, 0.5)
            << "8 px below the card, then the list's gap";
        if (!read_only) break;
        for (const char* line : {"|card-line:author", "|card-line:description"}) {
            SCOPED_TRACE(line);
            QQuickItem* part = shown(line);
            ASSERT_TRUE(part);
            QQuickItem* label = find_named(part, QStringLiteral("card-label"));
            QQuickItem* value = find_named(part, QStringLiteral("card-value"));
            ASSERT_TRUE(label && value);
            const qreal small = theme(part, "Theme.fontPx").toReal() * 0.75;
            EXPECT_EQ(label->property("font").value<QFont>().pixelSize(), qRound(small));
            EXPECT_EQ(value->property("font").value<QFont>().pixelSize(), qRound(small));
            EXPECT_EQ(label->width(), 72);
            EXPECT_EQ(label->property("color").value<QColor>(),
                      theme(part, "Theme.textFaint").value<QColor>());
            EXPECT_NEAR(left(value) - left(label), 72 + 12, 0.5);
            EXPECT_LE(left(value) + value->width(), left(part) + part->width() + 0.5);
        }
        QQuickItem* told =
            find_named(shown("|card-line:description"), QStringLiteral("card-value"));
        ASSERT_TRUE(told);
        EXPECT_EQ(told->property("text").toString().toStdString(), bundle.meta.description);
        EXPECT_GT(told->property("lineCount").toInt(), 1) << "wraps beside its label";
    }
    // A German label too long for the column widens it for every line: no
    // label is cut, and the values still start together.
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    toggle_workspace_card(*controller, "view-Card", true);
    toggle_workspace_card(*controller, "view-Card", true);
    controller->rebuild();
    std::set<qreal> starts;
    for (const char* line : {"|card-line:author", "|card-line:description"}) {
        QQuickItem* part = shown(line);
        ASSERT_TRUE(part) << line;
        QQuickItem* label = find_named(part, QStringLiteral("card-label"));
        QQuickItem* value = find_named(part, QStringLiteral("card-value"));
        ASSERT_TRUE(label && value) << line;
        EXPECT_FALSE(label->property("truncated").toBool())
            << label->property("text").toString().toStdString() << " is cut";
        EXPECT_NEAR(left(value) - left(label), label->width() + 12, 0.5) << line;
        starts.insert(std::round(left(value)));
    }
    EXPECT_EQ(starts.size(), 1u) << "the values line up";
    std::filesystem::remove(core::workspaces_dir() / "view-Card.json");
}

// Space on a layout's role chip turns the role on and off again with the
// keys staying on the chip, though each press makes the row's chips anew.
TEST_F(SettingsPagesView, SpaceOnARoleChipKeepsTheKeysOnIt) {
    core::update_settings([](core::Settings& s) {
        s.look.bundle.layouts = {{"view-A", core::Json::object(), std::nullopt},
                                 {"view-B", core::Json::object(), std::nullopt}};
        s.look.bundle.primary_layout.reset();
    });
    controller->selectPage(int(SettingsPage::Workspace));
    QQuickItem* page = find_named(window.get(), QStringLiteral("settings-page"));
    ASSERT_TRUE(page);
    QQuickItem* row = test::scroll_to(page, [&] { return shown_row("|preset-row:view-B"); });
    ASSERT_TRUE(row);
    const QString key = row->objectName();
    QQuickItem* chip = find_named(row, QStringLiteral("chip:primary"));
    ASSERT_TRUE(chip);
    chip->forceActiveFocus(Qt::TabFocusReason);
    const auto keys_on_chip = [&] {
        QQuickItem* focused = window->activeFocusItem();
        if (!focused || focused->objectName() != QStringLiteral("chip:primary")) return false;
        for (QQuickItem* up = focused; up; up = up->parentItem())
            if (up->objectName() == key) return true;
        return false;
    };
    ASSERT_TRUE(keys_on_chip());
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        QTest::keyClick(window.get(), Qt::Key_Space);
        ASSERT_TRUE(
            wait_until([&] { return controller->record().primary_layout.has_value() == on; }));
        EXPECT_TRUE(wait_until(keys_on_chip))
            << "the keys are on "
            << (window->activeFocusItem() ? window->activeFocusItem()->objectName().toStdString()
                                          : std::string("nothing"));
    }
    core::update_settings([](core::Settings& s) { s.look.bundle.layouts.clear(); });
}

// Tab walks the Workspace page's controls in the order they are drawn,
// also once the rows at its top were made again after a scroll to its end
// (the list adds each row it makes after those it has).
TEST_F(SettingsPagesView, TabWalksTheWorkspacePageInTheOrderItIsDrawn) {
    controller->selectPage(int(SettingsPage::Workspace));
    QQuickItem* page = find_named(window.get(), QStringLiteral("settings-page"));
    ASSERT_TRUE(page);
    auto* content = page->property("contentItem").value<QQuickItem*>();
    // To the page's end, then back to its top.
    test::scroll_to(page, [] { return nullptr; });
    ASSERT_TRUE(page->property("atYEnd").toBool());
    page->setProperty("contentY",
                      page->property("originY").toReal() - page->property("topMargin").toReal());
    QQuickItem* first = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* row = shown_row("|settings-workspace-name-placeholder");
        first = row ? find_named(row, QStringLiteral("field:settings-workspace-name-placeholder"))
                    : nullptr;
        return first && first->isVisible();
    }));
    ASSERT_TRUE(QMetaObject::invokeMethod(first, "takeFocus"));
    // The index of the page's item holding the keys; -1 outside the page.
    const auto at = [&] {
        for (QQuickItem* up = window->activeFocusItem(); up; up = up->parentItem())
            if (up->parentItem() == content) return controller->itemIndex(up->objectName());
        return -1;
    };
    std::vector<int> walk{at()};
    ASSERT_GE(walk.back(), 0);
    for (int i = 0; i < 60 && walk.back() >= 0; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        walk.push_back(at());
    }
    walk.pop_back();  // the stop past the page's end, or the last reached
    ASSERT_GE(walk.size(), 10u) << "Tab went through the page's rows: "
                                << ::testing::PrintToString(walk);
    EXPECT_TRUE(std::is_sorted(walk.begin(), walk.end())) << ::testing::PrintToString(walk);
}

// The sources table at the German window's narrowest: the folder's own name
// stays in sight in the Source column (cut at the left, not a lone "…"),
// the figures take their headings' width, and a server's row lines its
// figures up with the folder's.
TEST_F(SettingsPagesView, TheSourcesTableKeepsTheFoldersNameInANarrowWindow) {
    i18n::select_locale(std::string("de"));
    panel_kit::I18n::follow_language();
    std::unique_ptr<QObject> made = test::create_qml(*engine, R"(
        import QtQuick
        import QtQuick.Layouts
        import QtQuick.Window
        import Zyv.Kit
        import "qrc:/qt/qml/Zyv/App/qml"
        Window {
            width: 900; height: 200; visible: true; color: Theme.bgRoot
            ColumnLayout {
                objectName: "table-under-test"
                width: 300
                SettingsFolderRow {
                    Layout.fillWidth: true
                    host: ({ itemKey: "k", small: Theme.fontPx * 0.75, settings: null,
                             extra: { path: "/tmp/audit-rewalk3/Bibliothek", tracks: "2.000",
                                      albums: "1.999", size: "207,0 MB", unreachable: false, tip: "",
                                      dimmed: false, portal: false } })
                }
                SettingsSourceRow {
                    Layout.fillWidth: true
                    host: ({ itemKey: "s", small: Theme.fontPx * 0.75, settings: null,
                             extra: { title: "Server", state: "Verbunden", tracks: "12",
                                      albums: "3", size: "1,0 GB", editable: true } })
                }
            }
        })",
                                                     &errors);
    ASSERT_TRUE(made) << errors.toStdString();
    auto* shown = qobject_cast<QQuickWindow*>(made.get());
    ASSERT_TRUE(shown);
    QQuickItem* table = find_named(shown, QStringLiteral("table-under-test"));
    QQuickItem* path = find_named(shown, QStringLiteral("folder-path"));
    ASSERT_TRUE(table && path);
    const auto in_table = [&](const char* name) {
        QQuickItem* item = find_named(table, QString::fromLatin1(name));
        return item ? item->mapRectToItem(table, QRectF(0, 0, item->width(), item->height()))
                    : QRectF();
    };
    for (const qreal width : {300.0, 640.0}) {
        SCOPED_TRACE(width);
        table->setWidth(width);
        ASSERT_TRUE(wait_until([&] { return in_table("remove-folder").right() > width - 30; }));
        const QFontMetricsF metrics(path->property("font").value<QFont>());
        EXPECT_GE(path->width() + 0.5, metrics.horizontalAdvance(QStringLiteral("…Bibliothek")))
            << "the folder's name shows; the cell is " << path->width() << " px";
        EXPECT_EQ(path->property("elide").toInt(), int(Qt::ElideLeft));
        for (const auto& [folder, server] : {std::pair{"folder-tracks", "source-tracks"},
                                             std::pair{"folder-albums", "source-albums"},
                                             std::pair{"folder-size", "source-size"}}) {
            const QRectF a = in_table(folder), b = in_table(server);
            EXPECT_NEAR(a.right(), b.right(), 0.5) << folder << " lines up with " << server;
            QQuickItem* text = find_named(table, QString::fromLatin1(folder));
            EXPECT_GE(a.width() + 0.5, text->property("implicitWidth").toReal()) << folder;
        }
    }
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// A key binding's row in German: while the line holds the action's whole
// name beside its chips and buttons they share it; at the window's
// narrowest they go under the name, which reads whole, all inside the row.
TEST_F(SettingsPagesView, AKeyBindingsNameReadsWholeBesideOrAboveItsChips) {
    QQuickItem* row = lone_row(R"(
    SettingsChordRow {
        objectName: "row-under-test"
        width: 700
        settings: null; itemKey: "k"
        label: "A-B-Wiederholung setzen"; description: ""
        extra: ({ chips: [{ chord: "l", text: "L" },
                          { chord: "csl", text: "Strg+Umschalt+L" }],
                  notBound: "Nicht belegt", recording: false, recordingText: "",
                  cancel: "Abbrechen", atDefaults: true, clashes: [] })
    })");
    ASSERT_TRUE(row) << errors.toStdString();
    QQuickItem* label = find_named(row, QStringLiteral("chord-row-label"));
    QQuickItem* restore = find_named(row, QStringLiteral("restore-chords"));
    ASSERT_TRUE(row && label && restore);
    const auto in_row = [row](QQuickItem* item) { return within(row, item); };
    for (const auto& [width, one_line] : {std::pair{700.0, true}, std::pair{290.0, false}}) {
        SCOPED_TRACE(width);
        row->setWidth(width);
        ASSERT_TRUE(wait_until([&] {
            const QRectF n = in_row(label), b = in_row(restore);
            return b.width() > 0 && (one_line ? b.top() < n.bottom() : b.top() >= n.bottom());
        })) << "the buttons are "
            << (one_line ? "beside" : "under") << " the name";
        EXPECT_FALSE(label->property("truncated").toBool()) << "cut to " << label->width();
        EXPECT_LE(in_row(restore).right(), width + 0.5);
        EXPECT_LE(in_row(restore).bottom(), row->height() + 0.5);
    }
}

// A row of a label and a button in German (the library page's "write the
// stored metadata" row): while the line holds the whole label beside the
// button they share it; when it cannot, the button goes under the label,
// never over it.
TEST_F(SettingsPagesView, AButtonTooWideBesideItsLabelGoesUnderIt) {
    QQuickItem* row = lone_row(R"(
    SettingsValueLine {
        objectName: "row-under-test"
        width: 860
        host: ({ label: "Gespeichertes in die Dateien schreiben", description: "",
                 small: 10, settings: null, itemKey: "k",
                 extra: { buttons: [{ id: "embed", enabled: true, icon: "icons/upload.svg",
                                      label: "Gespeicherte Metadaten einbetten …" }] } })
    })");
    ASSERT_TRUE(row) << errors.toStdString();
    QQuickItem* label = find_named(row, QStringLiteral("value-label"));
    QQuickItem* button = find_named(row, QStringLiteral("embed"));
    ASSERT_TRUE(row && label && button);
    const auto in_row = [row](QQuickItem* item) { return within(row, item); };
    // 330: the page's rows in the settings window at its narrowest.
    for (const auto& [width, one_line] : {std::pair{860.0, true}, std::pair{330.0, false}}) {
        SCOPED_TRACE(width);
        row->setWidth(width);
        ASSERT_TRUE(wait_until([&] {
            const QRectF n = in_row(label), b = in_row(button);
            return b.width() > 0 && (one_line ? b.top() < n.bottom() : b.top() >= n.bottom()) &&
                   b.bottom() <= row->height() + 0.5;
        })) << "the button is "
            << (one_line ? "beside" : "under") << " the label, inside the row (button foot "
            << in_row(button).bottom() << ", row " << row->height() << ")";
        EXPECT_FALSE(label->property("truncated").toBool()) << "cut to " << label->width();
        EXPECT_FALSE(in_row(label).intersects(in_row(button))) << "nothing lies over the label";
        EXPECT_LE(in_row(button).right(), width + 0.5);
    }
}

// The sidebar is the kit's navigation column: its padding 8, on bg_panel
// with the 1 px rule in the border colour at its right, the page beside it;
// 160 px while the page names fit in that (here at a 12 px text size), wider
// only as they need.
TEST_F(SettingsPagesView, TheSidebarIsTheNavigationColumn) {
    QQuickItem* sidebar = find_named(window.get(), QStringLiteral("settings-sidebar"));
    ASSERT_TRUE(sidebar);
    const auto theme = [&](const char* expr) {
        return QQmlExpression(qmlContext(sidebar), sidebar, QString::fromLatin1(expr)).evaluate();
    };
    const float size = design::app_font_size();
    design::set_app_font_size(12);
    controller->rebuild();
    EXPECT_TRUE(wait_until([&] { return sidebar->width() == 160; })) << sidebar->width();
    EXPECT_EQ(sidebar->property("color").value<QColor>(), theme("Theme.bgPanel").value<QColor>());
    QQuickItem* rule = find_named(sidebar, QStringLiteral("nav-column-rule"));
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->width(), 1);
    EXPECT_EQ(rule->x(), 159);
    EXPECT_EQ(rule->height(), sidebar->height());
    EXPECT_EQ(rule->property("color").value<QColor>(), theme("Theme.border").value<QColor>());
    QQuickItem* search = find_named(sidebar, QStringLiteral("settings-search"));
    ASSERT_TRUE(search);
    const QPointF at = search->mapToItem(sidebar, QPointF(0, 0));
    EXPECT_EQ(at, QPointF(8, 8));
    EXPECT_EQ(find_named(window.get(), QStringLiteral("settings-page"))->x(), 160);
    design::set_app_font_size(size);
}

// The page list in a longer language at the largest text size: every
// page's name ends inside the sidebar.
TEST_F(SettingsPagesView, EveryPageNameFitsTheSidebar) {
    const float size = design::app_font_size();
    design::set_app_font_size(20);
    i18n::select_locale(std::string("de"));
    controller->rebuild();
    QQuickItem* sidebar = find_named(window.get(), QStringLiteral("settings-sidebar"));
    ASSERT_TRUE(sidebar);
    for (const QVariant& page : controller->nav()) {
        const QString label = page.toMap().value(QStringLiteral("label")).toString();
        QQuickItem* text = nullptr;
        ASSERT_TRUE(wait_until([&] {
            QQuickItem* row = find_named(window.get(), QStringLiteral("nav:") + label);
            text = row ? find_named(row, QStringLiteral("nav-label")) : nullptr;
            return text && text->width() > 0;
        })) << label.toStdString();
        const QRectF r = text->mapRectToItem(
            sidebar, QRectF(0, 0, text->property("contentWidth").toReal(), text->height()));
        EXPECT_LE(r.right(), sidebar->width() - 10) << label.toStdString();
    }
    design::set_app_font_size(size);
    i18n::select_locale(std::string("en-CA"));
}

TEST_F(SettingsPagesView, AChordPressedWhileRecordingBecomesAChipAndTheOtherRowShowsTheClash) {
    controller->selectPage(int(SettingsPage::Keymap));
    QQuickItem* add = nullptr;
    ASSERT_TRUE(wait_until([&] {
        add = in_row("toggle_playback", "add-chord");
        return add && add->isVisible() && add->width() > 0;
    }));
    activate(add);
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* prompt = in_row("toggle_playback", "recording");
        return prompt && prompt->isVisible();
    }));
    // Shift alone keeps the recording; Shift+K is the chord.
    QTest::keyClick(window.get(), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(controller->record().keymap_recording);
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ShiftModifier);
    ASSERT_TRUE(wait_until([&] { return in_row("toggle_playback", "chip:shift-k") != nullptr; }));
    EXPECT_FALSE(controller->record().keymap_recording);
    EXPECT_FALSE(in_row("toggle_playback", "recording")->isVisible());

    // The same chord on another action: each row names the other.
    activate(in_row("toggle_mute", "add-chord"));
    ASSERT_TRUE(wait_until([&] { return bool(controller->record().keymap_recording); }));
    QTest::keyClick(window.get(), Qt::Key_K, Qt::ShiftModifier);
    QQuickItem* clash = nullptr;
    ASSERT_TRUE(wait_until([&] { return (clash = in_row("toggle_mute", "clash")); }));
    EXPECT_EQ(clash->property("text").toString().toStdString(),
              "Shift+K is also " + keymap::find_row("toggle_playback")->label() +
                  "; only one of them will fire");
    EXPECT_TRUE(in_row("toggle_playback", "clash"));
    EXPECT_FALSE(in_row("toggle_mute", "restore-chords")->property("disabled").toBool());

    // Escape alone cancels and stores nothing.
    const auto before = core::load_settings().keymap;
    activate(in_row("toggle_mute", "add-chord"));
    ASSERT_TRUE(wait_until([&] { return bool(controller->record().keymap_recording); }));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(wait_until([&] { return !controller->record().keymap_recording; }));
    EXPECT_EQ(core::load_settings().keymap, before);

    // A chip's remove mark is a tab stop, and Space on it removes the chord.
    QQuickItem* remove = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* chip = in_row("toggle_mute", "chip:shift-k");
        remove = chip ? find_named(chip, "remove-chord") : nullptr;
        return remove && remove->isVisible();
    }));
    EXPECT_TRUE(remove->activeFocusOnTab());
    remove->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(wait_until([&] { return in_row("toggle_mute", "chip:shift-k") == nullptr; }));
    EXPECT_TRUE(in_row("toggle_playback", "chip:shift-k"));
}

TEST_F(SettingsPagesView, TheCrossfadeSliderFillsToItsValueAndReadsItInTenthsOfASecond) {
    struct Case {
        float secs;
        const char* readout;
    };
    // 0 to 12 s: a quarter, nearly four fifths, the whole, none; each drawn
    // by a row made afresh (as when the page opens), then one changed in place.
    for (const Case c :
         {Case{3, "3.0 s"}, Case{9.5, "9.5 s"}, Case{12, "12.0 s"}, Case{0, "0.0 s"}}) {
        SCOPED_TRACE(c.readout);
        controller->selectPage(int(SettingsPage::Appearance));
        player.set_crossfade(c.secs);
        controller->selectPage(int(SettingsPage::Audio));
        QQuickItem *readout = nullptr, *fill = nullptr, *track = nullptr;
        ASSERT_TRUE(wait_until([&] {
            QQuickItem* row = shown_row(QStringLiteral("|settings-audio-crossfade"));
            QQuickItem* slider = row ? find_named(row, "slider") : nullptr;
            readout = slider ? find_named(slider, "readout") : nullptr;
            fill = slider ? find_named(slider, "fill") : nullptr;
            track = slider ? find_named(slider, "track") : nullptr;
            return readout && fill && track && track->width() > 0 &&
                   readout->property("text").toString() == QLatin1String(c.readout);
        })) << (readout ? readout->property("text").toString().toStdString() : "no readout");
        // The fill ends at the value's place along the track, give or take
        // the knob's half.
        EXPECT_NEAR(fill->width(), track->width() * c.secs / 12, 6.5);
    }
    player.set_crossfade(4.5);
    controller->rebuild();
    EXPECT_TRUE(wait_until([&] {
        QQuickItem* row = shown_row(QStringLiteral("|settings-audio-crossfade"));
        QQuickItem* readout = row ? find_named(row, "readout") : nullptr;
        return readout && readout->property("text").toString() == QLatin1String("4.5 s");
    }));
}

// A wide readout takes its own room: the strip keeps its 150 px.
TEST_F(SettingsPagesView, AWideReadoutLeavesTheSliderStripItsWidth) {
    player.set_step_preview_ms(2472);
    controller->selectPage(int(SettingsPage::Playback));
    QQuickItem *strip = nullptr, *readout = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* row = test::scroll_to(
            find_named(window.get(), QStringLiteral("settings-page")),
            [&] { return shown_row(QStringLiteral("|settings-playback-step-preview")); });
        readout = row ? find_named(row, "readout") : nullptr;
        QQuickItem* slider = readout ? readout->parentItem()->parentItem() : nullptr;
        strip = nullptr;
        if (slider)
            for (auto* child : slider->childItems())
                if (child->objectName().startsWith("slider")) strip = child;
        return strip && readout && readout->property("text").toString().contains("2,472");
    })) << (readout ? readout->property("text").toString().toStdString() : "no readout");
    ASSERT_GT(readout->implicitWidth(), 60) << "the case needs a readout wider than the box";
    EXPECT_EQ(strip->width(), 150);
}

// The live buffer's row is the kit's setting row: in German in the narrow
// window its label reads whole (above the strip when beside it there is no
// room), where it was cut to three letters.
TEST_F(SettingsPagesView, TheLiveBufferLabelReadsWholeInANarrowWindow) {
    i18n::select_locale(std::string("de"));
    window->setWidth(560);
    window->setHeight(420);
    controller->selectPage(int(SettingsPage::Playback));
    QQuickItem *row = nullptr, *label = nullptr, *strip = nullptr;
    ASSERT_TRUE(wait_until([&] {
        row = test::scroll_to(find_named(window.get(), QStringLiteral("settings-page")), [&] {
            return shown_row(QStringLiteral("|settings-playback-live-buffer"));
        });
        label = row ? find_named(row, "label") : nullptr;
        strip = row ? find_named(row, "time-slider") : nullptr;
        return label && strip && label->width() > 0 && strip->width() > 0;
    }));
    EXPECT_EQ(label->property("text").toString(), "Live-Puffer");
    EXPECT_FALSE(label->property("truncated").toBool()) << "cut to " << label->width();
    EXPECT_FALSE(within(row, label).intersects(within(row, strip))) << "nothing lies over it";
    EXPECT_LE(within(row, strip).right(), row->width() + 0.5);
}

// A long exclusion pattern wraps in the narrow window: one that differs
// from another only at its end must read whole.
TEST_F(SettingsPagesView, ALongExclusionPatternReadsWhole) {
    const std::string pattern =
        "**/Ein sehr langer Ordnername mit vielen Woertern darin/und noch ein Ordner/*.flac";
    controller->record().fields[std::string(kExcludeField)] = pattern;
    add_exclude_pattern(*controller);
    window->setWidth(560);
    window->setHeight(420);
    controller->selectPage(int(SettingsPage::Library));
    QQuickItem* text = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* row =
            test::scroll_to(find_named(window.get(), QStringLiteral("settings-page")), [&] {
                return shown_row(QStringLiteral("exclude:") + QString::fromStdString(pattern));
            });
        text = row ? find_named(row, "pattern") : nullptr;
        return text && text->width() > 0;
    }));
    EXPECT_EQ(text->property("text").toString().toStdString(), pattern);
    EXPECT_FALSE(text->property("truncated").toBool()) << "cut to " << text->width();
    EXPECT_GT(text->property("lineCount").toInt(), 1);
}

// The queue choices as cards: each entry's title over its description, the
// current one selected, Similar faded and inert without similar ordering,
// and a card's press reaching the player.
TEST_F(SettingsPagesView, TheQueueChoicesAreCardsThatExplainThemselves) {
    core::set_acoustic_analysis(false);
    player.set_continuation(core::ContinuationMode::off);
    controller->selectPage(int(SettingsPage::Playback));
    QQuickItem *order = nullptr, *keep = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* a = shown_row(QStringLiteral("|settings-playback-play-order"));
        QQuickItem* b = shown_row(QStringLiteral("|settings-playback-keep-playing"));
        order = a ? find_named(a, "option-cards") : nullptr;
        keep = b ? find_named(b, "option-cards") : nullptr;
        return order && keep && find_named(keep, "option-card-2");
    }));
    QQuickItem* similar = find_named(order, "option-card-1");
    ASSERT_TRUE(similar);
    EXPECT_DOUBLE_EQ(similar->opacity(), 0.5);
    EXPECT_TRUE(similar->property("disabled").toBool());
    QQuickItem* random = find_named(order, "option-card-0");
    ASSERT_TRUE(random);
    EXPECT_FALSE(random->property("disabled").toBool());
    EXPECT_TRUE(random->property("isSelected").toBool());
    struct Case {
        int card;
        const char* title;
        const char* description;
    };
    // Each card says what its mode does: the list the queue came from, then
    // the library; or the whole library by when tracks were last heard.
    for (const Case& c :
         {Case{0, "Off", "When the queue ends, playback stops"},
          Case{1, "Continue",
               "When the queue ends, carry on down the list it was started from, then "
               "through the rest of the library"},
          Case{2, "Weighted",
               "When the queue ends, keep drawing from the whole library, never-played "
               "tracks first and recently heard ones last"}}) {
        QQuickItem* card = find_named(keep, QStringLiteral("option-card-%1").arg(c.card));
        ASSERT_TRUE(card) << c.card;
        QQuickItem* title = find_named(card, "card-title");
        QQuickItem* description = find_named(card, "card-description");
        ASSERT_TRUE(title && description);
        EXPECT_EQ(title->property("text").toString(), QLatin1String(c.title));
        EXPECT_EQ(description->property("text").toString(), QLatin1String(c.description));
    }
    activate(find_named(keep, "option-card-2"));
    EXPECT_EQ(player.settings().session.continuation, core::ContinuationMode::weighted);
    EXPECT_TRUE(wait_until([&] {
        QQuickItem* b = shown_row(QStringLiteral("|settings-playback-keep-playing"));
        QQuickItem* card = b ? find_named(b, "option-card-2") : nullptr;
        return card && card->property("isSelected").toBool();
    }));
    player.set_continuation(core::ContinuationMode::off);
}

TEST_F(SettingsPagesView, ALanguageTypedIntoThePickerRetitlesThePageAndIsStored) {
    core::update_settings([](core::Settings& s) { s.language.reset(); });
    controller->selectPage(int(SettingsPage::Appearance));
    QQuickItem* field = nullptr;
    ASSERT_TRUE(wait_until([&] {
        field = find_named(window.get(), "app-language");
        return field && field->isVisible() && field->width() > 0;
    }));
    EXPECT_EQ(field->property("label").toString(), QStringLiteral("(System Language)"));
    QQuickItem* picker = field->parentItem();
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "pressed"));
    ASSERT_TRUE(wait_until([&] { return picker->property("opened").toBool(); }));
    // Typed as a user would, then Enter takes the one match.
    for (char c : std::string_view("Deutsch")) QTest::keyClick(window.get(), c);
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(wait_until([&] { return core::load_settings().language == "de"; }));
    EXPECT_EQ(i18n::current_locale_code(), "de");
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* now = find_named(window.get(), "app-language");
        return now && now->property("label").toString().endsWith(QStringLiteral(" Deutsch"));
    }));
    // The page's own texts follow: the row reads in German.
    const auto* row = [&]() -> const panel_api::SettingsItems::Item* {
        for (const auto& it : controller->shown().items())
            if (it.key.endsWith(QStringLiteral("|settings-language"))) return &it;
        return nullptr;
    }();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->row.label, "Sprache");
    core::set_language(std::nullopt);
    core::update_settings([](core::Settings& s) { s.language.reset(); });
    i18n::select_locale(std::string("en-CA"));
}

// A page reads in the sizes of its kit: a row drawn by the window itself
// labels itself as the kit's rows around it do, and the segments and the
// language list read in the select field's small text, as the fields and
// buttons beside them do.
TEST_F(SettingsPagesView, EveryRowAndChoiceReadsAtTheSizeOfItsKin) {
    const auto px = [](QQuickItem* item) {
        return item ? item->property("font").value<QFont>().pixelSize() : -1;
    };
    const auto label_in = [&](const char* tail) {
        QQuickItem* row = shown_row(QString::fromLatin1(tail));
        return row ? find_named(row, "label") : nullptr;
    };
    controller->selectPage(int(SettingsPage::Playback));
    QQuickItem *live = nullptr, *restore = nullptr;
    ASSERT_TRUE(wait_until([&] {
        live = label_in("|settings-playback-live-buffer");
        restore = label_in("|settings-playback-restore-last-session");
        return live && restore;
    }));
    EXPECT_GT(px(restore), 0);
    EXPECT_EQ(px(live), px(restore)) << "Live Buffer beside Restore Last Session";

    controller->selectPage(int(SettingsPage::Appearance));
    QQuickItem *field = nullptr, *theme = nullptr;
    ASSERT_TRUE(wait_until([&] {
        field = find_named(window.get(), "app-language");
        theme = shown_row(QStringLiteral("|settings-appearance-theme"));
        return field && field->width() > 0 && theme && find_named(theme, "segment-label");
    }));
    const int small = px(find_named(field, "select-label"));
    EXPECT_GT(small, 0);
    EXPECT_LT(small, px(restore));
    int segments = 0;
    const std::function<void(QQuickItem*)> each_segment = [&](QQuickItem* item) {
        if (item->objectName() == QLatin1String("segment-label")) {
            ++segments;
            EXPECT_EQ(px(item), small) << item->property("text").toString().toStdString();
        }
        for (QQuickItem* child : item->childItems()) each_segment(child);
    };
    each_segment(theme);
    EXPECT_EQ(segments, 3) << "Dark, Light and System";
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "pressed"));
    QQuickItem *row = nullptr, *input = nullptr;
    ASSERT_TRUE(wait_until([&] {
        row = find_named(window.get(), "search-picker-row-1");
        input = find_named(window.get(), "search-picker-input");
        return row && input && row->isVisible();
    }));
    EXPECT_EQ(px(find_named(row, "row-label")), small) << "the list reads as its field";
    EXPECT_EQ(px(input), small);
    QTest::keyClick(window.get(), Qt::Key_Escape);
}

TEST_F(SettingsPagesView, TheMcpPageShowsTheConfigurationAsACodeBlock) {
    controller->selectPage(int(SettingsPage::Mcp));
    QQuickItem* config = nullptr;
    ASSERT_TRUE(wait_until([&] { return (config = find_named(window.get(), "mcp-config")); }));
    EXPECT_TRUE(config->property("text").toString().contains(QStringLiteral("```json")));
    EXPECT_TRUE(
        config->property("text").toString().contains(QString::fromStdString(mcp_client_config())));
    EXPECT_GT(config->height(), 40);
}

// A code line wider than its block (a long install or socket path at the
// window's narrowest) shows inside the block only, with a bar under it, and
// scrolls sideways until its end is in sight.
TEST_F(SettingsPagesView, ACodeLineWiderThanItsBlockScrollsIntoSight) {
    QQuickItem* row = lone_row(R"(
    SettingsCodeBlock {
        objectName: "row-under-test"
        width: 300
        host: ({ label: "Client Config", description: "", small: Theme.fontPx * 0.75,
                 extra: { name: "cfg", markdown: "```json\n{\n  \"command\": \"/opt/a-rather-long-folder/another-long-folder/and-one-more/zyv-mcp\"\n}\n```" } })
    })");
    ASSERT_TRUE(row) << errors.toStdString();
    auto* shown = qobject_cast<QQuickWindow*>(lone.get());
    QQuickItem* code = find_named(row, QStringLiteral("cfg"));
    ASSERT_TRUE(code);
    ASSERT_TRUE(wait_until([&] { return code->width() > 0; }));
    // What shows of the text: the nearest clipping item around it.
    QQuickItem* clip = code->parentItem();
    while (clip && clip != row && !clip->clip()) clip = clip->parentItem();
    ASSERT_TRUE(clip && clip != row) << "nothing keeps the text inside the block";
    const QRectF view = within(row, clip);
    EXPECT_GE(view.left(), 0);
    EXPECT_LE(view.right(), row->width());
    const auto text_in_row = [&] { return within(row, code); };
    ASSERT_GT(code->implicitWidth(), view.width()) << "the case needs a line wider than the block";
    EXPECT_EQ(text_in_row().left(), view.left());
    QQuickItem* bar = find_named(row, QStringLiteral("cfg-hscroll"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->height(), 0);
    const QRectF bar_at = within(row, bar);
    EXPECT_GE(bar_at.top(), within(row, code).top() + code->implicitHeight() - 1)
        << "the bar covers the text";
    EXPECT_LE(bar_at.bottom(), row->height());
    // The bar's handle dragged to the bar's right end.
    QQuickItem* handle = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(handle);
    ASSERT_LT(handle->width(), bar->width()) << "the handle shows the whole line";
    const QPoint grab =
        handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const QPoint end = bar->mapToScene(QPointF(bar->width() + 20, bar->height() / 2)).toPoint();
    QTest::mousePress(shown, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 10; ++step) QTest::mouseMove(shown, grab + (end - grab) * step / 10);
    QTest::mouseRelease(shown, Qt::LeftButton, {}, end);
    EXPECT_TRUE(wait_until([&] { return text_in_row().right() <= view.right() + 0.5; }))
        << "the line's end stays out of sight";
    EXPECT_GE(text_in_row().right(), view.right() - 0.5) << "scrolled past the end";
}

// The scrobble threshold reads a whole percent, steps by 2.5 % on the keys
// and takes a typed percent as typed: 37,5 is 0.375, not 38 %.
TEST_F(SettingsPagesView, ATypedThresholdGoesOnAsTypedAndReadsAWholePercent) {
    core::update_settings([](core::Settings& s) { s.scrobbling = true; });
    scrobbler.set_threshold(0.5f);
    controller->selectPage(int(SettingsPage::Integrations));
    const QString tail = QStringLiteral("|settings-integrations-scrobble-threshold");
    QQuickItem* slider = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* row = shown_row(tail);
        slider = row ? find_named(row, "slider") : nullptr;
        return slider && find_named(slider, "value-box") &&
               find_named(slider, "value-box")->width() > 0;
    }));
    EXPECT_EQ(find_named(slider, "readout")->property("text").toString(), "50%");
    EXPECT_DOUBLE_EQ(slider->property("step").toDouble(), 0.025);
    QQuickItem* box = find_named(slider, "value-box");
    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                      box->mapToScene(QPointF(box->width() / 2, box->height() / 2)).toPoint());
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* field = find_named(slider, "value-field");
        return field && field->hasActiveFocus();
    }));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    for (char c : std::string_view("37,5")) QTest::keyClick(window.get(), c);
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(wait_until([&] { return scrobbler.threshold() == 0.375f; }))
        << scrobbler.threshold();
    EXPECT_TRUE(wait_until([&] {
        QQuickItem* row = shown_row(tail);
        QQuickItem* readout = row ? find_named(row, "readout") : nullptr;
        return readout && readout->property("text").toString() == QLatin1String("38%");
    }));
}

// The capture caveat is the one note of the Radio page drawn at three
// quarters of its colour; the stations' intro beside it is drawn whole.
TEST_F(SettingsPagesView, TheCaptureCaveatIsDrawnFainterThanTheNotesBesideIt) {
    core::update_settings([](core::Settings& s) { s.capture.enabled = true; });
    playback::streams::set_capture_streams_enabled(true);
    controller->selectPage(int(SettingsPage::Radio));
    QQuickItem *caveat = nullptr, *intro = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* c = shown_row(QStringLiteral("|settings-playback-capture-caveat"));
        QQuickItem* i = shown_row(QStringLiteral("|settings-sources-stations-intro"));
        caveat = c ? find_named(c, "note") : nullptr;
        intro = i ? find_named(i, "note") : nullptr;
        return caveat && intro;
    }));
    EXPECT_DOUBLE_EQ(caveat->opacity(), 0.75);
    EXPECT_DOUBLE_EQ(intro->opacity(), 1.0);
    playback::streams::set_capture_streams_enabled(false);
    core::update_settings([](core::Settings& s) { s.capture.enabled = false; });
}

// A folder the user approved and switched on, unfolded on the Plugins page;
// the service is not started, so nothing runs it. Only a folder made here
// is taken away, as the fixture goes.
void SettingsPagesView::echo_plugin() {
    namespace fs = std::filesystem;
    const fs::path folder = core::plugins_dir() / "echo-py";
    const bool made = !fs::exists(folder);
    fs::create_directories(folder);
    made_plugin = std::shared_ptr<void>(nullptr, [made, folder](void*) {
        std::error_code ec;
        if (made && folder.filename() == "echo-py") fs::remove_all(folder, ec);
    });
    fs::copy_file(fs::path(ZYV_SOURCE_DIR) / "tests/fixtures/plugins/echo-py/echo.py",
                  folder / "echo.py", fs::copy_options::overwrite_existing);
    std::ofstream(folder / "plugin.json") << R"({"id": "echo-py", "name": "Echo", "version": "1.0",
        "api": 1, "entry": {"script": {"path": "echo.py", "interpreter": "python3"}},
        "capabilities": {"source": {"label": "Echo"}},
        "config_schema": {"properties": {"token": {"type": "string", "format": "password"}}}})";
    const auto digest = zyv::plugins::folder_digest(folder);
    ASSERT_TRUE(digest);
    core::approve_plugin("echo-py", *digest);
    core::update_settings([](core::Settings& s) {
        s.plugins_enabled = true;
        core::PluginRecord r;
        r.id = "echo-py";
        r.enabled = true;
        r.hash = "stored";
        r.config = core::Json::parse(R"({"token": "hunter2"})");
        s.accounts.plugins = {r};
    });
    core::set_plugins_enabled(true);
    controller->record().plugins.expanded.insert("echo-py");
    controller->selectPage(int(SettingsPage::Plugins));
}

// Its version and its standing are secondary text: the text colour at three
// quarters, as the name beside them is drawn whole.
TEST_F(SettingsPagesView, APluginsVersionAndStandingAreTheTextAtThreeQuarters) {
    ASSERT_NO_FATAL_FAILURE(echo_plugin());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_until([&] {
        return (row = find_named(window.get(), "r|9|settings-page-plugins|plugin-echo-py"));
    }));
    QQuickItem* name = find_named(row, "list-row-name");
    ASSERT_TRUE(name);
    for (const char* part : {"byline", "kind"}) {
        SCOPED_TRACE(part);
        QQuickItem* text = find_named(row, part);
        ASSERT_TRUE(text);
        EXPECT_TRUE(text->isVisible());
        EXPECT_EQ(text->property("color").value<QColor>(), name->property("color").value<QColor>());
        EXPECT_DOUBLE_EQ(text->opacity(), 0.75);
    }
    EXPECT_EQ(find_named(row, "byline")->property("text").toString(), "1.0");
    EXPECT_EQ(find_named(row, "kind")->property("text").toString(), "On");
}

TEST_F(SettingsPagesView, APluginEntryDrawsItsSwitchAndMasksItsPassword) {
    ASSERT_NO_FATAL_FAILURE(echo_plugin());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(wait_until([&] {
        return (row = find_named(window.get(), "r|9|settings-page-plugins|plugin-echo-py"));
    }));
    EXPECT_TRUE(find_named(row, "plugin-fold-echo-py"));
    EXPECT_TRUE(find_named(row, "plugin-remove-echo-py"));
    EXPECT_TRUE(find_named(row, "plugin-developer-button-echo-py"));
    QQuickItem* toggle = find_named(row, "plugin-switch-echo-py");
    ASSERT_TRUE(toggle);
    EXPECT_TRUE(toggle->property("on").toBool());

    QQuickItem* token = nullptr;
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* option =
            find_named(window.get(), "r|9|settings-page-plugins|plugin-echo-py-config-token");
        return option && (token = find_named(option, "input:token"));
    }));
    EXPECT_EQ(token->property("echoMode").toInt(), 2) << "a password is masked";
    EXPECT_EQ(token->property("text").toString(), "hunter2")
        << "held, drawn hidden, so typing edits it";
    // The header, the option and the figures are one box, in the order drawn.
    std::vector<std::string> boxes;
    for (const auto& it : controller->shown().items())
        if (it.key.contains(QStringLiteral("|plugin-echo-py")))
            boxes.push_back(
                controller->shown().extra(it.key).value("box").toString().toStdString());
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes.front(), "top");
    EXPECT_EQ(boxes.back(), "bottom");
    for (std::size_t i = 1; i + 1 < boxes.size(); ++i) EXPECT_EQ(boxes[i], "middle") << i;

    // The switch turns it off at once, and the entry folds away.
    activate(toggle);
    ASSERT_TRUE(wait_until([&] {
        QQuickItem* now = find_named(window.get(), "r|9|settings-page-plugins|plugin-echo-py");
        QQuickItem* t = now ? find_named(now, "plugin-switch-echo-py") : nullptr;
        return t && !t->property("on").toBool();
    }));
    EXPECT_FALSE(core::load_settings().accounts.plugins[0].enabled);
    // The list lets go of a row's item once the row is gone from its model.
    EXPECT_TRUE(wait_until([&] {
        return !find_named(window.get(), "r|9|settings-page-plugins|plugin-echo-py-config-token");
    }));
}

// Every row of every page is as tall the moment it is made as it stays. The
// page's list makes a row above what shows by the height it reads when made;
// a row whose layout grew in the next pass (texts wrapping at the width the
// layout hands them) was dropped and made again, short, within that same
// pass, without end: scrolled up over the backdrop's "No presets found" row
// or the missing-fonts note, the window grew by gigabytes and froze.
TEST_F(SettingsPagesView, EveryRowIsAsTallWhenMadeAsAfterItsLayout) {
    const core::BackdropVisualConfig kept = core::backdrop_visual_config();
    core::BackdropVisualConfig on = kept;
    on.look.enabled = true;
    core::set_backdrop_visual_config(on);
    BackdropHooks hooks;
    hooks.has_presets = [] { return false; };
    set_backdrop_hooks(std::move(hooks));

    // The page's own width for a row: the list's 20 px margins inside 720.
    ASSERT_TRUE(lone_row(R"(
        Item {
            id: host
            objectName: "row-under-test"
            anchors.fill: parent
            Component { id: maker; SettingsWindowItem { width: 480; settings: controller } }
            // The delegate's own roles; the rest it reads through `model`.
            readonly property var required: ["itemKey", "isSection", "kind", "label",
                "description", "value", "min", "max", "unit", "choices", "sides", "split",
                "resettable", "text", "icon", "buttons", "pageTitle", "first", "extra"]
            property var made: []
            // The height a row reads as it is made, before any layout pass.
            function make(roles) {
                const given = {model: roles}
                for (const name of required) given[name] = roles[name]
                const row = maker.createObject(host, given)
                if (row === null) return -1
                made.push(row)
                return row.implicitHeight
            }
            function clear() {
                for (const row of made) row.destroy()
                made = []
            }
        })"))
        << errors.toStdString();
    QQuickItem* host = find_named(qobject_cast<QQuickWindow*>(lone.get()), "row-under-test");
    const auto& items = controller->shown();
    const QHash<int, QByteArray> names = items.roleNames();
    std::size_t checked = 0;
    // Makes every shown row, then lays them out and compares.
    const auto check_shown = [&] {
        std::vector<std::pair<QString, double>> born;
        for (int i = 0; i < items.rowCount({}); ++i) {
            QVariantMap roles;
            for (auto it = names.begin(); it != names.end(); ++it)
                roles.insert(QString::fromUtf8(it.value()), items.data(items.index(i), it.key()));
            QVariant height;
            ASSERT_TRUE(QMetaObject::invokeMethod(host, "make", Q_RETURN_ARG(QVariant, height),
                                                  Q_ARG(QVariant, roles)));
            const QString key = roles.value(QStringLiteral("itemKey")).toString();
            ASSERT_GE(height.toDouble(), 0) << key.toStdString() << " was not made";
            born.emplace_back(key, height.toDouble());
        }
        test::grab_window(qobject_cast<QQuickWindow*>(lone.get()));
        const auto made = host->property("made").value<QVariantList>();
        ASSERT_EQ(made.size(), qsizetype(born.size()));
        for (std::size_t i = 0; i < born.size(); ++i) {
            auto* row = qobject_cast<QQuickItem*>(made[qsizetype(i)].value<QObject*>());
            ASSERT_TRUE(row);
            EXPECT_EQ(born[i].second, row->implicitHeight()) << born[i].first.toStdString();
            ++checked;
        }
        QMetaObject::invokeMethod(host, "clear");
    };
    controller->set_ai_shown(true);
    for (const SettingsPage page : listed_pages(true)) {
        controller->set_page(page);
        SCOPED_TRACE(controller->title().toStdString());
        check_shown();
    }
    // A search over every page adds each page's head over its rows.
    {
        SCOPED_TRACE("a search over every page");
        controller->set_search_text("e");
        ASSERT_TRUE(controller->searching());
        check_shown();
        controller->set_search_text("");
    }
    // The backdrop's note row was among them.
    controller->set_page(SettingsPage::Appearance);
    EXPECT_TRUE(items.find(QStringLiteral(
        "r|0|settings-appearance-section-milkdrop|settings-appearance-milkdrop-preset")));
    EXPECT_GT(checked, 100u);
    set_backdrop_hooks({});
    core::set_backdrop_visual_config(kept);
}

}  // namespace
}  // namespace zyv::settings_window
