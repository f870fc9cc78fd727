/*
 * Runs the row readers and the top lists against a real SQLite library database. The ListRows
 * tests prepare a statement, hand it to a reader and check how raw column values become fields,
 * including values that do not fit. The TopLists tests insert listens, some for library tracks and
 * some for ids the library lacks, then check how plays are grouped, named and ranked. Genre
 * aliases are set for the whole process rather than per database, so that fixture clears them
 * after each test.
 */
#include <gtest/gtest.h>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/listens/listen_tallies.h"
#include "library/listens/top_lists.h"
#include "library/playlists/list_rows.h"
#include "library/sqlite/error.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class ListRows : public testing_support::LibraryDb {
protected:
    sqlite::Statement prepare(const std::string& sql) {
        auto st = conn().prepare(sql);
        // The error text is read only when prepare failed; on success the message is empty.
        EXPECT_TRUE(st) << (st ? "" : st.error().message);
        return std::move(*st);
    }
};

TEST_F(ListRows, SummariesReadKindAndFavourite) {
    sql("INSERT INTO playlists (id, name, created, updated, favourite, kind) VALUES (1, 'a', 0, 0, 5, 2), (2, 'b', 0, 0, 0, 1)");
    // The readers take columns by position, so a literal fills a place the test does not care
    // about, and the select list must keep its order.
    auto st = prepare("SELECT p.id, p.name, 0, p.favourite, p.kind FROM playlists p ORDER BY p.id");
    auto rows = read_playlist_summaries(st);
    ASSERT_TRUE(rows);
    // Any non-zero favourite counts, here 5. Smart is not a plain non-zero test: kind 2 is not
    // smart, kind 1 is.
    EXPECT_TRUE((*rows)[0].favourite);
    EXPECT_FALSE((*rows)[0].smart);
    EXPECT_TRUE((*rows)[1].smart);
}

TEST_F(ListRows, EntriesAreStrictBookmarksClamp) {
    // Year, duration and rating all lie outside their fields' ranges. Reading playlist entries
    // fails as a whole with OutOfRange, while the bookmark reader accepts the same track.
    const auto id = add({.path = "/m/a", .year = 70000, .duration_ms = -5, .extra = "rating = -1, sub = 65537"});
    const std::string cols =
        "SELECT 1, t.id, t.title, t.artist, t.album, t.album_artist, t.year, t.genre, t.duration_ms, t.codec, "
        "t.bitrate, t.sample_rate, t.bit_depth, t.rating, t.path, t.source FROM tracks t";
    auto entries = prepare(cols);
    auto e = read_playlist_entries(entries);
    ASSERT_FALSE(e);
    EXPECT_EQ(sqlite::error_kind(e.error()), sqlite::ErrorKind::OutOfRange);
    auto marks = prepare(
        "SELECT 0, 0, 0, '', '', 0, t.path, t.sub, t.title, t.artist, t.album, t.duration_ms, t.genre, t.year, "
        "t.track_no, t.rating, t.source FROM tracks t");
    // read_bookmark_track reads the row the statement stands on, so the test steps first;
    // read_playlist_entries above does its own stepping.
    ASSERT_TRUE(*marks.step());
    auto b = read_bookmark_track(marks);
    ASSERT_TRUE(b);
    // Year 70000 stops at the 16-bit maximum, and the negative rating and duration become 0. The
    // sub value 65537 comes out as 1, its remainder modulo 65536, not as the maximum.
    EXPECT_EQ(b->year, 65535);
    EXPECT_EQ(b->rating, 0);
    EXPECT_EQ(b->duration_ms, 0u);
    EXPECT_EQ(b->sub, 1);
    (void)id;
}

