// The query fields of the Quick Play prompt and the smart-playlist dialog
// drawn on the offscreen platform over a real catalogue: typing offers the
// query's field names and the library's values under the field, and the
// menu's keys take a suggestion into the field and on to the owner. Their
// result rows keep outside names to one line.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <memory>
#include <set>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/quick_play/quick_play.h"
#include "app/smart_playlist/smart_playlist_window.h"
#include "app_view_support.h"
#include "i18n/locales.h"
#include "library_rig.h"
#include "panel_api/menu/menu_model.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/theme/theme.h"

namespace zyv {
namespace {

using test::find_named;

class QueryFieldViews : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        add({.path = "/m/1.flac", .title = "One", .artist = "Ann", .extra = "genre = 'Jazz'"});
        add({.path = "/m/2.flac", .title = "Two", .artist = "Bob", .extra = "genre = 'Jazz Funk'"});
        add({.path = "/m/3.flac", .title = "Three", .artist = "Cy", .extra = "genre = 'Folk'"});
        open_catalogue();
        // The program's actions and key bindings, as the window's keys meet
        // them first.
        app_actions::register_app_actions();
        keymap::build_key_bindings();
        engine = test::make_kit_engine();
    }
    void type(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(window.get(), *c);
    }
    QQuickItem* entry(int i) {
        auto* item = find_named(window.get(), "completion-" + QString::number(i));
        return item && item->isVisible() ? item : nullptr;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

// What each field shows of the typed text, and where the owner read it.
struct Field {
    const char* view;
    const char* property;
    const char* input;  // the field's element, the text input it holds
    std::function<std::string()> owner_text;
};

TEST_F(QueryFieldViews, TypingOffersFieldNamesAndValuesAndTheKeysTakeThem) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    // Named, so that an Enter that reached Save would save.
    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, smart_playlist::Loaded{"Mix"},
                                               catalogue.get());
    const struct {
        Field field;
        QObject* controller;
        panel_api::query::CompletionMenu* menu;
        bool escape_empties;  // a search field: Escape empties it with the menu
    } cases[] = {
        {{"QuickPlayView", "prompt", "quick-play-query",
          [&] { return prompt.query().toStdString(); }},
         &prompt,
         prompt.completions(),
         false},
        {{"SmartPlaylistWindow", "dialog", "smart-query",
          [&] { return dialog.build_definition().query; }},
         &dialog,
         dialog.completions(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.view);
        QString errors;
        window = test::show_app_view(*engine, c.field.view, c.field.property, c.controller, 900,
                                     500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* holder = find_named(window.get(), c.field.input);
        ASSERT_TRUE(holder);
        QQuickItem* input =
            holder->inherits("QQuickTextInput")
                ? holder
                : holder->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(input && input->inherits("QQuickTextInput"));
        input->forceActiveFocus();
        ASSERT_TRUE(input->hasActiveFocus());

        // Two letters of a field name list it with its colon.
        type("ge");
        ASSERT_TRUE(test::wait_until([&] { return entry(0) != nullptr; }));
        ASSERT_EQ(c.menu->rowCount(), 1);
        EXPECT_EQ(c.menu->items()[0].label, "genre:");
        // Tab takes it; the focus stays and the owner has the new text.
        QTest::keyClick(window.get(), Qt::Key_Tab);
        EXPECT_EQ(input->property("text").toString(), "genre:");
        EXPECT_EQ(c.field.owner_text(), "genre:");
        EXPECT_TRUE(input->hasActiveFocus());
        EXPECT_FALSE(c.menu->open());

        // The library's genres for the value; Down and Enter take the second,
        // quoted for its space, and Enter goes no further.
        type("ja");
        ASSERT_TRUE(test::wait_until([&] { return entry(1) != nullptr; }));
        ASSERT_EQ(c.menu->rowCount(), 2);
        EXPECT_EQ(c.menu->items()[0].label, "Jazz");
        QTest::keyClick(window.get(), Qt::Key_Down);
        QTest::keyClick(window.get(), Qt::Key_Return);
        EXPECT_EQ(input->property("text").toString(), "genre:\"Jazz Funk\"");
        EXPECT_EQ(c.field.owner_text(), "genre:\"Jazz Funk\"");
        EXPECT_FALSE(c.menu->open());
        EXPECT_FALSE(dialog.saving()) << "Enter took the suggestion, nothing was saved";

        // A click on an entry takes it too; Escape closes an open menu first.
        type(" ar");
        ASSERT_TRUE(test::wait_until([&] { return entry(0) != nullptr; }));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_FALSE(c.menu->open());
        EXPECT_TRUE(window->isVisible());
        if (c.escape_empties) {
            EXPECT_EQ(c.field.owner_text(), "");
            type("genre:\"Jazz Funk\" ar");
            ASSERT_TRUE(test::wait_until([&] { return entry(0) != nullptr; }));
        }
        type("t");
        ASSERT_TRUE(test::wait_until([&] { return entry(0) != nullptr; }));
        QQuickItem* first = entry(0);
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          first->mapToScene(QPointF(20, first->height() / 2)).toPoint());
        EXPECT_EQ(c.field.owner_text(), "genre:\"Jazz Funk\" artist:");
        EXPECT_TRUE(input->hasActiveFocus()) << "the keys stay in the field";
        EXPECT_FALSE(dialog.saving());
        window.reset();
    }
}

// The smart-playlist dialog's query field keeps Escape as a search box does:
// Escape with text, its suggestions open or not, empties it; in the empty
// field it does nothing; neither closes the dialog, as the name field's does.
TEST_F(QueryFieldViews, EscapeInTheSmartQueryEmptiesItAndNeverClosesTheDialog) {
    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, smart_playlist::Loaded{"Mix"},
                                               catalogue.get());
    QString errors;
    window =
        test::show_app_view(*engine, "SmartPlaylistWindow", "dialog", &dialog, 900, 500, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    int escapes = 0;
    panel_kit::KeyDispatcher::instance().set_escape_action(window.get(), [&] { ++escapes; });
    auto* field = find_named(window.get(), "smart-query");
    ASSERT_TRUE(field);
    QMetaObject::invokeMethod(field, "takeFocus");
    ASSERT_TRUE(field->property("inputFocus").toBool());
    struct Step {
        const char* what;
        const char* typed;
        bool menu;  // the suggestions are open when Escape comes
    };
    for (const Step& k :
         {Step{"suggestions open", "ge", true}, Step{"suggestions closed", "year:2000 ", false},
          Step{"empty field", "", false}}) {
        SCOPED_TRACE(k.what);
        type(k.typed);
        ASSERT_EQ(dialog.build_definition().query, k.typed);
        if (k.menu) {
            ASSERT_TRUE(test::wait_until([&] { return entry(0) != nullptr; }));
        }
        ASSERT_EQ(dialog.completions()->open(), k.menu);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog.build_definition().query, "");
        EXPECT_EQ(field->property("text").toString(), QString());
        EXPECT_FALSE(dialog.completions()->open());
        EXPECT_TRUE(field->property("inputFocus").toBool()) << "the keys stay in the field";
    }
    // The name field is no search field: its Escape goes on to the window.
    QMetaObject::invokeMethod(find_named(window.get(), "smart-name"), "takeFocus");
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return escapes > 0; }));
    EXPECT_EQ(escapes, 1) << "only the name field's Escape reached the window";
    panel_kit::KeyDispatcher::instance().set_escape_action(window.get(), {});
    window.reset();
}

