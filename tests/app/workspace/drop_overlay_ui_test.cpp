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
#include "app/startup/later_services.h"
#include "app/workspace/panel_placement.h"
#include "app/workspace/workspace_services.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"
#include "dock/tree/tab_panel.h"
#include "dock/view/dock_view.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_drag.h"
#include "panel_kit/theme/theme.h"
#include "panel_kit/windows/window_registry.h"
#include "panels/playlists/playlists_panel.h"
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
        QDropEvent drop(QPointF(path.back()), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCoreApplication::processEvents();
    }

    static QMimeData* tracks(std::size_t n) {
        std::vector<services::ItemKey> items;
        for (std::size_t i = 0; i < n; ++i)
            items.push_back({"/music/track-" + std::to_string(i) + ".flac", "local", 0});
        auto* data = new QMimeData;
        const auto text =
            panel_api::encode_track_drag(panel_api::make_track_drag("Song", std::move(items), {}));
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
    // A target lights only with the pointer on it: below it, in its column
    // over the spacer (which takes no drop), a drop goes nowhere and nothing
    // may say otherwise.
    QQuickItem* area = test::find_named(window, "workspace-drop-area");
    ASSERT_TRUE(area);
    // "Play now", on its part over the spacer and below it there.
    const QRectF beside = spacer->mapRectToScene(spacer->boundingRect());
    QQuickItem* target = test::find_named(window, "workspace-drop-play-now");
    ASSERT_TRUE(target);
    const QRectF box = target->mapRectToScene(target->boundingRect());
    const int x = int(box.center().x());
    const QPoint on(x, int(std::max(box.top(), beside.top()) + box.bottom()) / 2);
    const QPoint off(x, int(box.bottom() + beside.bottom()) / 2);
    ASSERT_TRUE(box.contains(on) && beside.contains(on) && beside.contains(off) &&
                !box.contains(off));
    drag(start, {start + QPoint(30, 0), off, on, off}, data.get(), [&](std::size_t i) {
        if (i == 0) return;
        ASSERT_FALSE(area->property("passThrough").toBool()) << "after move " << i;
        EXPECT_EQ(target->property("over").toBool(), i == 2) << "after move " << i;
    });
    // Both drops landed beside the targets; now one on "Add to queue".
    EXPECT_EQ(queued(), 0u);
    const QPoint on_add = centre(add);
    drag(start, {start + QPoint(30, 0), on_add}, data.get());
    EXPECT_FALSE(overlay_shown());
    // The player lists its queue once its engine took the tracks.
    EXPECT_TRUE(test::wait_until([&] { return queued() == 2; })) << queued();
}

// A track drag counts its distance from the press it began with: a row
// starts its drag a few pixels past the press, so the drag enters the window
// there, yet 20 px from the press show nothing and 30 px show the targets.
TEST_F(DropOverlayWindow, ATrackDragCountsItsStartDistanceFromThePress) {
    const QPoint press = centre(spacer);
    const QRectF beside = spacer->mapRectToScene(spacer->boundingRect());
    const QPoint nowhere(press.x(), int(beside.bottom()) - 4);  // below the targets
    std::unique_ptr<QMimeData> data(tracks(1));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, press);
    drag(press + QPoint(10, 0), {press + QPoint(20, 0), press + QPoint(30, 0), nowhere}, data.get(),
         [&](std::size_t i) {
             if (i < 2) {
                 EXPECT_EQ(overlay_shown(), i == 1) << (i == 0 ? "20 px" : "30 px");
             }
         });
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, nowhere);
    EXPECT_FALSE(overlay_shown());
    EXPECT_EQ(queued(), 0u) << "the drop below the targets went nowhere";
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

