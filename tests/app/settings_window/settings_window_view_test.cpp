// The settings window's view over its controller on a real display: the
// page list and its entries, a click on a page showing that page's rows,
// a search dimming the pages without matches, and the confirmation layer
// taking Escape.

#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "app/settings_window/settings_window.h"
#include "app/workspaces/package_store.h"
#include "core/settings/paths.h"
#include "core/store/settings_store.h"
#include "design/palette.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "panel_kit/kit.h"
#include "panel_kit/kit_test_support.h"
#include "playback/streams/icy.h"
#include "ui_test_support.h"

namespace zyv::settings_window {
namespace {

QQuickItem* find(QObject* root, const QString& name) {
    if (auto* w = qobject_cast<QQuickWindow*>(root)) root = w->contentItem();
    if (root->objectName() == name) return qobject_cast<QQuickItem*>(root);
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (auto* child : item->childItems())
            if (auto* f = find(child, name)) return f;
    return nullptr;
}

int count_named(QQuickItem* root, const QString& prefix, bool visible_only = true) {
    int n = (root->objectName().startsWith(prefix) && (!visible_only || root->isVisible())) ? 1 : 0;
    for (auto* child : root->childItems()) n += count_named(child, prefix, visible_only);
    return n;
}

bool wait_for(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 10000);
}

class SettingsWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        core::update_settings([](core::Settings& s) { s.ai_enabled = false; });
        panel_kit::install_kit(engine);
        controller = std::make_unique<SettingsWindow>(panel_api::PanelContext{}, WindowSeams{});
        engine.rootContext()->setContextProperty("controller", controller.get());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
            "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
            "Window { width: 720; height: 520; color: Theme.bgRoot\n"
            "SettingsWindowView { settings: controller } }",
            QUrl("qrc:/zyv-test/Settings.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        ASSERT_FALSE(test::grab_first_frame(window.get()).isNull());
    }
    void TearDown() override {
        window.reset();
        controller.reset();
    }
    void click(QQuickItem* item) {
        QTest::mouseClick(
            window.get(), Qt::LeftButton, {},
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    QQmlEngine engine;
    std::unique_ptr<SettingsWindow> controller;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(SettingsWindowView, APageClickedInTheListShowsItsRows) {
    QQuickItem* nav = find(window.get(), "settings-nav");
    ASSERT_TRUE(nav);
    EXPECT_EQ(count_named(nav, "nav:", false), 14);
    QQuickItem* library = find(window.get(), "nav:Library");
    ASSERT_TRUE(library);
    click(library);
    ASSERT_TRUE(wait_for([&] { return controller->record().page == SettingsPage::Library; }));
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    ASSERT_TRUE(wait_for([&] {
        return find(page, "s|5|settings-library-section-sources") &&
               find(page, "r|5|settings-library-section-sources|settings-library-merge-case");
    }));
    EXPECT_TRUE(find(window.get(), "settings-link-0"));
    EXPECT_TRUE(find(window.get(), "settings-link-1"));
}

// Below the title bar of a bare window the page is shorter than nothing
// until the window has its size: no warning, and nothing made beyond it.
TEST_F(SettingsWindowView, APageWithoutRoomUnderTheTitleBarWarnsOfNothing) {
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
        "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
        "Window { width: 720; height: 16; color: Theme.bgRoot\n"
        "Item { anchors.fill: parent; anchors.topMargin: 32\n"
        "SettingsWindowView { settings: controller } } }",
        QUrl("qrc:/zyv-test/ShortSettings.qml"));
    std::unique_ptr<QQuickWindow> shorter(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(shorter) << component.errorString().toStdString();
    ASSERT_FALSE(test::grab_first_frame(shorter.get()).isNull());
    QQuickItem* page = find(shorter.get(), "settings-page");
    ASSERT_TRUE(page);
    EXPECT_LT(page->height(), 0);
    EXPECT_EQ(page->property("cacheBuffer").toInt(), 0);
}

TEST_F(SettingsWindowView, EnterOnAFocusedPageRowOpensItAndTheRowKeepsTheFocus) {
    QQuickItem* library = find(window.get(), "nav:Library");
    ASSERT_TRUE(library);
    library->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window.get(), Qt::Key_Return);
    ASSERT_TRUE(wait_for([&] { return controller->record().page == SettingsPage::Library; }));
    QQuickItem* focused = window->activeFocusItem();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->objectName().toStdString(), "nav:Library");
    // Tab goes on from there, not from the top of the window.
    QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName().toStdString(), "nav:Playback");
}

