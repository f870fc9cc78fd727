// The pass prompt, the convert dialog, the bake dialog and the tag repair
// window offscreen, worked by the keyboard over stand-in controllers: every
// switch is a tab stop that Space flips and draws the kit's check box, Enter
// confirms only from where it should, rings come back after a click, and
// what the dialogs draw of outside text keeps to its line.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "panel_kit/actions/key_dispatcher.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"

namespace zyv {
namespace {

// A stand-in controller: `props` are its properties, `calls` the counters
// its functions bump; then the view over it in a window of its own.
QByteArray scene(const char* controller, const char* view, const char* property, int width,
                 int height) {
    return QByteArray(
               "import QtQuick\nimport QtQuick.Window\nimport Zyv.Kit\n"
               "import \"qrc:/qt/qml/Zyv/App/qml\"\n"
               "Window {\n    width: ") +
           QByteArray::number(width) + "; height: " + QByteArray::number(height) +
           "\n    visible: true\n    property QtObject fake: QtObject {\n" + controller +
           "\n    }\n    " + view + " { " + property + ": fake }\n}\n";
}

const char* const kPrompt = R"(
        objectName: "fake"
        property bool open: true
        property string title: "Look up 2 names?"
        property string body: "Names go in the library."
        property string confirmLabel: "Fill"
        property string cancelLabel: "Cancel"
        property bool confirmEnabled: true
        property bool showWorkers: true
        property int workers: 4
        property int maxWorkers: 8
        property string workersLabel: "Workers"
        property bool showScope: true
        property bool scopeAll: false
        property string scopeLabel: "Also look up names that already file in Latin"
        property string estimateText: "about a minute"
        property bool estimateAmber: false
        property string estimateButton: "Estimate"
        property bool estimateEnabled: true
        property string kanjiNote: ""
        property string blockedNote: ""
        property int confirms: 0
        property int cancels: 0
        function confirm() { confirms++ }
        function cancel() { cancels++ }
        function setWorkersFraction(f) { workers = 1 + Math.round(f * (maxWorkers - 1)) }
        function toggleScope() { scopeAll = !scopeAll }
        function estimate() {}
)";

const char* const kConvert = R"(
        objectName: "fake"
        property QtObject nowPlayingArt: null
        property var formatMenu: ["FLAC", "MP3 320", "MP3 V0", "Opus 192", "WAV", "Custom..."]
        property int formatIndex: 1
        property bool custom: formatIndex === 5
        property string formatLabel: formatMenu[formatIndex]
        property string extText: ""
        property string argsText: ""
        property string patternText: "%artist% - %title%"
        property string checkText: ""
        property int checkState: 0
        property string destinationText: "/out"
        property bool hasDestination: true
        property bool mirror: patternText.indexOf("/") >= 0
        property string willConvertText: "2 of 2 will convert"
        property string spanNote: ""
        property var rows: [{label: "10 Tab\tand\nnewline.mp3", target: "a - b.mp3", converts: true},
                            {label: "plain.mp3", target: "c - d.mp3", converts: true}]
        property bool ready: !custom
        property string statusText: custom ? "The typed format hasn't passed ffmpeg yet" : ""
        property bool statusRed: false
        property int converts: 0
        function chooseFormat(i) { formatIndex = i }
        function setExtText(t) { extText = t }
        function setArgsText(t) { argsText = t }
        function setPatternText(t) { patternText = t }
        function toggleMirror() {
            patternText = mirror ? "%artist% - %title%" : "%albumartist%/%album%/%track% - %title%"
        }
        function browse() {}
        function checkNow() {}
        function convert() { if (ready) converts++; return ready }
        function cancel() {}
)";

const char* const kBake = R"(
        objectName: "fake"
        property QtObject nowPlayingArt: null
        property var chosen: [true, true, false]
        property string rewrites: "3 files will be rewritten"
        property var sources: [
            {label: "Lyrics", detail: "2 files to write", active: true, checked: chosen[0]},
            {label: "ReplayGain", detail: "3 files to write", active: true, checked: chosen[1]},
            {label: "Acoustic descriptions", detail: "nothing stored to embed", active: false,
             checked: false}]
        property bool canEmbed: chosen[0] || chosen[1]
        property int statusTone: canEmbed ? -1 : 1
        property string statusText: canEmbed ? "" : "Nothing to embed"
        property bool surveying: false
        property int embeds: 0
        function toggleSource(i) { const c = chosen.slice(); c[i] = !c[i]; chosen = c }
        function embed() { if (canEmbed) embeds++; return canEmbed }
        function cancel() {}
)";

