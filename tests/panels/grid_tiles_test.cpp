// The walls' tile models on a catalogue over a temporary library: grouping
// and counts, sorts, letters, picks from the shared filter, the playing
// tile and the rows in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ostream>
#include <set>

#include "core/store/live_settings.h"
#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/search.h"
#include "library/unicode_text.h"
#include "panel_api/library_rig.h"
#include "panels/grid/tiles.h"

namespace zyv::panels::grid {

// A tile shown by its name, album count and members when a case fails.
void PrintTo(const GenreTile& t, std::ostream* os) {
    *os << '"' << t.name << "\" " << t.album_count << " albums, " << t.members.size() << " rows {";
    for (const RowIndex r : t.members) *os << ' ' << r;
    *os << " }";
}

namespace {

using library::FilterField;
using library::FilterSet;
using library::testing_support::TrackSeed;

class GridTiles : public panel_api::testing::LibraryRig {
protected:
    // The split rule is the process's; each test starts and ends with the
    // program's default (compounds kept whole), whatever ran before.
    void SetUp() override {
        LibraryRig::SetUp();
        library::set_split_genre_compounds(false);
    }
    void TearDown() override {
        library::set_split_genre_compounds(false);
        core::set_fold_case(false);
        LibraryRig::TearDown();
    }