// Tab stops on every drop-down of a page as on its other controls: the
// Language and Font pickers, the Output Device select.
TEST_F(SettingsWindowView, TabStopsOnThePagesDropDowns) {
    // The names of the drop-downs Tab stops on, from the page list's last
    // row through one round of the page.
    auto drop_downs_reached = [&](const char* last_nav) {
        QQuickItem* start = find(window.get(), last_nav);
        EXPECT_TRUE(start);
        if (!start) return std::set<std::string>{};
        start->forceActiveFocus(Qt::TabFocusReason);
        std::set<std::string> reached;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(window.get(), Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            if (!focused) break;
            reached.insert(focused->objectName().toStdString());
        }
        return reached;
    };
    const auto appearance = drop_downs_reached("settings-link-1");
    EXPECT_TRUE(appearance.contains("app-language"));
    EXPECT_TRUE(appearance.contains("app-font"));
    controller->selectPage(int(SettingsPage::Audio));
    ASSERT_TRUE(wait_for([&] { return find(window.get(), "output-device"); }));
    EXPECT_TRUE(drop_downs_reached("settings-link-1").contains("output-device"));
}

// Tab goes on from the last control in sight into the rows below it, each
// brought into sight as it takes the focus: the page makes only a little
// beyond what shows, and more as it scrolls.
TEST_F(SettingsWindowView, TabGoesOnPastTheFoldIntoTheRowsBelow) {
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    auto* content = page->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(content);
    // The row an item is in: the page's child that holds it.
    auto row_of = [&](QQuickItem* item) -> QQuickItem* {
        while (item && item->parentItem() != content) item = item->parentItem();
        return item;
    };
    // The fold in the list's own lengths, the page at its top.
    const qreal fold = page->property("contentY").toReal() + page->height();
    QQuickItem* start = find(window.get(), "settings-link-1");
    ASSERT_TRUE(start);
    start->forceActiveFocus(Qt::TabFocusReason);
    std::set<QString> below;  // rows entered that began below the fold
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        ASSERT_TRUE(focused);
        QQuickItem* row = row_of(focused);
        if (!row) continue;
        if (row->y() >= fold) below.insert(row->objectName());
        const qreal top = focused->mapToItem(page, QPointF(0, 0)).y();
        EXPECT_GE(top, 0) << focused->objectName().toStdString();
        EXPECT_LE(top + focused->height(), page->height()) << focused->objectName().toStdString();
    }
    EXPECT_GE(below.size(), 3u);
}

TEST_F(SettingsWindowView, ASearchDimsPagesWithoutMatchesAndNoMatchSays) {
    controller->set_search_text("exclude");
    QQuickItem* appearance = nullptr;
    ASSERT_TRUE(wait_for([&] {
        appearance = find(window.get(), "nav:Appearance");
        return appearance && appearance->opacity() < 0.5 && find(window.get(), "g|5|");
    }));
    EXPECT_DOUBLE_EQ(find(window.get(), "nav:Library")->opacity(), 1.0);
    controller->set_search_text("nothing-is-called-this");
    QQuickItem* none = find(window.get(), "settings-no-matches");
    ASSERT_TRUE(none);
    ASSERT_TRUE(wait_for([&] { return none->isVisible(); }));
    EXPECT_EQ(none->property("text").toString().toStdString(),
              "Nothing matches \"nothing-is-called-this\"");

    // A search text wider than the content area, with and without spaces,
    // wraps inside it and runs neither over the page list nor off the edge.
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    for (const QString& text :
         {QString(90, QLatin1Char('x')), QStringLiteral("nothing here ").repeated(8).trimmed()}) {
        SCOPED_TRACE(text.toStdString());
        controller->set_search_text(text.toStdString());
        ASSERT_TRUE(wait_for([&] { return none->property("text").toString().contains(text); }));
        const QRectF area = page->mapRectToScene(QRectF(0, 0, page->width(), page->height()));
        const qreal painted = none->property("paintedWidth").toReal();
        const QPointF centre = none->mapToScene(QPointF(none->width() / 2, 0));
        EXPECT_GT(none->property("lineCount").toInt(), 1);
        EXPECT_GE(centre.x() - painted / 2, area.left());
        EXPECT_LE(centre.x() + painted / 2, area.right());
    }
}

