// The album and genre walls in one window over a real folder: 40 generated
// albums with cover.jpg files, genres joined by ";", one album without a
// name and a Japanese artist, scanned by the catalogue. Covers and captions
// show, the Japanese album's with the readings of its names; a genre pick
// narrows the album wall; typing "be" jumps with its badge; a double click
// plays through the player's memory output and the other tiles dim and
// drain to grey; the genre wall shows each face; a merge leaves one tile
// (genre_meta read with sqlite3); the artist wall shows the portraits loaded
// from test JPEGs; a wall built again from its saved record opens where it
// was left. Screenshots are saved beside the test binary.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <fstream>
#include <future>

#include "core/store/live_settings.h"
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
#include "panels/common/saved_config.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"
#include "panels/panels.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/portraits/portraits.h"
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
    // `readings`: the romanised artist and album names, kept as their sort
    // names as the romanising pass keeps them.
    auto album = [&](const std::string& artist, const std::string& name, const std::string& genre,
                     std::pair<std::string, std::string> readings = {}) {
        const fs::path dir = music / ("a" + std::to_string(++n));
        fs::create_directories(dir);
        // Each album its own colour, so the covers tell the tiles apart.
        QImage cover(64, 64, QImage::Format_RGB32);
        cover.fill(QColor::fromHsv((n * 37) % 360, 160, 220));
        cover.save(QString::fromStdString((dir / "cover.jpg").string()), "JPG");
        for (int t = 1; t <= 2; ++t) {
            out.push_back({dir / (std::to_string(t) + ".flac"),
                           {{"title", name + " " + std::to_string(t)},
                            {"artist", artist},
                            {"album_artist", artist},
                            {"album", name},
                            {"genre", genre},
                            {"track", std::to_string(t)}}});
            if (!readings.first.empty())
                out.back().tags.insert(out.back().tags.end(), {{"ARTISTSORT", readings.first},
                                                               {"ALBUMARTISTSORT", readings.first},
                                                               {"ALBUMSORT", readings.second}});
        }
    };
    const char* genres[] = {"Rock;Pop", "Jazz", "Folk;Rock", "Ambient", "Electronic"};
    for (int a = 1; a <= 37; ++a)
        album("Artist " + std::to_string(a), "Album " + std::to_string(a), genres[a % 5]);
    album("Bebop Brothers", "Night Walk", "Jazz");
    album("山田太郎", "東京の夜", "Jazz", {"Yamada Taro", "Tokyo no Yoru"});
    album("Nameless", "", "Folk");
    return out;
}

QQuickItem* named(QObject* root, const QString& name) {
    return test::find_named<QQuickItem>(root, name);
}

/// A window of one wall of `panel`, shown.
std::unique_ptr<QObject> wall_window(QQmlEngine& engine, QObject* panel) {
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Zyv.Kit
        Window {
            id: win
            width: 980; height: 700
            color: Theme.bgRoot
            property var panel
            Loader {
                objectName: "host"
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml",
                                                 {panel: win.panel})
            }
        }
    )",
                      QUrl(QStringLiteral("qrc:/zyv-test/WallWindow.qml")));
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({{"panel", QVariant::fromValue(panel)}}));
    if (!root) ADD_FAILURE() << component.errorString().toStdString();
    if (auto* window = qobject_cast<QQuickWindow*>(root.get())) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    return root;
}