// Live targets are drawn on the menus' opaque ground, also where the
// window's surfaces are translucent: what lies under them does not show
// through "Play now". Dimmed over a panel that takes the drop, they fade.
TEST_F(DropOverlayWindow, LiveTargetsAreOpaqueOverTranslucentSurfaces) {
    design::set_opacity_levels(0.5f, 1.0f);
    struct Restore {
        ~Restore() { design::set_opacity_levels(1.0f, 1.0f); }
    } restore;
    settle();
    const QPoint start = centre(spacer);
    std::unique_ptr<QMimeData> data(tracks(1));
    drag(start, {start + QPoint(30, 0), centre(queue)}, data.get(), [&](std::size_t i) {
        QQuickItem* play = test::find_named(window, "workspace-drop-play-now");
        ASSERT_TRUE(play);
        const auto* theme = panel_kit::theme_of(play);
        ASSERT_TRUE(theme);
        if (i == 0) {
            ASSERT_LT(theme->bgMenu().alpha(), 255) << "the menu token is translucent here";
            EXPECT_EQ(play->property("color").value<QColor>().alpha(), 255);
        } else {
            EXPECT_NEAR(play->property("color").value<QColor>().alphaF(), 0.4, 0.01);
        }
    });
}

// A window over a library of two tracks, with the playlists panel (and a
// playlist, "Road") and a spacer.
class LibraryWindow : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        const auto music = dir.path / "music";
        std::filesystem::create_directories(music);
        services::testing::TempDir tones;
        for (const char* name : {"one.wav", "two.wav"})
            std::filesystem::copy_file(services::testing::make_tone(tones, name, 1), music / name);
        ASSERT_NO_FATAL_FAILURE(
            open(LayoutChoice::empty(), QSize(1200, 700), false, [&](core::Settings& s) {
                s.library_roots = {music};
                s.watch_library = true;  // scanned at opening
                s.library_exclude.clear();
                s.session.last_scan = 0;
            }));
        library = bundle->context().library.data();
        ASSERT_TRUE(library);
        ASSERT_TRUE(test::wait_until([&] {
            auto p = library->projection();
            return library->idle() && p && library::visible_row_count(*p) == 2;
        }));
        auto created = library->catalog_create_playlist("Road");
        ASSERT_TRUE(created.first);
        road = created.second;
        add_catalog_panel(*ws, "playlists");
        add_catalog_panel(*ws, "spacer");
        settle();
        auto found = ws->dock_area()->find_panel("playlists");
        ASSERT_TRUE(found);
        panel = std::dynamic_pointer_cast<panels::playlists::PlaylistsPanel>(found->second);
        ASSERT_TRUE(panel);
        playlists = view->panel_item(panel->panel_id());
        auto spacer_found = ws->dock_area()->find_panel("spacer");
        ASSERT_TRUE(spacer_found);
        spacer = view->panel_item(spacer_found->second->panel_id());
        ASSERT_TRUE(playlists && spacer);
    }
    // The drop area of the heading of the playlist `id`.
    QQuickItem* heading_drop(std::int64_t id) {
        for (std::size_t r = 0; r < panel->lines().size(); ++r)
            if (panel->lines()[r].kind == panels::playlists::LineKind::heading &&
                panel->playlist_id_at(r) == id)
                return test::find_named(playlists, "playlist-drop-" + QString::number(r));
        return nullptr;
    }
    std::vector<services::TrackId> track_ids() const {
        auto p = library->projection();
        return p ? std::vector<services::TrackId>(p->ids.begin(), p->ids.end())
                 : std::vector<services::TrackId>{};
    }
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
        QDropEvent drop(QPointF(path.back()), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &drop);
        QCoreApplication::processEvents();
    }

    services::Library* library = nullptr;
    std::int64_t road = 0;
    std::shared_ptr<panels::playlists::PlaylistsPanel> panel;
    QQuickItem* playlists = nullptr;
    QQuickItem* spacer = nullptr;
};

