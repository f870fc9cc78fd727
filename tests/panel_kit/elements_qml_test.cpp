// The kit's element components offscreen: buttons, navigation rows and
// lists, layout pieces, hint lines, the check box mark, dialog frames,
// labelled lines and section frames, by their ids: sizes, colours and what
// presses and keys do.
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetricsF>
#include <QStringListModel>

#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_qml_support.h"

namespace zyv::panel_kit {
namespace {

using test_qml::at;
using test_qml::border_of;
using test_qml::centre;
using test_qml::color_of;

// Each test loads a small window from QML text, finds its parts by object name and compares them
// with the theme's own values, so a changed theme colour does not break a test while a wrongly
// chosen one does.
class ElementsQml : public test_qml::KitWindow {
protected:
    // A fixed locale keeps translated texts, and the widths that follow from them, the same on
    // every machine.
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    ThemeAttached* theme() const { return theme_of(window_->contentItem()); }
    QColor background(QQuickItem* item) const {
        // Looks for a plain QObject named "background" and reads the colour set on it. The item's
        // opacity is not part of that value, which is why dimmed buttons can still be compared
        // with the full theme colour.
        return color_of(test::find_named<QObject>(item, "background"));
    }
    // Reads one of the counters the QML windows raise from their onActivated handlers.
    int count(const char* name) const { return prop(name).toInt(); }
};

// Every enabled button raises a counter of its own, so an activation that lands on the wrong
// button shows. The three disabled ones share a counter that has to stay 0.
TEST_F(ElementsQml, TheFourFocusableButtons) {
    load(R"(
        Window {
            width: 700; height: 120
            property int smallRuns: 0
            property int dialogIconRuns: 0
            property int primaryRuns: 0
            property int plainRuns: 0
            property int disabledRuns: 0
            Row {
                x: 10; y: 10; spacing: 10
                SmallButton { label: "Rescan"; icon: "icons/refresh-cw.svg"; onActivated: smallRuns++ }
                DialogIconButton { label: "Import"; icon: "icons/download.svg"; onActivated: dialogIconRuns++ }
                DialogButton { label: "Apply"; primary: true; onActivated: primaryRuns++ }
                DialogButton { label: "Cancel"; onActivated: plainRuns++ }
                SmallButton { label: "Remove"; icon: "icons/trash-2.svg"; disabled: true; onActivated: disabledRuns++ }
                DialogIconButton { label: "Off"; icon: "icons/power.svg"; disabled: true; onActivated: disabledRuns++ }
                DialogButton { label: "Later"; disabled: true; onActivated: disabledRuns++ }
            }
        })");
    // Buttons with an icon go by "label:icon", those without by the label alone.
    auto* small = item("Rescan:icons/refresh-cw.svg");
    auto* dialog_icon = item("Import:icons/download.svg");
    auto* primary = item("Apply");
    auto* plain = item("Cancel");
    auto* off_small = item("Remove:icons/trash-2.svg");
    auto* off_dialog = item("Off:icons/power.svg");
    auto* off_text = item("Later");
    ASSERT_TRUE(small && dialog_icon && primary && plain && off_small && off_dialog && off_text);
    const qreal px = theme()->fontPx();

    // Paddings around the content: 2/8 small, 4/12 at dialog size.
    auto* small_label = inside(small, "button-label");
    auto* dialog_label = inside(dialog_icon, "button-label");
    // A font's pixel size is a whole number, so the expected value is cut the same way: at 15 px,
    // three quarters is 11.25 and 11 is expected.
    EXPECT_DOUBLE_EQ(small_label->property("font").value<QFont>().pixelSize(), int(px * 0.75));
    EXPECT_DOUBLE_EQ(dialog_label->property("font").value<QFont>().pixelSize(), int(px));
    // Icon 12, gap 4, the label, and 8 of padding on both sides: a label 40 px wide makes a small
    // button of 72. The dialog size on the next line has 12 on both sides and comes to 80.
    EXPECT_DOUBLE_EQ(small->width(), 12 + 4 + small_label->width() + 16);
    EXPECT_DOUBLE_EQ(dialog_icon->width(), 12 + 4 + dialog_label->width() + 24);
    // The taller of icon and label sets the height, with 4 px above and below it. A font smaller
    // than the icon therefore cannot squeeze the button under 20.
    EXPECT_DOUBLE_EQ(dialog_icon->height(), std::max(12.0, dialog_label->height()) + 8);
    EXPECT_DOUBLE_EQ(inside(small, "button-icon")->width(), 12);

    // Resting and hover looks.
    EXPECT_EQ(background(small), theme()->bgControl());
    EXPECT_EQ(background(primary), theme()->accent());
    EXPECT_EQ(color_of(inside(primary, "button-label")), theme()->textOnAccent());
    EXPECT_EQ(background(plain), theme()->bgControl());
    QTest::mouseMove(window_, centre(small));
    // Read right after the pointer moves, with no wait in between, so the hover colour has to
    // apply at once and not fade in.
    EXPECT_EQ(background(small), theme()->bgControlHover());
    QTest::mouseMove(window_, centre(primary));
    EXPECT_EQ(background(primary), theme()->accent());  // dims instead
    EXPECT_DOUBLE_EQ(primary->opacity(), 0.9);
    QTest::mouseMove(window_, centre(plain));
    EXPECT_EQ(background(plain), theme()->bgControlHover());
    // The pointer has moved on to the next button, so the dimming of the primary one must be gone
    // again.
    EXPECT_DOUBLE_EQ(primary->opacity(), 1.0);

    // Disabled ones: half opacity, no hover, no tab stop, no presses or keys.
    for (QQuickItem* off : {off_small, off_dialog, off_text}) {
        EXPECT_DOUBLE_EQ(off->opacity(), 0.5);
        EXPECT_FALSE(off->property("activeFocusOnTab").toBool());
        QTest::mouseMove(window_, centre(off));
        // The pointer is over the button here, and the background still has to be the resting one.
        EXPECT_EQ(background(off), theme()->bgControl());
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre(off));
        // Tab would skip a disabled button, so the focus is forced on it. The Space that follows
        // then tries the key handling itself and not just the missing tab stop.
        off->forceActiveFocus();
        QTest::keyClick(window_, Qt::Key_Space);
    }
    EXPECT_EQ(count("disabledRuns"), 0);

    // Presses, Enter and Space act on the others.
    QTest::mousePress(window_, Qt::LeftButton, {}, centre(small));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, centre(small));
    dialog_icon->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Return);
    primary->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Space);
    // Space with Shift, and Return with Ctrl further down, must not activate anything. The
    // counters show it: each of the two buttons gets two key presses and ends at 1. The keypad
    // modifier on Enter is the exception that does count.
    QTest::keyClick(window_, Qt::Key_Space, Qt::ShiftModifier);
    plain->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window_, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(count("smallRuns"), 1);
    EXPECT_EQ(count("dialogIconRuns"), 1);
    EXPECT_EQ(count("primaryRuns"), 1);
    EXPECT_EQ(count("plainRuns"), 1);
    for (QQuickItem* b : {small, dialog_icon, primary, plain}) {
        EXPECT_TRUE(b->property("activeFocusOnTab").toBool());
        EXPECT_DOUBLE_EQ(inside(b, "focus-ring")->property("radius").toDouble(), 7.5);
    }
}