/// What the sqlite3 tool prints for `sql` on the database at `db`.
std::string sqlite3(const fs::path& db, const std::string& sql) {
    const fs::path out = db.parent_path() / "sqlite3.out";
    const std::string command =
        "sqlite3 '" + db.string() + "' \"" + sql + "\" > '" + out.string() + "'";
    if (std::system(command.c_str()) != 0) return "(sqlite3 failed)";
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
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
    core::set_show_readings(true);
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
    // The tiles are built in the background.
    ASSERT_TRUE(test::wait_until([&] { return !albums.building() && !genres.building(); }));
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

    // The Japanese artist files under its reading: the rail's "Y" leads to
    // its album, and no mark shows the name's own first character.
    std::optional<std::size_t> tokyo;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i)
        if (albums.tile_name(i) == "東京の夜") tokyo = i;
    ASSERT_TRUE(tokyo);
    std::optional<int> y_mark;
    const QVariantList marks = rail->property("entries").toList();
    for (int k = 0; k < marks.size(); ++k) {
        const QVariantMap mark = marks[k].toMap();
        EXPECT_NE(mark["label"].toString(), QStringLiteral("山"));
        if (mark["label"].toString() == "Y") {
            y_mark = k;
            EXPECT_EQ(mark["target"].toInt(), int(*tokyo));
        }
    }
    ASSERT_TRUE(y_mark);
    QQuickItem* y = named(rail, "letter-rail-" + QString::number(*y_mark));
    ASSERT_TRUE(y);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      y->mapToScene(QPointF(y->width() / 2, y->height() / 2)).toPoint());
    // Its line comes to the top, or as far as the end of the wall lets it.
    ASSERT_TRUE(test::wait_until([&] {
        auto* shown = named(album_host, "wall-tile-" + QString::number(*tokyo));
        if (!shown || !shown->isVisible() || albums.first_visible().value_or(0) == 0) return false;
        const double top = shown->mapToItem(album_host, QPointF(0, 0)).y();
        return top >= 0 && top + shown->height() <= album_host->height();
    })) << "the rail's Y brings the Japanese album into view";
    // Y stays lit though the first tile in view files under A, until the
    // wheel moves the wall.
    EXPECT_EQ(rail->property("activeIndex").toInt(), *y_mark);
    // Its caption carries the readings of its title and artist after them.
    QQuickItem* shown = named(album_host, "wall-tile-" + QString::number(*tokyo));
    for (const auto& [line, reading] : {std::pair{"wall-caption-0", " (Tokyo no Yoru)"},
                                        std::pair{"wall-caption-1", " (Yamada Taro)"}}) {
        QQuickItem* tail = named(named(shown, line), "wall-reading");
        ASSERT_TRUE(tail) << line;
        EXPECT_TRUE(tail->isVisible()) << line;
        EXPECT_EQ(tail->property("text").toString(), QString::fromUtf8(reading));
    }
    save(window, "grid_window_reading_rail");
    const QPointF over = album_host->mapToScene(QPointF(100, 100));
    QWheelEvent wheel(over, over, QPoint(0, 0), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    ASSERT_TRUE(test::wait_until([&] { return rail->property("activeIndex").toInt() == 0; }))
        << rail->property("activeIndex").toInt();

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

    // Type-ahead matches the names as written: Escape drops "be", and the
    // Japanese name typed through the input method finds its album.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(test::wait_until([&] { return albums.wall_nav().type_ahead().typed.empty(); }));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山田"));
    QCoreApplication::sendEvent(named(album_host, "wall-keys"), &commit);
    ASSERT_TRUE(test::wait_until([&] {
        const auto at = albums.wall_nav().cursor();
        return at && albums.tile_name(*at) == "東京の夜";
    }));
    EXPECT_EQ(badge->property("typed").toString(), QStringLiteral("山田"));
    save(window, "grid_window_typed_japanese");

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
    albums.set_search_shown(false);
    query.set_text("");
    genres.clear_picked();
    ASSERT_TRUE(test::wait_until([&] { return albums.tiles().size() == 40u; }))
        << albums.tiles().size();

    // Still playing, with desaturation on: the other covers drain to grey,
    // the playing album keeps its colour.
    albums.set_option([](grid::GridConfig& c) { c.desaturate_playing = true; });
    QTest::mouseMove(window, QPoint(5, window->height() - 5));
    ASSERT_TRUE(albums.playing_tile());
    const std::size_t now_playing = *albums.playing_tile();
    const std::size_t drained = now_playing == 0 ? 1 : 0;
    ASSERT_TRUE(test::wait_until([&] {
        auto* cover =
            named(named(album_host, "wall-tile-" + QString::number(drained)), "wall-cover");
        return cover && cover->isVisible() && cover->property("grey").toBool();
    }));
    save(window, "grid_window_drained");
    albums.set_option([](grid::GridConfig& c) { c.desaturate_playing = c.dim_playing = false; });

    // The genre wall in each face.
    for (const auto& [face, name] :
         {std::pair{grid::TileFace::mosaic, "mosaic"}, std::pair{grid::TileFace::tinted, "tinted"},
          std::pair{grid::TileFace::gradient, "gradient"},
          std::pair{grid::TileFace::color, "color"}}) {
        const grid::TileFace shown = face;
        genres.set_option([shown](grid::GenreGridConfig& c) { c.face = shown; });
        QQuickItem* face0 = named(genre_host, "wall-tile-0");
        ASSERT_TRUE(face0);
        ASSERT_TRUE(test::wait_until(
            [&] {
                auto* cover = named(face0, "wall-cover");
                auto* card = named(face0, "wall-name-tile");
                return shown == grid::TileFace::color ? card && card->isVisible()
                                                      : cover && cover->isVisible();
            },
            20000))
            << name;
        save(window, QStringLiteral("grid_window_genre_") + QString::fromLatin1(name));
    }

    // A merge from the tile menu leaves one tile; the fold is in genre_meta.
    const std::size_t genre_count = genres.tiles().size();
    std::optional<std::size_t> rock, pop;
    for (std::size_t i = 0; i < genres.tiles().size(); ++i) {
        if (genres.tiles()[i].name == "Rock") rock = i;
        if (genres.tiles()[i].name == "Pop") pop = i;
    }
    ASSERT_TRUE(rock && pop);
    auto* genre_wall = qobject_cast<grid::WallModel*>(genres.wall());
    genre_wall->press(int(*pop), false, false);
    genre_wall->press(int(*rock), false, true);
    const auto menu = genres.tile_menu(int(*pop), 0);
    const panel_api::MenuEntry* merge = nullptr;
    for (const auto& e : menu.entries())
        if (e.id == "genre-grid-merge") merge = &e;
    ASSERT_TRUE(merge);
    merge->action();
    ASSERT_TRUE(test::wait_until([&] { return genres.tiles().size() == genre_count - 1; }))
        << genres.tiles().size();
    genres.clear_picked();
    EXPECT_EQ(sqlite3(catalogue.db_path(), "SELECT name || '>' || fold_into FROM genre_meta"),
              "rock>Pop");
    save(window, "grid_window_merged");

    // The artist wall shows the portraits loaded from test JPEGs.
    const fs::path portraits_dir = data.path() / "portraits";
    fs::create_directories(portraits_dir);
    for (int a = 1; a <= 37; ++a) {
        QImage face(96, 96, QImage::Format_RGB32);
        face.fill(QColor::fromHsv((a * 53) % 360, 90, 160));
        ASSERT_TRUE(
            face.save(QString::fromStdString(
                          (portraits_dir / ("Artist " + std::to_string(a) + ".jpg")).string()),
                      "JPG"));
    }
    services::PortraitsDeps portrait_deps;
    portrait_deps.load =
        [portraits_dir](
            const std::string& artist) -> base::Result<std::optional<services::ImageBytes>> {
        std::ifstream in(portraits_dir / (artist + ".jpg"), std::ios::binary);
        if (!in) return std::optional<services::ImageBytes>();
        return std::optional(services::ImageBytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>()));
    };
    services::Portraits portraits(std::move(portrait_deps));
    context.portraits = &portraits;
    grid::ArtistGridConfig artist_config;
    artist_config.portraits = true;
    grid::ArtistGridPanel artists(*dock::find_panel_kind("artist grid"), context, artist_config);
    auto artist_root = wall_window(*engine, &artists);
    ASSERT_TRUE(artist_root);
    auto* artist_window = qobject_cast<QQuickWindow*>(artist_root.get());
    // Every artist in view shows its own picture once it lands, not its
    // album's cover.
    const auto shows_portrait = [&](std::size_t i) {
        const std::string name = artists.tile_name(i);
        if (!name.starts_with("Artist ")) return true;  // no picture of its own
        const int n = std::stoi(name.substr(7));
        const QImage art = artists.wall_portrait(i);
        if (art.isNull()) return false;
        const QColor want = QColor::fromHsv((n * 53) % 360, 90, 160);
        const QColor got = art.pixelColor(art.width() / 2, art.height() / 2);
        return std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                   std::abs(got.blue() - want.blue()) <
               40;
    };
    ASSERT_TRUE(test::wait_until([&] { return !artists.building(); }));
    ASSERT_GE(artists.tiles().size(), 18u);
    ASSERT_TRUE(test::wait_until(
        [&] {
            for (std::size_t i = 0; i < 18; ++i)
                if (!shows_portrait(i)) return false;
            return true;
        },
        20000));
    // Once faded in, only the portrait is drawn.
    std::size_t pictured = 17;
    while (pictured > 0 && !artists.tile_name(pictured).starts_with("Artist ")) --pictured;
    ASSERT_TRUE(test::wait_until([&] {
        auto* tile = named(artist_root.get(), "wall-tile-" + QString::number(pictured));
        auto* portrait = tile ? named(tile, "wall-portrait") : nullptr;
        return portrait && portrait->isVisible() && portrait->opacity() == 1.0 &&
               !named(tile, "wall-cover")->isVisible();
    }));
    save(artist_window, "grid_window_artists");
    artist_root.reset();

    // A wall scrolled down and saved opens there when built again from its
    // record, as after a restart. Halfway down its reach, so the line first
    // in view can come to the top again.
    QQuickItem* list = named(album_host, "album-grid");
    ASSERT_TRUE(list);
    const qreal reach = list->property("contentHeight").toReal() - list->height();
    ASSERT_GT(reach, 0);
    list->setProperty("contentY", reach / 2);
    ASSERT_TRUE(test::wait_until([&] { return albums.first_visible().value_or(0) > 0; }));
    const std::size_t left_at = *albums.first_visible();
    const core::Json saved = albums.dump();
    ASSERT_EQ(saved["scroll"], core::Json(left_at));
    const core::dock::PanelInfo info = core::dock::PanelPayload{saved};
    grid::GridPanel again(
        *dock::find_panel_kind("album grid"), context,
        saved_panel_config(info, "zyv_panels::grid::GridConfig", grid::GridConfig{}));
    auto again_root = wall_window(*engine, &again);
    ASSERT_TRUE(again_root);
    // The layout settles over a few passes (the rail finds its width).
    EXPECT_TRUE(test::wait_until([&] { return again.first_visible() == left_at; }))
        << again.first_visible().value_or(0) << " for " << left_at;
    save(qobject_cast<QQuickWindow*>(again_root.get()), "grid_window_restored");
    again_root.reset();
}

}  // namespace
}  // namespace zyv::panels
