/*
 * Runs the library's upkeep queries against a small track table: renaming paths, tallying file
 * extensions, measuring storage and finding paths that are no longer kept. Each test fills the
 * table with add and checks the returned figures or the rows left behind.
 */
#include "library/store/maintenance.h"

#include <gtest/gtest.h>

#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class Maintenance : public testing_support::LibraryDb {};

TEST_F(Maintenance, RenameMovesAFileOrFolderAndNothingElse) {
    add({.path = "/m/A"});
    add({.path = "/m/A/x.flac"});
    add({.path = "/m/A/x.flac", .sub = 1});
    add({.path = "/m/AB.flac"});
    // '0' follows '/' in ASCII, so this path sorts right after everything under /m/A/ and would be
    // caught by a range that reaches one step too far. /m/AB.flac does the same for a bare prefix
    // match.
    add({.path = "/m/A0"});
    add({.source = "plugin:p", .path = "/m/A/y"});
    auto n = rename_track_paths(conn(), "/m/A", "/m/B");
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 3);
    EXPECT_EQ(text("SELECT group_concat(path, ',') FROM (SELECT path FROM tracks ORDER BY id)"),
              "/m/B,/m/B/x.flac,/m/B/x.flac,/m/AB.flac,/m/A0,/m/A/y");
    EXPECT_EQ(*rename_track_paths(conn(), "/nowhere", "/x"), 0);
    EXPECT_FALSE(conn().in_transaction());
}

TEST_F(Maintenance, RenameOntoAnExistingPathChangesNothing) {
    add({.path = "/m/a.flac"});
    add({.path = "/m/b.flac"});
    EXPECT_FALSE(rename_track_paths(conn(), "/m/a.flac", "/m/b.flac"));
    // The target is taken, so the rename fails as a whole and the old row keeps its path.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE path = '/m/a.flac'"), 1);
    EXPECT_FALSE(conn().in_transaction());
}

TEST_F(Maintenance, FormatSurvey) {
    add({.path = "x/a.MP3"});
    add({.path = "x/b.mp3"});
    // The dot belongs to the folder, so this file has no extension and is tallied under ""
    // together with README.
    add({.path = "x.y/c"});
    add({.path = "x/README"});
    add({.path = "x/d.ogg"});
    auto tally = extension_tally(conn());
    ASSERT_TRUE(tally);
    std::sort(tally->begin(), tally->end());
    EXPECT_EQ(*tally, (std::vector<std::pair<std::string, std::int64_t>>{{"", 2}, {"mp3", 2}, {"ogg", 1}}));
    EXPECT_TRUE(is_known_format("mp3"));
    EXPECT_FALSE(is_known_format("MP3"));
    EXPECT_EQ(tracks_outside_formats(conn(), UINT64_MAX)->size(), 3u);
    EXPECT_TRUE(tracks_outside_formats(conn(), 0)->empty());
}

TEST_F(Maintenance, StorageBreakdownAndSourceTotals) {
    for (int i = 0; i < 200; ++i) add({.path = "/m/" + std::to_string(i) + std::string(200, 'x')});
    auto b = storage_breakdown(conn());
    ASSERT_TRUE(b) << b.error().message;
    EXPECT_GT(b->tracks, 4096 * 4);  // the table and its indexes
    EXPECT_EQ(b->free, 0);
    // SQLite puts emptied pages on its free list instead of shrinking the file at once, which is
    // why free space grows here.
    sql("DELETE FROM tracks");
    EXPECT_GT(storage_breakdown(conn())->free, 0);
    add({.source = "radio", .path = "/a/b", .album = "X"});
    EXPECT_EQ(*source_totals(conn(), "radio"), (SourceTotals{1, 1, 100, 0}));
    EXPECT_EQ(*source_totals(conn(), "none"), (SourceTotals{0, 0, 0, 0}));
}

TEST_F(Maintenance, UnkeptFolderPaths) {
    add({.path = "/m/a.flac"});
    add({.path = "/m/b.flac"});
    auto st = conn().prepare("SELECT DISTINCT path FROM tracks WHERE source = 'local' ORDER BY path");
    ASSERT_TRUE(st);
    const std::filesystem::path kept[] = {"/m/a.flac"};
    EXPECT_EQ(*unkept_folder_paths(*st, kept), (std::vector<std::string>{"/m/b.flac"}));
    // The caller owns the statement and runs it twice, so it is rewound first. With an empty kept
    // list, both paths are reported.
    st->reset();
    EXPECT_EQ(unkept_folder_paths(*st, {})->size(), 2u);
}

}  // namespace
}  // namespace zyv::library
