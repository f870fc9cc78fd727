// The tag editor's page drawn on the offscreen platform, in English and in
// German: the Tags heading beside its Look Up button, the table's cells
// showing their text from the start with an ellipsis, and the footer naming
// a file that was not written ahead of the notice of a left-out format.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "app/actions/app_actions.h"
#include "app/keymap/keymap.h"
#include "app/tags/editor/tag_editor_controller.h"
#include "app_view_support.h"
#include "core/store/live_settings.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "net/providers/switches.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/theme/appearance.h"

namespace zyv::tags::editor {
namespace {

using test::find_named;

library::FieldListing titled(const std::string& title) {
    return {{library::TagField{library::TagFieldKind::Title, {}, {}}, title}};
}

FileLoad read(const std::string& title) {
    FileLoad l;
    l.fields = titled(title);
    return l;
}

// The item's box in the window.
QRectF scene_box(QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class TagEditorPage : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        i18n::select_locale(std::string(GetParam()));
        engine = test::make_kit_engine();
    }
    void TearDown() override {
        window.reset();
        net::set_musicbrainz_enabled(false);
        core::set_rating_style(core::RatingStyle::stars);
        i18n::select_locale(std::string("en-CA"));
    }
    void show(TagEditorController& editor, int width = 1400, int height = 680) {
        QString errors;
        window = test::show_app_view(*engine, "TagEditorView", "editor", &editor, width, height,
                                     &errors);
        ASSERT_TRUE(window) << errors.toStdString();
    }
    QQuickItem* item(const char* name) { return find_named(window.get(), name); }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
};

// The heading and its button share one row: the button stands clear of the
// heading's text, also when it shows only once the tags are in.
TEST_P(TagEditorPage, LookUpStandsBesideTheTagsHeading) {
    net::set_musicbrainz_enabled(true);
    // Two files open in the table, which has no look-up; the Opus file left
    // out, the form of the one left shows it.
    // The read ends as the window first shows.
    TagEditorController editor({{"One", "/m/one.flac", 0}, {"Two", "/m/two.opus", 0}}, nullptr);
    EXPECT_FALSE(editor.lookUpShown());
    QTimer::singleShot(0, &editor, [&editor] {
        FileLoad opus;
        opus.unsupported = true;
        editor.apply_loaded({read("Song"), opus});
    });
    ASSERT_NO_FATAL_FAILURE(show(editor));
    QQuickItem* look_up = item("tag-editor-look-up");
    QQuickItem* heading = item("tags-heading");
    ASSERT_TRUE(look_up && heading);
    ASSERT_TRUE(test::wait_until([&] { return look_up->isVisible(); }));
    test::grab_window(window.get());
    const QRectF button = scene_box(look_up), text = scene_box(heading);
    EXPECT_GT(text.width(), 0);
    EXPECT_GE(button.left(), text.right() + 8) << "the button is drawn over the heading";
    EXPECT_LE(button.right(), window->width() - 12 + 0.5) << "the button stays inside the page";
    // The tool bar under it, its buttons shown and hidden by the same read,
    // in a row without overlaps.
    QQuickItem* toolbar = item("tag-editor-toolbar");
    ASSERT_TRUE(toolbar);
    qreal right = -8;
    int shown = 0;
    for (QQuickItem* child : toolbar->childItems()) {
        if (!child->isVisible() || child->width() <= 0 || child->objectName().isEmpty()) continue;
        ++shown;
        EXPECT_GE(child->x(), right + 8) << child->objectName().toStdString();
        right = child->x() + child->width();
    }
    EXPECT_EQ(shown, 3) << "Sort names, Reveal and Guess";
}

// Out of focus a cell shows its text from the first letter, cut with an
// ellipsis: a file name in the middle, keeping its extension; a value at
// its end. In focus the input itself shows, to edit.
TEST_P(TagEditorPage, TableCellsShowTheirStartWithAnEllipsis) {
    const std::string long_title(120, 'w');
    TagEditorController editor(
        {{"A", "/m/09 Harbor harbor and a name that is far too long.flac", 0},
         {"B", "/m/10 b.flac", 0},
         {"C", "/m/11 c.flac", 0}},
        nullptr);
    editor.apply_loaded({read(long_title), read("b"), read("c")});
    ASSERT_TRUE(editor.table_view());
    ASSERT_NO_FATAL_FAILURE(show(editor));
    QQuickItem* name = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (name = item("cell-text-0-0")) != nullptr; }));
    QQuickItem* title = item("cell-text-0-1");
    QQuickItem* input = item("cell-0-1");
    ASSERT_TRUE(title && input);
    struct Case {
        QQuickItem* shown;
        int elide;
    } cases[] = {{name, Qt::ElideMiddle}, {title, Qt::ElideRight}};
    for (const auto& c : cases) {
        EXPECT_TRUE(c.shown->isVisible());
        EXPECT_TRUE(c.shown->property("truncated").toBool());
        EXPECT_EQ(c.shown->property("elide").toInt(), c.elide);
    }
    EXPECT_EQ(name->property("text").toString(),
              "09 Harbor harbor and a name that is far too long.flac");
    EXPECT_EQ(input->opacity(), 0.0) << "the scrolled input is not what shows";
    input->forceActiveFocus();
    ASSERT_TRUE(input->hasActiveFocus());
    EXPECT_EQ(input->opacity(), 1.0);
    EXPECT_FALSE(title->isVisible());
    // A text that fits shows in its input.
    QQuickItem* short_title = item("cell-1-1");
    ASSERT_TRUE(short_title);
    EXPECT_EQ(short_title->opacity(), 1.0);
    EXPECT_FALSE(item("cell-text-1-1")->isVisible());
}

