// The editors' footers under a translated locale, on the offscreen platform: the key hint
// and the confirm button of the tag, cover, lyrics, rename, repair, title and convert
// windows read in English as a whole in every language, never half translated.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "app_view_support.h"
#include "i18n/locales.h"

namespace zyv {
namespace {

// The texts drawn under `item`, in child order, joined by single spaces.
void collect_texts(const QQuickItem* item, QStringList& out) {
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) out.push_back(text);
    }
    for (const QQuickItem* child : item->childItems()) collect_texts(child, out);
}

QString texts_under(const QQuickItem* item) {
    QStringList out;
    collect_texts(item, out);
    return out.join(' ');
}

struct Footer {
    const char* view;
    const char* property;
    const char* hint;
    const char* hint_text;
    const char* button;  // nullptr: its confirm button is a translated message
    const char* button_label;
};

TEST(EditorFooters, KeyHintsAndConfirmButtonsReadInEnglishUnderGerman) {
    i18n::select_locale(std::string("de"));
    const Footer footers[] = {
        {"TagEditorView", "editor", "tag-editor-hint", "Press Enter to save", "tag-editor-save",
         "Save"},
        {"CoverEditorView", "editor", "cover-editor-hint", "Press Enter to save",
         "cover-editor-save", "Save"},
        // Key caps of several keys are named as the menus name them.
        {"LyricsEditor", "editor", "lyrics-edit-hint",
         "Press Strg+Enter to save oder Umschalt+Enter "
         "zum Stempeln",
         "lyrics-save", "Save"},
        {"RenameFiles", "rename", "rename-hint", "Press Enter to apply", "rename-apply", "Apply"},
        {"TagRepair", "repair", "repair-hint", "Press Enter to repair", nullptr, nullptr},
        {"TrackTitle", "titleWindow", "track-title-hint", "Press Enter to save", "track-title-save",
         "Save"},
        {"ConvertDialog", "dialog", "convert-key-hint", "Press Enter to convert", nullptr, nullptr},
    };
    auto engine = test::make_kit_engine();
    for (const auto& f : footers) {
        SCOPED_TRACE(f.view);
        QString errors;
        auto window = test::show_app_view(*engine, f.view, f.property, nullptr, 760, 560, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        const QQuickItem* hint = test::find_named(window.get(), f.hint);
        ASSERT_TRUE(hint);
        EXPECT_EQ(texts_under(hint).toStdString(), f.hint_text);
        if (!f.button) continue;
        const QQuickItem* button = test::find_named(window.get(), f.button);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->property("label").toString().toStdString(), f.button_label);
    }
    i18n::select_locale(std::string("en-CA"));
}

// A small dialog's reason for not saving wraps inside its window: at its own
// size the buttons stay whole beside it in the languages whose reason runs
// longest.
TEST(EditorFooters, AReasonNotToSaveLeavesTheButtonsInTheWindow) {
    const struct {
        const char* view;
        const char* property;
        int width, height;
        const char* reason;
        const char* save;
        const char* cancel;
    } windows[] = {
        {"TrackTitle", "titleWindow", 420, 170, "track-title-reason", "track-title-save",
         "track-title-cancel"},
        {"PlaylistNameWindow", "dialog", 380, 170, "playlist-name-not-savable",
         "playlist-name-save", "playlist-name-cancel"},
    };
    auto engine = test::make_kit_engine();
    for (const char* locale : {"en-CA", "de", "ja"})
        for (const auto& w : windows) {
            SCOPED_TRACE(std::string(w.view) + " in " + locale);
            i18n::select_locale(std::string(locale));
            QString errors;
            auto window = test::show_app_view(*engine, w.view, w.property, nullptr, w.width,
                                              w.height, &errors);
            ASSERT_TRUE(window) << errors.toStdString();
            const QQuickItem* reason = test::find_named(window.get(), w.reason);
            const QQuickItem* save = test::find_named(window.get(), w.save);
            const QQuickItem* cancel = test::find_named(window.get(), w.cancel);
            ASSERT_TRUE(reason && save && cancel);
            ASSERT_TRUE(reason->isVisible());
            const QRectF drawn = reason->mapRectToScene(
                QRectF(0, 0, reason->property("contentWidth").toReal(), reason->height()));
            const QRectF cancel_at = cancel->mapRectToScene(cancel->boundingRect());
            EXPECT_LE(cancel_at.right(), w.width - 12 + 0.5) << "Cancel ends at its padding";
            EXPECT_LE(cancel_at.bottom(), w.height);
            const QRectF save_at = save->mapRectToScene(save->boundingRect());
            EXPECT_LE(drawn.right(), w.width - 12 + 0.5);
            EXPECT_FALSE(drawn.intersects(save_at) || drawn.intersects(cancel_at))
                << reason->property("text").toString().toStdString();
            EXPECT_FALSE(reason->property("truncated").toBool());
            EXPECT_GE(reason->height(), reason->property("contentHeight").toReal() - 0.5)
                << "every line of the reason shows";
        }
    i18n::select_locale(std::string("en-CA"));
}

// A footer's 1 px top border stands above its 8 px padding: what the footer
// holds starts 8 px below the border and ends 8 px above the footer's bottom.
TEST(EditorFooters, TheTopBorderStandsAboveThe8PixelPadding) {
    const struct {
        const char* view;
        const char* property;
        const char* footer;
    } windows[] = {
        {"TagMatchView", "matcher", "tag-matcher-footer"},
        {"TagRepair", "repair", "repair-footer"},
        {"CoverMatchView", "matcher", "cover-matcher-footer"},
        {"TrackTitle", "titleWindow", "track-title-footer"},
        {"PlaylistNameWindow", "dialog", "playlist-name-footer"},
        {"BookmarkWindow", "dialog", "bookmark-footer"},
    };
    auto engine = test::make_kit_engine();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.view);
        QString errors;
        auto window = test::show_app_view(*engine, w.view, w.property, nullptr, 760, 560, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        EXPECT_EQ(test::border_above_padding_fault(test::find_named(window.get(), w.footer), 8, 8),
                  "");
    }
}

}  // namespace
}  // namespace zyv
