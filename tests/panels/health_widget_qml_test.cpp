// The health widget's view offscreen, by objectName: the percentage and its
// colour follow the report, the bare icon when the percentage is off, the
// hover card's five rows, and a press that opens the window only while the
// option is on. Screenshots under ZYV_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

#include "dock/kinds/panel_kinds.h"
#include "library/projection/fixture.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/theme.h"
#include "panels/health_widget/health_widget_panel.h"
#include "panels/panels.h"

namespace zyv::panels::health_widget {
namespace {

using library::testing::make_projection;
using library::testing::Track;

// Each test gets its own engine, root and window. A test first calls show() with a panel, then
// looks items up by objectName and drives them with simulated input.
class HealthQml : public ::testing::Test {
protected:
    // Builds a w by h Window with the widget at its top left, 90 wide and panel_h high, so a point
    // such as (150, 150) lies outside the default 28 high widget. Returns false when the QML
    // cannot be created or the window is not exposed within three seconds, and callers assert on
    // that before touching the window.
    bool show(panel_api::PanelView* panel, int w, int h, int panel_h = 28) {
        engine = std::make_unique<QQmlEngine>();
        install_panels(*engine);
        QString errors;
        root = test::create_qml(
            *engine,
            "import QtQuick\nimport Zyv.Kit\nimport Zyv.Panels\nWindow {\n width: " +
                QByteArray::number(w) + "; height: " + QByteArray::number(h) +
                "\n property alias panel: view.panel\n HealthWidgetPanel {"
                " id: view; width: 90; height: " +
                QByteArray::number(panel_h) + " }\n}",
            &errors);
        EXPECT_TRUE(root) << errors.toStdString();
        if (!root) return false;
        // The view is created without a panel and gets it here through the alias on the Window,
        // because a C++ object cannot be written into the QML text.
        root->setProperty("panel", QVariant::fromValue<QObject*>(panel));
        window = qobject_cast<QQuickWindow*>(root.get());
        window->show();
        return test::wait_until([&] { return window->isExposed(); }, 3000);
    }
    // QTest takes window coordinates, so the item's middle is mapped to the scene. A 90 by 28 item
    // at the origin gives (45, 14).
    QPoint centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Grabs the window even when nothing is saved, so rendering is exercised on every run. The
    // assertion returns from this helper only, and the calling test goes on after it.
    void shot(const char* name) {
        const auto grab = window->grabWindow();
        ASSERT_FALSE(grab.isNull());
        if (const char* keep = std::getenv("ZYV_SHOT_DIR")) grab.save(QString(keep) + "/" + name);
    }

    // Members are destroyed in reverse order, so the root object goes before the engine that made
    // it. The window pointer is the same object as root and owns nothing.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(HealthQml, PercentCardAndClick) {
    // The source captures this variable by reference, so assigning a new projection below changes
    // what the next pass reads.
    std::shared_ptr<const library::Projection> projection;  // none yet
    auto panel = std::make_shared<HealthWidgetPanel>(
        *dock::find_panel_kind("health widget"), panel_api::PanelContext{}, HealthWidgetConfig{},
        [&] { return projection; });
    int opened = 0;
    panel->set_opener([&](const panel_api::PanelContext&) { ++opened; });
    ASSERT_TRUE(show(panel.get(), 200, 200));
    QTest::mouseMove(window, QPoint(150, 150));  // the pointer starts away from the widget
    auto* percent = test::find_named(window, "percent");
    auto* icon = test::find_named(window, "icon");
    ASSERT_TRUE(percent && icon);
    // With no projection the report has no tracks, which counts as 100%. The text is polled
    // because the pass may finish after the view is shown.
    ASSERT_TRUE(test::wait_until([&] { return percent->property("text").toString() == "100%"; }));
    const QColor muted = panel_kit::theme_of(percent)->textMuted();
    EXPECT_EQ(percent->property("color").value<QColor>(), muted) << "an empty library is muted";
    EXPECT_EQ(icon->property("color").value<QColor>(), muted);

