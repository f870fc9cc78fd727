// The lines and search boxes of the track lists and browsers on the
// offscreen platform: the heart and the stars of a queue, history or
// bookmark line take their own presses, not the line's, and Escape in a
// list's search box empties it, then hands the keys back to the list.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "core/store/live_settings.h"
#include "core/store/settings_store.h"
#include "dock/kinds/panel_kinds.h"
#include "library/listens/history_writes.h"
#include "library/source_name.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/art/art_panel.h"
#include "panels/bookmarks/bookmarks_panel.h"
#include "panels/folder_tree/folder_tree_panel.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/history/history_panel.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"
#include "panels/queue/queue_panel.h"
#include "panels/search/search_panel.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

using panel_api::testing::wait_for;

class RowCells : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        // Qt wants the graphics API chosen before the first window is made. The software renderer
        // needs no graphics card, so the windows can be drawn and grabbed on the offscreen
        // platform.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        LibraryRig::SetUp();
        core::update_settings(
            [](core::Settings& s) { s.session.continuation = core::ContinuationMode::off; });
        // The outputs take nothing: the playing file lasts the whole test.
        devices.held->store(true);
        write(dir.path / "p.wav", 60);
        const char* titles[] = {"Morning", "Noon", "Evening", "Night"};
        // The three lists run in step: index 0 is Morning, 1 Noon, 2 Evening and 3 Night. The
        // tests name tracks by this index, while the files and track numbers count from 1.
        for (int i = 0; i < 4; ++i) {
            const auto path = dir.path / ("t" + std::to_string(i + 1) + ".wav");
            write(path, 2);
            paths.push_back(path.string());
            ids.push_back(add({.path = path.string(),
                               .title = titles[i],
                               .artist = "Ann",
                               .album_artist = "Ann",
                               .album = "Blue",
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
    // Taken down from the outside in: the QML objects before the engine that made them, and both
    // before the player that the context points to.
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

    // Takes the bare name of a view and finds its QML among the compiled-in resources; the work is
    // done by the overload below.
    QQuickWindow* show(const char* view, QObject* panel) {
        return show(QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/") + view + ".qml"), panel);
    }
    QQuickWindow* show(const QUrl& view, QObject* panel) {
        // Replaces the engine of an earlier call. Objects made by that engine must be gone by
        // then, so a test that shows several views resets root after each one.
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        // The view is loaded through a Loader so that it gets its panel as an initial property.
        // Its bindings then see the panel from their first evaluation, and a property marked as
        // required is satisfied. The window's own two properties are set while it is created, so
        // they are ready when the Loader completes.
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                id: win
                width: 720; height: 320
                property var thePanel
                property url theView
                Loader {
                    anchors.fill: parent
                    Component.onCompleted: setSource(win.theView, {panel: win.thePanel})
                }
            }
        )"),
                          QUrl("qrc:/zyv-test/RowCells.qml"));
        root.reset(component.createWithInitialProperties(
            {{"thePanel", QVariant::fromValue(panel)}, {"theView", view}}));
        // Not fatal, as this function has to return a pointer. On an error in the QML the message
        // is recorded and null is returned, which the callers check.
        EXPECT_TRUE(root) << component.errorString().toStdString();
        auto* w = qobject_cast<QQuickWindow*>(root.get());
        if (!w) return nullptr;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }

    /// The piece `name` inside the `cell` of the line named `line`, or of
    /// the first line named `line` + n that has that cell.
    QQuickItem* piece(const QString& line, const char* cell, const QString& name) {
        for (int n = -1; n < 8; ++n) {
            auto* l = test::find_named(root.get(), n < 0 ? line : line + QString::number(n));
            auto* c = l ? test::find_named(l, cell) : nullptr;
            if (auto* p = c ? test::find_named(c, name) : nullptr) return p;
        }
        // Null also means that the line is not built yet, so callers ask again in a wait.
        return nullptr;
    }

    playback::testing::TempDir dir;
    std::vector<std::string> paths;
    std::vector<services::TrackId> ids;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    services::testing::MemoryDevices devices;
    // The player, the engine and the root are declared in this order so that they are destroyed in
    // reverse, the same order that TearDown uses.
    std::unique_ptr<services::Player> player;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
};

// The three list panels get the same columns, so that each line has both a heart and a star cell
// to press.
const std::vector<std::string> kColumns{"name", "artist", "rating", "favourite"};

TEST_F(RowCells, AHeartOrAStarPressedInAListLineIsTheCellsNotTheLines) {
    // The queue: the first track playing (it never ends: the outputs take
    // nothing), the fourth after it.
    player->play_items({{paths[0], "local", 0}, {paths[3], "local", 0}}, 0);
    // One of the two entries is playing, so one is left as an ordinary queue line. The view draws
    // the two kinds of line under different names.
    ASSERT_TRUE(wait_for([&] { return player->upcoming().size() == 1; }));
    queue::QueueConfig qc;
    qc.columns = kColumns;
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    // The history: one play of the second track.
    ASSERT_TRUE(zyv::library::record_listen(*catalogue->store(),
                                            {"", "", "", "", paths[1], ids[1], 1700000000}));
    auto hc = history::history_config_default();
    hc.columns = kColumns;
    // Built after the listen was recorded, so the line is there when the panel first reads the
    // history.
    history::HistoryPanel history_panel(*dock::find_panel_kind("history"), context, hc);
    // The bookmarks: one mark in the third track.
    ASSERT_TRUE(catalogue
                    ->catalog_add_bookmark({zyv::library::source_name("local"), paths[2], 0}, 30000,
                                           "Bridge", std::nullopt)
                    .first);
    auto bc = bookmarks::bookmarks_config_default();
    bc.columns = kColumns;
    bookmarks::BookmarksPanel marks_panel(*dock::find_panel_kind("bookmarks"), context, bc);
    // The view goes before the panels it shows, however the test ends.
    struct ViewFirst {
        // TearDown would come too late for this: the panels are locals of the test and are
        // destroyed when its body ends. Declared after them, this object ends first, even when a
        // failed ASSERT returns early.
        std::unique_ptr<QObject>& view;
        ~ViewFirst() { view.reset(); }
    } view_first{root};

    // Each case uses a different track, so a heart or a rating set by one case cannot make another
    // pass.
    const struct {
        const char* view;
        QObject* panel;
        const char* line;
        services::TrackId track;
        std::function<bool()> nothing_selected;
    } cases[] = {
        {"QueueView", &queue_panel, "queue-row", ids[3],
         [&] { return queue_panel.selected().empty(); }},
        {"QueueView", &queue_panel, "queue-playing", ids[0],
         [&] { return queue_panel.selected().empty(); }},
        {"HistoryPanel", &history_panel, "history-row", ids[1],
         [&] { return history_panel.selected().empty(); }},
        {"BookmarksView", &marks_panel, "bookmark-row", ids[2],
         [&] { return marks_panel.selected().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto* window = show(c.view, c.panel);
        ASSERT_TRUE(window);
        // Found afresh each time: the line's cells follow the catalogue.
        auto heart = [&] { return piece(c.line, "cell-favourite", "favourite-cell"); };
        ASSERT_TRUE(wait_for([&] { return heart() != nullptr; }));
        // A point inside the heart's own area, turned into window coordinates, as the mouse events
        // are sent to the window.
        const QPoint at = heart()->mapToScene(QPointF(7, 7)).toPoint();
        QTest::mouseMove(window, at);
        EXPECT_TRUE(wait_for([&] { return heart()->opacity() == 1; })) << "shown on hover";
        // The click may rebuild the line's cells, so an item pointer from before it must not be
        // used after it. The checks that follow look the heart up again.
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(wait_for([&] { return catalogue->catalog_is_favourite(c.track); }))
            << "a press on the hidden heart makes a favourite";
        EXPECT_TRUE(c.nothing_selected()) << "the press was the heart's, not the line's";
        // The bottom right corner of the window, away from the pressed cell, so that hovering can
        // no longer be the reason the heart is drawn.
        QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
        // Tests for null first, since the cell may be missing for a moment while the line is drawn
        // anew.
        EXPECT_TRUE(wait_for([&] { return heart() && heart()->opacity() == 1; }))
            << "a favourite's heart stays without the pointer";

        auto star = [&] {
            return piece(c.line, "cell-rating", "rating-star-" + QString::number(4));
        };
        ASSERT_TRUE(wait_for([&] { return star() != nullptr; }));
        const QPoint on_star = star()->mapToScene(QPointF(7, 7)).toPoint();
        QTest::mouseMove(window, on_star);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, on_star);
        EXPECT_TRUE(wait_for([&] {
            // Ratings run to 100 over five stars, so each star is worth 20 and the fourth gives 4
            // * 20 = 80.
            return catalogue->catalog_ratings_of({c.track})[c.track] == 80;
        })) << "the fourth star rates the track";
        EXPECT_TRUE(c.nothing_selected()) << "the press was the stars', not the line's";
        // The view has to go before the next round, where show() replaces the engine it was made
        // with.
        root.reset();
    }
}

// Escape in a list's own search box never leaves it while it holds text:
// the first empties it (and the list shows everything again), the next
// hands the keys back to the list around it.
// The chip a drag of queue lines carries is drawn over the lines it passes,
// downward as well as upward, and names the dragged entry.
TEST_F(RowCells, AQueueLineDraggedDownCarriesItsChipOverTheLaterLines) {
    player->play_items({{paths[0], "local", 0},
                        {paths[1], "local", 0},
                        {paths[2], "local", 0},
                        {paths[3], "local", 0},
                        {paths[1], "local", 0},
                        {paths[2], "local", 0}},
                       0);
    // The first entry plays, so five lines are listed: row 0 Noon, 1 Evening, 2 Night, 3 Noon and
    // 4 Evening.
    ASSERT_TRUE(wait_for([&] { return player->upcoming().size() == 5; }));
    queue::QueueConfig qc;
    qc.columns = kColumns;
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    struct ViewFirst {
        std::unique_ptr<QObject>& view;
        ~ViewFirst() { view.reset(); }
    } view_first{root};
    auto* window = show("QueueView", &queue_panel);
    ASSERT_TRUE(window);
    // Once the last row exists the lines are built, and the positions read next belong to real
    // items.
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "queue-row4") != nullptr; }));
    auto centre = [](QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    const QPoint from = centre(test::find_named(root.get(), "queue-row0"));
    const QPoint to = centre(test::find_named(root.get(), "queue-row3"));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The pointer moves in eight steps, because one jump may not be taken for a drag. The product
    // is formed before the division, so step 8 gives the full distance and the drag ends exactly
    // on the target.
    for (int step = 1; step <= 8; ++step) QTest::mouseMove(window, from + (to - from) * step / 8);
    // The chip exists without a drag as well and is just hidden, so finding it proves nothing yet;
    // its visibility is what is waited for.
    auto* chip = test::find_named(root.get(), "queue-drag-preview");
    ASSERT_NE(chip, nullptr);
    EXPECT_TRUE(wait_for([&] { return chip->isVisible(); }));
    const QRectF drawn = chip->mapRectToScene(QRectF(0, 0, chip->width(), chip->height()));
    // Two pixels of slack on each side, as the chip's edge and the pointer position are rounded.
    EXPECT_TRUE(drawn.adjusted(-2, -2, 2, 2).contains(to)) << "the chip is at the pointer";
    bool named = false;
    // Searches the items at any depth. An item without a text property gives an empty string,
    // which matches nothing. Noon is the track of row 0, where the drag began.
    for (auto* text : chip->findChildren<QQuickItem*>())
        named |= text->property("text").toString() == "Noon";
    EXPECT_TRUE(named);
    // Its padding, left of its text, shows the chip's own colour, not a line's.
    const QImage image = test::grab_window(window);
    // A point 3 pixels inside the left edge at half height. The grabbed image counts device
    // pixels, so the point is scaled by the window's ratio: at a ratio of 2, scene x = 13 is image
    // x = 26.
    const QPoint padding = (drawn.topLeft() + QPointF(3, drawn.height() / 2)).toPoint() *
                           window->effectiveDevicePixelRatio();
    // The comparison is of a drawn pixel and not of a stacking value: a line painted over the chip
    // would show its own colour here. Transparency is left out of it.
    EXPECT_EQ(image.pixelColor(padding).rgb(), chip->property("color").value<QColor>().rgb());
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_TRUE(wait_for([&] { return !chip->isVisible(); }));
}

