// The playlist name dialog drawn on the offscreen platform at the size its
// window opens with, in every locale: each text and button stands inside
// the window, the status line above the footer, wrapped where it is long.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/playlist_create/playlist_name_window.h"
#include "app_view_support.h"
#include "i18n/locales.h"

namespace zyv::playlist_create {
namespace {

// Used both to open the window and as the limits in spilled(), so the check measures against the
// size actually shown.
constexpr int kWidth = 380, kHeight = 170;

// What the dialog shows that lies outside the window or under the footer.
std::vector<std::string> spilled(QQuickWindow* window) {
    std::vector<std::string> out;
    QQuickItem* footer = test::find_named(window, "playlist-name-footer");
    const qreal footer_top = footer ? footer->mapToScene(QPointF(0, 0)).y() : kHeight;
    // A std::function because the lambda calls itself for the children. An invisible item ends its
    // branch, so nothing beneath it is measured.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible()) return;
        const bool text =
            item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
        // Named parts are picked by their prefix. The footer and the dialog are left out because
        // they are containers, not things that have to fit beside the footer.
        const bool button = item->objectName().startsWith(u"playlist-name-") &&
                            item->objectName() != u"playlist-name-footer" &&
                            item->objectName() != u"playlist-name-dialog";
        if (text || button) {
            // Text can paint beyond its item's own size, so the larger of the two counts: an item
            // 100 wide that paints 140 is measured as 140.
            const qreal wide =
                text ? std::max(item->width(), item->property("paintedWidth").toReal())
                     : item->width();
            const qreal tall =
                text ? std::max(item->height(), item->property("paintedHeight").toReal())
                     : item->height();
            const QPointF at = item->mapToScene(QPointF(0, 0));
            const bool in_footer = footer && footer->isAncestorOf(item);
            const QString what = text ? item->property("text").toString() : item->objectName();
            // Half a pixel is allowed for fractional layout: a right edge at 380.4 passes and one
            // at 380.6 is reported. Items inside the footer, and those that contain it, are exempt
            // from the second check, since they reach below its top edge by design.
            if (at.x() < 0 || at.x() + wide > kWidth + 0.5 || at.y() + tall > kHeight + 0.5)
                out.push_back("outside: " + what.toStdString());
            else if (!in_footer && footer && item != footer && at.y() + tall > footer_top + 0.5 &&
                     !item->isAncestorOf(footer))
                out.push_back("under the footer: " + what.toStdString());
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window->contentItem());
    return out;
}

TEST(PlaylistNameView, EveryLocaleFitsTheWindowItOpensIn) {
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        for (const std::string name : {"", "Road Trip"}) {
            SCOPED_TRACE(std::string(locale.code) + (name.empty() ? " blank" : " named"));
            // Declared before the window, so it's destroyed after the view that is bound to it.
            // The empty library argument is enough because nothing is saved here.
            PlaylistNameWindow dialog(CreateMode{}, name, {});
            QString errors;
            auto window = test::show_app_view(*engine, "PlaylistNameWindow", "dialog", &dialog,
                                              kWidth, kHeight, &errors);
            ASSERT_TRUE(window) << errors.toStdString();
            const auto out = spilled(window.get());
            // Each spilled item becomes its own non-fatal failure, so one run lists them all, for
            // every locale and name, under the trace set above.
            for (const auto& s : out) ADD_FAILURE() << s;
        }
    }
    // The locale is shared by the whole process, so it's put back for the tests that follow.
    i18n::select_locale(std::string("en-CA"));
}

// The key hint and the Save button read in English whatever the language.
TEST(PlaylistNameView, TheHintAndSaveReadInEnglishInEveryLocale) {
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        i18n::select_locale(std::string(locale.code));
        SCOPED_TRACE(locale.code);
        PlaylistNameWindow dialog(CreateMode{}, "Road Trip", {});
        QString errors;
        auto window = test::show_app_view(*engine, "PlaylistNameWindow", "dialog", &dialog, kWidth,
                                          kHeight, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        QQuickItem* hint = test::find_named(window.get(), "playlist-name-hint");
        ASSERT_TRUE(hint);
        ASSERT_TRUE(hint->isVisible());
        // The hint is built from separate items, so their texts are joined with a bar, which
        // checks the order and the split between words and key as well as the wording.
        QStringList words;
        for (QQuickItem* child : hint->childItems())
            if (child->isVisible()) words << child->property("text").toString();
        EXPECT_EQ(words.join('|').toStdString(), "Press|Enter|to save");
        QQuickItem* save = test::find_named(window.get(), "playlist-name-save");
        ASSERT_TRUE(save);
        EXPECT_EQ(save->property("label").toString().toStdString(), "Save");
    }
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::playlist_create
