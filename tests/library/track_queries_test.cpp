/*
 * Checks the queries over the tracks table. Each database test seeds rows with add, which returns
 * the new id, runs a query function on conn() and compares the outcome. A row's source steers much
 * of this: radio and "unknown" rows are left out of track totals and tempo work, yet still appear
 * in the counts by source. Results often have two layers, an outer one for a failed query and an
 * inner one for "nothing found". Two parameterised suites cover the common folder and the storing
 * of edited tags.
 */
#include <gtest/gtest.h>

#include "library/sqlite/error.h"
#include "library/store/track_queries.h"
#include "library/store/track_rows.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

using testing_support::LibraryDb;
using testing_support::TrackSeed;

class TrackQueries : public LibraryDb {};

TEST_F(TrackQueries, RowStatementReadsEveryColumnByItsRule) {
    // Several values don't fit their fields. Year wraps to 16 bits (70000 - 65536 = 4464), the
    // unlisted bpm_source 5 reads as 0, and a blob in title reads as an empty string; none of
    // these fails the row.
    const auto id = add({.path = "/m/a.flac", .year = 70000,
                         .extra = "bpm = 120.5, bpm_source = 5, rg_track_gain = -6, "
                                  "title = x'00ff', comment = 'c', sub = 3"});
    add({.source = "unknown", .path = "stub"});
    std::vector<std::tuple<std::int64_t, std::string, int, float, int, int, std::string>> seen;
    auto r = for_each_track_row(conn(), 0, 100, [&](const TrackRow& row) {
        // Title and comment are copied into strings of their own, because seen outlives the row
        // handed to the callback.
        seen.emplace_back(row.id, std::string(row.title), row.year, *row.bpm, row.bpm_source, row.sub,
                          std::string(row.comment));
        EXPECT_FLOAT_EQ(*row.rg_track_gain, -6.0f);  // an integer converts
        EXPECT_FALSE(row.rg_album_gain);
    });
    ASSERT_TRUE(r) << r.error().message;
    ASSERT_EQ(seen.size(), 1u);  // the unknown source is left out
    EXPECT_EQ(seen[0], std::make_tuple(id, std::string(), 4464, 120.5f, 0, 3, std::string("c")));
}

TEST_F(TrackQueries, RowStatementFailsOnUnconvertibleInteger) {
    // SQLite keeps text that isn't a number as text even in an integer column. Unlike the blob
    // title above, this makes the whole call fail.
    add({.path = "/m/a.flac", .extra = "year = 'n/a'"});
    auto r = for_each_track_row(conn(), 0, 100, [](const TrackRow&) {});
    ASSERT_FALSE(r);
    EXPECT_EQ(sqlite::error_kind(r.error()), sqlite::ErrorKind::InvalidColumnType);
}

TEST_F(TrackQueries, RowStatementHonoursTheIdRange) {
    for (int i = 0; i < 5; ++i) add({.path = "/m/" + std::to_string(i)});
    std::vector<std::int64_t> ids;
    // The lower bound is exclusive and the upper inclusive: (1, 4] over ids 1 to 5 gives 2, 3 and
    // 4. A next batch can therefore start from the last upper bound.
    ASSERT_TRUE(for_each_track_row(conn(), 1, 4, [&](const TrackRow& r) { ids.push_back(r.id); }));
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 4}));
}

TEST_F(TrackQueries, PlayTargetsByKind) {
    const auto local = add({.path = "/m/a.flac"});
    const auto unknown = add({.source = "unknown", .path = "x"});
    const auto plugin = add({.source = "plugin:x", .path = "item", .duration_ms = 0,
                             .extra = "remote_live = 1"});
    const auto radio = add({.source = "radio", .path = "http://s", .extra = "remote_url = 'http://s/x'"});
    // The unknown row and the absent id 999 drop out without leaving a gap, so five ids give three
    // targets and the plugin item moves up to index 1.
    const std::vector<TrackId> ids = {local, unknown, 999, plugin, radio};
    auto targets = play_targets(conn(), ids);
    ASSERT_TRUE(targets);
    ASSERT_EQ(targets->size(), 3u);
    // std::get throws if the variant holds another kind, so a wrong target type fails the test as
    // well.
    EXPECT_EQ(std::get<LocalTarget>((*targets)[0]).path, "/m/a.flac");
    const auto& p = std::get<PluginTarget>((*targets)[1]);
    EXPECT_EQ(p.source, "plugin:x");
    // A stored duration of 0 means that the length isn't known and comes back empty.
    EXPECT_FALSE(p.duration_ms);
    EXPECT_TRUE(p.live);
    EXPECT_EQ(std::get<RemoteTarget>((*targets)[2]).url, "http://s/x");
}

