// Tracks dragged from the library table onto the queue and onto a playlist,
// through the views on the offscreen platform: a press on a table row hands
// its drag the MIME entry the panel made; that entry, dropped on the queue
// view or on a playlist line, reaches the player's queue or the playlist.
// The platform cannot run a system drag here, so the drop is sent to the
// window as the window system would deliver it.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStyleHints>
#include <QTest>

#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/projection/row_view.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_api/track_ui/track_drag.h"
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

// Sets up a library of four tracks, a player and one PanelContext for the panels, and gives the
// test a window with the three views and a way to drop on it. The test presses table rows, takes
// the payload the press left on the row's drag item, and hands that same payload to drop_on for
// each target. Results are read from the player's upcoming entries and from the catalogue's
// playlist. The catalogue is opened before the player is made, and the window must go before the
// panels it shows.
class TrackDrops : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        // Qt takes the graphics API only before the first window is made, so this comes first. The
        // software renderer needs no GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        LibraryRig::SetUp();
        // Nothing follows the playing track on its own: the queue holds only
        // what the test drops.
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // The outputs take nothing, so p.wav plays through the whole test
        // however long it takes.
        devices.held->store(true);
        write(dir.path / "p.wav", 60);
        const char* titles[] = {"Morning", "Noon", "Evening", "Night"};
        for (int i = 0; i < 4; ++i) {
            const auto path = dir.path / ("t" + std::to_string(i + 1) + ".wav");
            write(path, 2);
            // The ids are kept in the order of the titles, so ids[2] is Evening and ids[3] is
            // Night. Those two share an artist and an album and have the files t3.wav and t4.wav.
            ids.push_back(add({.path = path.string(),
                               .title = titles[i],
                               .artist = i < 2 ? "Ann" : "Bob",
                               .album_artist = i < 2 ? "Ann" : "Bob",
                               .album = i < 2 ? "Blue" : "Green",
                               .track_no = i + 1}));
        }
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db_path();
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
    }
    // Taken down from the users to the used: the window needs its engine, and the player still
    // works with the library database until it is gone.
    void TearDown() override {
        root.reset();
        engine.reset();
        player.reset();
        LibraryRig::TearDown();
    }

    static void write(const std::filesystem::path& path, int seconds) {
        playback::testing::write_wav16(
            path, playback::testing::test_signal(8000 * seconds, 0, 8000), 8000, 2);
    }

    // File names of what is queued behind the playing entry, in playing order. An entry whose item
    // the player cannot give is left out, so the list may be shorter than the queue.
    std::vector<std::string> upcoming_files() {
        std::vector<std::string> out;
        for (const auto& q : player->upcoming())
            if (auto known = player->entry_item(q))
                out.push_back(std::filesystem::path(known->first.path).filename().string());
        return out;
    }

    // Returns null when the QML does not give a window, so the caller has to check before using
    // it.
    QQuickWindow* show(QObject* table, QObject* queue, QObject* lists) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(R"(
            import QtQuick
            Window {
                id: win
                width: 1200; height: 400
                property var tablePanel
                property var queuePanel
                property var listsPanel
                Loader {
                    width: 560; height: parent.height
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml",
                                                     {panel: win.tablePanel})
                }
                Loader {
                    x: 570; width: 300; height: parent.height
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/QueueView.qml",
                                                     {panel: win.queuePanel})
                }
                Loader {
                    x: 880; width: 320; height: parent.height
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/PlaylistsPanel.qml",
                                                     {panel: win.listsPanel})
                }
            }
        )",
                          QUrl("qrc:/zyv-test/TrackDrops.qml"));
        // Initial properties are in place before the Loaders complete and read the panels from the
        // window.
        root.reset(
            component.createWithInitialProperties({{"tablePanel", QVariant::fromValue(table)},
                                                   {"queuePanel", QVariant::fromValue(queue)},
                                                   {"listsPanel", QVariant::fromValue(lists)}}));
        // EXPECT and not ASSERT, since ASSERT may only be used in a function that returns nothing.
        // The null return below does the stopping.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        auto* w = qobject_cast<QQuickWindow*>(root.get());
        if (!w) return nullptr;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    QQuickItem* named(const QString& name) {
        return test::find_named<QQuickItem>(root.get(), name);
    }

    /// The drop of `mime` at `item`'s middle, entering and moving first as a
    /// window system does; whether the drop was taken.
    static bool drop_on(QQuickWindow* w, QQuickItem* item, const QVariantMap& mime,
                        QQuickItem* tint = nullptr, bool* tinted = nullptr) {
        QMimeData data;
        // Each key of the map is a MIME type and each value its text, which goes into the drop as
        // UTF-8 bytes.
        for (auto it = mime.begin(); it != mime.end(); ++it)
            data.setData(it.key(), it.value().toString().toUtf8());
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        // The position is in scene coordinates, which are also the window's, as the events are
        // sent to the window and not to the item.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &enter);
        QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
        // Read between the move and the drop, the only time the hover tint can be seen, as the
        // drop ends it. Without a tint item the answer is false.
        if (tinted) *tinted = tint && tint->isVisible();
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &drop);
        return drop.isAccepted();
    }

    // Declared first and so destroyed last: the audio files stay until the player that may have
    // them open is gone.
    playback::testing::TempDir dir;
    std::vector<services::TrackId> ids;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    // Stands before the player so that it outlives it. The player opens its outputs through an
    // opener made by this object.
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
};