// The messages Qt writes while a test part runs.
std::vector<std::string>& qt_messages() {
    // The message handler is a plain function pointer, so its lambda cannot capture anything and
    // needs a list it can reach by itself. The list lives as long as the program, hence the
    // clear() before it is used.
    static std::vector<std::string> lines;
    return lines;
}

// The first press raises runs to 1, and the binding on disabled turns true while the button is
// still busy with that press. The test checks that this change in the middle of handling it raises
// no Qt warning.
TEST_F(ElementsQml, AButtonThatDisablesItselfWhenPressedSaysNothing) {
    load(R"(
        Window {
            width: 300; height: 100
            property int runs: 0
            SmallButton {
                x: 10; y: 10
                label: "Scan"; icon: "icons/search.svg"
                disabled: runs > 0
                onActivated: runs++
            }
        })");
    auto* scan = item("Scan:icons/search.svg");
    ASSERT_TRUE(scan);
    qt_messages().clear();
    // The previous handler is kept so that it can be put back. Only what Qt writes between the two
    // install calls, that is during the click, lands in the list.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            qt_messages().push_back(text.toStdString());
        });
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(scan));
    // Put back before the checks, so that messages from here on go where they went before.
    qInstallMessageHandler(before);
    // Exactly one run: the press that disables the button counts, and nothing activates it a
    // second time.
    EXPECT_EQ(count("runs"), 1);
    EXPECT_DOUBLE_EQ(scan->opacity(), 0.5);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(qt_messages().empty()) << qt_messages().front();
}

// Two elements have selected bound to the window's open property. Flipping that one property
// stands for a popup opening and closing, so most of the looks can be checked without a real
// popup.
TEST_F(ElementsQml, MenuButtonsAndSelectFieldsShowTheirPopupsState) {
    load(R"(
        Window {
            width: 500; height: 300
            property bool open: false
            Column {
                x: 10; y: 10; spacing: 10
                MenuButton { objectName: "sort"; icon: "icons/list-ordered.svg"; label: "Title"; selected: open }
                MenuButton { objectName: "bare"; icon: "icons/menu.svg" }
                MenuButton { objectName: "narrow"; width: 60; icon: "icons/tag.svg"; label: "A long label for a small button" }
                SelectField { objectName: "source"; label: "Local"; selected: open }
                SelectField { objectName: "muted"; label: "Default"; muted: true }
                SelectField { objectName: "long"; label: "A label much too long for the field that holds it" }
                SelectField { objectName: "wide"; width: 300; label: "Wide" }
                MenuButton {
                    objectName: "with-menu"; icon: "icons/menu.svg"; label: "Menu"
                    menu: Menu { MenuItem { text: "One" } }
                }
            }
        })");
    auto* sort = item("sort");
    auto* bare = item("bare");
    auto* narrow = item("narrow");
    ASSERT_TRUE(sort && bare && narrow);
    // Unlike the buttons in the test above, menu buttons are no tab stop; the select fields
    // further down are checked for the same.
    EXPECT_FALSE(sort->property("activeFocusOnTab").toBool());
    EXPECT_EQ(background(sort), theme()->bgControl());
    EXPECT_EQ(color_of(inside(sort, "chevron")), theme()->textMuted());
    EXPECT_DOUBLE_EQ(inside(sort, "chevron")->width(), 10);
    // Without a label: icon and chevron only.
    EXPECT_FALSE(inside(bare, "button-label")->isVisible());
    // Padding 8, icon 14, gap 4, chevron 10, padding 8: 44 px. The hidden label takes up no width
    // and leaves no second gap behind.
    EXPECT_DOUBLE_EQ(bare->width(), 8 + 14 + 4 + 10 + 8);
    // Narrower than its content: the label is cut, icon and chevron keep their sizes.
    EXPECT_TRUE(inside(narrow, "button-label")->property("truncated").toBool());
    EXPECT_DOUBLE_EQ(inside(narrow, "button-icon")->width(), 14);
    EXPECT_DOUBLE_EQ(inside(narrow, "chevron")->width(), 10);
    // x = 10 is the chevron's own right edge. Seen from the button it may lie at 52 at most, which
    // leaves the 8 px of padding free even though the label wants far more room than there is.
    EXPECT_LE(inside(narrow, "chevron")->mapToItem(narrow, QPointF(10, 0)).x(), 60 - 8);

    auto* source = item("source");
    auto* muted = item("muted");
    auto* long_field = item("long");
    auto* wide = item("wide");
    ASSERT_TRUE(source && muted && long_field && wide);
    // The size a field has when none is given. The "wide" one below sets only its width and must
    // keep the height of 22.
    EXPECT_EQ(source->size(), QSizeF(190, 22));
    EXPECT_FALSE(source->property("activeFocusOnTab").toBool());
    EXPECT_EQ(border_of(inside(source, "background")), theme()->border());
    EXPECT_EQ(color_of(inside(source, "chevron")), theme()->textMuted());
    EXPECT_EQ(color_of(inside(source, "select-label")), theme()->text());
    EXPECT_EQ(color_of(inside(muted, "select-label")), theme()->textMuted());
    // A long label ends in an ellipsis before the chevron, which keeps its 12 px.
    auto* box = inside(long_field, "select-label-box");
    EXPECT_TRUE(box->clip());
    EXPECT_TRUE(inside(long_field, "select-label")->property("truncated").toBool());
    // The text is held to the width of its box and elided there; the clip checked above is a
    // second limit, not what makes the ellipsis.
    EXPECT_LE(inside(long_field, "select-label")->width(), box->width());
    EXPECT_FALSE(inside(source, "select-label")->property("truncated").toBool());
    EXPECT_DOUBLE_EQ(inside(long_field, "chevron")->width(), 12);
    // Counted from the right edge of the label's box: gap 4, chevron 12 and padding 8 must end at
    // 190, so the box itself ends at 166.
    EXPECT_DOUBLE_EQ(box->mapToItem(long_field, QPointF(box->width(), 0)).x() + 4 + 12 + 8, 190);
    // A wider field keeps the rest of its look.
    EXPECT_EQ(wide->height(), 22);
    // In a field of 300 the chevron starts at 280: it moves with the right edge, and the extra
    // width goes to the label.
    EXPECT_DOUBLE_EQ(inside(wide, "chevron")->mapToItem(wide, QPointF(0, 0)).x(), 300 - 8 - 12);
    EXPECT_DOUBLE_EQ(inside(wide, "background")->property("radius").toDouble(), 6);

    // While the popup is open: accent border and chevrons, the menu button active.
    root_->setProperty("open", true);
    // The field and the menu button show the open state differently: both colour the chevron, but
    // the field changes its border and the menu button its background.
    EXPECT_EQ(border_of(inside(source, "background")), theme()->accent());
    EXPECT_EQ(color_of(inside(source, "chevron")), theme()->accent());
    EXPECT_EQ(color_of(inside(sort, "chevron")), theme()->accent());
    EXPECT_EQ(background(sort), theme()->bgControlActive());
    root_->setProperty("open", false);
    // Closing must undo the look as well; this catches a colour that was assigned once and is no
    // longer bound.
    EXPECT_EQ(border_of(inside(source, "background")), theme()->border());

    // A menu button opens its menu below itself and shows it open.
    auto* with_menu = item("with-menu");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(with_menu));
    // Nothing in the QML text binds selected for this button. It has to turn true by itself from
    // the menu the button opened.
    EXPECT_TRUE(with_menu->property("selected").toBool());
}

