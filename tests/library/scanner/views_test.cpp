/*
 * Checks operations that work on an in-memory Projection: rows of smart playlists, the memory
 * estimate, duplicate groups, genre suggestions and the search for tracks without a genre. Each
 * test builds a projection from a short list of tracks, whose position in the list is the row
 * index that the operations take and return. mark_removed() then takes a row out without moving
 * the others, so the indexes stay valid. Genre splitting and aliases are settings shared by the
 * whole process, which is why those tests have a fixture that resets them.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "library/genre/genre_aliases.h"
#include "library/genre/genre_split.h"
#include "library/projection/fixture.h"
#include "library/scanner/duplicates.h"
#include "library/scanner/genre_suggest.h"
#include "library/scanner/view_operations.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

// Lists the rows 0, 1, 2 and so on in projection order, as the base that a view filters and sorts.
// It is shared and const because a row set may hand the same list back.
std::shared_ptr<const std::vector<RowIndex>> all_rows(const Projection& p) {
    auto rows = std::make_shared<std::vector<RowIndex>>(p.row_count());
    std::iota(rows->begin(), rows->end(), 0u);
    return rows;
}

// The flags are first grown to one per row, as indexing a shorter list would run past its end. The
// count must match the flags, so call this once for a row; a second call would count it twice.
void mark_removed(Projection& p, RowIndex r) {
    p.removed.resize(p.row_count(), 0);
    p.removed[r] = 1;
    ++p.removed_count;
}

TEST(ViewOperations, SmartPlaylistRowsHonourSearchSortAndLimit) {
    std::vector<Track> tracks;
    // The last letter falls as the id rises: id 101 is "rock y" and id 111 is "rock o". Sorting by
    // title therefore reverses the ids, and an unsorted result could not pass.
    for (int i = 0; i < 12; ++i)
        tracks.push_back(Track{.id = 100 + i,
                               .title = (i % 2 ? "rock " : "jazz ") + std::string(1, char('z' - i)),
                               .artist = "A",
                               .album = "B",
                               .path = "/m/x"});
    const auto p = make_projection(tracks);
    SmartDef def;
    def.query = "rock";
    def.sort = SortColumn::Title;
    EXPECT_EQ(view_spec_rows(def, p, all_rows(p)).size(), 6u);
    def.limit = 4;
    const auto ids = view_spec_entries(def, p, all_rows(p));
    EXPECT_EQ(ids, (std::vector<TrackId>{111, 109, 107, 105}));  // rock o, q, s, u
    // A limit of 0 means no rows, not an unlimited list, while one above the six matches cuts
    // nothing.
    def.limit = 0;
    EXPECT_TRUE(view_spec_rows(def, p, all_rows(p)).empty());
    def.limit = 25;
    EXPECT_EQ(view_spec_rows(def, p, all_rows(p)).size(), 6u);
}

// The row set is the view's own list, whole: the limit only counts.
TEST(ViewOperations, TheSmartRowSetSharesTheViewsList) {
    std::vector<Track> tracks;
    for (int i = 0; i < 5; ++i)
        tracks.push_back(Track{.id = 1 + i, .title = "t" + std::to_string(i), .path = "/m/x"});
    const auto p = make_projection(tracks);
    const auto base = all_rows(p);
    SmartDef def;
    def.sort_direction = 2;
    def.limit = 3;
    const SpecRowSet set = view_spec_row_set(def, p, base);
    ASSERT_TRUE(set.rows);
    // The list holds all five rows although the count is 3, so a reader must stop at count.
    // view_spec_rows, below, returns a list already cut to that length.
    EXPECT_EQ(*set.rows, *base);
    EXPECT_EQ(set.count, 3u);
    EXPECT_EQ(view_spec_rows(def, p, base), (std::vector<RowIndex>{0, 1, 2}));
    def.query = "t4";
    const SpecRowSet found = view_spec_row_set(def, p, base);
    ASSERT_TRUE(found.rows);
    EXPECT_EQ(found.count, 1u);
    // The found list holds row indexes, so the match for "t4" is row 4 and not its id of 5.
    EXPECT_EQ(found.rows->front(), 4u);
}

TEST(ViewOperations, MemoryEstimate) {
    EXPECT_EQ(projection_memory_estimate(Projection{}), 0u);
    const auto small = make_projection({Track{.id = 1, .title = "a", .artist = "x"}});
    // The titles alone take 500 × 100 = 50,000 bytes, and their folded forms as much again, which
    // gives the bound of 100,000 below.
    const auto big = make_projection(
        std::vector<Track>(500, Track{.id = 1, .title = std::string(100, 't'), .artist = "x"}));
    EXPECT_GT(projection_memory_estimate(small), 0u);
    // At least the 500 titles of 100 bytes and their folded forms.
    EXPECT_GT(projection_memory_estimate(big), 100000u);
}

// Returns a copy, and at() throws when the index is out of range instead of reading past the end.
DuplicateGroup group_of(std::vector<DuplicateGroup>& groups, std::size_t i) {
    return groups.at(i);
}

TEST(Duplicates, GroupsByFoldedArtistTitleAndLength) {
    std::vector<Track> t = {
        {.id = 1,
         .title = "Song",
         .artist = "Band",
         .album = "X",
         .codec = "flac",
         .duration_ms = 216400,
         .bitrate = 900,
         .added = 5},
        {.id = 2,
         .title = "SONG",
         .artist = "band",
         .album = "Y",
         .codec = "mp3",
         .duration_ms = 215000,
         .bitrate = 320,
         .added = 6},
        {.id = 3,
         .title = "Song",
         .artist = "Band",
         .album = "X",
         .duration_ms = 216501 + 1500},                                  // too far from 215000
        {.id = 4, .title = "Song", .artist = "Band", .duration_ms = 0},  // unknown length
        {.id = 5,
         .title = "Song",
         .artist = "Band",
         .duration_ms = 215100,
         .sub = 2},  // cue sub-track
        {.id = 6, .title = "", .artist = "", .duration_ms = 1000},
        {.id = 7, .title = "", .artist = "", .duration_ms = 2500},
        {.id = 8, .title = "Zed", .artist = "Alpha", .duration_ms = 100000},
        {.id = 9, .title = "Zed", .artist = "Alpha", .duration_ms = 101500},
        {.id = 10, .title = "Zed", .artist = "Alpha", .duration_ms = 103000},
        {.id = 11, .title = "abc", .artist = "alpha", .duration_ms = 5000},
        {.id = 12, .title = "abc", .artist = "alpha", .duration_ms = 5000},
    };
    auto p = make_projection(t);
    auto groups = find_duplicate_groups(p);
    // Tracks 1 and 2 are 1400 ms apart and pair up, as do 6 and 7 at 1500 ms. Track 3, at 218001
    // ms, is 3001 ms from the shortest of its song and stays out, as do the unknown length and the
    // cue sub-track.
    ASSERT_EQ(groups.size(), 4u);
    // Empty artist first, then "alpha": "Zed" before "abc" (titles compare unchanged).
    EXPECT_EQ(groups[0].members.size(), 2u);
    EXPECT_EQ(groups[0].artist, "");
    EXPECT_EQ(groups[1].title, "Zed");
    // The distance is taken from the shortest member, not from the one before. 101500 is 1500 ms
    // from 100000 and belongs, while 103000 is 3000 ms away and does not, though it is just 1500
    // ms from track 9.
    EXPECT_EQ(groups[1].members.size(), 2u);
    EXPECT_EQ(groups[1].members[1].id, 9);
    EXPECT_EQ(groups[2].title, "abc");
    // Neither track names an album, and two empty albums count as the same one.
    EXPECT_TRUE(groups[2].same_album);
    const auto band = group_of(groups, 3);
    // Title and length both come from track 2, the shorter of the pair, which also leads the
    // members.
    EXPECT_EQ(band.title, "SONG");
    EXPECT_EQ(band.duration_ms, 215000u);
    EXPECT_FALSE(band.same_album);
    EXPECT_EQ(band.members,
              (std::vector<DuplicateMember>{{2, "mp3", 320, 6}, {1, "flac", 900, 5}}));

    // Collected, each group is handed over whole as it is found, and the
    // order puts the collected groups as the finder returns them.
    std::vector<std::vector<DuplicateMember>> handed;
    const auto collected =
        collect_duplicate_groups(p, [&](const DuplicateGroup& g) { handed.push_back(g.members); });
    ASSERT_EQ(handed.size(), collected.size());
    for (std::size_t i = 0; i < collected.size(); ++i)
        EXPECT_EQ(handed[i], collected[i].members) << i;
    // The order is a list of indexes into the collected groups, which stay where they are. The
    // finder's sorted result is reached through collected[order[i]].
    const auto order = duplicate_group_order(collected);
    ASSERT_EQ(order.size(), groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(collected[order[i]].title, groups[i].title) << i;
        EXPECT_EQ(collected[order[i]].members, groups[i].members) << i;
    }

    // A removed row takes no part: the replaced copy never pairs with its newer row.
    mark_removed(p, 11);
    EXPECT_EQ(find_duplicate_groups(p).size(), 3u);
}

TEST(Duplicates, TwoLengthsOfOneSongMakeTwoGroupsShorterFirst) {
    // Artist and title are the same throughout, so only the length parts them: 180000 with 180900,
    // and 300000 with 300500. The longer pair comes first in the input to show that the groups are
    // sorted.
    const auto p = make_projection({
        {.id = 1, .title = "T", .artist = "A", .duration_ms = 300000},
        {.id = 2, .title = "T", .artist = "A", .duration_ms = 180000},
        {.id = 3, .title = "T", .artist = "A", .duration_ms = 300500},
        {.id = 4, .title = "T", .artist = "A", .duration_ms = 180900},
    });
    const auto groups = find_duplicate_groups(p);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].duration_ms, 180000u);
    EXPECT_EQ(groups[1].duration_ms, 300000u);
}

class GenreSuggestions : public ::testing::Test {
protected:
    // Both settings would otherwise carry over into later tests and change how their genres are
    // split and named.
    void TearDown() override {
        set_split_genre_compounds(false);
        set_genre_aliases({});
    }
};

TEST_F(GenreSuggestions, WeighsAlbumArtistSimilarAndTags) {
    set_split_genre_compounds(false);
    const auto p = make_projection({
        {.id = 1, .artist = "A", .album = "Al", .genre = "", .path = "/m/al/1.flac"},  // the track
        {.id = 2,
         .artist = "A",
         .album = "Al",
         .genre = "Rock; rock",
         .path = "/m/al/2.flac"},  // same album
        {.id = 3,
         .artist = "a",
         .album = "Other",
         .genre = "Pop",
         .path = "/m/o/3.flac"},  // same artist
        {.id = 4,
         .artist = "B",
         .album = "Al",
         .genre = "Jazz",
         .path = "/m/elsewhere/4.flac"},  // other folder
        {.id = 5,
         .artist = "C",
         .album = "Z",
         .genre = "Blues/Soul",
         .path = "/m/z/5.flac"},  // similar
        {.id = 6,
         .artist = "D",
         .album = "Z",
         .genre = "Metal",
         .path = "/m/z/6.flac"},  // similar, negative
    });
    // Each entry is a track id and its similarity. The negative one adds nothing to the score, but
    // its genre is still listed.
    const std::vector<SimilarTrack> similar = {{5, 0.5f}, {6, -1.0f}};
    const std::vector<std::string> tags = {"Rock;Electronic", "electronic"};
    // The weights are for album, artist, similar tracks and tags, in that order. Jazz gets no
    // score: track 4 has the same album title, but another artist and folder.
    const auto s = suggest_genres(p, 0, similar, tags, 8, {8.0f, 0.1f, 0.15f, 12.0f});
    // Scores: Rock 8 + 12, Electronic 12 + 12, Pop 0.1, Blues/Soul 0.075, Metal 0.
    ASSERT_EQ(s.size(), 5u);
    // The two tag texts each add 12, as "electronic" folds into the same entry, and the first
    // spelling gives the name. That makes 24 against 20 for Rock.
    EXPECT_EQ(s[0].name, "Electronic");
    EXPECT_TRUE(s[0].from_tags);
    EXPECT_EQ(s[0].album_count + s[0].artist_count + s[0].similar_count, 0u);
    EXPECT_EQ(s[1].name, "Rock");
    EXPECT_EQ(s[1].album_count, 1u);  // one track, one count, though it names rock twice
    EXPECT_EQ(s[2].name, "Pop");
    EXPECT_EQ(s[2].artist_count, 1u);
    EXPECT_EQ(s[3].name, "Blues/Soul");
    EXPECT_EQ(s[4].name, "Metal");
    EXPECT_EQ(s[4].share, 0.0f);
    EXPECT_EQ(s[4].similar_count, 1u);
    float sum = 0;
    for (const auto& g : s) sum += g.share;
    // Shares are scores divided by their total of 44.175, so Electronic gets about 0.54.
    EXPECT_NEAR(sum, 1.0f, 1e-5);

    set_split_genre_compounds(true);
    // With album and artist weights of 0, Rock and Pop are not listed at all, whereas Metal stays
    // with a score of 0 because its source has a weight. Both halves of Blues/Soul get the full
    // 0.5 instead of sharing it.
    const auto split = suggest_genres(p, 0, similar, {}, 8, {0, 0, 1.0f, 0});
    ASSERT_EQ(split.size(), 3u);  // Blues, Soul (0.5 each) and Metal (0)
    EXPECT_EQ(split[0].name, "Blues");
    EXPECT_EQ(split[1].name, "Soul");

    EXPECT_TRUE(suggest_genres(p, 0, similar, tags, 0, {1, 1, 1, 1}).empty());
    // The projection has rows 0 to 5, so row 6 is past the end and gives an empty list.
    EXPECT_TRUE(suggest_genres(p, 6, similar, tags, 8, {1, 1, 1, 1}).empty());
    EXPECT_EQ(suggest_genres(p, 0, similar, tags, 2, {8.0f, 0.1f, 0.15f, 12.0f}).size(), 2u);
}

TEST_F(GenreSuggestions, SameAlbumTrackOfTheSameArtistCountsOnceAndAliasesApply) {
    // The alias is keyed in lower case and still applies to the "Hip Hop" written in the track.
    set_genre_aliases({{"hip hop", "Hip-Hop"}});
    const auto p = make_projection({
        {.id = 1, .artist = "A", .album = "", .path = "/m/1.flac"},
        {.id = 2, .artist = "A", .album = "", .genre = "Hip Hop", .path = "/m/2.flac"},
        {.id = 3, .artist = "A", .album = "", .genre = " ; ", .path = "/m/3.flac"},
    });
    const auto s = suggest_genres(p, 0, {}, {}, 8, {8.0f, 0.1f, 0.15f, 12.0f});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].name, "Hip-Hop");
    // Track 2 matches by album and by artist but is counted for the album alone. The " ; " of
    // track 3 holds no name, so it adds no entry and Hip-Hop keeps the whole share.
    EXPECT_EQ(s[0].album_count, 1u);
    EXPECT_EQ(s[0].artist_count, 0u);
    EXPECT_EQ(s[0].share, 1.0f);
}

TEST(GenrelessRows, FlaggedEntriesInRange) {
    auto p = make_projection({{.id = 1, .genre = ""},
                              {.id = 2, .genre = "Rock"},
                              {.id = 3, .genre = " ; "},
                              {.id = 4, .genre = ""}});
    std::vector<std::uint8_t> flags(p.genre_pool.size(), 0);
    // There is one flag for each entry of the genre pool, not for each row, so rows with the same
    // genre text are judged by the same flag. The empty text and " ; " are both flagged.
    for (std::size_t g = 0; g < flags.size(); ++g) flags[g] = p.genre_pool.names[g] != "Rock";
    EXPECT_EQ(genreless_rows(p, flags, 0, 4), (std::vector<RowIndex>{0, 2, 3}));
    // The range includes its first row and leaves out its last: 1 to 3 looks at rows 1 and 2.
    EXPECT_EQ(genreless_rows(p, flags, 1, 3), (std::vector<RowIndex>{2}));
    mark_removed(p, 3);
    // An end past the last row is cut to the row count, and row 3 is now passed over as removed
    // although its genre is still flagged.
    EXPECT_EQ(genreless_rows(p, flags, 0, 99), (std::vector<RowIndex>{0, 2}));
    EXPECT_TRUE(genreless_rows(p, flags, 2, 2).empty());
}

}  // namespace
}  // namespace zyv::library