// The form's inputs (the app's text field) do the same: a long comment
// shows from its start with an ellipsis until the field takes the keys.
TEST_P(TagEditorPage, FormFieldsShowTheirStartWithAnEllipsis) {
    FileLoad load;
    load.fields = {{library::TagField{library::TagFieldKind::Comment, {}, {}},
                    "Recorded live at the harbour " + std::string(200, 'x') + " end"}};
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({load});
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* field = item("field-input-12");
    ASSERT_TRUE(field);
    QQuickItem* shown = find_named(field, "line-input-shown");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->property("truncated").toBool());
    EXPECT_TRUE(shown->property("text").toString().startsWith("Recorded live"));
    QMetaObject::invokeMethod(field, "takeFocus");
    ASSERT_TRUE(test::wait_until([&] { return !shown->isVisible(); }))
        << "in focus the input shows, to edit";
    // A short value shows in its input.
    QQuickItem* title = find_named(item("field-input-0"), "line-input-shown");
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->isVisible());
}

// The default columns run a little past the default window: the table then
// scrolls, and scrolled to its end its last column, the rating, stands whole
// and clear of the vertical bar over the table's right edge.
TEST_P(TagEditorPage, TheLastDefaultColumnScrollsClearOfTheRowBar) {
    std::vector<FileEntry> files;
    std::vector<FileLoad> loads;
    // Enough rows for the vertical bar.
    for (int i = 0; i < 40; ++i) {
        files.push_back({"F", "/m/f" + std::to_string(i) + ".flac", 0});
        loads.push_back(read("t"));
    }
    TagEditorController editor(std::move(files), nullptr);
    editor.apply_loaded(std::move(loads));
    ASSERT_NO_FATAL_FAILURE(show(editor));
    QQuickItem* table = item("tag-table");
    ASSERT_TRUE(table);
    ASSERT_TRUE(test::wait_until([&] { return table->property("contentWidth").toDouble() > 0; }));
    const double content = table->property("contentWidth").toDouble();
    const double margin = table->property("rightMargin").toDouble();
    EXPECT_GT(margin, 0) << "the vertical bar shows for forty rows";
    QQuickItem* across = item("tag-table-hscroll");
    ASSERT_TRUE(across);
    EXPECT_EQ(across->isVisible(), content > table->width()) << "a bar when more lies to the right";
    table->setProperty("contentX", std::max(0.0, content + margin - table->width()));
    const int last = table->property("shownColumns").toInt() - 1;
    QQuickItem* cell = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        QMetaObject::invokeMethod(table, "itemAtCell", Q_RETURN_ARG(QQuickItem*, cell),
                                  Q_ARG(QPoint, QPoint(last, 0)));
        return cell != nullptr && cell->property("rating").toBool();
    }));
    const double right = cell->mapToItem(table, QPointF(cell->width(), 0)).x();
    EXPECT_LE(right, table->width() - margin + 0.5) << "the last column is cut at the right";
}

