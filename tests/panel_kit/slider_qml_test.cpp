// The slider strip and the slider row with its in-place entry, offscreen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "i18n/locales.h"
#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/i18n/i18n.h"
#include "panel_kit/kit_qml_support.h"

namespace zyv::panel_kit {
namespace {

using test_qml::at;
using test_qml::centre;

class SliderQml : public test_qml::KitWindow {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        load(R"(
            Window {
                id: win
                width: 600; height: 200
                property real a: 0.5
                property real b: 0.2
                property var moves: []
                property int keysOutside: 0
                InlineEditor { id: edit; objectName: "edit" }
                Item {
                    anchors.fill: parent
                    Keys.onPressed: (event) => { if (event.key === Qt.Key_Right) keysOutside++; event.accepted = true }
                    Column {
                        x: 20; y: 20; spacing: 20
                        SliderRow {
                            objectName: "row-a"
                            edit: edit
                            fraction: win.a
                            readout: Math.round(win.a * 100) + "%"
                            editText: String(Math.round(win.a * 100))
                            step: 0.1
                            toPosition: function (n) { return n / 100 }
                            onMoved: (p) => { win.a = p; win.moves = win.moves.concat([p]) }
                        }
                        SliderRow {
                            objectName: "row-b"
                            edit: edit
                            fraction: win.b
                            readout: ""
                            editText: String(win.b)
                            onMoved: (p) => { win.b = p; win.moves = win.moves.concat(["b", p]) }
                        }
                        SliderRow {
                            objectName: "row-fill"
                            width: 500
                            fill: true
                            edit: edit
                            readout: "x"
                        }
                        SliderRow {
                            objectName: "row-wide"
                            edit: edit
                            readout: "1 h 30 min 15 s"
                        }
                    }
                }
            })");
        row_a_ = item("row-a");
        row_b_ = item("row-b");
        strip_a_ = strip(row_a_);
    }
    QQuickItem* strip(QQuickItem* row) const {
        for (auto* child : row->childItems())
            if (child->objectName().startsWith("slider")) return child;
        ADD_FAILURE() << "no strip";
        return nullptr;
    }
    QVariantList moves() const { return prop("moves").toList(); }
    QQuickItem* field(QQuickItem* row) const { return inside(row, "value-field"); }
    void type_into(QQuickItem* row, const QString& text) {
        auto* f = field(row);
        f->setProperty("text", text);
        QTest::keyClick(window_, Qt::Key_Return);
    }
    // A press on the row's value box; true when its field opened with the keys.
    bool open_field(QQuickItem* row) {
        QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row, "value-box")));
        settle();
        return row->property("editing").toBool() && field(row)->hasActiveFocus();
    }
    struct EdgePress {
        const char* what;
        qreal x, y;  // from the place `at` measures from
        bool kept;
    };
    // Each press with "70" typed into the open field: where the edit is kept
    // Enter applies what was typed, elsewhere it is dropped. The rows stand
    // at `value` 0.5 before each press.
    void expect_edge_presses(QQuickItem* row, const std::function<QPoint(qreal, qreal)>& at,
                             std::initializer_list<EdgePress> presses) {
        for (const auto& p : presses) {
            SCOPED_TRACE(p.what);
            ASSERT_TRUE(open_field(row));
            field(row)->setProperty("text", "70");
            QTest::mouseClick(window_, Qt::LeftButton, {}, at(p.x, p.y));
            settle();
            EXPECT_EQ(row->property("editing").toBool(), p.kept);
            if (p.kept) {
                EXPECT_TRUE(field(row)->hasActiveFocus());
                QTest::keyClick(window_, Qt::Key_Return);
                settle();
                EXPECT_NEAR(prop("value").toDouble(), 0.7, 1e-6) << "what was typed applies";
                root_->setProperty("value", 0.5);
            } else {
                EXPECT_DOUBLE_EQ(prop("value").toDouble(), 0.5) << "dropped";
            }
        }
    }

    QQuickItem* row_a_ = nullptr;
    QQuickItem* row_b_ = nullptr;
    QQuickItem* strip_a_ = nullptr;
};