// Selected text in the prompt's field and the dialog's reads in the theme's
// selection colours, not Qt's white on navy.
TEST_F(QueryFieldViews, SelectedTextTakesTheThemesSelectionColours) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, smart_playlist::Loaded{"Mix"},
                                               catalogue.get());
    const struct {
        const char* view;
        const char* property;
        const char* input;
        QObject* controller;
    } cases[] = {
        {"QuickPlayView", "prompt", "quick-play-query", &prompt},
        {"SmartPlaylistWindow", "dialog", "smart-query", &dialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        QString errors;
        window = test::show_app_view(*engine, c.view, c.property, c.controller, 900, 500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* holder = find_named(window.get(), c.input);
        ASSERT_TRUE(holder);
        QQuickItem* input =
            holder->inherits("QQuickTextInput")
                ? holder
                : holder->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(input && input->inherits("QQuickTextInput"));
        input->forceActiveFocus();
        type("jazz");
        QMetaObject::invokeMethod(input, "selectAll");
        ASSERT_EQ(input->property("selectedText").toString(), "jazz");
        const panel_kit::ThemeAttached* theme = panel_kit::theme_of(input);
        ASSERT_TRUE(theme);
        EXPECT_EQ(input->property("selectionColor").value<QColor>(), theme->accent());
        EXPECT_EQ(input->property("selectedTextColor").value<QColor>(), theme->textOnAccent());
        window.reset();
    }
}

// Ctrl+A in the field: the power search window's prompt selects every result
// and leaves the typed text as it is; the modal prompt's field selects its text.
TEST_F(QueryFieldViews, CtrlASelectsTheResultsEmbeddedAndTheTextInTheModalPrompt) {
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded ? "embedded" : "modal");
        quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
        if (embedded) prompt.set_embedded();
        QString errors;
        window =
            test::show_app_view(*engine, "QuickPlayView", "prompt", &prompt, 900, 500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* input = find_named(window.get(), "quick-play-query");
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        type("jazz");
        ASSERT_TRUE(test::wait_until([&] {
            return !prompt.busy() && prompt.total() == 2 &&
                   find_named(window.get(), "quick-play-row-1") != nullptr;
        }));
        input->setProperty("cursorPosition", 2);
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(input->property("selectedText").toString().toStdString(), embedded ? "" : "jazz");
        int selected = 0;
        for (int i = 0; i < prompt.total(); ++i) {
            auto* row = find_named(window.get(), "quick-play-row-" + QString::number(i));
            ASSERT_TRUE(row) << i;
            selected += row->property("selected").toBool() ? 1 : 0;
        }
        EXPECT_EQ(selected, embedded ? 2 : 1);
        EXPECT_EQ(prompt.selection().selected.size(), embedded ? 2u : 1u);
        window.reset();
    }
}