    std::int64_t track(std::string path, std::string artist, std::string album, int year = 2000,
                       std::string extra = {}) {
        return add(TrackSeed{.path = "/m/" + path,
                             .artist = artist,
                             .album_artist = artist,
                             .album = album,
                             .year = year,
                             .extra = std::move(extra)});
    }
    const Projection& p() const { return *catalogue->projection(); }
    RowList rows(const FilterSet& filter = {}, std::string_view text = {}) const {
        return visible_rows(p(), catalogue->order(), filter, text);
    }
    std::string album_of(const std::vector<RowIndex>& r, const AlbumTile& t) const {
        return std::string(pool_name(p().album_pool, p().album[r[t.first]]));
    }
    std::vector<std::string> albums(const std::vector<RowIndex>& r,
                                    const std::vector<AlbumTile>& tiles) const {
        std::vector<std::string> out;
        for (const auto& t : tiles) out.push_back(album_of(r, t));
        return out;
    }
};

// A search keeps the catalogue's order whether it keeps few rows (put in
// order by their places) or many (the list walked with a mask), with or
// without a filter beside it.
TEST_F(GridTiles, SearchedRowsKeepTheListsOrder) {
    // Added in an order the list does not keep: artists Zed .. Ada.
    for (int i = 0; i < 40; ++i) {
        const std::string artist = std::string(1, char('Z' - i % 26)) + "artist";
        track(std::to_string(i) + ".flac", artist, i % 13 == 0 ? "Rare Album" : "Common",
              2000 + i % 3);
    }
    open_catalogue();
    const auto order = catalogue->order();
    const auto expect = [&](auto keep) {
        std::vector<RowIndex> out;
        for (const RowIndex r : *order)
            if (keep(r)) out.push_back(r);
        return out;
    };
    const auto album = [&](RowIndex r) {
        return std::string(pool_name(p().album_pool, p().album[r]));
    };
    FilterSet y2001;
    y2001.fields.push_back({zyv::library::FilterField::Year, {"2001"}});
    struct Case {
        const char* text;
        bool filtered;
        std::size_t count;
    };
    for (const Case& c : {Case{"rare", false, 4}, Case{"common", false, 36}, Case{"rare", true, 1},
                          Case{"common", true, 12}}) {
        SCOPED_TRACE(std::string(c.text) + (c.filtered ? " + 2001" : ""));
        const auto r = rows(c.filtered ? y2001 : FilterSet{}, c.text);
        const auto want = expect([&](RowIndex row) {
            const bool text = (album(row) == "Rare Album") == (std::string(c.text) == "rare");
            return text && (!c.filtered || p().year[row] == 2001);
        });
        EXPECT_EQ(*r, want);
        EXPECT_EQ(r->size(), c.count);
    }
}

// A few hits among thousands of rows, whose places take more than one
// pass of the radix order, still come in the list's order.
TEST_F(GridTiles, AFewHitsAmongThousandsKeepTheListsOrder) {
    ASSERT_TRUE(conn().exec("BEGIN"));
    for (int i = 0; i < 5000; ++i) {
        const std::string artist = std::string(1, char('Z' - i % 26)) + std::to_string(i % 97);
        track(std::to_string(i) + ".flac", artist, i % 17 == 0 ? "Rare Album" : "Common");
    }
    ASSERT_TRUE(conn().exec("COMMIT"));
    open_catalogue();
    const auto order = catalogue->order();
    std::vector<RowIndex> want;
    for (const RowIndex r : *order)
        if (pool_name(p().album_pool, p().album[r]) == "Rare Album") want.push_back(r);
    ASSERT_EQ(want.size(), 295u);
    EXPECT_EQ(*rows({}, "rare"), want);
}

// The walls' builds against a plain reference over the same rows: the
// rows kept in the list's order, one album tile per run of (album artist,
// album), and the genre tiles grouped from the rows' own columns. A search
// or a filter reads its rows off the list's stretches of consecutive rows;
// neither walks the list's runs. The albums after the thirty break those
// stretches every way: one longer than a word of rows, two stored
// interleaved, two stored backwards (the last in more stretches than one
// worker reads).
TEST_F(GridTiles, BuildsMatchAPlainBuildOfTheSameRows) {
    // "Folk, Blues" is two genres: commas separate too.
    library::set_split_genre_compounds(true);
    ASSERT_TRUE(conn().exec("BEGIN"));
    for (int a = 0; a < 30; ++a)
        for (int t = 0; t < 8; ++t) {
            // Album 7 mixes genres, album 12 repeats album 3's name under
            // another artist; "river" names two tracks of every fifth album.
            const std::string genre = a == 7       ? (t % 2 ? "Jazz" : "rock;Pop")
                                      : a % 3 == 0 ? "Rock"
                                                   : "Folk, Blues";
            add(TrackSeed{.path = "/m/" + std::to_string(a) + "/" + std::to_string(t) + ".flac",
                          .title = (a % 5 == 0 && t < 2) || (a == 7 && t > 4)
                                       ? "River " + std::to_string(t)
                                       : "Song",
                          .artist = "Artist " + std::to_string(a % 11),
                          .album_artist = "Artist " + std::to_string(a % 11),
                          .album = "Album " + std::to_string(a == 12 ? 3 : a),
                          .track_no = t + 1,
                          .extra = "genre = '" + genre + "'"});
        }
    const auto album_track = [&](int a, int t, bool river) {
        add(TrackSeed{.path = "/m/" + std::to_string(a) + "/" + std::to_string(t) + ".flac",
                      .title = river ? "River " + std::to_string(t) : "Song",
                      .artist = "Artist " + std::to_string(a % 11),
                      .album_artist = "Artist " + std::to_string(a % 11),
                      .album = "Album " + std::to_string(a),
                      .track_no = t + 1,
                      .extra = "genre = 'Rock'"});
    };
    for (int t = 0; t < 70; ++t) album_track(30, t, t % 9 == 0 || (t >= 61 && t <= 66));
    for (int t = 0; t < 6; ++t)
        for (int a : {31, 32}) album_track(a, t, t % 2 == a % 2 || t == 5);
    for (int t = 7; t >= 0; --t) album_track(33, t, t != 3);
    for (int t = 1199; t >= 0; --t) album_track(34, t, t % 3 == 0);
    ASSERT_TRUE(conn().exec("COMMIT"));
    open_catalogue();
    const auto order = catalogue->order();
    FilterSet artist3;
    artist3.fields.push_back({FilterField::AlbumArtist, {"Artist 3"}});
    struct Case {
        const char* text;
        bool filtered;
    };
    // "song" keeps most rows, read from the search's verdict bits; a text of
    // spaces alone is no term and keeps every row.
    for (const Case& c :
         {Case{"river", false}, Case{"river", true}, Case{"song", false}, Case{"song", true},
          Case{" ", true}, Case{"", true}, Case{"", false}, Case{"nothing-like-it", false}}) {
        SCOPED_TRACE(std::string(c.text) + (c.filtered ? " + Artist 3" : ""));
        TileRequest request;
        request.projection = catalogue->projection();
        request.order = order;
        request.text = c.text;
        if (c.filtered) request.filter = artist3;
        const auto found = library::search_rows(p(), c.text);
        const auto mask = library::apply_filter(p(), request.filter);
        std::vector<RowIndex> want;
        for (const RowIndex r : *order)
            if ((!*c.text || std::binary_search(found.begin(), found.end(), r)) &&
                (!mask || (*mask)[r]))
                want.push_back(r);
        std::vector<AlbumTile> runs;
        for (std::size_t i = 0; i < want.size(); ++i) {
            const RowIndex r = want[i];
            if (i == 0 || p().album_artist[r] != p().album_artist[want[i - 1]] ||
                p().album[r] != p().album[want[i - 1]])
                runs.push_back({std::uint32_t(i), 0});
            ++runs.back().track_count;
        }
        const auto albums = build_album_wall(request, core::GridSort::artist);
        EXPECT_EQ(*albums.rows, want);
        EXPECT_EQ(albums.tiles, runs);
        EXPECT_EQ(albums.letters, album_letters(p(), want, runs, core::GridSort::artist));
        const auto genres = build_genre_wall(request);
        EXPECT_EQ(*genres.rows, want);
        EXPECT_EQ(genres.tiles, group_genres(p(), want));
    }
    // The few-hit search saw the mixed album's own genres (without case
    // folding its "rock" stays apart from "Rock").
    TileRequest river;
    river.projection = catalogue->projection();
    river.order = order;
    river.text = "river";
    std::vector<std::string> names;
    for (const auto& t : build_genre_wall(river).tiles) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Blues", "Folk", "Jazz", "Pop", "Rock", "rock"}));
}

TEST_F(GridTiles, AlbumsGroupAndSortByEachKey) {
    track("1.flac", "Ada", "Volume 10", 2005, "added = 10");
    track("2.flac", "Ada", "Volume 10", 2005, "added = 50");
    track("3.flac", "Ada", "Volume 2", 0, "added = 20");
    track("4.flac", "Bo", "volume 02", 1999, "added = 30");
    track("5.flac", "Bo", "Abba Gold", 1999, "added = 5");
    open_catalogue();
    const auto r = rows();
    EXPECT_EQ(r, catalogue->order());  // no query: the catalogue's list, shared
    auto tiles = group_albums(p(), *r);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(albums(*r, tiles),
              (std::vector<std::string>{"Volume 10", "Volume 2", "Abba Gold", "volume 02"}));
    EXPECT_EQ(tiles[0].track_count, 2u);

    struct Case {
        core::GridSort sort;
        std::vector<std::string> order;
    };
    for (const Case& c : {
             Case{core::GridSort::artist, {"Volume 10", "Volume 2", "Abba Gold", "volume 02"}},
             Case{core::GridSort::album, {"Abba Gold", "Volume 2", "volume 02", "Volume 10"}},
             Case{core::GridSort::year, {"Abba Gold", "volume 02", "Volume 10", "Volume 2"}},
             Case{core::GridSort::added, {"Volume 10", "volume 02", "Volume 2", "Abba Gold"}},
         }) {
        auto sorted = tiles;
        sort_album_tiles(sorted, p(), *r, c.sort);
        EXPECT_EQ(albums(*r, sorted), c.order) << int(c.sort);
    }

    // Plays count the visible rows only; unplayed albums keep album order.
    p().plays.store((*r)[tiles[3].first], 3);  // volume 02
    p().plays.store((*r)[tiles[0].first], 1);  // Volume 10, first track
    p().plays.store((*r)[tiles[0].first + 1], 1);
    auto played = tiles;
    sort_album_tiles(played, p(), *r, core::GridSort::plays);
    EXPECT_EQ(albums(*r, played),
              (std::vector<std::string>{"volume 02", "Volume 10", "Volume 2", "Abba Gold"}));
}

TEST_F(GridTiles, LettersFollowTheSortAndFileUnderHash) {
    track("1.flac", "10cc", "Bloody Tourist");
    track("2.flac", "Abba", "Arrival");
    track("3.flac", "Air", "Moon Safari");
    track("4.flac", "Björk", "Debut", 2000, "album_artist_sort = 'Bjork'");
    open_catalogue();
    const auto r = rows();
    const auto tiles = group_albums(p(), *r);
    EXPECT_EQ(album_letters(p(), *r, tiles, core::GridSort::artist),
              (std::vector<LetterMark>{{"#", 0}, {"A", 1}, {"B", 3}}));
    auto by_album = tiles;
    sort_album_tiles(by_album, p(), *r, core::GridSort::album);
    EXPECT_EQ(album_letters(p(), *r, by_album, core::GridSort::album),
              (std::vector<LetterMark>{{"A", 0}, {"B", 1}, {"D", 2}, {"M", 3}}));
    for (auto sort : {core::GridSort::year, core::GridSort::added, core::GridSort::plays})
        EXPECT_TRUE(album_letters(p(), *r, tiles, sort).empty());
}

TEST_F(GridTiles, ArtistsGroupByAlbumArtistOrTrackArtist) {
    add({.path = "/m/1.flac", .artist = "Ada", .album_artist = "Ada", .album = "One"});
    add({.path = "/m/2.flac", .artist = "Ada feat. Cy", .album_artist = "Ada", .album = "One"});
    add({.path = "/m/3.flac", .artist = "Ada", .album_artist = "Ada", .album = "Two"});
    add({.path = "/m/4.flac", .artist = "Ada", .album_artist = "Ada", .album = "Three"});
    const auto bo = add({.path = "/m/5.flac", .artist = "Bo", .album_artist = "Bo", .album = "X"});
    open_catalogue();
    const auto& pool_aa = artist_pool(p(), core::ArtistGroup::album_artist);
    const auto r = rows();
    const auto by_release = group_artists(p(), *r, core::ArtistGroup::album_artist);
    ASSERT_EQ(by_release.size(), 2u);
    EXPECT_EQ(pool_name(pool_aa, by_release[0].name), "Ada");
    EXPECT_EQ(by_release[0].track_count, 4u);  // the guest stays on the release's tile
    EXPECT_EQ(by_release[0].album_count, 3u);
    EXPECT_EQ(*artist_playing_tile(p(), *r, by_release, bo), 1u);

    const auto tr = artist_rows(p(), r, core::ArtistGroup::artist);
    const auto by_track = group_artists(p(), *tr, core::ArtistGroup::artist);
    std::vector<std::string> names;
    for (const auto& t : by_track) names.emplace_back(pool_name(p().artist_pool, t.name));
    EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Ada feat. Cy", "Bo"}));
    EXPECT_EQ(by_track[0].track_count, 3u);
    EXPECT_EQ(by_track[0].album_count, 3u);
    EXPECT_EQ(by_track[1].album_count, 1u);

    // Picks come from the wall's own facet, by shown name.
    FilterSet f{{{FilterField::Artist, {"Ada feat. Cy"}}, {FilterField::AlbumArtist, {"Bo"}}}, {}};
    EXPECT_EQ(artist_picks(p(), by_track, core::ArtistGroup::artist, f), std::set<std::size_t>{1});
    EXPECT_EQ(artist_picks(p(), by_release, core::ArtistGroup::album_artist, f),
              std::set<std::size_t>{1});
}

TEST_F(GridTiles, GenreValuesSplitTrimAndOrder) {
    struct Case {
        const char* genre;
        bool compounds;
        std::vector<std::string> tiles;
    };
    const std::vector<Case> cases = {
        {"Rock;Pop", false, {"Pop", "Rock"}},
        {"Rock, Pop", false, {"Rock, Pop"}},
        {"Rock, Pop", true, {"Pop", "Rock"}},
        {"Rock/Pop", true, {"Pop", "Rock"}},
        {"Rock;rock", true, {"Rock", "rock"}},  // the library does not merge case
        {" ; ", true, {""}},
        {"Zouk;Électro;80s;9", true, {"80s", "9", "Zouk", "Électro"}},
    };
    std::vector<std::int64_t> ids;
    for (std::size_t i = 0; i < cases.size(); ++i)
        ids.push_back(track(std::to_string(i) + ".flac", "A", "B" + std::to_string(i), 2000,
                            std::string("genre = '") + cases[i].genre + "'"));
    open_catalogue();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].genre);
        library::set_split_genre_compounds(cases[i].compounds);
        std::vector<RowIndex> one;
        for (RowIndex r = 0; r < p().row_count(); ++r)
            if (p().ids[r] == ids[i]) one.push_back(r);
        std::vector<std::string> names;
        for (const auto& t : group_genres(p(), one)) names.push_back(t.name);
        EXPECT_EQ(names, cases[i].tiles);
    }
}

