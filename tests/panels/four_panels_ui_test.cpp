// The four list panels in one window over a real folder: files made with sox
// (three albums), scanned by the catalogue, played through the player's
// memory output in real time with the plays counted into the history. The
// queue shows the playing line and one heading per album run, the playlists
// panel an open playlist, the history the three short tracks heard first, and
// the bookmarks panel a saved position under the playing track. What each
// shows is checked through the panels' rows and the views' items; screenshots
// are saved under the build folder's screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_kit/kit_test_support.h"
#include "panels/bookmarks/bookmarks_panel.h"
#include "panels/catalogue_for_player.h"
#include "panels/history/history_panel.h"
#include "panels/panels.h"
#include "panels/playlists/playlists_panel.h"
#include "panels/queue/queue_panel.h"
#include "services/player/history.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/player/scrobbler_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using zyv::library::testing_support::run_tool;
using zyv::library::testing_support::TempDir;

bool make_file(const fs::path& path, double seconds,
               const std::vector<std::pair<std::string, std::string>>& tags) {
    std::vector<std::string> args = {"sox", "-n", "-r", "44100", "-c", "2"};
    bool first = true;
    for (const auto& [k, v] : tags) {
        args.push_back(first ? "--comment" : "--add-comment");
        args.push_back(k + "=" + v);
        first = false;
    }
    args.push_back(path.string());
    for (const std::string& a :
         {std::string("synth"), std::to_string(seconds), std::string("sine"), std::string("392")})
        args.push_back(a);
    return run_tool(args);
}

QQuickItem* named(QObject* root, const QString& name) {
    return test::find_named<QQuickItem>(root, name);
}

void save(QQuickWindow* window, const QString& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(dir + "/" + name + ".png"));
}