TEST_F(TrackQueries, PerIdLookupsSkipMissingIds) {
    const auto a = add({.path = "/m/a", .title = "", .artist = "x"});
    const auto b = add({.path = "/m/b", .title = "T", .artist = "A"});
    const std::vector<TrackId> ids = {b, 77, a, b};
    // The output follows the order of the request and repeats b, while 77 is skipped.
    EXPECT_EQ(*track_paths(conn(), ids), (std::vector<std::string>{"/m/b", "/m/a", "/m/b"}));
    // This lookup has one entry for each distinct id found, so the repeated b counts once.
    EXPECT_EQ(track_path(conn(), ids)->size(), 2u);
    // Track a is left out because its title is empty; b still appears twice.
    EXPECT_EQ(*track_artists_titles(conn(), ids),
              (std::vector<std::pair<std::string, std::string>>{{"A", "T"}, {"A", "T"}}));
    auto loc = track_location(conn(), b);
    // The outer check covers the query, the inner one whether the row exists.
    ASSERT_TRUE(loc && *loc);
    EXPECT_EQ(*(*loc)->source, "local");
    // Compares pointers, not text: rows of the same source must share one string object.
    EXPECT_EQ((*loc)->source.get(), (*track_location(conn(), a))->source.get());  // shared instance
    // An absent id is a successful query with an empty answer, not an error.
    EXPECT_FALSE(*track_location(conn(), 77));
}

TEST_F(TrackQueries, TrackLocationRejectsOutOfRangeSub) {
    // 70000 is refused here, whereas the row statement above wraps a year of the same size.
    const auto id = add({.path = "/m/a", .extra = "sub = 70000"});
    auto loc = track_location(conn(), id);
    ASSERT_FALSE(loc);
    EXPECT_EQ(sqlite::error_kind(loc.error()), sqlite::ErrorKind::OutOfRange);
}

TEST(FolderPrefixBounds, SelectsExactlyThePathsBelow) {
    for (const char* folder : {"/music/a", "/music/a/"}) {
        // The bounds form a half-open range [lo, hi). '0' is the character right after '/', so
        // "/music/a0" is the first string past everything that starts with "/music/a/". A trailing
        // slash on the input makes no difference.
        const auto [lo, hi] = folder_prefix_bounds(folder);
        EXPECT_EQ(lo, "/music/a/");
        EXPECT_EQ(hi, "/music/a0");
    }
    const auto [lo, hi] = folder_prefix_bounds("/music/a");
    // "/music/ab.flac" shares the letters but not the folder: 'b' sorts after '0', so it lies
    // beyond hi.
    EXPECT_FALSE(std::string("/music/ab.flac") >= lo && std::string("/music/ab.flac") < hi);
    EXPECT_TRUE(std::string("/music/a/x/y.flac") >= lo && std::string("/music/a/x/y.flac") < hi);
    // An empty folder stands for the root, and the range takes in every path that starts with '/'.
    EXPECT_EQ(folder_prefix_bounds(""), (std::pair<std::string, std::string>{"/", "0"}));
    // A byte that isn't valid UTF-8 is replaced by U+FFFD, so the bound is valid text.
    EXPECT_EQ(folder_prefix_bounds(std::string("/m/\xff")).first, "/m/\xEF\xBF\xBD/");
}

struct CommonFolderCase {
    std::vector<std::string> paths;
    std::optional<std::string> expected;
};

class CommonFolder : public LibraryDb, public testing::WithParamInterface<CommonFolderCase> {};

