// The drop overlay of a main window fed real drag events: tracks dragged from
// a track list show the two targets once the pointer moved far enough and
// go to the player from them; over the queue panel, which takes drops
// itself, both tracks and files reach the queue even though the overlay
// held the drag from where it entered. The queue modal, a layer over the
// window too, shows the queue where no queue panel is docked.

// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QTest>

#include <fstream>

#include "app/actions/action_handlers.h"
#include "app/actions/app_actions.h"
#include "app/app_scene.h"
#include "app/keymap/keymap.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/tree/tab_panel.h"
#include "dock/view/dock_view.h"
#include "i18n/locales.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/queue_widget/open_queue.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "window_fixture.h"
#include "window_test_support.h"

namespace zyv::workspace {
namespace {

using namespace testing;

class DropOverlayWindow : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(open(LayoutChoice::empty(), QSize(1200, 700), false));
        // The queue as a tab, a spacer (which takes no drops) beside it.
        add_catalog_panel(*ws, "queue");
        add_catalog_panel(*ws, "spacer");
        settle();
        queue = item_of("queue");
        spacer = item_of("spacer");
        ASSERT_TRUE(queue && spacer);
    }

    QQuickItem* item_of(std::string_view kind) {
        auto found = ws->dock_area()->find_panel(kind);
        return found ? view->panel_item(found->second->panel_id()) : nullptr;
    }
    std::size_t queued() const {
        auto rows = bundle->context().player->queue_view();
        return rows ? rows->first.size() : 0;
    }
    bool overlay_shown() const {
        QQuickItem* overlay = test::find_named(window, "drop-overlay");
        return overlay && overlay->isVisible();
    }

    // One drag: entered at `from`, moved through `path`, dropped at its end.
    void drag(const QPoint& from, const std::vector<QPoint>& path, QMimeData* data,
              const std::function<void(std::size_t)>& after_move = {}) {
        QDragEnterEvent enter(from, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &enter);
        for (std::size_t i = 0; i < path.size(); ++i) {
            QDragMoveEvent move(path[i], Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &move);
            QCoreApplication::processEvents();
            if (after_move) after_move(i);
        }
        QDropEvent drop(QPointF(path.back()), Qt::CopyAction, data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCoreApplication::processEvents();
    }

    static QMimeData* tracks(std::size_t n) {
        std::vector<services::ItemKey> items;
        for (std::size_t i = 0; i < n; ++i)
            items.push_back({"/music/track-" + std::to_string(i) + ".flac", "local", 0});
        auto* data = new QMimeData;
        const auto text = panel_api::encode_track_drag(
            panel_api::make_track_drag("Song", std::move(items), {}));
        data->setData(panel_api::track_drag_mime, QByteArray::fromStdString(text));
        return data;
    }

    QQuickItem* queue = nullptr;
    QQuickItem* spacer = nullptr;
};

TEST_F(DropOverlayWindow, DraggedTracksShowTheTargetsPastTheStartDistanceAndJoinTheQueue) {
    const QPoint start = centre(spacer);
    std::unique_ptr<QMimeData> data(tracks(2));
    QQuickItem* add = nullptr;
    drag(start, {start + QPoint(12, 0), start + QPoint(30, 0)}, data.get(), [&](std::size_t i) {
        // 12 px is a wobble on the row; 30 px is a drag.
        EXPECT_EQ(overlay_shown(), i == 1) << "after move " << i;
        if (i == 1) add = test::find_named(window, "workspace-drop-add-queue");
    });
    ASSERT_TRUE(add);
    // The drop above landed beside the targets; now one on "Add to queue".
    EXPECT_EQ(queued(), 0u);
    const QPoint on_add = centre(add);
    drag(start, {start + QPoint(30, 0), on_add}, data.get());
    EXPECT_FALSE(overlay_shown());
    // The player lists its queue once its engine took the tracks.
    EXPECT_TRUE(test::wait_until([&] { return queued() == 2; })) << queued();
}

TEST_F(DropOverlayWindow, OverTheQueuePanelTheDropReachesTheQueue) {
    const QPoint start = centre(spacer);
    const QPoint over_queue = centre(queue);
    std::unique_ptr<QMimeData> data(tracks(3));
    QQuickItem* area = test::find_named(window, "workspace-drop-area");
    ASSERT_TRUE(area);
    // The targets dim over the queue and stay live beside it.
    auto dims_over_the_queue = [&](std::size_t i) {
        EXPECT_EQ(area->property("passThrough").toBool(), i >= 1) << "after move " << i;
    };
    // Down to the queue's last pixels: the dock is asked at the point in its
    // own frame, under the menubar.
    const QPoint queue_foot = at(queue, 0.5, 1.0) - QPoint(0, 8);
    drag(start, {start + QPoint(30, 0), over_queue, queue_foot}, data.get(), dims_over_the_queue);
    // The queue panel hands them on after the event.
    EXPECT_TRUE(test::wait_until([&] { return queued() == 3; })) << queued();

    // Files from outside enter at the window's edge and go the same way.
    const auto file = dir.path / "song.flac";
    std::ofstream(file) << "not really audio";
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
    drag(QPoint(1, window->height() / 2), {start, over_queue}, &files, dims_over_the_queue);
    EXPECT_TRUE(test::wait_until([&] { return queued() == 4; })) << queued();
}


class QueueModalWindow : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(open(LayoutChoice::empty(), QSize(1000, 700), true));
        install_queue_modal();
    }
    void TearDown() override {
        panels::queue_widget::set_queue_modal({});
        WorkspaceWindowTest::TearDown();
    }
    QQuickItem* modal() const { return test::find_named(window, "workspace-queue-modal"); }
    void open_queue() {
        panels::queue_widget::open_queue(ws->context(), false, ws->window_id());
        ASSERT_TRUE(ws->queue_popover());
        ASSERT_TRUE(test::wait_until(
            [&] { return modal() && test::find_named(modal(), "queue-view") != nullptr; }));
    }
};