const char* const kRepair = R"(
        objectName: "fake"
        property QtObject nowPlayingArt: null
        property QtObject rowModel: null
        property bool scanning: false
        property bool repairing: false
        property bool wholeLibrary: false
        property string scopeText: "/music/old"
        property string scanLabel: "Scan"
        property string scanProgress: ""
        property int rowCount: 0
        property string countText: ""
        property bool allChecked: false
        property int checkedCount: 0
        property string repairLabel: "Repair"
        property string emptyText: "Scan to find damaged tags"
        property string statusText: ""
        property bool showHint: false
        property string resultMessage: ""
        property string errorMessage: ""
        property int picks: 0
        function setWholeLibrary() { wholeLibrary = true }
        function pickFolder() { picks++ }
        function scan() {}
        function repair() {}
        function close() {}
        function setAllMarks(on) {}
        function toggleRow(i) {}
)";

// The name of the control holding the keys: the focused item or the
// nearest named one around it.
std::string focused(QQuickWindow* w) {
    for (QQuickItem* i = w->activeFocusItem(); i; i = i->parentItem())
        if (!i->objectName().isEmpty()) return i->objectName().toStdString();
    return {};
}

// Every stop Tab reaches, once round.
std::vector<std::string> tab_stops(QQuickWindow* w) {
    std::vector<std::string> stops;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        const std::string name = focused(w);
        if (!stops.empty() && name == stops.front()) break;
        stops.push_back(name);
    }
    return stops;
}

bool tab_to(QQuickWindow* w, const std::string& name) {
    for (int i = 0; i < 40 && focused(w) != name; ++i) QTest::keyClick(w, Qt::Key_Tab);
    return focused(w) == name;
}

bool has(const std::vector<std::string>& stops, const char* name) {
    return std::find(stops.begin(), stops.end(), std::string(name)) != stops.end();
}

QPoint centre(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

// A drawn check box as the kit draws one: ticked, the accent for border and
// fill with the check icon in it; clear, no icon.
std::string check_box_fault(QQuickItem* box, bool ticked) {
    if (!box) return "no box";
    const QColor fill = box->property("color").value<QColor>();
    const QColor edge =
        box->property("border").value<QObject*>()->property("color").value<QColor>();
    QQuickItem* check = test::find_named(box, "check");
    const bool shows = check && check->isVisible();
    if (shows != ticked) return ticked ? "no check icon" : "a check while clear";
    if (ticked && (fill != panel_kit::theme_of(box)->accent() || edge != fill))
        return "ticked but edged " + edge.name().toStdString() + " around " +
               fill.name().toStdString();
    return {};
}

class PassDialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        engine = test::make_kit_engine();
        // The key dispatcher comes after the kit, as the program's keymap
        // installs it: it sees each key first.
        panel_kit::KeyDispatcher::instance();
    }
    QQuickWindow* show(const char* controller, const char* view, const char* property,
                       int width = 640, int height = 520) {
        QString errors;
        object =
            test::create_qml(*engine, scene(controller, view, property, width, height), &errors);
        EXPECT_TRUE(object) << errors.toStdString();
        auto* w = qobject_cast<QQuickWindow*>(object.get());
        if (!w || !QTest::qWaitForWindowExposed(w)) return nullptr;
        w->requestActivate();
        test::grab_window(w);
        fake = w->property("fake").value<QObject*>();
        return w;
    }
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> object;
    QObject* fake = nullptr;
};

// The scope switch is a tab stop that Space flips, drawn as the kit's box.
TEST_F(PassDialogKeys, ThePromptsScopeSwitchIsATabStopSpaceFlips) {
    QQuickWindow* w = show(kPrompt, "PassPrompt", "prompt");
    ASSERT_TRUE(w);
    const auto stops = tab_stops(w);
    EXPECT_TRUE(has(stops, "pass-scope")) << "the scope row is no tab stop";
    ASSERT_TRUE(tab_to(w, "pass-scope"));
    EXPECT_EQ(check_box_fault(test::find_named(w->contentItem(), "pass-scope-box"), false), "");
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(fake->property("scopeAll").toBool());
    test::grab_window(w);
    EXPECT_EQ(check_box_fault(test::find_named(w->contentItem(), "pass-scope-box"), true), "");
    EXPECT_EQ(fake->property("confirms").toInt(), 0);
}

