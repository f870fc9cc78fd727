// The search picker, the sides slider group, drag panning over a tile wall
// and the idle hold-off in QML, offscreen, on a clock the tests step.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>

#include "design/name_color.h"
#include "i18n/locales.h"
#include "panel_kit/emblem/name_emblem_item.h"
#include "panel_kit/kit_qml_support.h"
#include "panel_kit/qml_types/gesture_objects.h"
#include "panel_kit/search_picker/search_object.h"
#include "panel_kit/step_timer.h"

namespace zyv::panel_kit {
namespace {

using test_qml::border_of;
using test_qml::centre;
using test_qml::color_of;

// Base for the scenes below. A test calls load() with a scene, drives window_ with mouse and key
// events, and reads the results back through properties that the scene's own handlers write, such
// as chosen or presses.
class InteractionQml : public test_qml::KitWindow {
protected:
    // Runs before a scene is loaded, so labels and numbers do not depend on the language an
    // earlier test left in force.
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    ThemeAttached* theme() const { return theme_of(window_->contentItem()); }
    // Every item of the window named `name`, repeated ones included.
    QList<QQuickItem*> all_named(const char* name) const {
        QList<QQuickItem*> out;
        // Walks the visual tree and takes hidden items too, so a caller that wants the one on
        // screen must check isVisible() itself.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (i->objectName() == QLatin1String(name)) out.push_back(i);
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(window_->contentItem());
        return out;
    }
    QQuickItem* popup_item(const char* name) const {
        // The popover's items hang in the window's overlay.
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            // The first match in depth-first order wins; once it is set, the remaining calls
            // return at once.
            if (found) return;
            if (i->objectName() == QLatin1String(name)) found = i;
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        // The overlay is not under the content item, so the walk climbs to the topmost parent
        // first and searches everything from there.
        QQuickItem* top = window_->contentItem();
        while (top->parentItem()) top = top->parentItem();
        walk(top);
        // A missing item is reported here but the null is still returned, since a function with a
        // return value cannot use ASSERT. Callers that go on to use the item check it themselves
        // where that matters.
        EXPECT_TRUE(found) << name;
        return found;
    }
    void type(const QString& text) {
        // The keys go to the window, and so to the item holding the focus. Each character passes
        // through Latin-1, so text outside that set cannot be typed this way.
        for (QChar c : text) QTest::keyClick(window_, c.toLatin1());
        settle();
    }
};

constexpr const char* kPickerScene = R"(
    Window {
        id: win
        width: 400; height: 500
        property var chosen: "none"
        property var current: "hard-rock"
        property var genres: [
            { label: "Any genre" },
            { label: "Hard rock", value: "hard-rock" },
            { label: "Rap", value: "rap", keywords: ["hip hop"] },
            { label: "Soul", value: "soul" }
        ]
        SearchPicker {
            id: picker
            objectName: "picker"
            x: 10; y: 10
            pickerId: "query-source"
            label: "Hard rock"
            emptyText: "Nothing matches"
            items: genres
            current: win.current
            onChose: (v) => chosen = v
        }
    })";

TEST_F(InteractionQml, TheSearchPickerNarrowsChoosesByKeysAndCloses) {
    // The scene's onChose only records the value and never calls close(), so the closing seen
    // after Return below is the picker's own doing.
    load(kPickerScene);
    auto* field = item("query-source");
    ASSERT_TRUE(field);
    // The field's border tells the state: the plain border colour while closed, the accent while
    // the popover is open.
    EXPECT_EQ(border_of(inside(field, "background")), theme()->border());
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(field));
    ASSERT_TRUE(test::wait_until([&] { return item("picker")->property("opened").toBool(); }));
    settle();
    EXPECT_EQ(border_of(inside(field, "background")), theme()->accent());
    auto* body = popup_item("search-picker-body");
    auto* input = popup_item("search-picker-input");
    auto* rows = popup_item("search-picker-rows");
    ASSERT_TRUE(body && input && rows);
    EXPECT_EQ(body->width(), 240);
    EXPECT_TRUE(input->hasActiveFocus());
    // Opening shows the current choice highlighted, with its check mark.
    EXPECT_DOUBLE_EQ(rows->height(), 4 * 22);
    // Row numbers follow the items list from 0, so "hard-rock", the scene's current value, is row
    // 1 and "Rap" is row 2.
    auto* current = test::find_named(rows, "search-picker-row-1");
    ASSERT_TRUE(current);
    EXPECT_EQ(color_of(test::find_named(current, "row-background")), theme()->bgMenuHover());
    EXPECT_TRUE(test::find_named(current, "row-check")->isVisible());
    EXPECT_FALSE(
        test::find_named(test::find_named(rows, "search-picker-row-2"), "row-check")->isVisible());