// The column is 160 wide with 8 px of padding, so entries are 144 wide. The window is only 200
// high, which is what makes the list of twelve rows at the end scroll.
TEST_F(ElementsQml, NavigationColumnRowsAndList) {
    load(R"(
        Window {
            width: 400; height: 200
            property string chosen
            property int extra: 0
            NavColumn {
                objectName: "column"
                height: parent.height
                NavRow { label: "Library"; icon: "icons/database.svg"; selected: true; onActivated: chosen = "library" }
                NavRow { label: "Audio"; icon: "icons/headphones.svg"; muted: true; onActivated: chosen = "audio" }
                NavDivider {}
                NavList {
                    objectName: "nav-holder"
                    listId: "settings-nav"
                    Repeater {
                        model: 12 + extra
                        NavRow { label: "Page " + index; icon: "icons/folder.svg" }
                    }
                }
            }
        })");
    auto* column = item("column");
    auto* library = item("nav:Library");
    auto* audio = item("nav:Audio");
    auto* divider = item("nav-divider");
    auto* list = item("settings-nav");
    ASSERT_TRUE(column && library && audio && divider && list);
    EXPECT_EQ(column->width(), 160);
    EXPECT_EQ(color_of(column), theme()->bgPanel());
    auto* rule = inside(column, "nav-column-rule");
    EXPECT_EQ(rule->width(), 1);
    // The rule takes the last pixel column, from 159 to 160, and so lies inside the column's width
    // and not beside it.
    EXPECT_EQ(rule->x(), 159);
    EXPECT_EQ(color_of(rule), theme()->border());
    // Rows fill the column inside its 8 px padding, 4 apart.
    EXPECT_DOUBLE_EQ(library->mapToItem(column, QPointF(0, 0)).x(), 8);
    EXPECT_DOUBLE_EQ(library->width(), 144);
    EXPECT_DOUBLE_EQ(audio->y() - (library->y() + library->height()), 4);
    // The row's height follows the label's: 4 px above and 4 below, whatever the font size.
    EXPECT_DOUBLE_EQ(library->height(), inside(library, "nav-label")->height() + 8);
    // The divider: 1 px, 12 in from the sides, 4 above and below.
    EXPECT_EQ(divider->height(), 1);
    EXPECT_DOUBLE_EQ(divider->width(), 144 - 24);
    // One 4 is the gap the column puts between any two entries, the other is the divider's own
    // margin.
    EXPECT_DOUBLE_EQ(divider->y() - (audio->y() + audio->height()), 4 + 4);

    // The current page keeps its background under the pointer; others take the hover.
    EXPECT_EQ(background(library), theme()->bgControlActive());
    QTest::mouseMove(window_, centre(library));
    EXPECT_EQ(background(library), theme()->bgControlActive());
    // A row that is neither selected nor hovered has a fully transparent background, so the panel
    // colour shows through.
    EXPECT_EQ(background(audio).alpha(), 0);
    QTest::mouseMove(window_, centre(audio));
    EXPECT_EQ(background(audio), theme()->bgControlHover());
    // A muted row: label and icon in text_muted.
    EXPECT_EQ(color_of(inside(audio, "nav-label")), theme()->textMuted());
    EXPECT_EQ(color_of(inside(audio, "nav-icon")), theme()->textMuted());
    EXPECT_EQ(color_of(inside(library, "nav-label")), theme()->text());

    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(audio));
    EXPECT_EQ(prop("chosen").toString(), "audio");
    library->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Return);
    // The click before had set this to "audio", so the new value can only come from the Return
    // key.
    EXPECT_EQ(prop("chosen").toString(), "library");

    // The list takes what is left and scrolls its rows with a scroll bar.
    auto* holder = item("nav-holder");
    // The bottom of the list is measured in the column: 200 high less 8 of padding is 192. Half a
    // pixel is allowed because the layout may place it on a fraction.
    EXPECT_NEAR(holder->mapToItem(column, QPointF(0, holder->height())).y(), 200 - 8, 0.5);
    auto* bar = item("nav-scrollbar");
    // Makes sure that there is something to scroll; if all rows fitted, the scroll bar checks
    // below would have nothing to show.
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
    EXPECT_TRUE(bar->isVisible());
    // The rows end where the bar starts: it covers no label.
    auto* page = item("nav:Page 0");
    ASSERT_TRUE(page);
    EXPECT_GT(bar->width(), 0);
    // The right edge of a row against the left edge of the bar, both mapped to the holder, because
    // the two items have different parents.
    EXPECT_LE(page->mapToItem(holder, QPointF(page->width(), 0)).x(),
              bar->mapToItem(holder, QPointF(0, 0)).x() + 0.5);
    EXPECT_DOUBLE_EQ(holder->property("barWidth").toDouble(), bar->width());
    // A row of the list keeps its place in the column, and its focus ring,
    // 1.5 px outside it, lies inside what the list clips to.
    EXPECT_DOUBLE_EQ(page->mapToItem(column, QPointF(0, 0)).x(), 8);
    EXPECT_NEAR(page->mapToItem(holder, QPointF(0, 0)).y(), 0, 0.5);
    // The reason matters: the ring is for focus that comes from the keyboard, so the focus is
    // given the way Tab would give it.
    page->forceActiveFocus(Qt::TabFocusReason);
    settle();
    auto* ring = inside(page, "focus-ring");
    ASSERT_TRUE(ring && ring->isVisible());
    // The ring reaches out of its row, so its rectangle is mapped to the list, whose bounds do the
    // clipping. A negative left or top would mean a cut edge.
    const QRectF drawn = ring->mapRectToItem(list, QRectF(0, 0, ring->width(), ring->height()));
    EXPECT_GE(drawn.left(), 0) << "the ring's left edge is not clipped";
    EXPECT_GE(drawn.top(), 0) << "the ring's top edge is not clipped";
    list->setProperty("contentY", 40.0);
    // The model goes from 12 to 15, so the set of rows changes while the list is scrolled by 40. A
    // list that started over would jump back to the top.
    root_->setProperty("extra", 3);  // the rows change: the position stays
    settle();
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), 40.0);
}

