// The three walls as panels on a catalogue over a temporary library: built
// from saved objects (a bad one gives the defaults), the saved scroll taken
// from the live view, a genre pick narrowing the album wall through the
// shared query, and a double click playing the tile's tracks.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "design/name_color.h"
#include "dock/kinds/panel_kinds.h"
#include "i18n/locales.h"
#include "i18n/messages.h"
#include "i18n/time_texts.h"
#include "library/source_name.h"
#include "panel_api/group_head/head_values.h"
#include "panel_api/library_rig.h"
#include "panel_api/panel_settings/panel_settings_controller.h"
#include "panel_api/query/shared_query.h"
#include "panel_kit/theme/appearance.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"
#include "panels/grid/grid_kinds.h"
#include "panels/grid/grid_settings.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/portraits/portraits.h"
#include "services/selection/selection.h"
#include "services/thumbs/thumbs_rig.h"

namespace zyv::panels::grid {
namespace {

using panel_api::testing::wait_for;

const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
}

// No wall is left building once a change returns; the walls are checked
// all the same wherever a test moves on after a change.
template <class... Walls>
bool landed(const Walls&... walls) {
    return wait_for([&] { return (!walls.building() && ...); });
}

class GridPanels : public panel_api::testing::LibraryRig {
protected:
    void SetUp() override {
        LibraryRig::SetUp();
        for (int i = 0; i < 6; ++i) {
            const std::string album = "Album " + std::to_string(i);
            add({.path = "/m/" + std::to_string(i) + ".flac",
                 .artist = i < 3 ? "Ann" : "Bob",
                 .album_artist = i < 3 ? "Ann" : "Bob",
                 .album = album,
                 .extra = i % 2 ? "genre = 'Jazz'" : "genre = 'Rock;Pop'"});
        }
        open_catalogue();
        context.library = catalogue.get();
        context.query = &query;
        context.selection = &selection;
    }

    dock::PanelPtr restore(const char* kind_name, const char* config) {
        core::dock::PanelState state;
        state.panel_name = kind_name;
        const core::dock::PanelInfo info = core::dock::PanelPayload{core::Json::parse(config)};
        dock::PanelFactory f =
            std::string_view(kind_name) == "album grid"   ? album_grid_panel_factory()
            : std::string_view(kind_name) == "genre grid" ? genre_grid_panel_factory()
                                                          : artist_grid_panel_factory();
        return f({}, state, info);
    }

    /// A player on memory outputs that holds what it plays, in the context.
    services::Player& held_player() {
        devices_.held->store(true);
        services::PlayerEnv env;
        env.open_output = devices_.opener();
        env.library_db = db_path();
        player_ = std::make_unique<services::Player>(std::move(env));
        context.player = player_.get();
        return *player_;
    }

    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
    services::testing::MemoryDevices devices_;
    std::unique_ptr<services::Player> player_;
};

TEST_F(GridPanels, SavedObjectsRestoreAndABadOneGivesTheDefaults) {
    auto album = std::dynamic_pointer_cast<GridPanel>(
        restore("album grid", R"({"title": "Mine", "tile": 208.0, "sort": "year"})"));
    ASSERT_TRUE(album);
    EXPECT_EQ(album->config().tile, 208.0f);
    EXPECT_EQ(album->panel_title(), "Mine");
    auto bad = std::dynamic_pointer_cast<GridPanel>(
        restore("album grid", R"({"title": "Mine", "sort": "title"})"));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->config(), GridConfig{});  // the title goes with the rest
    auto genre = std::dynamic_pointer_cast<GenreGridPanel>(restore("genre grid", "{}"));
    ASSERT_TRUE(genre);
    EXPECT_EQ(genre->config(), GenreGridConfig{});
    auto artist = std::dynamic_pointer_cast<ArtistGridPanel>(
        restore("artist grid", R"({"group": "artist", "portraits": true})"));
    ASSERT_TRUE(artist);
    EXPECT_TRUE(artist->config().portraits);
    EXPECT_EQ(artist->config().group, ArtistGroup::artist);
}

TEST_F(GridPanels, AWallWithoutATitleIsNamedAfterItsKind) {
    for (const auto& [kind_name, title] :
         {std::pair{"album grid", "Album Grid"}, std::pair{"artist grid", "Artists"},
          std::pair{"genre grid", "Genres"}}) {
        auto panel = restore(kind_name, "{}");
        ASSERT_TRUE(panel) << kind_name;
        EXPECT_EQ(panel->panel_title(), title) << kind_name;
    }
}

TEST_F(GridPanels, TheSavedScrollIsTheFirstTileInView) {
    GridConfig saved;
    saved.scroll = 4;
    GridPanel album(kind("album grid"), context, saved);
    ASSERT_TRUE(landed(album));
    ASSERT_EQ(album.tiles().size(), 6u);
    auto* wall = qobject_cast<WallModel*>(album.wall());
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->restore(), 4) << "a restored wall starts at its saved tile";
    EXPECT_EQ(album.dump()["scroll"], core::Json(4)) << "not laid out yet: the place to open at";
    wall->firstVisible(3);
    EXPECT_EQ(album.dump()["scroll"], core::Json(3));
    wall->firstVisible(40);
    EXPECT_EQ(album.dump()["scroll"], core::Json(5)) << "clamped to the last tile";
    wall->firstVisible(0);
    EXPECT_FALSE(album.dump().contains("scroll"));

    // A duplicate keeps every key, the scroll it was built with too.
    auto copy = std::dynamic_pointer_cast<GridPanel>(album.duplicate());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->config().scroll, 4u);

    // Following the playing tile wins over the saved place.
    saved.follow_playing = true;
    GridPanel follows(kind("album grid"), context, saved);
    EXPECT_EQ(qobject_cast<WallModel*>(follows.wall())->restore(), -1);
}

std::vector<std::string> names_of(const GridPanel& albums) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i) out.push_back(albums.tile_name(i));
    return out;
}

TEST_F(GridPanels, TheConstructorAndEachChangeShowTheirTilesAtOnce) {
    GridPanel albums(kind("album grid"), context, GridConfig{});
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    EXPECT_FALSE(albums.building());
    ASSERT_EQ(wall->count(), 6) << "built in the constructor";

    // Whatever the query says, the tiles are its own when the change returns.
    for (const char* text : {"Album 4", "Album 2", ""}) {
        SCOPED_TRACE(text);
        query.set_text(text);
        EXPECT_FALSE(albums.building());
        if (*text)
            EXPECT_EQ(names_of(albums), std::vector<std::string>{text});
        else
            EXPECT_EQ(wall->count(), 6);
    }
}

TEST_F(GridPanels, ANewProjectionIsBuiltAsTheCatalogueAnnouncesIt) {
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    ASSERT_EQ(genres.tiles().size(), 3u);  // Jazz, Pop, Rock
    // Connected after the wall, this sees the event once the wall has had it.
    std::vector<std::size_t> seen;
    QObject::connect(catalogue.get(), &services::Library::library_event, &genres,
                     [&](services::LibraryEvent e) {
                         if (e == services::LibraryEvent::Changed)
                             seen.push_back(genres.tiles().size());
                     });
    const std::uint64_t before = catalogue->generation();
    catalogue->catalog_merge_genres({"Jazz", "Rock"}, "Pop");
    ASSERT_TRUE(wait_for([&] { return catalogue->generation() != before && catalogue->idle(); }));
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1u) << "rebuilt within the event";
    ASSERT_EQ(genres.tiles().size(), 1u);
    EXPECT_EQ(genres.tiles()[0].name, "Pop");
    EXPECT_EQ(genres.tiles()[0].members.size(), 6u);
    EXPECT_FALSE(genres.building());
}

TEST_F(GridPanels, AGenrePickNarrowsTheAlbumWall) {
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(genres, albums));
    ASSERT_EQ(genres.tiles().size(), 3u);  // Jazz, Pop, Rock
    ASSERT_EQ(genres.tiles()[0].name, "Jazz");
    auto* wall = qobject_cast<WallModel*>(genres.wall());
    wall->press(0, false, false);
    ASSERT_TRUE(query.filter());
    ASSERT_TRUE(landed(genres, albums));
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Genre),
              std::vector<std::string>{"Jazz"});
    EXPECT_EQ(albums.tiles().size(), 3u) << "only the jazz albums stay";
    EXPECT_EQ(genres.tiles().size(), 3u) << "the genre wall keeps every genre";
    EXPECT_EQ(genres.picked(), std::set<std::size_t>{0});
    EXPECT_EQ(selection.ids().size(), 3u);

    wall->press(2, false, true);  // Ctrl adds Rock
    ASSERT_TRUE(landed(genres, albums));
    EXPECT_EQ(albums.tiles().size(), 6u);
    EXPECT_EQ(genres.picked(), (std::set<std::size_t>{0, 2}));

    // The album wall's rows ignore nothing: an artist pick narrows it too.
    ArtistGridPanel artists(kind("artist grid"), context, ArtistGridConfig{});
    ASSERT_TRUE(landed(artists));
    qobject_cast<WallModel*>(genres.wall())->press(0, false, false);
    qobject_cast<WallModel*>(artists.wall())->press(1, false, false);  // Bob
    ASSERT_TRUE(landed(genres, albums, artists));
    EXPECT_EQ(albums.tiles().size(), 2u);
    EXPECT_EQ(artists.tiles().size(), 2u);
    EXPECT_EQ(artists.picked(), std::set<std::size_t>{1});
}