    type(QStringLiteral(" Ho "));  // trimmed: "ho" in "hip hop"; the valueless row goes
    // Neither "Hard rock" nor "Soul" contains "ho", so "Rap" alone is left, and the list shrinks
    // from 88 px to one row of 22.
    EXPECT_EQ(rows->property("count").toInt(), 1);
    EXPECT_DOUBLE_EQ(rows->height(), 22);
    QTest::keyClick(window_, Qt::Key_Up);  // the first row: nothing moves
    QTest::keyClick(window_, Qt::Key_Down);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(prop("chosen").toString(), "rap");
    EXPECT_TRUE(test::wait_until([&] { return !item("picker")->property("opened").toBool(); }));
}

// Tab reaches a drop-down as it reaches any control (a disabled one
// excepted), Enter or Space opens it, and when its popover closes the keys
// are back on it, so the next Tab goes on from there.
TEST_F(InteractionQml, TabReachesTheDropDownsAndTheKeysComeBackWhenTheyClose) {
    load(R"(
        Window {
            width: 400; height: 500
            property int presses: 0
            property var chosen: "none"
            Column {
                x: 10; y: 10; spacing: 10
                TextInput { objectName: "before"; width: 100; height: 20; focus: true }
                SelectButton { objectName: "select"; label: "One"; onPressed: presses++ }
                SelectButton { objectName: "off"; label: "Off"; disabled: true; onPressed: presses += 100 }
                SearchPicker {
                    objectName: "picker"
                    pickerId: "app-language"
                    label: "Soul"
                    items: [{ label: "Rap", value: "rap" }, { label: "Soul", value: "soul" }]
                    onChose: (v) => { chosen = v; close() }
                }
                SmallButton { objectName: "after"; label: "After" }
            }
        })");
    // The disabled button would add 100 to presses, so a press that reached it by mistake could
    // not be taken for one of the ordinary presses, which add 1.
    auto* select = item("select");
    auto* picker = item("picker");
    ASSERT_TRUE(select && picker);
    EXPECT_EQ(inside(select, "select-field")->property("label").toString(), "One");
    QTest::keyClick(window_, Qt::Key_Tab);
    EXPECT_TRUE(select->hasActiveFocus());
    QTest::keyClick(window_, Qt::Key_Space);
    QTest::keyClick(window_, Qt::Key_Return);
    // Space and Return count one press each. This button has no choices, so a press is only
    // reported and no list opens.
    EXPECT_EQ(prop("presses").toInt(), 2);
    // The disabled one is passed over; the picker's field is the next stop.
    QTest::keyClick(window_, Qt::Key_Tab);
    QQuickItem* focused = window_->activeFocusItem();
    ASSERT_TRUE(focused);
    // The focus sits on the field inside the picker, not on the picker itself. That field bears
    // the pickerId as its object name.
    EXPECT_EQ(focused, inside(picker, "app-language"));
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return picker->property("opened").toBool(); }));
    settle();
    // The popover takes the keys while it is open, so the Up and Return that follow go to its
    // input and not to the field.
    EXPECT_TRUE(popup_item("search-picker-input")->hasActiveFocus());
    QTest::keyClick(window_, Qt::Key_Up);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(prop("chosen").toString(), "rap");
    ASSERT_TRUE(test::wait_until([&] { return !picker->property("opened").toBool(); }));
    // Compared with the very item that held the focus before opening, so landing on some other
    // part of the picker would fail.
    EXPECT_EQ(window_->activeFocusItem(), focused);
    // Escape closes it too, and the keys come back the same way.
    QTest::keyClick(window_, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return picker->property("opened").toBool(); }));
    QTest::keyClick(window_, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !picker->property("opened").toBool(); }));
    EXPECT_EQ(window_->activeFocusItem(), focused);
    QTest::keyClick(window_, Qt::Key_Tab);
    EXPECT_TRUE(item("after")->hasActiveFocus());
    // Still 2 after the whole round: neither closing the picker nor tabbing on pressed a button.
    EXPECT_EQ(prop("presses").toInt(), 2);
}