// A search whose matches lie on pages scrolled out of the list's sight
// brings the entry it points at into sight: here the list was scrolled to
// its end and the one match is Appearance, its first entry.
TEST_F(SettingsWindowView, ASearchShowsTheEntryItPointsAtInThePageList) {
    QQuickItem* list = find(window.get(), "settings-nav");
    ASSERT_TRUE(list);
    // As short as the window goes, so that the list hides a few entries.
    window->resize(720, 400);
    ASSERT_TRUE(wait_for([&] { return window->contentItem()->height() == 400; }));
    qreal end = 0;
    ASSERT_TRUE(wait_for([&] {
        end = list->property("contentHeight").toReal() - list->height();
        return end > 100;
    })) << "the list scrolls by "
        << end;
    list->setProperty("contentY", end);
    controller->set_search_text("padding");
    QQuickItem* appearance = find(window.get(), "nav:Appearance");
    ASSERT_TRUE(appearance);
    ASSERT_TRUE(wait_for([&] { return find(window.get(), "nav:Audio")->opacity() < 0.5; }));
    ASSERT_DOUBLE_EQ(appearance->opacity(), 1.0) << "Appearance matches";
    const auto in_sight = [&] {
        const QRectF at = appearance->mapRectToItem(
            list, QRectF(0, 0, appearance->width(), appearance->height()));
        return at.top() >= -0.5 && at.bottom() <= list->height() + 0.5;
    };
    EXPECT_TRUE(wait_for(in_sight)) << "scrolled to " << list->property("contentY").toReal();

    // A change that leaves the same pages matching (a switch flipped on the
    // page) keeps the list where it was scrolled.
    controller->set_search_text("");
    ASSERT_TRUE(wait_for([&] { return find(window.get(), "nav:Audio")->opacity() == 1.0; }));
    QCoreApplication::processEvents();
    list->setProperty("contentY", end);
    controller->setValue(
        [&] {
            for (const auto& it : controller->shown().items())
                if (it.row.id == "settings-appearance-design-mode") return it.key;
            return QString();
        }(),
        0);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(list->property("contentY").toReal(), end) << "the list kept its place";
}

TEST_F(SettingsWindowView, TheConfirmationLayerCancelsOnEscapeAndTakesNoShift) {
    controller->ask({PendingConfirm::Kind::ClearMeasuredTempos, {}});
    QQuickItem* layer = find(window.get(), "settings-confirm");
    ASSERT_TRUE(layer);
    ASSERT_TRUE(wait_for([&] { return layer->isVisible() && layer->hasActiveFocus(); }));
    EXPECT_EQ(find(layer, "confirm-title")->property("text").toString().toStdString(),
              "Clear the measured tempos?");
    EXPECT_TRUE(find(layer, "Cancel"));
    EXPECT_TRUE(find(layer, "Clear"));
    QTest::keyClick(window.get(), Qt::Key_Escape, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->record().confirm);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(wait_for([&] { return !layer->isVisible(); }));
    EXPECT_FALSE(controller->record().confirm);

    // The dialog's own buttons answer too: Cancel closes it asking nothing.
    controller->ask({PendingConfirm::Kind::ClearMeasuredTempos, {}});
    ASSERT_TRUE(wait_for([&] { return layer->isVisible(); }));
    QQuickItem* cancel = find(layer, "Cancel");
    ASSERT_TRUE(cancel);
    click(cancel);
    ASSERT_TRUE(wait_for([&] { return !layer->isVisible(); }));
    EXPECT_FALSE(controller->record().confirm);
}

