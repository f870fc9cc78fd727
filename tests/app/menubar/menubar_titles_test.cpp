// The menubar's drawn row of titles: a named place per title where its text
// and ground are drawn, the active and hovered grounds, the underlined
// letter, and presses reported by title.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

#include <chrono>
#include <functional>
#include <memory>

#include "app/app_scene.h"
#include "app/workspace/menubar/menubar_controller.h"
#include "app/workspace/menubar/menubar_rows.h"
#include "app/workspace/menubar/menubar_titles.h"
#include "core/store/live_settings.h"
#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv {
namespace {

using workspace::MenubarTitles;

QVariantMap title(const QString& text, int index, bool active = false, int start = -1,
                  int length = 0) {
    QVariantMap t{
        {"text", text}, {"objectName", QString("menu-title-%1").arg(index)}, {"active", active}};
    if (start >= 0) {
        t["mnemonicStart"] = start;
        t["mnemonicLength"] = length;
    }
    return t;
}

class Titles : public ::testing::Test {
protected:
    void SetUp() override {
        install_app_qml(engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
            "Window { width: 640; height: 30; color: \"#000000\"\n"
            "  MenubarTitles { objectName: \"strip\"; height: 30 } }",
            QUrl("qrc:/zyv-test/Titles.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        strip = test::find_named<MenubarTitles>(window.get(), "strip");
        ASSERT_TRUE(strip);
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    }
    QQuickItem* place(int i) const {
        return test::find_named(window.get(), QString("menu-title-%1").arg(i));
    }
    QPoint centre(int i) const {
        QQuickItem* p = place(i);
        return p->mapToScene(QPointF(p->width() / 2, p->height() / 2)).toPoint();
    }
    QImage grab() const { return window->grabWindow().convertToFormat(QImage::Format_RGB32); }

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    MenubarTitles* strip = nullptr;
};

TEST_F(Titles, EachTitleHasANamedPlaceSizedToItsText) {
    strip->set_titles({title("File", 0), title("A much longer title", 1), title("Edit", 2)});
    ASSERT_TRUE(place(0) && place(1) && place(2));
    EXPECT_EQ(place(0)->x(), 0);
    EXPECT_DOUBLE_EQ(place(1)->x(), place(0)->width());
    EXPECT_DOUBLE_EQ(place(2)->x(), place(1)->x() + place(1)->width());
    EXPECT_GT(place(1)->width(), 2 * place(0)->width()) << "wider with its text";
    EXPECT_GT(place(0)->width(), 24) << "the text and its margin";
    EXPECT_EQ(place(1)->height(), 30);
    EXPECT_DOUBLE_EQ(strip->implicitWidth(), place(2)->x() + place(2)->width());
    EXPECT_EQ(strip->itemAt(1), place(1));
    EXPECT_EQ(strip->itemAt(3), nullptr);
    EXPECT_EQ(strip->itemAt(-1), nullptr);

    // Fewer titles (the compact bar shows none): the places go with them.
    strip->set_titles({title("File", 0)});
    EXPECT_TRUE(place(0));
    EXPECT_EQ(place(1), nullptr);
    strip->set_titles({});
    EXPECT_EQ(place(0), nullptr);
    EXPECT_EQ(strip->implicitWidth(), 0);
}

TEST_F(Titles, TheActiveAndTheHoveredTitleHaveTheirGrounds) {
    const auto* theme = panel_kit::theme_of(strip);
    ASSERT_TRUE(theme);
    strip->set_titles({title("File", 0, true), title("Edit", 1), title("View", 2)});
    // A corner of each title, away from its text.
    auto corner = [&](const QImage& image, int i) {
        const QPointF at = place(i)->mapToScene(QPointF(3, 3));
        return QColor(image.pixel(at.toPoint()));
    };
    QImage image = grab();
    EXPECT_EQ(corner(image, 0), theme->bgControlActive());
    EXPECT_EQ(corner(image, 1), QColor("#000000")) << "nothing under a plain title";

    QTest::mouseMove(window.get(), centre(1));
    ASSERT_TRUE(test::wait_until([&] { return strip->hovered() == 1; }, 2000));
    image = grab();
    EXPECT_EQ(corner(image, 1), theme->bgMenuHover());
    EXPECT_EQ(corner(image, 2), QColor("#000000"));
    QTest::mouseMove(window.get(), QPoint(630, 15));  // past the last title
    ASSERT_TRUE(test::wait_until([&] { return strip->hovered() == -1; }, 2000));
    EXPECT_EQ(corner(grab(), 1), QColor("#000000"));
}

TEST_F(Titles, TheMnemonicLetterIsUnderlinedUnderItself) {
    strip->set_titles({title("Workspace", 0)});
    const QImage plain = grab();
    strip->set_titles({title("Workspace", 0, false, 1, 1)});  // the "o"
    const QImage marked = grab();
    // What the underline adds: a short line under the second letter only.
    QRect added;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y)) added |= QRect(x, y, 1, 1);
    ASSERT_FALSE(added.isEmpty());
    EXPECT_LE(added.height(), 2);
    EXPECT_GE(added.width(), 4) << "as wide as the letter";
    // Where the letter is laid out within its title.
    QFont font = QGuiApplication::font();
    font.setPixelSize(static_cast<int>(panel_kit::theme_of(strip)->fontPx() * 0.875));
    QTextLayout layout("Workspace", font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal left = (place(0)->width() - line.naturalTextWidth()) / 2;
    EXPECT_NEAR(added.left(), left + line.cursorToX(1), 1.5);
    EXPECT_NEAR(added.right() + 1, left + line.cursorToX(2), 1.5);
    EXPECT_GT(added.top(), 15) << "below the middle of the bar";
}

TEST_F(Titles, ALeftPressReportsItsTitle) {
    strip->setWidth(600);  // wider than its titles, as in a row that stretches it
    strip->set_titles({title("File", 0), title("Edit", 1)});
    QSignalSpy pressed(strip, &MenubarTitles::pressed);
    QTest::mousePress(window.get(), Qt::LeftButton, {}, centre(1));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, centre(1));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 1);
    QTest::mouseClick(window.get(), Qt::RightButton, {}, centre(0));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(590, 15));
    EXPECT_EQ(pressed.count(), 1) << "neither a right press nor one past the titles";
}

