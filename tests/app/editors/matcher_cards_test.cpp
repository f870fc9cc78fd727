// The matchers' candidates on the offscreen platform: in the metadata,
// cover and lyrics matchers every candidate is a tab stop with the focus
// ring, and Space or Enter on one chooses it as a click does.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/cover/editor/cover_editor.h"
#include "app/cover/matcher/cover_match.h"
#include "app/lyrics/lyrics_match.h"
#include "app/tags/matcher/tag_match.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library/sources/source_labels.h"
#include "panel_kit/controls/focus_visible.h"

namespace zyv {
namespace {

// Tabs until `name` has the focus; then presses `key` there.
void choose_by_keys(QQuickWindow* window, const QString& name, Qt::Key key) {
    // The focus is looked at before each Tab, so a card that already holds it gets no extra key.
    // Sixteen Tabs bound the walk, and the check after the loop reports a card that was not
    // reached.
    for (int i = 0; i < 16; ++i) {
        QQuickItem* focus = window->activeFocusItem();
        if (focus && focus->objectName() == name) break;
        QTest::keyClick(window, Qt::Key_Tab);
    }
    QQuickItem* focus = window->activeFocusItem();
    // A failed ASSERT returns from this helper alone: the key is not sent, and the caller still
    // goes on to compare the chosen index.
    ASSERT_TRUE(focus && focus->objectName() == name) << name.toStdString();
    auto* ring = test::find_named(focus, "focus-ring");
    EXPECT_TRUE(ring && ring->isVisible()) << name.toStdString();
    QTest::keyClick(window, key);
}

TEST(MatcherCards, EveryCandidateIsChosenByKeys) {
    i18n::select_locale(std::string("en-CA"));
    tags::matcher::TagMatch tags({}, {library::local_source(), "/m/a.flac", 0}, std::nullopt);
    net::TagCandidate song;
    song.title = "Song";
    song.score = 0.9f;
    // The same candidate twice gives two cards that differ only by index, which is what the cases
    // below compare.
    tags.apply_search_result(std::vector{song, song});

    // The cover matcher is given this editor's address, so the editor is declared first and
    // destroyed after it.
    cover::editor::CoverEditor editor({{"One", "/m/one.flac", 0, 0}}, {});
    cover::matcher::CoverMatch covers(&editor, "", "");
    net::CoverCandidate cover;
    cover.title = "Cover";
    cover.provider = "deezer";
    covers.apply_cover_results(std::vector{cover, cover});

    lyrics::LyricsProviders providers;
    lyrics::Candidate words;
    words.title = "Song";
    words.lyrics = "la la";
    words.source = "lrclib";
    // The lambda holds its own copy of the candidate and answers any query with two of them.
    providers.lrclib = [words](const lyrics::LyricsQuery&) {
        return base::Result<std::vector<lyrics::Candidate>>(std::vector{words, words});
    };
    providers.save = [](const library::LyricsKey&, const std::string&) { return base::Result<>{}; };
    lyrics::LyricsMatchController sung(
        {{library::LyricsKeyKind::File, "/m/a.flac"}, 200.0, "Band", "Song", "Album", {}},
        providers);
    // Index 0 is selected before any key is pressed. The cases therefore choose card 1 first and
    // card 0 second, so that both presses have to change the selection.
    ASSERT_TRUE(test::wait_until([&] { return sung.selected_index() == 0; }));

    struct Case {
        const char* view;
        QObject* matcher;
        const char* prefix;
        // Where the matcher's selection is optional, none reads as -1, which matches neither
        // expected index.
        std::function<int()> chosen;
    };
    const Case cases[] = {
        {"TagMatchView", &tags, "candidate-",
         [&] { return tags.picked() ? int(*tags.picked()) : -1; }},
        {"CoverMatchView", &covers, "cover-",
         [&] { return covers.selection() ? int(*covers.selection()) : -1; }},
        {"LyricsMatcher", &sung, "candidate-", [&] { return sung.selected_index(); }},
    };
    panel_kit::FocusVisible::instance()->set_shown(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // The engine is declared before the window, so the window is destroyed first at the end of
        // each round.
        auto engine = test::make_kit_engine();
        QString errors;
        auto window = test::show_app_view(*engine, c.view, "matcher", c.matcher, 760, 560, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        choose_by_keys(window.get(), QString(c.prefix) + "1", Qt::Key_Space);
        EXPECT_EQ(c.chosen(), 1);
        choose_by_keys(window.get(), QString(c.prefix) + "0", Qt::Key_Return);
        EXPECT_EQ(c.chosen(), 0);
    }
    panel_kit::FocusVisible::instance()->set_shown(false);
}

}  // namespace
}  // namespace zyv