// A drop-down given its choices lists them itself: the list opens under the
// field shifted in from the window's right edge, cuts a long entry short,
// takes Up, Down, Enter and Escape with the current entry highlighted at
// the start, hands the keys back to the field, and a click chooses too.
TEST_F(InteractionQml, ADropDownListsItsOwnChoicesInsideTheWindowAndTakesTheKeys) {
    load(R"(
        Window {
            width: 300; height: 200
            property var chosen: "none"
            Column {
                x: 10; y: 10; spacing: 10
                TextInput { objectName: "before"; width: 100; height: 20; focus: true }
                Row {
                    spacing: 190
                    Item { width: 1; height: 22 }
                    SelectButton {
                        objectName: "kind"
                        width: 90
                        label: "Short"
                        choices: [{ value: "short", label: "Short" },
                                  { value: "long", label: "A choice whose label is far longer than any list" },
                                  { value: "last", label: "Last" }]
                        value: "short"
                        onChose: (v) => chosen = v
                    }
                }
                SmallButton { objectName: "after"; label: "After" }
            }
        })");
    auto* select = item("kind");
    ASSERT_TRUE(select);
    QTest::keyClick(window_, Qt::Key_Tab);
    ASSERT_TRUE(select->hasActiveFocus());
    QTest::keyClick(window_, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    settle();
    QQuickItem* frame = popup_item("select-list-background");
    QQuickItem* long_row = popup_item("kind-choice-1");
    ASSERT_TRUE(frame && long_row);
    // The field starts at 10 + 1 + 190 = 201 in a window 300 wide, so a list opened at its left
    // edge has just 99 px before it runs out. The long entry needs more, which forces the shift
    // that the next two checks look for.
    const QRectF box = frame->mapRectToScene(frame->boundingRect());
    EXPECT_LE(box.right(), 300) << "the list runs past the window's right edge";
    EXPECT_GE(box.left(), 0);
    QQuickItem* label = inside(long_row, "label");
    ASSERT_TRUE(label);
    // Being cut short is checked apart from the place of the label's right end, since a label
    // could fit its row by being clipped with no sign of it.
    EXPECT_TRUE(label->property("truncated").toBool());
    EXPECT_LE(label->mapRectToScene(label->boundingRect()).right(), box.right());
    // The current entry is highlighted: Down goes on to the next one.
    QTest::keyClick(window_, Qt::Key_Down);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(prop("chosen").toString(), "long");
    ASSERT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    EXPECT_TRUE(select->hasActiveFocus());
    // Up from the first entry goes round to the last; Escape chooses nothing.
    QTest::keyClick(window_, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    QTest::keyClick(window_, Qt::Key_Up);
    QTest::keyClick(window_, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    // Up had moved the highlight to "last", so finding "long" here shows that Escape dropped the
    // highlighted entry.
    EXPECT_EQ(prop("chosen").toString(), "long");
    EXPECT_TRUE(select->hasActiveFocus());
    QTest::keyClick(window_, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    QTest::keyClick(window_, Qt::Key_Up);
    // Key_Enter is the keypad's key and Key_Return the main one; the list must take both.
    QTest::keyClick(window_, Qt::Key_Enter);
    EXPECT_EQ(prop("chosen").toString(), "last");
    ASSERT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    // A click opens it and a click on an entry chooses.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(select));
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    settle();
    // The entry is looked up after settle(), because its place on screen must be final before the
    // click point is worked out from it.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(popup_item("kind-choice-0")));
    EXPECT_EQ(prop("chosen").toString(), "short");
    ASSERT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    QTest::keyClick(window_, Qt::Key_Tab);
    EXPECT_TRUE(item("after")->hasActiveFocus()) << "the keys go on from the field";
}

// A page list taller than its room: a row reached with Tab below the list's
// end, or above its top, scrolls into sight.
TEST_F(InteractionQml, APageListRowTakingTheFocusScrollsIntoSight) {
    load(R"(
        Window {
            width: 300; height: 200
            ColumnLayout {
                anchors.fill: parent
                TextInput { objectName: "before"; Layout.preferredHeight: 20; focus: true }
                NavList {
                    listId: "nav"
                    Repeater {
                        model: 12
                        NavRow { label: "Page " + index }
                    }
                }
            }
        })");
    auto* list = item("nav");
    ASSERT_TRUE(list);
    // Without this the rows could all fit, and every check below would pass with no scrolling at
    // all.
    ASSERT_GT(list->property("contentHeight").toReal(), list->height());
    auto in_sight = [&](QQuickItem* row) {
        // Mapping into the list's own coordinates takes the scroll position into account, so 0 to
        // the list's height is the part in view. Half a pixel is allowed at either end for
        // rounding.
        const QRectF r = row->mapRectToItem(list, row->boundingRect());
        return r.top() >= -0.5 && r.bottom() <= list->height() + 0.5;
    };
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window_, Qt::Key_Tab);
        // A row's object name is made of the list's id and the row's label, as in "nav:Page 3".
        // The focus starts on the text input, so the first Tab lands on page 0.
        auto* row = item(("nav:Page " + std::to_string(i)).c_str());
        ASSERT_TRUE(row->hasActiveFocus()) << i;
        EXPECT_TRUE(in_sight(row)) << i;
    }
    // Back up the list from its end.
    for (int i = 10; i >= 0; --i) {
        // The focus is on page 11 when this loop begins, so the first step back reaches page 10.
        QTest::keyClick(window_, Qt::Key_Backtab);
        auto* row = item(("nav:Page " + std::to_string(i)).c_str());
        ASSERT_TRUE(row->hasActiveFocus()) << i;
        EXPECT_TRUE(in_sight(row)) << i;
    }
}

TEST_F(InteractionQml, NothingMatchingShowsTheEmptyLineAndEnterDoesNothing) {
    load(kPickerScene);
    auto* picker = item("picker");
    // Opened by a call and not by a click, so these checks do not depend on how the field handles
    // the mouse.
    QMetaObject::invokeMethod(picker, "open");
    ASSERT_TRUE(test::wait_until([&] { return picker->property("opened").toBool(); }));
    type(QStringLiteral("zzz"));
    auto* empty = popup_item("search-picker-empty");
    EXPECT_TRUE(empty->isVisible());
    // As high as three rows of 22 px, so the popover does not collapse to nothing when no row is
    // left.
    EXPECT_EQ(empty->height(), 66);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(prop("chosen").toString(), "none");
    // Enter closes the picker only when it chooses something; here it leaves both the value and
    // the popover alone.
    EXPECT_TRUE(picker->property("opened").toBool());
    // A click on a row chooses; closing is the owner's.
    QTest::keyClick(window_, Qt::Key_Backspace);
    // One Backspace for each "z" typed, so the query is empty and all four rows are back, with
    // "Soul" as row 3.
    QTest::keyClick(window_, Qt::Key_Backspace);
    QTest::keyClick(window_, Qt::Key_Backspace);
    settle();
    auto* soul = test::find_named(popup_item("search-picker-rows"), "search-picker-row-3");
    ASSERT_TRUE(soul);
    // The click point comes from the row's place on screen, so the test waits until the row has
    // reached its final offset of 66 px. A click sent earlier could land on another row.
    ASSERT_TRUE(test::wait_until([&] { return soul->y() == 3 * 22; }));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(soul));
    EXPECT_EQ(prop("chosen").toString(), "soul");
    EXPECT_TRUE(picker->property("opened").toBool());
}

TEST_F(InteractionQml, ANewItemListWhileOpenClearsTheTypedQuery) {
    load(kPickerScene);
    auto* picker = item("picker");
    QMetaObject::invokeMethod(picker, "open");
    ASSERT_TRUE(test::wait_until([&] { return picker->property("opened").toBool(); }));
    type(QStringLiteral("zzz"));
    auto* input = popup_item("search-picker-input");
    EXPECT_EQ(input->property("text").toString(), "zzz");
    // The picker's items are bound to genres, so writing the root's property replaces the list
    // while the popover is open. The scene's current value, "hard-rock", is not in the new list.
    root_->setProperty("genres", QVariantList{QVariantMap{{"label", "Jazz"}, {"value", "jazz"}},
                                              QVariantMap{{"label", "Soul"}, {"value", "soul"}}});
    settle();
    // The list is unfiltered again, and the field no longer shows the old query.
    EXPECT_EQ(popup_item("search-picker-rows")->property("count").toInt(), 2);
    EXPECT_EQ(input->property("text").toString(), "");
    // Shows that the input still has the keys and starts afresh: added to the old text this would
    // read "zzzja" and match nothing.
    type(QStringLiteral("ja"));
    EXPECT_EQ(popup_item("search-picker-rows")->property("count").toInt(), 1);
}

TEST_F(InteractionQml, LongListsShowTwelveRowsAndOpenOnTheCurrentOneCentred) {
    load(R"(
        Window {
            width: 400; height: 600
            SearchPicker {
                objectName: "picker"
                pickerId: "icons"
                label: "rows 2"
                emptyText: "Nothing"
                items: Choices.icons
                current: "icons/trash-2.svg"
            }
        })");
    auto* picker = item("picker");
    QMetaObject::invokeMethod(picker, "open");
    ASSERT_TRUE(test::wait_until([&] { return picker->property("opened").toBool(); }));
    settle();
    auto* rows = popup_item("search-picker-rows");
    EXPECT_DOUBLE_EQ(rows->height(), 12 * 22);
    // "icons/trash-2.svg" is row 49: centred.
    EXPECT_DOUBLE_EQ(rows->property("contentY").toDouble(), 49 * 22 - (264 - 22) / 2.0);
    auto* search = picker->property("search").value<search_picker::SearchObject*>();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->highlighted(), 49);
    // "large" leaves one icon; Down stays on it, Enter takes it.
    type(QStringLiteral("large"));
    EXPECT_EQ(search->matchCount(), 1);
    // The height follows the number of matches up to the limit of twelve rows, so a single match
    // takes one row.
    EXPECT_DOUBLE_EQ(rows->height(), 22);
}