// The controller places the underlined letter for the drawn row by position;
// its titles are UTF-8 text, the row counts UTF-16 units. In every language
// the letter at that position is the one its styled text underlines.
TEST(TitleRows, TheUnderlinedLetterIsPlacedInTheTitlesOwnUnits) {
    bool past_ascii = false;
    for (const char* code :
         {"en-CA", "de", "es", "fr", "it", "ja", "pt-BR", "ru", "uk", "zh-Hans"}) {
        i18n::select_locale(std::string(code));
        workspace::MenubarController bar;
        bar.nav().set_menu_nav(true);
        for (const QVariant& v : bar.titles()) {
            const QVariantMap t = v.toMap();
            const QString text = t["text"].toString(), rich = t["rich"].toString();
            const auto open = rich.indexOf("<u>"), close = rich.indexOf("</u>");
            if (open < 0) {
                EXPECT_FALSE(t.contains("mnemonicStart")) << code;
                continue;
            }
            const int start = t["mnemonicStart"].toInt(), length = t["mnemonicLength"].toInt();
            EXPECT_EQ(text.mid(start, length), rich.mid(open + 3, close - open - 3))
                << code << ": " << text.toStdString();
            if (text.left(start).toUtf8().size() != start) past_ascii = true;
        }
    }
    i18n::select_locale(std::string("en-CA"));
    EXPECT_TRUE(past_ascii) << "a language whose letter follows text beyond ASCII";
}