std::vector<std::string> ids_of(const panel_api::Menu& menu) {
    std::vector<std::string> out;
    for (const auto& e : menu.entries())
        out.push_back(e.kind == panel_api::MenuEntry::Kind::Separator ? "-" : e.id);
    return out;
}

const panel_api::MenuEntry* entry(const panel_api::Menu& menu, std::string_view id) {
    for (const auto& e : menu.entries())
        if (e.id == id) return &e;
    return nullptr;
}

TEST_F(GridPanels, MenusFollowTheKindAndItsOptions) {
    auto album = std::make_shared<GridPanel>(kind("album grid"), context, GridConfig{});
    auto menu = album->popup_menu({}, 0);
    auto ids = ids_of(menu);
    ids.pop_back();  // the search entry
    EXPECT_EQ(
        ids, (std::vector<std::string>{"grid-jump-to-playing", "tracking-follow", "-",
                                       "library-menu-display", "grid-menu-scroll", "grid-menu-sort",
                                       "grid-letter-rail", "grid-show-titles"}));
    // Titles on: the caption lines' submenu appears the next time.
    entry(menu, "grid-show-titles")->action();
    EXPECT_TRUE(album->config().labels);
    const auto shown = album->popup_menu({}, 0);
    ASSERT_TRUE(entry(shown, "panel-catalog-metadata"));
    EXPECT_EQ(entry(shown, "panel-catalog-metadata")->submenu.size(), 7u);

    // A sort choice regroups in the new order; the same one changes nothing.
    const auto* sorts = entry(shown, "grid-menu-sort");
    ASSERT_TRUE(sorts);
    ASSERT_EQ(sorts->submenu.size(), 5u);
    EXPECT_TRUE(sorts->submenu[0].checked());
    sorts->submenu[2].action();  // year
    EXPECT_EQ(album->config().sort, GridSort::year);
    EXPECT_TRUE(sorts->submenu[2].checked());

    auto genre = std::make_shared<GenreGridPanel>(kind("genre grid"), context, GenreGridConfig{});
    ASSERT_TRUE(landed(*genre));
    auto gm = genre->popup_menu({}, 0);
    ASSERT_TRUE(entry(gm, "genre-grid-clear-picked"));
    EXPECT_FALSE(entry(gm, "genre-grid-clear-picked")->enabled) << "nothing is picked";
    const auto* faces = entry(gm, "genre-grid-tile-face");
    ASSERT_TRUE(faces);
    ASSERT_EQ(faces->submenu.size(), 4u);
    faces->submenu[3].action();
    EXPECT_EQ(genre->config().face, TileFace::color);
    qobject_cast<WallModel*>(genre->wall())->press(1, false, false);
    gm = genre->popup_menu({}, 0);
    ASSERT_TRUE(entry(gm, "genre-grid-clear-picked")->enabled);
    entry(gm, "genre-grid-clear-picked")->action();
    EXPECT_TRUE(genre->picked().empty());
    EXPECT_TRUE(
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Genre).empty());
}

TEST_F(GridPanels, ChangingTheArtistGroupingDropsItsFacetFirst) {
    add({.path = "/m/guest.flac", .artist = "Cy", .album_artist = "Ann", .album = "Album 0"});
    catalogue.reset();
    open_catalogue();
    context.library = catalogue.get();
    auto artists =
        std::make_shared<ArtistGridPanel>(kind("artist grid"), context, ArtistGridConfig{});
    ASSERT_TRUE(landed(*artists));
    ASSERT_EQ(artists->tiles().size(), 2u);  // Ann, Bob
    qobject_cast<WallModel*>(artists->wall())->press(0, false, false);
    EXPECT_EQ(
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::AlbumArtist),
        std::vector<std::string>{"Ann"});
    const auto menu = artists->popup_menu({}, 0);
    const auto* group = entry(menu, "artist-grid-group-mode");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->submenu.size(), 2u);
    group->submenu[1].action();  // track artist
    EXPECT_EQ(artists->config().group, ArtistGroup::artist);
    ASSERT_TRUE(landed(*artists));
    EXPECT_TRUE(
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::AlbumArtist)
            .empty());
    EXPECT_EQ(artists->tiles().size(), 3u);  // Ann, Bob, Cy
    EXPECT_TRUE(artists->picked().empty());
}

// What a wall's picks put into the shared filter (a right-click over a
// tile picks it) goes with the wall: once it is closed nothing shows the
// picks, and every list following the shared search stays narrowed to them.
// Values another panel has put there since are not the wall's to take.
TEST_F(GridPanels, AClosedWallTakesTheFilterItsPicksMadeWithIt) {
    using F = zyv::library::FilterField;
    // Another facet's values, which leave every tile in place.
    zyv::library::FilterSet albums;
    albums.fields.push_back({F::Album, {}});
    for (int i = 0; i < 6; ++i) albums.fields[0].values.push_back("Album " + std::to_string(i));
    const auto check = [&](const char* what, F facet, auto make) {
        SCOPED_TRACE(what);
        query.set_filter(albums);
        auto wall = make();
        ASSERT_TRUE(landed(*wall));
        ASSERT_GE(wall->tiles().size(), 2u);
        wall->tile_menu(1, 0);
        ASSERT_FALSE(zyv::library::filter_values_for(*query.filter(), facet).empty());
        wall.reset();
        EXPECT_TRUE(zyv::library::filter_values_for(*query.filter(), facet).empty());
        EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), F::Album),
                  albums.fields[0].values)
            << "the rest of the filter stays";

        // Values put there from elsewhere since are not the wall's.
        wall = make();
        ASSERT_TRUE(landed(*wall));
        qobject_cast<WallModel*>(wall->wall())->press(0, false, false);
        query.toggle_filter_value(facet, "Elsewhere");
        const auto kept = zyv::library::filter_values_for(*query.filter(), facet);
        wall.reset();
        EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), facet), kept);
        query.set_filter({});
    };
    check("artist grid", F::AlbumArtist, [&] {
        return std::make_shared<ArtistGridPanel>(kind("artist grid"), context, ArtistGridConfig{});
    });
    check("genre grid", F::Genre, [&] {
        return std::make_shared<GenreGridPanel>(kind("genre grid"), context, GenreGridConfig{});
    });
}

TEST_F(GridPanels, KeysMoveThePicksAndTypingJumps) {
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    wall->set_extent(1000);  // 192 px tiles: 6 a line
    EXPECT_TRUE(wall->keyDown("right", "", 0));
    EXPECT_EQ(wall->cursor(), 0);
    EXPECT_TRUE(wall->keyDown("right", "", int(Qt::ShiftModifier)));
    EXPECT_EQ(albums.picked(), (std::set<std::size_t>{0, 1}));
    EXPECT_EQ(selection.ids().size(), 2u);
    EXPECT_TRUE(wall->keyDown("a", "a", int(Qt::ControlModifier)));
    EXPECT_EQ(albums.picked().size(), 6u) << "Ctrl+A picks every album";
    // Typing jumps to the first album whose name starts so, with its badge.
    EXPECT_TRUE(wall->keyDown("", "a", 0));
    EXPECT_TRUE(wall->keyDown("", "l", 0));
    EXPECT_TRUE(wall->keyDown("", "b", 0));
    EXPECT_TRUE(wall->keyDown("", "u", 0));
    EXPECT_TRUE(wall->keyDown("", "m", 0));
    EXPECT_TRUE(wall->keyDown("", " ", 0));
    EXPECT_TRUE(wall->keyDown("", "4", 0));
    EXPECT_EQ(wall->typed(), "album 4");
    EXPECT_TRUE(wall->badge_shown());
    ASSERT_GE(wall->cursor(), 0);
    EXPECT_EQ(albums.tile_name(std::size_t(wall->cursor())), "Album 4");
    EXPECT_EQ(wall->scroll_line(), wall->cursor() / 6) << "its line is brought into view";
}

TEST_F(GridPanels, TileMenusActOnThePicksAndMergeGenres) {
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    ASSERT_TRUE(landed(genres));
    ASSERT_EQ(genres.tiles().size(), 3u);  // Jazz, Pop, Rock
    auto* wall = qobject_cast<WallModel*>(genres.wall());
    // Over an unpicked tile: it alone is picked and played.
    auto menu = genres.tile_menu(2, 0);
    EXPECT_EQ(genres.picked(), std::set<std::size_t>{2});
    ASSERT_FALSE(menu.entries().empty());
    EXPECT_EQ(menu.entries().front().label, "Play");
    EXPECT_FALSE(entry(menu, "genre-grid-merge"));

    wall->press(0, false, false);
    wall->press(1, true, false);
    wall->press(2, true, false);
    ASSERT_TRUE(landed(genres));
    menu = genres.tile_menu(1, 0);  // over Pop, with all three picked
    EXPECT_EQ(genres.picked(), (std::set<std::size_t>{0, 1, 2}));
    EXPECT_EQ(menu.entries().front().label, "Play 3 Genres");
    const auto* merge = entry(menu, "genre-grid-merge");
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->label, "Merge 2 Genres into \"Pop\"");
    EXPECT_TRUE(entry(menu, "grid-jump-to-playing")) << "the panel menu follows";

    merge->action();
    ASSERT_TRUE(wait_for([&] { return genres.tiles().size() == 1; }));
    EXPECT_EQ(genres.tiles()[0].name, "Pop");
    EXPECT_EQ(genres.tiles()[0].members.size(), 6u);
    EXPECT_EQ(text("SELECT group_concat(name || '>' || fold_into, ',') FROM "
                   "(SELECT * FROM genre_meta ORDER BY name)"),
              "jazz>Pop,rock>Pop");

    menu = genres.tile_menu(0, 0);
    const auto* unmerge = entry(menu, "genre-grid-unmerge");
    ASSERT_TRUE(unmerge);
    EXPECT_EQ(unmerge->label, "Unmerge 2 values");
    unmerge->action();
    ASSERT_TRUE(wait_for([&] { return genres.tiles().size() == 3; }));
}

