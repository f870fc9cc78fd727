// The tile wall's QML over real walls on the offscreen platform: while the
// wall pushes its tiles back, every tile but the playing and the hovered one
// is faded and drained to grey (covers, colour cards and the genre's wash
// alike), and each genre face draws its own layers; captions carry the
// readings of names that need them, the hovered tile its two lines; the
// covers of the lines just out of view are made ahead. Covers come from the
// thumbnail service, stored under the tracks' paths.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "design/name_color.h"
#include "design/state/token_access.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "library/thumbs/thumb_store.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/kit_test_support.h"
#include "panel_kit/theme/appearance.h"
#include "panel_kit/theme/theme.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"
#include "panels/panels.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/portraits/portraits.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs.h"

namespace zyv::panels::grid {
namespace {

std::vector<std::uint8_t> jpeg_of(QColor colour) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return {bytes.begin(), bytes.end()};
}
std::vector<std::uint8_t> red_jpeg() {
    return jpeg_of(QColor(230, 30, 30));
}

class WallView : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        LibraryRig::SetUp();
        auto db = library::open_thumbs_db(db_path().parent_path() / "thumbs.db");
        ASSERT_TRUE(db);
        store = std::make_shared<library::ThumbCache>(std::move(*db));
    }

    /// Six albums of one track each, Jazz and Rock by turns, each with a
    /// red cover stored under its path.
    void add_albums() {
        for (int i = 0; i < 6; ++i) add_album("/m/" + std::to_string(i) + ".flac", i);
    }
    void add_album(const std::string& path, int i) {
        add({.path = path,
             .artist = "Ann",
             .album_artist = "Ann",
             .album = "Album " + std::to_string(i),
             .extra = i % 2 ? "genre = 'Jazz'" : "genre = 'Rock'"});
        std::lock_guard guard(store->lock);
        ASSERT_TRUE(library::store_keyed_thumb(store->conn, red_jpeg(), path));
    }
    void open() {
        open_catalogue();
        services::ThumbsDeps deps;
        deps.db = store;
        // Each key the service makes a thumbnail for, as it starts on it.
        deps.fetch = [this](const services::ThumbDb& db, const std::string& key,
                            const std::optional<services::RemoteItem>&) {
            {
                std::lock_guard guard(fetched_lock);
                fetched.push_back(key);
            }
            return services::thumb_for_path(db, key);
        };
        thumbs = std::make_unique<services::Thumbs>(catalogue.get(), std::move(deps));
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
        context.thumbs = thumbs.get();
    }

    /// The wall of `panel` in a window `width` x 600 (at 1000, six tiles a
    /// line), once its tile `last` is made.
    void show(QObject* panel, int last, int width = 1000) {
        engine = test::make_kit_engine();
        install_panels(*engine);
        QQmlComponent component(engine.get());
        component.setData(R"(
            import QtQuick
            import Zyv.Kit
            Window {
                id: win
                width: 1000; height: 600
                color: Theme.bgRoot
                property var panel
                Loader {
                    objectName: "host"
                    anchors.fill: parent
                    Component.onCompleted: setSource("qrc:/qt/qml/Zyv/Panels/qml/TileWall.qml",
                                                     {panel: win.panel})
                }
            })",
                          QUrl(QStringLiteral("qrc:/zyv-test/WallView.qml")));
        root.reset(component.createWithInitialProperties(
            {{"panel", QVariant::fromValue(panel)}, {"width", width}}));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        test::grab_window(window);
        ASSERT_TRUE(test::wait_until([&] { return tile(last) != nullptr; }));
    }
    QQuickItem* tile(int i) const {
        return test::find_named(root.get(), "wall-tile-" + QString::number(i));
    }
    QQuickItem* layer(int i, const char* name) const {
        return test::find_named(tile(i), QString::fromLatin1(name));
    }
    bool covers_shown(std::initializer_list<int> tiles) const {
        for (const int i : tiles) {
            auto* c = layer(i, "wall-cover");
            if (!c || !c->isVisible()) return false;
        }
        return true;
    }
    /// The share of tile `i`'s face drawn in colour (a pixel whose channels
    /// differ by more than 20), inside its rounded corners.
    double coloured(const QImage& shot, int i) const {
        QQuickItem* face = layer(i, "wall-cover");
        const QRectF box = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()))
                               .adjusted(16, 16, -16, -16);
        int all = 0, lit = 0;
        for (int y = int(box.top()); y < int(box.bottom()); y += 2)
            for (int x = int(box.left()); x < int(box.right()); x += 2) {
                const QRgb c = shot.pixel(x, y);
                const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
                const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
                ++all;
                lit += hi - lo > 20;
            }
        return all ? double(lit) / all : 0;
    }
    void hover(int i) { QTest::mouseMove(window, tile(i)->mapToScene(QPointF(40, 40)).toPoint()); }

    /// A player on memory outputs whose played track stays the playing one.
    services::Player& make_player() {
        devices.held->store(true);
        services::PlayerEnv env;
        env.open_output = devices.opener();
        env.library_db = db_path();
        player = std::make_unique<services::Player>(std::move(env));
        context.player = player.get();
        return *player;
    }

    bool was_fetched(const std::string& key) {
        std::lock_guard guard(fetched_lock);
        return std::find(fetched.begin(), fetched.end(), key) != fetched.end();
    }

    // Declared in the order they may go: the window first, then the walls
    // it shows, then what the walls use.
    std::mutex fetched_lock;
    std::vector<std::string> fetched;
    playback::testing::TempDir dir;
    library::ThumbStore store;
    std::unique_ptr<services::Thumbs> thumbs;
    std::unique_ptr<services::Portraits> portraits;
    services::testing::MemoryDevices devices;
    std::unique_ptr<services::Player> player;
    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    std::unique_ptr<GridPanel> albums;
    std::unique_ptr<GenreGridPanel> genres;
    std::unique_ptr<ArtistGridPanel> artists;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(WallView, PushedBackTilesFadeAndDrainButTheHoveredOne) {
    add_albums();
    open();
    GridConfig c;
    c.tile = 160;
    c.gap = 8;
    c.dim_playing = c.desaturate_playing = c.dim_always = true;
    c.dim = 60;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    show(albums.get(), 5);
    ASSERT_TRUE(test::wait_until([&] { return covers_shown({0, 1, 2, 3, 4, 5}); }, 10000));

    hover(2);
    ASSERT_TRUE(test::wait_until([&] {
        return tile(2)->opacity() == 1.0 && std::abs(tile(0)->opacity() - 0.4) < 1e-3 &&
               std::abs(tile(5)->opacity() - 0.4) < 1e-3;
    }));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(layer(i, "wall-cover")->property("grey").toBool(), i != 2) << i;
    QImage shot = window->grabWindow();
    EXPECT_LT(coloured(shot, 0), 0.02);
    EXPECT_GT(coloured(shot, 2), 0.9);

    // Desaturation off: the faded covers keep their colour.
    albums->set_option([](GridConfig& g) { g.desaturate_playing = false; });
    ASSERT_TRUE(
        test::wait_until([&] { return !layer(0, "wall-cover")->property("grey").toBool(); }));
    shot = window->grabWindow();
    EXPECT_GT(coloured(shot, 0), 0.9);
    // Always off with nothing playing: every tile in full.
    albums->set_option([](GridConfig& g) { g.dim_always = false; });
    ASSERT_TRUE(test::wait_until([&] { return tile(0)->opacity() == 1.0; }));
    EXPECT_EQ(tile(5)->opacity(), 1.0);
}