TEST_F(GridTiles, GenresMergeCaseCountAlbumsAndIgnoreTheirOwnFacet) {
    core::set_fold_case(true);
    track("1.flac", "A", "One", 2000, "genre = 'Rock;rock'");
    track("2.flac", "A", "One", 2000, "genre = 'rock'");
    const auto pop = track("3.flac", "A", "Two", 2000, "genre = 'Rock;Pop'");
    track("4.flac", "A", "Two", 2000, "genre = ''");
    open_catalogue();
    ASSERT_TRUE(p().folds_case);
    const auto tiles = group_genres(p(), *rows());
    std::vector<std::string> names;
    for (const auto& t : tiles) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"", "Pop", "Rock"}));
    EXPECT_EQ(tiles[2].members.size(), 3u);
    EXPECT_EQ(tiles[2].album_count, 2u);
    EXPECT_EQ(genre_letters(tiles), (std::vector<LetterMark>{{"#", 0}, {"P", 1}, {"R", 2}}));
    EXPECT_EQ(*genre_playing_tile(p(), tiles, pop), 1u);

    FilterSet picked{{{FilterField::Genre, {"ROCK"}}}, {}};
    EXPECT_EQ(genre_picks(p(), tiles, picked), std::set<std::size_t>{2});
    // With the genre facet dropped the wall keeps every genre; the album
    // wall takes the whole filter.
    FilterSet own = picked;
    library::clear_filter_column(own, FilterField::Genre);
    EXPECT_EQ(rows(own), catalogue->order());
    EXPECT_EQ(rows(picked)->size(), 3u);
    EXPECT_EQ(rows({}, "Two")->size(), 2u);
    EXPECT_FALSE(
        album_playing_tile(p(), *rows({}, "One"), group_albums(p(), *rows({}, "One")), pop));
}