// A rating cell draws stars only for a number from 0 to 10, or empty stars
// for a file not rated yet; any other text ("11", "abc") stays text in its
// input, not a row of stars.
TEST_P(TagEditorPage, RatingCellsDrawStarsOnlyForARating) {
    const struct {
        const char* text;
        bool stars;
    } cases[] = {{"7.5", true}, {"11", false},  {"abc", false}, {"", true},
                 {"0", true},   {" 10 ", true}, {"-1", false}};
    std::vector<FileEntry> files;
    std::vector<FileLoad> loads;
    for (const auto& c : cases) {
        files.push_back({"F", "/m/r" + std::to_string(files.size()) + ".flac", 0});
        FileLoad l;
        l.fields = {{library::TagField{library::TagFieldKind::Rating, {}, {}}, c.text}};
        loads.push_back(l);
    }
    TagEditorController editor(std::move(files), nullptr);
    editor.apply_loaded(std::move(loads));
    ASSERT_TRUE(editor.table_view());
    ASSERT_EQ(editor.editor().columns().back().key, "rating");
    const int column = static_cast<int>(editor.editor().columns().size()) - 1;
    ASSERT_NO_FATAL_FAILURE(show(editor));
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const std::string at = std::to_string(row) + "-" + std::to_string(column);
        QQuickItem* stars = nullptr;
        QQuickItem* input = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            stars = item(("cell-stars-" + at).c_str());
            input = item(("cell-" + at).c_str());
            return stars && input;
        })) << at;
        EXPECT_EQ(stars->isVisible(), cases[row].stars) << '"' << cases[row].text << '"';
        EXPECT_EQ(input->isVisible(), !cases[row].stars) << '"' << cases[row].text << '"';
    }
}

// In the table (what two files open in) Enter saves from a focused cell, as
// the footer says, and so does the keypad's Enter; Tab still moves along the
// row. Nothing edited, the save stores the editor and asks to close.
TEST_P(TagEditorPage, EnterInATableCellSaves) {
    app_actions::register_app_actions();
    keymap::build_key_bindings();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        TagEditorController editor({{"A", "/m/a.flac", 0}, {"B", "/m/b.flac", 0}}, nullptr);
        editor.apply_loaded({read("a"), read("b")});
        ASSERT_TRUE(editor.table_view());
        ASSERT_NO_FATAL_FAILURE(show(editor));
        QQuickItem* title = nullptr;
        ASSERT_TRUE(test::wait_until([&] { return (title = item("cell-0-1")) != nullptr; }));
        title->forceActiveFocus();
        ASSERT_TRUE(title->hasActiveFocus());
        QSignalSpy closing(&editor, &TagEditorController::closeRequested);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QQuickItem* next = item("cell-0-2");
        ASSERT_TRUE(next);
        EXPECT_TRUE(next->hasActiveFocus()) << "Tab moves to the next cell";
        QTest::keyClick(window.get(), k.key, k.modifiers);
        EXPECT_EQ(closing.count(), 1) << "Enter in a cell reached the window's Save";
        window.reset();
    }
}

// A row the user added has its remove button, numbered after the rows read
// from the files; marked, its inputs take no typing and the button says so.
TEST_P(TagEditorPage, AnAddedTagRowHasItsRemoveButton) {
    FileLoad load = read("Song");
    load.other = {{"MOOD", "calm"}};
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({load});
    editor.toggleAdditional();
    editor.addTagRow();
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* remove = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (remove = item("remove-tag-1")) != nullptr; }));
    QQuickItem* key = item("added-key-0");
    ASSERT_TRUE(key);
    EXPECT_TRUE(remove->isVisible());
    EXPECT_EQ(remove->property("text").toString(),
              QString::fromStdString(i18n::tr("tags-editor-remove")));
    EXPECT_TRUE(key->isEnabled());
    QMetaObject::invokeMethod(remove, "clicked");
    ASSERT_TRUE(test::wait_until([&] { return !key->isEnabled(); }));
    EXPECT_TRUE(editor.editor().added()[0].remove);
    EXPECT_EQ(remove->property("text").toString(),
              QString::fromStdString(i18n::tr("tags-editor-will-remove")));
}