TEST_F(WallView, WhilePlayingOnlyThePlayingTileStaysInFullColour) {
    add_albums();
    const std::string played = (dir.path / "played.wav").string();
    playback::testing::write_wav16(played, playback::testing::test_signal(44100 * 4), 44100, 2);
    add({.path = played, .artist = "Zed", .album_artist = "Zed", .album = "Waves"});
    open();
    services::Player& playing = make_player();
    GridConfig c;
    c.tile = 160;
    c.gap = 8;
    c.dim_playing = c.desaturate_playing = true;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !albums->building(); }));  // built in the background
    ASSERT_EQ(albums->tiles().size(), 7u);
    std::optional<int> waves;
    for (std::size_t i = 0; i < albums->tiles().size(); ++i)
        if (albums->tile_name(i) == "Waves") waves = int(i);
    ASSERT_TRUE(waves);
    show(albums.get(), 6);
    ASSERT_TRUE(test::wait_until([&] { return covers_shown({0, 1}); }, 10000));
    QTest::mouseMove(window, QPoint(990, 590));  // over no tile
    // Nothing plays yet: nothing is pushed back.
    EXPECT_EQ(tile(0)->opacity(), 1.0);
    EXPECT_FALSE(layer(0, "wall-cover")->property("grey").toBool());

    qobject_cast<WallModel*>(albums->wall())->activate(*waves);
    ASSERT_TRUE(test::wait_until(
        [&] { return playing.is_playing() && albums->playing_tile() == std::size_t(*waves); },
        15000));
    const int other = *waves == 0 ? 1 : 0;
    ASSERT_TRUE(test::wait_until([&] {
        return std::abs(tile(other)->opacity() - 0.4) < 1e-3 && tile(*waves)->opacity() == 1.0;
    }));
    EXPECT_TRUE(layer(other, "wall-cover")->property("grey").toBool());
    EXPECT_FALSE(layer(*waves, "wall-cover")->property("grey").toBool());
    const QImage shot = window->grabWindow();
    EXPECT_LT(coloured(shot, other), 0.02);
}

// Each genre face's layers, and every one of them drained while pushed back:
// the covers, the gradient and colour cards, the tinted face's wash.
TEST_F(WallView, EachGenreFaceDrawsItsLayersAndDrainsThemAll) {
    add_albums();
    open();
    GenreGridConfig c;
    c.tile = 160;
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !genres->building(); }));
    ASSERT_EQ(genres->tiles().size(), 2u);  // Jazz, Rock
    show(genres.get(), 1);
    struct Case {
        TileFace face;
        bool cover, card, tint, grey_cover;
    };
    for (const Case& k : {Case{TileFace::mosaic, true, false, false, false},
                          Case{TileFace::tinted, true, false, true, true},
                          Case{TileFace::gradient, true, false, false, false},
                          Case{TileFace::color, false, true, false, false}}) {
        SCOPED_TRACE(int(k.face));
        genres->set_option([&](GenreGridConfig& g) {
            g.face = k.face;
            g.desaturate_playing = g.dim_always = false;
        });
        ASSERT_TRUE(test::wait_until(
            [&] {
                return layer(0, "wall-cover")->isVisible() == k.cover &&
                       layer(0, "wall-name-tile")->isVisible() == k.card &&
                       layer(0, "wall-tint")->isVisible() == k.tint;
            },
            10000));
        EXPECT_FALSE(layer(0, "wall-placeholder")->isVisible());
        EXPECT_EQ(layer(0, "wall-cover")->property("grey").toBool(), k.grey_cover);
        // In colour once every cover it shows has landed.
        EXPECT_TRUE(test::wait_until([&] { return coloured(window->grabWindow(), 0) > 0.3; }));

        // Pushed back with desaturation: the tile not hovered turns grey,
        // whatever its face.
        hover(1);  // a pointer that was over tile 0 leaves it
        QTest::mouseMove(window, QPoint(990, 590));
        genres->set_option([](GenreGridConfig& g) { g.desaturate_playing = g.dim_always = true; });
        ASSERT_TRUE(test::wait_until(
            [&] { return layer(0, "wall-name-tile")->property("grey").toBool(); }));
        EXPECT_EQ(layer(0, "wall-cover")->property("grey").toBool(), true);
        EXPECT_LT(coloured(window->grabWindow(), 0), 0.02) << "drained";
    }
}

