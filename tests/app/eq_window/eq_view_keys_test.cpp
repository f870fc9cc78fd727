// The equaliser window offscreen, worked by the keyboard and at its least
// size: Tab reaches the tabs and the drop-downs, a control Tab reaches
// scrolls into sight, a drop-down's open list takes the keys and stays
// inside the window with its long entries cut short, and the preset name
// keeps its width in every language.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/autoeq_window/autoeq_window.h"
#include "app/eq_presets/eq_presets.h"
#include "app/eq_window/eq_window.h"
#include "app_view_support.h"
#include "core/settings/paths.h"
#include "i18n/locales.h"
#include "panel_kit/i18n/i18n.h"
#include "services/player/eq_control.h"

namespace zyv {
namespace {

void switch_language(const char* code) {
    i18n::select_locale(std::string(code));
    panel_kit::I18n::follow_language();
}

// By name anywhere in the window, the overlay's popups included.
QQuickItem* named(QQuickWindow* w, const QString& name) {
    QQuickItem* top = w->contentItem();
    while (top->parentItem()) top = top->parentItem();
    return test::find_named<QQuickItem>(top, name);
}

// The name of the control holding the keys: the focused item or the
// nearest named one around it.
std::string focused(QQuickWindow* w) {
    for (QQuickItem* i = w->activeFocusItem(); i; i = i->parentItem())
        if (!i->objectName().isEmpty()) return i->objectName().toStdString();
    return {};
}

QRectF box(QQuickItem* item, QQuickItem* in) {
    return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
}

class EqViewKeys : public ::testing::Test {
protected:
    void SetUp() override {
        switch_language("en-CA");
        services::flatten_eq();
        services::reset_eq_shape();
        engine = test::make_kit_engine();
    }
    void TearDown() override { switch_language("en-CA"); }
    std::unique_ptr<QQuickWindow> show(eq_window::EqWindow& eq, int width, int height) {
        QString errors;
        auto window =
            test::show_app_view(*engine, "EqWindowView", "eq", &eq, width, height, &errors);
        EXPECT_TRUE(window) << errors.toStdString();
        return window;
    }
    // Tab until `name` holds the keys; whether it came round to it.
    static bool tab_to(QQuickWindow* w, const std::string& name) {
        for (int i = 0; i < 60 && focused(w) != name; ++i) QTest::keyClick(w, Qt::Key_Tab);
        return focused(w) == name;
    }
    std::unique_ptr<QQmlEngine> engine;
};

// At the stored 800 x 400 the body scrolls: Tab walks the tabs, the preset
// and analyzer drop-downs and every row, and each control it reaches in the
// body shows whole in it; Enter on the Spatial tab shows that tab.
TEST_F(EqViewKeys, TabReachesTheTabsAndDropDownsAndEachStopShows) {
    eq_window::EqWindow eq({});
    eq.setPresetName("Kept");
    eq.savePreset();
    ASSERT_FALSE(eq.property("presetNames").toStringList().isEmpty());
    auto window = show(eq, 800, 400);
    ASSERT_TRUE(window);
    QQuickWindow* w = window.get();
    QQuickItem* scroller = named(w, "eq-scroll");
    ASSERT_TRUE(scroller);
    ASSERT_GT(scroller->property("contentHeight").toReal(), scroller->height());

    std::vector<std::string> stops;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        test::grab_window(w);
        const std::string name = focused(w);
        if (!stops.empty() && name == stops.front()) break;
        stops.push_back(name);
        QQuickItem* item = w->activeFocusItem();
        if (!scroller->isAncestorOf(item)) continue;
        const QRectF at = box(item, scroller);
        EXPECT_GE(at.top(), -0.5) << name << " is above the scrolled body";
        EXPECT_LE(at.bottom(), scroller->height() + 0.5) << name << " is below the scrolled body";
    }
    for (const char* name : {"eq-tab-0", "eq-tab-1", "eq-preset", "eq-analyzer", "eq-fft"})
        EXPECT_NE(std::find(stops.begin(), stops.end(), std::string(name)), stops.end())
            << name << " is no tab stop";

