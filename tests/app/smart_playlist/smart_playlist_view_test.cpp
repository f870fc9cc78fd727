// The smart-playlist dialog drawn on the offscreen platform: Tab walks the
// form in order (name, query, sort, descending, limit, then the buttons) and
// what is typed after each Tab lands in the field it reached.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

#include "app/smart_playlist/smart_playlist_window.h"
#include "app_view_support.h"
#include "i18n/locales.h"

namespace zyv::smart_playlist {
namespace {

using test::find_named;

class SmartPlaylistView : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        engine = test::make_kit_engine();
        dialog = std::make_unique<SmartPlaylistWindow>(std::nullopt, Loaded{},
                                                       QPointer<services::Library>());
        QString errors;
        window = test::show_app_view(*engine, "SmartPlaylistWindow", "dialog", dialog.get(), 900,
                                     500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
    }
    // The form row or button holding the keyboard focus, by its name.
    std::string focused() const {
        for (QQuickItem* i = window->activeFocusItem(); i; i = i->parentItem())
            if (i->objectName().startsWith(u"smart-")) return i->objectName().toStdString();
        return {};
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window.get(), *c);
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SmartPlaylistWindow> dialog;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(SmartPlaylistView, TabWalksTheFormAndTypingLandsWhereItWent) {
    ASSERT_EQ(focused(), "smart-name") << "the name field has the focus on opening";
    type("Mix");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "smart-query");
    type("year:2000");
    EXPECT_EQ(dialog->build_definition().query, "year:2000");
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "smart-sort");
    auto* menu = find_named(window.get(), "smart-sort-menu");
    auto* sort = find_named(window.get(), "smart-sort");
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(menu->isVisible()) << "Space opens it";
    const QPointF under = sort->mapToScene(QPointF(0, sort->height()));
    EXPECT_EQ(menu->mapToScene(QPointF(0, 0)).x(), under.x()) << "the menu opens under its button";
    EXPECT_NEAR(menu->mapToScene(QPointF(0, 0)).y(), under.y() + 2, 0.5);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(menu->isVisible()) << "Escape closes the menu first";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(focused(), "smart-sort");
    // The open menu takes the arrows and Enter.
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(dialog->sort_label().toStdString(), "Title");
    EXPECT_FALSE(dialog->saving()) << "Enter chose, it did not save";
    EXPECT_EQ(focused(), "smart-sort") << "the keys go on from the button";
    // And a click on a choice.
    QTest::keyClick(window.get(), Qt::Key_Space);
    ASSERT_TRUE(menu->isVisible());
    auto* artist = find_named(window.get(), "head-piece-artist");
    ASSERT_TRUE(artist);
    QTest::mouseClick(window.get(), Qt::LeftButton, {},
                      artist->mapToScene(QPointF(20, artist->height() / 2)).toPoint());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(dialog->sort_label().toStdString(), "Artist");
    EXPECT_TRUE(dialog->sorted());
    EXPECT_EQ(focused(), "smart-sort") << "the keys go on from the button";
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "smart-descending") << "shown once a sort is set";
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_TRUE(dialog->descending());
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "smart-limit");
    type("5");
    EXPECT_EQ(dialog->build_definition().limit, std::optional<std::uint32_t>(5));
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "smart-save");
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "smart-limit");
    EXPECT_TRUE(dialog->savable()) << "the name typed first stayed in the name field";
}

// The form is 340 px wide whatever the preview shows, and the sort button
// reads in the size of the fields beside it.
TEST_F(SmartPlaylistView, TheFormKeepsItsWidthAndTheSortReadsLikeTheFields) {
    QQuickItem* form = find_named(window.get(), "smart-form");
    QQuickItem* caption = find_named(find_named(window.get(), "smart-sort"), "picker-caption");
    ASSERT_TRUE(form && caption);
    EXPECT_EQ(form->width(), 340);
    QQuickItem* name_text = nullptr;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!name_text && item->inherits("QQuickTextInput")) name_text = item;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(find_named(window.get(), "smart-name"));
    ASSERT_TRUE(name_text);
    EXPECT_EQ(caption->property("font").value<QFont>().pixelSize(),
              name_text->property("font").value<QFont>().pixelSize());
}