// Dragged queue lines move only when released over the list: a release
// over another panel (outside the view), over the playing line, or after
// Escape moves nothing; on a line they go before it, and in the room below
// the lines to the end.
TEST_F(RowCells, DraggedQueueLinesMoveOnlyWhenReleasedOverTheList) {
    player->play_items({{paths[0], "local", 0},
                        {paths[1], "local", 0},
                        {paths[2], "local", 0},
                        {paths[3], "local", 0},
                        {paths[1], "local", 0},
                        {paths[2], "local", 0}},
                       0);
    ASSERT_TRUE(wait_for([&] { return player->upcoming().size() == 5; }));
    // The player's order, and the same once the panel lists it (a drop
    // reads the panel's lines).
    auto order = [&] {
        // Entry ids and not paths, because two of the files are queued twice and their paths could
        // not tell the copies apart.
        std::vector<std::uint64_t> out;
        for (const auto& item : player->upcoming()) out.push_back(item.id);
        return out;
    };
    const auto before = order();
    queue::QueueConfig qc;
    qc.columns = kColumns;
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    struct ViewFirst {
        std::unique_ptr<QObject>& view;
        ~ViewFirst() { view.reset(); }
    } view_first{root};
    auto listed = [&] {
        // What the panel shows, which can lag behind the player. It is compared on the same ids,
        // so the two lists can be checked against one order.
        std::vector<std::uint64_t> out;
        for (const auto& entry : queue_panel.entries()) out.push_back(entry.entry_id);
        return out;
    };
    auto* window = show("QueueView", &queue_panel);
    ASSERT_TRUE(window);
    ASSERT_TRUE(wait_for([&] { return test::find_named(root.get(), "queue-row4") != nullptr; }));
    // Looks the item up by name on each call, since rows can be rebuilt after a move. A missing
    // item is recorded as a failure and gives the point 0, 0.
    auto centre = [&](const char* name) {
        auto* item = test::find_named(root.get(), name);
        EXPECT_NE(item, nullptr) << name;
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint()
                    : QPoint();
    };
    // One whole drag from the middle of a line. Escape is sent while the button is still down, so
    // the release that follows it belongs to a drag already given up.
    auto drag = [&](const char* line, QPoint to, bool escape) {
        const QPoint from = centre(line);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window, from + (to - from) * step / 8);
        if (escape) QTest::keyClick(window, Qt::Key_Escape);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    };
    // The target points are worked out once, before the first drag. They stay right for the later
    // cases because none of these drags may move a line.
    const struct {
        const char* what;
        QPoint to;
        bool escape;
    } stays[] = {
        {"Escape, then a release on a line", centre("queue-row3"), true},
        {"a release beside the view", QPoint(-40, centre("queue-row3").y()), false},
        {"a release under the view", QPoint(centre("queue-row3").x(), window->height() + 40),
         false},
        {"a release on the playing line", centre("queue-playing"), false},
    };
    for (const auto& c : stays) {
        SCOPED_TRACE(c.what);
        drag("queue-row0", c.to, c.escape);
        // Checked straight after the release, without a wait: the chip must be gone whether the
        // drag was dropped outside, refused or given up.
        EXPECT_FALSE(test::find_named(root.get(), "queue-drag-preview")->isVisible());
    }
    // The player takes the moves in order: had one of the above moved, the
    // next order would differ from this one move of the last line.
    drag("queue-row4", centre("queue-row1"), false);
    // With the lines named a b c d e, dropping e on b puts it before b, which gives a e b c d.
    const std::vector<std::uint64_t> moved{before[0], before[4], before[1], before[2], before[3]};
    // Both orders are waited for, because the next drag works from the lines that the panel lists;
    // starting it on the old list would move the wrong entry.
    EXPECT_TRUE(wait_for([&] { return order() == moved && listed() == moved; }));
    auto* list = test::find_named(root.get(), "queue-rows");
    ASSERT_NE(list, nullptr);
    // Four pixels above the lower edge of the list, in the empty part under the rows. The check
    // that follows makes sure the last row does not reach down to it.
    const QPoint below = list->mapToScene(QPointF(list->width() / 2, list->height() - 4)).toPoint();
    ASSERT_LT(centre("queue-row4").y() + 30, below.y()) << "room below the lines";
    drag("queue-row0", below, false);
    // Starting from a e b c d, the first line is dropped below the rest and goes to the end: e b c
    // d a.
    const std::vector<std::uint64_t> last{before[4], before[1], before[2], before[3], before[0]};
    EXPECT_TRUE(wait_for([&] { return order() == last; }));
}