// A restored wall opens at its saved tile even when its size settles after
// the first layout, as a window and its dock grow to their sizes.
TEST_F(WallView, ARestoredWallKeepsItsTileFirstWhileItsSizeSettles) {
    for (int i = 0; i < 40; ++i) add_album("/m/" + std::to_string(i) + ".flac", i);
    open();
    GridConfig c;
    c.tile = 160;
    c.gap = 8;
    c.scroll = 12;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    show(albums.get(), 12, 300);  // two tiles a line: tile 12 on line 6
    ASSERT_TRUE(test::wait_until([&] { return albums->first_visible() == 12u; }));
    auto* view = test::find_named(root.get(), "tile-wall");
    ASSERT_TRUE(view);
    window->setWidth(1000);
    ASSERT_TRUE(test::wait_until([&] { return view->property("lanes").toInt() == 6; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(albums->first_visible(), 12u) << "line 2 of six tiles first";
    EXPECT_EQ(albums->dump()["scroll"], core::Json(12));

    // Once the user browses, the wall stays where they take it.
    Q_EMIT qobject_cast<WallModel*>(albums->wall())->interacted();
    auto* list = test::find_named(root.get(), "album-grid");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 3 * 168.0);
    window->setWidth(990);
    QCoreApplication::processEvents();
    EXPECT_EQ(albums->first_visible(), 18u);
}

// A key move brings the cursor's line to the middle of the view, as far as
// the wall reaches, whichever way the cursor came.
TEST_F(WallView, AKeyMoveCentresTheCursorsLine) {
    for (int i = 0; i < 60; ++i) add_album("/m/" + std::to_string(i) + ".flac", i);
    open();
    albums =
        std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, GridConfig{});
    show(albums.get(), 5);
    auto* view = test::find_named(root.get(), "tile-wall");
    auto* keys = test::find_named(root.get(), "wall-keys");
    auto* list = test::find_named(root.get(), "album-grid");
    ASSERT_TRUE(view && keys && list);
    ASSERT_EQ(view->property("lanes").toInt(), 6);  // ten lines of 1000 / 6 px
    const double pitch = 1000.0 / 6, most = 10 * pitch - 600;
    keys->forceActiveFocus();
    const struct {
        Qt::Key key;
        int presses;
        int cursor;
        double offset;
    } steps[] = {
        {Qt::Key_Down, 4, 18, 3.5 * pitch - 300},  // none, 0, 6, 12, 18: line 3 mid-view
        {Qt::Key_PageDown, 1, 42, 7.5 * pitch - 300},
        {Qt::Key_End, 1, 59, most},  // the last line can come no higher
        {Qt::Key_Up, 1, 53, most},
        {Qt::Key_Home, 1, 0, 0},
        {Qt::Key_Down, 1, 6, 0},  // line 1 centred would go above the top
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.presses; ++i) QTest::keyClick(window, s.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(albums->wall()->property("cursor").toInt(), s.cursor) << "key " << s.key;
        EXPECT_NEAR(list->property("contentY").toDouble(), s.offset, 1.0)
            << "key " << s.key << " to tile " << s.cursor;
    }
}

// The wall's search row names what it is for while it is empty, and once
// hidden it leaves the keys to the tiles rather than keeping them unseen.
TEST_F(WallView, TheSearchRowShowsItsHintAndGivesUpTheKeysWhenHidden) {
    add_albums();
    open();
    GridConfig c;
    c.search = true;
    c.query_source = core::QuerySource::local;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    show(albums.get(), 5);
    auto* row = test::find_named(root.get(), "wall-search-row");
    auto* field = test::find_named(root.get(), "wall-search");
    auto* hint = test::find_named(root.get(), "wall-search-placeholder");
    auto* keys = test::find_named(root.get(), "wall-keys");
    ASSERT_TRUE(row && field && hint && keys);
    EXPECT_TRUE(row->isVisible());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->property("text").toString(), "Search");

    field->forceActiveFocus();
    for (const char ch : std::string("Album 3")) QTest::keyClick(window, ch);
    EXPECT_EQ(albums->config().query, "Album 3");
    EXPECT_FALSE(hint->isVisible());

    albums->set_search_shown(false);
    ASSERT_TRUE(test::wait_until([&] { return !row->isVisible(); }));
    EXPECT_TRUE(keys->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_X);
    EXPECT_EQ(albums->config().query, "Album 3") << "a key typed now reaches no hidden field";
}

// Without a player the album cannot play: the strip under the wall says
// why, its 1 px top border above its 4 px padding.
TEST_F(WallView, AFailedPlaysStripHasItsBorderAboveItsPadding) {
    add_albums();
    open();
    albums =
        std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, GridConfig{});
    show(albums.get(), 5);
    auto* strip = test::find_named(root.get(), "wall-status");
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    qobject_cast<WallModel*>(albums->wall())->activate(0);
    ASSERT_TRUE(test::wait_until([&] { return strip->isVisible(); }));
    EXPECT_EQ(test::border_above_padding_fault(strip, 4, 4), "");
}