// Add on a folded Additional Tags section unfolds it: the key input that
// takes the typing is on screen, not typed into out of sight.
TEST_P(TagEditorPage, AddingATagRowShowsTheKeyInputItFocuses) {
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({read("Song")});
    ASSERT_FALSE(editor.additional_expanded());
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* add = item("add-tag");
    ASSERT_TRUE(add);
    QMetaObject::invokeMethod(add, "activated");
    QQuickItem* key = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (key = item("added-key-0")) != nullptr; }));
    ASSERT_TRUE(test::wait_until([&] {
        QQuickItem* focused = window->activeFocusItem();
        return focused && key->isAncestorOf(focused);
    }));
    EXPECT_TRUE(key->isVisible());
    EXPECT_TRUE(editor.additional_expanded());
}

// Files with many tags beyond the standard fields.
std::vector<FileLoad> many_tags(std::size_t files) {
    std::vector<FileLoad> loads;
    for (std::size_t f = 0; f < files; ++f) {
        FileLoad l = read("Song " + std::to_string(f));
        for (int k = 0; k < 17; ++k) l.other.push_back({"KEY" + std::to_string(10 + k), "v"});
        loads.push_back(l);
    }
    return loads;
}

// The item's box in the flickable's view, and whether all of it is in sight.
bool in_sight(QQuickItem* item, QQuickItem* flick) {
    const QRectF box = item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
    return box.top() >= -0.5 && box.bottom() <= flick->height() + 0.5;
}

// Add below many rows, in the form and in the table, scrolls the added
// row's key input into sight as it takes the keys; the row has the bottom
// rule a row read from the files has.
TEST_P(TagEditorPage, AnAddedRowBelowTheFoldIsScrolledIntoSight) {
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "table" : "form");
        std::vector<FileEntry> files = {{"A", "/m/a.flac", 0}, {"B", "/m/b.flac", 0}};
        TagEditorController editor(std::move(files), nullptr);
        editor.apply_loaded(many_tags(2));
        if (editor.table_view() != table) editor.toggleTableView();
        editor.toggleAdditional();
        ASSERT_NO_FATAL_FAILURE(show(editor, 900, 560));
        QQuickItem* flick = item(table ? "additional-rows" : "tag-editor-page");
        ASSERT_TRUE(flick);
        ASSERT_TRUE(test::wait_until([&] { return item("remove-tag-16") != nullptr; }));
        // Scrolled to the last row read, as a person reaching Add below them.
        flick->setProperty(
            "contentY", std::max(0.0, flick->property("contentHeight").toReal() - flick->height()));
        QQuickItem* add = item("add-tag");
        ASSERT_TRUE(add);
        QMetaObject::invokeMethod(add, "activated");
        QQuickItem* key = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            key = item("added-key-0");
            QQuickItem* focused = window->activeFocusItem();
            return key && focused && key->isAncestorOf(focused) && in_sight(key, flick);
        })) << "the focused key input is out of sight";
        QQuickItem* rule = item("added-rule-0");
        ASSERT_TRUE(rule);
        EXPECT_TRUE(rule->isVisible());
        EXPECT_EQ(rule->height(), 1);
        EXPECT_GE(rule->width(), key->width());
        window.reset();
    }
}

// In the table the additional tags' header row stays in place while their
// rows scroll under it.
TEST_P(TagEditorPage, TheTableKeepsTheAdditionalTagsHeaderWhileItsRowsScroll) {
    TagEditorController editor({{"A", "/m/a.flac", 0}, {"B", "/m/b.flac", 0}}, nullptr);
    editor.apply_loaded(many_tags(2));
    ASSERT_TRUE(editor.table_view());
    editor.toggleAdditional();
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    ASSERT_TRUE(test::wait_until([&] { return item("remove-tag-16") != nullptr; }));
    QQuickItem* flick = item("additional-rows");
    QQuickItem* add = item("add-tag");
    QQuickItem* title = item("additional-title");
    ASSERT_TRUE(flick && add && title);
    ASSERT_GT(flick->property("contentHeight").toReal(), flick->height()) << "nothing to scroll";
    EXPECT_LE(flick->height(), 240);
    const QRectF before = scene_box(add);
    flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
    (void)window->grabWindow();
    EXPECT_EQ(scene_box(add), before);
    EXPECT_FALSE(flick->isAncestorOf(add));
    EXPECT_FALSE(flick->isAncestorOf(title));
    EXPECT_LE(scene_box(title).bottom(), scene_box(flick).top() + 0.5);
}