TEST_F(ElementsQml, EmptyNavListStillFillsItsColumn) {
    load(R"(
        Window {
            width: 300; height: 240
            NavColumn {
                height: parent.height
                NavList { objectName: "holder"; listId: "panel-settings-nav" }
            }
            NavColumn {
                x: 160
                height: parent.height
                NavRow { label: "One"; icon: "icons/folder.svg" }
                NavRow { label: "Two"; icon: "icons/folder.svg" }
            }
        })");
    auto* holder = item("holder");
    ASSERT_TRUE(holder);
    // The full 240 less 8 of padding above and below. With no rows the list has no content to give
    // it a height, so this has to come from the column.
    EXPECT_DOUBLE_EQ(holder->height(), 240 - 16);
    EXPECT_DOUBLE_EQ(holder->width(), 144);
    // With no rows there is nothing to scroll, so the bar is hidden.
    EXPECT_FALSE(item("nav-scrollbar")->isVisible());
    // Rows without a list stay at the top, 4 apart.
    auto* one = item("nav:One");
    auto* two = item("nav:Two");
    // 0 although the column has 8 px of padding: y counts from the item that holds the rows, which
    // already lies inside the padding.
    EXPECT_DOUBLE_EQ(one->y(), 0);
    EXPECT_DOUBLE_EQ(two->y(), one->height() + 4);
}

// A repeater in a layout renews its items when it gets a new array or count:
// the layout must take in the new set at once, for a move or resize before
// the next frame must not lay out items whose deferred delete has run.
TEST_F(ElementsQml, LayoutRepeatersLayOutOnlyTheItemsTheyHaveNow) {
    load(R"(
        Window {
            width: 400; height: 400
            property var texts: ["Ada", "Blue Train", "1957"]
            property int cells: 3
            component Piece: Item {
                property string text
                objectName: "piece"
                Layout.preferredWidth: text.length * 10
                Layout.preferredHeight: text.length * 2
            }
            RowLayout {
                objectName: "row"
                width: 300; height: 20; spacing: 8
                LayoutRepeater { model: texts; Piece { text: modelData } }
            }
            ColumnLayout {
                objectName: "column"
                y: 30; width: 100; height: 200; spacing: 4
                LayoutRepeater { model: texts; Piece { text: modelData } }
            }
            GridLayout {
                objectName: "grid"
                y: 240; width: 300; columns: 2; columnSpacing: 8; rowSpacing: 4
                LayoutRepeater { model: cells; Piece { text: "cell " + index } }
            }
            property var names: null
            ColumnLayout {
                objectName: "model-column"
                x: 200; y: 30; width: 100; height: 200; spacing: 4
                LayoutRepeater { model: names; Piece { text: display } }
            }
        })");
    // An item model that resets keeping its row count renews the items too.
    QStringListModel names(QStringList{"Ada", "Blue Train", "1957"});
    // Until this line names is null and the fourth layout is empty. The object goes in as a
    // QObject pointer, and its rows reach the pieces through the display role.
    root_->setProperty("names", QVariant::fromValue(static_cast<QObject*>(&names)));
    // What the shared check needs to know about a layout: its reading direction, how many pieces
    // make up a line, and the least gap between neighbours. A columns value of 99 is more than any
    // step has pieces, so such a layout counts as one single line.
    struct Shape {
        const char* name;
        bool across;   // pieces follow each other left to right, else top to bottom
        int columns;   // pieces in a line before the next starts
        qreal spacing;
    };
    const Shape shapes[] = {{"row", true, 99, 8},
                            {"column", false, 99, 4},
                            {"grid", true, 2, 8},
                            {"model-column", false, 99, 4}};
    // The pieces a layout holds now, in reading order; each has the size it asks for,
    // the next along sits after the one before, and none lies outside the layout.
    auto expect_laid_out = [&](const Shape& shape, int count, const char* when) {
        // The asserts return from this lambda only. A wrong count ends the check of one layout,
        // and the loop around it still goes on to the next.
        auto* layout = item(shape.name);
        ASSERT_TRUE(layout);
        QList<QQuickItem*> pieces;
        // Only direct children with the name "piece" count; whatever else the layout has as a
        // child is passed over.
        for (auto* child : layout->childItems())
            if (child->objectName() == QLatin1String("piece")) pieces.push_back(child);
        // A replaced piece that is still a child of the layout would push the count up and be
        // caught here, before positions are compared.
        ASSERT_EQ(pieces.size(), count) << shape.name << " " << when;
        // A line's pieces of unlike heights are centred on it: lines go by
        // their place along, a grid's (whose cells are alike) by row first.
        std::sort(pieces.begin(), pieces.end(), [&](QQuickItem* a, QQuickItem* b) {
            // Rows come first only when the pieces need more than one line. The grid with 5 pieces
            // has 2 < 5 and compares y first, while with 2 or fewer everything is on one line. In
            // the row layout 99 is never below the size, so differing y values are ignored there.
            if (shape.columns < pieces.size() && a->y() != b->y()) return a->y() < b->y();
            return shape.across ? a->x() < b->x() : a->y() < b->y();
        });
        for (int i = 0; i < pieces.size(); ++i) {
            auto* piece = pieces[i];
            const auto text = piece->property("text").toString();
            SCOPED_TRACE(testing::Message() << shape.name << " " << when << " " << text.toStdString());
            // The size follows from the text, so a piece laid out with the wrong size shows up:
            // "Ada" asks for 30 by 6, "Blue Train" for 100 by 20.
            EXPECT_EQ(piece->width(), text.length() * 10);
            EXPECT_EQ(piece->height(), text.length() * 2);
            // "Blue Train" asks for 100 in a column of 100, an exact fit, so equality has to pass.
            EXPECT_LE(piece->x() + piece->width(), layout->width());
            // The first piece of a line has no neighbour before it. In a grid of 5 pieces, 0, 2
            // and 4 are skipped, and 1 and 3 are compared with the piece at their left.
            if (i % shape.columns == 0) continue;
            auto* before = pieces[i - 1];
            if (shape.across)
                EXPECT_GE(piece->x(), before->x() + before->width() + shape.spacing);
            else
                EXPECT_GE(piece->y(), before->y() + before->height() + shape.spacing);
        }
    };
    // The first set is checked after it has settled, as a starting point. Inside the steps below
    // nothing settles, and that is where an outdated layout would show.
    settle();
    for (const auto& shape : shapes) expect_laid_out(shape, 3, "drawn");
    // Three to one, none, three of another count and a new array as long as
    // the last; no frame in between, the pieces taken away freed before each
    // layout moves and changes width.
    const struct {
        QStringList texts;
        // texts feeds the row and the column, cells the grid. The last step brings three texts
        // again after three, so only the array is new and not its length, while the grid goes from
        // 5 cells to 4.
        int cells;
    } steps[] = {{{"Solo"}, 1}, {{}, 0}, {{"Cy", "Dee", "Eve Long"}, 5}, {{"Fay", "Gus", "Hal"}, 4}};
    for (const auto& step : steps) {
        root_->setProperty("texts", step.texts);
        root_->setProperty("cells", step.cells);
        // Always three rows: a reset that keeps the count.
        names.setStringList(step.texts.size() == 3 ? step.texts : QStringList{"Io", "Jo", "Kay"});
        // In the order of shapes: row, column, grid, model column. The last is always 3, because a
        // step without three texts gives the model Io, Jo and Kay in their place.
        const int counts[] = {int(step.texts.size()), int(step.texts.size()), step.cells, 3};
        // No event has been processed since the properties changed, so each layout must have taken
        // in its new pieces during the change itself.
        for (int i = 0; i < 4; ++i) expect_laid_out(shapes[i], counts[i], "at once");
        // Runs the pending deferred deletes now, which would otherwise wait for the event loop.
        // From here on the replaced pieces are gone, and a layout that still held one would run
        // into it in the resize below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int i = 0; i < 4; ++i) {
            auto* layout = item(shapes[i].name);
            layout->setX(layout->x() + 1);
            // A new width makes the layout arrange its pieces again. Every step adds 10, so the
            // columns grow from 100 to 140 over the four steps, and the size check keeps holding
            // because pieces ask for a width of their own.
            layout->setWidth(layout->width() + 10);
            expect_laid_out(shapes[i], counts[i], "after the move");
        }
    }
}

