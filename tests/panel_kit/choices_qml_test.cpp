// Option cards, segmented pickers and alignment rows, the letter rail, the
// toggle menu entry, palette scopes and the type-ahead badge, offscreen.
#include <gtest/gtest.h>

#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/choices/language_options.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_qml_support.h"

namespace zyv::panel_kit {
namespace {

using test_qml::border_of;
using test_qml::centre;
using test_qml::color_of;
using test_qml::hex;

// Fixture for the choice controls. The locale is fixed before each test because some checks
// compare translated text, such as Alignment and Bottom.
class ChoicesQml : public test_qml::KitWindow {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    // Reads the theme at the window's content item, outside any palette scope, so the expected
    // colours are those of the plain theme. It needs a loaded window.
    ThemeAttached* theme() const { return theme_of(window_->contentItem()); }
};

TEST_F(ChoicesQml, OptionCards) {
    load(R"(
        Window {
            id: win
            width: 300; height: 300
            property var chosen: []
            property var selected: 1
            OptionCards {
                width: 300
                options: [
                    { title: "Random", description: "Any track", value: 0 },
                    { title: "Similar", description: "Alike", value: 1 },
                    { title: "Weighted", description: "Loved more", value: 2 }
                ]
                selected: win.selected
                isEnabled: function (v) { return v !== 1 }
                onChose: (v) => chosen = chosen.concat([v])
            }
        })");
    auto* random = item("option-card-0");
    auto* similar = item("option-card-1");
    auto* frame_random = inside(random, "card-frame");
    auto* frame_similar = inside(similar, "card-frame");
    // The disabled card may be the selected one: it keeps the accent look.
    EXPECT_EQ(similar->opacity(), 0.5);
    EXPECT_EQ(border_of(frame_similar), theme()->accent());
    // The selected card is filled with a faint tint, alpha 32 of 255 or about 0.125. The
    // comparison has a tolerance because a colour stores its channels as rounded integers.
    EXPECT_NEAR(color_of(frame_similar).alphaF(), 32.0 / 255.0, 0.005);
    EXPECT_EQ(color_of(inside(similar, "radio-dot")), theme()->accent());
    EXPECT_EQ(border_of(frame_random), theme()->border());
    EXPECT_EQ(color_of(frame_random), theme()->bgControl());
    EXPECT_EQ(border_of(inside(random, "radio-dot")), theme()->textFaint());
    // An unselected dot is an outline alone: a faint border around a fully transparent fill.
    EXPECT_EQ(color_of(inside(random, "radio-dot")).alpha(), 0);
    EXPECT_EQ(inside(random, "card-description")->property("leftPadding").toDouble(), 18);
    // Hover only on enabled cards.
    QTest::mouseMove(window_, centre(random));
    EXPECT_EQ(color_of(frame_random), theme()->bgControlHover());
    QTest::mouseMove(window_, centre(similar));
    // The pointer now rests on the disabled card, and its fill is still the selected tint, not the
    // hover colour.
    EXPECT_NEAR(color_of(frame_similar).alphaF(), 32.0 / 255.0, 0.005);
    // Three presses, one report: the disabled card and the right button are ignored, which leaves
    // value 0 from the left click on the first card.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(similar));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(random));
    QTest::mouseClick(window_, Qt::RightButton, {}, centre(item("option-card-2")));
    EXPECT_EQ(prop("chosen").toList(), QVariantList{0});
}

TEST_F(ChoicesQml, OptionCardsWithoutRestrictionAllTakePresses) {
    load(R"(
        Window {
            width: 300; height: 200
            property var chosen: []
            OptionCards {
                width: 300
                options: [{ title: "Off", description: "", value: 0 }, { title: "On", description: "", value: 1 }]
                selected: 0
                onChose: (v) => chosen = chosen.concat([v])
            }
            OptionCards { objectName: "empty"; options: [] }
        })");
    // Only a card not chosen yet offers itself with the hand.
    QTest::mouseMove(window_, centre(item("option-card-1")));
    EXPECT_EQ(window_->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(window_, centre(item("option-card-0")));
    EXPECT_EQ(window_->cursor().shape(), Qt::ArrowCursor);
    // Card 0 is already selected, yet a press on it is still reported. The control does not change
    // selected by itself; it reports the value and leaves the update to its owner.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(item("option-card-0")));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(item("option-card-1")));
    EXPECT_EQ(prop("chosen").toList(), (QVariantList{0, 1}));
    EXPECT_EQ(item("empty")->childItems().size(), 1);  // the repeater alone
}

TEST_F(ChoicesQml, SegmentEndsAndSelection) {
    load(R"(
        Window {
            width: 400; height: 200
            property var chosen: []
            Column {
                SegmentedPicker {
                    objectName: "two"
                    options: [{ label: "A", value: "a" }, { label: "B", value: "b" }]
                    current: "b"
                    onChose: (v) => chosen = chosen.concat([v])
                }
                SegmentedPicker { objectName: "one"; options: [{ label: "Only", value: 0 }]; current: 5 }
                SegmentedPicker {
                    objectName: "positional"; positional: true; current: 1
                    options: [{ label: "x" }, { label: "y" }]
                    onChose: (v) => chosen = chosen.concat([v])
                }
                SegmentedPicker {
                    objectName: "held"; current: 1
                    options: [{ label: "On", value: 1 }, { label: "Off", value: 2, enabled: false }]
                    onChose: (v) => chosen = chosen.concat([v])
                }
            }
        })");
    // Each picker names its segments from segment-0 upwards, so a segment has to be looked up
    // inside its picker and not in the whole window.
    auto shape = [&](const char* picker, int i) {
        return inside(inside(item(picker), ("segment-" + std::to_string(i)).c_str()),
                      "segment-shape");
    };
    // Corners are listed clockwise from the top left, so {6, 0, 0, 6} is a segment rounded on its
    // left side, as the first of a row should be.
    auto radii = [](QQuickItem* s) {
        return std::vector<double>{s->property("topLeftRadius").toDouble(),
                                   s->property("topRightRadius").toDouble(),
                                   s->property("bottomRightRadius").toDouble(),
                                   s->property("bottomLeftRadius").toDouble()};
    };
    EXPECT_EQ(radii(shape("two", 0)), (std::vector<double>{6, 0, 0, 6}));
    EXPECT_EQ(radii(shape("two", 1)), (std::vector<double>{0, 6, 6, 0}));
    // A lone segment is both the first and the last, so all four corners are rounded. Its current
    // value, 5, matches no option, which does not affect the shape.
    EXPECT_EQ(radii(shape("one", 0)), (std::vector<double>{6, 6, 6, 6}));
    auto* a = inside(item("two"), "segment-0");
    auto* b = inside(item("two"), "segment-1");
    // The gap is measured from the right edge of one segment to the left edge of the next.
    EXPECT_EQ(b->x() - (a->x() + a->width()), 1) << "a 1 px joint";
    EXPECT_EQ(a->height(), inside(a, "segment-label")->height() + 8);
    EXPECT_EQ(color_of(shape("two", 1)), theme()->accent());
    EXPECT_EQ(color_of(inside(b, "segment-label")), theme()->textOnAccent());
    EXPECT_EQ(color_of(shape("two", 0)), theme()->bgControl());
    EXPECT_EQ(color_of(inside(a, "segment-label")), theme()->text());
    // Segment a is not the current one, so it can show the hover colour; its resting colour was
    // checked just above.
    QTest::mouseMove(window_, centre(a));
    EXPECT_EQ(color_of(shape("two", 0)), theme()->bgControlHover());
    QTest::mouseClick(window_, Qt::LeftButton, {},
                      centre(b));  // already selected: called all the same
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(a));
    EXPECT_EQ(color_of(shape("positional", 1)), theme()->accent());
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(item("positional"), "segment-0")));
    // The b comes from the press on the segment already selected. The final 0 is a position: with
    // positional set, the options carry no value and the picker reports the index instead.
    EXPECT_EQ(prop("chosen").toList(), (QVariantList{"b", "a", 0}));
    // An option that is off is faded and deaf; its neighbour still answers.
    auto* off = inside(item("held"), "segment-1");
    EXPECT_DOUBLE_EQ(off->opacity(), 0.5);
    EXPECT_DOUBLE_EQ(inside(item("held"), "segment-0")->opacity(), 1.0);
    QTest::mouseMove(window_, centre(off));
    EXPECT_EQ(color_of(shape("held", 1)), theme()->bgControl());
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(off));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(item("held"), "segment-0")));
    // Only one entry is added by the last two presses: the disabled Off reports nothing and On
    // reports its value 1.
    EXPECT_EQ(prop("chosen").toList(), (QVariantList{"b", "a", 0, 1}));
}

