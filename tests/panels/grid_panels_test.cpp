// The three walls as panels on a catalogue over a temporary library: built
// from saved objects (a bad one gives the defaults), the saved scroll taken
// from the live view, a genre pick narrowing the album wall through the
// shared query, and a double click playing the tile's tracks.
#include <gtest/gtest.h>

#include "dock/kinds/panel_kinds.h"
#include "panel_api/library_rig.h"
#include "panel_api/query/shared_query.h"
#include "panels/grid/album/grid_panel.h"
#include "panels/grid/artist/artist_grid_panel.h"
#include "panels/grid/genre/genre_grid_panel.h"
#include "panels/grid/grid_kinds.h"
#include "playback/audio_fixtures.h"
#include "services/player/player.h"
#include "services/player/player_rig.h"
#include "services/selection/selection.h"

namespace zyv::panels::grid {
namespace {

using panel_api::testing::wait_for;

const dock::PanelKind& kind(const char* name) {
    return *dock::find_panel_kind(name);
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

    panel_api::query::SharedQuery query;
    services::Selection selection;
    panel_api::PanelContext context;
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

TEST_F(GridPanels, TheSavedScrollIsTheFirstTileInView) {
    GridConfig saved;
    saved.scroll = 4;
    GridPanel album(kind("album grid"), context, saved);
    ASSERT_EQ(album.tiles().size(), 6u);
    auto* wall = qobject_cast<WallModel*>(album.wall());
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->restore(), 4) << "a restored wall starts at its saved tile";
    EXPECT_FALSE(album.dump().contains("scroll")) << "nothing was in view yet";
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

TEST_F(GridPanels, AGenrePickNarrowsTheAlbumWall) {
    GenreGridPanel genres(kind("genre grid"), context, GenreGridConfig{});
    GridPanel albums(kind("album grid"), context, GridConfig{});
    ASSERT_EQ(genres.tiles().size(), 3u);  // Jazz, Pop, Rock
    ASSERT_EQ(genres.tiles()[0].name, "Jazz");
    auto* wall = qobject_cast<WallModel*>(genres.wall());
    wall->press(0, false, false);
    ASSERT_TRUE(query.filter());
    EXPECT_EQ(library::filter_values_for(*query.filter(), library::FilterField::Genre),
              std::vector<std::string>{"Jazz"});
    EXPECT_EQ(albums.tiles().size(), 3u) << "only the jazz albums stay";
    EXPECT_EQ(genres.tiles().size(), 3u) << "the genre wall keeps every genre";
    EXPECT_EQ(genres.picked(), std::set<std::size_t>{0});
    EXPECT_EQ(selection.ids().size(), 3u);

    wall->press(2, false, true);  // Ctrl adds Rock
    EXPECT_EQ(albums.tiles().size(), 6u);
    EXPECT_EQ(genres.picked(), (std::set<std::size_t>{0, 2}));

    // The album wall's rows ignore nothing: an artist pick narrows it too.
    ArtistGridPanel artists(kind("artist grid"), context, ArtistGridConfig{});
    qobject_cast<WallModel*>(genres.wall())->press(0, false, false);
    qobject_cast<WallModel*>(artists.wall())->press(1, false, false);  // Bob
    EXPECT_EQ(albums.tiles().size(), 2u);
    EXPECT_EQ(artists.tiles().size(), 2u);
    EXPECT_EQ(artists.picked(), std::set<std::size_t>{1});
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
    GridPanel albums(kind("album grid"), context, GridConfig{});
    std::optional<std::size_t> waves;
    for (std::size_t i = 0; i < albums.tiles().size(); ++i)
        if (albums.tile_tracks(i).size() == 2) waves = i;
    ASSERT_TRUE(waves);
    qobject_cast<WallModel*>(albums.wall())->activate(int(*waves));
    ASSERT_TRUE(wait_for([&] { return albums.playing_tile() == waves; }));
    EXPECT_EQ(qobject_cast<WallModel*>(albums.wall())->playing(), int(*waves));
}

}  // namespace
}  // namespace zyv::panels::grid