// The header's column menu with many tag columns stands inside a small
// window, scrolls, and takes the arrow keys: the last tag column, far below
// the window's foot in a plain list, is reached and shown from the keyboard.
TEST_P(TagEditorPage, TheColumnMenuStaysInsideAndReachesItsLastItemByKeys) {
    TagEditorController editor({{"A", "/m/a.flac", 0}, {"B", "/m/b.flac", 0}}, nullptr);
    editor.apply_loaded(many_tags(2));
    ASSERT_TRUE(editor.table_view());
    ASSERT_NO_FATAL_FAILURE(show(editor, 700, 400));
    QQuickItem* head = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (head = item("tag-header-1")) != nullptr; }));
    QTest::mouseClick(window.get(), Qt::RightButton, {},
                      head->mapToScene({head->width() / 2, head->height() / 2}).toPoint());
    QObject* menu = window->findChild<QObject*>("tag-column-menu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(test::wait_until([&] { return menu->property("opened").toBool(); }));
    auto* frame = menu->property("background").value<QQuickItem*>();
    ASSERT_TRUE(frame);
    const QRectF box(frame->mapToScene({0, 0}), QSizeF(frame->width(), frame->height()));
    EXPECT_TRUE(QRectF(0, 0, window->width(), window->height()).contains(box))
        << box.y() << " + " << box.height() << " in " << window->height();
    ASSERT_FALSE(editor.editor().column_shown("tag:KEY26"));
    QTest::keyClick(window.get(), Qt::Key_Up);  // from nothing to the last item
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(editor.editor().column_shown("tag:KEY26"));
    EXPECT_TRUE(test::wait_until([&] { return !menu->property("visible").toBool(); }));
}

// Tab past the last field goes on to the window's other controls in their
// order, Save among them; Shift+Tab before the first goes to the toolbar.
TEST_P(TagEditorPage, TabGoesOnPastTheFieldsToTheWindowsControls) {
    app_actions::register_app_actions();
    keymap::build_key_bindings();
    core::set_rating_style(core::RatingStyle::numeric);
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({read("Song")});
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    auto holds = [&](const char* name) {
        QQuickItem* at = item(name);
        QQuickItem* focused = window->activeFocusItem();
        return at && focused && (at == focused || at->isAncestorOf(focused));
    };
    QQuickItem* last = nullptr;
    ASSERT_TRUE(test::wait_until([&] { return (last = item("field-input-13")) != nullptr; }));
    QMetaObject::invokeMethod(last, "takeFocus");
    ASSERT_TRUE(test::wait_until([&] { return holds("field-input-13"); }));
    QTest::keyClick(window.get(), Qt::Key_Tab);
    EXPECT_TRUE(holds("add-tag")) << "Tab in the last field goes on to Add";
    bool saved = false;
    for (int i = 0; i < 20 && !saved; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Tab);
        saved = holds("tag-editor-save");
    }
    EXPECT_TRUE(saved) << "Tab reaches Save";
    QMetaObject::invokeMethod(item("field-input-0"), "takeFocus");
    ASSERT_TRUE(test::wait_until([&] { return holds("field-input-0"); }));
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(holds("tag-editor-toolbar")) << "Shift+Tab in the first field goes to the toolbar";
}

// The toolbar's sort-names box is a tab stop that Space flips, as a click does.
TEST_P(TagEditorPage, TheSortNamesBoxIsATabStopSpaceFlips) {
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({read("Song")});
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* box = nullptr;
    ASSERT_TRUE(
        test::wait_until([&] { return (box = item("tag-editor-sort-fields")) != nullptr; }));
    auto holds = [&] {
        QQuickItem* focused = window->activeFocusItem();
        return focused && (box == focused || box->isAncestorOf(focused));
    };
    for (int i = 0; i < 40 && !holds(); ++i) QTest::keyClick(window.get(), Qt::Key_Tab);
    ASSERT_TRUE(holds()) << "Tab never reaches the box";
    const bool sorted = editor.sort_fields();
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_NE(editor.sort_fields(), sorted);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(editor.sort_fields(), sorted);
}