// Enter confirms from the prompt itself, never as a key the slider left.
TEST_F(PassDialogKeys, EnterConfirmsOnlyWhileThePromptItselfHoldsTheKeys) {
    QQuickWindow* w = show(kPrompt, "PassPrompt", "prompt");
    ASSERT_TRUE(w);
    ASSERT_TRUE(tab_to(w, "pass-workers-slider"));
    QTest::keyClick(w, Qt::Key_Left);
    QTest::keyClick(w, Qt::Key_Return);
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(fake->property("confirms").toInt(), 0) << "Enter from the slider";
    test::find_named(w->contentItem(), "pass-prompt")->forceActiveFocus();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(fake->property("confirms").toInt(), 1) << "Enter on the prompt";
}

// After a click in the modal card, Tab still shows where the keys went.
TEST_F(PassDialogKeys, TabAfterAClickInTheCardShowsTheRingAgain) {
    QQuickWindow* w = show(kPrompt, "PassPrompt", "prompt");
    ASSERT_TRUE(w);
    QQuickItem* slider = test::find_named(w->contentItem(), "pass-workers-slider");
    ASSERT_TRUE(slider);
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(slider));
    QTest::keyClick(w, Qt::Key_Tab);
    QQuickItem* now = w->activeFocusItem();
    ASSERT_TRUE(now);
    ASSERT_NE(now, slider);
    QQuickItem* ring = test::find_named(now, "focus-ring");
    ASSERT_TRUE(ring) << focused(w);
    EXPECT_TRUE(ring->isVisible()) << "no ring on " << focused(w);
}

// The format field and the mirror switch are tab stops; Space flips the
// mirror; after Custom... and a click into its arguments, choosing FLAC with
// the pointer leaves Enter converting as the footer says.
TEST_F(PassDialogKeys, TheConvertDialogsFormatAndMirrorByTheKeys) {
    QQuickWindow* w = show(kConvert, "ConvertDialog", "dialog", 900, 600);
    ASSERT_TRUE(w);
    const auto stops = tab_stops(w);
    EXPECT_TRUE(has(stops, "convert-preset")) << "the format field is no tab stop";
    EXPECT_TRUE(has(stops, "convert-mirror")) << "the mirror switch is no tab stop";
    ASSERT_TRUE(tab_to(w, "convert-mirror"));
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(fake->property("mirror").toBool());
    test::grab_window(w);
    EXPECT_EQ(check_box_fault(test::find_named(w->contentItem(), "convert-mirror-box"), true), "");

    ASSERT_TRUE(tab_to(w, "convert-preset"));
    QTest::keyClick(w, Qt::Key_End);  // nothing while closed
    QTest::keyClick(w, Qt::Key_Space);
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_EQ(fake->property("formatIndex").toInt(), 5) << "Custom... by the keys";
    test::grab_window(w);
    QQuickItem* args = test::find_named(w->contentItem(), "convert-args");
    ASSERT_TRUE(args && args->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(args));
    QQuickItem* preset = test::find_named(w->contentItem(), "convert-preset");
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(preset));
    QQuickItem* flac = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        QQuickItem* top = w->contentItem();
        while (top->parentItem()) top = top->parentItem();
        flac = test::find_named(top, "convert-preset-choice-0");
        return flac && flac->isVisible() && flac->width() > 0;
    }));
    test::grab_window(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(flac));
    ASSERT_EQ(fake->property("formatIndex").toInt(), 0);
    test::grab_window(w);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(fake->property("converts").toInt(), 1) << "Enter after FLAC, keys on " << focused(w);
}