// A portrait that lands while its tile shows fades in over the cover, and
// once in it is drawn alone; a wall drawn with the portrait at hand shows it
// at once; with portraits off the cover is back at once.
TEST_F(WallView, APortraitLandingWhileShownFadesInOverTheCover) {
    add_albums();  // all by Ann, red covers
    open();
    std::vector<std::function<void()>> jobs;
    services::PortraitsDeps deps;
    deps.load = [](const std::string&) -> base::Result<std::optional<services::ImageBytes>> {
        const auto bytes = jpeg_of(QColor(30, 30, 230));
        return std::optional(services::ImageBytes(bytes.begin(), bytes.end()));
    };
    deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    portraits = std::make_unique<services::Portraits>(std::move(deps));
    context.portraits = portraits.get();
    ArtistGridConfig c;
    c.portraits = true;
    c.tile = 160;
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context, c);
    show(artists.get(), 0);
    ASSERT_TRUE(test::wait_until([&] { return covers_shown({0}) && !jobs.empty(); }, 10000));
    QQuickItem* portrait = layer(0, "wall-portrait");
    ASSERT_TRUE(portrait);
    EXPECT_FALSE(portrait->isVisible()) << "nothing has landed yet";

    // Each opacity the portrait takes, and whether the cover shows under it.
    std::vector<std::pair<double, bool>> seen;
    QObject::connect(portrait, &QQuickItem::opacityChanged, [&] {
        seen.emplace_back(portrait->opacity(), layer(0, "wall-cover")->isVisible());
    });
    for (auto& job : std::exchange(jobs, {})) job();
    ASSERT_TRUE(test::wait_until([&] {
        return portrait->isVisible() && portrait->opacity() == 1.0 &&
               !layer(0, "wall-cover")->isVisible();
    }));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& s) {
        return s.first > 0 && s.first < 1 && s.second;
    })) << "the portrait fades in over the cover";
    const QImage shot = window->grabWindow();
    const QPointF mid =
        portrait->mapToScene(QPointF(portrait->width() / 2, portrait->height() / 2));
    const QColor centre = shot.pixelColor(mid.toPoint());
    EXPECT_GT(centre.blue(), 150);
    EXPECT_LT(centre.red(), 100);

    // Drawn afresh with the portrait at hand: in at once, the cover not drawn.
    root.reset();
    show(artists.get(), 0);
    portrait = layer(0, "wall-portrait");
    ASSERT_TRUE(portrait);
    EXPECT_TRUE(portrait->isVisible());
    EXPECT_EQ(portrait->opacity(), 1.0);
    EXPECT_FALSE(layer(0, "wall-cover")->isVisible());

    artists->set_option([](ArtistGridConfig& g) { g.portraits = false; });
    ASSERT_TRUE(test::wait_until([&] {
        return !layer(0, "wall-portrait")->isVisible() && layer(0, "wall-cover")->isVisible();
    }));
}

// A name that needs its reading shows it after the name in the faint colour
// under the tile; switched off in the settings, the readings leave the wall
// at once.
TEST_F(WallView, CaptionsShowTheirReadingsFaintAfterTheName) {
    add({.path = "/m/tokyo.flac",
         .artist = "山田太郎",
         .album_artist = "山田太郎",
         .album = "東京の夜",
         .extra = "album_sort = 'Tokyo no Yoru', album_artist_sort = 'Yamada Taro'"});
    add({.path = "/m/blue.flac", .artist = "Ann", .album_artist = "Ann", .album = "Blue"});
    open();
    core::set_show_readings(true);
    core::AppHooks hooks;
    hooks.refresh_windows = &panel_kit::refresh_appearance;  // as the program installs it
    core::set_app_hooks(hooks);
    GridConfig c;
    c.tile = 200;
    c.labels = true;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !albums->building(); }));
    ASSERT_EQ(albums->tiles().size(), 2u);
    const int tokyo = albums->tile_name(0) == "東京の夜" ? 0 : 1;
    show(albums.get(), 1);
    const auto tail = [&](int i, const char* line) {
        return test::find_named(layer(i, line), QStringLiteral("wall-reading"));
    };
    const QColor faint =
        panel_kit::to_qcolor(design::current_palette(design::DrawContext{}).text_faint);
    for (const auto& [line, reading] : {std::pair{"wall-caption-0", " (Tokyo no Yoru)"},
                                        std::pair{"wall-caption-1", " (Yamada Taro)"}}) {
        SCOPED_TRACE(line);
        QQuickItem* t = tail(tokyo, line);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->property("text").toString(), QString::fromUtf8(reading));
        EXPECT_EQ(t->property("color").value<QColor>(), faint);
        EXPECT_GT(t->width(), 0);
        EXPECT_FALSE(tail(1 - tokyo, line)->isVisible()) << "an ASCII name shows none";
    }
    // The reading follows the name on its line.
    QQuickItem* caption = layer(tokyo, "wall-caption-0");
    const QQuickItem* t = tail(tokyo, "wall-caption-0");
    EXPECT_GT(t->x(), 0);
    EXPECT_LE(t->x() + t->width(), caption->width());

    core::set_show_readings(false);
    EXPECT_FALSE(tail(tokyo, "wall-caption-0")->isVisible());
    EXPECT_FALSE(tail(tokyo, "wall-caption-1")->isVisible());

    core::set_app_hooks({});
}