TEST_F(ElementsQml, HeaderBarsGroupLabelsAndAccentRails) {
    load(R"(
        Window {
            width: 200; height: 300
            Column {
                width: 200
                HeaderBar {
                    width: 200
                    start: Text { objectName: "start"; text: "Custom controls of the panel" }
                    end: Rectangle { objectName: "end"; width: 60; height: 16 }
                }
                GroupLabel { text: "Core" }
                AccentRail {
                    width: 200
                    Rectangle { objectName: "content"; width: parent.width; height: 90 }
                }
            }
        })");
    auto* bar = item("header-bar");
    auto* start = item("start");
    auto* end = item("end");
    ASSERT_TRUE(bar && start && end);
    // Narrow: the start stays at the start, the end at the end, 12 apart at least.
    EXPECT_DOUBLE_EQ(start->mapToItem(bar, QPointF(0, 0)).x(), 0);
    // The right edge of the end part must meet the bar's right edge, although the start text would
    // take more than the room left beside it.
    EXPECT_DOUBLE_EQ(end->mapToItem(bar, QPointF(end->width(), 0)).x(), bar->width());
    auto* end_holder = inside(bar, "header-end");
    auto* start_holder = inside(bar, "header-start");
    // Measured between the two holders, which are what the bar places; the texts inside may be
    // cut. The 1e-6 forgives rounding in the sum.
    EXPECT_GE(end_holder->x() - (start_holder->x() + start_holder->width()), 12 - 1e-6);
    auto* rule = inside(bar, "header-rule");
    EXPECT_EQ(rule->height(), 1);
    // The rule is the border colour at 128 of 255, about half. Alpha is compared with a small
    // tolerance because a colour stores it in steps.
    EXPECT_NEAR(color_of(rule).alphaF(), 128.0 / 255.0, 0.003);
    // rgb() leaves the alpha out, so this compares the hue alone and the line above the
    // transparency.
    EXPECT_EQ(color_of(rule).rgb(), theme()->border().rgb());
    // The taller of the two ends plus 5, one of which is the rule.
    EXPECT_DOUBLE_EQ(bar->height(), std::max(start->height(), 16.0) + 5);

    auto* label = item("group-label");
    EXPECT_EQ(label->property("topPadding").toDouble(), 8);
    EXPECT_EQ(color_of(label), theme()->textMuted());

    auto* rail = item("accent-rail");
    auto* bar_line = inside(rail, "accent-rail-bar");
    auto* content = item("content");
    EXPECT_EQ(bar_line->width(), 2);
    // The height comes from the content, which sets 90 itself; the rail has no height of its own
    // in the QML above.
    EXPECT_DOUBLE_EQ(bar_line->height(), 90);  // as tall as the content
    EXPECT_DOUBLE_EQ(content->mapToItem(rail, QPointF(0, 0)).x(), 10);
    EXPECT_DOUBLE_EQ(content->mapToItem(rail, QPointF(0, 0)).y(), 4);
    // The rail is 200 wide and the content starts at 10, which leaves 190. The content asks for
    // parent.width, so its parent must already be the narrowed area.
    EXPECT_DOUBLE_EQ(content->width(), 190);
    // The bar is the accent at a third of its opacity, compared in the same two parts as the
    // header's rule.
    EXPECT_NEAR(color_of(bar_line).alphaF(), 1.0 / 3.0, 0.003);
    EXPECT_EQ(color_of(bar_line).rgb(), theme()->accent().rgb());
}