TEST_F(GridPanels, AnAlbumMenuFiltersByItsArtist) {
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    const auto menu = albums.tile_menu(4, 0);  // Album 4, Bob's
    EXPECT_EQ(menu.entries().front().label, "Play");
    const auto* by_artist = entry(menu, "library-filter-by-artist");
    ASSERT_TRUE(by_artist);
    by_artist->action();
    EXPECT_EQ(query.text(), "artist:\"Bob\"");
    ASSERT_TRUE(landed(albums));
    EXPECT_EQ(albums.tiles().size(), 3u) << "the shared text narrows the wall";
}

// A name holding double quotes narrows the wall to its own albums, where
// quoting it whole would ask for a name no track holds.
TEST_F(GridPanels, FilterByArtistFindsANameHoldingQuotes) {
    const char* names[] = {"Say \"Hi\"", "<a href=\"http://127.0.0.1:9/\">Link</a> here",
                           "\"Quoted\" Band"};
    int n = 0;
    for (const char* name : names)
        add({.path = "/m/q" + std::to_string(n) + ".flac",
             .artist = name,
             .album_artist = name,
             .album = "Quoted " + std::to_string(n++)});
    open_catalogue();
    context.library = catalogue.get();
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    for (const char* name : names) {
        query.set_text({});
        ASSERT_TRUE(landed(albums));
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i < albums.tiles().size(); ++i)
            if (albums.tile_name(i).starts_with("Quoted ") &&
                albums.wall_tile(i)["artist"].toString().toStdString() == name)
                at = i;
        ASSERT_TRUE(at) << name;
        const auto menu = albums.tile_menu(*at, 0);
        const auto* by_artist = entry(menu, "library-filter-by-artist");
        ASSERT_TRUE(by_artist) << name;
        by_artist->action();
        ASSERT_TRUE(landed(albums));
        ASSERT_EQ(albums.tiles().size(), 1u) << name << " gives " << query.text();
        EXPECT_EQ(albums.wall_tile(0)["artist"].toString().toStdString(), name);
    }
}

TEST_F(GridPanels, PortraitsShowTheArtistsOwnPicture) {
    std::vector<std::function<void()>> jobs;
    std::vector<std::string> asked;
    services::PortraitsDeps deps;
    deps.load = [&](const std::string& name) -> base::Result<std::optional<services::ImageBytes>> {
        asked.push_back(name);
        QImage image(24, 24, QImage::Format_RGB32);
        image.fill(QColor(name == "Ann" ? "#cc3322" : "#2233cc"));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return std::optional(services::ImageBytes(bytes.begin(), bytes.end()));
    };
    deps.run_background = [&](std::function<void()> job) { jobs.push_back(std::move(job)); };
    services::Portraits portraits(std::move(deps));
    context.portraits = &portraits;

    ArtistGridPanel plain(kind("artist grid"), context, ArtistGridConfig{});
    ASSERT_TRUE(landed(plain));
    EXPECT_TRUE(plain.wall_portrait(0).isNull());
    EXPECT_TRUE(asked.empty() && jobs.empty()) << "portraits off: no look-ups";

    ArtistGridConfig on;
    on.portraits = true;
    ArtistGridPanel artists(kind("artist grid"), context, on);
    ASSERT_TRUE(landed(artists));
    EXPECT_TRUE(artists.wall_portrait(0).isNull()) << "nothing until the picture lands";
    while (!jobs.empty()) {
        auto job = std::move(jobs.back());
        jobs.pop_back();
        job();
    }
    ASSERT_TRUE(wait_for([&] { return !artists.wall_portrait(0).isNull(); }));
    const QImage ann = artists.wall_portrait(0);
    EXPECT_GT(qRed(ann.pixel(12, 12)), 150);
    EXPECT_LT(qBlue(ann.pixel(12, 12)), 100);
    EXPECT_EQ(asked, std::vector<std::string>{"Ann"});
    EXPECT_TRUE(artists.wall_cover(0).isNull()) << "the portrait is laid over the cover, not in it";
}

TEST_F(GridPanels, ADoubleClickPlaysTheTile) {
    playback::testing::TempDir dir;
    catalogue.reset();
    std::vector<std::string> paths;
    for (const char* name : {"a.wav", "b.wav"}) {
        paths.push_back((dir.path / name).string());
        playback::testing::write_wav16(paths.back(), playback::testing::test_signal(44100 * 4),
                                       44100, 2);
        add({.path = paths.back(), .artist = "Dee", .album_artist = "Dee", .album = "Waves"});
    }
    open_catalogue();
    context.library = catalogue.get();
    services::testing::MemoryDevices devices;
    services::PlayerEnv env;
    env.open_output = devices.opener();
    env.library_db = db_path();
    services::Player player(std::move(env));
    context.player = &player;
    GridConfig follows;
    follows.follow_playing = follows.smooth_follow = follows.resume_playing = true;
    GridPanel albums(kind("album grid"), context, follows);
    GridPanel still(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums, still));
    std::optional<std::size_t> waves;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i)
        if (albums.tile_tracks(i).size() == 2) waves = i;
    ASSERT_TRUE(waves);
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    // With every album picked, the double click plays the one clicked.
    EXPECT_TRUE(wall->keyDown("a", "a", int(Qt::ControlModifier)));
    ASSERT_GT(albums.picked().size(), 1u);
    wall->activate(int(*waves));
    EXPECT_TRUE(wait_for([&] { return player.queue_track_ids() == albums.tile_tracks(*waves); }))
        << player.queue_track_ids().size();
    ASSERT_TRUE(wait_for([&] { return albums.playing_tile() == waves && wall->is_playing(); }));
    EXPECT_EQ(wall->playing(), int(*waves));
    // Following asks the view to glide to the playing tile's line.
    EXPECT_EQ(wall->follow_tile(), int(*waves));
    EXPECT_TRUE(wall->glide());
    EXPECT_EQ(qobject_cast<WallModel*>(still.wall())->follow_tile(), -1);
    // Idle after browsing: back to the playing tile, only with Resume on.
    wall->followed();
    wall->resumeIdle();
    EXPECT_EQ(wall->follow_tile(), int(*waves));
    qobject_cast<WallModel*>(still.wall())->resumeIdle();
    EXPECT_EQ(qobject_cast<WallModel*>(still.wall())->follow_tile(), -1);
    // Paused, the wall no longer counts as playing (the others light up).
    player.toggle_pause();
    ASSERT_TRUE(wait_for([&] { return !wall->is_playing(); }));
}

// The walls hear the player many times a second while a track plays: the
// playing track's id follows the entry that plays, read from the library
// once an entry, and again once the catalogue changed.
TEST_F(GridPanels, ThePlayingTrackIsReadOnceAnEntry) {
    playback::testing::TempDir dir;
    catalogue.reset();
    std::vector<std::string> paths;
    for (const char* name : {"a.wav", "b.wav"}) {
        paths.push_back((dir.path / name).string());
        playback::testing::write_wav16(paths.back(), playback::testing::test_signal(44100 * 4),
                                       44100, 2);
        add({.path = paths.back(), .artist = "Dee", .album_artist = "Dee", .album = "Waves"});
    }
    open_catalogue();
    context.library = catalogue.get();
    const auto id_of = [&](const std::string& path) {
        return catalogue->lookup_entry_facts({zyv::library::source_name("local"), path, 0});
    };
    ASSERT_TRUE(id_of(paths[0]) && id_of(paths[1]));
    ASSERT_NE(*id_of(paths[0]), *id_of(paths[1]));

    services::Player& player = held_player();
    PlayingTrackLookup lookup;
    EXPECT_EQ(lookup.of(context), std::nullopt) << "nothing plays";
    player.play_items({{paths[0], "local", 0}, {paths[1], "local", 0}}, 0);
    ASSERT_TRUE(wait_for([&] { return lookup.of(context) == id_of(paths[0]); }));
    const auto read = lookup.lookups();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lookup.of(context), id_of(paths[0]));
    EXPECT_EQ(lookup.lookups(), read) << "the same entry is read once";

    player.next_track();
    ASSERT_TRUE(wait_for([&] { return lookup.of(context) == id_of(paths[1]); }))
        << "the next entry's track, not the first's";
    EXPECT_EQ(lookup.lookups(), read + 1);
    lookup.forget();
    EXPECT_EQ(lookup.of(context), id_of(paths[1]));
    EXPECT_EQ(lookup.lookups(), read + 2) << "a changed catalogue is read again";
    context.player = nullptr;
}