// Captions off: the hovered tile's caption carries the readings, also on a
// tile its pooled cell took while scrolling, its caption hidden.
TEST_F(WallView, AHoverCaptionShowsTheReadingsOfATileScrolledIn) {
    for (int i = 0; i < 30; ++i) add_album("/m/" + std::to_string(i) + ".flac", i);
    add({.path = "/m/tokyo.flac",
         .artist = "山田太郎",
         .album_artist = "山田太郎",
         .album = "東京の夜",
         .extra = "album_sort = 'Tokyo no Yoru', album_artist_sort = 'Yamada Taro'"});
    open();
    core::set_show_readings(true);
    GridConfig c;
    c.tile = 160;
    c.gap = 8;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !albums->building(); }));
    ASSERT_EQ(albums->tile_name(30), "東京の夜") << "filed under Y, after Ann's";
    // Six tiles a line, 168 px apart: lines 0 to 4 are made, the last one
    // (line 5) comes in at the bottom.
    show(albums.get(), 24);
    ASSERT_EQ(tile(30), nullptr);
    auto* list = test::find_named(root.get(), "album-grid");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 6 * 168.0 - 600);
    ASSERT_TRUE(test::wait_until([&] { return tile(30) != nullptr; }));
    hover(30);
    QQuickItem* over = nullptr;
    ASSERT_TRUE(test::wait_until([&] {
        over = layer(30, "wall-hover-caption");
        return over && over->isVisible();
    }));
    std::vector<QString> shown;
    for (QObject* o : over->findChildren<QObject*>(QStringLiteral("wall-reading")))
        if (auto* item = qobject_cast<QQuickItem*>(o); item && item->isVisible()) {
            shown.push_back(item->property("text").toString());
            EXPECT_GT(item->width(), 20) << "drawn, not squeezed out";
        }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<QString>{" (Tokyo no Yoru)", " (Yamada Taro)"}));
}

// Over the hovered tile of each wall: the album's title and artist, the
// artist's and the genre's name and tally.
TEST_F(WallView, EachWallsHoverCaptionShowsItsTwoLines) {
    add_albums();  // Ann's, Jazz and Rock by turns
    open();
    // Captions off: the hovered tile carries them.
    GridConfig album_config;
    album_config.labels = false;
    ArtistGridConfig artist_config;
    artist_config.labels = false;
    GenreGridConfig genre_config;
    genre_config.labels = false;
    albums =
        std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, album_config);
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context,
                                                artist_config);
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context,
                                              genre_config);
    ASSERT_TRUE(test::wait_until(
        [&] { return !albums->building() && !artists->building() && !genres->building(); }));
    struct Case {
        QObject* panel;
        std::string first, second;
    };
    for (const Case& k :
         {Case{albums.get(), albums->wall_tile(0)["name"].toString().toStdString(), "Ann"},
          Case{artists.get(), "Ann", "6 albums, 6 track(s)"},
          Case{genres.get(), "Jazz", "3 albums, 3 track(s)"}}) {
        SCOPED_TRACE(k.first);
        root.reset();
        show(k.panel, 0);
        hover(0);
        QQuickItem* over = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            over = layer(0, "wall-hover-caption");
            return over && over->isVisible();
        }));
        const auto line = [&](const char* name) {
            return test::find_named(test::find_named(over, QString::fromLatin1(name)),
                                    QStringLiteral("wall-name"))
                ->property("text")
                .toString()
                .toStdString();
        };
        EXPECT_EQ(line("wall-hover-line-0"), k.first);
        EXPECT_EQ(line("wall-hover-line-1"), k.second);
    }
}

// A picked tile that is hovered with captions off draws its caption and its
// ring, the ring on top: the ring's bottom edge, under the caption, stays
// the accent on every wall.
TEST_F(WallView, APickedHoveredTileDrawsItsRingOverTheCaption) {
    add_albums();
    open();
    GridConfig album_config;
    album_config.labels = false;
    ArtistGridConfig artist_config;
    artist_config.labels = false;
    GenreGridConfig genre_config;
    genre_config.labels = false;
    albums =
        std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, album_config);
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context,
                                                artist_config);
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context,
                                              genre_config);
    ASSERT_TRUE(test::wait_until(
        [&] { return !albums->building() && !artists->building() && !genres->building(); }));
    struct Case {
        const char* wall;
        QObject* panel;
        QObject* model;
    };
    for (const Case& k : {Case{"albums", albums.get(), albums->wall()},
                          Case{"artists", artists.get(), artists->wall()},
                          Case{"genres", genres.get(), genres->wall()}}) {
        SCOPED_TRACE(k.wall);
        root.reset();
        show(k.panel, 0);
        qobject_cast<WallModel*>(k.model)->press(0, false, false);
        hover(0);
        QQuickItem* ring = nullptr;
        QQuickItem* caption = nullptr;
        ASSERT_TRUE(test::wait_until([&] {
            ring = layer(0, "wall-pick-ring");
            caption = layer(0, "wall-hover-caption");
            return ring && ring->isVisible() && caption && caption->isVisible();
        }));
        const QPoint edge =
            ring->mapToScene(QPointF(ring->width() / 2, ring->height() - 1)).toPoint();
        ASSERT_TRUE(caption->contains(caption->mapFromScene(QPointF(edge))));
        const QColor accent = panel_kit::theme_of(window->contentItem())->accent();
        const QColor drawn = test::grab_window(window).pixelColor(edge);
        EXPECT_LE(std::abs(drawn.red() - accent.red()) + std::abs(drawn.green() - accent.green()) +
                      std::abs(drawn.blue() - accent.blue()),
                  12)
            << drawn.name().toStdString() << " against " << accent.name().toStdString();
        query.set_filter({});  // the pick narrowed the shared query
    }
}