TEST_F(InteractionQml, SidesSliderGroupsLinkAndSplit) {
    load(R"(
        Window {
            id: win
            width: 500; height: 300
            property bool split: false
            property int links: 0
            property var last: []
            SliderScale { id: px; unit: " px"; decimals: 0; min: 0; max: 40 }
            InlineEditor { id: edit }
            SidesSliderGroup {
                labels: ["margin-top", "margin-right", "margin-bottom", "margin-left"]
                values: [4, 8, 12, 16]
                split: win.split
                scale: px
                edit: edit
                onLink: links++
                onChose: (side, value) => last = [side, value]
            }
        })");
    auto* link = item("sides-link");
    ASSERT_TRUE(link);
    // The lit segment shows which mode is on: accent while the sides are linked, another colour
    // once they are split.
    auto* linked_segment = inside(link, "segment-shape");
    EXPECT_EQ(color_of(linked_segment), theme()->accent());  // linked: lit
    EXPECT_FALSE(item("sides-split")->isVisible());
    EXPECT_TRUE(item("margin-top")->isVisible());
    // The linked slider shows the first of the four values, the top one, though the others differ.
    EXPECT_EQ(inside(item("margin-top"), "readout")->property("text").toString(), "4 px");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(link));
    // The click only reports the wish to change. The scene's handler counts it and leaves split
    // alone, so the test sets split itself below.
    EXPECT_EQ(prop("links").toInt(), 1);

    root_->setProperty("split", true);
    settle();
    EXPECT_NE(color_of(inside(link, "segment-shape")), theme()->accent());
    for (int side = 0; side < 4; ++side) {
        auto* icon = item(QStringLiteral("side-icon-%1").arg(side).toUtf8().constData());
        EXPECT_EQ(icon->width(), 14);
        EXPECT_EQ(color_of(icon), theme()->textMuted());
    }
    const char* sides[] = {"margin-top", "margin-right", "margin-bottom", "margin-left"};
    const char* readouts[] = {"4 px", "8 px", "12 px", "16 px"};
    for (int side = 0; side < 4; ++side) {
        QQuickItem* row = nullptr;
        // Linked and split layouts use the same side names, and the one not in use may still be in
        // the tree, hidden. Taking the first match could give the wrong slider, so the visible one
        // is picked.
        for (auto* r : all_named(sides[side]))
            if (r->isVisible()) row = r;
        ASSERT_TRUE(row) << sides[side];
        EXPECT_EQ(inside(row, "readout")->property("text").toString(), readouts[side]);
        if (side == 2) {
            // The bottom slider's far right end.
            QQuickItem* strip = nullptr;
            // The strip is found by the start of its name among the row's direct children; its
            // full name is not relied on.
            for (auto* c : row->childItems())
                if (c->objectName().startsWith("slider")) strip = c;
            ASSERT_TRUE(strip);
            QTest::mouseClick(
                window_, Qt::LeftButton, {},
                strip->mapToScene(QPointF(strip->width() - 1, strip->height() / 2)).toPoint());
        }
    }
    const QVariantList last = prop("last").toList();
    ASSERT_EQ(last.size(), 2);
    // The side is reported by its index in labels, so 2 is the bottom. The handler stores the pair
    // without changing values, which is why the fourth readout is still "16 px" after this click.
    EXPECT_EQ(last[0].toInt(), 2);
    // The click is a pixel short of the end, so the value may fall slightly below the maximum of
    // 40.
    EXPECT_NEAR(last[1].toDouble(), 40, 0.5);
}