// Given only a bound that narrows after the picker was laid out (its row
// shrinks with the window), it wraps at the bound, and keeps one line again
// once the bound holds it.
TEST_F(ChoicesQml, APickerFollowsItsBoundAsItNarrowsAndWidens) {
    load(R"(
        Window {
            width: 400; height: 200
            property real room: 390
            SegmentedPicker {
                objectName: "bounded"
                maxWidth: room
                options: [{ label: "First", value: 0 }, { label: "Second", value: 1 },
                          { label: "Third", value: 2 }]
                current: 0
            }
        })");
    auto* picker = item("bounded");
    auto* first = inside(picker, "segment-0");
    auto* last = inside(picker, "segment-2");
    const double natural = picker->property("naturalWidth").toDouble();
    // The first bound must be wider than the whole row, or the picker would wrap from the start
    // and the narrowing below would prove nothing.
    ASSERT_LT(natural, 390.0);
    EXPECT_DOUBLE_EQ(picker->width(), natural);
    root_->setProperty("room", 60.0);
    // The new bound has to pass through a layout before positions are read, so each change of room
    // is followed by settle().
    settle();
    // Once it wraps, the picker takes the full bound as its width instead of shrinking to its
    // widest line.
    EXPECT_DOUBLE_EQ(picker->width(), 60.0);
    EXPECT_GT(last->y(), first->y()) << "wraps at the bound";
    root_->setProperty("room", 390.0);
    settle();
    EXPECT_DOUBLE_EQ(picker->width(), natural);
    EXPECT_DOUBLE_EQ(last->y(), first->y()) << "one line again";
}