TEST_F(ListRows, ExportRoundsAndRemainingIds) {
    for (int ms : {1499, 1500, 0}) add({.path = "/m/" + std::to_string(ms), .duration_ms = ms});
    auto ex = prepare("SELECT path, title, artist, duration_ms FROM tracks ORDER BY id");
    auto lines = read_export_lines(ex);
    ASSERT_TRUE(lines);
    // Milliseconds round to the nearest second with halves going up: 1499 gives 1 and 1500 gives
    // 2.
    EXPECT_EQ((*lines)[0].seconds, 1);
    EXPECT_EQ((*lines)[1].seconds, 2);
    EXPECT_EQ((*lines)[2].seconds, 0);
    // All four entries point at track 1, so only entry ids can tell them apart. Entries 5 and 3
    // share position 1 and fall back to id order, which gives 9, 3, 5; entry 4 belongs to another
    // playlist.
    sql("INSERT INTO playlist_tracks (id, playlist_id, track_id, position, title, artist, album) VALUES "
        "(5, 1, 1, 1, '', '', ''), (3, 1, 1, 1, '', '', ''), (9, 1, 1, 0, '', '', ''), (4, 2, 1, 0, '', '', '')");
    auto ids = prepare("SELECT id FROM playlist_tracks WHERE playlist_id = ?1 ORDER BY position, id");
    ASSERT_TRUE(ids.bind(1, 1));
    EXPECT_EQ(remaining_entry_ids(ids, {}), (std::vector<std::int64_t>{9, 3, 5}));
    // SQLite refuses new bindings on a statement that has been stepped until it is reset.
    ids.reset();
    ASSERT_TRUE(ids.bind(1, 1));
    EXPECT_EQ(remaining_entry_ids(ids, {3}), (std::vector<std::int64_t>{9, 5}));
    sql("INSERT INTO source_members VALUES ('plugin:x', 'c', 'p2', 2), ('plugin:x', 'c', 'p1', 1)");
    auto col = prepare("SELECT path FROM source_members WHERE source = ?1 AND collection = ?2 ORDER BY position");
    ASSERT_TRUE(col.bind_all("plugin:x", "c"));
    const SourceName src = source_name("plugin:x");
    auto locs = read_collection_paths(col, src);
    ASSERT_TRUE(locs);
    ASSERT_EQ(locs->size(), 2u);
    EXPECT_EQ((*locs)[0].path, "p1");
    // Compares pointers, not text: the location shares the caller's source name instead of holding
    // its own copy.
    EXPECT_EQ((*locs)[0].source.get(), src.get());
}

class TopLists : public testing_support::LibraryDb {
protected:
    // Aliases left behind would fold genres in whichever test runs next.
    void TearDown() override { set_genre_aliases({}); }
    // Adds one row per play. The default time 10 lies inside the 0 to 100 period the tests ask
    // for, and the "/old/" path shows whether a result's art came from the listen or from a
    // library track.
    void listen(std::int64_t track, const std::string& artist, const std::string& genre, int times, int at = 10,
                const std::string& album = "Alb") {
        for (int i = 0; i < times; ++i) {
            sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path) VALUES (" +
                std::to_string(track) + ", " + std::to_string(at) + ", 't', '" + artist + "', '" + album + "', '" +
                genre + "', '/old/" + artist + "')");
        }
    }
    std::vector<std::pair<std::string, std::int64_t>> names(const std::vector<TopListRow>& rows) {
        std::vector<std::pair<std::string, std::int64_t>> out;
        for (const auto& r : rows) out.emplace_back(r.name, r.plays);
        return out;
    }
};

TEST_F(TopLists, ArtistsWithAndWithoutFolding) {
    listen(900, "Björk", "", 3);
    listen(901, "björk", "", 2);
    listen(902, "", "", 4);           // no name: not counted
    listen(903, "Late", "", 1, 500);  // outside the period
    auto plain = top_list(conn(), TopListKind::Artist, 0, 100, 10, false);
    ASSERT_TRUE(plain);
    EXPECT_EQ(names(*plain), (std::vector<std::pair<std::string, std::int64_t>>{{"Björk", 3}, {"björk", 2}}));
    EXPECT_EQ((*plain)[0].art, "/old/Björk");
    auto folded = top_list(conn(), TopListKind::Artist, 0, 100, 10, true);
    // The two spellings differ only in the case of the B. Their 3 and 2 plays add up to 5 under
    // the spelling played more often.
    EXPECT_EQ(names(*folded), (std::vector<std::pair<std::string, std::int64_t>>{{"Björk", 5}}));
}

TEST_F(TopLists, LibraryValuesWinAndAlbumsCarryTheirArtist) {
    const auto id = add({.path = "/m/a.flac", .artist = "Now", .album_artist = "AA", .album = "Real"});
    listen(id, "Then", "", 2);
    listen(999, "Gone", "", 1);
    auto albums = top_list(conn(), TopListKind::Album, 0, 100, 10, false);
    ASSERT_TRUE(albums);
    // The listens were stored with artist "Then" and album "Alb", but their track still exists, so
    // its album, album artist and path replace them. Track 999 does not exist, and that row keeps
    // what the listen recorded.
    EXPECT_EQ((*albums)[0], (TopListRow{"Real", "AA", 2, "/m/a.flac"}));
    EXPECT_EQ((*albums)[1], (TopListRow{"Alb", "Gone", 1, "/old/Gone"}));
    EXPECT_EQ(names(*top_list(conn(), TopListKind::Artist, 0, 100, 1, false)),
              (std::vector<std::pair<std::string, std::int64_t>>{{"Now", 2}}));
}