TEST_P(CommonFolder, NarrowsToSharedComponents) {
    for (const auto& p : GetParam().paths) add({.path = p});
    // If the station counted, it would widen the shared folder to nothing, or supply "/elsewhere"
    // in the case with no local paths.
    add({.source = "radio", .path = "/elsewhere/x"});
    auto folder = local_common_folder(conn());
    ASSERT_TRUE(folder);
    if (GetParam().expected) {
        ASSERT_TRUE(*folder);
        EXPECT_EQ(**folder, *GetParam().expected);
    } else {
        // The streamed value is evaluated just when the check fails, and then the folder does hold
        // a value.
        EXPECT_FALSE(*folder) << **folder;
    }
}

// Sharing nothing but the root counts as no common folder, as does having no local tracks.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonFolder,
    testing::Values(CommonFolderCase{{"/m/x/1.flac", "/m/y/2.flac"}, "/m"},
                    CommonFolderCase{{"/1.flac", "/m/2.flac"}, std::nullopt},
                    CommonFolderCase{{"/m/x/1.flac", "/m/x/2.flac"}, "/m/x"},
                    CommonFolderCase{{}, std::nullopt}));

TEST_F(TrackQueries, TotalsCountAlbumsFoldersAndBytes) {
    // Expected totals are tracks, albums, bytes and folders. The four local rows hold 10 + 10 + 5
    // + 1 = 26 bytes in /m/x, /m/y and /m/x0. The empty album isn't counted, which leaves B and C.
    add({.path = "/m/x/1.flac", .album_artist = "AA", .album = "B", .size = 10});
    add({.path = "/m/x/1.flac", .sub = 1, .album_artist = "AA", .album = "B", .size = 10});
    add({.path = "/m/y/2.flac", .album_artist = "AA", .album = "", .size = 5});
    add({.path = "/m/x0/3.flac", .album = "C", .size = 1});
    add({.source = "radio", .path = "http://r/", .album = "B", .size = 0});
    add({.source = "unknown", .path = "stub", .size = 1000});
    // A kept station is no track, nor is its album one of the library's.
    EXPECT_EQ(*library_totals(conn()), (SourceTotals{4, 2, 26, 3}));
    // /m/x0 starts with the same letters but isn't below /m/x, so its track stays out.
    EXPECT_EQ(*folder_totals(conn(), "/m/x"), (SourceTotals{2, 1, 20, 1}));
    // A file's own path matches too, and brings both of its sub-tracks.
    auto under = local_track_ids_under(conn(), "/m/x/1.flac");
    EXPECT_EQ(under->size(), 2u);
    EXPECT_EQ(local_track_ids_under(conn(), "/m")->size(), 4u);
    // Counts rows of any source: the highest id belongs to the unknown stub.
    EXPECT_EQ(*max_track_id(conn()), 6);
    EXPECT_EQ(*source_counts(conn()),
              (std::vector<std::pair<std::string, std::int64_t>>{{"local", 4}, {"radio", 1}, {"unknown", 1}}));
}

TEST_F(TrackQueries, TempoCandidatesAndCounts) {
    add({.path = "/a", .extra = "bpm = 120, bpm_source = 0"});
    add({.path = "/b", .extra = "bpm = 99, bpm_source = 1"});
    const auto marked = add({.path = "/c", .extra = "bpm_source = 2"});
    const auto open = add({.path = "/d"});
    add({.path = "/e", .duration_ms = 0});
    add({.source = "radio", .path = "r"});
    auto plain = tracks_missing_tempo(conn(), false);
    ASSERT_TRUE(plain);
    // Just /d qualifies: /a and /b have a tempo, /c is marked as tried without success, /e has no
    // length and the last row is a station.
    ASSERT_EQ(plain->size(), 1u);
    EXPECT_EQ((*plain)[0].id, open);
    // With retry on, rows marked with bpm_source 2 come back as candidates, here ahead of /d.
    auto retry = tracks_missing_tempo(conn(), true);
    ASSERT_EQ(retry->size(), 2u);
    EXPECT_EQ((*retry)[0].id, marked);
    // The silent track misses a tempo; the station is no track to time.
    auto c = tempo_counts(conn());
    ASSERT_TRUE(c);
    EXPECT_EQ(std::make_tuple(c->tagged, c->measured, c->not_found, c->missing),
              std::make_tuple(1, 1, 1, 2));
}

