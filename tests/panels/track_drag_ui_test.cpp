// A real drag on a real window system: a row pressed in the library table
// and dragged with the pointer onto the queue view reaches the player's
// queue, and onto a playlist's heading the end of that playlist, through the
// system's drag (which the offscreen platform cannot run); a row of a
// selection of several carries them all.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/projection/row_view.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"
#include "panels/queue/queue_panel.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

// Builds a small library of two tracks, a player on in-memory outputs and three panels that share
// one PanelContext, then shows the panels' views side by side in one window. The helper writes the
// audio files, and the test presses, moves and releases the mouse on the table. What the drops did
// is read back from the queue panel and the catalogue, not from the views. The three drags build
// on each other: the queue holds one entry after the first and three after the last.
void write(const std::filesystem::path& path, int seconds) {
    playback::testing::write_wav16(path, playback::testing::test_signal(8000 * seconds, 0, 8000),
                                   8000, 2);
}

class TrackDrag : public panel_api::testing::LibraryRig {};

TEST_F(TrackDrag, ThePointerCarriesTableRowsOntoTheQueue) {
    // With continuation on, the player could add tracks of its own, and the queue sizes waited for
    // below would no longer count only the drops.
    core::update_settings(
        [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
    playback::testing::TempDir dir;
    // A minute of sound, so that this entry is still playing while the drags run. It is not added
    // to the library and so has no row in the table.
    write(dir.path / "p.wav", 60);
    for (int i = 1; i <= 2; ++i) {
        const auto path = dir.path / ("t" + std::to_string(i) + ".wav");
        write(path, 2);
        add({.path = path.string(),
             .title = i == 1 ? "Morning" : "Noon",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Blue",
             .track_no = i,
             .extra = {}});
    }
    open_catalogue();
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = catalogue.get();
    context.query = &query;
    context.selection = &selection;
    // Declared before the player, which opens its outputs through it, and so destroyed after it.
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    // The queue panel lists what comes behind the playing entry. With this one playing, the first
    // dropped track makes its size 1.
    player.play_items({{(dir.path / "p.wav").string(), "local", 0}}, 0);
    ASSERT_TRUE(wait_for([&] { return player.now_playing().has_value(); }));

    auto [made, road] = catalogue->catalog_create_playlist("Road");
    ASSERT_TRUE(made);
    library::LibraryPanel table(*dock::find_panel_kind("library"), context, {});
    queue::QueuePanel queue(*dock::find_panel_kind("queue"), context, {});
    playlists::PlaylistsPanel lists(*dock::find_panel_kind("playlists"), context,
                                    playlists::playlists_config_default());
    // The rows come from a query that finishes on its own time. Looking for Morning's row before
    // that could find nothing.
    ASSERT_TRUE(wait_for([&] { return table.projection_current(); }));

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        Window {
            id: win
            width: 1200; height: 360
            property var tablePanel
            property var queuePanel
            property var listsPanel
            Loader {
                width: 560; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml",
                                                 {panel: win.tablePanel})
            }
            Loader {
                x: 580; width: 320; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/QueueView.qml",
                                                 {panel: win.queuePanel})
            }
            Loader {
                x: 910; width: 290; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/PlaylistsPanel.qml",
                                                 {panel: win.listsPanel})
            }
        }
    )",
                      QUrl("qrc:/zyv-test/TrackDragUi.qml"));
    // The panels go in as initial properties, so they are set before each Loader's onCompleted
    // reads them from the window.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"tablePanel", QVariant::fromValue(static_cast<QObject*>(&table))},
         {"queuePanel", QVariant::fromValue(static_cast<QObject*>(&queue))},
         {"listsPanel", QVariant::fromValue(static_cast<QObject*>(&lists))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* w = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    int morning = -1;
    const auto& t = table.table();
    // Entries can also be group headers or dividers, so a row is asked for its track before its
    // title is read. The index found is the display row, which is the number in the item's name.
    for (std::size_t i = 0; i < t.entries().size(); ++i)
        if (t.entry_track(i) &&
            zyv::library::track_row(*t.projection, t.entries()[i].value).title == "Morning")
            morning = int(i);
    ASSERT_GE(morning, 0);
    QQuickItem* row = test::find_named<QQuickItem>(root.get(), "row-" + QString::number(morning));
    ASSERT_NE(row, nullptr);
    // A point 100 pixels into the row, in window coordinates. Each later drag starts from this
    // same point.
    const QPoint from = row->mapToScene(QPointF(100, row->height() / 2)).toPoint();

    // The system drag runs its own loop once the pointer has moved far
    // enough, from inside one step; each step is a new timer so that the
    // next one still fires in that loop.
    auto drag_to = [&](QQuickItem* target) {
        const QPoint to =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        int steps = 0;
        bool released = false;
        // Captures itself by reference to set the next timer, so it has to live until the button
        // is released. That is why drag_to waits for the flag before it returns.
        std::function<void()> step = [&] {
            ++steps;
            if (steps <= 12) {
                // The timer is set before the move because the move may enter the drag's own loop
                // and not return until the release. Set afterwards, the next step would never
                // come.
                QTimer::singleShot(30, step);
                // Ten steps cover the distance: step 3 is three tenths of the way. Steps 11 and 12
                // stay on the target, and step 13 releases the button there.
                QTest::mouseMove(w, from + (to - from) * std::min(steps, 10) / 10);
            } else {
                QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
                released = true;
            }
        };
        // The delay passes before the press and is longer than the double-click interval, so the
        // press does not pair with an earlier one.
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from,
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        QTimer::singleShot(30, step);
        return wait_for([&] { return released; });
    };
    ASSERT_TRUE(drag_to(test::find_named<QQuickItem>(root.get(), "queue-view")));
    ASSERT_TRUE(wait_for([&] { return queue.entries().size() == 1; }));
    EXPECT_EQ(queue.entries()[0].title, "Morning");

    QQuickItem* heading = test::find_named<QQuickItem>(root.get(), "playlist-head-1");
    ASSERT_NE(heading, nullptr);
    ASSERT_TRUE(drag_to(heading));
    // The new name in the capture is needed because road is a structured binding, which a lambda
    // could not capture directly before C++20.
    ASSERT_TRUE(wait_for(
        [&, road = road] { return catalogue->catalog_playlist_entries(road).size() == 1; }));
    EXPECT_EQ(catalogue->catalog_playlist_entries(road)[0].title, "Morning");

    // With Noon selected too, Morning's press carries both, in row order.
    QQuickItem* noon = nullptr;
    // There are only two tracks, so the track row that is not Morning must be Noon.
    for (std::size_t i = 0; i < t.entries().size() && !noon; ++i)
        if (i != std::size_t(morning) && t.entry_track(i))
            noon = test::find_named<QQuickItem>(root.get(), "row-" + QString::number(i));
    ASSERT_NE(noon, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier,
                      noon->mapToScene(QPointF(100, noon->height() / 2)).toPoint(),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    ASSERT_EQ(table.nav().selection().size(), 2u);
    ASSERT_TRUE(drag_to(test::find_named<QQuickItem>(root.get(), "queue-view")));
    // One entry from the first drag plus the two carried now. Morning is queued a second time, as
    // a track already in the queue is not skipped.
    ASSERT_TRUE(wait_for([&] { return queue.entries().size() == 3; }));
    EXPECT_EQ(queue.entries()[1].title, "Morning");
    EXPECT_EQ(queue.entries()[2].title, "Noon");
    EXPECT_EQ(table.nav().selection().size(), 2u) << "a drag keeps the selection";
    // The window goes first, while the engine and the panels its views point to still exist.
    root.reset();
}

}  // namespace
}  // namespace zyv::panels
