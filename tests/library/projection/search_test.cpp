/*
 * Checks which rows a query selects, and in what order, over small projections built in memory.
 * Tracks pass through make_projection, where a track's position in the list becomes its row
 * number, and ids_of turns resulting rows back into track ids for comparison. search_rows_at
 * answers with library rows in row order, while search_row_set_at also admits radio rows and puts
 * them after the library ones. The clock is an argument, so age queries do not depend on the day
 * of the run. Query terms are also tried on a single entry that belongs to no projection.
 */
#include "library/projection/search.h"

#include <gtest/gtest.h>

#include "library/projection/fixture.h"
#include "library/projection/query_terms.h"
#include "library/projection/row_lists.h"
#include "library/projection/row_view.h"

namespace zyv::library {
namespace {

using testing::ids_of;
using testing::make_projection;
using testing::Track;

// Seconds for exactly 100 days, so ages come out whole: a track added at now - 3 * 86400 is three
// days old.
constexpr std::int64_t now = 100 * 86400;

// Each id is its row number plus one. The rows differ mainly in what they lack or exceed: track 2
// has neither genre nor rating, track 4 is radio and must stay out of library results, and track 3
// was added two days after now, which gives it a negative age.
std::vector<Track> library() {
    return {
        Track{.id = 1, .title = "Another Brick in the Wall", .artist = "Pink Floyd",
              .album = "The Wall", .year = 1979, .genre = "Rock", .path = "/music/rock/a.flac",
              .codec = "FLAC", .rating = 90, .added = now - 3 * 86400},
        Track{.id = 2, .title = "Bohemian Rhapsody", .artist = "Queen", .album = "Opera",
              .year = 1975, .genre = "", .path = "/music/rock/live/b.flac", .artist_sort = "Queen!",
              .codec = "MP3", .rating = 0, .added = now - 30 * 86400},
        Track{.id = 3, .title = "Dancing Queen", .artist = "ABBA", .album = "Arrival",
              .year = 1976, .genre = "Pop", .path = "/music/rocksteady/c.flac", .codec = "MP3",
              .rating = 25, .added = now + 86400 * 2},
        Track{.id = 4, .title = "Station", .artist = "", .album = "", .source = "radio"},
        Track{.id = 5, .title = "Beyoncé Song", .artist = "Beyoncé", .album = "", .year = 2199,
              .path = "/music/pop/d.flac", .title_sort = "Song, Beyonce", .rating = 70},
    };
}

TEST(Search, LibraryModeTermsMatchTheRightRows) {
    const auto p = make_projection(library());
    struct Case {
        const char* query;
        std::vector<TrackId> expected;
    };
    // A dash negates when a known field follows: -artist:queen drops track 2, and a bare -genre
    // keeps the tracks whose genre is empty. Ratings are asked for on a smaller scale than the
    // stored one, since 70 satisfies rating:>=4 and 25 is found by rating:1. The age limit has no
    // lower bound, so added:<7 takes track 3 at minus two days as well as track 1 at three.
    const Case cases[] = {
        {"", {1, 2, 3, 5}},
        {"  \"\" ", {1, 2, 3, 5}},
        {"\"pink floyd\" wall", {1}},
        {"queen", {2, 3}},
        {"-artist:queen", {1, 3, 5}},
        {"-genre", {2, 5}},
        {"-rating", {2}},
        {"-plays", {1, 2, 3, 5}},
        {"rating:>=4", {1, 5}},
        {"rating:1", {3}},
        {"added:<7", {1, 3}},
        {"added:<7d", {1, 3}},
        {"added:<0", {3}},
        {"BEYONCE", {5}},
        {"title:song,", {5}},  // title sort text
        {"Year:199", {5}},  // 2199 holds 199 too
        {"year:197", {1, 2, 3}},
        {"year:19", {1, 2, 3, 5}},
        {"year:219", {5}},
        {"folder:rock", {1, 2, 3}},
        {"codec:mp3", {2, 3}},
        {"artist:queen!", {2}},  // sort name
        {"-live", {}},  // plain text, dash included
        {"plays:abc", {}},
        {"station", {}},  // radio rows are not library rows
        {"source:local", {1, 2, 3, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids_of(p, search_rows_at(p, c.query, now)), c.expected) << c.query;
}

TEST(Search, PlayableModePutsLibraryRowsFirst) {
    auto p = make_projection({Track{.id = 1, .title = "x", .source = "radio"},
                              Track{.id = 2, .title = "x"},
                              Track{.id = 3, .title = "x", .source = "subsonic:a"}});
    // The subsonic track counts as a library row, so 2 and 3 keep their row order ahead of radio
    // track 1, even though that one sits in row 0.
    EXPECT_EQ(ids_of(p, search_row_set_at(p, "x", now)), (std::vector<TrackId>{2, 3, 1}));
    EXPECT_EQ(ids_of(p, search_row_set_at(p, "", now)), (std::vector<TrackId>{2, 3, 1}));
    // The flags are indexed by source id, so the array must span the source pool before one entry
    // is set. The edits below then take out row 2 (track 3) by source and library flag and row 1
    // (track 2) by removal, leaving only the radio row.
    p.hidden_sources.assign(p.source_pool.size(), 0);
    p.hidden_sources[p.source[2]] = 1;
    p.in_library[2] = 0;
    p.removed[1] = 1;
    EXPECT_EQ(ids_of(p, search_row_set_at(p, "x", now)), (std::vector<TrackId>{1}));
}

TEST(Search, ScanCoversManyBlocks) {
    std::vector<Track> tracks;
    for (int i = 0; i < 200000; ++i)
        tracks.push_back(Track{.id = i + 1, .title = i % 3 == 0 ? "needle" : "hay"});
    const auto p = make_projection(tracks, false, 3);
    const auto rows = search_rows_at(p, "need", now);
    // Needles sit at i = 0, 3, ..., 199998, which is 66667 rows. Ids are i + 1, so the last hit
    // carries id 199999.
    ASSERT_EQ(rows.size(), 66667u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end()));
    EXPECT_EQ(p.ids[rows.back()], 199999);
}

// The block scan answers titles either row by row or in one pass over a
// block's bytes, depending on how many rows are still open; both must agree
// with the row-at-a-time test on every query.
TEST(Search, BlockScanAgreesWithTheRowTest) {
    const char* words[] = {"love", "night", "blue", "rain", "über", "ça", "nine"};
    const char* names[] = {"Kalo", "Mira", "Bjö", "Lonely Nights", ""};
    std::vector<Track> tracks;
    for (int i = 0; i < 70000; ++i) {
        // The two indexes run through all 49 word pairs: i = 9 gives w = 2 and v = 1, hence "blue
        // night". The other columns repeat at different strides, so empty titles, radio rows,
        // missing years and sort titles fall together in varying combinations.
        const int w = i % 7, v = (i / 7) % 7;
        tracks.push_back(Track{
            .id = i + 1,
            .title = i % 97 == 0 ? std::string() : std::string(words[w]) + " " + words[v],
            .artist = names[(i / 3) % 5],
            .album = i % 11 == 0 ? "Night Songs" : "Other",
            .year = static_cast<std::uint16_t>(i % 13 == 0 ? 0 : 1950 + i % 70),
            .genre = i % 5 == 0 ? "Blues" : "Pop",
            .source = i % 101 == 0 ? "radio" : "local",
            .title_sort = i % 89 == 0 ? "zz sort" : "",
            .rating = static_cast<std::uint8_t>((i % 6) * 20),
        });
    }
    const auto p = make_projection(tracks, false, 2);
    // Some queries rest on one column: "zz" occurs only in sort titles, and the quoted "night s"
    // only in the album "Night Songs", not in the artist "Lonely Nights". Others need several
    // columns at once, such as "blues nine" with genre and title.
    const char* queries[] = {
        "l",          "night",        "love night",  "ni -love",      "zz",
        "title:ue",   "-title:rain",  "artist:kalo", "-artist:bjö",   "-artist",
        "year:196",   "-year",        "rating:>=3",  "blues nine",    "-title",
        "ça -night",  "\"night s\"", "sort love",   "nomatchanywhere",
    };
    for (const char* q : queries) {
        const auto matchers = compile_terms(p, tokenize_query(q));
        // The reference is gathered in ascending row order, so the comparison below checks the
        // order of the scan's result as well as its content.
        std::vector<RowIndex> expected;
        for (RowIndex r = 0; r < p.row_count(); ++r)
            if (is_library_row(p, r) && row_matches(p, matchers, r, now)) expected.push_back(r);
        EXPECT_EQ(search_rows_at(p, q, now), expected) << q;
    }
}

TEST(Search, EntriesMatchOnTheirOwnFields) {
    const EntryFields entry{.title = "Wall", .artist = "Pink Floyd", .genre = "Rock",
                            .codec = "FLAC", .source = "local", .path = "/m/rock/a.flac",
                            .year = 1979};
    struct Case {
        const char* query;
        bool expected;
    };
    // An entry has no comment to look at, so comment:x and its negation both fail, whereas -album
    // succeeds because the album is there but empty. Words may be met by different fields, as in
    // "floyd wall", but each word must be met: "floyd disco" fails.
    const Case cases[] = {
        {"floyd wall", true}, {"folder:rock", true}, {"-album", true}, {"-artist", false},
        {"year:79", true},    {"rating:1", false},   {"comment:x", false},
        {"-comment:x", false}, {"plays:>0", false},  {"codec:flac", true},
        {"ROCK pink", true}, {"floyd disco", false}, {"wal artist:pink", true},
    };
    // Folded once ahead, the entry answers every query exactly as folded per test.
    const FoldedEntry folded = fold_entry(entry);
    for (const auto& c : cases) {
        EXPECT_EQ(entry_matches_query(tokenize_query(c.query), entry), c.expected) << c.query;
        EXPECT_EQ(entry_matches_query(tokenize_query(c.query), entry, folded), c.expected)
            << c.query;
    }
}

TEST(Search, MatchLocalTracksTakesLowestRow) {
    const auto p = make_projection({Track{.id = 1, .title = "Song", .artist = "Radio X", .source = "radio"},
                                    Track{.id = 2, .title = "Song", .artist = "Björk"},
                                    Track{.id = 3, .title = "song", .artist = "bjork"},
                                    Track{.id = 4, .title = "Other", .artist = "Björk"}});
    // Each request is an artist and a title, and the answers come back in request order as row
    // numbers, not ids. Case, accents and outer spaces are ignored, so the first request fits rows
    // 1 and 2 and takes 1.
    const auto got = match_local_tracks(
        p, {{" BJORK ", "SONG"}, {"Björk", ""}, {"Radio X", "Song"}, {"bjork", "other"}});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], RowIndex{1});
    // An empty title finds nothing even though the artist exists, and the next request fits only a
    // radio row, which is not a local track.
    EXPECT_FALSE(got[1]);
    EXPECT_FALSE(got[2]);
    EXPECT_EQ(got[3], RowIndex{3});
}

TEST(RowView, ReadsEveryColumn) {
    const auto p = make_projection(
        {Track{.id = 9, .title = "T", .artist = "A", .album = "Al", .album_artist = "AA",
               .year = 2000, .genre = "G", .path = "/f/x.flac", .artist_sort = "As",
               .codec = "FLAC", .comment = "c", .rating = 5, .track_gain = -1.5f, .bpm = 128.0f}});
    const RowView v = track_row(p, 0);
    EXPECT_EQ(v.title, "T");
    EXPECT_EQ(v.artist_sort, "As");
    EXPECT_EQ(v.album_sort, "");
    EXPECT_EQ(v.folder, "/f");
    EXPECT_EQ(v.comment, "c");
    EXPECT_EQ(v.track_gain, -1.5f);
    EXPECT_FALSE(v.album_gain);
    EXPECT_EQ(v.bpm, 128.0f);
    // No album gain is set, so asking with true falls back to the track gain.
    EXPECT_EQ(row_gain(p, 0, true), -1.5f);
    EXPECT_EQ(row_comment_id(p, 0), (*p.comment)[0]);
    // With one row, index 1 is the first one out of range, and reading it ends the process instead
    // of returning an empty view.
    EXPECT_DEATH(track_row(p, 1), "");
}

}  // namespace
}  // namespace zyv::library