// A bar made in one language and switched to another while it stands
// underlines what a bar made fresh in the new language underlines: its
// letters are never the old language's offsets into the new titles.
TEST(TitleRows, TheUnderlinedLettersFollowALanguageSwitch) {
    auto underlines = [](const workspace::MenubarController& bar) {
        QStringList out;
        for (const QVariant& v : bar.titles()) out << v.toMap()["rich"].toString();
        return out;
    };
    for (const char* code : {"ja", "de"}) {
        i18n::select_locale(std::string("en-CA"));
        panel_kit::I18n::follow_language();
        workspace::MenubarController bar;
        bar.nav().set_menu_nav(true);
        i18n::select_locale(std::string(code));
        panel_kit::I18n::follow_language();
        workspace::MenubarController fresh;
        fresh.nav().set_menu_nav(true);
        EXPECT_EQ(underlines(bar), underlines(fresh)) << code;
        EXPECT_EQ(bar.nav().mnemonics().size(), fresh.nav().mnemonics().size()) << code;
        for (std::size_t i = 0; i < fresh.nav().mnemonics().size(); ++i)
            EXPECT_EQ(bar.nav().mnemonics()[i].letter, fresh.nav().mnemonics()[i].letter)
                << code << " " << i;
    }
    i18n::select_locale(std::string("en-CA"));
    panel_kit::I18n::follow_language();
}

// Experimental panels switched off while a submenu of theirs is open: a list
// whose opener row went closes, one whose opener still shows stays open.
// Every opener of every menu, at both levels.
TEST(MenubarSwitch, AListClosesWhenItsOpenerRowGoes) {
    auto labels = [](const QVariantList& rows) {
        QStringList out;
        for (const QVariant& v : rows) out << v.toMap()["label"].toString();
        return out;
    };
    auto opener = [](const QVariantList& rows, int i) {
        return rows[i].toMap()["kind"].toString() == "submenu";
    };
    int closed = 0, kept = 0;
    for (int m = 0; m < 6; ++m) {
        core::set_experimental(true);
        workspace::MenubarController probe;
        probe.titlePressed(m);
        const QVariantList entries = probe.menu_rows_view();
        for (int i = 0; i < entries.size(); ++i) {
            if (!opener(entries, i)) continue;
            // The first level, then each opener of the second.
            const int depth = [&] {
                core::set_experimental(true);
                workspace::MenubarController deep;
                deep.titlePressed(m);
                deep.rowHovered(0, i);
                return int(deep.submenu_rows_view().size());
            }();
            for (int j = -1; j < depth; ++j) {
                core::set_experimental(true);
                workspace::MenubarController bar;
                bar.titlePressed(m);
                bar.rowHovered(0, i);
                const QString first = entries[i].toMap()["label"].toString();
                QString second;
                if (j >= 0) {
                    const QVariantList rows = bar.submenu_rows_view();
                    if (!opener(rows, j)) continue;
                    bar.rowHovered(1, j);
                    ASSERT_EQ(bar.nested_row(), j);
                    second = rows[j].toMap()["label"].toString();
                }
                core::set_experimental(false);
                bar.refresh();
                const bool first_shows = labels(bar.menu_rows_view()).contains(first);
                const std::string where = first.toStdString() + " / " + second.toStdString();
                if (!first_shows) {
                    ++closed;
                    EXPECT_EQ(bar.submenu_item(), -1) << where;
                    EXPECT_TRUE(bar.submenu_rows_view().isEmpty()) << where;
                    EXPECT_EQ(bar.nested_row(), -1) << where;
                    continue;
                }
                EXPECT_GE(bar.submenu_item(), 0) << where;
                if (j < 0) {
                    ++kept;
                    continue;
                }
                const bool second_shows = labels(bar.submenu_rows_view()).contains(second);
                if (second_shows) {
                    ++kept;
                    EXPECT_EQ(bar.nested_row(), labels(bar.submenu_rows_view()).indexOf(second))
                        << where;
                } else {
                    ++closed;
                    EXPECT_EQ(bar.nested_row(), -1) << where;
                    EXPECT_TRUE(bar.nested_rows_view().isEmpty()) << where;
                }
            }
        }
    }
    core::set_experimental(false);
    EXPECT_GE(closed, 2) << "the Panels menu's group and New Window from Panel's";
    EXPECT_GT(kept, 2);
}