// A searched album wall over more rows than one worker reads, every track
// its own stretch (each album stored backwards): albums of one to three
// tracks under five artists whose letters run across a worker's share, then
// one album whose hits lie only at its two ends, with whole shares of misses
// between them, then a last artist. Each sort's tiles and rail match a plain
// grouping of the searched rows: one tile per run of one album, counted in
// full, and a stop only where the letter changes.
TEST_F(GridTiles, ASearchedAlbumWallMatchesAPlainGroupingAcrossWorkers) {
    ASSERT_TRUE(conn().exec("BEGIN"));
    const auto album = [&](const std::string& artist, const std::string& name, int tracks,
                           auto river) {
        for (int t = tracks - 1; t >= 0; --t)
            add(TrackSeed{.path = "/m/" + artist + "/" + name + "/" + std::to_string(t) + ".flac",
                          .title = river(t) ? "River " + std::to_string(t) : "Song",
                          .artist = artist,
                          .album_artist = artist,
                          .album = name,
                          .year = 1990 + t % 7,
                          .track_no = t + 1});
    };
    int n = 0;
    for (const char* artist : {"Ash", "Birch", "Cedar", "Dove", "Elm"})
        for (int a = 0; a < 150; ++a, ++n)
            album(artist, "Album " + std::to_string(1000 + a), 1 + n % 3,
                  [&](int t) { return (n + t) % 4 != 0; });
    album("Fir", "Long", 2400, [](int t) { return t < 90 || t >= 2310; });
    for (int a = 0; a < 5; ++a)
        album("Gum", "Album " + std::to_string(a), 2, [](int) { return true; });
    ASSERT_TRUE(conn().exec("COMMIT"));
    open_catalogue();
    const auto order = catalogue->order();
    const auto found = library::search_rows(p(), "river");
    std::vector<RowIndex> want;
    for (const RowIndex r : *order)
        if (std::binary_search(found.begin(), found.end(), r)) want.push_back(r);
    std::vector<AlbumTile> runs;
    for (std::size_t i = 0; i < want.size(); ++i) {
        const RowIndex r = want[i];
        if (i == 0 || p().album_artist[r] != p().album_artist[want[i - 1]] ||
            p().album[r] != p().album[want[i - 1]])
            runs.push_back({std::uint32_t(i), 0});
        ++runs.back().track_count;
    }
    // The long album is one tile of its 180 hits.
    const auto long_album = std::find_if(
        runs.begin(), runs.end(), [&](const AlbumTile& t) { return album_of(want, t) == "Long"; });
    ASSERT_NE(long_album, runs.end());
    EXPECT_EQ(long_album->track_count, 180u);
    TileRequest request;
    request.projection = catalogue->projection();
    request.order = order;
    request.text = "river";
    for (const auto sort : {core::GridSort::artist, core::GridSort::album, core::GridSort::year}) {
        SCOPED_TRACE(int(sort));
        auto tiles = runs;
        sort_album_tiles(tiles, p(), want, sort);
        const auto built = build_album_wall(request, sort);
        EXPECT_EQ(*built.rows, want);
        EXPECT_EQ(built.tiles, tiles);
        EXPECT_EQ(built.letters, album_letters(p(), want, tiles, sort));
    }
    const auto letters = build_album_wall(request, core::GridSort::artist).letters;
    std::vector<std::string> stops;
    for (const auto& mark : letters) stops.push_back(mark.letter);
    EXPECT_EQ(stops, (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G"}));
}

// A folded genre tile is named by the spelling of the first row in the
// list, not the one stored first (the two values differ; a folded pool
// would hold "rock" and "ROCK" as one).
TEST_F(GridTiles, AFoldedGenreIsNamedByTheFirstRowInTheList) {
    core::set_fold_case(true);
    track("1.flac", "Bea", "Late", 2000, "genre = 'ROCK;Pop'");
    track("2.flac", "Abe", "Early", 2000, "genre = 'rock'");
    open_catalogue();
    const auto order = catalogue->order();
    ASSERT_EQ(p().album_artist_pool.names[p().album_artist[order->front()]], "Abe");
    TileRequest request;
    request.projection = catalogue->projection();
    request.order = order;
    for (const char* text : {"", "rock"}) {
        SCOPED_TRACE(text);
        request.text = text;
        const auto tiles = build_genre_wall(request).tiles;
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(tiles[0].name, "Pop");
        EXPECT_EQ(tiles[1].name, "rock");
        EXPECT_EQ(tiles[1].members, *order);
    }
}

// A searched genre wall over more rows than one worker reads: every track
// its own stretch (its genre differs from the one before), the Rock tile fed
// by three spellings within each album, an album cut where a worker's share
// ends, and a folded genre first spelt "sOUL" far into the list (a value of
// its own: the pool holds "Soul" and "SOUL" as one). The tiles
// match a plain grouping of the searched rows: named by the first spelling
// in the list, members in list order, one album per run of one album along
// a tile's members.
TEST_F(GridTiles, ASearchedGenreWallMatchesAPlainGroupingAcrossWorkers) {
    core::set_fold_case(true);
    library::set_split_genre_compounds(true);
    ASSERT_TRUE(conn().exec("BEGIN"));
    for (int a = 0; a < 40; ++a)
        for (int t = 0; t < 60; ++t) {
            const char* genre = t % 4 == 0             ? "Rock"
                                : t % 4 == 1           ? "rock;Pop"
                                : t % 4 == 3           ? "ROCK"
                                : a < 20 || t % 8 == 6 ? "Jazz"
                                : t < 30               ? "sOUL;Jazz"
                                                       : "Soul";
            const std::string album = "Album " + std::string(a < 10 ? "0" : "") + std::to_string(a);
            add(TrackSeed{.path = "/m/" + album + "/" + std::to_string(t) + ".flac",
                          .title = t % 5 == 0 ? "Song" : "River " + std::to_string(t),
                          .artist = "Artist",
                          .album_artist = "Artist",
                          .album = album,
                          .track_no = t + 1,
                          .extra = std::string("genre = '") + genre + "'"});
        }
    ASSERT_TRUE(conn().exec("COMMIT"));
    open_catalogue();
    ASSERT_TRUE(p().folds_case);
    const auto order = catalogue->order();
    const auto found = library::search_rows(p(), "river");
    std::vector<RowIndex> want;
    for (const RowIndex r : *order)
        if (std::binary_search(found.begin(), found.end(), r)) want.push_back(r);
    ASSERT_EQ(want.size(), 40u * 48u);
    std::vector<GenreTile> plain;
    std::map<std::string, std::size_t> by_key;
    std::vector<PoolId> last_album;
    for (const RowIndex r : want) {
        std::set<std::string> keys;
        auto split = library::split_genres(pool_name(p().genre_pool, p().genre[r]));
        while (auto part = library::next_genre(split)) {
            const std::string name = library::canonical_genre(*part);
            const std::string key = library::lower_full(name);
            if (!keys.insert(key).second) continue;
            const auto [it, fresh] = by_key.try_emplace(key, plain.size());
            if (fresh) {
                plain.push_back({name, key, {}, 0});
                last_album.push_back(std::numeric_limits<PoolId>::max());
            }
            GenreTile& tile = plain[it->second];
            tile.members.push_back(r);
            if (std::exchange(last_album[it->second], p().album[r]) != p().album[r])
                ++tile.album_count;
        }
    }
    std::stable_sort(plain.begin(), plain.end(), [](const GenreTile& a, const GenreTile& b) {
        return a.key != b.key ? a.key < b.key : a.name < b.name;
    });
    TileRequest request;
    request.projection = catalogue->projection();
    request.order = order;
    request.text = "river";
    const auto built = build_genre_wall(request);
    EXPECT_EQ(*built.rows, want);
    std::vector<std::pair<std::string, std::uint32_t>> named;
    for (const auto& t : built.tiles) named.emplace_back(t.name, t.album_count);
    EXPECT_EQ(named, (std::vector<std::pair<std::string, std::uint32_t>>{
                         {"Jazz", 40}, {"Pop", 40}, {"rock", 40}, {"sOUL", 20}}));
    EXPECT_EQ(built.tiles, plain);
    EXPECT_EQ(built.tiles, group_genres(p(), want));
}

}  // namespace
}  // namespace zyv::panels::grid
