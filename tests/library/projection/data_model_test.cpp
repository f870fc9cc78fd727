/*
 * Builds projections from small track lists and checks the columns row by row, along with the
 * helpers that fill them. Texts live in string arenas addressed by offsets, while repeated values
 * live in pools that a row refers to by index. Builders are filled part by part and then merged,
 * which has to keep the row order, unify the pools and add the optional columns where a row needs
 * them. The last test depends on a process-wide genre setting and puts it back when done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "library/projection/string_arena.h"
#include "library/projection/text_helpers.h"
#include "library/projection/fixture.h"

namespace zyv::library {
namespace {

using testing::make_builder;
using testing::make_projection;
using testing::Track;

TEST(ProjectionModel, EmptyBuilderHasSingleOffsets) {
    auto b = new_projection_builder(true);
    EXPECT_EQ(b.row_count(), 0u);
    // Text i lies between ends[i] and ends[i + 1], so an arena always holds one offset more than
    // texts, and a lone 0 when empty.
    for (const StringArena* a : {&b.titles, &b.folded_titles, &b.title_sorts, &b.folded_title_sorts})
        EXPECT_EQ(a->ends, std::vector<std::uint32_t>{0});
    EXPECT_DEATH(arena_str(b.titles, 0), "");
    EXPECT_TRUE(b.artist_pool.fold);
    // The builder was made with folding on, yet codecs, folders and sources still keep spellings
    // apart by case.
    EXPECT_FALSE(b.codec_pool.fold);
    EXPECT_FALSE(b.folder_pool.fold);
    EXPECT_FALSE(b.source_pool.fold);
    EXPECT_TRUE(b.comment_pool.fold);
}

TEST(ProjectionModel, ArenaKeepsTextsAndUndoes) {
    StringArena a;
    EXPECT_TRUE(arena_push(a, "abc"));
    EXPECT_TRUE(arena_push(a, ""));
    EXPECT_TRUE(arena_push_folded(a, "Beyoncé"));
    // The empty text repeats the offset 3. The folded name takes 7 bytes, since the two-byte "é"
    // has become a plain "e".
    EXPECT_EQ(a.ends, (std::vector<std::uint32_t>{0, 3, 3, 10}));
    EXPECT_EQ(arena_str(a, 1), "");
    EXPECT_EQ(arena_str(a, 2), "beyonce");
    StringArena b;
    arena_push(b, "xy");
    // The offsets of the appended arena are shifted by the bytes already there: its end 2 becomes
    // 10 + 2 = 12.
    EXPECT_TRUE(arena_append(a, b));
    EXPECT_EQ(arena_str(a, 3), "xy");
    EXPECT_EQ(a.ends.back(), 12u);
    // These two remove "xy" and "beyonce". The next two remove the empty text and "abc", and the
    // fifth finds nothing left and must leave the first offset alone.
    arena_pop(a);
    arena_pop(a);
    EXPECT_EQ(a.bytes, "abc");
    arena_pop(a);
    arena_pop(a);
    arena_pop(a);
    EXPECT_EQ(a.ends, std::vector<std::uint32_t>{0});
}

TEST(ProjectionModel, CeilingIsBelowFourGiB) {
    EXPECT_TRUE(arena_fits(0, arena_ceiling - 1));
    EXPECT_FALSE(arena_fits(0, arena_ceiling));
    // The sum has to stay below the ceiling: 10 bytes more would reach it exactly and are refused,
    // while 9 fit.
    EXPECT_FALSE(arena_fits(arena_ceiling - 10, 10));
    EXPECT_TRUE(arena_fits(arena_ceiling - 10, 9));
}

TEST(ProjectionModel, GainConversion) {
    // Gains are stored as whole hundredths. The range ends before 327.67 on both sides, so 327.66
    // becomes 32766 but 327.67 counts as no gain, like NaN and infinity. Halves round away from
    // zero: 0.005 gives 1 and -0.005 gives -1.
    const std::pair<std::optional<float>, std::int16_t> cases[] = {
        {-6.5f, -650},
        {1.25f, 125},
        {327.66f, 32766},
        {327.67f, no_gain},
        {-327.67f, no_gain},
        {400.0f, no_gain},
        {std::numeric_limits<float>::quiet_NaN(), no_gain},
        {std::numeric_limits<float>::infinity(), no_gain},
        {std::nullopt, no_gain},
        {0.005f, 1},
        {-0.005f, -1},
    };
    for (auto [in, out] : cases) EXPECT_EQ(gain_hundredths(in), out) << in.value_or(-1e9f);
}

TEST(ProjectionModel, TempoConversion) {
    // Both limits belong to the range: 40 gives 4000 and 300 gives 30000. Anything outside, and a
    // missing tempo, is stored as 0.
    const std::pair<std::optional<float>, std::uint16_t> cases[] = {
        {39.99f, 0}, {300.01f, 0}, {40.0f, 4000}, {300.0f, 30000},
        {0.0f, 0},   {120.5f, 12050}, {std::nullopt, 0},
    };
    for (auto [in, out] : cases) EXPECT_EQ(tempo_hundredths(in), out) << in.value_or(-1.0f);
}

TEST(ProjectionModel, FolderOfLocalRowsOnly) {
    // The folder is the text before the last slash, less further slashes at its end, and is not
    // normalised otherwise: "/music/./a.flac" keeps its dot. A file at the root gives "/", a bare
    // name gives nothing, and so does a row of another source.
    const struct {
        const char* source;
        const char* path;
        const char* folder;
    } cases[] = {
        {"local", "/music/a.flac", "/music"}, {"local", "/a.flac", "/"},
        {"local", "a.flac", ""},              {"local", "/", ""},
        {"local", "music/song.mp3", "music"}, {"radio", "/music/a.flac", ""},
        {"subsonic:x", "/x/y", ""},
        {"local", "/music/", "/music"},
        {"local", "/music//a.flac", "/music"},
        {"local", "/music/./a.flac", "/music/."},
        {"local", "./a.flac", "."},
        {"local", "/m/.hidden/a.flac", "/m/.hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(row_folder(c.source, c.path), c.folder) << c.path;
}

TEST(ProjectionModel, PushFillsEveryColumn) {
    Track t{.id = 7, .title = "Hello", .artist = "Björk", .album = "Post", .album_artist = "Björk",
            .year = 1995, .disc_no = 1, .track_no = 3, .genre = "Pop", .path = "/m/p/x.flac",
            .codec = "FLAC", .comment = "nice", .duration_ms = 1000, .bitrate = 900,
            .sample_rate = 44100, .bit_depth = 16, .rating = 80, .added = -5,
            .track_gain = -6.5f, .bpm = 120.0f, .sub = 2};
    auto b = make_builder({t});
    ASSERT_EQ(b.row_count(), 1u);
    EXPECT_EQ(arena_str(b.titles, 0), "Hello");
    EXPECT_EQ(arena_str(b.folded_titles, 0), "hello");
    EXPECT_EQ(b.folder_pool.names[b.folder[0]], "/m/p");
    EXPECT_EQ(b.track_gain[0], -650);
    // No album gain was given, so the column holds the marker and not 0, which would be a real
    // gain.
    EXPECT_EQ(b.album_gain[0], no_gain);
    EXPECT_EQ(b.bpm[0], 12000);
    EXPECT_EQ(b.added[0], -5);
    EXPECT_EQ(b.sub[0], 2);
    EXPECT_EQ(b.rating[0], 80);
    EXPECT_FALSE(b.hit_ceiling);
}

TEST(ProjectionModel, MergeKeepsRowOrderAndUnifiesPools) {
    std::vector<Track> tracks;
    // Odd ids get "ABBA" and even ones "Abba", five against four, so the folded pool must show the
    // first spelling however the rows are split.
    for (int i = 1; i <= 9; ++i)
        tracks.push_back(Track{.id = i, .title = "t" + std::to_string(i),
                               .artist = i % 2 ? "ABBA" : "Abba", .genre = "Pop"});
    tracks[4].source = "radio";
    tracks[5].source = "unknown";
    // One part tests the plain case, nine the case of a part for each row, and four a split that
    // cannot be even.
    for (std::size_t parts : {1u, 2u, 4u, 9u}) {
        auto p = make_projection(tracks, true, parts);
        ASSERT_EQ(p.row_count(), 9u) << parts;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(p.ids[i], i + 1);
        EXPECT_EQ(p.artist_pool.size(), 1u);
        EXPECT_EQ(p.artist_pool.names[0], "ABBA");  // 5 against 4
        EXPECT_EQ(p.genre_pool.size(), 1u);
        // Ids 5 and 6 are the radio and the unknown row; they keep their place but are marked as
        // outside the library.
        EXPECT_EQ(p.in_library, (std::vector<std::uint8_t>{1, 1, 1, 1, 0, 0, 1, 1, 1}));
        EXPECT_EQ(p.removed, std::vector<std::uint8_t>(9, 0));
        EXPECT_EQ(p.plays.size(), 9u);
        EXPECT_FALSE(p.title_sorts);
        EXPECT_FALSE(p.comment);
        // The column is missing, but its pool still has the empty name.
        EXPECT_EQ(p.comment_pool.names, std::vector<std::string>{""});
        EXPECT_EQ(arena_str(p.folded_titles, 8), "t9");
    }
}

TEST(ProjectionModel, OptionalColumnsAppearWhenOneRowNeedsThem) {
    // The first row has neither a sort title nor a comment, so the merge has to fill its place
    // with empty values for the indices to line up.
    auto p = make_projection({Track{.id = 1}, Track{.id = 2, .title_sort = "x", .comment = "c"}},
                             false, 2);
    ASSERT_TRUE(p.title_sorts);
    EXPECT_EQ(arena_str(p.title_sorts->raw, 0), "");
    EXPECT_EQ(arena_str(p.title_sorts->raw, 1), "x");
    ASSERT_TRUE(p.comment);
    EXPECT_EQ(p.comment_pool.names[(*p.comment)[1]], "c");
    EXPECT_EQ(p.comment_pool.names[(*p.comment)[0]], "");
}

TEST(ProjectionModel, EmptyMergeGivesEmptyProjection) {
    auto p = merge_projection_parts({}, false);
    EXPECT_EQ(p.row_count(), 0u);
    EXPECT_EQ(p.titles.ends, std::vector<std::uint32_t>{0});
    EXPECT_FALSE(p.title_sorts);
    EXPECT_FALSE(p.comment);
}

TEST(TextHelpers, Conversions) {
    EXPECT_EQ(strip_nonspacing_marks("e\u0301"), "e");
    // Only separate marks are removed. The precomposed letter is one code point and is not taken
    // apart first.
    EXPECT_EQ(strip_nonspacing_marks("\u00e9"), "\u00e9");
    EXPECT_EQ(strip_nonspacing_marks("\u0915\u093e"), "\u0915\u093e");  // Mc stays
    EXPECT_EQ(leading_digits("12/14"), "12");
    // A leading space ends the number before it starts, and digits outside ASCII do not count
    // either.
    EXPECT_EQ(leading_digits(" 12"), "");
    EXPECT_EQ(leading_digits("\u0661\u0662"), "");
    EXPECT_EQ(number_text(0), "0");
    EXPECT_EQ(number_text(7), "7");
    EXPECT_EQ(number_text(65535), "65535");
    EXPECT_EQ(strip_quotes("\"a\"b\""), "ab");
    // The capital sigma at the end of the word becomes the final form, so the case mapping looks
    // at the position.
    EXPECT_EQ(lower_text("ÉMILE ΣΑΣ"), "émile σας");
    EXPECT_EQ(trim_white_space("\u3000 a b\u00a0"), "a b");
    std::string out = "x";
    append_ascii_lowercase(out, "AbC-1");
    EXPECT_EQ(out, "xabc-1");
}

}  // namespace
}  // namespace zyv::library

#include "library/genre/genre_split.h"
#include "library/projection/genre_flags.h"

namespace zyv::library {
namespace {

TEST(GenreFlags, GenrelessValuesFollowTheSplittingSetting) {
    const std::vector<std::string> values{"", " ; ;", ", / ;", "Rock", "a/b"};
    set_split_genre_compounds(false);
    // A flag of 1 means that splitting leaves no genre. ", / ;" has one while compounds stay
    // whole, because the comma and the slash are then ordinary text.
    EXPECT_EQ(genreless_flags(values), (std::vector<std::uint8_t>{1, 1, 0, 0, 0}));
    set_split_genre_compounds(true);
    EXPECT_EQ(genreless_flags(values), (std::vector<std::uint8_t>{1, 1, 1, 0, 0}));
    // The setting outlives the test, so it is put back for those that run after it.
    set_split_genre_compounds(false);
}

}  // namespace
}  // namespace zyv::library
