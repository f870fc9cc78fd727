// A real status panel and seek strip arranged through their settings rows'
// editors on the offscreen platform: chips dropped on another chip, a row's
// end, the add-row zone and the pool reach the panel's configuration, and
// the panel redraws each time.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "panel_api/arrangement/arrange_editor.h"
#include "panel_api/windows/panel_window_host.h"
#include "panel_kit/kit_test_support.h"
#include "panels/status/status_pages.h"
#include "panels/status/status_panel.h"
#include "panels/transport/seek/seek_panel.h"

namespace zyv::panels {
namespace {

using status::StatusItem;

// Scene coordinates are the window's own, so the result can be used directly as a mouse position
// in it.
QPoint centre(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

// Presses on one item, moves to another in steps and releases there. The assertions end only this
// helper when an item is missing; the calling test goes on and fails at its next check.
void drag(QQuickItem* from, QQuickItem* to) {
    ASSERT_TRUE(from);
    ASSERT_TRUE(to);
    auto* window = from->window();
    // Rendering the window brings the layout up to date, so the positions read below are those of
    // the present arrangement and not of the one before the last drop.
    window->grabWindow();
    // The press lands 6 px in from the item's left side at half its height. For an item 80 px wide
    // the centre is at 40, and 40 - (40 - 6) = 6.
    const QPoint a = centre(from) - QPoint(int(from->width() / 2) - 6, 0);
    const QPoint b = centre(to);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, a);
    for (int i = 1; i <= 8; ++i) {
        // Eight equal steps, the last exactly on the target. From x = 10 to x = 90 the moves go to
        // 20, 30 and so on up to 90.
        const QPointF at = a + (b - a) * i / 8;
        // A move has no button of its own but reports the left one as held; without that it would
        // be a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
    // Lets work queued by the moves run before the button is released, so the drop meets the state
    // the last move led to.
    QCoreApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, b);
}

TEST(ArrangeStatus, TheEditorOfTheReadoutsRowArrangesTheBar) {
    i18n::select_locale(std::string("en-CA"));
    panel_api::PanelContext none;
    auto bar = std::make_shared<status::StatusPanel>(*dock::find_panel_kind("status"), none,
                                                     status::status_default());
    // The starting order is a premise of the drags below, whose chip names end in a position.
    ASSERT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::count, StatusItem::time}));
    QSignalSpy drawn(bar.get(), &status::StatusPanel::drawn);

    // The settings window's part: an editor from the row, rebuilt from a
    // fresh page after each change as a redraw would.
    auto row = status_page(*bar, {}).front().rows[1];
    // Declared before it is built because the callback refers to it. The callback runs on a later
    // drop, when the pointer is already set.
    std::unique_ptr<panel_api::ArrangeEditorModel> editor;
    editor = std::make_unique<panel_api::ArrangeEditorModel>(
        row.editor, row.catalogue, row.arrangement, row.row_limit,
        [&](panel_api::ArrangeRows rows) {
            // The drop goes first into the panel's configuration. The editor is then given what a
            // fresh page reports, so it shows what the panel accepted and not what was dropped.
            row.set_arrangement(std::move(rows));
            editor->set_rows(status_page(*bar, {}).front().rows[1].arrangement);
        });

    // Comes after the editor, so it is destroyed before it. The context property is a plain
    // pointer that does not own the editor, and the QML must not outlive it.
    QQmlEngine engine;
    panel_api::install_panel_windows(engine);
    // Has to be set before the QML is created, since its bindings look the name up then.
    engine.rootContext()->setContextProperty("readouts", editor.get());
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.PanelApi\n"
                                 "Window { width: 520; height: 300\n"
                                 "ArrangeEditor { width: 500; editor: readouts } }",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    test::grab_window(window);
    // Looks items up anew at each use, because the names carry positions that change with every
    // drop.
    auto named = [&](const char* name) { return test::find_named(root.get(), name); };

    drag(named("status-item-count:0"), named("arrange-end-0"));
    ASSERT_TRUE(test::wait_until([&] { return drawn.size() == 1; }));
    EXPECT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::time, StatusItem::count}));

    // After the first drop time stands at position 0, hence its name here.
    drag(named("status-item-time:0"), named("arrange-pool"));
    ASSERT_TRUE(test::wait_until([&] { return drawn.size() == 2; }));
    EXPECT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::count}));
    // A name without a position is the chip in the pool; those in the row end in a colon and their
    // index.
    EXPECT_TRUE(named("status-item-time")) << "back in the pool";
    root.reset();
}