// The search row edits the query in force: the wall's own with a local
// source (only this wall narrows), the shared one with a global source.
TEST_F(GridPanels, TheSearchRowEditsTheQueryInForce) {
    GridConfig own;
    own.search = true;
    own.query_source = core::QuerySource::local;
    GridPanel mine(kind("album grid"), context, own);
    GridPanel shared(kind("album grid"), context, GridConfig{});
    auto* wall = qobject_cast<WallModel*>(mine.wall());
    auto* follower = qobject_cast<WallModel*>(shared.wall());
    EXPECT_TRUE(wall->search_shown());
    EXPECT_FALSE(follower->search_shown());
    ASSERT_TRUE(landed(mine, shared));
    ASSERT_EQ(wall->count(), 6);

    const int revision = wall->revision();
    wall->setSearchText("Album 4");
    ASSERT_TRUE(landed(mine));
    EXPECT_EQ(wall->count(), 1);
    EXPECT_EQ(mine.config().query, "Album 4");
    EXPECT_EQ(wall->search_text(), "Album 4");
    EXPECT_GT(wall->revision(), revision);
    EXPECT_EQ(query.text(), "");
    EXPECT_EQ(follower->count(), 6) << "another wall keeps its tiles";

    // Hidden, the own query no longer narrows; shown again, it does.
    mine.set_search_shown(false);
    EXPECT_FALSE(wall->search_shown());
    ASSERT_TRUE(landed(mine));
    EXPECT_EQ(wall->count(), 6);
    mine.set_search_shown(true);
    ASSERT_TRUE(landed(mine));
    EXPECT_EQ(wall->count(), 1);

    // Global: the text goes to the shared query, which every follower obeys.
    follower->setSearchText("Album 2");
    EXPECT_EQ(query.text(), "Album 2");
    ASSERT_TRUE(wait_for([&] { return follower->count() == 1; }));
    EXPECT_EQ(follower->search_text(), "Album 2");
    EXPECT_EQ(shared.config().query, "");
}

// A failed play shows "library: " and the catalogue's reason until a play
// goes through; the player is not touched.
TEST_F(GridPanels, AFailedPlayShowsWhyUntilAPlayGoesThrough) {
    services::Player& player = held_player();
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    ASSERT_GT(wall->count(), 1);
    EXPECT_EQ(wall->play_error(), "");

    // The catalogue cannot read the tracks' locations.
    sql("ALTER TABLE tracks RENAME TO tracks_away");
    wall->activate(0);
    EXPECT_TRUE(wall->play_error().startsWith("library: ")) << wall->play_error().toStdString();
    EXPECT_GT(wall->play_error().size(), 9);
    EXPECT_TRUE(player.queue_track_ids().empty()) << "the player is left as it was";

    sql("ALTER TABLE tracks_away RENAME TO tracks");
    wall->activate(1);
    EXPECT_EQ(wall->play_error(), "");
    EXPECT_EQ(player.queue_track_ids(), albums.tile_tracks(1));
    context.player = nullptr;
}

// Each tile gives at most 1000 of its tracks. Published picks: every album's
// share from the album wall, 1000 in all from the others; a play queues at
// most 1000.
TEST_F(GridPanels, PicksAndPlaysTakeTheirShareOfBigTiles) {
    // Files that play, so the player holds its queue as handed: one sound
    // under every name.
    playback::testing::TempDir dir;
    const auto sound = dir.path / "sound.wav";
    playback::testing::write_wav16(sound.string(), playback::testing::test_signal(44100), 44100, 2);
    for (const char* artist : {"Cy", "Di"})
        for (int i = 1; i <= 1500; ++i)
            std::filesystem::create_symlink(sound,
                                            dir.path / (artist + std::to_string(i) + ".wav"));
    catalogue.reset();
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
        "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, year, "
        "disc_no, track_no, duration_ms, size, mtime) SELECT 'local', '" +
        dir.path.string() +
        "/' || a.name || i || '.wav', 0, 't' || i, a.name, a.name, a.name || ' Big', 'Noise', "
        "2000, 1, i, 1000, 100, 1 FROM n, (SELECT 'Cy' AS name UNION ALL SELECT 'Di' AS name) "
        "AS a");
    open_catalogue();
    context.library = catalogue.get();
    services::Player& player = held_player();
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ArtistGridPanel artists(kind("artist grid"), context, ArtistGridConfig{});
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    ASSERT_TRUE(landed(albums, artists, genres));
    const auto big = [](auto& wall) {
        std::vector<int> out;
        for (std::size_t i = 0; i < wall.tiles().size(); ++i)
            if (wall.tiles()[i].track_count == 1500) out.push_back(int(i));
        return out;
    };
    const auto big_albums = big(albums), big_artists = big(artists);
    ASSERT_EQ(big_albums.size(), 2u);
    ASSERT_EQ(big_artists.size(), 2u);
    EXPECT_EQ(albums.tile_tracks(std::size_t(big_albums[0])).size(), 1000u);

    auto* album_wall = qobject_cast<WallModel*>(albums.wall());
    album_wall->press(big_albums[0], false, false);
    album_wall->press(big_albums[1], false, true);
    EXPECT_EQ(selection.ids().size(), 2000u) << "every album's 1000";
    album_wall->keyDown("enter", "", 0);
    // The engine publishes its new queue when it takes it.
    EXPECT_TRUE(wait_for([&] { return player.queue_track_ids().size() == 1000u; }))
        << player.queue_track_ids().size();

    auto* artist_wall = qobject_cast<WallModel*>(artists.wall());
    artist_wall->press(big_artists[0], false, false);
    artist_wall->press(big_artists[1], false, true);
    EXPECT_EQ(selection.ids().size(), 1000u) << "1000 in all";
    // The genre wall's one big tile, Noise, holds 3000 tracks.
    std::optional<std::size_t> noise;
    for (std::size_t i = 0; i < genres.tiles().size(); ++i)
        if (genres.tiles()[i].name == "Noise") noise = i;
    ASSERT_TRUE(noise);
    qobject_cast<WallModel*>(genres.wall())->press(int(*noise), false, false);
    EXPECT_EQ(selection.ids().size(), 1000u);
    context.player = nullptr;
}

// The keys step by the lanes the view draws: the album wall's four before
// its first layout, and across a horizontal wall the caption block the view
// reports.
TEST_F(GridPanels, KeysStepByTheLanesTheViewDraws) {
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    ASSERT_EQ(albums.tiles().size(), 6u);
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    EXPECT_TRUE(wall->keyDown("right", "", 0));
    EXPECT_TRUE(wall->keyDown("down", "", 0));
    EXPECT_EQ(wall->cursor(), 4) << "four tiles a line before the wall is measured";

    GridConfig sideways;
    sideways.vertical = false;
    sideways.labels = true;
    sideways.tile = 100;
    sideways.gap = 0;
    GridPanel across(kind("album grid"), context, sideways);
    ASSERT_TRUE(landed(across));
    auto* side = qobject_cast<WallModel*>(across.wall());
    side->set_extent(500);
    side->set_caption(136);  // seven caption lines: ceil(500 / 236) = 3 a line
    EXPECT_TRUE(side->keyDown("down", "", 0));
    EXPECT_TRUE(side->keyDown("right", "", 0));
    EXPECT_EQ(side->cursor(), 3);

    // Ctrl+A leaves the anchor on the first tile: Shift+Home picks it alone.
    EXPECT_TRUE(wall->keyDown("a", "a", int(Qt::ControlModifier)));
    EXPECT_TRUE(wall->keyDown("home", "", int(Qt::ShiftModifier)));
    EXPECT_EQ(albums.picked(), std::set<std::size_t>{0});
}