// Names are outside text: one holding a tab or a line break stays on its row's
// one line in the prompt's results and the dialog's preview, cut with "…"
// within the row instead of drawn over the next one, and grows back as the
// row widens again.
class OutsideTextRows : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        add({.path = "/m/1.flac", .title = "Tab\tand\nnewline", .artist = "Two\tand\r\nLines"});
        add({.path = "/m/2.flac", .title = "Tab " + std::string(300, 'x'), .artist = "Ann"});
        open_catalogue();
        engine = test::make_kit_engine();
    }
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(OutsideTextRows, ANameKeepsToItsRowsOneLine) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    // The dialog's preview lists the whole library for its empty query.
    smart_playlist::SmartPlaylistWindow dialog(std::nullopt, smart_playlist::Loaded{"Mix"},
                                               catalogue.get());
    const struct {
        const char* view;
        const char* property;
        QObject* controller;
        std::function<bool()> ready;
        const char* row;  // a row's own element, which its texts keep within
        std::vector<const char*> texts;
    } cases[] = {
        {"QuickPlayView",
         "prompt",
         &prompt,
         [&] { return !prompt.busy() && prompt.total() == 2; },
         "quick-play-row-",
         {"quick-play-title-", "quick-play-subtitle-"}},
        {"SmartPlaylistWindow",
         "dialog",
         &dialog,
         [&] { return !dialog.busy() && dialog.match_count() == 2; },
         "smart-match-row-",
         {"smart-match-title-", "smart-match-artist-"}},
    };
    prompt.set_query("tab");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        QString errors;
        auto window =
            test::show_app_view(*engine, c.view, c.property, c.controller, 900, 500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        ASSERT_TRUE(test::wait_until([&] {
            return c.ready() && find_named(window.get(), QString(c.row) + "1") != nullptr;
        }));
        // Only the artist after the long title may give up its room.
        int drawn = 0;
        for (int i = 0; i < 2; ++i) {
            auto* row = find_named(window.get(), QString(c.row) + QString::number(i));
            ASSERT_TRUE(row);
            for (const char* name : c.texts) {
                SCOPED_TRACE(std::string(name) + std::to_string(i));
                auto* text = find_named(window.get(), QString(name) + QString::number(i));
                ASSERT_TRUE(text);
                if (!text->isVisible()) continue;
                ++drawn;
                EXPECT_EQ(text->property("lineCount").toInt(), 1);
                const QFontMetricsF metrics(text->property("font").value<QFont>());
                EXPECT_LT(text->height(), 1.5 * metrics.height()) << "drawn on one line";
                const QRectF box = text->mapRectToItem(row, text->boundingRect());
                EXPECT_LE(box.bottom(), row->height() + 0.5) << "within its row";
                EXPECT_LE(box.right(), row->width() + 0.5) << "cut within its row";
            }
        }
        EXPECT_GE(drawn, 3);

        // Narrowed and widened again, every text draws as it did at first:
        // the one cut at the narrow width grows back.
        std::vector<std::pair<QQuickItem*, qreal>> widths;
        for (int i = 0; i < 2; ++i)
            for (const char* name : c.texts)
                if (auto* text = find_named(window.get(), QString(name) + QString::number(i)))
                    widths.emplace_back(text, text->property("contentWidth").toReal());
        auto* row = find_named(window.get(), QString(c.row) + "0");
        const qreal wide = row->width();
        QQuickItem* view = window->contentItem()->childItems().value(0);
        const qreal full = view->width();
        window->setWidth(120);
        view->setWidth(120);
        ASSERT_TRUE(test::wait_until([&] { return row->width() < wide; }));
        window->setWidth(900);
        view->setWidth(full);
        ASSERT_TRUE(test::wait_until([&] { return row->width() == wide; }));
        for (const auto& [text, width] : widths) {
            const std::string name = text->objectName().toStdString();
            EXPECT_EQ(text->property("contentWidth").toReal(), width) << name;
            // A line break is drawn as a space: a name with the room reads whole.
            if (text->isVisible() && text->width() >= text->implicitWidth()) {
                EXPECT_FALSE(text->property("truncated").toBool()) << name;
            }
        }
    }
}