// An album's detail is the greatest album artist of its listens, each
// listen's own artist standing in where its track is gone or names none.
TEST_F(TopLists, AnAlbumCarriesTheGreatestAlbumArtistOfItsListens) {
    const auto id = add({.path = "/m/b.flac", .artist = "Solo", .album = "Bare"});
    listen(id, "Solo", "", 2);
    // As the tag reader stores them: the artist in place of a missing album
    // artist, beside a track that names one; a listen of a track now gone.
    const auto named =
        add({.path = "/m/c.flac", .artist = "Iris", .album_artist = "Iris", .album = "Mixed"});
    const auto credited =
        add({.path = "/m/d.flac", .artist = "Amy", .album_artist = "Band", .album = "Mixed"});
    listen(named, "Iris", "", 1);
    listen(credited, "Amy", "", 1);
    // Every reader of the ranked albums: the catalogue's, all time, a period.
    const auto readers = [&] {
        // The readers run their queries anew on each call, so the second loop sees the listen
        // added in between. The period result is indexed by the enum's value, which ties the order
        // of its lists to TopListKind.
        auto period = top_lists_in_period(conn(), 0, 100, {10, 10, 9}, false);
        EXPECT_TRUE(period);
        return std::vector<std::pair<const char*, base::Result<std::vector<TopListRow>>>>{
            {"catalogue", top_list(conn(), TopListKind::Album, 0, 100, 10, false)},
            {"all time", top_list_all_time(conn(), TopListKind::Album, 10, false)},
            {"period", (*period)[static_cast<std::size_t>(TopListKind::Album)]},
        };
    };
    for (const auto& [reader, albums] : readers()) {
        ASSERT_TRUE(albums) << reader;
        ASSERT_EQ(albums->size(), 2u) << reader;
        EXPECT_EQ((*albums)[0], (TopListRow{"Bare", "Solo", 2, "/m/b.flac"})) << reader;
        // "Iris" is greater than "Band", yet the art is the path of Amy's track: detail and art
        // are chosen separately and may come from different tracks.
        EXPECT_EQ((*albums)[1], (TopListRow{"Mixed", "Iris", 2, "/m/d.flac"})) << reader;
    }
    // A listen of a track no longer in the library counts its own artist.
    listen(998, "Zed", "", 1, 50, "Mixed");
    for (const auto& [reader, albums] : readers()) {
        ASSERT_TRUE(albums) << reader;
        ASSERT_EQ(albums->size(), 2u) << reader;
        // The third play lifts Mixed above Bare, and "Zed" is now the greatest artist. The art
        // stays a library path, although the new listen is later and has a path of its own.
        EXPECT_EQ((*albums)[0], (TopListRow{"Mixed", "Zed", 3, "/m/d.flac"})) << reader;
    }
}

// A genre folded into another counts under that one, once per value.
TEST_F(TopLists, GenresSplitAndFoldThroughAliasesBeforeTheLimit) {
    set_split_genre_compounds(false);
    listen(900, "a", "Rock; Pop", 10);
    listen(901, "b", "Rock; rock", 3);
    listen(902, "c", "Synthpop", 1);
    listen(903, "d", "Electronic", 1);
    listen(904, "e", "Synthpop; Electronic", 2);
    set_genre_aliases({{"synthpop", "Electronic"}});
    auto folded = top_list(conn(), TopListKind::Genre, 0, 100, 2, true);
    ASSERT_TRUE(folded);
    // "Rock; rock" is one value once folded, so its 3 listens add 3, not 6, to the 10 of "Rock;
    // Pop". Electronic, with 4, falls outside the limit of 2.
    EXPECT_EQ(names(*folded), (std::vector<std::pair<std::string, std::int64_t>>{{"Rock", 13}, {"Pop", 10}}));
    auto plain = top_list(conn(), TopListKind::Genre, 0, 100, 10, false);
    // Aliases apply without case folding too: Synthpop 1, Electronic 1 and the 2 listens naming
    // both make 4, since a listen counts once per resulting genre. Rock and rock stay apart, and
    // each gets the 3 plays of the listens that name both.
    EXPECT_EQ(names(*plain), (std::vector<std::pair<std::string, std::int64_t>>{
                                 {"Rock", 13}, {"Pop", 10}, {"Electronic", 4}, {"rock", 3}}));
}

}  // namespace
}  // namespace zyv::library