// Every segment and card is a tab stop in order, an unusable one excepted,
// and Enter or Space on the focused one chooses it.
TEST_F(ChoicesQml, TabReachesSegmentsAndCardsAndAKeyChooses) {
    load(R"(
        Window {
            width: 400; height: 300
            property var chosen: []
            Column {
                TextInput { objectName: "before"; width: 100; height: 20; focus: true }
                SegmentedPicker {
                    objectName: "picker"
                    current: "a"
                    options: [{ label: "A", value: "a" }, { label: "B", value: "b", enabled: false },
                              { label: "C", value: "c" }]
                    onChose: (v) => chosen = chosen.concat([v])
                }
                OptionCards {
                    objectName: "cards"
                    width: 300
                    options: [{ title: "Off", description: "", value: 0 },
                              { title: "On", description: "", value: 1 }]
                    selected: 0
                    onChose: (v) => chosen = chosen.concat([v])
                }
            }
        })");
    // Focus starts on the text input placed before the controls, so the first Tab has to land on
    // the first segment.
    item("before")->forceActiveFocus();
    // The stops in tab order. Segment-1 is absent because it is disabled and Tab has to pass over
    // it. Return, keypad Enter and Space are all used, so each key is covered.
    const std::pair<QQuickItem*, Qt::Key> steps[] = {
        {inside(item("picker"), "segment-0"), Qt::Key_Return},
        {inside(item("picker"), "segment-2"), Qt::Key_Space},
        {inside(item("cards"), "option-card-0"), Qt::Key_Space},
        {inside(item("cards"), "option-card-1"), Qt::Key_Enter},
    };
    // The choosing key must leave focus where it is: the next Tab starts from this stop, and a
    // moved focus would make the following check fail.
    for (const auto& [stop, key] : steps) {
        QTest::keyClick(window_, Qt::Key_Tab);
        EXPECT_TRUE(stop->hasActiveFocus()) << stop->objectName().toStdString();
        QTest::keyClick(window_, key);
    }
    // Both a and 0 were already the current choices, so a key press reports a selected option
    // again just as a click does.
    EXPECT_EQ(prop("chosen").toList(), (QVariantList{"a", "c", 0, 1}));
}