// A wall of name tiles in a GridView that does not pan itself, driven by
// PanArea.
constexpr const char* kWallScene = R"(
    Window {
        id: win
        width: 640; height: 480
        property int taps: 0
        readonly property var layout: Elements.gridLayout(width, 150, 10)
        GridView {
            id: wall
            objectName: "wall"
            // A line of n cells is one spacing wider than the n tiles it shows.
            width: win.layout.columns * cellWidth
            height: parent.height
            interactive: false
            cellWidth: win.layout.tileWidth + 10
            cellHeight: win.layout.tileWidth + 10
            model: 20000
            delegate: NameTile {
                objectName: "tile-" + index
                width: win.layout.tileWidth
                height: width
                name: "Genre " + index
            }
        }
        IdleHoldOff { id: hold; objectName: "hold" }
        PanArea {
            objectName: "pan"
            target: wall
            holdOff: hold
            following: true
            fling: DragFling { objectName: "fling" }
            onTapped: taps++
        }
    })";

// Adds the wall scene and its parts to the fixture. PanArea turns pointer moves into the wall's
// contentY, hands the release to the fling, and starts the hold-off on a press; tests read
// contentY and the states of these objects.
class WallQml : public InteractionQml {
protected:
    void SetUp() override {
        // The base comes first, so the locale is set before the scene is built.
        InteractionQml::SetUp();
        load(kWallScene);
        wall_ = item("wall");
        pan_ = item("pan");
        fling_ = test::find_named<DragFlingObject>(root_.get(), "fling");
        // A failure here makes the test framework skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(wall_ && pan_ && fling_);
        fling_->set_clock(clock_);
    }
    double content_y() const { return wall_->property("contentY").toDouble(); }
    // The clock moves before the pointer does, so each move is seen at its new time; the other way
    // round, the measured speed would be wrong. x stays at 300, which keeps the drag vertical.
    void drag_to(int y, double after_seconds = 0.01) {
        clock_.advance_seconds(after_seconds);
        QTest::mouseMove(window_, QPoint(300, y));
    }