// A playlists list that follows the player opens with the playing line in
// view, however far down its playlist it lies.
TEST_F(RowCells, APlaylistsListMadeWhilePlayingOpensOnThePlayingLine) {
    player->play_items({{paths[3], "local", 0}}, 0);
    // The track plays before the panel is made, so the panel gets no change of track to react to
    // and has to find the line when it opens.
    ASSERT_TRUE(wait_for([&] { return player->now_playing().has_value(); }));
    auto [ok, road] = catalogue->catalog_create_playlist("Road");
    ASSERT_TRUE(ok);
    // Favourites, Road, 39 other tracks, then the playing one at line 41.
    std::vector<services::TrackId> entries;
    for (int i = 0; i < 13; ++i) entries.insert(entries.end(), {ids[0], ids[1], ids[2]});
    entries.push_back(ids[3]);
    catalogue->catalog_add_to_playlist(road, entries);
    auto pc = playlists::playlists_config_default();
    pc.expanded = {road};
    pc.follow_playing = true;
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, pc);
    ASSERT_TRUE(show("PlaylistsPanel", &panel));
    auto* list = test::find_named(root.get(), "playlist-rows");
    ASSERT_NE(list, nullptr);
    // The line may not be built while it lies far outside the view, and a built one may still be
    // scrolled out of sight. So the test asks for the item and then for its whole height to lie
    // within the list.
    auto in_view = [&] {
        auto* line = test::find_named(root.get(), "playlist-track-41");
        if (!line || !line->isVisible()) return false;
        const QRectF at = line->mapRectToItem(list, QRectF(0, 0, line->width(), line->height()));
        return at.top() >= 0 && at.bottom() <= list->height();
    };
    EXPECT_TRUE(wait_for(in_view));
}