TEST_F(TrackQueries, PruneCountsRowsAndIsAllOrNothing) {
    add({.source = "plugin:p", .path = "keep"});
    add({.source = "plugin:p", .path = "two", .sub = 1});
    add({.source = "plugin:p", .path = "two", .sub = 2});
    add({.source = "local", .path = "two"});
    // The list names the paths to keep. Both "two" rows of the plugin go, while the local row with
    // the same path belongs to another source and stays.
    auto n = prune_source_tracks(conn(), "plugin:p", {"keep"});
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 2);  // not 4: each listed row deletes both sub-tracks once
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2);
    // An empty list keeps nothing of that source, so the remaining "keep" row is deleted.
    EXPECT_EQ(*prune_source_tracks(conn(), "plugin:p", {}), 1);
    EXPECT_FALSE(conn().in_transaction());
}

// An empty value clears the field. The column text goes straight into a SELECT, so it can be an
// expression over several columns, and expected is the result read as text.
struct EditCase {
    TagFieldKind field;
    std::optional<std::string> value;
    const char* column;
    const char* expected;
};

class SetTrackColumn : public LibraryDb, public testing::WithParamInterface<EditCase> {};

TEST_P(SetTrackColumn, StoresByTheFieldsRule) {
    const auto id = add({.path = "/a", .artist = "Art", .album_artist = "Old",
                         .extra = "artist_sort = 'Art, The', rating = 9"});
    const EditCase& c = GetParam();
    const FieldEdit edits[] = {{TagField{.kind = c.field}, c.value}};
    // Must succeed for bad input too: an unusable number is stored as 0 and not reported as an
    // error.
    ASSERT_TRUE(set_track_column(conn(), id, edits));
    EXPECT_EQ(text(std::string("SELECT ") + c.column + " FROM tracks WHERE id = " + std::to_string(id)),
              c.expected);
}

// Years use the leading digits, capped at 65535, and give 0 if the number overflows. Ratings run
// from 0 to 10 and are stored times ten and rounded, so 4.25 becomes 42.5 and then 43; 11 is out
// of range and gives 0. Clearing the album artist falls back to the artist and its sort name.
// Quotes in a title are stored as plain text, and a lyrics edit leaves the title alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetTrackColumn,
    testing::Values(EditCase{TagFieldKind::Year, "1999-03", "year", "1999"},
                    EditCase{TagFieldKind::Year, "c. 1999", "year", "0"},
                    EditCase{TagFieldKind::Year, "70000", "year", "65535"},
                    EditCase{TagFieldKind::Year, "99999999999999999999", "year", "0"},
                    EditCase{TagFieldKind::TrackNo, "3/12", "track_no", "3"},
                    EditCase{TagFieldKind::Rating, "4.25", "rating", "43"},
                    EditCase{TagFieldKind::Rating, " 10 ", "rating", "100"},
                    EditCase{TagFieldKind::Rating, "11", "rating", "0"},
                    EditCase{TagFieldKind::Rating, "nan", "rating", "0"},
                    EditCase{TagFieldKind::Rating, "+5", "rating", "50"},
                    EditCase{TagFieldKind::Rating, "++5", "rating", "0"},
                    EditCase{TagFieldKind::AlbumArtist, std::nullopt, "album_artist || '|' || album_artist_sort",
                             "Art|Art, The"},
                    EditCase{TagFieldKind::AlbumArtist, "New", "album_artist", "New"},
                    EditCase{TagFieldKind::Comment, "\u00a0 note \n", "comment", "note"},
                    EditCase{TagFieldKind::Title, "x'); DROP TABLE tracks; --", "title",
                             "x'); DROP TABLE tracks; --"},
                    EditCase{TagFieldKind::Lyrics, "words", "title", "t"}));

}  // namespace
}  // namespace zyv::library