    ASSERT_TRUE(tab_to(w, "eq-tab-1"));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(eq.property("activeTab").toInt(), 1);
    EXPECT_TRUE(tab_to(w, "eq-convolver-ir"));
    ASSERT_TRUE(tab_to(w, "eq-tab-0"));
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(eq.property("activeTab").toInt(), 0);
    eq.loadPreset("Kept");
    eq.deleteCurrentPreset();
}

// A drop-down's list opened by the keys takes them: Down and Enter choose
// the next entry, Escape closes it, and the keys are back on the field.
TEST_F(EqViewKeys, AnOpenListTakesTheArrowsEnterAndEscape) {
    eq_window::EqWindow eq({});
    eq.setAnalyzer(0);
    auto window = show(eq, 560, 400);
    ASSERT_TRUE(window);
    QQuickWindow* w = window.get();
    QQuickItem* select = named(w, "eq-analyzer");
    ASSERT_TRUE(select && tab_to(w, "eq-analyzer"));
    QTest::keyClick(w, Qt::Key_Space);
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(eq.property("analyzerMode").toInt(), 1) << "Bars, the entry after Wave";
    EXPECT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    EXPECT_EQ(focused(w), "eq-analyzer");

    QTest::keyClick(w, Qt::Key_Return);
    ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
    QTest::keyClick(w, Qt::Key_Up);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
    EXPECT_EQ(eq.property("analyzerMode").toInt(), 1) << "Escape chose nothing";
    EXPECT_EQ(focused(w), "eq-analyzer");
    QTest::keyClick(w, Qt::Key_Tab);
    EXPECT_EQ(focused(w), "eq-fft") << "the keys go on from the field";
    eq.setAnalyzer(0);
}

// At the least size a list opened by a click near the right edge is shifted
// in, and a preset name longer than the list ends in an ellipsis inside it;
// Escape closes it with the keys on its field.
TEST_F(EqViewKeys, AListStaysInsideTheWindowAndCutsLongEntriesShort) {
    eq_window::EqWindow eq({});
    const QString long_name = QString("Long preset ").repeated(14);
    eq.setPresetName(long_name);
    eq.savePreset();
    ASSERT_TRUE(eq.property("presetNames").toStringList().contains(long_name.trimmed()));
    auto window = show(eq, 560, 400);
    ASSERT_TRUE(window);
    QQuickWindow* w = window.get();
    QQuickItem* root = w->contentItem();
    struct Case {
        const char* select;
        int entry;
    };
    const int entry =
        int(eq.property("presetNames").toStringList().indexOf(long_name.trimmed())) + 1;
    for (const Case& c : {Case{"eq-fft", 5}, Case{"eq-preset", entry}}) {
        SCOPED_TRACE(c.select);
        QQuickItem* select = named(w, c.select);
        ASSERT_TRUE(select);
        QTest::mouseClick(
            w, Qt::LeftButton, {},
            select->mapToScene(QPointF(select->width() / 2, select->height() / 2)).toPoint());
        ASSERT_TRUE(test::wait_until([&] { return select->property("opened").toBool(); }));
        test::grab_window(w);
        QQuickItem* list = named(w, "select-list-background");
        QQuickItem* row = named(w, QString("%1-choice-%2").arg(c.select).arg(c.entry));
        ASSERT_TRUE(list && row);
        const QRectF frame = box(list, root);
        EXPECT_GE(frame.left(), 0);
        EXPECT_LE(frame.right(), w->width()) << "past the window's right edge";
        QQuickItem* label = test::find_named<QQuickItem>(row, "label");
        ASSERT_TRUE(label);
        EXPECT_LE(box(label, root).right(), frame.right());
        if (QString(c.select) == "eq-preset") {
            EXPECT_TRUE(label->property("truncated").toBool()) << "the long name is cut short";
        }
        QTest::keyClick(w, Qt::Key_Escape);
        ASSERT_TRUE(test::wait_until([&] { return !select->property("opened").toBool(); }));
        EXPECT_EQ(focused(w), c.select);
        // The next case opens a list of its own.
        list->setObjectName(QString());
    }
    eq.deleteCurrentPreset();
}

// The preset name input is 140 px wide in every language at the window's
// least size, and the row's controls stay inside the window.
TEST_F(EqViewKeys, ThePresetNameKeepsItsWidthAtTheLeastSize) {
    for (const char* language : {"en-CA", "de", "ja"}) {
        SCOPED_TRACE(language);
        switch_language(language);
        eq_window::EqWindow eq({});
        auto window = show(eq, 560, 400);
        ASSERT_TRUE(window);
        QQuickWindow* w = window.get();
        QQuickItem* page = named(w, "eq-page");
        QQuickItem* input = named(w, "eq-preset-name");
        ASSERT_TRUE(page && input);
        EXPECT_DOUBLE_EQ(input->width(), 140);
        // The row's height is its lines': the help line under it stays whole.
        QQuickItem* help = named(w, "eq-help");
        QQuickItem* row = named(w, "eq-presets-row");
        ASSERT_TRUE(help && row);
        EXPECT_LE(box(input, page).bottom(), box(help, page).top());
        EXPECT_GE(help->height(), help->property("contentHeight").toReal() - 0.5);
        EXPECT_LE(box(help, page).bottom(), box(named(w, "eq-plot"), page).top());
        for (const char* name : {"eq-autoeq", "eq-preset", "eq-preset-delete", "eq-preset-name",
                                 "eq-preset-save", "eq-preset-export"}) {
            SCOPED_TRACE(name);
            QQuickItem* item = named(w, name);
            ASSERT_TRUE(item);
            EXPECT_GE(box(item, page).left(), -0.5);
            EXPECT_LE(box(item, page).right(), page->width() + 0.5);
        }
    }
}

// The row around the control holding the keys.
std::string focused_row(QQuickWindow* w) {
    for (QQuickItem* i = w->activeFocusItem(); i; i = i->parentItem())
        if (i->objectName().startsWith("autoeq-row-")) return i->objectName().toStdString();
    return {};
}

// Every change of the AutoEq window makes its rows again: a row button's
// keys stay in that row, on its control now at that place (the other button
// when the pressed one became a badge, the row itself when both are badges),
// with the ring showing.
TEST_F(EqViewKeys, TheAutoEqRowsKeepTheKeysThroughTheirChanges) {
    std::filesystem::create_directories(core::data_dir());
    std::ofstream(core::data_dir() / "autoeq_index.txt")
        << "- [Acme X1](./lab/Acme%20X1) by lab\n- [Bare](./x/Bare) by x\n";
    autoeq_window::AutoEqSource source;
    source.fetch_profile = [](std::string path,
                              std::string name) -> base::Result<net::AutoEqProfile> {
        if (path.starts_with("x/")) return base::fail(std::string("service returned 404"));
        return net::parse_autoeq_profile(name, "Filter 1: ON PK Fc 1000 Hz Gain -3.5 dB\n");
    };
    autoeq_window::AutoEqWindow autoeq(source);
    ASSERT_EQ(autoeq.rows().size(), 2);
    QString errors;
    auto window = test::show_app_view(*engine, "AutoEqView", "autoeq", &autoeq, 560, 680, &errors);
    ASSERT_TRUE(window) << errors.toStdString();
    QQuickWindow* w = window.get();
    const auto state = [&](int row, const char* kind) {
        return autoeq.rows().at(row).toMap().value(kind).toString().toStdString();
    };
    const struct {
        const char* what;
        std::string row;
        const char* control;
        std::function<void()> act;
        std::function<bool()> settled;
        const char* after;
    } cases[] = {
        {"a saved row's Save turns into its badge", "autoeq-row-0", "autoeq-save",
         [&] { QTest::keyClick(w, Qt::Key_Return); }, [&] { return state(0, "save") == "done"; },
         "autoeq-apply"},
        {"a row with nothing left to press holds them itself", "autoeq-row-0", "autoeq-apply",
         [&] { QTest::keyClick(w, Qt::Key_Return); }, [&] { return state(0, "apply") == "done"; },
         "autoeq-row-0"},
        {"a failed Apply comes back", "autoeq-row-1", "autoeq-apply",
         [&] { QTest::keyClick(w, Qt::Key_Space); },
         [&] { return !autoeq.error_text().isEmpty() && state(1, "apply") == "button"; },
         "autoeq-apply"},
        {"another row changes", "autoeq-row-1", "autoeq-save",
         [&] { eq_presets::delete_eq_preset("Acme X1 (lab)"); },
         [&] { return state(0, "save") == "button"; }, "autoeq-save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 20 && (focused(w) != c.control || focused_row(w) != c.row); ++i)
            QTest::keyClick(w, Qt::Key_Tab);
        ASSERT_EQ(focused(w), c.control);
        ASSERT_EQ(focused_row(w), c.row);
        c.act();
        ASSERT_TRUE(test::wait_until(c.settled));
        EXPECT_TRUE(test::wait_until([&] { return focused(w) == c.after; })) << focused(w);
        EXPECT_EQ(focused_row(w), c.row);
        QQuickItem* held = w->activeFocusItem();
        ASSERT_TRUE(held);
        QQuickItem* ring = test::find_named<QQuickItem>(held, "focus-ring");
        EXPECT_TRUE(ring && ring->isVisible()) << "the keys show where they are";
    }
}

}  // namespace
}  // namespace zyv