// The language list shows each locale under its flag: drawn in colour, not
// as the two empty boxes of a font that has no flags.
TEST_F(ChoicesQml, TheLanguageFlagsDrawInColour) {
    load(R"(
        Window {
            width: 80; height: 50
            color: "white"
            Text { objectName: "flag"; x: 10; y: 5; font.pixelSize: 32; color: "black" }
        })");
    const auto options = language_options();
    ASSERT_EQ(options->size(), 11u);
    // The loop leaves out the first option and draws the ten after it.
    for (std::size_t i = 1; i < options->size(); ++i) {
        const std::string& label = (*options)[i].label;
        // The flag is the part of the label before the first space. Cutting at that byte cannot
        // split a character, since a space byte does not occur inside a multi-byte UTF-8 sequence.
        const QString flag = QString::fromStdString(label.substr(0, label.find(' ')));
        item("flag")->setProperty("text", flag);
        const QImage shot = window_->grabWindow().convertToFormat(QImage::Format_RGB32);
        int coloured = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // A pixel counts as coloured when its strongest and weakest channels differ by
                // more than 80. A pixel of 200, 30, 30 differs by 170 and counts; black, white and
                // greys differ by 0 and do not, so an outline of an empty box adds nothing. The
                // comparison yields true or false, added as 1 or 0.
                coloured += std::max({c.red(), c.green(), c.blue()}) -
                                std::min({c.red(), c.green(), c.blue()}) >
                            80;
            }
        // More than 40 such pixels are asked for, so a few stray ones at an edge are not enough to
        // pass.
        EXPECT_GT(coloured, 40) << label;
    }
}

TEST_F(ChoicesQml, AlignmentRowsAndTheSearch) {
    load(R"(
        Window {
            width: 400; height: 300
            property alias query: search.query
            property int align: 1
            property var chosen: []
            SettingsSearch { id: search }
            SettingsSection {
                id: section
                width: 400
                title: "Layout"
                search: search
                AlignRow {
                    objectName: "align"
                    section: section
                    value: align
                    onChose: (v) => chosen = chosen.concat([v])
                }
                VAlignRow { objectName: "valign"; section: section; value: 2 }
            }
        })");
    auto* align = item("align");
    auto* centre_segment = inside(align, "segment-1");
    // The value 1 selects the middle segment, so alignment values and segment positions agree; the
    // press below on segment-0 reports 0 in the same way.
    EXPECT_EQ(color_of(inside(centre_segment, "segment-shape")), theme()->accent());
    EXPECT_EQ(inside(centre_segment, "segment-icon")->property("path").toString(),
              "icons/align-center.svg");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(align, "segment-0")));
    EXPECT_EQ(prop("chosen").toList(), QVariantList{0});
    EXPECT_EQ(inside(align, "label")->property("text").toString(), "Alignment");
    auto* valign = item("valign");
    EXPECT_EQ(inside(inside(valign, "segment-2"), "segment-label")->property("text").toString(),
              "Bottom");
    // Found by the extra keywords, or not at all.
    root_->setProperty("query", "justify");
    EXPECT_TRUE(align->isVisible());
    EXPECT_FALSE(valign->isVisible());
    root_->setProperty("query", "vertical");
    EXPECT_FALSE(align->isVisible());
    EXPECT_TRUE(valign->isVisible());
    root_->setProperty("query", "zzz");
    EXPECT_FALSE(align->isVisible());
    // With no matching row left, the section hides as well instead of leaving a bare title. It is
    // found here by that title.
    EXPECT_FALSE(item("Layout")->isVisible());
}