TEST_F(SettingsWindowView, TheAudioAndRadioPagesDrawTheirOwnElements) {
    controller->selectPage(int(SettingsPage::Audio));
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    // The page is longer than the window: each element once scrolled to.
    for (const char* name : {"transport-play", "callout:output-status", "output-rate"})
        ASSERT_TRUE(wait_for([&] {
            return test::scroll_to(page, [&] { return find(page, name); });
        })) << name;
    // Shared mode: the rate select opens no menu.
    QQuickItem* rate = find(page, "output-rate");
    ASSERT_TRUE(wait_for([&] { return rate->isVisible() && rate->opacity() < 1; }));
    controller->setValue(
        [&] {
            for (const auto& it : controller->shown().items())
                if (it.row.id == "settings-audio-exclusive-mode") return it.key;
            return QString();
        }(),
        1);
    ASSERT_TRUE(wait_for([&] {
        rate = find(page, "output-rate");
        return rate && rate->isVisible() && rate->opacity() == 1;
    }));
    ASSERT_TRUE((rate = test::scroll_to(page, [&] { return find(page, "output-rate"); })));
    // The field may lie below the fold: its press is what a click sends.
    QMetaObject::invokeMethod(rate, "pressed");
    QObject* menu = nullptr;
    ASSERT_TRUE(wait_for([&] {
        for (QQuickItem* up = rate; up && !menu; up = up->parentItem())
            menu = up->findChild<QObject*>("dropdown-menu:output-rate");
        return menu && menu->property("opened").toBool();
    }));
    QMetaObject::invokeMethod(menu, "close");
    // A drop-down wider than the room right of its select stays under it,
    // shifted in from the window's edge, not flipped to end at its left.
    QQuickItem* format = test::scroll_to(page, [&] { return find(page, "output-format"); });
    ASSERT_TRUE(format);
    QMetaObject::invokeMethod(format, "pressed");
    QObject* list = nullptr;
    QQuickItem* rows = nullptr;
    ASSERT_TRUE(wait_for([&] {
        for (QQuickItem* up = format; up && !list; up = up->parentItem())
            list = up->findChild<QObject*>("dropdown-menu:output-format");
        rows = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
        return list && list->property("opened").toBool() && rows && rows->width() > 0;
    }));
    const QRectF under = format->mapRectToScene(QRectF(0, 0, format->width(), format->height()));
    const auto drop = [&] { return rows->mapRectToScene(QRectF(0, 0, rows->width(), rows->height())); };
    ASSERT_TRUE(wait_for([&] {
        return drop().top() >= under.bottom() && drop().left() < under.right() &&
               drop().right() > under.left() + 1;
    })) << "menu " << drop().left() << ".." << drop().right() << ", the select " << under.left()
        << ".." << under.right();
    QMetaObject::invokeMethod(list, "close");

    core::update_settings([](core::Settings& s) { s.capture.enabled = true; });
    playback::streams::set_capture_streams_enabled(true);
    controller->selectPage(int(SettingsPage::Radio));
    for (const char* name :
         {"field:settings-sources-stations-url-placeholder", "add-station", "capture-pattern"})
        ASSERT_TRUE(wait_for([&] {
            return test::scroll_to(page, [&] { return find(page, name); });
        })) << name;
    playback::streams::set_capture_streams_enabled(false);
    core::update_settings([](core::Settings& s) { s.capture.enabled = false; });
}