// At the window's smallest size the open guess bar keeps its Apply and its
// lines inside its frame, and the footer's buttons stay in the window.
TEST_P(TagEditorPage, TheGuessBarAndTheFooterFitTheSmallestWindow) {
    std::vector<FileEntry> files;
    std::vector<FileLoad> loads;
    for (int i = 0; i < 8; ++i) {
        files.push_back({"F",
                         "/m/Some Artist/Some Album/0" + std::to_string(i) +
                             " A rather long title of a song.flac",
                         0});
        loads.push_back(read("T"));
    }
    TagEditorController editor(std::move(files), nullptr);
    editor.apply_loaded(std::move(loads));
    ASSERT_NO_FATAL_FAILURE(show(editor, 560, 400));
    editor.toggleGuess();
    QQuickItem* bar = item("guess-bar");
    QQuickItem* apply = item("guess-apply");
    ASSERT_TRUE(bar && apply);
    ASSERT_TRUE(test::wait_until([&] { return apply->isVisible(); }));
    (void)window->grabWindow();
    const QRectF frame = scene_box(bar);
    EXPECT_LE(scene_box(apply).right(), frame.right() + 0.5) << "Apply runs past the bar";
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (at->inherits("QQuickText") && at->isVisible() &&
            !at->property("text").toString().isEmpty()) {
            bool clipped = false;
            for (QQuickItem* up = at->parentItem(); up && up != bar; up = up->parentItem())
                clipped = clipped || up->clip();
            const qreal drawn = scene_box(at).left() + at->property("contentWidth").toReal();
            if (!clipped) {
                EXPECT_LE(drawn, frame.right() + 0.5)
                    << at->property("text").toString().toStdString() << " runs past the bar";
            }
        }
        for (QQuickItem* child : at->childItems()) walk(child);
    };
    walk(bar);
    for (const char* name : {"tag-editor-save", "tag-editor-cancel"}) {
        const QRectF box = scene_box(item(name));
        EXPECT_LE(box.bottom(), window->height() + 0.5) << name << " is below the window";
        EXPECT_LE(box.right(), window->width() + 0.5) << name;
    }
}

// A save whose files cannot be written (their folder is not there) names
// the first that failed in the footer, where the notice of the left-out
// format stood; the tip gives the notice and the left-out file after it.
TEST_P(TagEditorPage, AFailedSaveShowsAheadOfTheFormatNotice) {
    FileLoad opus;
    opus.unsupported = true;
    const std::string gone = "/nonexistent-zyv-tag-editor-view/";
    TagEditorController editor(
        {{"A", gone + "a.flac", 0}, {"B", gone + "b.m4a", 0}, {"C", gone + "c.opus", 0}}, nullptr);
    editor.apply_loaded({read("a"), read("b"), opus});
    ASSERT_NO_FATAL_FAILURE(show(editor));
    QQuickItem* status = item("tag-editor-status");
    ASSERT_TRUE(status);
    const QString notice = QString::fromStdString(editor.editor().format_notice());
    ASSERT_FALSE(notice.isEmpty());
    EXPECT_EQ(status->property("text").toString(), notice);
    editor.setFieldText(6, "New");
    editor.save();
    ASSERT_TRUE(test::wait_until([&] { return !editor.saving(); }));
    ASSERT_TRUE(test::wait_until([&] { return status->property("text").toString() != notice; }))
        << "the failure hides behind the format notice";
    EXPECT_TRUE(status->property("text").toString().contains("a.flac: "))
        << status->property("text").toString().toStdString();
    EXPECT_TRUE(status->isVisible());
    // The failure first, then the notice that stood there before.
    const QString line = status->property("text").toString();
    ASSERT_TRUE(editor.editor().status());
    const QString failure = QString::fromStdString(*editor.editor().status());
    EXPECT_TRUE(line.startsWith(failure)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(notice)) << "the notice went: " << line.toStdString();
    const QString tip = editor.footer_tip();
    EXPECT_TRUE(tip.startsWith(failure)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(notice));
    EXPECT_TRUE(tip.contains("c.opus"));
}