TEST_F(TrackDrops, TableRowsDropOnTheQueueAndBeforeAPlaylistLine) {
    player->play_items({{(dir.path / "p.wav").string(), "local", 0}}, 0);
    ASSERT_TRUE(wait_for([&] { return player->now_playing().has_value(); }));
    auto [ok, road] = catalogue->catalog_create_playlist("Road");
    ASSERT_TRUE(ok);
    // Road starts as Morning, Noon, which gives the later drop a line to land before and one to
    // stay ahead of it.
    catalogue->catalog_add_to_playlist(road, {ids[0], ids[1]});

    library::LibraryPanel table(*dock::find_panel_kind("library"), context, {});
    queue::QueuePanel queue(*dock::find_panel_kind("queue"), context, {});
    playlists::PlaylistsConfig lc = playlists::playlists_config_default();
    playlists::PlaylistsPanel lists(*dock::find_panel_kind("playlists"), context, lc);
    ASSERT_TRUE(wait_for([&] { return table.projection_current(); }));
    auto* w = show(&table, &queue, &lists);
    ASSERT_TRUE(w);

    // Gives the display row of a title, or -1 when no track row has it. Rows that show no track
    // are passed over before the projection is read.
    auto entry_of = [&](const char* title) -> int {
        const auto& t = table.table();
        for (std::size_t i = 0; i < t.entries().size(); ++i)
            if (t.entry_track(i) &&
                zyv::library::track_row(*t.projection, t.entries()[i].value).title == title)
                return int(i);
        return -1;
    };
    const int evening = entry_of("Evening"), night = entry_of("Night");
    ASSERT_GE(evening, 0);
    ASSERT_GE(night, 0);
    auto press = [&](int entry, Qt::KeyboardModifiers mods) {
        QQuickItem* row = named("row-" + QString::number(entry));
        // A failed ASSERT leaves only this lambda, not the test. The selection size checked after
        // the presses stops the test if a click was lost.
        ASSERT_NE(row, nullptr) << entry;
        // Far enough apart in time not to make a double click (which plays).
        QTest::mouseClick(w, Qt::LeftButton, mods,
                          row->mapToScene(QPointF(100, row->height() / 2)).toPoint(),
                          QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    };
    press(night, Qt::NoModifier);
    // Evening is pressed last but stands above Night in the table. The payload must follow the
    // table, while its label names the row that was pressed.
    press(evening, Qt::ControlModifier);
    ASSERT_EQ(table.nav().selection().size(), 2u);
    QQuickItem* proxy = named("row-drag-" + QString::number(evening));
    ASSERT_NE(proxy, nullptr);
    // A copy of the payload, used for each track drop below, so the later drops do not depend on
    // what the row's drag item holds by then.
    const QVariantMap mime = proxy->property("payload").toMap();
    ASSERT_TRUE(mime.contains(panel_api::track_drag_mime)) << "the press readied the drag";
    const auto drag = panel_api::decode_track_drag(
        mime.value(panel_api::track_drag_mime).toString().toStdString());
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->label, "Evening");
    EXPECT_EQ(*drag->track_ids, (std::vector<services::TrackId>{ids[2], ids[3]}));
    QQuickItem* pill = named("drag-pill");
    ASSERT_NE(pill, nullptr);
    EXPECT_TRUE(wait_for([&] { return !pill->property("image").toUrl().isEmpty(); }))
        << "the pill is drawn for the drag";
    // The pressed row's title and how many more go with it: two tracks give "Evening +1".
    EXPECT_EQ(pill->property("label").toString(), "Evening +1");

    // Onto the queue: behind the playing entry, in table order.
    ASSERT_EQ(upcoming_files(), std::vector<std::string>{}) << "nothing queued yet";
    ASSERT_TRUE(drop_on(w, named("queue-view"), mime));
    // The drop being accepted does not mean the queue has been filled yet, so the panel's entries
    // are waited for.
    ASSERT_TRUE(wait_for([&] { return queue.entries().size() == 2; }))
        << testing::PrintToString(upcoming_files());
    EXPECT_EQ(upcoming_files(), (std::vector<std::string>{"t3.wav", "t4.wav"}));
    // A second drop, over the first line, which is tinted while hovered;
    // where it lands in the list does not matter.
    ASSERT_TRUE(wait_for([&] { return named("queue-row1") != nullptr; }));
    QQuickItem* queue_tint = named("queue-drop-tint");
    ASSERT_NE(queue_tint, nullptr);
    EXPECT_FALSE(queue_tint->isVisible());
    bool queue_tinted = false;
    // The same two tracks again: repeats are kept, so the queue grows from 2 to 4 entries.
    ASSERT_TRUE(drop_on(w, named("queue-row0"), mime, queue_tint, &queue_tinted));
    EXPECT_TRUE(queue_tinted);
    EXPECT_FALSE(queue_tint->isVisible()) << "the tint goes with the drop";
    ASSERT_TRUE(wait_for([&] { return queue.entries().size() == 4; }));
    EXPECT_EQ(upcoming_files(), (std::vector<std::string>{"t3.wav", "t4.wav", "t3.wav", "t4.wav"}));

    // Onto Road's Noon line: before it, and the line is tinted while hovered.
    lists.toggle_expanded(road);
    int noon_line = -1;
    ASSERT_TRUE(wait_for([&] {
        // The panel's lines also include playlist headings, for which entry_at gives null. The
        // wait ends only when the line is found and its item exists in the view.
        for (std::size_t r = 0; r < lists.lines().size(); ++r)
            if (auto* e = lists.entry_at(r); e && e->title == "Noon") noon_line = int(r);
        return noon_line >= 0 && named("playlist-track-" + QString::number(noon_line));
    }));
    QQuickItem* line = named("playlist-track-" + QString::number(noon_line));
    // Looked up under the line and not from the root, as other lines may have a tint of the same
    // name.
    QQuickItem* tint = test::find_named<QQuickItem>(line, "playlist-drop-tint");
    ASSERT_NE(tint, nullptr);
    EXPECT_FALSE(tint->isVisible());
    bool tinted = false;
    // Dropping on a line inserts before it: Evening and Night go between Morning and Noon and keep
    // their own order.
    ASSERT_TRUE(drop_on(w, line, mime, tint, &tinted));
    EXPECT_TRUE(tinted);
    // Reads the playlist afresh from the catalogue at each call, so it can be polled until the
    // drop has been stored.
    auto road_titles = [&, road = road] {
        std::vector<std::string> out;
        auto entries = catalogue->catalog_playlist_entries(road);
        for (const auto& e : entries) out.push_back(e.title);
        return out;
    };
    ASSERT_TRUE(wait_for([&] { return road_titles().size() == 4; }));
    EXPECT_EQ(road_titles(), (std::vector<std::string>{"Morning", "Evening", "Night", "Noon"}));

    // What is not a track drag is refused by the playlist lines.
    QVariantMap other{{"text/plain", "Evening"}};
    // After the insert this number may stand for Evening's line instead of Noon's. Either one is a
    // track line of Road and must refuse the drop.
    EXPECT_FALSE(drop_on(w, named("playlist-track-" + QString::number(noon_line)), other));
    root.reset();  // the views go before the panels they show
}

}  // namespace
}  // namespace zyv::panels