// Captions under the tiles are in the small sizes, so an artist's tally
// reads in full under a tile narrower than the wall's nominal one.
TEST_F(WallView, AnArtistsTallyFitsUnderItsTile) {
    for (int i = 0; i < 40; ++i)
        add({.path = "/m/a" + std::to_string(i) + ".flac",
             .artist = "Amber Amber",
             .album_artist = "Amber Amber",
             .album = "Amber " + std::to_string(i)});
    open();
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context,
                                                ArtistGridConfig{});
    ASSERT_TRUE(test::wait_until([&] { return !artists->building(); }));
    ASSERT_EQ(artists->tiles().size(), 1u);
    show(artists.get(), 0, 940);  // six lanes: tiles of 150 px
    ASSERT_LT(tile(0)->width(), 155);
    for (const auto& [line, text] : {std::pair{"wall-caption-0", "Amber Amber"},
                                     std::pair{"wall-caption-1", "40 albums, 40 track(s)"}}) {
        SCOPED_TRACE(line);
        QQuickItem* name = test::find_named(layer(0, line), QStringLiteral("wall-name"));
        ASSERT_TRUE(name);
        EXPECT_EQ(name->property("text").toString().toStdString(), text);
        EXPECT_FALSE(name->property("truncated").toBool());
        EXPECT_LE(name->property("contentWidth").toReal(), tile(0)->width());
    }
}