// At the window's smallest size the footer's line reads whole: the notice of
// a left-out format wraps beside the buttons instead of running under them
// cut, and a failure put ahead of it, where the line has to be cut, leaves
// all of it in the line's tip.
TEST_P(TagEditorPage, TheFootersLineReadsWholeAtTheSmallestSize) {
    FileLoad opus;
    opus.unsupported = true;
    const std::string gone = "/nonexistent-zyv-tag-editor-view/";
    TagEditorController editor(
        {{"A", gone + "a.flac", 0}, {"B", gone + "b.m4a", 0}, {"C", gone + "c.opus", 0}}, nullptr);
    editor.apply_loaded({read("a"), read("b"), opus});
    ASSERT_NO_FATAL_FAILURE(show(editor, 560, 400));
    QQuickItem* status = item("tag-editor-status");
    QQuickItem* save = item("tag-editor-save");
    ASSERT_TRUE(status && save);
    const auto reads_whole = [&] {
        test::grab_window(window.get());
        const QRectF line = scene_box(status), button = scene_box(save);
        EXPECT_GE(line.left(), 0);
        EXPECT_LE(line.right(), button.left()) << "the line runs under Save";
        EXPECT_LE(line.bottom(), window->height() + 0.5) << "the line runs out of the window";
        EXPECT_LE(status->property("contentWidth").toDouble(), status->width() + 0.5);
        return status->property("text").toString();
    };
    const QString notice = reads_whole();
    EXPECT_EQ(notice, QString::fromStdString(editor.editor().format_notice()));
    EXPECT_FALSE(status->property("truncated").toBool()) << notice.toStdString();
    EXPECT_TRUE(editor.footer_tip().startsWith(notice)) << "the tip gives the notice first";
    EXPECT_TRUE(editor.footer_tip().contains("c.opus"));

    editor.setFieldText(6, "New");
    editor.save();
    ASSERT_TRUE(test::wait_until([&] { return !editor.saving() && editor.editor().status(); }));
    ASSERT_TRUE(test::wait_until([&] { return status->property("text").toString() != notice; }));
    const QString failed = reads_whole();
    EXPECT_TRUE(failed.contains("a.flac")) << failed.toStdString();
    if (status->property("truncated").toBool()) {
        const QString tip = editor.footer_tip();
        EXPECT_TRUE(tip.contains(QString::fromStdString(*editor.editor().status())) &&
                    tip.contains(notice))
            << "the line is cut and its tip lacks part of it: " << tip.toStdString();
    }
}

// The form's labels, the key hint and Save are fixed English words in every
// language, and every label stands whole in the label column.
TEST_P(TagEditorPage, TheFormsFixedWordsStandWhole) {
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({read("Song")});
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* save = item("tag-editor-save");
    ASSERT_TRUE(save);
    EXPECT_EQ(save->property("label").toString(), "Save");
    QStringList labels;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (at->objectName() == "field-label" && at->isVisible()) {
            labels << at->property("text").toString();
            EXPECT_LE(at->property("contentWidth").toDouble(), at->width() + 0.5)
                << at->property("text").toString().toStdString() << " is cut";
        }
        for (QQuickItem* child : at->childItems()) walk(child);
    };
    walk(window->contentItem());
    ASSERT_GE(labels.size(), 10) << labels.join(',').toStdString();
    EXPECT_TRUE(labels.contains("Album Artist")) << labels.join(',').toStdString();
    QStringList hint;
    for (QObject* o : item("tag-editor-hint")->findChildren<QObject*>())
        if (o->inherits("QQuickText")) hint << o->property("text").toString();
    EXPECT_TRUE(hint.contains("to save")) << hint.join(',').toStdString();
    // The guess bar's button too.
    editor.toggleGuess();
    QQuickItem* apply = item("guess-apply");
    ASSERT_TRUE(apply);
    ASSERT_TRUE(test::wait_until([&] { return apply->isVisible(); }));
    EXPECT_EQ(apply->property("label").toString(), "Apply");
}