TEST_F(ChoicesQml, LetterRail) {
    load(R"(
        Window {
            width: 120; height: 200
            property var got: []
            Column {
                LetterRail {
                    objectName: "rail"
                    width: 120
                    entries: "ABCDEFGHIJKLMNOP".split("").map(function (c, i) { return { label: c, target: i * 10 } })
                    activeIndex: 1
                    onPicked: (t) => got = got.concat([t])
                }
                LetterRail {
                    objectName: "compact"
                    width: 120
                    compact: true
                    entries: "ABCDEFGHIJKLMNOP".split("").map(function (c, i) { return { label: c, target: i } })
                }
                LetterRail { objectName: "single"; width: 120; entries: [{ label: "A", target: 0 }] }
                LetterRail { objectName: "none"; width: 120; entries: [] }
            }
        })");
    // A rail needs at least two letters to be of use: with one entry or none it is hidden.
    EXPECT_FALSE(item("single")->isVisible());
    EXPECT_FALSE(item("none")->isVisible());
    auto* rail = item("rail");
    auto* a = inside(rail, "letter-rail-0");
    auto* b = inside(rail, "letter-rail-1");
    auto* p = inside(rail, "letter-rail-15");
    EXPECT_EQ(color_of(b), theme()->accent());
    EXPECT_EQ(color_of(a), theme()->textMuted());
    // Sixteen letters do not fit in a width of 120, so the last one has to sit lower than the
    // first.
    EXPECT_GT(p->y(), a->y()) << "wraps onto a further line";
    EXPECT_EQ(a->property("leftPadding").toDouble(), 3);
    QTest::mouseMove(window_, centre(b));
    EXPECT_EQ(color_of(b), theme()->text()) << "under the pointer, the active one too";
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(b));
    QTest::mouseClick(window_, Qt::RightButton, {}, centre(a));
    // The rail reports the entry's target, not its position: B is entry 1 with target 1 * 10 = 10.
    // The right button on A adds nothing.
    EXPECT_EQ(prop("got").toList(), QVariantList{10});
    // Compact: one line that scrolls.
    auto* compact = item("compact");
    auto* scroll = inside(compact, "letter-rail-scroll");
    auto* last = inside(compact, "letter-rail-15");
    // The compact rail has the same sixteen letters and width, but keeps first and last at one
    // height. The row is instead wider than the view that shows it, as the two checks below
    // require.
    EXPECT_EQ(last->y(), inside(compact, "letter-rail-0")->y());
    EXPECT_LE(scroll->width(), 120);
    EXPECT_GT(scroll->property("contentWidth").toDouble(), 120);
}