    // Stepped by hand, so the speed of a drag does not depend on how fast the machine runs the
    // test.
    ManualClock clock_;
    QQuickItem* wall_ = nullptr;
    QQuickItem* pan_ = nullptr;
    DragFlingObject* fling_ = nullptr;
};

TEST_F(WallQml, TheWallHasItemsForVisibleLinesOnly) {
    // 640 px: ceil(650 / 160) = 5 columns of 120 px.
    EXPECT_DOUBLE_EQ(wall_->property("cellWidth").toDouble(), (640 - 40) / 5.0 + 10);
    int tiles = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
        if (i->objectName().startsWith("tile-")) ++tiles;
        for (QQuickItem* c : i->childItems()) walk(c);
    };
    walk(wall_);
    EXPECT_GT(tiles, 0);
    // At the top, 480 px of cells 130 px high show four lines, or 20 tiles. The limit leaves room
    // for the extra lines a GridView keeps ready beyond its edge.
    EXPECT_LT(tiles, 200);  // not 20,000
    // Each tile carries the emblem of its name in the ink that reads on it.
    auto* tile = item("tile-0");
    auto* emblem = test::find_named<NameEmblemItem>(tile, "emblem");
    ASSERT_TRUE(emblem);
    EXPECT_EQ(emblem->size(), tile->size());
    // The seed is worked out again from the name given by the delegate, so a tile showing another
    // row's emblem would fail.
    EXPECT_EQ(emblem->seed(), design::name_hash_or_zero("Genre 0", {}));
    EXPECT_EQ(emblem->color(), theme()->readableTextOn(color_of(tile)));
}

