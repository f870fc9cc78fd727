// The bookmark dialog drawn offscreen at its 400 x 250: the nine swatches
// and the colour picker stand on one line in every language, and Tab walks
// the name, each swatch and the picker, a swatch choosing by Enter or Space
// with its focus ring shown.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>
#include <string>

#include "app/bookmark_dialog/bookmark_window.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"

namespace zyv::bookmark_dialog {
namespace {

using test::find_named;

// Shows the dialog in an offscreen window and checks it through item names, scene positions and
// key presses. The layout test rebuilds the window for each language, since translated text can
// change the room left for the swatch row. The keyboard test keeps one window and follows the
// focus step by step, so each key press depends on where the one before it left the focus.
std::string focused(QQuickWindow* w) {
    // The active item may be an unnamed part inside a control, so the search climbs its parents to
    // the nearest "bookmark-" name. An empty string means that none holds the focus.
    for (QQuickItem* i = w->activeFocusItem(); i; i = i->parentItem())
        if (i->objectName().startsWith(u"bookmark-")) return i->objectName().toStdString();
    return {};
}

std::unique_ptr<QQuickWindow> show(QQmlEngine& engine, BookmarkWindow& dialog) {
    QString errors;
    auto window =
        test::show_app_view(engine, "BookmarkWindow", "dialog", &dialog, 400, 250, &errors);
    EXPECT_TRUE(window) << errors.toStdString();
    return window;
}

TEST(BookmarkView, TheSwatchesAndThePickerShareOneLineInEveryLanguage) {
    // The destructor puts the language back even when a failed ASSERT leaves the test early;
    // otherwise later tests would run in the wrong language.
    struct Back {
        ~Back() {
            i18n::select_locale(std::string("en-CA"));
            panel_kit::I18n::follow_language();
        }
    } back;
    auto engine = test::make_kit_engine();
    for (const char* language : {"en-CA", "de", "ja"}) {
        SCOPED_TRACE(language);
        i18n::select_locale(std::string(language));
        // The locale and the kit's own translations are switched separately, both before the
        // window is built.
        panel_kit::I18n::follow_language();
        // The dialog is declared before its window, so the window, which uses it, is destroyed
        // first.
        BookmarkWindow dialog(NewTarget{{library::source_name("local"), "/m/a.flac", 0}, 5000}, "",
                              std::nullopt, nullptr);
        auto window = show(*engine, dialog);
        ASSERT_TRUE(window);
        QQuickItem* picker = find_named(window.get(), "bookmark-color-picker");
        ASSERT_TRUE(picker);
        const QRectF at = picker->mapRectToScene(picker->boundingRect());
        // The limit is 400 - 14 = 386, with half a pixel allowed for rounding.
        EXPECT_LE(at.right(), 400 - 14 + 0.5) << "past the dialog's margin";
        for (int i = 0; i < 9; ++i) {
            QQuickItem* swatch = find_named(window.get(), QString("bookmark-swatch-%1").arg(i));
            ASSERT_TRUE(swatch);
            const QRectF s = swatch->mapRectToScene(swatch->boundingRect());
            // Centres are compared rather than tops, so the picker may differ in height from the
            // swatches.
            EXPECT_NEAR(s.center().y(), at.center().y(), 0.5) << "swatch " << i << " off the line";
            EXPECT_LE(s.right(), at.left()) << "swatch " << i << " after the picker";
        }
    }
}

TEST(BookmarkView, TabWalksTheSwatchesAndTheKeysChooseOne) {
    i18n::select_locale(std::string("en-CA"));
    auto engine = test::make_kit_engine();
    BookmarkWindow dialog(EditTarget{1}, "x", std::nullopt, nullptr);
    auto window = show(*engine, dialog);
    ASSERT_TRUE(window);
    QQuickWindow* w = window.get();
    // The name field has the focus as soon as the window opens; the walk below starts from there.
    ASSERT_EQ(focused(w), "bookmark-name");
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        ASSERT_EQ(focused(w), "bookmark-swatch-" + std::to_string(i));
    }
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_EQ(focused(w), "bookmark-color-picker");
    // Back to the yellow one, which Space chooses; the keys stay on it.
    for (int i = 0; i < 6; ++i) QTest::keyClick(w, Qt::Key_Tab, Qt::ShiftModifier);
    // Six steps back from the picker pass swatches 8, 7, 6, 5 and 4 and land on 3.
    ASSERT_EQ(focused(w), "bookmark-swatch-3");
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(dialog.color(), "#f5d90a");
    EXPECT_EQ(focused(w), "bookmark-swatch-3");
    // The search starts at the focused swatch, as a search from the window could find another
    // swatch's ring.
    QQuickItem* ring = find_named(w->activeFocusItem(), "focus-ring");
    ASSERT_TRUE(ring);
    test::grab_window(w);
    EXPECT_TRUE(ring->isVisible()) << "the swatch holding the keys shows it";
    // Tab moves on from swatch 3 to swatch 4, and Return then chooses it.
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(dialog.color(), "#30a46c") << "Enter chose the green one";
}

}  // namespace
}  // namespace zyv::bookmark_dialog
