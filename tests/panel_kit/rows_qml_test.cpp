// Settings rows, sections under a search, callouts, toggles, tracking rows
// and the pattern field on the offscreen platform.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "design/state/design_state.h"
#include "i18n/locales.h"
#include "panel_kit/controls/focus_visible.h"
#include "panel_kit/kit_qml_support.h"
#include "panel_kit/theme/appearance.h"

namespace zyv::panel_kit {
namespace {

using test_qml::border_of;
using test_qml::centre;
using test_qml::color_of;

// Each test loads a small window from inline QML, finds items by their object name and reads
// geometry, colours or properties from them. Sizes in the QML are chosen so that the expected
// numbers can be worked out by hand.
class RowsQml : public test_qml::KitWindow {
protected:
    // The locale is fixed before each test because some tests compare the texts of messages word
    // for word, such as "Language" for `settings-language`.
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
    // Reads through the loaded window's content item, so a test calls it after load().
    ThemeAttached* theme() const { return theme_of(window_->contentItem()); }
};

// The label wants more than the 300 px of the row while the control asks for 80. The label has to
// give way; the two rows after it differ only in whether a description was set at all.
TEST_F(RowsQml, ARowSpreadsLabelAndControlAndNeverSqueezesTheControl) {
    load(R"(
        Window {
            width: 300; height: 300
            ColumnLayout {
                width: 300
                SettingRow {
                    objectName: "long"
                    label: "A very long label that would need far more room than the row has to spare"
                    Rectangle { objectName: "control"; width: 80; height: 20 }
                }
                SettingRow { objectName: "plain"; label: "Plain"; Rectangle { width: 10; height: 10 } }
                SettingRow { objectName: "empty"; label: "Empty"; description: ""; Rectangle { width: 10; height: 10 } }
            }
        })");
    auto* control = item("control");
    // The item around the control is found by the row's label text, not by an object name set in
    // the QML above. Its width of 80 shows that it neither shrank for the label nor stretched past
    // the control.
    auto* holder =
        item("A very long label that would need far more room than the row has to spare");
    EXPECT_EQ(holder->width(), 80);
    EXPECT_EQ(control->width(), 80);
    // At the right end of the row.
    EXPECT_NEAR(control->mapToScene(QPointF(80, 0)).x(), 300, 0.5);
    // This row never sets `description`, which is a different case from setting it to an empty
    // string.
    EXPECT_FALSE(inside(item("plain"), "description")->isVisible());
    // An empty description still adds its (empty) line.
    EXPECT_TRUE(inside(item("empty"), "description")->isVisible());
}

// A description longer than its row wraps under the label within the row's
// width, and the row's own width never feeds back into what it asks for (the
// plugin action form's fields once logged a binding loop on each opening).
TEST_F(RowsQml, ALongDescriptionWrapsInsideTheRowItFills) {
    // The column is 24 px narrower than the 420 px window, so each row is 396 wide. The rows come
    // from a Repeater inside a Flickable whose content height follows them, so their height has to
    // settle from their width alone.
    load(R"(
        Window {
            width: 420; height: 300
            Flickable {
                anchors.fill: parent
                contentHeight: fields.implicitHeight
                ColumnLayout {
                    id: fields
                    x: 12
                    width: parent.width - 24
                    Repeater {
                        model: 2
                        delegate: SettingRow {
                            required property int index
                            objectName: index === 0 ? "described" : "long-label"
                            label: index === 0 ? "Secret key" : "A label long enough to wrap beside the control it names"
                            description: index === 0 ? "Kept hidden from every log and never shown again once typed, whatever the plugin asks of it later on" : "Kept"
                            Rectangle { width: 220; height: 22 }
                        }
                    }
                }
            }
        })");
    auto* row = item("described");
    auto* description = inside(row, "description");
    // 420 - 24 = 396: the row fills the column, and the description takes the whole row rather
    // than the part left beside the 220 px control.
    EXPECT_EQ(row->width(), 396);
    EXPECT_EQ(description->width(), 396);
    EXPECT_GT(description->property("lineCount").toInt(), 1) << "wrapped inside the row";
    // The implicit width stays that of the unwrapped text even though the row is given less. Were
    // it taken from the assigned width, the layout's answer would change its own question, which
    // is the binding loop.
    EXPECT_GT(row->implicitWidth(), 396) << "it asks for the description's unwrapped width";
    // Label line, 2 px of spacing, then the wrapped description. This catches a row that reserves
    // only one line for a description that takes several.
    EXPECT_NEAR(row->height(), inside(row, "label-line")->height() + 2 + description->height(),
                0.5);
}

// With 12 px between label and control, a 300 px row leaves 300 - 12 - 290 = -2 px beside the
// first control and -32 beside the second, so both go under. The third leaves 300 - 12 - 200 = 88,
// enough for "Colormap".
TEST_F(RowsQml, AControlTooWideForTheLabelGoesUnderIt) {
    // Six colour-map chips in a narrow page: beside them the label had no
    // width left and vanished.
    load(R"(
        Window {
            width: 300; height: 300
            ColumnLayout {
                width: 300
                SettingRow {
                    objectName: "wide"
                    label: "Colormap"
                    Rectangle { objectName: "chips"; width: 290; height: 24 }
                }
                SettingRow {
                    objectName: "wider"
                    label: "Colormap"
                    Rectangle { objectName: "widest"; width: 320; height: 24 }
                }
                SettingRow {
                    objectName: "beside"
                    label: "Colormap"
                    Rectangle { objectName: "narrow"; width: 200; height: 24 }
                }
            }
        })");
    auto* wide = item("wide");
    auto* label = inside(wide, "label");
    auto* chips = item("chips");
    // At least the implicit width means the label is neither elided nor wrapped once the control
    // has moved away.
    EXPECT_GE(label->width(), label->implicitWidth()) << "the label keeps its whole line";
    // The control's position is mapped into the row first, since its own `y` is relative to its
    // parent and could not be compared with the label's.
    EXPECT_GE(chips->mapToItem(wide, QPointF()).y(), label->y() + label->height())
        << "the control sits under the label";
    // 290 is the control's own width, so this maps its right edge. Moving below the label must not
    // change the alignment to the right.
    EXPECT_NEAR(chips->mapToScene(QPointF(290, 0)).x(), 300, 0.5) << "at the right end";
    EXPECT_GE(wide->height(), label->height() + chips->height());
    // A control wider than the row still leaves the label its line.
    auto* wider = item("wider");
    // The 320 px control overflows the row, so the space left for a label computed from it would
    // be negative; the label still has to get its full width.
    EXPECT_GE(inside(wider, "label")->width(), inside(wider, "label")->implicitWidth());
    EXPECT_GE(item("widest")->mapToItem(wider, QPointF()).y(), inside(wider, "label")->height());

    // Room for the label: it stays beside the control, on one line.
    auto* beside = item("beside");
    auto* narrow = item("narrow");
    // A top at the row's top tells "beside" from "under": under the label it would be at least one
    // label height down.
    EXPECT_NEAR(narrow->mapToItem(beside, QPointF()).y(), 0, 0.5);
    EXPECT_EQ(inside(beside, "label")->property("lineCount").toInt(), 1);
}

// A long word (German compounds) is never broken beside a control: with too
// little room for the label's widest word the control goes under the label.
TEST_F(RowsQml, ALabelsWidestWordDecidesWhetherTheControlGoesUnderIt) {
    // Beside the 180 px control 300 - 12 - 180 = 108 px remain. The two-word label could wrap
    // between its words, so the whole label's width does not decide; its longest word alone does.
    load(R"(
        Window {
            width: 300; height: 300
            ColumnLayout {
                width: 300
                SettingRow {
                    objectName: "compound"
                    label: "Wiedergabezahlen importieren"
                    Rectangle { objectName: "buttons"; width: 180; height: 20 }
                }
            }
        })");
    auto* row = item("compound");
    auto* label = inside(row, "label");
    // The font is taken from the label itself, so the word is measured with what is drawn and the
    // test holds for whichever font the platform picks.
    QFont font = label->property("font").value<QFont>();
    EXPECT_GE(label->width(), QFontMetricsF(font).horizontalAdvance("Wiedergabezahlen"));
    // Measured from the label's bottom edge, so it also holds when the label itself takes more
    // than one line.
    EXPECT_GE(item("buttons")->mapToItem(row, QPointF()).y(), label->y() + label->height());
}

// The room the widest word needs is measured again when the font changes
// with the row shown: a larger app font puts the control under the label
// rather than breaking the word, and the smaller one puts it back beside.
TEST_F(RowsQml, TheWidestWordIsMeasuredAgainWhenTheFontChanges) {
    // The font size is global to the program, so it would leak into later tests. A destructor puts
    // 16 px back on each way out, including the early return of a failed ASSERT.
    struct AppFontBack {
        ~AppFontBack() {
            design::set_app_font_size(16.0f);
            refresh_appearance();
        }
    } back;
    // The size is set and the appearance refreshed before load(), so the row is made at 12 px and
    // the later changes reach a row that already exists.
    design::set_app_font_size(12.0f);
    refresh_appearance();
    load(R"(
        Window {
            width: 300; height: 300
            ColumnLayout {
                width: 300
                SettingRow {
                    objectName: "compound"
                    label: "Wiedergabezahlen importieren"
                    Rectangle { objectName: "buttons"; width: 160; height: 20 }
                }
            }
        })");
    auto* row = item("compound");
    auto* label = inside(row, "label");
    auto* buttons = item("buttons");
    // Reads the label's font on each call rather than once, so the same lambda gives the word's
    // width at 12 px and again at 20 px.
    const auto word = [&] {
        return QFontMetricsF(label->property("font").value<QFont>())
            .horizontalAdvance("Wiedergabezahlen");
    };
    // True when the control's top is at or below the label's bottom, both in the row's
    // coordinates.
    const auto under = [&] {
        return buttons->mapToItem(row, QPointF()).y() >= label->y() + label->height();
    };
    // 300 - 12 - 160 = 128 px are left beside the control. This guards the premise: with a font in
    // which the word is wider, the checks after it would prove nothing, so the test stops here.
    ASSERT_LT(word(), 300 - 12 - 160) << "the word fits beside the control at 12 px";
    EXPECT_FALSE(under());

    design::set_app_font_size(20.0f);
    refresh_appearance();
    // The new font reaches the geometry only after pending events have run; read before that, the
    // positions could still be those of 12 px.
    QCoreApplication::processEvents();
    ASSERT_GT(word(), 300 - 12 - 160) << "it does not at 20 px";
    // The label got at least the word's width, so the word is whole. Checked apart from the
    // position, since a control could move down and still leave the label narrow.
    EXPECT_GE(label->width(), word());
    EXPECT_TRUE(under());

    // The way back matters as much: a row that only ever grew its measured word would keep the
    // control underneath at 12 px.
    design::set_app_font_size(12.0f);
    refresh_appearance();
    QCoreApplication::processEvents();
    EXPECT_FALSE(under());
}

TEST_F(RowsQml, ControlsSitOnTheirOwnRowInASection) {
    // Toggles beside one-line labels: each control centred on its label's
    // line, whatever height a narrower first layout pass gave the label.
    load(R"(
        Window {
            width: 400; height: 300
            SettingsSearch { id: search; objectName: "search" }
            ColumnLayout {
                width: 380
                SettingsSection {
                    id: s
                    title: "Playback"
                    search: search
                    Layout.fillWidth: true
                    SettingRow { objectName: "gain"; section: s; label: "Gain"; Toggle { on: true } }
                    SettingRow { objectName: "fade"; section: s; label: "Crossfade"; description: "Overlap"; ToggleLook {} }
                }
            }
        })");
    // The rows differ in two ways, a live Toggle against a bare ToggleLook and no description
    // against one, and both must come out centred on the label's line, not on the whole row.
    for (const char* name : {"gain", "fade"}) {
        auto* row = item(name);
        auto* label = inside(row, "label");
        auto* line = inside(row, "label-line");
        EXPECT_EQ(label->property("lineCount").toInt(), 1) << name;
        // The line is as tall as the taller of the label and the 18 px toggle. A label height left
        // over from a narrower pass, where it wrapped, would make it taller than this.
        EXPECT_DOUBLE_EQ(line->height(), std::max(label->implicitHeight(), 18.0)) << name;
        // The std::string makes this a comparison of characters; two `const char*` would be
        // compared as addresses. The control's holder is again found by the label's text.
        auto* holder = inside(row, name == std::string("gain") ? "Gain" : "Crossfade");
        // Maps the middle of the holder's left edge into the label line, so the centres compare in
        // one coordinate system whatever the nesting.
        const qreal centre_y = holder->mapToItem(line, QPointF(0, holder->height() / 2)).y();
        EXPECT_NEAR(centre_y, line->height() / 2, 0.5) << name;
    }
    // The label is what the search reads.
    auto* search = test::find_named<QObject>(root_.get(), "search");
    ASSERT_TRUE(search);
    // "gai" is found in "Gain" but in neither "Crossfade" nor its description "Overlap", so one
    // row stays and the other goes.
    search->setProperty("query", "gai");
    settle();
    EXPECT_TRUE(item("gain")->isVisible());
    EXPECT_FALSE(item("fade")->isVisible());
}

// Unlike a row, the block gives its child the full width underneath and takes a separate
// `trailing` item for the right end of the label's line.
TEST_F(RowsQml, ABlockPutsItsBodyUnderTheLabel) {
    load(R"(
        Window {
            width: 300; height: 300
            SettingBlock {
                objectName: "block"
                width: 300
                label: "Columns"
                description: "Which fields the table shows"
                trailing: Rectangle { objectName: "reset"; width: 20; height: 20 }
                Rectangle { objectName: "list"; width: 300; height: 100 }
            }
        })");
    auto* reset = item("reset");
    auto* list = item("list");
    auto* description = inside(item("block"), "description");
    // 20 is the item's own width, so its right edge is compared with the block's 300 px.
    EXPECT_NEAR(reset->mapToScene(QPointF(20, 0)).x(), 300, 0.5) << "trailing at the right end";
    // The body's top is compared with the description's bottom plus 6 px, both in scene
    // coordinates because the two have different parents.
    EXPECT_NEAR(list->mapToScene(QPointF()).y(),
                description->mapToScene(QPointF(0, description->height())).y() + 2 + 4, 0.5)
        << "the body 4 px under the description";
}

TEST_F(RowsQml, MessageRowsTakeTheirTextsAndSectionsFollowTheSearch) {
    // The root's `query` is an alias of the search object's, so setting it on the root drives both
    // sections. Three rows stand in two sections, one of them with a message id in place of its
    // texts.
    load(R"(
        Window {
            width: 400; height: 600
            property alias query: search.query
            SettingsSearch { id: search }
            SettingsPage {
                objectName: "page"
                width: 400
                SettingsSection {
                    id: general
                    title: "General"
                    search: search
                    SettingRow { objectName: "language"; section: general; messageId: "settings-language"; Item {} }
                    SettingRow { objectName: "other"; section: general; label: "Fonts"; Item {} }
                }
                SettingsSection {
                    id: fading
                    title: "Crossfade"
                    search: search
                    SettingRow { objectName: "duration"; section: fading; label: "Duration"; Item {} }
                }
            }
        })");
    // This row sets only `messageId`: label and description both come from that one message in the
    // chosen locale.
    auto* language = item("language");
    EXPECT_EQ(inside(language, "label")->property("text").toString(), "Language");
    EXPECT_EQ(inside(language, "description")->property("text").toString(),
              "The language of every window, menu and message");
    auto* page = item("page");
    // The page counts rows across its sections: two under "General" and one under "Crossfade".
    EXPECT_EQ(page->property("rows").toInt(), 3);

    // Found through the hidden keywords of the message.
    root_->setProperty("query", "locale");
    // "locale" stands in neither the label "Language" nor its description, so a match on the
    // visible texts alone would hide this row.
    EXPECT_TRUE(language->isVisible());
    EXPECT_FALSE(item("other")->isVisible());
    // A section is found by its title. Its only row, "Duration", does not match, so the header
    // goes too rather than standing over nothing.
    EXPECT_FALSE(item("Crossfade")->isVisible()) << "a section without rows is left out";
    EXPECT_EQ(page->property("rows").toInt(), 1);

    // A matching title lets every row of its section through.
    root_->setProperty("query", "CROSS");
    // The upper-case query matches "Crossfade", so letter case is ignored. "Duration" does not
    // contain it and shows only through its section's title.
    EXPECT_TRUE(item("Crossfade")->isVisible());
    EXPECT_TRUE(item("duration")->isVisible());
    EXPECT_FALSE(item("General")->isVisible());

    // A query that matches nothing brings the count to 0, without falling back to showing every
    // row.
    root_->setProperty("query", "nothing-matches");
    EXPECT_EQ(page->property("rows").toInt(), 0);
    // A query of blanks counts as no query: all three rows come back, rather than a search for two
    // spaces that finds none.
    root_->setProperty("query", "  ");
    EXPECT_EQ(page->property("rows").toInt(), 3);
    // Read after the search was cleared, when the section shows again; the rule is a 1 px line in
    // the theme's border colour.
    auto* rule = inside(item("General"), "section-rule");
    EXPECT_EQ(rule->height(), 1);
    EXPECT_EQ(color_of(rule), theme()->border());
}

// The number in `tone` picks icon and colour: 0 gives the info icon and the muted colour, 2 amber,
// 3 red. The tone 1 callout is here for its inline layout; its colours are not checked.
TEST_F(RowsQml, CalloutsByTone) {
    load(R"(
        Window {
            width: 400; height: 500
            Column {
                width: 400
                Callout { objectName: "info"; width: 400; tone: 0; title: "Note"; lines: [] }
                Callout { objectName: "warn"; width: 400; tone: 2; title: "Careful"; lines: ["one", "two"] }
                Callout { objectName: "error"; width: 400; tone: 3; title: "Failed"; lines: ["why"] }
                Callout { objectName: "inline"; width: 400; tone: 1; title: "Fine"; lines: []; inline: true }
            }
        })");
    // Compares the icon's path rather than its pixels, so the check does not depend on how the
    // offscreen platform renders it.
    auto icon_of = [&](const char* name) {
        return inside(item(name), "callout-icon")->property("path").toString();
    };
    // Warning and error share the triangle, so the frame's colour is what tells them apart; both
    // colours are checked below.
    EXPECT_EQ(icon_of("warn"), icon_of("error"));
    EXPECT_EQ(icon_of("warn"), "icons/triangle-alert.svg");
    EXPECT_EQ(icon_of("info"), "icons/info.svg");
    auto* warn_frame = inside(item("warn"), "callout-frame");
    EXPECT_EQ(warn_frame->property("borderColor").value<QColor>(), theme()->fixedAmber());
    EXPECT_EQ(inside(item("error"), "callout-frame")->property("borderColor").value<QColor>(),
              theme()->fixedRed());
    EXPECT_EQ(inside(item("info"), "callout-frame")->property("borderColor").value<QColor>(),
              theme()->textMuted());
    const QColor fill = warn_frame->property("color").value<QColor>();
    // 28/255 is about 0.11. The tolerance of 0.005 is a little over one step of an 8-bit channel
    // (1/255, about 0.004), which absorbs rounding but not a different alpha.
    EXPECT_NEAR(fill.alphaF(), 28.0 / 255.0, 0.005);
    // The frame is drawn as a bar on the left only: 2 px there and none on top.
    EXPECT_EQ(warn_frame->property("borderLeft").toDouble(), 2);
    EXPECT_EQ(warn_frame->property("borderTop").toDouble(), 0);
    // Not inline: the indented body is there even without lines.
    auto* body = inside(item("info"), "callout-body");
    EXPECT_TRUE(body->isVisible());
    // The body starts 36 px from the callout's left edge, written as 12 + 24. Subtracting the
    // callout's own x works because its parent column stands at the window's left edge.
    EXPECT_NEAR(body->mapToScene(QPointF()).x() - item("info")->x(), 12 + 24, 0.5);
    // Inline with no lines: the header alone.
    auto* inl = item("inline");
    EXPECT_FALSE(inside(inl, "callout-body")->isVisible());
    // No line items exist at all, so the header is alone because nothing was made, not because
    // something was hidden.
    EXPECT_EQ(inl->findChildren<QQuickItem*>("callout-line").size(), 0);
}

// A callout narrower than its title and lines wraps them inside its frame,
// in both layouts, and grows to hold them; a wide one keeps them on one line.
TEST_F(RowsQml, ANarrowCalloutWrapsItsTitleAndLinesInsideItsFrame) {
    // The same long title is used in both layouts at 160 px, and a short one at 600 px serves as
    // the counter-case, so a callout that always took two lines would fail too.
    load(R"(
        Window {
            width: 600; height: 600
            Column {
                Callout { objectName: "inline-narrow"; width: 160; tone: 2; inline: true
                          title: "Shared on a device with a long name, 48,000 Hz, 2 ch, f32"
                          lines: ["44,100 Hz file resampled on its way to the device"] }
                Callout { objectName: "block-narrow"; width: 160; tone: 2
                          title: "Shared on a device with a long name, 48,000 Hz, 2 ch, f32"
                          lines: ["one"] }
                Callout { objectName: "inline-wide"; width: 600; tone: 2; inline: true
                          title: "Shared on null, 48,000 Hz"; lines: ["ok"] }
            }
        })");
    const struct {
        const char* name;
        bool wraps;
    } cases[] = {{"inline-narrow", true}, {"block-narrow", true}, {"inline-wide", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QQuickItem* callout = item(c.name);
        // The right edge in scene coordinates is the limit for all texts below, whatever item they
        // are nested in.
        const double right = callout->mapToScene(QPointF(callout->width(), 0)).x();
        // The title goes in first and the lines after it; front() below relies on this order to
        // mean the title.
        auto texts = callout->findChildren<QQuickItem*>("callout-title");
        for (auto* line : callout->findChildren<QQuickItem*>("callout-line")) texts.push_back(line);
        // Stops here when the names found nothing: front() on an empty list is undefined, and an
        // empty loop would pass without checking a text.
        ASSERT_FALSE(texts.empty());
        const double one_line =
            QFontMetricsF(texts.front()->property("font").value<QFont>()).height();
        for (QQuickItem* text : texts) {
            // A hidden text may keep a width from before it was hidden, so it is not held to the
            // frame.
            if (!text->isVisible()) continue;
            EXPECT_LE(text->mapToScene(QPointF(text->width(), 0)).x(), right + 0.5)
                << text->property("text").toString().toStdString();
        }
        auto* title = texts.front();
        // 1.5 lines lies halfway between one line and two. With a 16 px line the limit is 24: a
        // title of 16 px counts as one line, one of 32 px as wrapped.
        EXPECT_EQ(title->height() > one_line * 1.5, c.wraps) << title->height();
        // The callout's height has to follow the wrapped title and keep at least 16 px beyond it;
        // a height fixed for one line would let the text run out of the frame.
        EXPECT_GE(callout->height(), title->height() + 16);
    }
}

// A callout made at a width already reads the height it keeps: a list view
// that makes it above what shows places it by that height, and one that
// grew in the next layout pass was taken away and made again, short, in
// that same pass, without end (the settings window's Appearance page
// scrolled up over its missing-fonts note grew by gigabytes and froze).
TEST_F(RowsQml, ACalloutIsAsTallTheMomentItIsMadeAsItStays) {
    // make() returns the implicit height in the same call that creates the callout, so no event or
    // layout pass can come between. The test keeps these numbers, lets the window settle and
    // compares.
    load(R"(
        Window {
            width: 600; height: 600
            Component {
                id: maker
                Callout {
                    tone: 2
                    title: "Fonts for Japanese, Chinese and Korean are missing"
                }
            }
            property var made: []
            // The height each callout reads as it is made, before any layout pass.
            function make(name, width, inline, lines) {
                const c = maker.createObject(contentItem, {objectName: name, width: width,
                                                           inline: inline, lines: lines})
                made.push(c)
                return c.implicitHeight
            }
        })");
    const QString long_line = QStringLiteral(
        "Without them these names are drawn from fallback fonts one glyph at a time, which "
        "makes scrolling long lists of them slow; install a font package that covers them");
    // The cases cover a wrapping line, two lines, a wrapping title without lines, the inline
    // layout, and a width at which nothing wraps. `inline_` carries an underscore since the plain
    // word is a C++ keyword.
    const struct {
        const char* name;
        double width;
        bool inline_;
        QStringList lines;
    } cases[] = {
        {"block-wrapping-line", 480, false, {long_line}},
        {"block-two-lines", 300, false, {long_line, QStringLiteral("one more")}},
        {"block-narrow-title", 150, false, {}},
        {"inline-wrapping", 300, true, {long_line}},
        {"block-wide", 2000, false, {QStringLiteral("short")}},
    };
    std::vector<double> at_birth;
    for (const auto& c : cases) {
        QVariant height;
        // Functions declared in QML take and return QVariant through the meta-object system, so
        // each argument is wrapped in one. ASSERT, because a call that did not go through would
        // leave `height` empty and read as 0.
        ASSERT_TRUE(QMetaObject::invokeMethod(root_.get(), "make", Q_RETURN_ARG(QVariant, height),
                                              Q_ARG(QVariant, QString::fromUtf8(c.name)),
                                              Q_ARG(QVariant, c.width), Q_ARG(QVariant, c.inline_),
                                              Q_ARG(QVariant, c.lines)));
        at_birth.push_back(height.toDouble());
    }
    // Runs once, after all callouts are made: settling inside the loop would give the later ones a
    // layout pass before their heights were noted.
    settle();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        QQuickItem* callout = item(cases[i].name);
        ASSERT_TRUE(callout);
        // Compared exactly, without a tolerance: any later change of height is what would make a
        // list view place the callout again.
        EXPECT_EQ(at_birth[i], callout->implicitHeight());
        // The title and its line or lines, not an empty frame.
        const double one_line =
            QFontMetricsF(inside(callout, "callout-title")->property("font").value<QFont>())
                .height();
        // Equality alone would also hold for a callout that reads 0 both times, so the height must
        // also cover one title line and 16 px.
        EXPECT_GE(callout->implicitHeight(), one_line + 16);
    }
    // The wrapping cases do wrap: taller than the same callout made wide.
    EXPECT_GT(item("block-wrapping-line")->implicitHeight(), item("block-wide")->implicitHeight());
}

// Layouts hand their texts a width in their first polish: made, a layout of
// wrapping text reads one line, and settled at once it reads what it keeps.
TEST_F(RowsQml, ALayoutSettledWhenMadeReadsTheHeightItKeeps) {
    // Two shapes are tried: texts directly in a column, and a text in a column inside a row inside
    // a column, where a width has to pass through three layouts before the text can wrap. With
    // `settle` set, Kit.settleLayout runs before the height is read.
    load(R"(
        Window {
            width: 600; height: 600
            readonly property string words: "A line long enough to wrap three or four times "
                + "inside a narrow layout, so that its height at once and after differ"
            Component {
                id: column
                ColumnLayout {
                    width: 200
                    Text { Layout.fillWidth: true; wrapMode: Text.Wrap; text: words }
                    Text { Layout.fillWidth: true; wrapMode: Text.Wrap; text: words }
                }
            }
            Component {
                id: nested
                ColumnLayout {
                    width: 240
                    RowLayout {
                        Layout.fillWidth: true
                        Rectangle { width: 40; height: 10 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Text { Layout.fillWidth: true; wrapMode: Text.Wrap; text: words }
                        }
                    }
                    Text { Layout.fillWidth: true; wrapMode: Text.Wrap; text: words }
                }
            }
            property var made: []
            function make(which, settle) {
                const item = (which === "nested" ? nested : column).createObject(contentItem)
                if (settle) Kit.settleLayout(item)
                made.push(item)
                return item.implicitHeight
            }
        })");
    // Each shape is made once as it is and once settled. The unsettled ones prove that the texts
    // do wrap later; without them the settled cases could pass on a text that always fits on one
    // line.
    const struct {
        const char* which;
        bool settle;
    } cases[] = {{"column", false}, {"column", true}, {"nested", false}, {"nested", true}};
    std::vector<double> at_birth;
    for (const auto& c : cases) {
        QVariant height;
        ASSERT_TRUE(QMetaObject::invokeMethod(root_.get(), "make", Q_RETURN_ARG(QVariant, height),
                                              Q_ARG(QVariant, QString::fromUtf8(c.which)),
                                              Q_ARG(QVariant, c.settle)));
        at_birth.push_back(height.toDouble());
    }
    // The window's own layout passes come only now, after all four heights were noted.
    settle();
    // make() pushes each item in call order, so entry i of this list belongs to case i and to
    // `at_birth[i]`.
    const auto made = prop("made").value<QVariantList>();
    // Checked before indexing, so that a missing item stops the test instead of shifting the pairs
    // or reading past the end.
    ASSERT_EQ(made.size(), qsizetype(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::string(cases[i].which) + (cases[i].settle ? " settled" : " as made"));
        // The list holds plain QObject pointers; the cast gives null for anything that is not an
        // item, which the next line catches.
        auto* item = qobject_cast<QQuickItem*>(made[qsizetype(i)].value<QObject*>());
        ASSERT_TRUE(item);
        // Unsettled, the fixture shows the fault: it reads less than it keeps.
        if (cases[i].settle)
            EXPECT_EQ(at_birth[i], item->implicitHeight());
        else
            EXPECT_LT(at_birth[i], item->implicitHeight());
    }
}

TEST_F(RowsQml, ToggleLooksAndActivation) {
    // The outer item counts each Space that reaches it, which shows whether a toggle kept the key
    // or let it pass. "live" writes its value back on activation; "stuck" only counts the run and
    // keeps `on: true`.
    load(R"(
        Window {
            width: 200; height: 100
            property bool value: false
            property int runs: 0
            property int keysOutside: 0
            Item {
                anchors.fill: parent
                Keys.onPressed: (event) => { if (event.key === Qt.Key_Space) keysOutside++; event.accepted = true }
                Row {
                    ToggleLook { objectName: "on"; on: true }
                    ToggleLook { objectName: "off"; on: false }
                    ToggleLook { objectName: "dimmed"; on: true; dimmed: true }
                    Toggle { objectName: "live"; on: value; onActivated: { runs++; value = !value } }
                    Toggle { objectName: "stuck"; on: true; onActivated: runs++ }
                }
            }
        })");
    auto* on = item("on");
    auto* off = item("off");
    EXPECT_EQ(on->width(), 34);
    EXPECT_EQ(on->height(), 18);
    EXPECT_EQ(color_of(on), color_of(off));  // the track is the same in both states
    EXPECT_EQ(color_of(on), theme()->bgControl());
    auto* knob_on = inside(on, "knob");
    auto* knob_off = inside(off, "knob");
    // The knob moves 16 px, from 2 to 18, within a 34 px track. As the track looks the same in
    // both states, the knob's place and colour are what show the state.
    EXPECT_EQ(knob_on->x(), 18);
    EXPECT_EQ(knob_off->x(), 2);
    EXPECT_EQ(color_of(knob_on), theme()->accent());
    EXPECT_EQ(color_of(knob_off), theme()->textFaint());
    // Dimming is opacity on the whole toggle, so track and knob fade together and keep their
    // colours.
    EXPECT_EQ(item("dimmed")->opacity(), 0.5);
    EXPECT_EQ(on->opacity(), 1);

    auto* live = item("live");
    ASSERT_TRUE(live);
    // Key events go to the item with active focus, so without this the Space below would not reach
    // the toggle.
    live->forceActiveFocus();
    QTest::keyClick(window_, Qt::Key_Space);
    EXPECT_EQ(prop("runs").toInt(), 1);
    EXPECT_EQ(prop("keysOutside").toInt(), 0) << "Space stops at the toggle";
    EXPECT_TRUE(prop("value").toBool());
    // With Shift held the toggle does not act and does not take the key: `runs` stays at 1, and
    // the item outside counts its first Space.
    QTest::keyClick(window_, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(prop("runs").toInt(), 1);
    EXPECT_EQ(prop("keysOutside").toInt(), 1);
    // The second run, by mouse, turns the value that Space had set to true back to false, so
    // keyboard and mouse go through the same signal.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(live));
    EXPECT_EQ(prop("runs").toInt(), 2);
    EXPECT_FALSE(prop("value").toBool());
    EXPECT_FALSE(FocusVisible::instance()->shown()) << "a press hides the focus rings";
    // Only the left button activates: `runs` stays at 2.
    QTest::mouseClick(window_, Qt::RightButton, {}, centre(live));
    EXPECT_EQ(prop("runs").toInt(), 2);
    // An action that does not change the owner's value leaves the toggle as it was.
    auto* stuck = item("stuck");
    // The run is counted, yet `on` stays true: the toggle reports the wish and leaves the state to
    // its owner. Were it to flip itself, it would show a value the owner never took.
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(stuck));
    EXPECT_EQ(prop("runs").toInt(), 3);
    EXPECT_TRUE(stuck->property("on").toBool());
    auto* ring = inside(stuck, "focus-ring");
    // 10.5 is 1.5 px more than half the 18 px track height, so the ring stays rounded like the
    // track it surrounds.
    EXPECT_EQ(ring->property("radius").toDouble(), 10.5);
}

// The handlers only record what was asked and leave `follow` and `resume` as they are, so the list
// shows which value each click requested, and the rows stay put between the two clicks.
TEST_F(RowsQml, TrackingRowsAndTheValueTheToggleShowed) {
    load(R"(
        Window {
            id: win
            width: 400; height: 300
            property bool follow: false
            property bool resume: false
            property var asked: []
            TrackingRows {
                objectName: "rows"
                width: 400
                follow: win.follow
                resume: win.resume
                onSetFollow: (v) => asked = asked.concat(["follow " + v])
                onSetResume: (v) => asked = asked.concat(["resume " + v])
            }
        })");
    auto* rows = item("rows");
    EXPECT_EQ(rows->property("rowCount").toInt(), 2);
    // Turning `follow` on adds a third row. It is set before the toggles are collected, since a
    // list taken earlier would hold just the first two.
    root_->setProperty("follow", true);
    EXPECT_EQ(rows->property("rowCount").toInt(), 3);
    auto toggles = rows->findChildren<QQuickItem*>("toggle");
    ASSERT_EQ(toggles.size(), 3);
    // centre() reads positions, so the new row has to be laid out before the clicks are aimed.
    settle();
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(toggles[0]));
    QTest::mouseClick(window_, Qt::LeftButton, {}, centre(toggles[1]));
    // Each toggle asks for the opposite of what it showed: `follow` was true and asks for false,
    // `resume` was false and asks for true. The third toggle is not clicked.
    EXPECT_EQ(prop("asked").toStringList(), (QStringList{"follow false", "resume true"}));
}

// Three fields differ in what they are given: neither note nor tokens, a tone 2 note with tokens,
// and a tone 0 note. `note` is an object with a tone and a text, in parentheses so that QML reads
// it as an object and not as a block.
TEST_F(RowsQml, PatternFieldNoteAndTip) {
    load(R"(
        Window {
            width: 400; height: 200
            Column {
                PatternField { objectName: "plain"; width: 400; fieldId: "capture-pattern" }
                PatternField { objectName: "warn"; width: 400; fieldId: "guess-pattern"; note: ({tone: 2, text: "no match"}); placeholders: ["%artist%", "%title%"] }
                PatternField { objectName: "bright"; width: 400; fieldId: "x"; note: ({tone: 0, text: "preview"}) }
            }
        })");
    // Without a note the line is hidden, and without placeholders the tip has an empty title.
    EXPECT_FALSE(inside(item("plain"), "pattern-note")->isVisible());
    EXPECT_EQ(item("plain")->property("tipTitle").toString(), "");
    auto* warn = inside(item("warn"), "pattern-note");
    EXPECT_TRUE(warn->isVisible());
    EXPECT_EQ(color_of(warn), theme()->warningText()) << "warning text that reads on either theme";
    EXPECT_EQ(color_of(inside(item("bright"), "pattern-note")), theme()->textBright());
    // The tip's title is the list of placeholders joined by single spaces.
    EXPECT_EQ(item("warn")->property("tipTitle").toString(), "%artist% %title%");
    // This item is found by the field's `fieldId`, not by the object name "warn" set in the QML,
    // so field ids in one window have to differ.
    auto* info = item("guess-pattern");
    EXPECT_EQ(info->width(), 26);
}

// The tokens and the help lines stand under the input, faint, in sight while
// typing; a field without tokens has no such line.
TEST_F(RowsQml, APatternFieldListsItsTokensAndHelpUnderTheInput) {
    load(R"(
        Window {
            width: 400; height: 300
            Column {
                PatternField { objectName: "bare"; width: 400; fieldId: "bare-tokens" }
                PatternField {
                    objectName: "full"; width: 400; fieldId: "full-tokens"
                    placeholders: ["%artist%", "%title%"]
                    help: ["/ makes a folder"]
                }
            }
        })");
    // The checks below compare positions, so the column must have placed its children first.
    settle();
    EXPECT_FALSE(inside(item("bare"), "pattern-tokens")->isVisible());
    auto* input = inside(item("full"), "pattern-input");
    auto* tokens = inside(item("full"), "pattern-tokens");
    auto* help = inside(item("full"), "pattern-help");
    // All three are used as pointers from here on, so a missing one ends the test instead of
    // crashing it.
    ASSERT_TRUE(input && tokens && help);
    EXPECT_TRUE(tokens->isVisible());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(tokens->property("text").toString(), "%artist% %title%");
    EXPECT_EQ(help->property("text").toString(), "/ makes a folder");
    EXPECT_EQ(color_of(tokens), theme()->textFaint());
    // Top and bottom edges are taken in scene coordinates, as input, tokens and help need not
    // share a parent.
    const auto bottom = [](QQuickItem* i) { return i->mapToScene(QPointF(0, i->height())).y(); };
    const auto top = [](QQuickItem* i) { return i->mapToScene(QPointF(0, 0)).y(); };
    // At or below is enough: the order is fixed here, the spacing between the lines is left open.
    EXPECT_GE(top(tokens), bottom(input)) << "the tokens stand under the input";
    EXPECT_GE(top(help), bottom(tokens)) << "the help under the tokens";
}

// `placeholder` is the hint inside the empty input; `placeholders`, in the tests above, is the
// list of tokens shown beneath it.
TEST_F(RowsQml, APatternFieldShowsItsPlaceholderWhileEmpty) {
    load(R"(
        Window {
            width: 400; height: 100
            PatternField {
                objectName: "hinted"; width: 400; fieldId: "capture-pattern"
                placeholder: "%station%/%artist% - %title%"
            }
        })");
    auto* input = inside(item("hinted"), "pattern-input");
    ASSERT_TRUE(input);
    EXPECT_EQ(input->property("placeholderText").toString(), "%station%/%artist% - %title%");
    // The hint must not become the field's text, or a pattern nobody typed would be read back as
    // the value.
    EXPECT_TRUE(input->property("text").toString().isEmpty());
}

}  // namespace
}  // namespace zyv::panel_kit