TEST_F(SliderQml, SizesAndIds) {
    EXPECT_EQ(strip_a_->width(), 150);
    EXPECT_EQ(strip_a_->height(), 22);
    EXPECT_NE(strip_a_->objectName(), strip(row_b_)->objectName());
    EXPECT_TRUE(strip_a_->objectName().startsWith("slider"));
    // Without fill: strip, 8 px gap, value box (at least 60 px, also when empty).
    auto* box_b = inside(row_b_, "value-box");
    EXPECT_EQ(box_b->width(), 60);
    EXPECT_EQ(row_b_->width(), 150 + 8 + 60);
    // With fill the row spans its width and the strip takes the rest.
    auto* filled = item("row-fill");
    EXPECT_EQ(filled->width(), 500);
    EXPECT_EQ(strip(filled)->width(), 500 - 8 - 60);
    auto* track = inside(strip_a_, "track");
    EXPECT_EQ(track->height(), 4);
    EXPECT_EQ(track->y(), 9);
}

TEST_F(SliderQml, AFocusedStripStepsWithArrowsButNotWithModifiers) {
    strip_a_->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Right);
    EXPECT_NEAR(prop("a").toDouble(), 0.6, 1e-6);
    EXPECT_EQ(prop("keysOutside").toInt(), 0);
    QTest::keyClick(window_, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(prop("a").toDouble(), 0.6, 1e-6);
    EXPECT_EQ(prop("keysOutside").toInt(), 1) << "Shift+Right goes on to other handlers";
    QTest::keyClick(window_, Qt::Key_End);
    EXPECT_EQ(prop("a").toDouble(), 1.0);
    QTest::keyClick(window_, Qt::Key_Up);
    EXPECT_EQ(prop("a").toDouble(), 1.0);
    QTest::keyClick(window_, Qt::Key_Home);
    EXPECT_EQ(prop("a").toDouble(), 0.0);
    QTest::keyClick(window_, Qt::Key_PageUp);
    EXPECT_EQ(prop("a").toDouble(), 0.0);
}

TEST_F(SliderQml, DragsDeliverClampedPositionsUntilTheRelease) {
    const QPoint start = at(strip_a_, 75, 11);
    QTest::mousePress(window_, Qt::LeftButton, {}, start);
    EXPECT_NEAR(prop("a").toDouble(), 0.5, 0.01);
    QTest::mouseMove(window_, at(strip_a_, 300, 11));
    EXPECT_EQ(prop("a").toDouble(), 1.0);
    QTest::mouseMove(window_, at(strip_a_, -50, 80));
    EXPECT_EQ(prop("a").toDouble(), 0.0);
    QTest::mouseRelease(window_, Qt::LeftButton, {}, at(strip_a_, -50, 80));
    const auto count = moves().size();
    QTest::mouseMove(window_, at(strip_a_, 100, 11));
    EXPECT_EQ(moves().size(), count) << "no drag after the release";
    QTest::mouseClick(window_, Qt::RightButton, {}, at(strip_a_, 120, 11));
    QTest::mouseClick(window_, Qt::MiddleButton, {}, at(strip_a_, 120, 11));
    EXPECT_EQ(moves().size(), count);
    EXPECT_FALSE(FocusVisible::instance()->shown()) << "the press hid the focus rings";
    auto* ring = inside(strip_a_, "focus-ring");
    EXPECT_FALSE(ring->isVisible());
}