TEST_F(GridPanels, GenreFacesSampleDistinctAlbumsAndPaintTheirCards) {
    catalogue.reset();
    std::vector<std::int64_t> ids;
    for (const auto& [path, album] :
         {std::pair{"/s/1.flac", "One"}, std::pair{"/s/2.flac", "One"}, std::pair{"/s/3.flac", ""},
          std::pair{"/s/4.flac", "Two"}, std::pair{"/s/5.flac", "Three"},
          std::pair{"/s/6.flac", "Four"}, std::pair{"/s/7.flac", "Five"}})
        ids.push_back(add({.path = path,
                           .artist = "Sol",
                           .album_artist = "Sol",
                           .album = album,
                           .extra = "genre = 'Soul'"}));
    open_catalogue();
    context.library = catalogue.get();
    GenreGridConfig c;
    c.face = TileFace::mosaic;
    GenreGridPanel genres(kind("genre grid"), context, c);
    ASSERT_TRUE(landed(genres));
    std::optional<std::size_t> soul;
    for (std::size_t i = 0; i < genres.tiles().size(); ++i)
        if (genres.tiles()[i].name == "Soul") soul = i;
    ASSERT_TRUE(soul);
    // One track per album in row order, none without an album name, four at most.
    std::set<std::int64_t> sampled(genres.cover_sample(*soul).begin(),
                                   genres.cover_sample(*soul).end());
    EXPECT_EQ(genres.cover_sample(*soul).size(), 4u);
    EXPECT_FALSE(sampled.count(ids[1])) << "a second track of One";
    EXPECT_FALSE(sampled.count(ids[2])) << "no album name";
    EXPECT_EQ(genres.wall_cover_count(*soul), 4);
    // No cover is in yet (there is no thumbnail service): still a mosaic,
    // of four clear cells the tile's ground shows through.
    const QImage mosaic = genres.wall_cover(*soul);
    ASSERT_FALSE(mosaic.isNull()) << "four albums are a mosaic whichever covers are in";
    EXPECT_EQ(mosaic.pixelColor(mosaic.width() / 4, mosaic.height() / 4).alpha(), 0);
    // The tinted face, its first cover not in: no picture, so the view shows
    // the name's card under the wash instead of washing four empty cells.
    genres.set_option([](GenreGridConfig& g) { g.face = TileFace::tinted; });
    EXPECT_TRUE(genres.wall_cover(*soul).isNull())
        << "a named tinted genre with no cover is its card";

    // The gradient card runs from the name's colour to its companion: the
    // corners at the two ends of the gradient line carry them.
    genres.set_option([](GenreGridConfig& g) { g.face = TileFace::gradient; });
    const QImage card = genres.wall_cover(*soul);
    ASSERT_FALSE(card.isNull());
    const auto [base, accent] = design::name_color("Soul", {}, false);
    const double a =
        double((design::name_hash_or_zero("Soul", {}) >> 45) % 360) * std::numbers::pi / 180.0;
    const QPointF dir(std::sin(a), -std::cos(a));
    QPoint first, last;
    double lo = 1e9, hi = -1e9;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(card.width() - 1, 0), QPoint(0, card.height() - 1),
          QPoint(card.width() - 1, card.height() - 1)}) {
        const double along = corner.x() * dir.x() + corner.y() * dir.y();
        if (along < lo) lo = along, first = corner;
        if (along > hi) hi = along, last = corner;
    }
    const auto near = [](QColor got, design::Color want) {
        return std::abs(got.redF() - want.r) < 0.03 && std::abs(got.greenF() - want.g) < 0.03 &&
               std::abs(got.blueF() - want.b) < 0.03;
    };
    EXPECT_TRUE(near(card.pixelColor(first), base)) << card.pixelColor(first).name().toStdString();
    EXPECT_TRUE(near(card.pixelColor(last), accent)) << card.pixelColor(last).name().toStdString();
    genres.set_option([](GenreGridConfig& g) { g.face = TileFace::color; });
    EXPECT_TRUE(genres.wall_cover(*soul).isNull()) << "the flat card is drawn by the view";
}

TEST_F(GridPanels, ACoverDrainedToGreyKeepsItsLuma) {
    panel_api::ThumbView view;
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(QColor(200, 40, 40));
    view.setSize(QSizeF(4, 4));
    view.set_image(red);
    const auto painted = [&] {
        QImage out(4, 4, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        view.paint(&painter);
        return out.pixelColor(2, 2);
    };
    EXPECT_EQ(painted(), QColor(200, 40, 40));
    view.set_grey(true);
    const QColor grey = painted();
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_EQ(grey.red(), qGray(qRgb(200, 40, 40)));
}

// The cover fit: a picture of another shape shows its middle part, whole
// across the box, scaled once to the box and drawn as it is.
TEST_F(GridPanels, ACoverShowsTheMiddleOfAPictureOfAnotherShape) {
    struct Case {
        QSize picture;
        bool bands_across;  // three bands side by side, else stacked
        QSizeF box;
    };
    for (const Case k : {Case{{12, 4}, true, {4, 4}}, Case{{4, 12}, false, {4, 4}},
                         Case{{300, 100}, true, {64, 64}}, Case{{8, 8}, false, {24, 8}}}) {
        // Red, green and blue bands; the middle band is the box's shape or
        // wider, so the box shows green alone.
        QImage picture(k.picture, QImage::Format_RGB888);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int at = k.bands_across ? x * 3 / picture.width() : y * 3 / picture.height();
                picture.setPixelColor(x, y, at == 0 ? Qt::red : at == 1 ? Qt::green : Qt::blue);
            }
        if (!k.bands_across && k.box.width() > k.box.height())
            for (int y = 0; y < picture.height(); ++y)  // the box takes the middle quarter
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixelColor(x, y, y >= 2 && y < 6 ? Qt::green : Qt::red);
        panel_api::ThumbView view;
        view.setSize(k.box);
        view.set_image(picture);
        QImage out(k.box.toSize(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        view.paint(&painter);
        painter.end();
        int off = 0;
        // Away from the band edges, where smoothing blends the neighbours.
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QColor c = out.pixelColor(x, y);
                if (c.alpha() != 255 || c.green() < 200 || c.red() > 60 || c.blue() > 60) ++off;
            }
        EXPECT_LE(off, (out.width() + out.height()) / 2)
            << k.picture.width() << "x" << k.picture.height() << " in " << k.box.width() << "x"
            << k.box.height();
    }
}

// Listens as the history holds them: `at` seconds for the track at `path`.
std::string listen(std::int64_t track, std::int64_t at) {
    return "INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
           "VALUES (" +
           std::to_string(track) + ", " + std::to_string(at) + ", '', '', '', '', '', '')";
}

std::optional<std::size_t> album_tile(const GridPanel& albums, const std::string& name) {
    for (std::size_t i = 0; i < albums.tiles().size(); ++i)
        if (albums.tile_name(i) == name) return i;
    return std::nullopt;
}

TEST_F(GridPanels, CaptionLinesKeepTheirPlacesAndShowAddedAndLastPlayed) {
    const auto id = [&](int i) {
        return integer("SELECT id FROM tracks WHERE path = '/m/" + std::to_string(i) + ".flac'");
    };
    sql("UPDATE tracks SET year = 0, added = 1700000000 WHERE path = '/m/0.flac'");
    sql(listen(id(0), 1710000000));
    sql(listen(id(0), 1720000000));
    catalogue.reset();
    open_catalogue();
    context.library = catalogue.get();

    GridConfig c;
    c.labels = true;
    c.label_year = c.label_added = c.label_last_played = true;
    GridPanel albums(kind("album grid"), context, c);
    ASSERT_TRUE(landed(albums));
    ASSERT_TRUE(albums.last_played());
    const auto zero = album_tile(albums, "Album 0"), one = album_tile(albums, "Album 1");
    ASSERT_TRUE(zero && one);
    const auto lines = [&](std::size_t tile) {
        return albums.wall_tile(tile)["lines"].toStringList();
    };
    // Artist, year (none: an empty line), added, the latest listen.
    EXPECT_EQ(
        lines(*zero),
        (QStringList{"Ann", "", QString::fromStdString(i18n::format_local_timestamp(1700000000)),
                     QString::fromStdString(i18n::format_local_timestamp(1720000000))}));
    EXPECT_EQ(lines(*one).size(), 4);
    EXPECT_EQ(lines(*one)[3], "") << "never played: the line stays, empty";

    // A counted play reads the listens again.
    sql(listen(id(1), 1730000000));
    catalogue->catalog_bump_plays(id(1));
    EXPECT_EQ(lines(*one)[3], QString::fromStdString(i18n::format_local_timestamp(1730000000)));

    // The listens are held only while their line shows.
    GridConfig off = c;
    off.label_last_played = false;
    EXPECT_FALSE(GridPanel(kind("album grid"), context, off).last_played());
    off = c;
    off.labels = false;
    EXPECT_FALSE(GridPanel(kind("album grid"), context, off).last_played());
}

// The time line writes an album of an hour or more with its hours in front.
TEST_F(GridPanels, TheTimeLineShowsHoursFromOneHourOn) {
    const struct {
        int album;
        const char* duration_ms;
        const char* line;
    } cases[] = {
        {0, "3723000", "1:02:03"},
        {1, "3600000", "1:00:00"},
        {2, "3599999", "59:59"},
        {3, "450000", "7:30"},
        {4, "0", ""},
    };
    for (const auto& c : cases)
        sql(std::string("UPDATE tracks SET duration_ms = ") + c.duration_ms + " WHERE path = '/m/" +
            std::to_string(c.album) + ".flac'");
    // Album 5 holds two tracks whose sum passes the hour.
    sql("UPDATE tracks SET duration_ms = 1800000 WHERE path = '/m/5.flac'");
    add({.path = "/m/5b.flac",
         .artist = "Bob",
         .album_artist = "Bob",
         .album = "Album 5",
         .duration_ms = 1801000});
    catalogue.reset();
    open_catalogue();
    context.library = catalogue.get();

    GridConfig c;
    c.labels = true;
    c.label_artist = false;
    c.label_duration = true;
    GridPanel albums(kind("album grid"), context, c);
    ASSERT_TRUE(landed(albums));
    const auto line = [&](const std::string& name) {
        const auto tile = album_tile(albums, name);
        return tile ? albums.wall_tile(*tile)["lines"].toStringList().value(0) : QString("none");
    };
    for (const auto& k : cases)
        EXPECT_EQ(line("Album " + std::to_string(k.album)).toStdString(), k.line) << k.album;
    EXPECT_EQ(line("Album 5").toStdString(), "1:00:01");
}

TEST_F(GridPanels, ReloadedPlayCountsReorderTheWallInPlace) {
    GridConfig c;
    c.sort = GridSort::plays;
    GridPanel albums(kind("album grid"), context, c);
    ASSERT_TRUE(landed(albums));
    ASSERT_EQ(albums.tiles().size(), 6u);
    const auto five = album_tile(albums, "Album 5");
    ASSERT_TRUE(five);
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    wall->press(int(*five), false, false);
    ASSERT_EQ(albums.wall_nav().cursor(), five);

    const auto id = [&](int i) {
        return integer("SELECT id FROM tracks WHERE path = '/m/" + std::to_string(i) + ".flac'");
    };
    sql(listen(id(5), 1));
    sql(listen(id(5), 2));
    sql(listen(id(3), 3));
    // One counted play leaves every tile where it is.
    const auto before = albums.tiles();
    catalogue->catalog_bump_plays(id(3));
    EXPECT_EQ(albums.tiles(), before);

    catalogue->catalog_reload_play_counts();
    std::vector<std::string> order;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i) order.push_back(albums.tile_name(i));
    EXPECT_EQ(order, (std::vector<std::string>{"Album 5", "Album 3", "Album 0", "Album 1",
                                               "Album 2", "Album 4"}));
    EXPECT_EQ(albums.picked(), (std::set<std::size_t>{0})) << "the pick stays on its album";
    EXPECT_EQ(albums.wall_nav().cursor(), 0u);
}