// A name in a right-to-left script starts at the left of its row as the
// others do, and a subtitle that holds one still reads artist first from the
// left.
class RightToLeftRows : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        add({.path = "/m/1.flac", .title = "أغنية", .artist = "فيروز", .album = "Iris 1"});
        add({.path = "/m/2.flac", .title = "Meadow", .artist = "Amber", .album = "שלום עולם"});
        open_catalogue();
        engine = test::make_kit_engine();
    }
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(RightToLeftRows, QuickPlayRowsStartAtTheLeftAndReadArtistFirst) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    QString errors;
    auto window =
        test::show_app_view(*engine, "QuickPlayView", "prompt", &prompt, 900, 500, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    ASSERT_TRUE(test::wait_until([&] {
        return !prompt.busy() && prompt.total() == 2 &&
               find_named(window.get(), "quick-play-row-1") != nullptr;
    }));
    int right_to_left = 0;
    for (int i = 0; i < 2; ++i)
        for (const char* name : {"quick-play-title-", "quick-play-subtitle-"}) {
            auto* text = find_named(window.get(), QString(name) + QString::number(i));
            ASSERT_TRUE(text);
            const QString shown = text->property("text").toString();
            SCOPED_TRACE(std::string(name) + " \"" + shown.toStdString() + "\"");
            right_to_left += shown.isRightToLeft() ? 1 : 0;
            EXPECT_EQ(text->property("effectiveHorizontalAlignment").toInt(), int(Qt::AlignLeft));
            if (std::string(name) == "quick-play-subtitle-") {
                EXPECT_FALSE(shown.isRightToLeft()) << "the line reads from the left";
                const bool first = shown.contains(QString::fromUtf8("فيروز"));
                const QString artist = QString::fromUtf8(first ? "فيروز" : "Amber");
                const QString album = QString::fromUtf8(first ? "Iris 1" : "שלום עולם");
                EXPECT_GE(shown.indexOf(artist), 0);
                EXPECT_LT(shown.indexOf(artist), shown.indexOf(album));
            }
        }
    EXPECT_GE(right_to_left, 1) << "a title drawn right to left";
}