// Tracks dragged onto a playlist go into it: over the playlists panel the
// targets dim and the line under the pointer takes the drop. Files from
// outside are not the panel's to take: over it the targets stay live.
TEST_F(LibraryWindow, TracksDroppedOnAPlaylistHeadingJoinThatPlaylist) {
    QQuickItem* heading = heading_drop(road);
    ASSERT_TRUE(heading);
    QQuickItem* area = test::find_named(window, "workspace-drop-area");
    ASSERT_TRUE(area);
    const auto ids = track_ids();
    ASSERT_EQ(ids.size(), 2u);
    auto data = std::make_unique<QMimeData>();
    data->setData(panel_api::track_drag_mime,
                  QByteArray::fromStdString(
                      panel_api::encode_track_drag(panel_api::make_track_drag("one", {}, ids))));
    const QPoint start = centre(spacer);
    drag(start, {start + QPoint(30, 0), centre(heading)}, data.get(), [&](std::size_t i) {
        EXPECT_EQ(area->property("passThrough").toBool(), i == 1) << "after move " << i;
    });
    EXPECT_TRUE(test::wait_until([&] { return library->catalog_playlist_track_ids(road) == ids; }));
    EXPECT_EQ(panel_api::drag_in_progress(), panel_api::DragPayload::none) << "the drag ended";

    // The list was loaded again: its lines are new.
    heading = heading_drop(road);
    ASSERT_TRUE(heading);
    QMimeData files;
    files.setUrls(
        {QUrl::fromLocalFile(QString::fromStdString((dir.path / "music" / "one.wav").string()))});
    drag(QPoint(1, window->height() / 2), {start, centre(heading)}, &files, [&](std::size_t i) {
        EXPECT_FALSE(area->property("passThrough").toBool()) << "after move " << i;
    });
    EXPECT_EQ(library->catalog_playlist_track_ids(road), ids) << "files go to the targets";
}

// Alt with a left press on the filter panel's values, then a move, carries
// the panel as it does any other: no value is picked, nothing is filtered.
TEST_F(LibraryWindow, AnAltDragOnTheFilterPanelCarriesItAndPicksNoValue) {
    add_catalog_panel(*ws, "filter");
    settle();
    QQuickItem* value = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        value = test::find_named(window, "filter-value-0-0");
        return value && value->isVisible();
    }));
    auto* query = ws->context().query.data();
    ASSERT_TRUE(query);
    const QPoint from = centre(value);
    QTest::mousePress(window, Qt::LeftButton, Qt::AltModifier, from);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(window, from + QPoint(6 * i, 3 * i));
    EXPECT_TRUE(ws->dock_area()->middle_drag().has_value()) << "the panel is carried";
    EXPECT_FALSE(query->has_values()) << "no value was picked";
    QTest::mouseRelease(window, Qt::LeftButton, Qt::AltModifier, from + QPoint(24, 12));
    settle();
    EXPECT_FALSE(ws->dock_area()->middle_drag().has_value());
    EXPECT_FALSE(query->has_values());

    // Without Alt the same press picks the value.
    value = test::find_named(window, "filter-value-0-0");
    ASSERT_TRUE(value);
    QTest::mouseClick(window, Qt::LeftButton, {}, centre(value));
    EXPECT_TRUE(query->has_values());
}

class QueueModalWindow : public WorkspaceWindowTest {
protected:
    void SetUp() override {
        WorkspaceWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(open(LayoutChoice::empty(), QSize(1000, 700), true));
        startup::later::register_app_action_handlers();  // the application's own wiring
    }
    void TearDown() override {
        panels::queue_widget::set_queue_modal({});
        WorkspaceWindowTest::TearDown();
    }
    QQuickItem* modal() const { return test::find_named(window, "workspace-queue-modal"); }
    void open_queue(bool always_modal = false) {
        panels::queue_widget::open_queue(ws->context(), always_modal, ws->window_id());
        ASSERT_TRUE(ws->queue_popover());
        ASSERT_TRUE(test::wait_until(
            [&] { return modal() && test::find_named(modal(), "queue-view") != nullptr; }));
    }
};

// With no queue panel docked, and always with Always Open as a Modal, the
// queue opens over the window, not in a window of its own: a 640 x 520
// frame on a scrim. A press in the frame keeps it; a press on the scrim, or
// an Escape the list leaves, closes it.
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

    ASSERT_NO_FATAL_FAILURE(open_queue(true));
    EXPECT_EQ(panel_kit::registered_windows().size(), windows);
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

// The launcher's corner button that opens the welcome window is the kit's
// icon action: its icon at 16 px, 6 px in from the button's edges.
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
    EXPECT_EQ(button->width(), 28);
    EXPECT_EQ(button->height(), 28);
}

}  // namespace
}  // namespace zyv::workspace
