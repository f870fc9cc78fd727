// The library, filter and search panels in one window over a real folder:
// about 200 generated files (several albums, one on two discs, non-ASCII
// tags, one untagged) scanned by the catalogue. Album blocks, disc dividers
// and the default columns show; a double click plays through the player's
// memory output and tints the playing row; typing a search and picking an
// artist narrow the table. Screenshots are saved beside the test binary.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QTest>

#include <future>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/filter/filter_panel.h"
#include "panels/library/library_panel.h"
#include "panels/panels.h"
#include "panels/search/search_panel.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using zyv::library::testing_support::run_tool;
using zyv::library::testing_support::TempDir;

// One file to generate: where it goes and the metadata pairs it gets, in the order they are passed
// on. An empty list of tags is how the untagged file is described.
struct Tagged {
    fs::path path;
    std::vector<std::pair<std::string, std::string>> tags;
};

// Builds one ffmpeg command that synthesises 1.2 seconds of a 330 Hz sine and hands back
// run_tool's result. The calls run eight at a time, so -nostdin keeps the processes off the shared
// input; -y replaces a file already there instead of asking.
bool make_file(const Tagged& t) {
    std::vector<std::string> args = {"ffmpeg", "-nostdin", "-loglevel",
                                     "error",  "-y",       "-f",
                                     "lavfi",  "-i",       "sine=frequency=330:duration=1.2"};
    for (const auto& [k, v] : t.tags) {
        args.push_back("-metadata");
        args.push_back(k + "=" + v);
    }
    // ffmpeg applies options to the output that follows them, so the path has to come after the
    // -metadata pairs.
    args.push_back(t.path.string());
    return run_tool(args);
}

// Describes the files and creates their folders, but writes no audio; make_file does that later.
// The count is 12 + 20 + 10 + 9 for the named albums, 15 x 10 for the numbered ones and 1
// untagged: 202, just over the 200 the test demands.
std::vector<Tagged> library_files(const fs::path& music) {
    std::vector<Tagged> out;
    auto album = [&](const std::string& artist, const std::string& name, const std::string& genre,
                     int year, int tracks, int discs) {
        const fs::path dir = music / (artist + " - " + name);
        fs::create_directories(dir);
        for (int d = 1; d <= discs; ++d)
            for (int n = 1; n <= tracks; ++n) {
                Tagged t;
                // The disc is part of the file name, as both discs share one folder: without it
                // d1-7.flac and d2-7.flac would be the same file.
                t.path = dir / ("d" + std::to_string(d) + "-" + std::to_string(n) + ".flac");
                t.tags = {{"title", name + " " + std::to_string(d) + "." + std::to_string(n)},
                          {"artist", artist},
                          {"album_artist", artist},
                          {"album", name},
                          {"genre", genre},
                          {"date", std::to_string(year)},
                          {"track", std::to_string(n)}};
                // A disc tag is written for the two-disc album alone, which is why the test can
                // expect exactly two dividers in the whole table.
                if (discs > 1) t.tags.push_back({"disc", std::to_string(d)});
                out.push_back(std::move(t));
            }
    };
    album("Åsa Ström", "Norrsken över sjön", "Folk", 2011, 12, 1);
    // Ten tracks on each of two discs: the 20 rows the search for "double" waits for. Åsa Ström's
    // album has 12 tracks, a number no other artist has, so the filter step can tell its result by
    // the count.
    album("The Twins", "Double Feature", "Rock", 1998, 10, 2);
    album("山田太郎", "東京の夜", "Jazz", 2003, 10, 1);
    album("Zoë Ça", "Fête", "Pop", 2019, 9, 1);
    const char* genres[] = {"Rock", "Jazz", "Electronic", "Classical", "Ambient"};
    // The genre rotates by a % 5, so Artist 1 is Jazz and Artist 5 is Rock again; the years run
    // from 1981 to 1995.
    for (int a = 1; a <= 15; ++a)
        album("Artist " + std::to_string(a), "Album " + std::to_string(a), genres[a % 5], 1980 + a,
              10, 1);
    Tagged bare;
    bare.path = music / "untagged.flac";
    out.push_back(bare);
    return out;
}

QQuickItem* named(QObject* root, const QString& name) {
    return test::find_named<QQuickItem>(root, name);
}

// The ASSERT macros return from this helper alone: a picture that can't be taken marks the test
// failed, yet the test goes on with its next step.
void save(QQuickWindow* window, const QString& name) {
    const QString dir = QStringLiteral(ZYV_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(dir + "/" + name + ".png"));
}

