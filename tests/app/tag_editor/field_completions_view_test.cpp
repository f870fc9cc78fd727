// The tag editor's value fields and the genre tagger's box drawn on the
// offscreen platform over a real catalogue: typing offers the library's
// artists, albums, album artists and genres under the input, and the menu's
// keys take one in, ahead of the window's own Tab and Enter.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "app/actions/app_actions.h"
#include "app/genre_tagger/genre_tagger_controller.h"
#include "app/keymap/keymap.h"
#include "app/tags/editor/tag_editor_controller.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library_rig.h"
#include "services/player/player.h"

namespace zyv {
namespace {

using test::find_named;

class FieldCompletionViews : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        add({.path = "/m/1.flac",
             .artist = "Ann Lee",
             .album_artist = "Various Artists",
             .album = "Blue Train",
             .extra = "genre = 'Jazz'"});
        add({.path = "/m/2.flac", .artist = "Bob", .album = "Red", .extra = "genre = 'Jazz Funk'"});
        open_catalogue();
        // The program's key bindings meet the window's keys first.
        app_actions::register_app_actions();
        keymap::build_key_bindings();
        engine = test::make_kit_engine();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window.get(), *c);
    }
    bool entry_shown() {
        auto* item = find_named(window.get(), "completion-0");
        return item && item->isVisible();
    }
    // The text input inside a LineInput, focused.
    QQuickItem* focus_input(const char* name) {
        auto* holder = find_named(window.get(), name);
        if (!holder) return nullptr;
        for (QQuickItem* child : holder->childItems())
            if (child->inherits("QQuickTextInput")) {
                child->forceActiveFocus();
                return child->hasActiveFocus() ? child : nullptr;
            }
        return nullptr;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(FieldCompletionViews, TagEditorFieldsOfferTheLibrarysValues) {
    tags::editor::TagEditorController editor({{"one", "/m/x.flac", 0}}, catalogue.get());
    editor.apply_loaded({tags::editor::FileLoad{}});
    ASSERT_TRUE(editor.loaded());
    QString errors;
    window = test::show_app_view(*engine, "TagEditorView", "editor", &editor, 900, 700, &errors);
    ASSERT_TRUE(window) << errors.toStdString();

    // Field numbers of the form: title 0, artist 2, album artist 4, album 6,
    // genre 8. Each value field types its start and Tab takes the entry.
    const struct {
        int field;
        const char* name;
        const char* typed;
        const char* taken;
    } cases[] = {
        {2, "field-input-2", "an", "Ann Lee"},
        {4, "field-input-4", "vari", "Various Artists"},
        {6, "field-input-6", "tra", "Blue Train"},
        {8, "field-input-8", "Jazz; fu", "Jazz; Jazz Funk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* input = focus_input(c.name);
        ASSERT_TRUE(input);
        type(c.typed);
        ASSERT_TRUE(test::wait_until([&] { return entry_shown(); }));
        ASSERT_TRUE(editor.completions_open());
        QTest::keyClick(window.get(), Qt::Key_Tab);
        EXPECT_EQ(input->property("text").toString().toStdString(), c.taken);
        EXPECT_EQ(editor.fieldText(c.field).toStdString(), c.taken);
        EXPECT_TRUE(input->hasActiveFocus()) << "Tab took the entry, not the next field";
        EXPECT_FALSE(editor.completions_open());
    }

    // Enter takes the highlighted entry and does not save.
    QQuickItem* artist = focus_input("field-input-2");
    ASSERT_TRUE(artist);
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    type("b");
    ASSERT_TRUE(test::wait_until([&] { return entry_shown(); }));
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(editor.fieldText(2).toStdString(), "Bob");
    EXPECT_FALSE(editor.saving()) << "Enter took the suggestion, nothing was saved";

    // The title offers nothing: the library holds no list of titles here.
    EXPECT_EQ(editor.fieldCompletions(0), nullptr);
    ASSERT_TRUE(focus_input("field-input-0"));
    type("an");
    QTest::qWait(50);
    EXPECT_FALSE(entry_shown());
}

TEST_F(FieldCompletionViews, GenreTaggerBoxOffersTheLibrarysGenres) {
    genre_tagger::GenreTaggerController tagger(catalogue.get(), genre_tagger::ArtistLookup{});
    QString errors;
    window = test::show_app_view(*engine, "GenreTagger", "tagger", &tagger, 900, 700, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    QQuickItem* input = focus_input("genre-input");
    ASSERT_TRUE(input);
    type("ja");
    ASSERT_TRUE(test::wait_until([&] { return entry_shown(); }));
    ASSERT_EQ(tagger.genre_completions()->rowCount(), 2);
    QTest::keyClick(window.get(), Qt::Key_Down);
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_EQ(input->property("text").toString().toStdString(), "Jazz Funk");
    EXPECT_EQ(tagger.typed().toStdString(), "Jazz Funk");
    EXPECT_FALSE(tagger.writing()) << "Enter took the suggestion, nothing was written";
    EXPECT_TRUE(input->hasActiveFocus());
}

// The tagger's header carries back, play or pause and forward for the
// player the window was opened with, and no dice.
TEST_F(FieldCompletionViews, GenreTaggerHeaderSteersItsPlayer) {
    services::PlayerEnv env;
    env.open_output = [](const playback::OutputRequest&, std::shared_ptr<playback::EngineShared>)
        -> base::Result<playback::AudioOutput> { return base::fail("no device in this test"); };
    env.library_db = db_path();
    services::Player player(std::move(env));
    genre_tagger::GenreTaggerController tagger(catalogue.get(), genre_tagger::ArtistLookup{});
    tagger.set_player(&player);
    QString errors;
    window = test::show_app_view(*engine, "GenreTagger", "tagger", &tagger, 900, 700, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    QQuickItem* row = find_named(window.get(), "mini-transport");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->property("player").value<QObject*>(), &player);
    for (const char* name : {"transport-back", "transport-play", "transport-forward"}) {
        QQuickItem* button = find_named(row, name);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isVisible()) << name;
    }
    EXPECT_FALSE(find_named(row, "transport-random")->isVisible());
    EXPECT_EQ(find_named(row, "transport-play")->property("icon").toString(), "icons/play.svg");
    window.reset();
}

}  // namespace
}  // namespace zyv