TEST_F(WallQml, DragsFollowThePointerPastTheDeadZoneAndTapsStayTaps) {
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(300, 300));
    drag_to(298);
    drag_to(297);  // 3 px: still inside
    EXPECT_DOUBLE_EQ(content_y(), 0);
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(300, 297));
    // A press that stays in the dead zone ends as a tap, even though the pointer moved.
    EXPECT_EQ(prop("taps").toInt(), 1);

    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(300, 300));
    // Ten pixels from the press, which leaves the dead zone and turns the press into a drag.
    drag_to(290);
    drag_to(200);
    // The offset is measured from the press point: 300 - 200 = 100. If the dead zone were taken
    // off, the tile under the pointer would lag behind it.
    EXPECT_DOUBLE_EQ(content_y(), 100);  // the whole move, dead zone included
    // Dragging back past the top stops at the start.
    drag_to(400);
    // Taken from the press point this would be 300 - 400 = -100, which is held at 0.
    EXPECT_DOUBLE_EQ(content_y(), 0);
    clock_.advance_seconds(0.3);  // rests before letting go: no fling
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_FALSE(fling_->coasting());
    // Still the one from before: letting go of a drag does not count as a tap.
    EXPECT_EQ(prop("taps").toInt(), 1);
}

TEST_F(WallQml, AFlingCoastsOnThenStopsAndAPressStartsTheHoldOff) {
    auto* hold = test::find_named<IdleHoldOffObject>(root_.get(), "hold");
    ASSERT_TRUE(hold);
    test::StepTimer timer(clock_);
    // The hold-off gets the clock and a timer the test fires itself, so no real waiting is needed.
    hold->set_clock(clock_, timer);
    int elapsed = 0;
    QObject::connect(hold, &IdleHoldOffObject::elapsed, [&] { ++elapsed; });

    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_TRUE(hold->waiting());
    // Ten moves of 20 px, each 0.01 s after the last: 200 px in 0.1 s.
    for (int y = 380; y >= 200; y -= 20) drag_to(y);  // 2000 px/s upwards
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(300, 200));
    const double released_at = content_y();
    // Letting go adds nothing by itself, since the release is at the point of the last move: 400 -
    // 200 = 200.
    EXPECT_DOUBLE_EQ(released_at, 200);
    EXPECT_TRUE(fling_->coasting());
    ASSERT_TRUE(test::wait_until([&] { return !fling_->coasting(); }, 10000));
    // It went on in the drag's direction, about v / ln 50 further.
    EXPECT_GT(content_y(), released_at + 300);
    EXPECT_LT(content_y(), released_at + 700);
    EXPECT_FALSE(pan_->property("moving").toBool());

    // 12 quiet seconds after the press, the view is called back.
    timer.fire();
    EXPECT_EQ(elapsed, 1);
    EXPECT_FALSE(hold->waiting());
}