// A right click on a result opens its track menu over the prompt, which
// stays: the play entry is named for the row, or for the selection when the
// row is one of several selected results.
class QuickPlayMenus : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        i18n::select_locale(std::string("en-CA"));
        for (int t = 1; t <= 2; ++t)
            add({.path = "/m/blue/" + std::to_string(t) + ".flac",
                 .title = "Blue " + std::to_string(t),
                 .artist = "Ann",
                 .album_artist = "Ann",
                 .album = "Blue",
                 .track_no = t});
        open_catalogue();
        engine = test::make_kit_engine();
    }
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(QuickPlayMenus, ARightClickOnAResultOpensItsTrackMenuAndThePromptStays) {
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded ? "embedded" : "modal");
        quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
        if (embedded) prompt.set_embedded();
        QSignalSpy dismissed(&prompt, &quick_play::QuickPlay::dismissed);
        QString errors;
        auto window =
            test::show_app_view(*engine, "QuickPlayView", "prompt", &prompt, 900, 500, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        auto* input = find_named(window.get(), "quick-play-query");
        ASSERT_TRUE(input);
        input->forceActiveFocus();
        prompt.set_query("ann");
        // The album artist, the album, then the album's two tracks.
        ASSERT_TRUE(test::wait_until([&] {
            return !prompt.busy() && prompt.total() == 4 &&
                   find_named(window.get(), "quick-play-row-3") != nullptr;
        }));
        ASSERT_EQ(prompt.results().groups.size(), 2u);
        if (embedded) {
            prompt.clickRow(2, 0);
            prompt.clickRow(3, Qt::ControlModifier);
            ASSERT_EQ(prompt.selection().selected.size(), 2u);
        }
        auto* slot = find_named<QObject>(window.get(), "quick-play-menu");
        ASSERT_TRUE(slot);
        // Embedded, a press on a row outside the selection selects that row
        // alone first; the modal prompt's selection stays as it is.
        const std::set<std::size_t> before = prompt.selection().selected;
        struct Case {
            int row;
            const char* play;
            std::set<std::size_t> selected;
        };
        const std::vector<Case> cases = embedded ? std::vector<Case>{{2, "Play 2 Tracks", {2, 3}},
                                                                     {1, "Play Album", {1}},
                                                                     {3, "Play", {3}}}
                                                 : std::vector<Case>{{0, "Play Group", before},
                                                                     {1, "Play Album", before},
                                                                     {3, "Play", before}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            auto* row = find_named(window.get(), "quick-play-row-" + QString::number(c.row));
            ASSERT_TRUE(row);
            QTest::mouseClick(window.get(), Qt::RightButton, {},
                              row->mapToScene(QPointF(40, row->height() / 2)).toPoint());
            ASSERT_TRUE(test::wait_until([&] { return slot->property("opened").toBool(); }));
            auto* model =
                qobject_cast<panel_api::MenuModel*>(slot->property("model").value<QObject*>());
            ASSERT_TRUE(model);
            EXPECT_EQ(
                model->index(0, 0).data(model->roleNames().key("label")).toString().toStdString(),
                c.play);
            EXPECT_NE(model->rowOf("panel-add-to-queue"), -1) << "the shared track entries";
            EXPECT_EQ(prompt.selection().selected, c.selected);
            EXPECT_EQ(dismissed.count(), 0);
            QTest::keyClick(window.get(), Qt::Key_Escape);
            ASSERT_TRUE(test::wait_until([&] { return !slot->property("visible").toBool(); }));
            EXPECT_EQ(dismissed.count(), 0) << "Escape closed the menu alone";
            EXPECT_TRUE(input->hasActiveFocus()) << "the keys are back in the field";
        }
    }
}

// In a host's room the modal prompt's footer always shows: with the options
// or the syntax help open the list gives up rows, never fewer than one.
using QuickPlayRoom = QuickPlayMenus;