TEST_F(GridPanels, AnEmptyWallSaysWhy) {
    query.set_text("nothing-like-this");
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(albums));
    auto* wall = qobject_cast<WallModel*>(albums.wall());
    EXPECT_EQ(wall->count(), 0);
    EXPECT_FALSE(wall->library_empty());
    EXPECT_EQ(wall->empty_text(), QString::fromStdString(i18n::tr("picker-no-matches")));

    // No tracks and no work pending: the state that adds a folder, through
    // the catalogue's folder picker.
    catalogue.reset();
    sql("DELETE FROM tracks");
    open_catalogue();
    context.library = catalogue.get();
    query.set_text("");
    GridPanel empty(kind("album grid"), context, GridConfig{});
    ASSERT_TRUE(landed(empty));
    auto* bare = qobject_cast<WallModel*>(empty.wall());
    EXPECT_TRUE(bare->library_empty());
    EXPECT_EQ(bare->empty_text(), QString::fromStdString(i18n::tr("grid-library-empty")));
    int asked = 0;
    QObject::connect(bare, &WallModel::folderWanted, [&] { ++asked; });
    bare->pickRoot();
    EXPECT_EQ(asked, 1);
    const auto folder = db_path().parent_path() / "music";
    std::filesystem::create_directories(folder);
    bare->folderChosen(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
    const auto roots = catalogue->catalog_roots();
    EXPECT_NE(std::find(roots.begin(), roots.end(), folder), roots.end());
    bare->folderChosen(QUrl());  // a second answer is no answer
    EXPECT_EQ(catalogue->catalog_roots().size(), roots.size());
}

std::vector<std::string> row_ids(const std::vector<panel_api::SettingSection>& sections) {
    std::vector<std::string> out;
    for (const auto& s : sections)
        for (const auto& r : s.rows) out.push_back(r.id);
    return out;
}

const panel_api::SettingRow* find_row(const std::vector<panel_api::SettingSection>& sections,
                                      std::string_view id) {
    for (const auto& s : sections)
        for (const auto& r : s.rows)
            if (r.id == id) return &r;
    return nullptr;
}

TEST_F(GridPanels, SettingsRowsShowWhatTheirKeysAllow) {
    const auto all = panel_kit::settings_search("");
    GridPanel album(kind("album grid"), context, GridConfig{});
    // Captions and the rail off: neither their lines nor the rail's rows.
    EXPECT_EQ(row_ids(wall_appearance_sections(album, all)),
              (std::vector<std::string>{"grid-show-titles", "grid-letter-rail", "grid-tile-size",
                                        "grid-gap", "library-art-rounding"}));
    auto look = wall_appearance_sections(album, all);
    find_row(look, "grid-letter-rail")->set(1);
    find_row(look, "grid-show-titles")->set(1);
    look = wall_appearance_sections(album, all);
    EXPECT_EQ(
        row_ids(look),
        (std::vector<std::string>{
            "grid-show-titles", "grid-letter-rail", "letter-rail-compact", "letter-rail-side",
            "grid-title-alignment", "head-piece-artist", "head-piece-genre", "head-piece-year",
            "smart-playlist-sort-added", "metadata-field-last-played", "head-piece-time",
            "head-piece-tracks", "grid-tile-size", "grid-gap", "library-art-rounding"}));
    EXPECT_EQ(look[0].title_id, "grid-section-tiles");
    EXPECT_EQ(find_row(look, "library-art-rounding")->description,
              i18n::tr("grid-art-rounding-description"));
    // The caption lines' toggles name their line and need no words under it.
    for (const char* line :
         {"head-piece-artist", "head-piece-genre", "head-piece-year", "smart-playlist-sort-added",
          "metadata-field-last-played", "head-piece-time", "head-piece-tracks"})
        EXPECT_FALSE(find_row(look, line)->description) << line;
    // The rail's two buttons follow the scrolling direction, one stored pair.
    const auto icons = [](const panel_api::SettingRow* r) {
        std::vector<std::string> out;
        for (const auto& c : r->choices) out.push_back(c.label_id + "=" + std::to_string(c.value));
        return out;
    };
    EXPECT_EQ(icons(find_row(look, "letter-rail-side")),
              (std::vector<std::string>{"icons/panel-left.svg=0", "icons/panel-right.svg=1"}));
    album.set_vertical(false);
    look = wall_appearance_sections(album, all);
    EXPECT_EQ(icons(find_row(look, "letter-rail-side")),
              (std::vector<std::string>{"icons/panel-top.svg=0", "icons/panel-bottom.svg=1"}));
    // A caption line switched on from its row loads what it shows.
    EXPECT_FALSE(album.last_played());
    find_row(look, "metadata-field-last-played")->set(1);
    EXPECT_TRUE(album.config().label_last_played);
    EXPECT_TRUE(album.last_played());
    // Sliders store whole values within their range.
    find_row(look, "grid-tile-size")->set(300.4f);
    EXPECT_EQ(album.config().tile, 256.f);

    // Dimming: the amount only while dimming, Always while either effect is on.
    auto behavior = wall_behavior_sections(album, all);
    EXPECT_EQ(row_ids(behavior),
              (std::vector<std::string>{"query-search-box", "query-source", "tracking-follow",
                                        "tracking-resume", "grid-dim-while-playing",
                                        "grid-desaturate"}))
        << "no Smooth Scrolling while nothing follows or resumes";
    EXPECT_EQ(find_row(behavior, "tracking-follow")->description,
              i18n::tr("grid-follow-description"));
    std::vector<std::string> sources;
    for (const auto& c : find_row(behavior, "query-source")->choices)
        sources.push_back(c.label_id + "=" + std::to_string(c.value));
    EXPECT_EQ(sources, (std::vector<std::string>{"query-source-shared=1", "query-source-own=0",
                                                 "query-source-selection=2"}));
    find_row(behavior, "tracking-resume")->set(1);
    EXPECT_TRUE(find_row(wall_behavior_sections(album, all), "tracking-smooth"));
    find_row(behavior, "grid-desaturate")->set(1);
    behavior = wall_behavior_sections(album, all);
    EXPECT_TRUE(find_row(behavior, "grid-always"));
    EXPECT_FALSE(find_row(behavior, "grid-dim-amount"));
    find_row(behavior, "grid-dim-while-playing")->set(1);
    EXPECT_TRUE(find_row(wall_behavior_sections(album, all), "grid-dim-amount"));
    EXPECT_EQ(row_ids(wall_kind_page(album, "Layout", all)),
              std::vector<std::string>{"grid-vertical-layout"});

    // The other walls: their own rows, Name Alignment hidden with the names.
    GenreGridConfig genre_config;
    genre_config.labels = false;
    GenreGridPanel genre(kind("genre grid"), context, genre_config);
    EXPECT_EQ(row_ids(wall_appearance_sections(genre, all)),
              (std::vector<std::string>{"genre-grid-tile-face", "genre-grid-show-names",
                                        "wall-show-counts", "grid-letter-rail", "wall-tile-size",
                                        "wall-gap", "wall-rounding"}));
    ArtistGridPanel artist(kind("artist grid"), context, ArtistGridConfig{});
    EXPECT_EQ(row_ids(wall_behavior_sections(artist, all)),
              (std::vector<std::string>{
                  "artist-grid-group-mode", "artist-grid-pick-filters", "query-search-box",
                  "query-source", "tracking-follow", "tracking-resume",
                  "artist-grid-dim-while-playing", "artist-grid-desaturate"}));

    // Only the album and artist walls' rows carry search words.
    const auto found = [](auto& panel, const char* words) {
        return row_ids(wall_appearance_sections(panel, panel_kit::settings_search(words)));
    };
    EXPECT_EQ(found(artist, "headshot"), std::vector<std::string>{"artist-grid-portraits"});
    EXPECT_EQ(found(artist, "radius"), std::vector<std::string>{"wall-rounding"});
    EXPECT_TRUE(found(genre, "radius").empty());
}

