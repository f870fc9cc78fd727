// The queue and bookmarks panels side by side over a real folder: files made
// with sox (two albums and a file the library does not hold), scanned by the
// catalogue, played through the player's memory output. The queue shows the
// playing line and one heading per album run, the outside file by its tags
// once they are read; the bookmarks panel lists a saved position under its
// track and plays from it. Screenshots are saved beside the test binary.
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
#include "panels/panels.h"
#include "panels/queue/queue_panel.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using zyv::library::testing_support::run_tool;
using zyv::library::testing_support::TempDir;

// Builds one sox command line and returns what run_tool reports for it. There is no input file
// (-n), so the rate and channel options describe the output, and the sound comes from the synth
// effect named after the path.
bool make_file(const fs::path& path, double seconds,
               const std::vector<std::pair<std::string, std::string>>& tags) {
    std::vector<std::string> args = {"sox", "-n", "-r", "44100", "-c", "2"};
    bool first = true;
    for (const auto& [k, v] : tags) {
        // In sox, --comment replaces the default comment and --add-comment appends to it, so only
        // the first tag may use --comment; a later one would drop the tags before it.
        args.push_back(first ? "--comment" : "--add-comment");
        args.push_back(k + "=" + v);
        first = false;
    }
    args.push_back(path.string());
    // The empty string holds the place of the duration. After these four pushes it sits third from
    // the end, so 120 seconds gives "synth 120.000000 sine 330".
    for (const char* a : {"synth", "", "sine", "330"}) args.push_back(a);
    args[args.size() - 3] = std::to_string(seconds);
    return run_tool(args);
}

QQuickItem* named(QObject* root, const QString& name) {
    return test::find_named<QQuickItem>(root, name);
}

// The assertions return from this helper only: a failed screenshot marks the test as failed, but
// the caller carries on with its next step.
void save(QQuickWindow* window, const QString& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(dir + "/" + name + ".png"));
}