// The sort picker lines up with the fields above and below it, in every
// language: it starts where they start and, with or without the descending
// box beside it, the row ends where they end, so its choice is not cut
// ("Standardreihenfolge") while the fields have room to spare.
TEST(SmartPlaylistSort, LinesUpWithTheOtherFields) {
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        i18n::select_locale(std::string(locale.code));
        SmartPlaylistWindow dialog(std::nullopt, Loaded{}, QPointer<services::Library>());
        QString errors;
        auto window = test::show_app_view(*engine, "SmartPlaylistWindow", "dialog", &dialog, 900,
                                          500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        QQuickItem* name = find_named(window.get(), "smart-name");
        QQuickItem* sort = find_named(window.get(), "smart-sort");
        QQuickItem* descending = find_named(window.get(), "smart-descending");
        ASSERT_TRUE(name && sort && descending);
        auto place = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        for (const bool sorted : {false, true}) {
            if (sorted) dialog.chooseSort(1);
            ASSERT_TRUE(QTest::qWaitFor([&] { return descending->isVisible() == sorted; }));
            const QRectF field = place(name);
            EXPECT_DOUBLE_EQ(place(sort).left(), field.left()) << sorted;
            const auto end = [&] {
                return sorted ? place(descending).right() : place(sort).right();
            };
            // The row places the box once it is laid out again.
            EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(end() - field.right()) <= 0.5; }))
                << sorted << ": ends at " << end() << ", the fields at " << field.right();
            QQuickItem* caption = find_named(sort, "picker-caption");
            ASSERT_TRUE(caption);
            // German and English say it in a word that fits the field.
            if (!sorted && (locale.code == std::string_view("de") ||
                            locale.code == std::string_view("en-CA"))) {
                EXPECT_FALSE(caption->property("truncated").toBool())
                    << caption->property("text").toString().toStdString();
            }
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

// In every language the form's labels read whole in their column: none runs
// into the field beside it ("Ограничение" is wider than 64 px).
TEST(SmartPlaylistLabels, ReadWholeInEveryLanguage) {
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        i18n::select_locale(std::string(locale.code));
        SmartPlaylistWindow dialog(std::nullopt, Loaded{}, QPointer<services::Library>());
        QString errors;
        auto window = test::show_app_view(*engine, "SmartPlaylistWindow", "dialog", &dialog, 900,
                                          500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        int labels = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "form-label") {
                ++labels;
                EXPECT_LE(item->property("contentWidth").toReal(), item->width())
                    << item->property("text").toString().toStdString();
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(window->contentItem());
        EXPECT_EQ(labels, 4);
    }
    i18n::select_locale(std::string("en-CA"));
}

// In languages whose words run longer, each form row's control stands level
// with its label and clear of the row below: the sort picker of a sorted
// list neither drops under "Tri" nor covers the limit field's top edge.
TEST(SmartPlaylistRows, StandLevelWithTheirLabelsAndApart) {
    auto engine = test::make_kit_engine();
    for (const char* code : {"de", "fr", "ja"}) {
        SCOPED_TRACE(code);
        i18n::select_locale(std::string(code));
        SmartPlaylistWindow dialog(std::nullopt, Loaded{}, QPointer<services::Library>());
        QString errors;
        auto window = test::show_app_view(*engine, "SmartPlaylistWindow", "dialog", &dialog, 900,
                                          500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto place = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        for (const bool sorted : {false, true}) {
            SCOPED_TRACE(sorted);
            if (sorted) dialog.chooseSort(1);
            QQuickItem* descending = find_named(window.get(), "smart-descending");
            ASSERT_TRUE(QTest::qWaitFor([&] { return descending->isVisible() == sorted; }));
            test::grab_window(window.get());
            QRectF above;
            for (const char* name : {"smart-name", "smart-query", "smart-sort", "smart-limit"}) {
                SCOPED_TRACE(name);
                QQuickItem* control = find_named(window.get(), name);
                ASSERT_TRUE(control);
                QQuickItem* label = nullptr;
                for (QQuickItem* i = control; i && !label; i = i->parentItem())
                    label = find_named(i, "form-label");
                ASSERT_TRUE(label);
                const QRectF at = place(control);
                EXPECT_NEAR(at.center().y(), place(label).center().y(), 1.0);
                if (!above.isNull()) {
                    EXPECT_GE(at.top(), above.bottom());
                }
                above = at;
            }
        }
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::smart_playlist
