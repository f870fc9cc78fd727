// A real status panel arranged through its settings row's editor on the
// offscreen platform: a readout dragged to the row's end and one dropped on
// the pool reach the panel's configuration, and the panel redraws each time.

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

namespace zyv::panels {
namespace {

using status::StatusItem;

QPoint centre(QQuickItem* item) {
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

void drag(QQuickItem* from, QQuickItem* to) {
    ASSERT_TRUE(from);
    ASSERT_TRUE(to);
    auto* window = from->window();
    window->grabWindow();
    const QPoint a = centre(from) - QPoint(int(from->width() / 2) - 6, 0);
    const QPoint b = centre(to);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, a);
    for (int i = 1; i <= 8; ++i) {
        const QPointF at = a + (b - a) * i / 8;
        QMouseEvent move(QEvent::MouseMove, at, window->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &move);
    }
    QCoreApplication::processEvents();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, b);
}

TEST(ArrangeStatus, TheEditorOfTheReadoutsRowArrangesTheBar) {
    i18n::select_locale(std::string("en-CA"));
    panel_api::PanelContext none;
    auto bar = std::make_shared<status::StatusPanel>(*dock::find_panel_kind("status"), none,
                                                     status::status_default());
    ASSERT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::count, StatusItem::time}));
    QSignalSpy drawn(bar.get(), &status::StatusPanel::drawn);

    // The settings window's part: an editor from the row, rebuilt from a
    // fresh page after each change as a redraw would.
    auto row = status_page(*bar, {}).front().rows[1];
    std::unique_ptr<panel_api::ArrangeEditorModel> editor;
    editor = std::make_unique<panel_api::ArrangeEditorModel>(
        row.editor, row.catalogue, row.arrangement, row.row_limit,
        [&](panel_api::ArrangeRows rows) {
            row.set_arrangement(std::move(rows));
            editor->set_rows(status_page(*bar, {}).front().rows[1].arrangement);
        });

    QQmlEngine engine;
    panel_api::install_panel_windows(engine);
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
    auto named = [&](const char* name) { return test::find_named(root.get(), name); };

    drag(named("status-item-count:0"), named("arrange-end-0"));
    ASSERT_TRUE(test::wait_until([&] { return drawn.size() == 1; }));
    EXPECT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::time, StatusItem::count}));

    drag(named("status-item-time:0"), named("arrange-pool"));
    ASSERT_TRUE(test::wait_until([&] { return drawn.size() == 2; }));
    EXPECT_EQ(bar->config().items, (std::vector<StatusItem>{StatusItem::count}));
    EXPECT_TRUE(named("status-item-time")) << "back in the pool";
    root.reset();
}

}  // namespace
}  // namespace zyv::panels