TEST_F(ElementsQml, HintLinesWrapBetweenWordsAndKeepChipsWhole) {
    load(R"(
        Window {
            width: 400; height: 200
            property real lineWidth: 400
            Column {
                HintLine {
                    objectName: "rename"
                    width: lineWidth
                    segments: [{ text: "  Press " }, { key: "Enter" }, { text: "to rename  the panel" }]
                }
                HintLine {
                    objectName: "chips"
                    width: 400
                    segments: [{ key: "Shift+Enter" }, { text: " " }, { text: "" }, { key: "Page Up" }]
                }
                HintLine {
                    objectName: "comma"
                    width: 400
                    segments: [{ key: "Right" }, { text: ", or below" }]
                }
            }
        })");
    auto* line = item("rename");
    ASSERT_TRUE(line);
    // The words that blanks split the two texts into. Leading, trailing and doubled blanks make no
    // empty words: "  Press " gives one word and "to rename  the panel" four.
    const QStringList words = {"Press", "to", "rename", "the", "panel"};
    QList<QQuickItem*> pieces;
    for (int i = 0; i < 6; ++i) {
        // Words and chips share one numbering along the line: Press is 0, the Enter chip is 1, and
        // the remaining words are 2 to 5.
        const QString name = QString::fromLatin1(i == 1 ? "hint-chip-%1" : "hint-word-%1").arg(i);
        auto* piece = test::find_named(line, name);
        ASSERT_TRUE(piece) << name.toStdString();
        pieces.push_back(piece);
    }
    // Six pieces and no more: a blank counted as a word would have made a seventh.
    EXPECT_FALSE(test::find_named(line, "hint-word-6"));
    auto* chip = inside(pieces[1], "key-chip");
    EXPECT_EQ(chip->property("text").toString(), "Enter");
    EXPECT_EQ(color_of(chip), theme()->bgControl());
    EXPECT_EQ(border_of(chip), theme()->border());
    EXPECT_DOUBLE_EQ(chip->property("radius").toDouble(), 4);
    EXPECT_EQ(color_of(inside(chip, "key-chip-text")), theme()->text());
    // One line: centred on one line height, 4 apart.
    for (int i = 1; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(pieces[i]->y(), pieces[0]->y());
        // Each piece starts 4 px after the end of the one before, chip or word alike, so the
        // blanks in the texts have no say in the distance.
        EXPECT_DOUBLE_EQ(pieces[i]->x(), pieces[i - 1]->x() + pieces[i - 1]->width() + 4);
    }
    // The chip sits inside its piece, so both middles are taken in the piece's coordinates.
    EXPECT_DOUBLE_EQ(chip->y() + chip->height() / 2, pieces[1]->height() / 2);

    // Narrowed, it wraps between pieces only.
    root_->setProperty("lineWidth", pieces[2]->x() + pieces[2]->width() + 1);
    // The line now ends 1 px after piece 2, so Press, the chip and "to" still fit, and "rename" is
    // the first that has to go to the next line.
    settle();
    EXPECT_DOUBLE_EQ(pieces[2]->y(), pieces[0]->y());
    EXPECT_GT(pieces[3]->y(), pieces[0]->y());
    EXPECT_DOUBLE_EQ(pieces[3]->x(), 0);
    // The second line starts one piece height plus 4 below the first, the same gap as between
    // neighbours.
    EXPECT_DOUBLE_EQ(pieces[3]->y(), pieces[0]->y() + pieces[0]->height() + 4);

    // Blank texts add nothing: two chips side by side, a spaced key name whole.
    auto* chips = item("chips");
    auto* first = test::find_named(chips, "hint-chip-0");
    // The second chip is the fourth segment but has number 1: the blank and the empty text between
    // them take no number and no room.
    auto* second = test::find_named(chips, "hint-chip-1");
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(second->x(), first->x() + first->width() + 4);
    EXPECT_EQ(inside(second, "key-chip")->property("text").toString(), "Page Up");

    // A comma after a chip is a word of its own, drawn against the chip
    // ("[Right], or", not "[Right] , or"), the next word 4 after it, and the
    // chip holds its key name alone.
    auto* comma = item("comma");
    auto* right = test::find_named(comma, "hint-chip-0");
    auto* mark = test::find_named(comma, "hint-word-1");
    auto* next = test::find_named(comma, "hint-word-2");
    ASSERT_TRUE(right && mark && next);
    // The piece is exactly as wide as the chip in it, so no part of the comma has been put into
    // the chip's piece.
    EXPECT_DOUBLE_EQ(right->width(), inside(right, "key-chip")->width());
    EXPECT_EQ(mark->property("modelData").toMap().value("text").toString(), ",");
    // The text inside the piece is looked at and not the piece itself: what counts is where the
    // comma is drawn, which need not be where its piece starts.
    QQuickItem* glyph = mark->childItems().value(0);
    ASSERT_TRUE(glyph && glyph->isVisible());
    EXPECT_GT(glyph->implicitWidth(), 0);
    const double glyph_x = glyph->mapToItem(comma, QPointF(0, 0)).x();
    EXPECT_DOUBLE_EQ(glyph_x, right->x() + right->width()) << "the comma stands against the chip";
    // Counted from the drawn end of the comma. With the chip ending at 50 and a comma 3 px wide,
    // the next word starts at 57.
    EXPECT_DOUBLE_EQ(next->x(), glyph_x + glyph->implicitWidth() + 4);
}

// A clause without spaces is one word; wider than its line it wraps
// within itself and stays inside the line, where a short one stays whole.
TEST_F(ElementsQml, AWordWiderThanItsHintLineWrapsInsideIt) {
    load(R"(
        Window {
            width: 400; height: 300
            HintLine {
                objectName: "cjk"
                width: 120
                segments: [{ key: "Ctrl+P" }, { text: "でクイック再生を開きます。曲名を入力して選びます" },
                           { text: "短い" }]
            }
        })");
    auto* line = item("cjk");
    ASSERT_TRUE(line);
    auto* chip = test::find_named(line, "hint-chip-0");
    auto* clause = test::find_named(line, "hint-word-1");
    auto* short_word = test::find_named(line, "hint-word-2");
    ASSERT_TRUE(chip && clause && short_word);
    // The bounds of every piece, the chip and the short word included, must end within the 120 px
    // of the line.
    for (QQuickItem* piece : {chip, clause, short_word})
        EXPECT_LE(piece->x() + piece->width(), 120.0) << piece->objectName().toStdString();
    QQuickItem* text = clause->childItems().value(0);
    ASSERT_TRUE(text);
    // A piece can lie inside the line while the text in it runs out, so the text is measured as
    // well.
    EXPECT_LE(text->x() + text->width(), 120.0) << "the clause is drawn past the line";
    // The chip gives the height of a single line here, so the clause must be taller than two of
    // them.
    EXPECT_GT(clause->height(), 2 * chip->height()) << "the clause takes several lines";
    // oneLineWidth must go on telling what the hint would need without wrapping. If it followed
    // the wrapped clause, it could not be more than the line.
    EXPECT_GT(line->property("oneLineWidth").toDouble(), 120.0) << "still measured unwrapped";
    QQuickItem* short_text = short_word->childItems().value(0);
    EXPECT_DOUBLE_EQ(short_word->height(), chip->height()) << "a short word keeps one line";
    // At its implicit width the text is neither squeezed nor wrapped.
    EXPECT_DOUBLE_EQ(short_text->width(), short_text->implicitWidth());
}

TEST_F(ElementsQml, CheckBoxMarks) {
    load(R"(
        Window {
            width: 100; height: 50
            Row {
                CheckBoxMark { objectName: "on"; ticked: true }
                CheckBoxMark { objectName: "off" }
            }
        })");
    auto* on = item("on");
    auto* off = item("off");
    ASSERT_TRUE(on && off);
    // A ticked mark is filled and edged in the accent, so its check takes the colour meant for
    // text on the accent. The unticked one has the plain control look, and no check item exists in
    // it, not even a hidden one.
    EXPECT_EQ(on->size(), QSizeF(16, 16));
    EXPECT_DOUBLE_EQ(on->property("radius").toDouble(), 6);
    EXPECT_EQ(color_of(on), theme()->accent());
    EXPECT_EQ(border_of(on), theme()->accent());
    auto* check = test::find_named(on, "check");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->width(), 11);
    EXPECT_EQ(color_of(check), theme()->textOnAccent());
    EXPECT_EQ(color_of(off), theme()->bgControl());
    EXPECT_EQ(border_of(off), theme()->border());
    EXPECT_FALSE(test::find_named(off, "check"));  // nothing inside
}