// The walls' sections as their settings window lays them out: Tiles between
// the window's Font and Colors, the wall's Behavior sections after Size, the
// Layout page last; a change through the window writes the wall and shows
// what it allows at once.
TEST_F(GridPanels, TheSettingsWindowShowsTheWallsPages) {
    using panel_api::PanelSettingsController;
    i18n::select_locale(std::string("en-CA"));
    // The section headings as the window shows them.
    const auto sections = [](const PanelSettingsController& c) {
        std::vector<std::string> out;
        for (const auto& it : c.shown().items())
            if (it.section)
                out.push_back(it.head.title_id.empty() ? it.head.title
                                                       : i18n::tr(it.head.title_id));
        return out;
    };
    const auto row_of = [](const PanelSettingsController& c,
                           std::string_view id) -> const panel_api::SettingsItems::Item* {
        for (const auto& it : c.shown().items())
            if (!it.section && it.row.id == id) return &it;
        return nullptr;
    };
    const auto labels = [](const PanelSettingsController& c) {
        std::vector<std::string> out;
        for (const auto& p : c.pages()) out.push_back(p.toMap()["label"].toString().toStdString());
        return out;
    };

    auto album = std::make_shared<GridPanel>(kind("album grid"), context, GridConfig{});
    PanelSettingsController c(album, nullptr);
    EXPECT_EQ(labels(c), (std::vector<std::string>{"Appearance", "Behavior", "Shader", "Layout"}));
    EXPECT_EQ(sections(c),
              (std::vector<std::string>{"Opacity", "Frame", "Font", "Tiles", "Colors"}));
    // The wall's pixel sliders name their unit as the window's own frame rows
    // do (the row sets it apart from the number; one carrying its own space
    // read "160  px"), and percentages as its font size does.
    ASSERT_TRUE(row_of(c, "panel-rounding") && row_of(c, "panel-font-size"));
    for (const char* id : {"grid-tile-size", "grid-gap"})
        EXPECT_EQ(row_of(c, id)->row.unit, row_of(c, "panel-rounding")->row.unit) << id;
    EXPECT_EQ(row_of(c, "library-art-rounding")->row.unit,
              row_of(c, "panel-font-size")->row.unit);
    ASSERT_TRUE(row_of(c, "grid-letter-rail"));
    EXPECT_FALSE(row_of(c, "letter-rail-compact"));
    c.setValue(row_of(c, "grid-letter-rail")->key, 1);
    EXPECT_TRUE(album->config().letters);
    EXPECT_TRUE(row_of(c, "letter-rail-compact")) << "the rail's rows show at once";

    c.selectPage(int(panel_api::kBehaviorPage));
    EXPECT_EQ(sections(c),
              (std::vector<std::string>{"Placement", "Size", "Search", "Tracking", "Dimming"}));
    EXPECT_FALSE(row_of(c, "grid-dim-amount"));
    c.setValue(row_of(c, "grid-dim-while-playing")->key, 1);
    EXPECT_TRUE(album->config().dim_playing);
    ASSERT_TRUE(row_of(c, "grid-dim-amount"));
    c.setValue(row_of(c, "grid-dim-amount")->key, 35.6);
    EXPECT_EQ(album->config().dim, 36.f);

    c.selectPage(int(panel_api::kFirstKindPage));
    ASSERT_TRUE(row_of(c, "grid-vertical-layout"));
    c.setValue(row_of(c, "grid-vertical-layout")->key, 0);
    EXPECT_FALSE(album->config().vertical);

    // The window's search goes through every page: "grayscale" finds the
    // wall's Desaturate row.
    c.set_search_text("grayscale");
    c.redraw();
    std::vector<std::string> found;
    for (const auto& it : c.shown().items())
        if (!it.section) found.push_back(it.row.id);
    EXPECT_EQ(found, std::vector<std::string>{"grid-desaturate"});

    // The other two kinds: their own sections in their places.
    auto artist =
        std::make_shared<ArtistGridPanel>(kind("artist grid"), context, ArtistGridConfig{});
    PanelSettingsController a(artist, nullptr);
    EXPECT_EQ(labels(a), labels(c));
    a.selectPage(int(panel_api::kBehaviorPage));
    EXPECT_EQ(sections(a), (std::vector<std::string>{"Placement", "Size", "Grouping", "Picking",
                                                     "Search", "Tracking", "Dimming"}));
    auto genre = std::make_shared<GenreGridPanel>(kind("genre grid"), context, GenreGridConfig{});
    PanelSettingsController g(genre, nullptr);
    g.selectPage(int(panel_api::kBehaviorPage));
    EXPECT_EQ(sections(g), (std::vector<std::string>{"Placement", "Size", "Picking", "Search",
                                                     "Tracking", "Dimming"}));
    g.selectPage(int(panel_api::kAppearancePage));
    for (const char* id : {"wall-tile-size", "wall-gap"})
        EXPECT_EQ(row_of(g, id)->row.unit, row_of(g, "panel-rounding")->row.unit) << id;
    ASSERT_TRUE(row_of(g, "genre-grid-tile-face"));
    g.setValue(row_of(g, "genre-grid-tile-face")->key, int(TileFace::color));
    EXPECT_EQ(genre->config().face, TileFace::color);
}

TEST_F(GridPanels, PickFiltersFromItsRowWritesOrDropsTheFacet) {
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    ASSERT_TRUE(landed(genres));
    auto* wall = qobject_cast<WallModel*>(genres.wall());
    wall->press(0, false, false);  // Jazz
    ASSERT_TRUE(query.filter());
    const auto all = panel_kit::settings_search("");
    auto behavior = wall_behavior_sections(genres, all);
    find_row(behavior, "genre-grid-pick-filters")->set(0);
    ASSERT_TRUE(landed(genres));
    EXPECT_FALSE(genres.config().pick_filters);
    EXPECT_TRUE(
        !query.filter() ||
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Genre).empty());
    // Off, a press is a plain pick; switched on, the picks in hand go out.
    wall->press(0, false, false);
    EXPECT_TRUE(
        !query.filter() ||
        zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Genre).empty());
    find_row(wall_behavior_sections(genres, all), "genre-grid-pick-filters")->set(1);
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(zyv::library::filter_values_for(*query.filter(), zyv::library::FilterField::Genre),
              std::vector<std::string>{"Jazz"});
}

// A caption line shows its reading only where the name needs one: readings
// on, a reading that says something else, and a name that stays non-ASCII
// once folded. The album's reading is its sort name, its artist's the album
// artist's, or the track artist's where the album artist is empty.
TEST_F(GridPanels, CaptionsShowAReadingOnlyWhereTheNameNeedsOne) {
    struct Album {
        const char* album;
        const char* album_sort;
        const char* artist;
        const char* album_artist;
        const char* artist_sorts;  // extra columns
    };
    const Album added[] = {
        {"Blue Train", "Buru Torein", "Ann", "Ann", "album_artist_sort = 'An'"},
        {"東京", "東京", "Ann", "Ann", "album_artist_sort = ''"},
        {"大阪", "", "Ann", "Ann", "album_artist_sort = ''"},
        {"Ångström", "Angstrom", "Ann", "Ann", "album_artist_sort = ''"},
        {"東京の夜", "Tokyo no Yoru", "山田太郎", "山田太郎",
         "artist_sort = 'Yamada Taro', album_artist_sort = 'Yamada Taro'"},
        {"京都", "Kyoto", "鈴木", "", "artist_sort = 'Suzuki'"},
    };
    int n = 0;
    for (const Album& a : added)
        add({.path = "/r/" + std::to_string(++n) + ".flac",
             .artist = a.artist,
             .album_artist = a.album_artist,
             .album = a.album,
             .extra = std::string("album_sort = '") + a.album_sort + "', " + a.artist_sorts});
    catalogue.reset();
    open_catalogue();
    context.library = catalogue.get();
    core::set_show_readings(true);

    GridConfig c;
    c.labels = c.label_artist = c.label_year = true;
    GridPanel albums(kind("album grid"), context, c);
    ASSERT_TRUE(landed(albums));
    struct Case {
        const char* album;
        bool readings;
        const char* name_reading;
        const char* artist_reading;
    };
    for (const Case& k :
         {Case{"Blue Train", true, "", ""}, Case{"東京", true, "", ""}, Case{"大阪", true, "", ""},
          Case{"Ångström", true, "", ""}, Case{"東京の夜", true, "Tokyo no Yoru", "Yamada Taro"},
          Case{"京都", true, "Kyoto", "Suzuki"}, Case{"東京の夜", false, "", ""}}) {
        SCOPED_TRACE(std::string(k.album) + (k.readings ? "" : ", readings off"));
        core::set_show_readings(k.readings);
        const auto at = album_tile(albums, k.album);
        ASSERT_TRUE(at);
        const QVariantMap t = albums.wall_tile(*at);
        EXPECT_EQ(t["nameReading"].toString(), QString::fromUtf8(k.name_reading));
        EXPECT_EQ(t["artistReading"].toString(), QString::fromUtf8(k.artist_reading));
        // The artist line under the tile carries the artist's reading; the
        // year line none.
        const QStringList readings = t["readings"].toStringList();
        if (*k.artist_reading) {
            EXPECT_EQ(readings, (QStringList{QString::fromUtf8(k.artist_reading), QString()}));
        } else {
            EXPECT_TRUE(readings.isEmpty());
        }
    }

    // The artist wall names its tiles by the grouping's pool, readings with them.
    core::set_show_readings(true);
    ArtistGridConfig by_artist;
    by_artist.group = ArtistGroup::artist;
    for (const ArtistGridConfig& config : {ArtistGridConfig{}, by_artist}) {
        ArtistGridPanel artists(kind("artist grid"), context, config);
        ASSERT_TRUE(landed(artists));
        std::map<std::string, QString> seen;
        for (std::size_t i = 0; i < artists.tiles().size(); ++i)
            seen[artists.tile_name(i)] = artists.wall_tile(i)["nameReading"].toString();
        EXPECT_EQ(seen["山田太郎"], "Yamada Taro");
        EXPECT_EQ(seen["Ann"], "") << "an ASCII name shows none";
        if (config.group == ArtistGroup::artist) {
            EXPECT_EQ(seen["鈴木"], "Suzuki");
        }
    }
}