// With nothing routed the screen shader takes the signals in pool order: its
// block says so, and not also that every slot reads zero.
TEST_F(SettingsWindowView, TheScreenShadersEmptyRoutesShowOneNoteNotTwo) {
    controller->selectPage(int(SettingsPage::Shader));
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    auto overlay = [&](int on) {
        for (const auto& it : controller->shown().items())
            if (it.row.id == "settings-shader-overlay-enabled") controller->setValue(it.key, on);
    };
    overlay(1);
    ASSERT_TRUE(wait_for(
        [&] { return test::scroll_to(page, [&] { return find(page, "shader-legacy-note"); }); }));
    QQuickItem* legacy = find(page, "shader-legacy-note");
    ASSERT_TRUE(legacy);
    QQuickItem* block = legacy->parentItem();
    ASSERT_TRUE(block);
    EXPECT_TRUE(legacy->isVisible());
    QQuickItem* empty = find(block, "route-editor-empty");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->isVisible());
    overlay(0);
}

// The Workspace page's own rows draw, and a row's chevron opens its card.
TEST_F(SettingsWindowView, AWorkspaceRowsChevronOpensItsCard) {
    core::WorkspaceBundle bundle;
    bundle.name = "view-Card";
    ASSERT_TRUE(workspaces::save_workspace_bundle(core::workspaces_dir(), bundle));
    controller->selectPage(int(SettingsPage::Workspace));
    QQuickItem* row = nullptr;
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    ASSERT_TRUE(wait_for(
        [&] { return test::scroll_to(page, [&] { return find(window.get(), "hint-line"); }); }));
    ASSERT_TRUE(wait_for([&] {
        return (row = test::scroll_to(page, [&] {
                    return find(
                        window.get(),
                        "r|14|settings-workspace-section-workspaces|workspace-row:view-Card");
                }));
    }));
    // The stored package lists below the fold, after the built-in ones: the
    // chevron's own signal stands for the click.
    QQuickItem* chevron = find(row, "chevron");
    ASSERT_TRUE(chevron);
    ASSERT_TRUE(QMetaObject::invokeMethod(chevron, "activated"));
    ASSERT_TRUE(wait_for([&] { return controller->record().expanded_workspace.has_value(); }));
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* field =
            test::scroll_to(page, [&] { return find(window.get(), "field:card:author"); });
        return field && field->isVisible();
    }));
    std::filesystem::remove(core::workspaces_dir() / "view-Card.json");

    PendingConfirm apply{PendingConfirm::Kind::ApplyWorkspace, {}, "view-Card", {}, false};
    apply.summary.byline = "by Ann";
    apply.summary.screen_shader = "It brings a whole-window shader";
    controller->ask(apply);
    QQuickItem* hint = nullptr;
    ASSERT_TRUE(wait_for([&] {
        hint = find(window.get(), "confirm-hint");
        return hint && hint->isVisible();
    }));
    EXPECT_TRUE(find(window.get(), "Without Shaders") == nullptr);
}

// The texts the kit's hint line under `line` shows as chips, in order, and
// how many words it shows beside them.
std::pair<QStringList, int> hint_pieces(QQuickItem* line) {
    QStringList chips;
    int words = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName().startsWith("hint-word-")) ++words;
        if (item->objectName().startsWith("hint-chip-"))
            for (auto* child : item->childItems())
                if (child->isVisible() && !child->property("text").toString().isEmpty())
                    chips << child->property("text").toString();
        for (auto* child : item->childItems()) walk(child);
    };
    walk(line);
    return {chips, words};
}

// The Workspace page's presets hint and the apply question's shader hint are
// the kit's hint lines: the menu entries and keys as its chips, the text
// between them in words, so that a narrow page wraps between words.
TEST_F(SettingsWindowView, TheWorkspaceHintsAreTheKitsHintLines) {
    controller->selectPage(int(SettingsPage::Workspace));
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    QQuickItem* line = nullptr;
    ASSERT_TRUE(wait_for(
        [&] { return (line = test::scroll_to(page, [&] { return find(page, "hint-line"); })); }));
    const auto [chips, words] = hint_pieces(line);
    EXPECT_EQ(chips, (QStringList{QString::fromStdString(i18n::tr("workspace-context-add-panel")),
                                  QString::fromStdString(i18n::tr("menu-panels-presets"))}));
    EXPECT_GT(words, 3) << "the three texts between the chips, word by word";

    PendingConfirm apply{PendingConfirm::Kind::ApplyWorkspace, {}, "view-Hint", {}, false};
    apply.summary.screen_shader = "It brings a whole-window shader";
    controller->ask(apply);
    QQuickItem* hint = nullptr;
    ASSERT_TRUE(wait_for([&] {
        hint = find(window.get(), "confirm-hint");
        return hint && hint->isVisible();
    }));
    const auto [keys, between] = hint_pieces(hint);
    EXPECT_FALSE(keys.isEmpty()) << "its keys as the kit's chips";
    EXPECT_GT(between, keys.size());
}