// The seek strip's pieces row: each drop is one change of the strip's list
// (rows cut at breaks) and one redraw.
TEST(ArrangeStatus, TheEditorOfThePiecesRowArrangesTheSeekStrip) {
    using S = transport::seek::SeekItem;
    i18n::select_locale(std::string("en-CA"));
    panel_api::PanelContext none;
    auto strip = std::make_shared<transport::seek::SeekStripPanel>(
        *dock::find_panel_kind("seek"), none, transport::seek::seek_config_default());
    ASSERT_EQ(strip->config().items, (std::vector<S>{S::elapsed, S::strip, S::ending}));
    QSignalSpy drawn(strip.get(), &transport::seek::SeekStripPanel::drawn);

    // Builds the page again at each call, so the row always reflects the strip's present list.
    const auto pieces_row = [&] {
        return transport::seek::seek_kind_page(*strip, {}).front().rows.front();
    };
    auto row = pieces_row();
    ASSERT_EQ(row.id, "transport-pieces");
    std::unique_ptr<panel_api::ArrangeEditorModel> editor;
    editor = std::make_unique<panel_api::ArrangeEditorModel>(
        row.editor, row.catalogue, row.arrangement, row.row_limit,
        [&](panel_api::ArrangeRows rows) {
            // The row itself is replaced after the change, so the next drop goes through the
            // setter of the newest page. The setter has returned by the time the row holding it is
            // overwritten.
            row.set_arrangement(std::move(rows));
            row = pieces_row();
            editor->set_rows(row.arrangement);
        });

    QQmlEngine engine;
    panel_api::install_panel_windows(engine);
    engine.rootContext()->setContextProperty("pieces", editor.get());
    QString errors;
    auto root = test::create_qml(engine,
                                 "import QtQuick\nimport Zyv.PanelApi\n"
                                 "Window { width: 520; height: 360\n"
                                 "ArrangeEditor { width: 500; editor: pieces } }",
                                 &errors);
    ASSERT_TRUE(root) << errors.toStdString();
    test::grab_window(qobject_cast<QQuickWindow*>(root.get()));
    auto named = [&](const char* name) { return test::find_named(root.get(), name); };

    // The steps form a chain: each starts from the list the one before it left, so they cannot be
    // reordered or removed singly. Strip is dragged from position 0 because the first step moved
    // it there, and ending from position 1 because the second step did.
    const struct {
        const char* what;
        const char* from;
        const char* to;
        // The whole list expected after the drop. A second row is not a nested list but a break_
        // entry: elapsed, strip, break_, ending means two pieces above one.
        std::vector<S> items;
    } steps[] = {
        {"elapsed onto ending: before it", "seek-item-elapsed:0", "seek-item-ending:2",
         {S::strip, S::elapsed, S::ending}},
        {"strip to the row's end", "seek-item-strip:0", "arrange-end-0",
         {S::elapsed, S::ending, S::strip}},
        {"ending to the add-row zone: a second row", "seek-item-ending:1", "add-row",
         {S::elapsed, S::strip, S::break_, S::ending}},
        {"elapsed onto the pool leaves the strip", "seek-item-elapsed:0", "arrange-pool",
         {S::strip, S::break_, S::ending}},
    };
    for (const auto& step : steps) {
        // Counting from the value before the drag ties the redraw to this step, whatever the
        // earlier steps added.
        const auto before = drawn.size();
        drag(named(step.from), named(step.to));
        EXPECT_TRUE(test::wait_until([&] { return drawn.size() == before + 1; })) << step.what;
        EXPECT_EQ(strip->config().items, step.items) << step.what;
    }
    EXPECT_TRUE(named("seek-item-elapsed")) << "back in the pool";
    root.reset();
}

}  // namespace
}  // namespace zyv::panels