// The locals are declared in the order they depend on each other: data folder, catalogue, player,
// panels, engine, window. They are destroyed in reverse, so the window goes before the panels it
// shows, and the panels before the player and catalogue whose addresses the context holds.
TEST(LibraryWindow, BrowsePlaySearchAndFilterARealFolder) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music);
    const auto files = library_files(music);
    ASSERT_GE(files.size(), 200u);
    {
        // Eight at a time.
        std::vector<std::future<bool>> running;
        std::size_t made = 0;
        // 202 files make 26 rounds, the last with two files. std::launch::async gives each call a
        // thread of its own; get() then waits for the round and adds 1 for each true, so a file
        // that failed shows up as a shortfall below.
        for (std::size_t k = 0; k < files.size(); k += 8) {
            running.clear();
            for (std::size_t j = k; j < std::min(files.size(), k + 8); ++j)
                running.push_back(std::async(std::launch::async, make_file, files[j]));
            for (auto& r : running) made += r.get();
        }
        ASSERT_EQ(made, files.size());
    }
    (void)core::testing::temp_home();
    // The root has to be in the settings before the catalogue is constructed, since opening is
    // what starts the scan.
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;  // a watched root is scanned at opening
        s.library_exclude.clear();
        s.session.last_scan = 0;
    });
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    // Idle alone is no proof of a finished scan, so the wait also asks for a projection that lists
    // as many rows as there are files. On a timeout the message tells the notice, the status and
    // the count reached.
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto p = catalogue.projection();
            return catalogue.idle() && p && zyv::library::visible_row_count(*p) == files.size();
        },
        60000))
        << catalogue.notice() << " / " << catalogue.status().value_or("idle") << " / "
        << (catalogue.projection() ? zyv::library::visible_row_count(*catalogue.projection()) : 0);

    services::testing::MemoryDevices devices;
    // The outputs take nothing: a track the test plays stays the playing one
    // however long the checks take (a memory output plays faster than real
    // time, and a short track would end and the player move on).
    devices.held->store(true);
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = catalogue.db_path();
    services::Player player(std::move(env));
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = &catalogue;
    context.player = &player;
    context.query = &query;
    context.selection = &selection;

    search::SearchPanel search(*dock::find_panel_kind("search"), context, {});
    filter::FilterPanel filter(*dock::find_panel_kind("filter"), context,
                               filter::filter_config_default());
    library::LibraryPanel table(*dock::find_panel_kind("library"), context, {});
    ASSERT_TRUE(test::wait_until([&] { return table.table().entries().size() > files.size(); }));

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    // The three panels arrive as initial properties, which are set before Component.onCompleted
    // runs; the loaders' setSource calls pass them on from there. Assigned after creation they
    // would come too late and the views would load without a panel.
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 1680; height: 900
            color: Theme.bgRoot
            property var searchPanel
            property var filterPanel
            property var libraryPanel
            Loader {
                id: s
                objectName: "search-host"
                width: parent.width; height: 40
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/SearchView.qml",
                                                 {panel: win.searchPanel})
            }
            Loader {
                objectName: "filter-host"
                y: 40; width: 380; height: parent.height - 40
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/FilterView.qml",
                                                 {panel: win.filterPanel})
            }
            Loader {
                objectName: "library-host"
                x: 381; y: 40; width: parent.width - 381; height: parent.height - 40
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/LibraryView.qml",
                                                 {panel: win.libraryPanel})
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/LibraryWindow.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"searchPanel", QVariant::fromValue(static_cast<QObject*>(&search))},
         {"filterPanel", QVariant::fromValue(static_cast<QObject*>(&filter))},
         {"libraryPanel", QVariant::fromValue(static_cast<QObject*>(&table))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(test::wait_until([&] { return named(root.get(), "row-0") != nullptr; }));
    ASSERT_TRUE(test::wait_until([&] { return !filter.pending(0) && !filter.values(0).empty(); }));

    // Album blocks with their lines, disc dividers and the seven columns filled.
    const auto& entries = table.table().entries();
    using K = zyv::library::ViewEntry::Kind;
    EXPECT_EQ(entries[0].kind, K::Header);
    EXPECT_EQ(entries[1].kind, K::Header);
    const auto disc = std::count_if(entries.begin(), entries.end(),
                                    [](const auto& e) { return e.kind == K::Disc; });
    EXPECT_EQ(disc, 2) << "only the two-disc album has dividers";
    // The untagged file sorts first, alone in a group without names.
    std::vector<std::size_t> tracks;
    // Collects the entry indices of the track lines. Rows are named "row-" plus the entry index,
    // headers included, so tracks[n] gives both the cell to read and the item to click.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == K::Track) tracks.push_back(i);
    ASSERT_GT(tracks.size(), 4u);
    EXPECT_EQ(table.cell(tracks[0], 1).text, "untagged");
    const std::size_t first_track = tracks[1];
    ASSERT_EQ(table.table().columns.size(), 7u);
    // None of the generated files carries a rating, so that one column may be empty; the other six
    // must show text for a tagged track.
    for (std::size_t c = 0; c < 7; ++c)
        if (table.table().columns[c].key != "rating") {
            EXPECT_FALSE(table.cell(first_track, c).text.empty()) << table.table().columns[c].key;
        }
    ASSERT_NE(named(root.get(), "header-title"), nullptr);
    save(window, "library_window_grouped");

    // A double click on the third track row plays it and tints its row.
    const std::size_t target = tracks[3];
    QQuickItem* row = named(root.get(), "row-" + QString::number(target));
    ASSERT_NE(row, nullptr);
    const QPoint at = row->mapToScene(QPointF(200, row->height() / 2)).toPoint();
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(test::wait_until([&] { return table.table().playing_row == target; }, 15000))
        << "playing row " << table.table().playing_row.value_or(9999) << " target " << target
        << " caption " << table.caption().toStdString() << " cursor "
        << table.nav().cursor().value_or(9999) << " now "
        << (player.now_playing() ? player.now_playing()->item.path : std::string("none"));
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 15000));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      named(root.get(), "row-" + QString::number(first_track))
                          ->mapToScene(QPointF(200, 8))
                          .toPoint());
    // A condition that is never true makes this a plain pause of the given length, here to let the
    // window draw before the picture.
    test::wait_until([] { return false; }, 200);
    save(window, "library_window_playing");

    // A right click opens the row's menu, its first entry playing the row.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, at);
    // The menu is looked up as a plain QObject, since a Qt Quick popup is not an item and named()
    // would miss it.
    ASSERT_TRUE(test::wait_until([&] {
        auto* menu = root->findChild<QObject*>("library-row-menu");
        return menu && menu->property("opened").toBool();
    }));
    test::wait_until([] { return false; }, 300);
    ASSERT_NE(named(root.get(), "track-menu-play"), nullptr);
    save(window, "library_window_row_menu");
    QMetaObject::invokeMethod(root->findChild<QObject*>("library-row-menu"), "close");
    // The menu must be shut before the keys are sent, or it could take them instead of the search
    // field.
    ASSERT_TRUE(test::wait_until([&] {
        return !root->findChild<QObject*>("library-row-menu")->property("opened").toBool();
    }));

    // Typing a search narrows the table to the matching album.
    QQuickItem* input = named(root.get(), "search-input");
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    for (char c : std::string("double")) QTest::keyClick(window, c);
    // Checked without a wait: each key reaches the shared query while keyClick runs. The table
    // follows later.
    EXPECT_EQ(query.text(), "double");
    ASSERT_TRUE(test::wait_until([&] {
        std::size_t tracks = 0;
        for (const auto& e : table.table().entries()) tracks += e.kind == K::Track;
        return tracks == 20;
    }));
    save(window, "library_window_search");

    // Back to everything; an artist picked in the filter narrows it again.
    input->setProperty("text", QString());
    // Setting the property is not typing, so the search box is told of the empty text as well.
    search.search_box().edited(QString(), 0);
    ASSERT_TRUE(test::wait_until([&] { return table.table().entries().size() > files.size(); }));
    ASSERT_TRUE(test::wait_until([&] { return filter.values(0).size() > 10; }));
    std::optional<int> asa;
    for (std::size_t k = 0; k < filter.values(0).size(); ++k)
        if (filter.values(0)[k].value == "Åsa Ström") asa = int(k);
    ASSERT_TRUE(asa);
    QQuickItem* value = nullptr;
    auto* list = named(root.get(), "filter-values0");
    ASSERT_NE(list, nullptr);
    // A list view creates items just for the part it shows, so the value has to be scrolled into
    // view before its item can be found; the wait then checks the item's value too, in case the
    // item of that index is not yet the right one.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, *asa),
                              Q_ARG(int, 0 /* Beginning */));
    ASSERT_TRUE(test::wait_until([&] {
        value = named(root.get(), QStringLiteral("filter-value-0-%1").arg(*asa));
        return value && value->isVisible() && value->property("value").toString() == "Åsa Ström";
    }));
    test::wait_until([] { return false; }, 100);  // the list settles at its new position
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      value->mapToScene(QPointF(40, value->height() / 2)).toPoint());
    ASSERT_TRUE(test::wait_until([&] {
        std::size_t tracks = 0;
        for (const auto& e : table.table().entries()) tracks += e.kind == K::Track;
        return tracks == 12;
    })) << "artists picked: "
        << (query.filter() ? zyv::library::filter_values_for(*query.filter(),
                                                             zyv::library::FilterField::Artist)
                                 .size()
                           : 0)
        << " text '" << query.text() << "' value " << *asa;
    // Åsa Ström has one album and one genre, so the next filter column comes down to a single
    // value.
    ASSERT_TRUE(test::wait_until([&] { return filter.values(1).size() == 1; }));
    test::wait_until([] { return false; }, 200);
    save(window, "library_window_filtered");
}

}  // namespace
}  // namespace zyv::panels