// A cover stands only for named albums: a loose track's picture is never
// looked up, the album tile of loose tracks shows the placeholder and an
// artist tile takes the cover of the artist's first track on an album.
TEST_F(WallView, OnlyANamedAlbumsCoverStandsForItsTile) {
    add_album("/m/0.flac", 0);
    for (const auto* path : {"/m/loose.flac", "/m/kay-loose.flac", "/m/kay-album.flac"}) {
        const std::string p = path;
        add({.path = p,
             .artist = p == "/m/loose.flac" ? "Ann" : "Kay",
             .album_artist = p == "/m/loose.flac" ? "Ann" : "Kay",
             .album = p == "/m/kay-album.flac" ? "Kay One" : ""});
        std::lock_guard guard(store->lock);
        ASSERT_TRUE(library::store_keyed_thumb(store->conn, red_jpeg(), p));
    }
    open();
    albums =
        std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, GridConfig{});
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context,
                                                ArtistGridConfig{});
    ASSERT_TRUE(test::wait_until([&] { return !albums->building() && !artists->building(); }));
    std::optional<int> loose, kay;
    for (std::size_t i = 0; i < albums->tiles().size(); ++i)
        if (albums->tile_name(i).empty() && albums->tiles()[i].track_count == 1 &&
            albums->tile_tracks(i).size() == 1)
            loose = int(i);
    for (std::size_t i = 0; i < artists->tiles().size(); ++i)
        if (artists->tile_name(i) == "Kay") kay = int(i);
    ASSERT_TRUE(loose && kay);

    show(artists.get(), *kay);
    ASSERT_TRUE(test::wait_until([&] { return covers_shown({*kay}); }, 10000));
    EXPECT_TRUE(was_fetched("/m/kay-album.flac"));
    root.reset();
    show(albums.get(), int(albums->tiles().size()) - 1);
    ASSERT_TRUE(test::wait_until([&] { return was_fetched("/m/0.flac"); }, 10000));
    ASSERT_TRUE(test::wait_until([&] { return thumbs->stats().pending == 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(layer(*loose, "wall-placeholder")->isVisible());
    EXPECT_FALSE(was_fetched("/m/loose.flac"));
    EXPECT_FALSE(was_fetched("/m/kay-loose.flac"));
}

// What the walls draw around their tiles: a scroll bar along the scrolling
// direction, the rail's border on the edge facing the tiles, a 2 px accent
// ring on the picked tiles only, the artist and genre walls' caption block
// of one height with the picked tile's name in the accent, and genre cards
// that name their genre.
TEST_F(WallView, TheWallsDrawTheirRailRingsCaptionsAndCards) {
    add_albums();  // Ann's, Jazz and Rock by turns
    add({.path = "/m/folk.flac",
         .artist = "Zed",
         .album_artist = "Zed",
         .album = "",
         .extra = "genre = 'Folk'"});
    open();
    ArtistGridConfig c;
    c.counts = false;
    c.letters = true;
    artists = std::make_unique<ArtistGridPanel>(*dock::find_panel_kind("artist grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !artists->building(); }));
    ASSERT_EQ(artists->tiles().size(), 2u);  // Ann, Zed
    show(artists.get(), 1);
    auto* view = test::find_named(root.get(), "tile-wall");
    auto* wall = qobject_cast<WallModel*>(artists->wall());
    EXPECT_EQ(view->property("caption").toReal(), 40.0) << "whether or not the tally shows";
    EXPECT_EQ(wall->caption(), 40.0) << "the keys step by the same lanes";
    EXPECT_EQ(tile(0)->height() - layer(0, "wall-cover")->height(), 40.0);
    auto* bar = test::find_named(root.get(), "wall-scrollbar");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    auto* border = test::find_named(root.get(), "wall-rail-border");
    ASSERT_TRUE(border);
    EXPECT_TRUE(border->isVisible());
    EXPECT_EQ(border->width(), 1.0);
    auto* box = test::find_named(root.get(), "wall-rail-box");
    EXPECT_EQ(border->mapToScene(QPointF(0, 0)).x(), box->mapToScene(QPointF(0, 0)).x())
        << "a rail at the end faces the tiles with its left edge";
    auto* rail = test::find_named(root.get(), "wall-letter-rail");
    EXPECT_EQ(box->width(), rail->width() + 5);

    wall->press(0, false, false);
    ASSERT_TRUE(test::wait_until(
        [&] { return layer(0, "wall-pick-ring") && layer(0, "wall-pick-ring")->isVisible(); }));
    auto* ring = layer(0, "wall-pick-ring");
    EXPECT_EQ(ring->property("border").value<QObject*>()->property("width").toReal(), 2.0);
    EXPECT_EQ(ring->property("border").value<QObject*>()->property("color").value<QColor>(),
              panel_kit::theme_of(window->contentItem())->accent());
    EXPECT_FALSE(layer(1, "wall-pick-ring")->isVisible());
    EXPECT_EQ(layer(0, "wall-caption-0")->property("color").value<QColor>(),
              panel_kit::theme_of(window->contentItem())->accent());
    EXPECT_NE(layer(1, "wall-caption-0")->property("color").value<QColor>(),
              panel_kit::theme_of(window->contentItem())->accent());

    // Genre cards: the colour card names its genre; a tinted genre without
    // covers shows its card under the wash.
    root.reset();
    query.set_filter({});  // the artist pick narrowed the shared query
    GenreGridConfig g;
    g.face = TileFace::color;
    g.tile = 160;
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context, g);
    ASSERT_TRUE(test::wait_until([&] { return !genres->building(); }));
    ASSERT_EQ(genres->tiles().size(), 3u);  // Folk, Jazz, Rock
    show(genres.get(), 2);
    auto* label = layer(0, "wall-card-label");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->property("text").toString(), "Folk");
    const double side = layer(0, "wall-cover")->width();
    EXPECT_EQ(label->property("font").value<QFont>().pixelSize(),
              int(std::clamp(0.12 * side, 13.0, 26.0)));
    genres->set_option([](GenreGridConfig& k) { k.face = TileFace::tinted; });
    ASSERT_TRUE(test::wait_until([&] {
        return layer(0, "wall-name-tile")->isVisible() && !layer(0, "wall-cover")->isVisible();
    }));
    EXPECT_TRUE(layer(0, "wall-tint")->isVisible()) << "the card lies under the wash";
}

// The view asks for the covers of the two lines beyond the ones it shows:
// opened at the top, those below; moved to the middle, those on both sides;
// a line further off is never asked for.
// A rail press keeps its letter lit over the tiles it was made on; once a
// search builds other tiles, the first tile in view decides again.
TEST_F(WallView, ARebuildHandsTheLitLetterBackToTheTilesInView) {
    int n = 0;
    for (const std::string artist : {"Ann", "Bob", "Kay"})
        for (const std::string album : {" One", " Two", " Three"})
            add({.path = "/m/" + std::to_string(n++) + ".flac",
                 .artist = artist,
                 .album_artist = artist,
                 .album = artist + album});
    open();
    GridConfig c;
    c.letters = true;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    show(albums.get(), 8);
    auto* rail = test::find_named(root.get(), "wall-letter-rail");
    ASSERT_TRUE(rail);
    ASSERT_EQ(rail->property("entries").toList().size(), 3);  // A, B, K
    EXPECT_EQ(rail->property("activeIndex").toInt(), 0);
    QQuickItem* k = test::find_named(rail, "letter-rail-2");
    ASSERT_TRUE(k);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      k->mapToScene(QPointF(k->width() / 2, k->height() / 2)).toPoint());
    ASSERT_EQ(albums->first_visible().value_or(0), 0u) << "every tile fits: nothing scrolls";
    EXPECT_EQ(rail->property("activeIndex").toInt(), 2) << "the pressed letter stays lit";

    // The three "One" albums, one per letter, in tiles 0 to 2.
    query.set_text("One");
    const auto shows = [&](int i) { return tile(i) && tile(i)->isVisible(); };
    ASSERT_TRUE(test::wait_until([&] { return shows(2) && !shows(3); }));
    ASSERT_EQ(rail->property("entries").toList().size(), 3);
    EXPECT_EQ(rail->property("activeIndex").toInt(), 0);
}

TEST_F(WallView, TheLinesJustOutOfViewHaveTheirCoversMadeAhead) {
    for (int i = 0; i < 60; ++i) add_album("/m/" + std::to_string(i) + ".flac", i);
    open();
    GridConfig c;
    c.tile = 110;
    c.gap = 8;
    albums = std::make_unique<GridPanel>(*dock::find_panel_kind("album grid"), context, c);
    ASSERT_TRUE(test::wait_until([&] { return !albums->building(); }));
    ASSERT_EQ(albums->tiles().size(), 60u);
    // 340 px wide: three tiles of 108 px a line, 116 px apart; 600 px high:
    // seven lines made (lines 0 to 6, tiles 0 to 20).
    show(albums.get(), 20, 340);
    auto* view = test::find_named(root.get(), "tile-wall");
    ASSERT_EQ(view->property("lanes").toInt(), 3);
    ASSERT_EQ(view->property("poolSize").toInt(), 7);
    const auto key = [&](int tile) {
        const std::string name = albums->tile_name(std::size_t(tile));
        return "/m/" + name.substr(name.find(' ') + 1) + ".flac";
    };
    const auto all_fetched = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (!was_fetched(key(i))) return false;
        return true;
    };
    const auto none_fetched = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (was_fetched(key(i))) return false;
        return true;
    };
    const auto settled = [&] { return thumbs->stats().pending == 0; };
    // The shown tiles and lines 7 and 8, though the service makes sixteen
    // at a time.
    ASSERT_TRUE(test::wait_until([&] { return all_fetched(0, 27) && settled(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(none_fetched(27, 60)) << "line 9 onwards waits";

    // Moved to line 12: lines 12 to 18 show, 10, 11 and 19 come ahead, 9 does not.
    auto* list = test::find_named(root.get(), "album-grid");
    ASSERT_TRUE(list);
    list->setProperty("contentY", 12 * 116.0);
    ASSERT_TRUE(test::wait_until([&] { return all_fetched(30, 60) && settled(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(none_fetched(27, 30)) << "line 9 is three lines off";
}

// A genre with no name is captioned and carded "Unknown" in the language
// shown, but its colours are the neutral pair of no name: the face does not
// change with the language.
TEST_F(WallView, AnUnnamedGenreDrawsTheUnknownTextOnTheNeutralColour) {
    add({.path = "/m/blank.flac", .artist = "Ann", .album = "Blank", .extra = "genre = ''"});
    {
        std::lock_guard guard(store->lock);
        ASSERT_TRUE(library::store_keyed_thumb(store->conn, red_jpeg(), "/m/blank.flac"));
    }
    add({.path = "/m/jazz.flac", .artist = "Ann", .album = "Cool", .extra = "genre = 'Jazz'"});
    open();
    GenreGridConfig g;
    g.face = TileFace::color;
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context, g);
    ASSERT_TRUE(test::wait_until([&] { return !genres->building(); }));
    ASSERT_EQ(genres->tiles().size(), 2u);
    ASSERT_EQ(genres->tiles()[0].name, "");
    show(genres.get(), 1);
    const bool light = panel_kit::theme_of(window->contentItem())->light();
    const auto neutral = panel_kit::to_qcolor(design::name_base_color("", {}, light));
    EXPECT_EQ(layer(0, "wall-card-label")->property("text").toString(), "Unknown");
    EXPECT_EQ(layer(0, "wall-caption-0")->property("name").toString(), "Unknown");
    EXPECT_EQ(layer(0, "wall-name-tile")->property("color").value<QColor>(), neutral);
    EXPECT_NE(layer(1, "wall-name-tile")->property("color").value<QColor>(), neutral)
        << "a named genre keeps its own colour";

    // Tinted, its cover lies under a wash of the same neutral colour.
    genres->set_option([](GenreGridConfig& k) { k.face = TileFace::tinted; });
    ASSERT_TRUE(test::wait_until([&] { return layer(0, "wall-tint")->isVisible(); }));
    EXPECT_EQ(layer(0, "wall-tint")->property("color").value<QColor>(), neutral);
}

// A wall switched to scroll sideways lays its rail along the bottom as one
// line of letters when they fit across, and its lanes take the rest of the
// height; switched back, the rail stands the full height again.
TEST_F(WallView, ASidewaysWallsRailTakesOneLineAndTheLanesTheRest) {
    int n = 0;
    for (const char* genre : {"Ambient", "Blues", "Country", "Disco", "Electro", "Folk", "Gospel",
                              "House", "Jazz", "Klezmer", "Latin", "Metal", "Noise", "Opera"})
        add({.path = "/m/" + std::to_string(n++) + ".flac",
             .artist = "Ann",
             .album_artist = "Ann",
             .album = genre,
             .extra = std::string("genre = '") + genre + "'"});
    open();
    GenreGridConfig g;
    g.letters = true;
    g.tile = 100;
    genres = std::make_unique<GenreGridPanel>(*dock::find_panel_kind("genre grid"), context, g);
    ASSERT_TRUE(test::wait_until([&] { return !genres->building(); }));
    ASSERT_EQ(genres->tiles().size(), 14u);
    show(genres.get(), 0);
    auto* view = test::find_named(root.get(), "tile-wall");
    auto* rail = test::find_named(root.get(), "wall-letter-rail");
    auto* box = test::find_named(root.get(), "wall-rail-box");
    auto* keys = test::find_named(root.get(), "wall-keys");
    ASSERT_TRUE(view && rail && box && keys);
    genres->set_option([](GenreGridConfig& k) { k.vertical = false; });
    ASSERT_TRUE(test::wait_until([&] { return rail->property("horizontal").toBool(); }));
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->isVisible());
    const double line = rail->property("thickness").toReal();
    EXPECT_EQ(rail->property("lineCount").toReal(), 1.0) << "fourteen letters fit across";
    EXPECT_EQ(box->height(), line + 5);
    EXPECT_EQ(box->y() + box->height(), keys->height()) << "the rail sits at the bottom";
    const double across = view->property("across").toReal();
    EXPECT_EQ(across, keys->height() - box->height());
    const double gap = view->property("gap").toReal();
    const double span =
        view->property("nominal").toReal() + view->property("caption").toReal() + gap;
    EXPECT_EQ(view->property("lanes").toInt(), int(std::ceil((across + gap) / span)))
        << "the lanes fill the height the rail leaves";

    genres->set_option([](GenreGridConfig& k) { k.vertical = true; });
    ASSERT_TRUE(test::wait_until([&] { return !rail->property("horizontal").toBool(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(box->height(), keys->height());
    EXPECT_EQ(box->width(), rail->property("implicitWidth").toReal() + 5);
}

}  // namespace
}  // namespace zyv::panels::grid