    Track complete{
        .id = 1, .title = "t", .artist = "a", .album = "b", .year = 2000, .genre = "Rock"};
    Track no_year = complete;
    no_year.id = 2;
    no_year.year = 0;
    // One of two tracks has all five tags, since a year of 0 counts as missing, which gives 50%.
    projection = std::make_shared<library::Projection>(make_projection({complete, no_year}));
    // Assigning the variable tells the panel nothing. The event starts the delayed new pass, hence
    // the polling.
    panel->on_library_event(services::LibraryEvent::Changed);
    ASSERT_TRUE(test::wait_until([&] { return percent->property("text").toString() == "50%"; }));
    EXPECT_NE(percent->property("color").value<QColor>(), muted);
    shot("health_widget.png");

    auto* card = test::find_named(window, "health-tooltip");
    ASSERT_NE(card, nullptr);
    // The card must be seen hidden first, or its being visible later would not show that hovering
    // opened it.
    QTest::mouseMove(window, QPoint(150, 150));
    ASSERT_TRUE(test::wait_until([&] { return !card->isVisible(); }));
    QTest::mouseMove(window, centre(test::find_named(window, "health-widget")));
    ASSERT_TRUE(test::wait_until([&] { return card->isVisible(); }));
    QQuickItem* year = nullptr;
    // Rows are counted from 0, so row 4 is the year. It is polled because the row may not exist
    // yet when the card turns visible.
    ASSERT_TRUE(test::wait_until([&] {
        year = test::find_named(card, "health-tooltip-row-4");
        return year != nullptr;
    }));
    EXPECT_EQ(test::find_named(year, "missing")->property("text").toString(), "1");
    EXPECT_GE(test::find_named(window, "health-tooltip-view")->width(), 150);
    shot("health_tooltip.png");
    QTest::mouseMove(window, QPoint(150, 150));
    ASSERT_TRUE(test::wait_until([&] { return !card->isVisible(); }));

    QTest::mousePress(window, Qt::LeftButton, {},
                      centre(test::find_named(window, "health-widget")));
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        centre(test::find_named(window, "health-widget")));
    // Checked after both press and release, so the pair must open the window exactly once.
    EXPECT_EQ(opened, 1);
    panel->set_open_on_click(false);
    QTest::mousePress(window, Qt::LeftButton, {},
                      centre(test::find_named(window, "health-widget")));
    QTest::mouseRelease(window, Qt::LeftButton, {},
                        centre(test::find_named(window, "health-widget")));
    EXPECT_EQ(opened, 1) << "a click does nothing while the option is off";
    // Reached by Tab, Enter and Space open the window as a click does.
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(opened, 1) << "no key opens it while the option is off";
    panel->set_open_on_click(true);
    QTest::keyClick(window, Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), "health-widget");
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Space);
    // One opening from the click, one from Enter and one from Space; the click and the Enter made
    // while the option was off added none.
    EXPECT_EQ(opened, 3);

    panel->set_show_percent(false);
    ASSERT_TRUE(test::wait_until([&] { return !percent->isVisible(); }));
    EXPECT_TRUE(icon->isVisible());
}

// The widget is 400 high here, far more than its drawing needs, so a card placed by the panel's
// edges would differ from one placed by the drawing.
TEST_F(HealthQml, CardOpensAtTheDrawingInATallPanel) {
    auto projection = std::make_shared<library::Projection>(make_projection({}));
    auto panel = std::make_shared<HealthWidgetPanel>(
        *dock::find_panel_kind("health widget"), panel_api::PanelContext{}, HealthWidgetConfig{},
        [&] { return projection; });
    ASSERT_TRUE(show(panel.get(), 300, 500, 400));
    auto* card = test::find_named(window, "health-tooltip");
    ASSERT_NE(card, nullptr);
    QTest::mouseMove(window, centre(test::find_named(window, "icon")));
    // A visible card may still have no height, so the wait covers both before its position is
    // compared with the icon's parent item.
    ASSERT_TRUE(test::wait_until([&] { return card->isVisible() && card->height() > 0; }));
    EXPECT_TRUE(test::card_beside_drawing(card, test::find_named(window, "icon")->parentItem()))
        << card->x() << "," << card->y();
}

}  // namespace
}  // namespace zyv::panels::health_widget