TEST_F(ChoicesQml, ToggleMenuEntry) {
    load(R"(
        Window {
            width: 300; height: 300
            QtObject { id: owner; objectName: "owner"; property bool pinned: false }
            Menu {
                id: menu
                ToggleMenuItem { objectName: "plain"; label: "Pin Open"; owner: owner; flag: "pinned" }
                ToggleMenuItem { objectName: "iconed"; label: "Pin"; iconPath: "icons/pin.svg"; owner: owner; flag: "pinned" }
            }
            Component.onCompleted: menu.open()
        })");
    // The owner is a plain object without a visual side, and the menu entries are looked up the
    // same way, so the search runs through the object tree from the root.
    auto* owner = test::find_named<QObject>(root_.get(), "owner");
    auto* plain = test::find_named<QObject>(root_.get(), "plain");
    ASSERT_TRUE(owner && plain);
    auto* label = test::find_named(plain, "menu-item-label");
    ASSERT_TRUE(label);
    // Taken while the entry is off, to compare with the position after the check appears.
    const qreal label_x = label->x();
    // The signal is raised directly, without a click in the popup, so what is tested is the
    // entry's own reaction: it flips the property of the owner that flag names.
    QMetaObject::invokeMethod(plain, "triggered");
    EXPECT_TRUE(owner->property("pinned").toBool());
    EXPECT_TRUE(plain->property("isOn").toBool());
    EXPECT_EQ(label->x(), label_x) << "the label keeps its place with the check shown";
    QMetaObject::invokeMethod(plain, "triggered");
    EXPECT_FALSE(owner->property("pinned").toBool());
    auto* iconed = test::find_named<QObject>(root_.get(), "iconed");
    QMetaObject::invokeMethod(iconed, "triggered");
    // The flag was off after the two presses on the plain entry, so this press turns it on. The
    // plain entry follows without being touched, as both read the owner's property.
    EXPECT_TRUE(iconed->property("isOn").toBool());
    EXPECT_TRUE(plain->property("isOn").toBool()) << "both entries show the one boolean";
    auto* mark = test::find_named(plain, "menu-item-mark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->width(), theme_of(mark)->fontPx())
        << "an empty square while off, the check while on";
    // Once its owner is gone the entry does nothing.
    delete owner;
    QMetaObject::invokeMethod(plain, "triggered");
    EXPECT_FALSE(plain->property("isOn").toBool());
}

TEST_F(ChoicesQml, PaletteScopesWinInsideAndNest) {
    // Sets the global design state so that translucency shows where a scope forces it and nowhere
    // else: the surface level is half, but ordinary windows do not use it.
    design::set_backdrop_all_windows(false);
    design::set_opacity_levels(0.5f, 1.0f);
    load(R"(
        Window {
            width: 200; height: 200
            Rectangle { objectName: "before"; color: Theme.accent }
            PaletteScope {
                objectName: "outer"
                palette: ({ accent: "#00ff00", bg_control: "#102030" })
                forceTranslucency: true
                Rectangle { objectName: "inside"; color: Theme.accent; border.color: Theme.bgControl }
                PaletteScope {
                    palette: ({ accent: "#0000ff" })
                    Rectangle { objectName: "nested"; color: Theme.accent; border.color: Theme.bgControl }
                }
                Item { Item { Rectangle { objectName: "deep"; color: Theme.accent } } }
                PanelScope {
                    colors: ({ accent: "#ff0000" })
                    Rectangle { objectName: "panel"; color: Theme.accent; border.color: Theme.bgControl }
                }
            }
            Rectangle { objectName: "after"; color: Theme.accent; border.color: Theme.bgControl }
        })");
    const QColor outside = color_of(item("before"));
    // The two rectangles outside, one before and one after the scope, must agree; a palette that
    // leaked to later siblings would show here.
    EXPECT_EQ(color_of(item("after")), outside);
    EXPECT_EQ(color_of(item("inside")), hex(0x00FF00));
    EXPECT_EQ(color_of(item("deep")), hex(0x00FF00)) << "however deep the control";
    EXPECT_EQ(color_of(item("nested")), hex(0x0000FF));
    // A panel's override inside the scope still wins over the scope's palette.
    EXPECT_EQ(color_of(item("panel")), hex(0xFF0000));
    // Translucency forced inside (the surface at half), not outside.
    EXPECT_NEAR(border_of(item("inside")).alphaF(), 0.5, 0.01);
    // Translucency changes the alpha alone: red is still the 0x10 of the #102030 given as
    // bg_control.
    EXPECT_EQ(border_of(item("inside")).red(), 0x10);
    // The inner scope does not set forceTranslucency itself, and it does not take the value over
    // from the outer one, so its surface is opaque again.
    EXPECT_NEAR(border_of(item("nested")).alphaF(), 1.0, 0.01)
        << "the innermost scope's flag holds";
    // A panel scope differs in this: it replaces colours but leaves the surrounding scope's
    // translucency in force.
    EXPECT_NEAR(border_of(item("panel")).alphaF(), 0.5, 0.01);
    EXPECT_NEAR(border_of(item("after")).alphaF(), 1.0, 0.01);
    // The design state is shared by the whole process, so it is set back for later tests. The
    // checks above use EXPECT, which carries on after a failure, so that these lines are still
    // reached.
    design::set_opacity_levels(1.0f, 1.0f);
    design::set_backdrop_all_windows(true);
}

TEST_F(ChoicesQml, TypeAheadBadge) {
    load(R"(
        Window {
            width: 300; height: 200
            Rectangle {
                objectName: "panel"; width: 300; height: 200
                TypeAheadBadge { objectName: "live"; typed: "bea"; shown: true }
            }
            Rectangle {
                width: 300; height: 200
                TypeAheadBadge { objectName: "lapsed"; typed: "bea"; shown: false }
            }
        })");
    auto* badge = item("live");
    EXPECT_TRUE(badge->isVisible());
    // Both badges hold the same typed text, so visibility follows shown and not whether there is a
    // phrase.
    EXPECT_FALSE(item("lapsed")->isVisible());
    EXPECT_EQ(badge->y(), 8);
    // The badge sits 8 from the top and 8 from the right edge of its 300 wide parent, so its right
    // side is at 292 whatever the width of the phrase.
    EXPECT_EQ(badge->x() + badge->width(), 300 - 8);
    EXPECT_EQ(badge->property("radius").toDouble(), 6);
    EXPECT_EQ(color_of(badge), theme()->bgMenu());
    EXPECT_EQ(border_of(badge), theme()->border());
    auto* phrase = inside(badge, "type-ahead-phrase");
    EXPECT_EQ(phrase->property("text").toString(), "bea");
    // The badge grows with its text: the phrase plus 16 across and plus 8 down.
    EXPECT_EQ(badge->width(), phrase->width() + 16);
    EXPECT_EQ(badge->height(), phrase->height() + 8);
}

}  // namespace
}  // namespace zyv::panel_kit