// A window holding a popup list at `level` over a stub controller; `rows` is
// a literal array of row fields, each filled out as a plain action's. Null,
// with the reason in `errors`, when it did not build.
std::unique_ptr<QQuickWindow> list_window(QQmlEngine& engine, int level, const char* rows,
                                          QString& errors) {
    install_app_qml(engine);
    QQmlComponent component(&engine);
    component.setData(
        QByteArray("import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
                   "Window { width: 300; height: 200; color: \"#000000\"\n"
                   "  function row(fields) { return Object.assign({ kind: \"action\",\n"
                   "    label: fields.objectName, icon: \"\", hint: \"\", trail: \"\",\n"
                   "    trailFaint: false, tooltip: \"\", checked: false, enabled: true,\n"
                   "    badge: false, highlighted: false, open: false }, fields) }\n"
                   "  MenubarList { objectName: \"list\"; level: ") +
            QByteArray::number(level) +
            "\n"
            "    controller: ({ popupPlaced: function() {}, rowHovered: function() {},\n"
            "                   rowPressed: function() {} })\n"
            "    rows: " +
            QByteArray(rows) + ".map(f => row(f)) } }",
        QUrl("qrc:/zyv-test/List.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    errors = component.errorString();
    return window;
}

// A popup's rows: the row the keys are on, the row whose submenu is open and
// the row under the pointer lie on the theme's solid control-hover colour,
// the others on the list's own ground.
TEST(MenubarListRows, FocusedOpenAndHoveredRowsTakeTheSolidHoverColour) {
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window =
        list_window(engine, 0,
                    "[{objectName: \"focused\", highlighted: true},"
                    " {objectName: \"open\", open: true}, {objectName: \"plain\"},"
                    " {objectName: \"hovered\"}]",
                    errors);
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    auto* list = test::find_named<QQuickItem>(window.get(), "list");
    ASSERT_TRUE(list);
    const auto* theme = panel_kit::theme_of(list);
    ASSERT_TRUE(theme);
    auto at = [&](const char* name) {
        QQuickItem* row = test::find_named<QQuickItem>(window.get(), name);
        return row ? row->mapToScene(QPointF(row->width() - 4, 3)).toPoint() : QPoint(-1, -1);
    };
    ASSERT_TRUE(test::wait_until([&] { return at("hovered").y() > at("plain").y(); }, 2000));
    QTest::mouseMove(window.get(), at("hovered"));
    const QColor hover = theme->bgControlHoverRaw();
    ASSERT_NE(hover, theme->bgMenuRaw());
    struct Case {
        const char* row;
        QColor ground;
    };
    for (const Case& c : {Case{"focused", hover}, Case{"open", hover}, Case{"hovered", hover},
                          Case{"plain", theme->bgMenuRaw()}}) {
        EXPECT_TRUE(test::wait_until(
            [&] {
                const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
                return QColor(image.pixel(at(c.row))) == c.ground;
            },
            2000))
            << c.row;
    }
}

// The list's 1 px border stays drawn on both sides of a highlighted row.
TEST(MenubarListRows, AHighlightedRowLeavesTheSideBordersDrawn) {
    // The light theme, where the border and the highlight differ; long
    // enough ago that no fade between the modes runs.
    const auto settled = design::Clock::now() - std::chrono::minutes(1);
    design::set_theme_light(true, settled);
    struct Dark {
        design::Instant at;
        ~Dark() { design::set_theme_light(false, at); }
    } dark{settled};
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window =
        list_window(engine, 0, "[{objectName: \"focused\", highlighted: true}]", errors);
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    auto* list = test::find_named<QQuickItem>(window.get(), "list");
    auto* row = test::find_named<QQuickItem>(window.get(), "focused");
    ASSERT_TRUE(list && row);
    const auto* theme = panel_kit::theme_of(list);
    ASSERT_TRUE(theme);
    ASSERT_NE(theme->borderLight(), theme->bgControlHoverRaw());
    const int y = int(row->mapToScene(QPointF(0, row->height() / 2)).y());
    const int left = int(list->mapToScene(QPointF(0, 0)).x());
    const int right = int(list->mapToScene(QPointF(list->width() - 1, 0)).x());
    ASSERT_TRUE(test::wait_until(
        [&] {
            const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
            return QColor(image.pixel(left + 2, y)) == theme->bgControlHoverRaw();
        },
        2000))
        << "the row is highlighted";
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(image.pixel(left, y)), theme->borderLight());
    EXPECT_EQ(QColor(image.pixel(right, y)), theme->borderLight());
}

// A shortcut hint, a check mark and an audio badge each stand at least
// 24 px after what comes before them in the row.
TEST(MenubarListRows, TheHintCheckAndBadgeStandApart) {
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window = list_window(
        engine, 0, "[{objectName: \"row\", hint: \"Ctrl+Shift+X\", checked: true, badge: true}]",
        errors);
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    auto* row = test::find_named<QQuickItem>(window.get(), "row");
    ASSERT_TRUE(row);
    auto* hint = test::find_named<QQuickItem>(row, "hint");
    auto* check = test::find_named<QQuickItem>(row, "check");
    auto* label = test::find_named<QQuickItem>(row, "label");
    ASSERT_TRUE(hint && check && label);
    QQuickItem* badge = nullptr;
    for (QQuickItem* item : check->parentItem()->childItems())
        if (item->x() > check->x() && item->isVisible()) badge = item;
    ASSERT_TRUE(badge) << "the badge after the check";
    auto right = [&](QQuickItem* i) { return i->mapToItem(row, QPointF(i->width(), 0)).x(); };
    auto left = [&](QQuickItem* i) { return i->mapToItem(row, QPointF(0, 0)).x(); };
    ASSERT_TRUE(test::wait_until([&] { return hint->width() > 0 && check->width() > 0; }, 2000));
    EXPECT_GE(left(hint) - right(label), 24);
    EXPECT_GE(left(check) - right(hint), 24);
    EXPECT_GE(left(badge) - right(check), 24);
}

// The row under a pointer keeps its hover ground when the rows refresh
// with the pointer still (resting on a plain row closes a submenu, which
// redraws the list): it does not wait for the pointer to move again.
TEST(MenubarListRows, TheRowUnderAStillPointerStaysHoveredThroughARefresh) {
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window = list_window(
        engine, 0,
        "[{objectName: \"opener\", kind: \"submenu\", open: true}, {objectName: \"plain\"}]",
        errors);
    ASSERT_TRUE(window) << errors.toStdString();
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    auto* list = test::find_named<QQuickItem>(window.get(), "list");
    ASSERT_TRUE(list);
    const auto* theme = panel_kit::theme_of(list);
    ASSERT_TRUE(theme);
    auto* plain = test::find_named<QQuickItem>(window.get(), "plain");
    ASSERT_TRUE(test::wait_until([&] { return plain && plain->y() > 0; }, 2000));
    const QPoint at = plain->mapToScene(QPointF(plain->width() - 4, 3)).toPoint();
    auto ground = [&] {
        return QColor(window->grabWindow().convertToFormat(QImage::Format_RGB32).pixel(at));
    };
    QTest::mouseMove(window.get(), at);
    ASSERT_TRUE(test::wait_until([&] { return ground() == theme->bgControlHoverRaw(); }, 2000));
    // The submenu closes: the same rows come anew, the opener no longer open.
    QVariantList rows;
    for (const char* name : {"opener", "plain"})
        rows << QVariantMap{{"kind", QString(name) == "opener" ? "submenu" : "action"},
                            {"label", name},
                            {"icon", ""},
                            {"hint", ""},
                            {"trail", ""},
                            {"trailFaint", false},
                            {"tooltip", ""},
                            {"checked", false},
                            {"enabled", true},
                            {"badge", false},
                            {"submenuWidth", 180},
                            {"objectName", name},
                            {"highlighted", false},
                            {"open", false}};
    list->setProperty("rows", rows);
    const QPoint opener_at = QPoint(at.x(), at.y() - 28);
    ASSERT_TRUE(test::wait_until(
        [&] {
            return QColor(window->grabWindow()
                              .convertToFormat(QImage::Format_RGB32)
                              .pixel(opener_at)) == theme->bgMenuRaw();
        },
        2000))
        << "the rows were drawn anew";
    EXPECT_EQ(ground(), theme->bgControlHoverRaw());
}

// A row's closing caption: a plugin's name after its panel reads faint, the
// Built-in tag of a package and a shortcut read muted.
TEST(MenubarListRows, APluginsNameReadsFainterThanATagOrAShortcut) {
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window =
        list_window(engine, 1,
                    "[{objectName: \"plugin\", trail: \"Shelf\", trailFaint: true},"
                    " {objectName: \"package\", trail: \"Built-in\"},"
                    " {objectName: \"action\", hint: \"Ctrl+N\"}]",
                    errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* list = test::find_named<QQuickItem>(window.get(), "list");
    ASSERT_TRUE(list);
    const auto* theme = panel_kit::theme_of(list);
    ASSERT_TRUE(theme);
    ASSERT_NE(theme->textFaint(), theme->textMuted());
    struct Case {
        const char* row;
        const char* text;
        QColor colour;
    };
    for (const Case& c : {Case{"plugin", "Shelf", theme->textFaint()},
                          Case{"package", "Built-in", theme->textMuted()},
                          Case{"action", "Ctrl+N", theme->textMuted()}}) {
        auto* caption =
            test::find_named<QQuickItem>(test::find_named<QQuickItem>(window.get(), c.row), "hint");
        ASSERT_TRUE(caption) << c.row;
        EXPECT_EQ(caption->property("text").toString(), c.text);
        EXPECT_EQ(caption->property("color").value<QColor>(), c.colour) << c.row;
    }
}

// A row far longer than the window (a long layout or package name) holds
// its list to the window's width inside 8 px margins, the label cut short
// with an ellipsis; a list of short rows keeps its least width.
TEST(MenubarListRows, AListWithALongRowIsHeldInsideTheWindow) {
    const QString long_name = "<i>L</i> " + QString(300, 'x');
    struct Case {
        QString label;
        double width;
        bool cut;
    };
    for (const Case& c : {Case{long_name, 300 - 2 * 8, true}, Case{"Ab", 180, false}}) {
        QQmlEngine engine;
        QString errors;
        const QByteArray rows =
            "[{objectName: \"row\", icon: \"icons/layout-dashboard.svg\","
            " label: \"" +
            c.label.toUtf8() + "\"}]";
        std::unique_ptr<QQuickWindow> window = list_window(engine, 1, rows.constData(), errors);
        ASSERT_TRUE(window) << errors.toStdString();
        window->show();
        ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
        auto* list = test::find_named<QQuickItem>(window.get(), "list");
        auto* label = test::find_named<QQuickItem>(test::find_named(window.get(), "row"), "label");
        ASSERT_TRUE(list && label);
        EXPECT_TRUE(test::wait_until([&] { return list->width() == c.width; }, 2000))
            << c.label.size() << " characters: " << list->width();
        EXPECT_EQ(label->property("truncated").toBool(), c.cut) << c.label.size();
        EXPECT_EQ(label->property("text").toString(), c.label) << "drawn literally";
        EXPECT_LE(label->mapToScene({label->width(), 0}).x(), list->width() - 12);
    }
}

// A list taller than its room scrolls: each move of the keys' highlight
// brings its row into view, and a move to a row already in view leaves a
// scrolled list where it stands (the rows come anew at every move).
TEST(MenubarListRows, TheKeysHighlightStaysInViewOfAScrolledList) {
    QQmlEngine engine;
    QString errors;
    std::unique_ptr<QQuickWindow> window = list_window(engine, 0, "[]", errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* list = test::find_named<QQuickItem>(window.get(), "list");
    ASSERT_TRUE(list);
    auto* flick = test::find_named<QQuickItem>(list, "menu-scroll");
    ASSERT_TRUE(flick);
    list->setProperty("maxHeight", 128);
    constexpr int kRows = 20;
    auto highlight = [&](int at) {
        QVariantList rows;
        for (int i = 0; i < kRows; ++i)
            rows << QVariantMap{{"kind", "action"},
                                {"label", QString("Row %1").arg(i)},
                                {"icon", ""},
                                {"hint", ""},
                                {"trail", ""},
                                {"trailFaint", false},
                                {"tooltip", ""},
                                {"checked", false},
                                {"enabled", true},
                                {"badge", false},
                                {"submenuWidth", 180},
                                {"objectName", QString("row-%1").arg(i)},
                                {"highlighted", i == at},
                                {"open", false}};
        list->setProperty("rows", rows);
    };
    // The rows the list holds now, not ones it let go.
    auto row_at = [&](int i) {
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list->property("rowItems").value<QObject*>(), "itemAt",
                                  Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
        return row;
    };
    // Each row placed in the column: rows 28 px high, one under the other.
    auto placed = [&] {
        for (int i = 0; i < kRows; ++i)
            if (!row_at(i) || row_at(i)->y() != 28.0 * i) return false;
        return true;
    };
    auto in_view = [&](int i) {
        if (!placed()) return false;
        QQuickItem* row = row_at(i);
        const double top = row->mapToItem(flick, QPointF(0, 0)).y();
        return top >= 0 && top + row->height() <= flick->height();
    };
    highlight(0);
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed() && in_view(0); }, 2000));
    ASSERT_LT(list->height(), 28 * 6) << "held to its room";
    for (int i : {1, 5, 12, kRows - 1, 3, 0, kRows - 1}) {
        highlight(i);
        EXPECT_TRUE(test::wait_until([&] { return in_view(i); }, 2000)) << "row " << i;
    }
    // Scrolled back up (as the wheel does), then a move onto a row in view.
    flick->setProperty("contentY", 28 * 6);
    ASSERT_TRUE(test::wait_until(placed, 2000));
    const double scrolled = flick->property("contentY").toDouble();
    ASSERT_GT(scrolled, 0);
    int seen = -1;
    for (int i = 0; i < kRows && seen < 0; ++i)
        if (in_view(i) && in_view(i + 1)) seen = i;
    ASSERT_GE(seen, 0);
    highlight(seen);
    highlight(seen + 1);
    EXPECT_TRUE(test::wait_until([&] { return in_view(seen + 1); }, 2000));
    EXPECT_EQ(flick->property("contentY").toDouble(), scrolled) << "the list stood still";
}