// A playlist line gives its rating cell the width of the look in force: the
// numeric label and bar fit their cell (laid out at the five stars' width they
// ran over the heart beside them) and a press on the last segment rates 100.
TEST_F(RowCells, APlaylistLinesRatingCellHoldsTheNumericBar) {
    // The rating style is shared by the whole process. The guard is declared before the style is
    // changed and restores the stars even when a failed ASSERT leaves the test early.
    struct StarsBack {
        ~StarsBack() { core::set_rating_style(core::RatingStyle::stars); }
    } back;
    core::set_rating_style(core::RatingStyle::numeric);
    auto [ok, road] = catalogue->catalog_create_playlist("Road");
    ASSERT_TRUE(ok);
    catalogue->catalog_add_to_playlist(road, {ids[1]});
    auto pc = playlists::playlists_config_default();
    pc.expanded = {road};
    playlists::PlaylistsPanel panel(*dock::find_panel_kind("playlists"), context, pc);
    struct ViewFirst {
        std::unique_ptr<QObject>& view;
        ~ViewFirst() { view.reset(); }
    } view_first{root};
    auto* window = show("PlaylistsPanel", &panel);
    ASSERT_TRUE(window);
    QQuickItem* last = nullptr;
    // The pointer is set inside the wait, so after success it is the item that was found and not a
    // second lookup.
    ASSERT_TRUE(wait_for([&] {
        last = piece("playlist-track-", "cell-rating", "rating-segment-20");
        return last != nullptr;
    }));
    // Climbs from the segment to the cell that holds it, so the cell measured is sure to be that
    // of the same line. It ends on null if no parent has the name.
    QQuickItem* cell = last;
    while (cell && cell->objectName() != "cell-rating") cell = cell->parentItem();
    ASSERT_NE(cell, nullptr);
    // Right edges are compared in scene coordinates, as the segment, the label and the cell have
    // different parents.
    auto right_of = [](QQuickItem* item) { return item->mapToScene({item->width(), 0}).x(); };
    // Half a pixel is allowed for rounding in the layout.
    EXPECT_LE(right_of(last), right_of(cell) + 0.5) << "the bar ends inside its cell";
    auto* label = test::find_named(cell, "rating-label");
    ASSERT_NE(label, nullptr);
    EXPECT_GE(last->mapToScene({0, 0}).x(), right_of(label) + 8) << "beside its label";
    // A bar squeezed to nothing would also end inside its cell, so the width of a single segment
    // is checked as well.
    EXPECT_GT(last->width(), 2) << "the bar keeps room for its twenty segments";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      last->mapToScene({last->width() / 2, last->height() / 2}).toPoint());
    // Twenty segments share the range up to 100, so each is worth 5 and the last one gives 20 * 5
    // = 100.
    EXPECT_TRUE(wait_for([&] { return catalogue->catalog_ratings_of({ids[1]})[ids[1]] == 100; }));
}