namespace zyv::panel_kit {
namespace {

// Drives the colour pickers of kPickerWindow through real clicks and keys. A test loads the
// window, opens a picker, acts on the popup and reads what was reported from the window's picks
// and cleared properties.
class ColourPickerQml : public test_qml::KitWindow {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    QStringList picks() const { return prop("picks").toStringList(); }
    // The popup's items are under the window's overlay, but still the
    // picker's own objects: looked up through it.
    QQuickItem* popup_item(const char* name, const char* picker = "near") const {
        return test::find_named(item(picker), QString::fromUtf8(name));
    }
    // A failed ASSERT in a helper leaves the helper alone, not the test that called it; the test
    // is marked as failed but goes on.
    void open_at(const char* picker) {
        QTest::mouseClick(window_, Qt::LeftButton, {},
                          test_qml::centre(inside(item(picker), "color-swatch")));
        settle();
        ASSERT_TRUE(item(picker)->property("open").toBool());
    }
    // Replaces the whole content of the hex field and confirms with Return. The old text is
    // selected and deleted first, so an empty argument confirms an empty field, which is how the
    // clear case is reached.
    void type_hex(const QString& text) {
        auto* hex = popup_item("color-hex");
        ASSERT_TRUE(hex);
        hex->forceActiveFocus();
        QMetaObject::invokeMethod(hex, "selectAll");
        QTest::keyClick(window_, Qt::Key_Backspace);
        // Characters are sent as single key clicks through toLatin1, so the text has to stay
        // within Latin-1.
        for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
        QTest::keyClick(window_, Qt::Key_Return);
        settle();
    }
};

// The near picker's owner writes each pick back to stored, which feeds the picker's color again,
// so the tests cover that round trip. A clear is merely counted and leaves stored as it was. The
// corner picker lies 20 from the right and bottom edges, too close for a popup to open there
// unshifted.
constexpr auto kPickerWindow = R"(
    Window {
        id: win
        width: 400; height: 300
        property var picks: []
        property int cleared: 0
        property string stored: "#30a46c"
        ColorPicker {
            objectName: "near"
            x: 20; y: 20
            color: win.stored
            onPicked: (hex) => { win.picks = win.picks.concat([hex]); win.stored = hex }
            onCleared: win.cleared += 1
        }
        ColorPicker {
            objectName: "corner"
            x: 380; y: 280
            color: "#0090ff"
        }
    })";

TEST_F(ColourPickerQml, TheFieldPicksSaturationAndLightnessAndTheHueSurvivesWhite) {
    load(kPickerWindow);
    open_at("near");
    // Read before anything is picked, because white has no hue from which it could be worked out
    // afterwards.
    const double hue = QColor("#30a46c").hslHueF();
    auto* field = popup_item("color-field");
    ASSERT_TRUE(field);
    // The click positions below are fractions of this size, so a change of size has to stop the
    // test here.
    ASSERT_EQ(field->width(), 180);
    ASSERT_EQ(field->height(), 120);
    // The top left is white whatever the hue; the owner's echo of it must not
    // lose the green the picker started from.
    QTest::mouseClick(window_, Qt::LeftButton, {}, test_qml::at(field, 0, 0));
    settle();
    // The size is asserted before back() is used, since back() on an empty list is undefined.
    ASSERT_EQ(picks().size(), 1);
    EXPECT_EQ(picks().back(), "#ffffff");
    // Across, 135 of 180 is saturation 0.75; down, 60 of 120 is lightness 0.5. The hue has to be
    // the one from before the white pick. Names are compared, so both sides are rounded to the
    // same hex digits.
    QTest::mouseClick(window_, Qt::LeftButton, {}, test_qml::at(field, 135, 60));
    settle();
    ASSERT_EQ(picks().size(), 2);
    EXPECT_EQ(picks().back(), QColor::fromHslF(hue, 0.75, 0.5).name());
    // The hue strip keeps saturation and lightness.
    QTest::mouseClick(window_, Qt::LeftButton, {}, test_qml::at(popup_item("color-hue"), 90, 6));
    settle();
    ASSERT_EQ(picks().size(), 3);
    EXPECT_EQ(picks().back(), QColor::fromHslF(0.5, 0.75, 0.5).name());
    EXPECT_EQ(prop("stored").toString(), picks().back());
}

TEST_F(ColourPickerQml, TheHexFieldPicksClearsOrRefuses) {
    load(kPickerWindow);
    open_at("near");
    struct Case {
        const char* typed;
        const char* picked;  // null: nothing reported
    };
    // Accepted text is reported in lower case with a hash in front, whether or not one was typed.
    // Three digits are doubled, so #abc becomes #aabbcc. Text that is not hexadecimal, or has five
    // digits, is refused.
    const Case cases[] = {{"#E5484D", "#e5484d"},
                          {"0090ff", "#0090ff"},
                          {"#abc", "#aabbcc"},
                          {"zz", nullptr},
                          {"#12345", nullptr}};
    for (const Case& c : cases) {
        // A copy of the list before typing lets a refusal be checked as no change at all, not
        // merely as a missing last entry.
        const auto before = picks();
        type_hex(QString::fromUtf8(c.typed));
        if (c.picked) {
            ASSERT_EQ(picks().size(), before.size() + 1) << c.typed;
            EXPECT_EQ(picks().back(), c.picked) << c.typed;
        } else {
            EXPECT_EQ(picks(), before) << c.typed;
            // The field shows the state again, not the refused text.
            EXPECT_EQ(popup_item("color-hex")->property("text").toString(),
                      prop("stored").toString())
                << c.typed;
        }
    }
    EXPECT_EQ(prop("cleared").toInt(), 0);
    const auto before_clear = picks();
    // Confirming an empty field is a clear, not a refusal: it is reported once through its own
    // signal and closes the popup.
    type_hex("");
    EXPECT_EQ(prop("cleared").toInt(), 1);
    EXPECT_EQ(picks(), before_clear) << "closing on a clear picks nothing";
    EXPECT_FALSE(item("near")->property("open").toBool());
}

// A swatch is a tab stop with the focus ring, and Enter or Space opens its
// popup, so a colour can be chosen without the mouse.
TEST_F(ColourPickerQml, TabReachesEachSwatchAndAKeyOpensIt) {
    load(kPickerWindow);
    // The ring depends on this shared flag, so it is set here and not left to whatever state an
    // earlier test ended in.
    FocusVisible::instance()->set_shown(true);
    for (const auto& [name, key] :
         {std::pair{"near", Qt::Key_Return}, std::pair{"corner", Qt::Key_Space}}) {
        QQuickItem* picker = item(name);
        // The second round starts where the first ended: after Escape the focus has to be back on
        // the near picker for this Tab to reach the corner one.
        QTest::keyClick(window_, Qt::Key_Tab);
        ASSERT_TRUE(picker->hasActiveFocus()) << name;
        EXPECT_TRUE(inside(picker, "focus-ring")->isVisible()) << name;
        QTest::keyClick(window_, key);
        settle();
        EXPECT_TRUE(picker->property("open").toBool()) << name;
        QTest::keyClick(window_, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(picker->property("open").toBool()) << name;
    }
    // Opening and closing by key alone must not report a colour.
    EXPECT_TRUE(picks().isEmpty());
}

TEST_F(ColourPickerQml, EscapeClosesAndThePopupStaysInsideTheWindow) {
    load(kPickerWindow);
    open_at("near");
    QTest::keyClick(window_, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(item("near")->property("open").toBool());
    EXPECT_TRUE(picks().isEmpty());

    open_at("corner");
    auto* content = popup_item("color-picker-popup", "corner");
    ASSERT_TRUE(content);
    // Scene coordinates are the window's own, so the popup's box can be compared directly with 0,
    // 0 and the window size of 400 by 300.
    const QRectF box = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
    EXPECT_GE(box.left(), 0);
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.right(), 400);
    EXPECT_LE(box.bottom(), 300);
    EXPECT_TRUE(content->isVisible()) << "the open popup, not a closed one";
}

}  // namespace
}  // namespace zyv::panel_kit