TEST_F(SettingsWindowView, TheColourGridDrawsEveryRoleAndAPickKeepsItsPicker) {
    // The Appearance page is the first one shown; the grid is at its end.
    QQuickItem* grid = nullptr;
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    ASSERT_TRUE(wait_for([&] {
        grid = test::scroll_to(page, [&] { return find(window.get(), "palette-grid"); });
        return grid && count_named(grid, "cell:") == 25;
    }));
    // Each group's name is the kit's group caption: small, muted, 8 px below
    // what stands before it.
    for (const char* group : {"Core", "Surfaces", "Tints", "Ink"}) {
        QQuickItem* caption = find(grid, QString("group-label:") + group);
        ASSERT_TRUE(caption) << group;
        EXPECT_TRUE(QString(caption->metaObject()->className()).startsWith("GroupLabel"))
            << group << " is drawn as " << caption->metaObject()->className();
        EXPECT_EQ(caption->property("topPadding").toReal(), 8) << group;
    }
    QQuickItem* accent = find(grid, "cell:accent");
    ASSERT_TRUE(accent);
    QQuickItem* picker = find(accent, "role-color");
    ASSERT_TRUE(picker && picker->isVisible());
    EXPECT_FALSE(find(accent, "role-swatch")->isVisible());
    // The kit's labelled line: the role's label 4 px after the picker, small,
    // in the muted text colour (no role of the app palette is emphasised).
    QQuickItem* label = find(accent, "line-label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("text").toString(), "Accent");
    EXPECT_NEAR(label->mapToItem(accent, QPointF(0, 0)).x() -
                    picker->mapToItem(accent, QPointF(picker->width(), 0)).x(),
                4, 0.5);
    const QVariant muted =
        QQmlExpression(qmlContext(label), label, QStringLiteral("Theme.textMuted")).evaluate();
    EXPECT_EQ(label->property("color").value<QColor>(), muted.value<QColor>());
    // A pick from the picker: the role is live and the same picker shows it.
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "picked", Q_ARG(QString, "#00ff00")));
    ASSERT_TRUE(wait_for([&] {
        return picker->property("color").value<QColor>() == QColor(QStringLiteral("#00ff00"));
    }));
    EXPECT_EQ(find(grid, "cell:accent"), accent);
    EXPECT_EQ(find(accent, "role-color"), picker);
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "cleared"));
    EXPECT_TRUE(wait_for([&] {
        return picker->property("color").value<QColor>() != QColor(QStringLiteral("#00ff00"));
    }));
    EXPECT_EQ(controller->record().palette, design::dark_palette());
}

TEST_F(SettingsWindowView, TheApplicationFontRowCarriesTheAppFontPicker) {
    // The Appearance page is the first one shown.
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    const QString row =
        QStringLiteral("r|0|settings-appearance-section-typography|settings-appearance-font");
    QQuickItem* font = nullptr;
    ASSERT_TRUE(wait_for([&] {
        font = test::scroll_to(page, [&] { return find(window.get(), row); });
        return font != nullptr;
    }));
    EXPECT_TRUE(find(font, "app-font"));
    EXPECT_FALSE(find(font, "panel-font"));
}

