// The lyrics windows' views on the offscreen platform: in the editor Tab
// leaves the sheet for the offset, the chevrons and the buttons and comes
// back to it, typing no tab character into the lyrics; in the matcher the
// artist and title fields share their row equally in every language.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <set>
#include <string>

#include "app/lyrics/lyrics_edit.h"
#include "app/lyrics/lyrics_match.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "panel_kit/controls/focus_visible.h"

namespace zyv::lyrics {
namespace {

// The name of `item` or of the nearest named item around it.
std::string named(const QQuickItem* item) {
    // The climb is needed because focus can sit on an unnamed inner item of a control. A null item
    // skips the loop, so activeFocusItem() can be passed in unchecked.
    for (; item; item = item->parentItem())
        if (!item->objectName().isEmpty()) return item->objectName().toStdString();
    return {};
}

TEST(LyricsEditorView, TabMovesOnFromTheSheetThroughEveryControl) {
    i18n::select_locale(std::string("en-CA"));
    LyricsEditIo io;
    // The first line is stamped because an editor with no stamped line cannot nudge, and the
    // chevrons are among the controls Tab has to reach.
    io.load = [](const library::LyricsKey&) {
        return std::optional<library::SavedLyrics>(
            library::SavedLyrics{{library::LyricsLocationKind::Tag, {}}, "[00:01.00]one\ntwo", {}});
    };
    io.save = [](const library::LyricsKey&, const library::LyricsLocation&, const std::string&) {
        return base::Result<>{};
    };
    io.initial_location = default_lyrics_edit_io().initial_location;
    // The position callback has to give a time, since without one the editor cannot stamp and the
    // stamp button is also on the list below.
    LyricsEditController editor(
        {{library::LyricsKeyKind::File, "/music/a.flac"}, 200.0, "Band", "Song", "Album", {}},
        std::move(io), [] { return std::optional<double>(83.0); });
    // The sheet loads asynchronously, so the view is built only once the text is there.
    ASSERT_TRUE(test::wait_until([&] { return editor.loaded(); }));
    auto engine = test::make_kit_engine();
    QString errors;
    auto window =
        test::show_app_view(*engine, "LyricsEditor", "editor", &editor, 575, 620, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    ASSERT_TRUE(
        test::wait_until([&] { return named(window->activeFocusItem()) == "lyrics-sheet"; }));
    // This flag belongs to a shared instance. No ASSERT stands between here and the reset at the
    // end, so a failed check cannot leave it on.
    panel_kit::FocusVisible::instance()->set_shown(true);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        std::set<std::string> reached;
        // Six named controls and the way back need at least seven presses. Twelve leaves room for
        // further stops and still ends the loop if focus never returns.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(window.get(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            const std::string now = named(window->activeFocusItem());
            // Leaving before the insert keeps the sheet out of `reached`, which holds just the
            // stops between.
            if (now == "lyrics-sheet") break;
            reached.insert(now);
        }
        EXPECT_EQ(named(window->activeFocusItem()), "lyrics-sheet") << "round to the sheet";
        for (const char* control :
             {"lyrics-offset-input", "lyrics-nudge-earlier", "lyrics-nudge-later", "lyrics-stamp",
              "lyrics-save", "lyrics-edit-cancel"})
            EXPECT_TRUE(reached.contains(control)) << control;
        // A Tab taken as typing would show up here as a changed text.
        EXPECT_EQ(editor.text(), "[00:01.00]one\ntwo");
    }
    panel_kit::FocusVisible::instance()->set_shown(false);
}

TEST(LyricsMatcherView, TheArtistAndTitleFieldsShareTheirRowEqually) {
    LyricsProviders providers;
    providers.lrclib = [](const LyricsQuery&) {
        return base::Result<std::vector<Candidate>>(std::vector<Candidate>{});
    };
    providers.save = [](const library::LyricsKey&, const std::string&) { return base::Result<>{}; };
    for (const char* locale : {"de", "ja", "en-CA"}) {
        SCOPED_TRACE(locale);
        i18n::select_locale(std::string(locale));
        LyricsMatchController matcher(
            {{library::LyricsKeyKind::File, "/music/a.flac"}, 200.0, "Band", "Song", "Album", {}},
            providers);
        auto engine = test::make_kit_engine();
        QString errors;
        auto window =
            test::show_app_view(*engine, "LyricsMatcher", "matcher", &matcher, 720, 560, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* artist = test::find_named(window.get(), "lyrics-artist-input");
        auto* title = test::find_named(window.get(), "lyrics-title-input");
        ASSERT_TRUE(artist && title);
        // Equal widths alone would also pass for two collapsed fields, so a minimum is checked
        // first.
        EXPECT_GT(artist->width(), 200);
        // One pixel of difference is allowed, so 251 beside 250 passes and 252 beside 250 does
        // not.
        EXPECT_NEAR(artist->width(), title->width(), 1.0);
    }
    // The language is shared by the whole process, so it goes back to the one other tests compare
    // against.
    i18n::select_locale(std::string("en-CA"));
}

}  // namespace
}  // namespace zyv::lyrics