// A press on the knob where it is drawn takes the value it shows, near the
// ends as in the middle; the strip's very ends still reach 0 and 1.
TEST_F(SliderQml, APressOnTheKnobKeepsItsValue) {
    auto* knob = inside(strip_a_, "knob");
    ASSERT_TRUE(knob);
    for (double value : {0.0048, 0.5, 0.97}) {
        SCOPED_TRACE(value);
        root_->setProperty("a", value);
        settle();
        ASSERT_TRUE(knob->isVisible());
        const QPointF centre = knob->mapToScene({knob->width() / 2, knob->height() / 2});
        // Any pixel of the knob, its edges too: the press takes it as it is.
        for (double dx : {0.0, -5.0, 5.0}) {
            QTest::mouseClick(window_, Qt::LeftButton, {}, (centre + QPointF(dx, 0)).toPoint());
            EXPECT_EQ(prop("a").toDouble(), value) << dx;
        }
        // Held there and moved 10 px, it follows the pointer from where it was.
        const QPoint from = (centre + QPointF(5, 0)).toPoint();
        QTest::mousePress(window_, Qt::LeftButton, {}, from);
        QTest::mouseMove(window_, from + QPoint(-10, 0));
        QTest::mouseRelease(window_, Qt::LeftButton, {}, from + QPoint(-10, 0));
        EXPECT_NEAR(prop("a").toDouble(), std::max(0.0, value - 10.0 / 138), 0.008);
    }
    QTest::mouseClick(window_, Qt::LeftButton, {}, at(strip_a_, 0, 11));
    EXPECT_EQ(prop("a").toDouble(), 0.0);
    QTest::mouseClick(window_, Qt::LeftButton, {}, at(strip_a_, 149, 11));
    EXPECT_EQ(prop("a").toDouble(), 1.0);
}

TEST_F(SliderQml, TypedValuesApplyOnEnterAndNotANumberDoesNot) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_b_, "value-box")));
    EXPECT_TRUE(row_b_->property("editing").toBool());
    settle();
    auto* box = inside(row_b_, "editor-box");
    EXPECT_EQ(box->width(), 60);
    EXPECT_EQ(box->height(), 22);
    EXPECT_EQ(field(row_b_)->property("text").toString(), "0.2");
    type_into(row_b_, "0,25");
    EXPECT_FALSE(row_b_->property("editing").toBool());
    EXPECT_EQ(moves(), (QVariantList{"b", 0.25}));

    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_b_, "value-box")));
    type_into(row_b_, "nan");
    EXPECT_FALSE(row_b_->property("editing").toBool());
    EXPECT_EQ(moves().size(), 2) << "nothing applied";
    EXPECT_DOUBLE_EQ(prop("b").toDouble(), 0.25);

    // A percent row: typed numbers are clamped into 0..1.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_a_, "value-box")));
    type_into(row_a_, "250");
    EXPECT_EQ(prop("a").toDouble(), 1.0);
}

// The keys alone reach the typed entry: Tab goes from a row's strip to its
// value box, which shows the focus ring; Enter or Space opens the field as a
// press does, Enter there applies and leaves the keys on the box, and Tab
// goes on to the next row.
TEST_F(SliderQml, TabReachesTheValueBoxAndEnterOrSpaceOpensItsField) {
    load(R"(
        Window {
            id: win
            width: 500; height: 120
            property real value: 0.5
            InlineEditor { id: edit }
            Column {
                x: 10; y: 10; spacing: 10
                SliderRow {
                    objectName: "row"
                    edit: edit
                    fraction: win.value
                    readout: Math.round(win.value * 100) + "%"
                    editText: String(Math.round(win.value * 100))
                    toPosition: function (n) { return n / 100 }
                    onMoved: (p) => win.value = p
                }
                SliderRow { objectName: "next"; edit: edit; readout: "x" }
            }
        })");
    FocusVisible::instance()->set_shown(true);
    auto* row = item("row");
    auto* box = inside(row, "value-box");
    for (const Qt::Key opener : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(opener == Qt::Key_Return ? "Enter" : "Space");
        strip(row)->forceActiveFocus();
        QTest::keyClick(window_, Qt::Key_Tab);
        settle();
        ASSERT_TRUE(box->hasActiveFocus()) << "Tab passed the value box by";
        EXPECT_TRUE(inside(box, "focus-ring")->isVisible());
        QTest::keyClick(window_, opener);
        settle();
        ASSERT_TRUE(row->property("editing").toBool());
        ASSERT_TRUE(field(row)->hasActiveFocus());
        EXPECT_EQ(field(row)->property("text").toString(), "50");
        QTest::keyClick(window_, Qt::Key_Backspace);
        QTest::keyClick(window_, Qt::Key_7);
        QTest::keyClick(window_, Qt::Key_0);
        QTest::keyClick(window_, Qt::Key_Return);
        settle();
        EXPECT_FALSE(row->property("editing").toBool());
        EXPECT_NEAR(prop("value").toDouble(), 0.7, 1e-6);
        EXPECT_TRUE(box->hasActiveFocus()) << "the keys stay with the row";
        QTest::keyClick(window_, Qt::Key_Tab);
        EXPECT_TRUE(strip(item("next"))->hasActiveFocus());
        root_->setProperty("value", 0.5);
    }
}