// A language switch with the editor open reaches every text it draws from
// the catalogue at once: the QML's own, the controller's (the section
// title) and the model's (a mixed field's placeholder), as a fresh window
// in that language shows them.
TEST_P(TagEditorPage, TextsFollowALanguageSwitchWhileOpen) {
    FileLoad a = read("a");
    a.fields.push_back({library::TagField{library::TagFieldKind::Genre, {}, {}}, "Jazz"});
    a.other = {{"MOOD", "calm"}};
    TagEditorController editor({{"A", "/m/a.flac", 0}, {"B", "/m/b.flac", 0}}, nullptr);
    editor.apply_loaded({a, read("b")});
    if (editor.table_view()) editor.toggleTableView();
    editor.toggleAdditional();
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    struct Shown {
        const char* name;
        const char* property;
    };
    const Shown shown[] = {{"tags-heading", "text"},      {"tag-editor-sort-fields", "label"},
                           {"add-tag", "label"},          {"remove-tag-0", "text"},
                           {"additional-title", "text"},  {"field-input-8", "placeholder"},
                           {"tag-editor-cancel", "label"}};
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& s : shown) {
            QQuickItem* at = item(s.name);
            out.push_back(at ? at->property(s.property).toString().toStdString() : "(none)");
        }
        return out;
    };
    ASSERT_TRUE(test::wait_until([&] { return item("remove-tag-0") != nullptr; }));
    const std::vector<std::string> before = texts();
    const std::string other = std::string(GetParam()) == "ja" ? "de" : "ja";
    i18n::select_locale(other);
    panel_kit::I18n::follow_language();
    const std::vector<std::string> switched = texts();
    // What a window opened in that language shows.
    window.reset();
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    ASSERT_TRUE(test::wait_until([&] { return item("remove-tag-0") != nullptr; }));
    const std::vector<std::string> fresh = texts();
    i18n::select_locale(std::string(GetParam()));
    panel_kit::I18n::follow_language();
    for (std::size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_NE(fresh[i], before[i]) << shown[i].name << " reads the same in " << other;
        EXPECT_EQ(switched[i], fresh[i]) << shown[i].name;
    }
}

// The rating row follows a switch of the rating style while the editor is
// open: the stars give way to the 0-10 input and come back.
TEST_P(TagEditorPage, TheRatingRowFollowsAStyleSwitchWhileOpen) {
    FileLoad l = read("Song");
    l.fields.push_back({library::TagField{library::TagFieldKind::Rating, {}, {}}, "7.5"});
    TagEditorController editor({{"One", "/m/one.flac", 0}}, nullptr);
    editor.apply_loaded({l});
    core::set_rating_style(core::RatingStyle::stars);
    ASSERT_NO_FATAL_FAILURE(show(editor, 900, 680));
    QQuickItem* stars = nullptr;
    QQuickItem* input = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        stars = item("field-stars-13");
        input = item("field-input-13");
        return stars && input;
    }));
    EXPECT_TRUE(stars->isVisible());
    EXPECT_FALSE(input->isVisible());
    for (const auto style : {core::RatingStyle::numeric, core::RatingStyle::stars}) {
        core::set_rating_style(style);
        // The look refresh a style switch asks every window for.
        panel_kit::refresh_window_appearance(window.get());
        const bool want = style == core::RatingStyle::stars;
        EXPECT_EQ(stars->isVisible(), want);
        EXPECT_EQ(input->isVisible(), !want);
    }
}

// The find-and-replace panel's Find and Replace read whole beside their
// boxes in every language ("Заменить на" is wider than 84 px).
TEST(TagEditorReplaceLabels, ReadWholeInEveryLanguage) {
    auto engine = test::make_kit_engine();
    for (const auto& locale : i18n::LOCALES) {
        SCOPED_TRACE(locale.code);
        i18n::select_locale(std::string(locale.code));
        TagEditorController editor({{"One", "/m/one.flac", 0}, {"Two", "/m/two.flac", 0}}, nullptr);
        editor.apply_loaded({read("Song"), read("Tune")});
        QString errors;
        auto window =
            test::show_app_view(*engine, "TagEditorView", "editor", &editor, 1400, 680, &errors);
        ASSERT_TRUE(window) << errors.toStdString();
        if (editor.table_view()) editor.toggleTableView();
        editor.toggleReplace(0, 0);
        int labels = 0;
        ASSERT_TRUE(test::wait_until([&] {
            labels = 0;
            std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
                if (item->objectName() == "replace-label" && item->isVisible()) ++labels;
                for (QQuickItem* child : item->childItems()) count(child);
            };
            count(window->contentItem());
            return labels == 2;
        }));
        // A drawn frame lays the new panel out.
        (void)window->grabWindow();
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "replace-label") {
                EXPECT_LE(item->property("contentWidth").toReal(), item->width())
                    << item->property("text").toString().toStdString();
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(window->contentItem());
    }
    i18n::select_locale(std::string("en-CA"));
}

INSTANTIATE_TEST_SUITE_P(Languages, TagEditorPage, ::testing::Values("en-CA", "de"));

}  // namespace
}  // namespace zyv::tags::editor