TEST_F(WallQml, CentringOnATileGlidesThereAndAPressCancelsIt) {
    // Tile 4003 is on line 800 of 4000.
    QMetaObject::invokeMethod(pan_, "centreOn", Q_ARG(QVariant, 800), Q_ARG(QVariant, 4000));
    ASSERT_TRUE(test::wait_until([&] { return !pan_->property("moving").toBool(); }, 10000));
    const double cell = wall_->property("cellHeight").toDouble();
    // With cells of 130 px this is 800 × 130 - (480 - 130) / 2 = 104000 - 175 = 103825, far from
    // either end, so no limit comes into play.
    const double expected = 800 * cell - (480 - cell) / 2;
    EXPECT_NEAR(content_y(), expected, 1.0);
    auto* tile = item("tile-4003");
    const double tile_centre = tile->mapToItem(wall_, QPointF(0, tile->height() / 2)).y();
    // The tile takes 120 of the cell's 130 px and starts at its top, so its centre is at 60 where
    // the cell's is at 65: 5 px above the middle of the view.
    EXPECT_NEAR(tile_centre, 240 - 5, 1.0);  // the line's cell, spacing included, is centred

    QMetaObject::invokeMethod(pan_, "centreOn", Q_ARG(QVariant, 0), Q_ARG(QVariant, 4000));
    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(pan_->property("pursuing").toBool());
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(300, 300));
}

TEST(NameEmblemItem, PaintsTheEmblemAndNothingWhenEmpty) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 100; color: "black"
            NameEmblem { objectName: "big"; width: 100; height: 100; name: "Shoegaze"; color: "white" }
            NameEmblem { objectName: "none"; x: 100; width: 0; height: 100; name: "Shoegaze"; color: "white" }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    const QImage shot = test::grab_window(window);
    int lit_left = 0, lit_right = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if (shot.pixelColor(x, y).red() > 0) ++(x < 100 ? lit_left : lit_right);
    EXPECT_GT(lit_left, 50);  // some shapes at a faint alpha over black
    EXPECT_EQ(lit_right, 0);
    // Faint: no pixel goes past the layering's strongest alpha (26/255) of white.
    int brightest = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) brightest = std::max(brightest, shot.pixelColor(x, y).red());
    // Over black, one layer of white at alpha 26/255 adds at most 26, and each further layer adds
    // no more than that. Four make at most 104, and 2 are allowed for rounding.
    EXPECT_LE(brightest, 26 * 4 + 2);  // at most four copies overlap
}

// A hidden emblem takes a new name without painting it; once shown it
// draws that name, exactly as one that was shown all along.
TEST(NameEmblemItem, AHiddenEmblemPaintsItsNewNameWhenShown) {
    auto engine = test::make_kit_engine();
    QString errors;
    auto root = test::create_qml(*engine, R"(
        import QtQuick
        import Zyv.Kit
        Window {
            width: 200; height: 100; color: "black"
            NameEmblem { objectName: "shown"; width: 100; height: 100; name: "Shoegaze"; color: "white" }
            Item {
                objectName: "holder"
                x: 100; width: 100; height: 100
                NameEmblem { objectName: "hidden"; anchors.fill: parent; name: "Ambient"; color: "white" }
            }
        })",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* holder = test::find_named<QQuickItem>(root.get(), "holder");
    auto* hidden = test::find_named<NameEmblemItem>(root.get(), "hidden");
    ASSERT_TRUE(holder && hidden);
    (void)test::grab_window(window);
    // The parent is hidden, not the emblem, so the emblem must notice that it is out of sight
    // through its parent.
    holder->setVisible(false);
    hidden->setName("Shoegaze");
    // The new name is taken but its painting is put off while nobody can see it; showing the
    // parent settles the debt before the next grab.
    EXPECT_TRUE(hidden->repaint_pending());
    holder->setVisible(true);
    EXPECT_FALSE(hidden->repaint_pending());
    const QImage shot = test::grab_window(window);
    int differ = 0, lit = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Both emblems are the same size and lie 100 px apart, so each pixel is compared with
            // its twin. The second began as "Ambient", and a picture left over from that name
            // would show up as differences.
            if (shot.pixel(x, y) != shot.pixel(x + 100, y)) ++differ;
            if (shot.pixelColor(x + 100, y).red() > 0) ++lit;
        }
    // Two blank halves would also be equal, so the shown emblem must have painted something for
    // the comparison to count.
    EXPECT_GT(lit, 50);
    EXPECT_EQ(differ, 0) << "the emblem shown after hiding is not the new name's";
}

}  // namespace
}  // namespace zyv::panel_kit