// A readout wider than the 60 px field: opening the field moves neither the
// strip nor the row's end; the field stands where the box's right end was.
TEST_F(SliderQml, TheStripStaysInPlaceWhenTheFieldOpens) {
    for (QQuickItem* row : {row_b_, item("row-wide")}) {
        SCOPED_TRACE(row->objectName().toStdString());
        auto* box = inside(row, "value-box");
        const qreal strip_x = strip(row)->mapToScene({0, 0}).x();
        const qreal box_right = box->mapToScene({box->width(), 0}).x();
        const qreal width = row->width();
        ASSERT_TRUE(open_field(row));
        auto* editor = inside(row, "editor-box");
        EXPECT_EQ(editor->width(), 60);
        EXPECT_EQ(strip(row)->mapToScene({0, 0}).x(), strip_x);
        EXPECT_EQ(editor->mapToScene({editor->width(), 0}).x(), box_right);
        EXPECT_EQ(row->width(), width);
        QMetaObject::invokeMethod(root_->findChild<QObject*>("edit"), "close");
        settle();
        EXPECT_FALSE(row->property("editing").toBool());
    }
    EXPECT_GT(inside(item("row-wide"), "value-box")->width(), 60) << "the case needs a wide box";
}

TEST_F(SliderQml, APressOutsideTheFieldDropsWhatWasTyped) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_a_, "value-box")));
    ASSERT_TRUE(row_a_->property("editing").toBool());
    settle();
    auto* box = inside(row_a_, "editor-box");
    field(row_a_)->setProperty("text", "90");
    // The field's own right and bottom edges keep it open.
    const QPointF corner = box->mapToScene(QPointF(box->width(), box->height()));
    QTest::mousePress(window_, Qt::RightButton, {}, corner.toPoint());
    QTest::mouseRelease(window_, Qt::RightButton, {}, corner.toPoint());
    EXPECT_TRUE(row_a_->property("editing").toBool());
    // A middle press anywhere else closes it without applying.
    QTest::mouseClick(window_, Qt::MiddleButton, {}, QPoint(590, 190));
    EXPECT_FALSE(row_a_->property("editing").toBool());
    EXPECT_DOUBLE_EQ(prop("a").toDouble(), 0.5);
    EXPECT_TRUE(moves().isEmpty());
}

TEST_F(SliderQml, OneBoxOfAHostIsEditedAtATime) {
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_a_, "value-box")));
    field(row_a_)->setProperty("text", "90");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row_b_, "value-box")));
    EXPECT_FALSE(row_a_->property("editing").toBool());
    EXPECT_TRUE(row_b_->property("editing").toBool());
    EXPECT_TRUE(inside(row_a_, "value-box")->isVisible());
    EXPECT_DOUBLE_EQ(prop("a").toDouble(), 0.5) << "A's typed text was dropped";
    // A press on the strip while a field is open closes it and drags.
    QTest::mouseClick(window_, Qt::LeftButton, {}, at(strip_a_, 15, 11));
    EXPECT_FALSE(row_b_->property("editing").toBool());
    EXPECT_NEAR(prop("a").toDouble(), (15.0 - 6) / 138, 0.01);  // the knob's travel
    EXPECT_DOUBLE_EQ(prop("b").toDouble(), 0.2);
}