// The content is 600 high in a container of 200, so the body has to scroll. The scope around it
// overrides two theme colours, to show which of them the dialog lets through.
TEST_F(ElementsQml, DialogFramesScrollTheBodyUnderAFixedFooter) {
    load(R"(
        Window {
            width: 400; height: 300
            PanelScope {
                anchors.fill: parent
                colors: ({ bg_menu: "#ff0000", border_light: "#00ff00" })
                Item {
                    x: 20; y: 20; width: 300; height: 200
                    DialogFrame {
                        bodyId: "prompt-body"
                        width: 300
                        Rectangle { objectName: "tall"; width: parent.width; height: 600 }
                        footer: DialogButton { label: "Close" }
                    }
                }
            }
        })");
    auto* frame = item("dialog-frame");
    auto* body = item("prompt-body");
    auto* footer = item("dialog-footer");
    auto* close = item("Close");
    ASSERT_TRUE(frame && body && footer && close);
    // No taller than its container; the body gets what the footer leaves.
    EXPECT_DOUBLE_EQ(frame->height(), 200);
    EXPECT_DOUBLE_EQ(footer->height(), close->height() + 17);
    // The body gets what is left of the 200 after the footer and 1 px of the frame.
    EXPECT_DOUBLE_EQ(body->height(), 200 - footer->height() - 1);
    // The content keeps its full height, 600 plus the 24 the body adds around it; the part that
    // does not fit in the body is what there is to scroll.
    EXPECT_DOUBLE_EQ(body->property("contentHeight").toDouble(), 600 + 24);
    EXPECT_DOUBLE_EQ(close->mapToItem(frame, QPointF(0, 0)).x(), 13);
    EXPECT_EQ(color_of(inside(footer, "dialog-footer-rule")), theme()->border());
    // Scrolling moves the body's content only.
    const QPointF footer_at = footer->mapToScene(QPointF(0, 0));
    auto* tall = item("tall");
    const qreal tall_before = tall->mapToScene(QPointF(0, 0)).y();
    // Sets the position directly and not with the wheel, so the shift can be compared exactly: the
    // content moves up by the same 150.
    body->setProperty("contentY", 150.0);
    settle();
    EXPECT_DOUBLE_EQ(tall->mapToScene(QPointF(0, 0)).y(), tall_before - 150);
    EXPECT_EQ(footer->mapToScene(QPointF(0, 0)), footer_at);
    EXPECT_TRUE(item("dialog-scrollbar")->isVisible());
    // The theme's own menu background, whatever the panel overrides.
    auto* bg = inside(frame, "dialog-background");
    // The theme is taken from the background item itself, which lies inside the scope with the red
    // override, and the raw menu colour must be unaffected by it.
    EXPECT_EQ(color_of(bg), theme_of(bg)->bgMenuRaw());
    // Needed beside the line above: if the raw colour followed the override too, both sides there
    // would be red and equal.
    EXPECT_NE(color_of(bg), test_qml::hex(0xFF0000));
    EXPECT_DOUBLE_EQ(bg->property("radius").toDouble(), 6);
    // The shadow picture loads and reaches past the frame.
    auto* shadow = inside(frame, "shadow");
    EXPECT_EQ(shadow->property("status").toInt(), 1);  // BorderImage.Ready
    // The shadow starts 12 px left of the frame, so it must not be clipped to it.
    EXPECT_DOUBLE_EQ(shadow->x(), -12);
}

// A prompt that keeps its buttons in its own header gives no footer: no
// strip and no rule under the body, which takes the whole frame.
TEST_F(ElementsQml, ADialogFrameWithoutAFooterDrawsNoStrip) {
    load(R"(
        Window {
            width: 400; height: 300
            Item {
                x: 20; y: 20; width: 300; height: 200
                DialogFrame {
                    bodyId: "bare-body"
                    width: 300
                    Rectangle { width: parent.width; height: 60 }
                }
            }
        })");
    auto* frame = item("dialog-frame");
    auto* body = item("bare-body");
    auto* footer = item("dialog-footer");
    // The footer item exists even when no footer is given. It is hidden and not missing, which is
    // why it can be looked up here.
    ASSERT_TRUE(frame && body && footer);
    EXPECT_FALSE(footer->isVisible());
    // The content of 60 plus 26 around it is 86, well under the 200 available: without a need to
    // scroll the frame is only as tall as its content asks for.
    EXPECT_DOUBLE_EQ(frame->height(), 60 + 26);
    // With the footer hidden the body takes all but 1 px of the frame, 85 of 86.
    EXPECT_DOUBLE_EQ(body->height(), frame->height() - 1);
}

TEST_F(ElementsQml, LabelledLinesCutTheirLabel) {
    load(R"(
        Window {
            width: 400; height: 100
            Column {
                RowLayout {
                    width: 120
                    LabelledLine {
                        objectName: "narrow"
                        label: "Background of the selected rows"
                        emphasised: true
                        leading: Rectangle { objectName: "swatch"; width: 16; height: 16 }
                        trailing: Rectangle { objectName: "reset"; width: 20; height: 16 }
                    }
                }
                RowLayout {
                    width: 300
                    LabelledLine {
                        objectName: "plain"
                        label: "Text"
                        leading: Rectangle { width: 16; height: 16 }
                    }
                }
            }
        })");
    auto* narrow = item("narrow");
    auto* plain = item("plain");
    ASSERT_TRUE(narrow && plain);
    auto* label = inside(narrow, "line-label");
    EXPECT_TRUE(label->property("truncated").toBool());
    // The parts beside the label keep their full widths; the label alone gives way when room is
    // short.
    EXPECT_EQ(item("swatch")->width(), 16);
    EXPECT_EQ(item("reset")->width(), 20);
    // A line of 120 less the swatch's 16, the reset's 20 and two gaps of 4 leaves 76 for the
    // label.
    EXPECT_DOUBLE_EQ(label->width(), 120 - 16 - 20 - 8);
    // The emphasised line uses the normal text colour; without that flag the label below is muted.
    EXPECT_EQ(color_of(label), theme()->text());
    auto* plain_label = inside(plain, "line-label");
    EXPECT_EQ(color_of(plain_label), theme()->textMuted());
    // Without a trailing part there is just one gap: 300 - 16 - 4 is 280. A gap kept for the
    // missing part would make it 276.
    EXPECT_DOUBLE_EQ(plain_label->width(), 300 - 16 - 4);  // all the room after the leading part
}