namespace zyv::library {
namespace {

// A value holding double quotes, which the search cannot spell, still finds
// its own tracks through the text that asks a field for it; a value without
// quotes is simply quoted.
TEST(Search, AFieldQueryFindsValuesHoldingQuotes) {
    EXPECT_EQ(field_query("artist", "Pink Floyd"), "artist:\"Pink Floyd\"");
    const auto p = make_projection({
        Track{.id = 1, .title = "One", .artist = "Say \"Hi\""},
        Track{.id = 2, .title = "Two", .artist = "<a href=\"http://127.0.0.1:9/\">Link</a> here"},
        Track{.id = 3, .title = "Three", .artist = "\"Quoted\" Band"},
        Track{.id = 4, .title = "Four", .artist = "Ends \""},
        Track{.id = 5, .title = "Five", .artist = "Plain"},
    });
    const std::pair<const char*, std::vector<TrackId>> cases[] = {
        {"Say \"Hi\"", {1}},      {"<a href=\"http://127.0.0.1:9/\">Link</a> here", {2}},
        {"\"Quoted\" Band", {3}}, {"Ends \"", {4}},
        {"Plain", {5}},
    };
    for (const auto& [name, ids] : cases)
        EXPECT_EQ(ids_of(p, search_rows_at(p, field_query("artist", name), now)), ids) << name;
    // Once the quotes are gone no text is left to look for, so the query restricts nothing and
    // every row comes back.
    EXPECT_EQ(ids_of(p, search_rows_at(p, field_query("artist", "\"\""), now)),
              (std::vector<TrackId>{1, 2, 3, 4, 5}))
        << "nothing but quotes asks for nothing";
}

TEST(Search, MatchesNeverSpanTwoTitles) {
    // Laid end to end, the first two titles read "abcd", which contains "bc". A match across that
    // border would add a row to the first search and wrongly drop one from the negated title
    // search.
    const auto p = testing::make_projection({testing::Track{.id = 1, .title = "ab"},
                                             testing::Track{.id = 2, .title = "cd"},
                                             testing::Track{.id = 3, .title = "xbcx"}});
    EXPECT_EQ(testing::ids_of(p, search_rows_at(p, "bc", 0)), std::vector<TrackId>{3});
    EXPECT_EQ(testing::ids_of(p, search_rows_at(p, "-bc", 0)), std::vector<TrackId>{});
    EXPECT_EQ(testing::ids_of(p, search_rows_at(p, "-title:bc", 0)), (std::vector<TrackId>{1, 2}));
}

}  // namespace
}  // namespace zyv::library