// In a host whose background takes the focus on a press, as a page does.
TEST_F(SliderQml, TheFieldsOwnEdgesKeepTheEditAndEnterLeavesTheBoxReady) {
    load(R"(
        Window {
            id: win
            width: 400; height: 100
            property real value: 0.5
            MouseArea { objectName: "under"; anchors.fill: parent; onPressed: forceActiveFocus() }
            InlineEditor { id: edit }
            SliderRow {
                objectName: "row"
                x: 10; y: 10
                edit: edit
                fraction: win.value
                readout: Math.round(win.value * 100) + "%"
                editText: String(Math.round(win.value * 100))
                toPosition: function (n) { return n / 100 }
                onMoved: (p) => win.value = p
            }
        })");
    auto* row = item("row");
    auto open = [&] { return open_field(row); };
    auto* box = inside(row, "editor-box");
    // In the field's box.
    expect_edge_presses(row,
                        [&](qreal x, qreal y) { return box->mapToScene(QPointF(x, y)).toPoint(); },
                        {
                            {"right edge", 60, 11, true},
                            {"bottom edge", 30, 22, true},
                            {"bottom right corner", 60, 22, true},
                            {"a pixel past the right", 61, 11, false},
                            {"a pixel below", 30, 23, false},
                        });
    // Enter applies and closes; the next press on the box opens it again.
    for (const char* typed : {"30", "60", "20"}) {
        ASSERT_TRUE(open()) << typed;
        inside(row, "value-field")->setProperty("text", typed);
        QTest::keyClick(window_, Qt::Key_Return);
        EXPECT_FALSE(row->property("editing").toBool());
        EXPECT_NEAR(prop("value").toDouble(), std::atof(typed) / 100, 1e-6);
        // The hidden field keeps no keyboard focus: what is typed next goes
        // to what is on screen, and the next press finds the field unfocused.
        EXPECT_FALSE(inside(row, "value-field")->hasActiveFocus()) << typed;
        QQuickItem* focused = window_->activeFocusItem();
        EXPECT_TRUE(focused == nullptr || focused->isVisible()) << typed;
    }
}

// A page may lay a row out at half pixels; the field then shows on whole
// ones. A press on any pixel of its frame as drawn keeps the edit and what
// was typed; a pixel past it closes the edit and drops the text.
TEST_F(SliderQml, APressOnTheEdgesOfTheFieldAsDrawnKeepsTheEdit) {
    load(R"(
        Window {
            id: win
            width: 400; height: 100
            property real value: 0.5
            MouseArea { objectName: "under"; anchors.fill: parent; onPressed: forceActiveFocus() }
            InlineEditor { id: edit }
            SliderRow {
                objectName: "row"
                // Half pixels, as a page may lay a row out.
                x: 10.5; y: 10.5
                edit: edit
                fraction: win.value
                readout: Math.round(win.value * 100) + "%"
                editText: String(Math.round(win.value * 100))
                toPosition: function (n) { return n / 100 }
                onMoved: (p) => win.value = p
            }
        })");
    auto* row = item("row");
    ASSERT_TRUE(open_field(row));
    // The frame as drawn, on whole pixels.
    const QRectF laid =
        field(row)->mapRectToScene(QRectF(0, 0, field(row)->width(), field(row)->height()));
    ASSERT_EQ(laid.width(), 60);
    const QRectF frame(QPointF(std::round(laid.left()), std::round(laid.top())),
                       QPointF(std::round(laid.right()), std::round(laid.bottom())));
    QTest::keyClick(window_, Qt::Key_Escape);
    settle();
    // From the frame's top left corner.
    expect_edge_presses(
        row, [&](qreal x, qreal y) { return (frame.topLeft() + QPointF(x, y)).toPoint(); },
        {
            {"right edge", 60, 11, true},
            {"bottom edge", 30, 22, true},
            {"bottom right corner", 60, 22, true},
            {"left edge", 0, 11, true},
            {"top edge", 30, 0, true},
            {"a pixel inside the right edge", 59, 11, true},
            {"a pixel inside the bottom edge", 30, 21, true},
            {"a pixel past the right edge", 61, 11, false},
            {"a pixel below the bottom edge", 30, 23, false},
        });
}