// With no queue panel docked, the queue opens over the window, not in a
// window of its own: a 640 x 520 frame on a scrim. A press in the frame
// keeps it; a press on the scrim, or an Escape the list leaves, closes it.
TEST_F(QueueModalWindow, TheQueueOpensOverTheWindowAndClosesFromItsScrimOrEscape) {
    const auto windows = panel_kit::registered_windows().size();
    ASSERT_NO_FATAL_FAILURE(open_queue());
    EXPECT_EQ(panel_kit::registered_windows().size(), windows) << "no queue window opened";
    QQuickItem* frame = test::find_named(modal(), "workspace-queue-frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->size(), QSizeF(640, 520));
    EXPECT_TRUE(save_shot(window, "queue-modal"));

    const QPoint inside = frame->mapToScene(QPointF(320, 260)).toPoint();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, inside);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ws->queue_popover()) << "a press in the frame keeps it";

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(8, window->height() - 8));
    EXPECT_TRUE(test::wait_until([&] { return !ws->queue_popover() && !modal(); }));

    ASSERT_NO_FATAL_FAILURE(open_queue());
    ASSERT_TRUE(test::wait_until([&] {
        QQuickItem* list = test::find_named(modal(), "queue-view");
        return list && list->hasActiveFocus();
    }));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(test::wait_until([&] { return !ws->queue_popover() && !modal(); }));
}

class EmptyWindow : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(open(LayoutChoice::empty(), QSize(1000, 700), true));
    }
};

// The launcher's corner button that opens the welcome window draws its
// icon at 16 px, 4 px in from the button's edges.
TEST_F(EmptyWindow, TheLaunchersWelcomeButtonDrawsItsIconAtSixteenPixels) {
    QQuickItem* button = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        // Its hint names it.
        button = test::find_named(window, "open-welcome-hint");
        return button && button->isVisible();
    }));
    QQuickItem* icon = nullptr;
    for (QQuickItem* child : button->childItems())
        if (child->property("path").toString() == "icons/info.svg") icon = child;
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property("size").toReal(), 16);
    EXPECT_EQ(button->width(), 24);
}

}  // namespace
}  // namespace zyv::workspace