TEST_F(ElementsQml, SectionFrames) {
    load(R"(
        Window {
            width: 300; height: 200
            Column {
                width: 300
                SectionFrame {
                    width: 300
                    title: "Statistics"
                    Rectangle { objectName: "body"; width: 300; height: 40 }
                }
                SectionFrame {
                    width: 300
                    title: "Routes"
                    icon: "icons/blend.svg"
                    trailing: Rectangle { objectName: "trailing"; width: 30; height: 10 }
                    Item { width: 10; height: 10 }
                }
            }
        })");
    // A section frame is found by its title.
    auto* plain = item("Statistics");
    auto* routes = item("Routes");
    ASSERT_TRUE(plain && routes);
    // Title alone at the left, the rule under the header, the body 8 below.
    EXPECT_FALSE(inside(plain, "section-icon")->isVisible());
    auto* title = inside(plain, "section-title-text");
    // The title starts at the very left, so the hidden icon leaves neither width nor gap.
    EXPECT_DOUBLE_EQ(title->mapToItem(plain, QPointF(0, 0)).x(), 0);
    EXPECT_EQ(color_of(title), theme()->textMuted());
    auto* header = inside(plain, "section-header");
    auto* rule = inside(plain, "section-rule");
    EXPECT_DOUBLE_EQ(header->height(), title->height() + 5);
    // The header is the title, 4 px of air and the rule of 1 px, so the rule starts 4 below the
    // title and the header ends 5 below it.
    EXPECT_DOUBLE_EQ(rule->mapToItem(plain, QPointF(0, 0)).y(), title->height() + 4);
    EXPECT_DOUBLE_EQ(rule->width(), 300);
    EXPECT_DOUBLE_EQ(item("body")->mapToItem(plain, QPointF(0, 0)).y(), header->height() + 8);
    // The icon first, the trailing element at the far end.
    auto* icon = inside(routes, "section-icon");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->width(), 12);
    auto* trailing = item("trailing");
    // x = 30 is the trailing part's own right edge, and it has to meet the frame's at 300.
    EXPECT_DOUBLE_EQ(trailing->mapToItem(routes, QPointF(30, 0)).x(), 300);
}

TEST_F(ElementsQml, SectionsTakeTheHeightTheirWrappedBodyEndsWith) {
    // A body whose height follows from its width (a wrapping flow of
    // buttons): the frames and the page around it take its final height,
    // not the one of an earlier, narrower pass.
    load(R"(
        Window {
            width: 400; height: 400
            ColumnLayout {
                width: 400
                SettingsPage {
                    objectName: "page"
                    SectionFrame {
                        objectName: "Tools"
                        title: "Tools"
                        Flow {
                            objectName: "flow"
                            spacing: 8
                            Repeater {
                                model: 6
                                SmallButton { label: "Action " + index; icon: "icons/play.svg" }
                            }
                        }
                    }
                    SectionFrame {
                        objectName: "After"
                        title: "After"
                        Item { height: 10 }
                    }
                }
            }
        })");
    auto* tools = item("Tools");
    auto* flow = item("flow");
    auto* after = item("After");
    ASSERT_TRUE(tools && flow && after);
    // The flow sets no width in the QML, so the 400 must have come down to it from the layout
    // through the page and the frame.
    EXPECT_DOUBLE_EQ(flow->width(), 400);
    const qreal header = inside(tools, "section-header")->height();
    // Checked against the flow's height as it is now. Had the frame kept the height of a narrower
    // pass, with more lines, it would be taller than this sum.
    EXPECT_DOUBLE_EQ(tools->height(), header + 8 + flow->height());
    // The next section starts 20 below the first one, so the page too must have followed the final
    // height and not left a hole.
    EXPECT_DOUBLE_EQ(after->y(), tools->y() + tools->height() + 20);
    // Six buttons fit two lines of 400 px, not one line each.
    auto* first = item("Action 0:icons/play.svg");
    // Two lines are two button heights and a gap of 8, less than three heights for any button
    // taller than 8. One button to a line would be six heights and more.
    EXPECT_LT(flow->height(), 3 * first->height());
}

TEST_F(ElementsQml, PatternFieldsTypeAtFieldSizeUnderAnOpaqueTipInsideTheWindow) {
    // Surfaces see-through, as over a backdrop: a tip on such a surface
    // would show what lies under it.
    design::set_opacity_levels(0.5f, 1.0f);
    // The levels outlive this test's window, so they have to go back to 1.0 on every way out. An
    // ASSERT returns early, and the destructor runs then too.
    struct Restore {
        ~Restore() { design::set_opacity_levels(1.0f, 1.0f); }
    } restore;
    load(R"(
        Window {
            width: 600; height: 300
            PatternField {
                objectName: "field"
                x: 10; y: 10; width: 580
                fieldId: "tokens"
                placeholders: ["%artist%", "%albumartist%", "%album%", "%title%", "%track%",
                               "%disc%", "%year%", "%date%", "%genre%", "%comment%",
                               "%station%", "%source%", "%format%"]
                help: ["/ makes a folder from the library root, no / renames in place, the extension follows the file"]
            }
        })");
    auto* field = item("field");
    ASSERT_TRUE(field);
    // Guards the check further down: with opaque surfaces, a tip of alpha 255 would prove nothing.
    ASSERT_LT(theme()->bgElevated().alpha(), 255) << "the surfaces are translucent here";
    auto* input = inside(field, "pattern-input");
    EXPECT_EQ(input->property("font").value<QFont>().pixelSize(), int(theme()->fontPx()));

    // The tip is looked up as a plain QObject because a popup is no item. What it draws is not
    // found under the field but from the window, as the lookups below do once it is open.
    auto* tip = test::find_named<QObject>(field, "placeholder-tip");
    ASSERT_TRUE(tip);
    tip->setProperty("delay", 0);  // no wait for a resting pointer
    tip->setProperty("visible", true);
    settle();
    auto* background = test::find_named<QQuickItem>(window_, "placeholder-tip-background");
    ASSERT_TRUE(background && background->isVisible());
    EXPECT_EQ(color_of(background).alpha(), 255);
    const QRectF card = background->mapRectToScene(background->boundingRect());
    // At most 336 px, far less than the list of placeholders needs on one line, so the title has
    // to wrap.
    EXPECT_LE(card.width(), 320 + 16);
    // The field spans 10 to 590 in a window of 600. The card must stay within those two edges,
    // which also keeps it inside the window.
    EXPECT_GE(card.left(), 10);
    EXPECT_LE(card.right(), 590) << "the tip ends where the field does, short of the edge";
    auto* title = test::find_named<QQuickItem>(window_, "placeholder-tip-title");
    ASSERT_TRUE(title);
    EXPECT_GT(title->property("lineCount").toInt(), 1) << "the placeholders wrap";
}

}  // namespace
}  // namespace zyv::panel_kit