// The compact bar's list of menus in a window too short for it (the mini
// layout's 650 x 160): it opens under the bar, held inside the window, and
// scrolls to the menu the keys are on, so the last one can be reached.
TEST(MenubarRootList, AShortWindowScrollsTheListOfMenus) {
    QQmlEngine engine;
    install_app_qml(engine);
    workspace::MenubarController bar;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Window\nimport Zyv.App\n"
        "Window { width: 650; height: 160; color: \"#000000\"\n"
        "  required property var ctl\n"
        "  Item { id: stub; width: 650; height: 30\n"
        "    property Item menuButton: Item { parent: stub; width: 30; height: 30 }\n"
        "    property var titleItems: Item { function itemAt(i) { return null } } }\n"
        "  MenubarPopups { anchors.fill: parent; controller: ctl; bar: stub } }",
        QUrl("qrc:/zyv-test/Popups.qml"));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{"ctl", QVariant::fromValue<QObject*>(&bar)}})));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    bar.attachWindow(window.get());
    window->show();
    ASSERT_TRUE(test::wait_until([&] { return window->isExposed(); }, 2000));
    bar.measured(0, 100, 600);
    ASSERT_TRUE(bar.compact());
    // An Alt tap in the compact form opens the list with the keys on it.
    bar.nav().set_menu_nav(true);
    bar.refresh();
    ASSERT_TRUE(bar.root_list_open());
    auto* list = test::find_named<QQuickItem>(window.get(), "menu-root-list");
    ASSERT_TRUE(list);
    // The last menu's row the list holds now (rows let go stand apart).
    std::function<QQuickItem*(QQuickItem*)> in_tree = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == "menu-root-5") return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = in_tree(child)) return found;
        return nullptr;
    };
    auto last_row = [&]() -> QQuickItem* {
        QQuickItem* row = in_tree(list);
        return row && row->y() > 0 ? row : nullptr;
    };
    ASSERT_TRUE(test::wait_until([&] { return last_row() != nullptr; }, 2000));
    EXPECT_EQ(list->y(), 30) << "under the bar";
    EXPECT_LE(list->y() + list->height(), 160 - 10) << "inside the window";
    auto shows = [&](QQuickItem* row) {
        if (!row) return false;
        const double top = row->mapToItem(list, QPointF(0, 0)).y();
        return top >= 1 && top + row->height() <= list->height() - 1;
    };
    ASSERT_FALSE(shows(last_row())) << "the window is short enough to hide a menu";
    // Up from the first menu wraps to the last.
    std::optional<workspace::ChosenRow> chosen;
    ASSERT_TRUE(bar.nav().menu_nav_key("up", 0, &chosen));
    bar.refresh();
    ASSERT_EQ(bar.focused_root(), 5);
    EXPECT_TRUE(test::wait_until([&] { return shows(last_row()); }, 2000));
}

}  // namespace
// The status side's two scan buttons name what a press does.
// An empty list of layouts, presets or workspaces shows a caption named for
// the menu it opens in; other submenus have none.
TEST(MenubarListRows, AnEmptyListsCaptionIsNamedForItsMenu) {
    using workspace::CaptionOwner;
    using K = panel_kit::MenuItemKind;
    int lists = 0;
    const auto menus = panel_kit::app_menu_table();
    for (std::size_t m = 0; m < menus.size(); ++m)
        for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
            const K kind = menus[m].items[i].kind;
            const char* word = kind == K::layouts      ? "layouts"
                               : kind == K::presets    ? "presets"
                               : kind == K::workspaces ? "workspaces"
                                                       : nullptr;
            const auto bar = workspace::empty_submenu_caption_id(m, i, CaptionOwner::menubar);
            const auto panel = workspace::empty_submenu_caption_id(m, i, CaptionOwner::menu_panel);
            if (!word) {
                EXPECT_FALSE(bar || panel) << m << " " << i;
                continue;
            }
            ++lists;
            EXPECT_EQ(bar, "menu-no-" + std::string(word)) << m << " " << i;
            EXPECT_EQ(panel, "menu-panel-no-" + std::string(word)) << m << " " << i;
        }
    EXPECT_GE(lists, 3);
}

TEST(MenubarStatus, ScanButtonsSayWhatAPressDoes) {
    workspace::MenubarController bar;
    const QVariantMap status = bar.status();
    EXPECT_EQ(status["rescanTip"].toString(), "Rescan the library folders");
    EXPECT_EQ(status["stopTip"].toString(), "Stop the scan");
}

}  // namespace zyv