TEST_F(QuickPlayRoom, TheFooterAlwaysShowsAndTheListTakesWhatIsLeft) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    QString errors;
    auto window =
        test::show_app_view(*engine, "QuickPlayView", "prompt", &prompt, 900, 700, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* root = find_named(window.get(), "quick-play");
    ASSERT_TRUE(root);
    constexpr qreal room = 400;
    ASSERT_TRUE(root->setProperty("maxHeight", room));
    prompt.set_query("ann");
    ASSERT_TRUE(test::wait_until([&] { return !prompt.busy() && prompt.total() == 4; }));
    auto* hits = find_named(window.get(), "quick-play-hits");
    auto* info = find_named(window.get(), "quick-play-info");
    ASSERT_TRUE(hits && info);
    const qreal row = root->property("rowHeight").toReal();
    const struct {
        bool options, syntax;
        bool whole;  // all four rows fit
    } cases[] = {
        {false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.options) + std::to_string(c.syntax));
        if (prompt.options_open() != c.options) prompt.toggleOptions();
        if (prompt.syntax_open() != c.syntax) prompt.toggleSyntax();
        window->grabWindow();  // lays the prompt out
        const QRectF footer = info->mapRectToItem(root, info->boundingRect());
        EXPECT_LE(root->height(), room + 0.5);
        EXPECT_LE(footer.bottom(), root->height() + 0.5) << "the footer shows";
        EXPECT_GE(hits->height(), row - 0.5) << "one row at least";
        if (c.whole)
            EXPECT_NEAR(hits->height(), 4 * row, 0.5);
        else
            EXPECT_LT(hits->height(), 4 * row);
    }
}

// In the room a window of its smallest size leaves, the open options and
// syntax help are cut but scroll: a turn of the wheel over each brings its
// last row into sight, and with both open each keeps some of the room.
TEST_F(QuickPlayRoom, CutOptionsAndSyntaxHelpScrollToTheirLastRow) {
    quick_play::QuickPlay prompt(panel_api::PanelContext{.library = catalogue.get()});
    QString errors;
    auto window =
        test::show_app_view(*engine, "QuickPlayView", "prompt", &prompt, 640, 360, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    auto* root = find_named(window.get(), "quick-play");
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->setProperty("maxHeight", 270));
    auto* options = find_named(window.get(), "quick-play-options");
    auto* syntax = find_named(window.get(), "quick-play-syntax");
    ASSERT_TRUE(options && syntax);
    // Whether `item` shows whole inside `part`.
    const auto in_sight = [&](QQuickItem* item, QQuickItem* part) {
        window->grabWindow();
        const QRectF r = item->mapRectToItem(part, item->boundingRect());
        return r.top() >= -0.5 && r.bottom() <= part->height() + 0.5;
    };
    // Turns the wheel down over `part` until `item` shows, or nothing moves.
    ulong stamp = 1000;
    const auto wheel_to = [&](QQuickItem* item, QQuickItem* part) {
        const QPointF at = part->mapToScene(QPointF(part->width() / 2, part->height() / 2));
        for (int turn = 0; turn < 20 && !in_sight(item, part); ++turn) {
            QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            wheel.setTimestamp(stamp += 200);
            QCoreApplication::sendEvent(window.get(), &wheel);
            test::wait_until([&] { return in_sight(item, part); }, 300);
        }
        return in_sight(item, part);
    };
    // The last text of the syntax help.
    const auto last_syntax_row = [&] {
        QQuickItem* last = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->inherits("QQuickText") && item->isVisible()) last = item;
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(syntax);
        return last;
    };
    const struct { bool options, syntax; } cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.options) + std::to_string(c.syntax));
        if (prompt.options_open() != c.options) prompt.toggleOptions();
        if (prompt.syntax_open() != c.syntax) prompt.toggleSyntax();
        window->grabWindow();
        EXPECT_LE(root->height(), 270.5);
        if (c.options) {
            auto* last = find_named(window.get(), "quick-play-option-3");
            ASSERT_TRUE(last);
            EXPECT_GT(options->height(), 20) << "the options keep some room";
            EXPECT_TRUE(wheel_to(last, options)) << "the last switch is reached";
        }
        if (c.syntax) {
            EXPECT_GT(syntax->height(), 20) << "the help keeps some room";
            QQuickItem* last = last_syntax_row();
            ASSERT_TRUE(last);
            EXPECT_TRUE(wheel_to(last, syntax)) << "the last example is reached";
        }
    }
}

}  // namespace
}  // namespace zyv