TEST_F(SettingsWindowView, EachAddSourceButtonOpensADropDownNamedAfterIt) {
    controller->selectPage(int(SettingsPage::Library));
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    for (const char* name : {"add-source-foot", "add-source"}) {
        const QString id = QString::fromLatin1(name);
        SCOPED_TRACE(id.toStdString());
        QQuickItem* button = nullptr;
        ASSERT_TRUE(wait_for([&] {
            button = test::scroll_to(page, [&] { return find(page, id); });
            return button != nullptr;
        }));
        QMetaObject::invokeMethod(button, "activated");
        QObject* menu = nullptr;
        ASSERT_TRUE(wait_for([&] {
            for (QQuickItem* up = button; up && !menu; up = up->parentItem())
                menu = up->findChild<QObject*>(QStringLiteral("dropdown-menu:") + id);
            return menu && menu->property("opened").toBool();
        }));
        QMetaObject::invokeMethod(menu, "close");
    }
}

// Another page opens at its top, not at the offset the last one was
// scrolled to.
TEST_F(SettingsWindowView, APageOpensAtItsTopWhateverTheLastOneWasScrolledTo) {
    QQuickItem* page = find(window.get(), "settings-page");
    ASSERT_TRUE(page);
    QQuickItem* grid = nullptr;
    ASSERT_TRUE(wait_for([&] {
        return (grid = test::scroll_to(page, [&] { return find(window.get(), "palette-grid"); }));
    }));
    ASSERT_GT(page->property("contentY").toReal(), 500);
    click(find(window.get(), "nav:Application"));
    ASSERT_TRUE(wait_for([&] { return controller->record().page == SettingsPage::Application; }));
    QQuickItem* head = nullptr;
    ASSERT_TRUE(wait_for([&] {
        head = find(page, "s|1|settings-application-section-ai");
        return head && head->isVisible();
    }));
    // The first section's head sits under the page's top margin.
    EXPECT_NEAR(head->mapToItem(page, QPointF(0, 0)).y(), 20, 1);
}

// The ffmpeg Test's verdict lands under the button; with the button at the
// bottom of the window the page scrolls to show it.
TEST_F(SettingsWindowView, TheFfmpegVerdictScrollsIntoSight) {
    std::string made = (std::filesystem::temp_directory_path() / "zyv-ffmpeg-view-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(made.data()));
    const std::filesystem::path dir = made, ffmpeg = dir / "ffmpeg";
    // Its own folder goes with it, a failed assertion too, checked by its prefix.
    struct Removal {
        std::filesystem::path dir;
        ~Removal() {
            std::error_code ec;
            if (dir.filename().string().starts_with("zyv-ffmpeg-view-"))
                std::filesystem::remove_all(dir, ec);
        }
    } removal{dir};
    std::ofstream(ffmpeg) << "#!/bin/sh\necho 'ffmpeg version 6.1  Copyright (c) the developers'\n";
    std::filesystem::permissions(ffmpeg, std::filesystem::perms::owner_all);
    core::update_settings([&](core::Settings& s) { s.convert.ffmpeg = ffmpeg.string(); });
    controller->selectPage(int(SettingsPage::Integrations));
    QQuickItem* page = find(window.get(), "settings-page");
    QString key;
    for (const auto& it : controller->shown().items())
        if (it.row.id == "settings-integrations-ffmpeg-binary") key = it.key;
    ASSERT_FALSE(key.isEmpty());
    QQuickItem* row = nullptr;
    ASSERT_TRUE(
        wait_for([&] { return (row = test::scroll_to(page, [&] { return find(page, key); })); }));
    // The row at the window's bottom edge, nothing of the page below it in sight.
    page->setProperty("contentY",
                      page->property("contentY").toReal() - page->height() + row->height() + 4);
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    controller->press(key, QStringLiteral("test"));
    ASSERT_TRUE(wait_for([&] { return controller->record().ffmpeg_verdict.has_value(); }));
    EXPECT_TRUE(controller->record().ffmpeg_verdict->works);
    EXPECT_TRUE(wait_for([&] {
        QQuickItem* verdict = nullptr;
        for (const auto& it : controller->shown().items())
            if (it.row.id == "ffmpeg-verdict") verdict = find(page, it.key);
        if (!verdict) return false;
        const qreal top = verdict->mapToItem(page, QPointF(0, 0)).y();
        return top >= 0 && top + verdict->height() <= page->height();
    }));
}

// At the window's smallest width the control socket's long path neither runs
// into its Copy button nor pushes Reveal off the row.
TEST_F(SettingsWindowView, TheSocketPathAndItsButtonsShareTheRowWithoutOverlap) {
    window->resize(560, 400);
    controller->selectPage(int(SettingsPage::Application));
    QString key;
    for (const auto& it : controller->shown().items())
        if (it.row.id == "settings-application-socket-path") key = it.key;
    ASSERT_FALSE(key.isEmpty());
    QQuickItem* page = find(window.get(), "settings-page");
    QQuickItem* row = nullptr;
    ASSERT_TRUE(
        wait_for([&] { return (row = test::scroll_to(page, [&] { return find(page, key); })); }));
    ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
    auto rect = [&](QQuickItem* item) {
        return QRectF(item->mapToItem(row, QPointF(0, 0)), QSizeF(item->width(), item->height()));
    };
    QQuickItem* copy = find(row, "copy");
    QQuickItem* reveal = find(row, "reveal");
    ASSERT_TRUE(copy && reveal);
    std::vector<QRectF> shown{rect(copy), rect(reveal)};
    for (const char* name : {"value", "value-below"})
        if (QQuickItem* value = find(row, name); value && value->isVisible()) {
            // What the text draws, which a cut-off text's box may not cover.
            const QRectF box = rect(value);
            shown.emplace_back(
                box.topLeft(),
                QSizeF(std::min(box.width(), value->property("contentWidth").toReal()),
                       box.height()));
        }
    ASSERT_EQ(shown.size(), 3u) << "the path shows once";
    for (const QRectF& r : shown) {
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), row->width() + 0.5);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].intersects(shown[j])) << i << " and " << j;
}