TEST(ListWindow, QueueAndBookmarksOverARealFolder) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    // A sibling of the music folder, not a child, so the scan of the library root never counts the
    // guest file.
    const fs::path outside = data.path() / "outside";
    fs::create_directories(music);
    fs::create_directories(outside);
    struct Album {
        const char* artist;
        const char* name;
        int tracks;
    };
    // Filled in play order: Norrsken 1 to 3, then Double 1 and 2. Later steps rely on files[0]
    // being the long track and on the total of five.
    std::vector<fs::path> files;
    for (const Album& a : {Album{"Åsa Ström", "Norrsken", 3}, Album{"The Twins", "Double", 2}}) {
        const fs::path dir = music / a.name;
        fs::create_directories(dir);
        for (int n = 1; n <= a.tracks; ++n) {
            const fs::path p = dir / (std::to_string(n) + ".flac");
            // Only the first file gets 120 seconds, as the list is still empty then. It must be
            // longer than the 95.5 s bookmark and keep playing while the windows are built and
            // checked.
            ASSERT_TRUE(make_file(p, files.empty() ? 120 : 2,
                                  {{"TITLE", std::string(a.name) + " " + std::to_string(n)},
                                   {"ARTIST", a.artist},
                                   {"ALBUMARTIST", a.artist},
                                   {"ALBUM", a.name},
                                   {"TRACKNUMBER", std::to_string(n)}}));
            files.push_back(p);
        }
    }
    const fs::path guest = outside / "guest.flac";
    ASSERT_TRUE(make_file(guest, 2, {{"TITLE", "Guest Song"}, {"ARTIST", "Visitor"}}));

    (void)core::testing::temp_home();
    // The settings must be in place before the catalogue below is constructed, since that opening
    // starts the scan.
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;  // a watched root is scanned at opening
        s.library_exclude.clear();
        s.session.last_scan = 0;
    });
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    // Idle alone is not enough, as it does not show that the files were found; the projection may
    // also still be null. All five rows must be visible before anything plays.
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto p = catalogue.projection();
            return catalogue.idle() && p && zyv::library::visible_row_count(*p) == files.size();
        },
        60000));

    // Declared before the player, so it is destroyed after it. The opener has to be in env before
    // env is moved into the player.
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = catalogue.db_path();
    services::Player player(std::move(env));
    services::Selection selection;
    // Holds plain pointers to the locals above, which therefore have to outlive the panels built
    // from it.
    panel_api::PanelContext context;
    context.library = &catalogue;
    context.player = &player;
    context.selection = &selection;

    std::vector<services::ItemKey> items;
    for (const auto& f : files) items.push_back({f.string(), "local", 0});
    player.play_items(items, 0);
    // The playing entry is not part of upcoming, so five items leave four.
    ASSERT_TRUE(test::wait_until([&] { return player.upcoming().size() == files.size() - 1; }));
    // Same source, path and index as the first queue item, which ties the bookmarks to the playing
    // track.
    zyv::library::TrackLocation first{zyv::library::source_name("local"), files[0].string(), 0};
    // Positions are in milliseconds: 95500 is 95.5 s. The later position is added first, yet the
    // double click below expects it in the last row, so the rows must follow position and not
    // insertion.
    ASSERT_TRUE(catalogue.catalog_add_bookmark(first, 95500, "Bridge", std::nullopt).first);
    ASSERT_TRUE(catalogue.catalog_add_bookmark(first, 30000, "", std::nullopt).first);

    queue::QueueConfig qc;
    qc.headers = core::Headers::compact;
    qc.columns = {"number", "name", "artist", "duration"};
    queue::QueuePanel queue_panel(*dock::find_panel_kind("queue"), context, qc);
    bookmarks::BookmarksPanel marks(*dock::find_panel_kind("bookmarks"), context,
                                    bookmarks::bookmarks_config_default());
    // The folder is dropped rather than the file; the guest is the only file in it.
    queue_panel.drop_paths({outside});

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    // The loaders call setSource on completion, after the initial properties are set, so each view
    // receives its panel from the start. The second begins at 641, leaving a 1 px line of the root
    // colour between them.
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 1200; height: 420
            color: Theme.bgRoot
            property var queuePanel
            property var marksPanel
            Loader {
                width: 640; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/QueueView.qml",
                                                 {panel: win.queuePanel})
            }
            Loader {
                x: 641; width: parent.width - 641; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/BookmarksView.qml",
                                                 {panel: win.marksPanel})
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/ListWindow.qml")));
    // The root is declared after the engine and both panels, so the views are destroyed while
    // those still exist.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"queuePanel", QVariant::fromValue(static_cast<QObject*>(&queue_panel))},
         {"marksPanel", QVariant::fromValue(static_cast<QObject*>(&marks))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // The guest file joins behind the playing entry; its tags arrive later.
    ASSERT_TRUE(test::wait_until([&] {
        // The four upcoming tracks plus the guest make five again, so the size alone proves
        // little; the title at the front shows both the position and the tags that were read.
        const auto& e = queue_panel.entries();
        return e.size() == files.size() && e[0].title == "Guest Song";
    }));
    ASSERT_TRUE(queue_panel.now_playing_row());
    EXPECT_EQ(queue_panel.now_playing_row()->title, "Norrsken 1");
    ASSERT_TRUE(test::wait_until([&] { return named(root.get(), "queue-heading0") != nullptr; }));
    EXPECT_TRUE(named(root.get(), "queue-playing")->isVisible());
    // Counts heading rows by adding each comparison as 0 or 1. Norrsken 1 is playing, so that
    // album's run holds only tracks 2 and 3.
    std::size_t headings = 0;
    for (const auto& r : queue_panel.list_rows())
        headings += r.kind == queue::QueueListRow::Kind::heading;
    EXPECT_EQ(headings, 3u) << "the guest, the rest of Norrsken, Double";
    ASSERT_TRUE(test::wait_until([&] { return named(root.get(), "bookmark-row2") != nullptr; }));
    // Two bookmarks on one track share a single group.
    ASSERT_EQ(marks.groups().size(), 1u);
    EXPECT_TRUE(marks.group_playing(0));
    save(window, "list_window_queue_bookmarks");

    // A double click on the 95.5 s bookmark plays from there.
    QQuickItem* bridge = named(root.get(), "bookmark-row2");
    ASSERT_NE(bridge, nullptr);
    // The event needs window coordinates, so a point inside the row, halfway down, is mapped to
    // the scene first.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier,
                       bridge->mapToScene(QPointF(120, bridge->height() / 2)).toPoint());
    // Playback started at 0, so reaching this range means a seek took place; the 30 s bookmark
    // would fall well below it. The lower bound allows a start 0.1 s early.
    ASSERT_TRUE(test::wait_until([&] {
        auto np = player.now_playing();
        return np && np->position >= 95.4 && np->position < 100;
    }));
    save(window, "list_window_after_bookmark");
}

}  // namespace
}  // namespace zyv::panels