// In a window the key dispatcher gives a press to the tab stop around what
// was pressed unless it lands inside the focused item; a settings page is
// such a stop. A press on the field's right or bottom edge (x + width,
// y + height) must stay the field's there too, laid out on whole pixels or
// on half ones.
TEST_F(SliderQml, InAFocusablePageTheFieldsEdgesKeepTheEdit) {
    // Made now, it sees every press: its focus rules apply, as in the app.
    KeyDispatcher::instance();
    for (const qreal offset : {0.0, 0.5}) {
        SCOPED_TRACE(offset);
        root_.reset();
        load(QStringLiteral(R"(
            Window {
                id: win
                width: 400; height: 100
                property real value: 0.5
                InlineEditor { id: edit }
                Item {
                    objectName: "page"
                    anchors.fill: parent
                    activeFocusOnTab: true
                    SliderRow {
                        objectName: "row"
                        x: 20 + %1; y: 20 + %1
                        edit: edit
                        fraction: win.value
                        readout: Math.round(win.value * 100) + "%"
                        editText: String(Math.round(win.value * 100))
                        toPosition: function (n) { return n / 100 }
                        onMoved: (p) => win.value = p
                    }
                }
            })")
                 .arg(offset)
                 .toUtf8());
        auto* row = item("row");
        ASSERT_TRUE(open_field(row));
        const QRectF laid =
            field(row)->mapRectToScene(QRectF(0, 0, field(row)->width(), field(row)->height()));
        // Where the frame shows: its first pixel and x + width, y + height.
        const QPointF corner(std::round(laid.left()), std::round(laid.top()));
        QTest::keyClick(window_, Qt::Key_Escape);
        settle();
        // From the frame's top left corner.
        expect_edge_presses(row,
                            [&](qreal x, qreal y) { return (corner + QPointF(x, y)).toPoint(); },
                            {
                                {"right edge", 60, 11, true},
                                {"bottom edge", 30, 22, true},
                                {"bottom right corner", 60, 22, true},
                                {"a pixel past the right edge", 61, 11, false},
                                {"a pixel below the bottom edge", 30, 23, false},
                            });
    }
}

// In a window that Escape closes (a settings window), Escape in the open
// field ends the edit with nothing applied and leaves the window open, the
// keys on the value box; the next Escape closes the window as before.
TEST_F(SliderQml, EscapeInTheFieldEndsTheEditAndLeavesTheWindowOpen) {
    KeyDispatcher::instance();
    load(R"(
        Window {
            id: win
            width: 400; height: 100
            property real value: 0.5
            InlineEditor { id: edit }
            SliderRow {
                objectName: "row"
                x: 10; y: 10
                edit: edit
                fraction: win.value
                readout: Math.round(win.value * 100) + "%"
                editText: String(Math.round(win.value * 100))
                toPosition: function (n) { return n / 100 }
                onMoved: (p) => win.value = p
            }
        })");
    int closes = 0;
    KeyDispatcher::instance().set_escape_action(window_, [&closes] { ++closes; });
    auto* row = item("row");
    ASSERT_TRUE(open_field(row));
    QTest::keyClick(window_, Qt::Key_Backspace);
    QTest::keyClick(window_, Qt::Key_7);
    QTest::keyClick(window_, Qt::Key_0);
    QTest::keyClick(window_, Qt::Key_Escape);
    settle();
    EXPECT_EQ(closes, 0) << "the window's own Escape ran";
    EXPECT_FALSE(row->property("editing").toBool());
    EXPECT_DOUBLE_EQ(prop("value").toDouble(), 0.5) << "what was typed was applied";
    EXPECT_TRUE(inside(row, "value-box")->hasActiveFocus());
    // The field opens again with the value, not with what was typed.
    ASSERT_TRUE(open_field(row));
    EXPECT_EQ(field(row)->property("text").toString(), "50");
    QTest::keyClick(window_, Qt::Key_Escape);
    settle();
    ASSERT_EQ(closes, 0);
    QTest::keyClick(window_, Qt::Key_Escape);
    settle();
    EXPECT_EQ(closes, 1);
}

