// The album and genre walls in one window over a real folder: 40 generated
// albums with cover.jpg files, genres joined by ";", one album without a
// name and a Japanese artist, scanned by the catalogue. Covers and captions
// show; a genre pick narrows the album wall; typing "be" jumps with its
// badge; a double click plays through the player's memory output and the
// other tiles dim. Screenshots are saved beside the test binary.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

#include <future>

#include "core/store/settings_store.h"
#include "core/temp_home.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"
#include "panels/panels.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels {
namespace {

namespace fs = std::filesystem;
using zyv::library::testing_support::run_tool;
using zyv::library::testing_support::TempDir;

struct Tagged {
    fs::path path;
    std::vector<std::pair<std::string, std::string>> tags;
};

bool make_file(const Tagged& t) {
    std::vector<std::string> args = {"sox",           "-n",    "-r",  "44100", "-c", "2",
                                     t.path.string(), "synth", "0.6", "sine",  "330"};
    if (!run_tool(args)) return false;
    // Tags go on with ffmpeg's copy, as sox writes none of them.
    const fs::path tagged = t.path.string() + ".t.flac";
    std::vector<std::string> tag = {"ffmpeg", "-nostdin", "-loglevel",    "error",
                                    "-y",     "-i",       t.path.string()};
    for (const auto& [k, v] : t.tags) {
        tag.push_back("-metadata");
        tag.push_back(k + "=" + v);
    }
    tag.insert(tag.end(), {"-c", "copy", tagged.string()});
    if (!run_tool(tag)) return false;
    fs::rename(tagged, t.path);
    return true;
}

std::vector<Tagged> library_files(const fs::path& music) {
    std::vector<Tagged> out;
    int n = 0;
    auto album = [&](const std::string& artist, const std::string& name, const std::string& genre) {
        const fs::path dir = music / ("a" + std::to_string(++n));
        fs::create_directories(dir);
        // Each album its own colour, so the covers tell the tiles apart.
        QImage cover(64, 64, QImage::Format_RGB32);
        cover.fill(QColor::fromHsv((n * 37) % 360, 160, 220));
        cover.save(QString::fromStdString((dir / "cover.jpg").string()), "JPG");
        for (int t = 1; t <= 2; ++t)
            out.push_back({dir / (std::to_string(t) + ".flac"),
                           {{"title", name + " " + std::to_string(t)},
                            {"artist", artist},
                            {"album_artist", artist},
                            {"album", name},
                            {"genre", genre},
                            {"track", std::to_string(t)}}});
    };
    const char* genres[] = {"Rock;Pop", "Jazz", "Folk;Rock", "Ambient", "Electronic"};
    for (int a = 1; a <= 37; ++a)
        album("Artist " + std::to_string(a), "Album " + std::to_string(a), genres[a % 5]);
    album("Bebop Brothers", "Night Walk", "Jazz");
    album("山田太郎", "東京の夜", "Jazz");
    album("Nameless", "", "Folk");
    return out;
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

TEST(GridWindow, CoversPicksTypingAndPlayOnARealFolder) {
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music);
    const auto files = library_files(music);
    ASSERT_EQ(files.size(), 80u);
    {
        std::vector<std::future<bool>> running;
        std::size_t made = 0;
        for (std::size_t k = 0; k < files.size(); k += 8) {
            running.clear();
            for (std::size_t j = k; j < std::min(files.size(), k + 8); ++j)
                running.push_back(std::async(std::launch::async, make_file, files[j]));
            for (auto& r : running) made += r.get();
        }
        ASSERT_EQ(made, files.size());
    }
    (void)core::testing::temp_home();
    core::update_settings([&](core::Settings& s) {
        s.library_roots = {music};
        s.watch_library = true;  // a watched root is scanned at opening
        s.library_exclude.clear();
        s.session.last_scan = 0;
    });
    services::Library catalogue(services::CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto p = catalogue.projection();
            return catalogue.idle() && p && zyv::library::visible_row_count(*p) == files.size();
        },
        60000));

    services::testing::MemoryDevices devices;
    devices.held->store(true);  // the played track stays the playing one
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = catalogue.db_path();
    services::Player player(std::move(env));
    services::ThumbsDeps deps;
    auto thumbs_db = zyv::library::open_thumbs_db(data.path() / "thumbs.db");
    ASSERT_TRUE(thumbs_db);
    deps.db = std::make_shared<zyv::library::ThumbCache>(std::move(*thumbs_db));
    services::Thumbs thumbs(&catalogue, std::move(deps));
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    context.library = &catalogue;
    context.player = &player;
    context.query = &query;
    context.selection = &selection;
    context.thumbs = &thumbs;

    grid::GridConfig album_config;
    album_config.labels = true;
    album_config.letters = true;
    album_config.gap = 8;
    album_config.tile = 160;
    album_config.dim_playing = true;
    grid::GridPanel albums(*dock::find_panel_kind("album grid"), context, album_config);
    grid::GenreGridPanel genres(*dock::find_panel_kind("genre grid"), context, {});
    ASSERT_EQ(albums.tiles().size(), 40u);

    auto engine = test::make_kit_engine();
    install_panels(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 1400; height: 820
            color: Theme.bgRoot
            property var albumPanel
            property var genrePanel
            Loader {
                objectName: "album-host"
                width: 980; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml",
                                                 {panel: win.albumPanel})
            }
            Loader {
                objectName: "genre-host"
                x: 990; width: parent.width - 990; height: parent.height
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml",
                                                 {panel: win.genrePanel})
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/GridWindow.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{"albumPanel", QVariant::fromValue(static_cast<QObject*>(&albums))},
         {"genrePanel", QVariant::fromValue(static_cast<QObject*>(&genres))}}));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QQuickItem* album_host = named(root.get(), "album-host");
    QQuickItem* genre_host = named(root.get(), "genre-host");
    ASSERT_TRUE(album_host && genre_host);
    ASSERT_TRUE(test::wait_until([&] { return named(album_host, "wall-tile-0") != nullptr; }));

    // Covers arrive from the thumbnail service; the rail has its letters.
    ASSERT_TRUE(test::wait_until(
        [&] {
            auto* cover = named(named(album_host, "wall-tile-1"), "wall-cover");
            return cover && cover->isVisible();
        },
        20000));
    auto* rail = named(album_host, "wall-letter-rail");
    ASSERT_TRUE(rail);
    EXPECT_TRUE(rail->isVisible());
    save(window, "grid_window_covers");

    // A genre pick narrows the album wall to that genre's albums.
    std::optional<std::size_t> jazz;
    for (std::size_t i = 0; i < genres.tiles().size(); ++i)
        if (genres.tiles()[i].name == "Jazz") jazz = i;
    ASSERT_TRUE(jazz);
    QQuickItem* jazz_tile = named(genre_host, "wall-tile-" + QString::number(*jazz));
    ASSERT_TRUE(jazz_tile);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      jazz_tile->mapToScene(QPointF(20, 20)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return albums.tiles().size() == 10u; }))
        << albums.tiles().size();  // eight numbered albums, the bebop one, the Japanese one
    save(window, "grid_window_genre_pick");

    // Typing "be" on the album wall jumps to Bebop Brothers with its badge.
    named(album_host, "wall-keys")->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_B);
    QTest::keyClick(window, Qt::Key_E);
    ASSERT_TRUE(test::wait_until([&] { return albums.wall_nav().cursor().has_value(); }));
    EXPECT_EQ(albums.tile_name(*albums.wall_nav().cursor()), "Night Walk");
    auto* badge = named(album_host, "wall-badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->isVisible());
    save(window, "grid_window_typed");

    // A double click plays the album; the other tiles dim.
    const std::size_t target = *albums.wall_nav().cursor();
    QQuickItem* tile = named(album_host, "wall-tile-" + QString::number(target));
    ASSERT_TRUE(tile);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier,
                       tile->mapToScene(QPointF(30, 30)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return albums.playing_tile() == target; }, 15000));
    ASSERT_TRUE(test::wait_until([&] { return player.is_playing(); }, 15000));
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    const std::size_t other = target == 0 ? 1 : 0;
    ASSERT_TRUE(test::wait_until([&] {
        auto* t = named(album_host, "wall-tile-" + QString::number(other));
        return t && t->opacity() < 0.5;
    }));
    EXPECT_EQ(tile->opacity(), 1.0);
    save(window, "grid_window_playing");

    // The album wall's own search row: typed text narrows the shared query
    // (the wall follows it), the keys going into the box, not the wall.
    albums.set_search_shown(true);
    QQuickItem* row = named(album_host, "wall-search-row");
    ASSERT_TRUE(row);
    ASSERT_TRUE(test::wait_until([&] { return row->isVisible() && row->height() == 36; }));
    QQuickItem* box = named(album_host, "wall-search");
    ASSERT_TRUE(box);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      box->mapToScene(QPointF(10, 10)).toPoint());
    ASSERT_TRUE(test::wait_until([&] { return box->hasActiveFocus(); }));
    for (const char c : std::string("night")) QTest::keyClick(window, c);
    ASSERT_TRUE(test::wait_until([&] { return query.text() == "night"; })) << query.text();
    ASSERT_TRUE(test::wait_until([&] {
        return !albums.tiles().empty() && albums.tiles().size() < 10u;
    })) << albums.tiles().size();
    bool night_walk = false;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i)
        night_walk |= albums.tile_name(i) == "Night Walk";
    EXPECT_TRUE(night_walk);
    // The tiles start under the row.
    QQuickItem* first = named(album_host, "wall-tile-0");
    ASSERT_TRUE(first);
    EXPECT_GE(first->mapToItem(album_host, QPointF(0, 0)).y(), 36.0);
    save(window, "grid_window_search_row");
}

}  // namespace
}  // namespace zyv::panels