// The sections are the kit's: a small title over a 1 px rule; a file name
// holding a tab and a line break keeps to its row's one line, whole.
TEST_F(PassDialogKeys, TheConvertDialogsSectionsAndOneLineNames) {
    QQuickWindow* w = show(kConvert, "ConvertDialog", "dialog", 900, 600);
    ASSERT_TRUE(w);
    const double text_px = panel_kit::theme_of(w->contentItem())->fontPx();
    for (const char* name : {"convert-section-output", "convert-section-preview"}) {
        SCOPED_TRACE(name);
        QQuickItem* section = test::find_named(w->contentItem(), name);
        ASSERT_TRUE(section);
        QQuickItem* title = test::find_named(section, "section-title-text");
        QQuickItem* rule = test::find_named(section, "section-rule");
        ASSERT_TRUE(title && rule);
        EXPECT_NEAR(title->property("font").value<QFont>().pixelSize(), text_px * 0.75, 0.5);
        EXPECT_DOUBLE_EQ(rule->height(), 1);
    }
    QQuickItem* preview = test::find_named(w->contentItem(), "convert-preview");
    ASSERT_TRUE(preview);
    std::vector<QQuickItem*> names;
    std::vector<QQuickItem*> items{preview};
    while (!items.empty()) {
        QQuickItem* item = items.back();
        items.pop_back();
        if (item->objectName() == "convert-preview-name") names.push_back(item);
        for (QQuickItem* child : item->childItems()) items.push_back(child);
    }
    ASSERT_EQ(names.size(), 2u);
    for (QQuickItem* name : names) {
        SCOPED_TRACE(name->property("text").toString().toStdString());
        EXPECT_EQ(name->property("lineCount").toInt(), 1);
        EXPECT_DOUBLE_EQ(name->height(), names[0]->height());
    }
    // What followed the line break is drawn too, on the same line.
    const auto tabbed = std::find_if(names.begin(), names.end(), [](QQuickItem* n) {
        return n->property("text").toString().startsWith("10 Tab");
    });
    ASSERT_NE(tabbed, names.end());
    EXPECT_EQ((*tabbed)->property("text").toString(), "10 Tab\tand newline.mp3");
    EXPECT_FALSE((*tabbed)->property("truncated").toBool());
}

// A kind with something to write is a tab stop Space ticks, under a hand,
// drawn as the kit's box; one with nothing is neither; Embed is primary.
TEST_F(PassDialogKeys, TheBakeDialogsKindsByTheKeys) {
    QQuickWindow* w = show(kBake, "BakeDialog", "bake", 520, 340);
    ASSERT_TRUE(w);
    const auto stops = tab_stops(w);
    EXPECT_TRUE(has(stops, "bake-source-0"));
    EXPECT_TRUE(has(stops, "bake-source-1"));
    EXPECT_FALSE(has(stops, "bake-source-2")) << "a kind with nothing to write";
    EXPECT_EQ(check_box_fault(test::find_named(w->contentItem(), "bake-source-box-1"), true), "");
    ASSERT_TRUE(tab_to(w, "bake-source-1"));
    QTest::keyClick(w, Qt::Key_Space);
    test::grab_window(w);
    EXPECT_EQ(fake->property("chosen").toList().at(1).toBool(), false);
    EXPECT_EQ(check_box_fault(test::find_named(w->contentItem(), "bake-source-box-1"), false), "");

    for (int i : {0, 2}) {
        QQuickItem* row = test::find_named(w->contentItem(), "bake-source-" + QString::number(i));
        ASSERT_TRUE(row);
        // What takes a press in the row's middle, and the pointer it shows.
        bool hand = false;
        for (QQuickItem* c : row->childItems())
            // A mouse area's own switch, not the item's, says whether it takes presses.
            if (c->property("enabled").toBool() && c->isVisible() &&
                (c->acceptedMouseButtons() & Qt::LeftButton) &&
                c->contains(c->mapFromItem(row, QPointF(row->width() / 2, row->height() / 2))))
                hand = c->cursor().shape() == Qt::PointingHandCursor;
        EXPECT_EQ(hand, i == 0) << "row " << i;
    }
    QQuickItem* inactive = test::find_named(w->contentItem(), "bake-source-2");
    QTest::mouseClick(w, Qt::LeftButton, {}, centre(inactive));
    EXPECT_EQ(fake->property("chosen").toList().at(2).toBool(), false);

    QQuickItem* embed = test::find_named(w->contentItem(), "bake-embed");
    ASSERT_TRUE(embed);
    EXPECT_EQ(test::find_named(embed, "background")->property("color").value<QColor>(),
              panel_kit::theme_of(embed)->accent());
}

// The repair window's scope buttons are tab stops: Space on Whole Library
// chooses it, Enter on the folder asks for one.
TEST_F(PassDialogKeys, TheRepairScopeByTheKeys) {
    QQuickWindow* w = show(kRepair, "TagRepair", "repair", 760, 560);
    ASSERT_TRUE(w);
    ASSERT_TRUE(tab_to(w, "repair-scope-0"));
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_TRUE(fake->property("wholeLibrary").toBool());
    ASSERT_TRUE(tab_to(w, "repair-scope-1"));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(fake->property("picks").toInt(), 1);
}

}  // namespace
}  // namespace zyv