TEST_F(SliderQml, ScaledRowsRoundTypedValuesLikeDraggedOnes) {
    load(R"(
        Window {
            id: win
            width: 400; height: 100
            property real value: 0
            InlineEditor { id: edit }
            ScaleSliderRow {
                objectName: "row"
                x: 10; y: 10
                edit: edit
                scale: SliderScale { unit: " px"; decimals: 0; min: 0; max: 24; entryLimit: 4 }
                value: win.value
                onChose: (v) => win.value = v
            }
        })");
    auto* row = item("row");
    EXPECT_EQ(inside(row, "readout")->property("text").toString(), "0 px");
    EXPECT_NEAR(row->property("step").toDouble(), 1.0 / 24, 1e-6);  // one pixel a key
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row, "value-box")));
    inside(row, "value-field")->setProperty("text", "30.4");
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(prop("value").toDouble(), 30);  // past the end, up to 4 x, rounded
    EXPECT_EQ(inside(row, "readout")->property("text").toString(), "30 px");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row, "value-box")));
    inside(row, "value-field")->setProperty("text", "500");
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(prop("value").toDouble(), 96);
}

// A language switched while the row is shown writes its number again in
// the new language's form, as the rows around it write their labels; the
// value box is sized by the new language's readouts.
TEST_F(SliderQml, ScaledRowsWriteTheirNumberInTheLanguageSwitchedTo) {
    I18n::follow_language();
    load(R"(
        Window {
            width: 400; height: 100
            InlineEditor { id: edit }
            ScaleSliderRow {
                objectName: "row"
                x: 10; y: 10
                edit: edit
                scale: SliderScale { unit: "%"; decimals: 1; min: 0; max: 100 }
                value: 56.5
            }
        })");
    auto* row = item("row");
    const struct {
        const char* locale;
        QString readout;
        QString last_sample;
    } cases[] = {
        {"en-CA", "56.5%", "100.0%"},
        {"de", QString::fromUtf8("56,5\u00a0%"), QString::fromUtf8("100,0\u00a0%")},
        {"ja", "56.5%", "100.0%"},
        {"en-CA", "56.5%", "100.0%"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        I18n::follow_language();
        EXPECT_EQ(inside(row, "readout")->property("text").toString(), c.readout) << c.locale;
        const QStringList samples = row->property("readoutSamples").toStringList();
        ASSERT_FALSE(samples.isEmpty()) << c.locale;
        EXPECT_EQ(samples.back(), c.last_sample) << c.locale;
    }
}

TEST_F(SliderQml, APressOnTheFieldAfterThePageScrolledKeepsTheEdit) {
    load(R"(
        Window {
            id: win
            width: 400; height: 200
            property real a: 0.5
            InlineEditor { id: edit }
            Flickable {
                objectName: "page"
                anchors.fill: parent
                contentHeight: 600
                SliderRow {
                    objectName: "row"
                    y: 150
                    edit: edit
                    fraction: win.a
                    readout: Math.round(win.a * 100) + "%"
                    editText: String(Math.round(win.a * 100))
                    toPosition: function (n) { return n / 100 }
                    onMoved: (p) => win.a = p
                }
            }
        })");
    auto* row = item("row");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row, "value-box")));
    ASSERT_TRUE(row->property("editing").toBool());
    settle();
    item("page")->setProperty("contentY", 100);
    settle();
    auto* f = field(row);
    f->setProperty("text", "30");
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(f));
    ASSERT_TRUE(row->property("editing").toBool()) << "the press counted as outside the field";
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_NEAR(prop("a").toDouble(), 0.3, 1e-6);
    // And a press where the field stood before the page scrolled back is
    // outside it now.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(inside(row, "value-box")));
    ASSERT_TRUE(row->property("editing").toBool());
    settle();
    const QPoint before = centre(f);
    item("page")->setProperty("contentY", 0);
    settle();
    ASSERT_NE(centre(f), before);
    QTest::mouseClick(window_, Qt::MiddleButton, {}, before);
    EXPECT_FALSE(row->property("editing").toBool());
    EXPECT_NEAR(prop("a").toDouble(), 0.3, 1e-6);
}

}  // namespace
}  // namespace zyv::panel_kit