TEST(FourPanels, QueuePlaylistsHistoryAndBookmarksOverARealFolder) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    struct Album {
        const char* artist;
        const char* name;
        std::vector<double> seconds;
    };
    // The short set plays first and is heard to its end three times; the
    // long first track of Norrsken then plays through the whole test.
    const Album albums[] = {{"Quick Trio", "Short Set", {3, 3, 3}},
                            {"Åsa Ström", "Norrsken", {300, 2, 2}},
                            {"The Twins", "Double", {2, 2}}};
    std::vector<fs::path> files;
    for (const Album& a : albums) {
        const fs::path dir = music / a.name;
        fs::create_directories(dir);
        for (std::size_t n = 1; n <= a.seconds.size(); ++n) {
            const fs::path p = dir / (std::to_string(n) + ".flac");
            ASSERT_TRUE(make_file(p, a.seconds[n - 1],
                                  {{"TITLE", std::string(a.name) + " " + std::to_string(n)},
                                   {"ARTIST", a.artist},
                                   {"ALBUMARTIST", a.artist},
                                   {"ALBUM", a.name},
                                   {"TRACKNUMBER", std::to_string(n)}}));
            files.push_back(p);
        }
    }

    (void)core::testing::temp_home();
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;  // a watched root is scanned at opening
        s.library_exclude.clear();
        s.session.last_scan = 0;
        s.session.continuation = core::ContinuationMode::off;
    });
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto p = catalogue.projection();
            return catalogue.idle() && p && zyv::library::visible_row_count(*p) == files.size();
        },
        60000));
    auto track_of = [&](const fs::path& f) {
        return catalogue.lookup_entry_facts({zyv::library::source_name("local"), f.string(), 0});
    };

    testing::CatalogueForPlayer reads(catalogue);
    const auto reads_handle = std::shared_ptr<services::PlayerCatalog>(&reads, [](auto*) {});
    // Real time, not the faster pump: the scrobbler takes a jump of more than
    // a second between two notifications for a seek, and a loaded machine can
    // hold the UI thread for longer than a second of sound at the pump's pace.
    services::PlayerEnv env;
    env.open_output = services::testing::real_time_output();
    env.library_db = catalogue.db_path();
    env.catalog = reads_handle;
    services::Player player(std::move(env));
    services::History history(catalogue.db_path());
    auto scrobbler = services::testing::scrobbler_for(player, reads_handle);
    QObject::connect(scrobbler.get(), &services::Scrobbler::listen_counted, &history,
                     &services::History::record_play);
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = &catalogue;
    context.player = &player;
    context.history = &history;
    context.selection = &selection;

    // A playlist of one track of each album, opened in its panel.
    auto [made, mix] = catalogue.catalog_create_playlist("Evening Mix");
    ASSERT_TRUE(made);
    std::vector<services::TrackId> mix_tracks;
    for (std::size_t i : {6u, 4u, 0u}) {
        auto id = track_of(files[i]);
        ASSERT_TRUE(id) << files[i];
        mix_tracks.push_back(*id);
    }
    catalogue.catalog_add_to_playlist(mix, mix_tracks);
    zyv::library::TrackLocation long_one{zyv::library::source_name("local"), files[3].string(), 0};
    ASSERT_TRUE(catalogue.catalog_add_bookmark(long_one, 95500, "Bridge", std::nullopt).first);
    ASSERT_TRUE(catalogue.catalog_add_bookmark(long_one, 30000, "", std::nullopt).first);

    queue::QueueConfig qc;
    qc.headers = core::Headers::compact;
    qc.columns = {"number", "name", "artist", "duration"};
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    playlists::PlaylistsConfig pc = playlists::playlists_config_default();
    pc.expanded = {mix};
    playlists::PlaylistsPanel lists(*dock::find_panel_kind("playlists"), context, pc);
    history::HistoryPanel heard(*dock::find_panel_kind("history"), context,
                                history::history_config_default());
    bookmarks::BookmarksPanel marks(*dock::find_panel_kind("bookmarks"), context,
                                    bookmarks::bookmarks_config_default());

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 1400; height: 760
            color: Theme.bgRoot
            property var queuePanel
            property var listsPanel
            property var historyPanel
            property var marksPanel
            function place(source, panel, x, y) {
                const l = loader.createObject(win.contentItem, {x: x, y: y, width: 699, height: 379})
                l.setSource("qrc:/qt/qml/Zyv/Panels/qml/" + source, {panel: panel})
            }
            Component { id: loader; Loader {} }
            Component.onCompleted: {
                place("QueueView.qml", queuePanel, 0, 0)
                place("PlaylistsPanel.qml", listsPanel, 701, 0)
                place("HistoryPanel.qml", historyPanel, 0, 381)
                place("BookmarksView.qml", marksPanel, 701, 381)
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/FourPanels.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"queuePanel", QVariant::fromValue(static_cast<QObject*>(&queue_panel))},
         {"listsPanel", QVariant::fromValue(static_cast<QObject*>(&lists))},
         {"historyPanel", QVariant::fromValue(static_cast<QObject*>(&heard))},
         {"marksPanel", QVariant::fromValue(static_cast<QObject*>(&marks))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(named(root.get(), "history-empty")->isVisible()) << "nothing heard yet";

    std::vector<services::ItemKey> items;
    for (const auto& f : files) items.push_back({f.string(), "local", 0});
    player.play_items(items, 0);

    // Three listens of the short set, newest first, while Norrsken 1 plays.
    ASSERT_TRUE(test::wait_until([&] { return heard.entries().size() == 3; }, 30000)) << [&] {
        // What the player was doing, for a run that never heard three.
        const auto now = player.now_playing();
        return "heard " + std::to_string(heard.entries().size()) + ", playing " +
               std::to_string(player.is_playing()) + ", at " +
               (now ? now->item.path + " " + std::to_string(now->position) + " s" : "nothing");
    }();
    ASSERT_TRUE(test::wait_until([&] {
        return queue_panel.now_playing_row() &&
               queue_panel.now_playing_row()->title == "Norrsken 1" &&
               queue_panel.entries().size() == 4;
    }));
    std::vector<std::string> heard_titles;
    for (const auto& e : heard.entries()) heard_titles.push_back(e.title);
    EXPECT_EQ(heard_titles,
              (std::vector<std::string>{"Short Set 3", "Short Set 2", "Short Set 1"}));

    // The queue: the playing line, then one heading per album run.
    ASSERT_TRUE(test::wait_until([&] { return named(root.get(), "queue-heading0") != nullptr; }));
    EXPECT_TRUE(named(root.get(), "queue-playing")->isVisible());
    std::vector<std::string> queue_shape;
    for (const auto& r : queue_panel.list_rows())
        queue_shape.push_back(r.kind == queue::QueueListRow::Kind::heading
                                  ? "h"
                                  : queue_panel.entries()[r.index].title);
    EXPECT_EQ(queue_shape, (std::vector<std::string>{"h", "Norrsken 2", "Norrsken 3", "h",
                                                     "Double 1", "Double 2"}));
    EXPECT_EQ(named(root.get(), "queue-rows")->property("count").toInt(),
              int(queue_panel.list_rows().size()));

    // The playlists panel: the open playlist's tracks under its heading.
    std::vector<std::string> mix_lines;
    for (std::size_t r = 0; r < lists.lines().size(); ++r)
        if (const auto* e = lists.entry_at(r)) mix_lines.push_back(e->title);
    EXPECT_EQ(mix_lines, (std::vector<std::string>{"Double 1", "Norrsken 2", "Short Set 1"}));
    EXPECT_EQ(named(root.get(), "playlist-rows")->property("count").toInt(),
              int(lists.lines().size()));

    // The history and the bookmarks, drawn.
    EXPECT_FALSE(named(root.get(), "history-empty")->isVisible());
    EXPECT_EQ(named(root.get(), "history-rows")->property("count").toInt(),
              int(heard.lines().size()));
    ASSERT_TRUE(test::wait_until([&] { return named(root.get(), "bookmark-row2") != nullptr; }));
    ASSERT_EQ(marks.groups().size(), 1u);
    EXPECT_TRUE(marks.group_playing(0)) << "the bookmarks' track is the one playing";
    save(window, "four_panels");

    root.reset();  // the views go before the panels they show
}

}  // namespace
}  // namespace zyv::panels