// Readings switched off in the settings refresh the windows: the walls draw
// again, and a refresh that leaves the flag as it was draws nothing.
TEST_F(GridPanels, SwitchingReadingsRedrawsTheWalls) {
    core::set_show_readings(true);
    core::AppHooks hooks;
    hooks.refresh_windows = &panel_kit::refresh_appearance;  // as the program installs it
    core::set_app_hooks(hooks);
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ArtistGridPanel artists(kind("artist grid"), context, ArtistGridConfig{});
    ASSERT_TRUE(landed(albums, artists));
    auto* album_wall = qobject_cast<WallModel*>(albums.wall());
    auto* artist_wall = qobject_cast<WallModel*>(artists.wall());
    const int album_drawn = album_wall->revision(), artist_drawn = artist_wall->revision();
    panel_kit::refresh_appearance();
    EXPECT_EQ(album_wall->revision(), album_drawn) << "nothing switched";
    core::set_show_readings(false);
    EXPECT_GT(album_wall->revision(), album_drawn);
    EXPECT_GT(artist_wall->revision(), artist_drawn);
    core::set_app_hooks({});
    core::set_show_readings(true);
}

TEST(AheadTiles, TheTwoLinesBeyondEachEdgeWithinTheWall) {
    struct Case {
        std::size_t first, end, lanes, count;
        AheadTiles want;
    };
    for (const Case& k : {
             Case{5, 8, 3, 40, {9, 15, 24, 30}},
             Case{0, 3, 3, 40, {0, 0, 9, 15}},       // at the top: nothing before
             Case{1, 4, 3, 40, {0, 3, 12, 18}},      // one line before
             Case{11, 14, 3, 40, {27, 33, 40, 40}},  // the last line shown: nothing after
             Case{10, 13, 3, 40, {24, 30, 39, 40}},  // the last line holds one tile
             Case{0, 0, 4, 0, {0, 0, 0, 0}},         // no tiles
             Case{2, 3, 0, 40, {0, 0, 0, 0}},        // no lanes yet
         }) {
        SCOPED_TRACE(std::to_string(k.first) + ".." + std::to_string(k.end) + " of " +
                     std::to_string(k.lanes));
        const AheadTiles got = ahead_tiles(k.first, k.end, k.lanes, k.count);
        EXPECT_EQ(got, k.want) << got.before_from << " " << got.before_to << " " << got.after_from
                               << " " << got.after_to;
    }
}

// The view hands the wall the lines it shows: the covers of the two lines
// beyond each edge are fetched, the line the wall moves towards first, and
// nothing further; the service's sixteen fetches at once go to the nearest.
TEST_F(GridPanels, TheCoversOfTheLinesAboutToShowAreFetchedAhead) {
    for (int i = 6; i < 40; ++i)
        add({.path = "/m/" + std::to_string(i) + ".flac",
             .artist = "Cat",
             .album_artist = "Cat",
             .album = "Album " + std::to_string(i)});
    catalogue.reset();
    open_catalogue();
    context.library = catalogue.get();
    services::testing::ThumbsRig rig(true, catalogue.get());
    context.thumbs = rig.thumbs.get();
    GridConfig c;
    c.sort = GridSort::album;
    GridPanel albums(kind("album grid"), context, c);
    ASSERT_TRUE(landed(albums));
    ASSERT_EQ(albums.tiles().size(), 40u);
    // Tile i's cover is fetched under its album's track path.
    const auto path_of = [&](std::size_t tile) {
        const std::string name = albums.tile_name(tile);
        return "/m/" + name.substr(name.find(' ') + 1) + ".flac";
    };
    const auto paths = [&](std::initializer_list<std::pair<std::size_t, std::size_t>> runs,
                           bool down) {
        std::vector<std::string> out;
        for (const auto& [from, to] : runs) {
            if (down)
                for (std::size_t i = from; i < to; ++i) out.push_back(path_of(i));
            else
                for (std::size_t i = to; i > from; --i) out.push_back(path_of(i - 1));
        }
        return out;
    };
    // Runs the fetches started (each lands, known to have no art) and gives
    // their keys in the order they were started.
    const auto fetched = [&] {
        rig.held.run_all();
        return std::exchange(rig.fetched, {});
    };
    auto* wall = qobject_cast<WallModel*>(albums.wall());

    // Lines 5 to 7 of three tiles shown, scrolling down: lines 8 and 9
    // first, then 4 and 3, nearest first.
    wall->askAhead(5, 8, 3);
    auto want = paths({{24, 30}}, true);
    for (const auto& p : paths({{9, 15}}, false)) want.push_back(p);
    EXPECT_EQ(fetched(), want);
    // One line back: only lines 2 and 7 are new, the one above first.
    wall->askAhead(4, 7, 3);
    want = paths({{6, 9}}, false);
    for (const auto& p : paths({{21, 24}}, true)) want.push_back(p);
    EXPECT_EQ(fetched(), want);
    // The same lines again fetch nothing: the service holds their answers.
    wall->askAhead(4, 7, 3);
    EXPECT_TRUE(fetched().empty());

    // Ten tiles a line on a fresh service, line 0 shown: lines 1 and 2 are
    // twenty covers, and the service makes sixteen at once. Once they land
    // (the view asks again as pictures land) the other four follow.
    services::testing::ThumbsRig wide_rig(true, catalogue.get());
    context.thumbs = wide_rig.thumbs.get();
    GridPanel wide(kind("album grid"), context, c);
    ASSERT_TRUE(landed(wide));
    auto* wide_wall = qobject_cast<WallModel*>(wide.wall());
    wide_wall->askAhead(0, 1, 10);
    EXPECT_EQ(wide_rig.held.jobs.size(), services::kThumbsInFlight);
    wide_rig.held.run_all();
    EXPECT_EQ(std::exchange(wide_rig.fetched, {}), paths({{10, 26}}, true));
    wide_wall->askAhead(0, 1, 10);
    wide_rig.held.run_all();
    EXPECT_EQ(wide_rig.fetched, paths({{26, 30}}, true));
}

TEST_F(GridPanels, TheArtViewsDimmingSectionUsesItsOwnTexts) {
    DimmingValues v;
    bool dim = false, desaturate = false;
    v.dim_playing = {false, [&](bool on) { dim = on; }};
    v.desaturate_playing = {false, [&](bool on) { desaturate = on; }};
    const auto all = panel_kit::settings_search("");
    auto s = art_dimming_section(v, "grid-section-dimming", "icons/contrast.svg", all);
    ASSERT_TRUE(s);
    EXPECT_EQ(row_ids({*s}),
              (std::vector<std::string>{"grid-dim-while-playing", "grid-desaturate"}));
    EXPECT_EQ(s->rows[0].description, i18n::tr("art-dim-while-playing"));
    EXPECT_EQ(s->rows[1].description, i18n::tr("art-desaturate"));
    s->rows[0].set(1);
    EXPECT_TRUE(dim);
    v.dim_playing.on = true;
    s = art_dimming_section(v, "grid-section-dimming", "icons/contrast.svg", all);
    EXPECT_EQ(row_ids({*s}), (std::vector<std::string>{"grid-dim-while-playing", "grid-dim-amount",
                                                       "grid-desaturate", "grid-always"}));
    EXPECT_EQ(s->rows[1].description, i18n::tr("grid-dim-amount.description"));
    EXPECT_EQ(s->rows[3].description, i18n::tr("art-always"));
    // The three toggles carry no words: "fade" finds the amount alone.
    EXPECT_EQ(row_ids({*art_dimming_section(v, "grid-section-dimming", "",
                                            panel_kit::settings_search("brightness"))}),
              std::vector<std::string>{"grid-dim-amount"});
    EXPECT_FALSE(art_dimming_section(v, "grid-section-dimming", "",
                                     panel_kit::settings_search("nothing-like-it")));
}

}  // namespace
}  // namespace zyv::panels::grid