// In the window's opening width the Colors header's buttons, however long
// their language makes them, stay inside the page, clear of the title and of
// one another.
TEST_F(SettingsWindowView, TheColourHeaderButtonsStayInsideThePageInEveryLanguage) {
    for (const char* tag : {"en-CA", "de"}) {
        i18n::select_locale(std::string(tag));
        controller->selectPage(int(SettingsPage::Library));
        controller->selectPage(int(SettingsPage::Appearance));
        QString key;
        for (const auto& it : controller->shown().items())
            if (it.section &&
                it.key.endsWith(QStringLiteral("|settings-appearance-section-colors")))
                key = it.key;
        ASSERT_FALSE(key.isEmpty()) << tag;
        QQuickItem* page = find(window.get(), "settings-page");
        QQuickItem* head = nullptr;
        const QString song = QString::fromStdString(i18n::tr("panel-apply-song-theme"));
        ASSERT_TRUE(wait_for([&] {
            head = test::scroll_to(page, [&] { return find(page, key); });
            QQuickItem* b = head ? find(head, "song-theme") : nullptr;
            return b && b->property("label").toString() == song;
        })) << tag;
        ASSERT_TRUE(QQuickTest::qWaitForPolish(window.get()));
        QQuickItem* title = find(head, "section-title-text");
        ASSERT_TRUE(title) << tag;
        auto rect = [&](QQuickItem* item) {
            return QRectF(item->mapToItem(head, QPointF(0, 0)),
                          QSizeF(item->width(), item->height()));
        };
        const QRectF words(rect(title).topLeft(),
                           QSizeF(title->property("contentWidth").toReal(), title->height()));
        std::vector<QRectF> buttons;
        for (const char* id : {"inverse", "song-theme", "import", "export", "reset"}) {
            QQuickItem* b = find(head, id);
            ASSERT_TRUE(b && b->isVisible()) << tag << " " << id;
            const QRectF r = rect(b);
            EXPECT_GE(r.left(), 0) << tag << " " << id;
            EXPECT_LE(r.right(), head->width() + 0.5) << tag << " " << id;
            EXPECT_FALSE(r.intersects(words)) << tag << " " << id;
            for (const QRectF& other : buttons)
                EXPECT_FALSE(r.intersects(other)) << tag << " " << id;
            buttons.push_back(r);
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::settings_window