// The panels are built once and shown one after another, each in a window of its own. Every round
// types two letters, presses Escape twice, and follows both the text that the panel applies and
// the item that has the keys.
TEST_F(RowCells, EscapeEmptiesAListsSearchBoxThenLeavesIt) {
    queue::QueueConfig qc;
    qc.search = true;
    qc.query_source = core::QuerySource::local;
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    auto hc = history::history_config_default();
    hc.search = true;
    hc.query_source = core::QuerySource::local;
    history::HistoryPanel history_panel(*dock::find_panel_kind("history"), context, hc);
    auto pc = playlists::playlists_config_default();
    pc.search = true;
    pc.query_source = core::QuerySource::local;
    playlists::PlaylistsPanel lists_panel(*dock::find_panel_kind("playlists"), context, pc);
    auto fc = folder_tree::folder_tree_config_default();
    fc.search = true;
    fc.query_source = core::QuerySource::local;
    folder_tree::FolderTreePanel tree_panel(*dock::find_panel_kind("folder tree"), context, fc);
    grid::GridConfig gc;
    gc.search = true;
    gc.query_source = core::QuerySource::local;
    grid::GridPanel grid_panel(*dock::find_panel_kind("album grid"), context, gc);
    art::ArtConfig ac;
    ac.search = true;
    ac.query_source = core::QuerySource::local;
    art::ArtPanel shelf_panel(*dock::find_panel_kind("art view"), context, ac);
    library::LibraryConfig lc;
    lc.search = true;
    lc.query_source = core::QuerySource::local;
    library::LibraryPanel table_panel(*dock::find_panel_kind("library"), context, lc);
    // This panel gets an empty configuration: its box is there without being switched on, unlike
    // in the panels above.
    search::SearchPanel search_panel(*dock::find_panel_kind("search"), context, {});
    struct ViewFirst {
        std::unique_ptr<QObject>& view;
        ~ViewFirst() { view.reset(); }
    } view_first{root};

    const struct {
        // The common base of the panels, which gives the address of each one's view, so the loop
        // needs no view names.
        panel_api::PanelView* panel;
        const char* field;
        std::function<QString()> text;  // the search text the panel applies
    } cases[] = {
        {&queue_panel, "queue-search", [&] { return queue_panel.search_text(); }},
        {&history_panel, "history-search",
         [&] { return history_panel.property("searchText").toString(); }},
        {&lists_panel, "playlists-search-input",
         [&] { return lists_panel.property("searchText").toString(); }},
        {&tree_panel, "folder-tree-search",
         [&] { return tree_panel.property("searchText").toString(); }},
        {&grid_panel, "wall-search",
         [&] { return grid_panel.wall()->property("searchText").toString(); }},
        {&shelf_panel, "art-search", [&] { return shelf_panel.property("searchText").toString(); }},
        {&table_panel, "library-search",
         [&] { return QString::fromStdString(table_panel.search_box()->text()); }},
        {&search_panel, "search-input", [&] { return search_panel.text(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* window = show(c.panel->view_source(), c.panel);
        ASSERT_TRUE(window);
        // An item gets active focus just in an active window, so the keys sent below would miss
        // the box without this.
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QQuickItem* field = nullptr;
        // The field is looked up until it is there and visible, as an item that is not shown yet
        // could not take the focus.
        ASSERT_TRUE(wait_for([&] {
            field = test::find_named(root.get(), c.field);
            return field && field->isVisible();
        }));
        // Empty, the lists' boxes show the kit field's hint (the walls' and
        // the table's boxes draw their own).
        const bool list_box = c.panel == &queue_panel || c.panel == &history_panel ||
                              c.panel == &lists_panel || c.panel == &tree_panel;
        if (list_box) {
            EXPECT_FALSE(field->property("placeholderText").toString().isEmpty()) << "a hint";
        }
        field->forceActiveFocus();
        ASSERT_TRUE(wait_for([&] { return field->hasActiveFocus(); }));
        QTest::keyClick(window, Qt::Key_Z);
        QTest::keyClick(window, Qt::Key_Q);
        // Checks the panel's text and not the field's, and waits for it, since a panel may apply
        // typed text after a short delay. The letters are small because no Shift is sent.
        ASSERT_TRUE(wait_for([&] { return c.text() == "zq"; }));
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(wait_for([&] { return c.text().isEmpty(); })) << "the first Escape empties";
        EXPECT_TRUE(field->hasActiveFocus()) << "and the keys stay in the box";
        // The panel's text and the field's are separate values, so an emptied search could still
        // leave the letters on screen.
        EXPECT_EQ(field->property("text").toString(), "");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(field->hasActiveFocus()) << "the next one leaves the box";
        // It is not enough that the box loses the keys: an item inside the window has to receive
        // them. The window's content item is not its own ancestor, so focus falling back to it
        // does not count.
        auto* now = window->activeFocusItem();
        EXPECT_TRUE(now && now != field && window->contentItem()->isAncestorOf(now))
            << "for the list's own keys";
        // The view is destroyed before the next round makes a new engine, while its panel lives on
        // to the end of the test.
        root.reset();
    }
}

}  // namespace
}  // namespace zyv::panels
