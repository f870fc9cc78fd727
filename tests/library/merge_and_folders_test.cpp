/*
 * Checks two separate parts of the library: merging a track of source "unknown" into a real one,
 * and building a folder tree from a list of paths. The merge tests insert rows through the
 * fixture's connection, call the merge and then read the tables back with SQL, so they check what
 * was stored as well as the returned count. The folder tests need no database and compare the
 * labels, paths and lookups of the returned nodes.
 */
#include <gtest/gtest.h>

#include "library/folders/folder_tree.h"
#include "library/listens/track_merge.h"
#include "library/support/library_fixture.h"
#include "library/track_meta/title_sort.h"

namespace zyv::library {
namespace {

class TrackMerge : public testing_support::LibraryDb {
protected:
    // The row names no path, so a listen that still has an empty path after a merge was not
    // rewritten by it.
    void listen(std::int64_t track, int at) {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES (" +
            std::to_string(track) + ", " + std::to_string(at) + ", 't', 'a', 'b', '')");
    }
};

TEST_F(TrackMerge, MovesListensEntriesAndBookmarks) {
    const auto stub = add({.source = "unknown", .path = "a\x1ft"});
    const auto real = add({.path = "/m/a.flac", .sub = 3});
    // Time 200 is given to both tracks on purpose: it is the collision the merge has to resolve.
    listen(stub, 100);
    listen(stub, 200);
    listen(real, 200);
    sql("INSERT INTO playlists (id, name, created, updated, favourite) VALUES (1, 'fav', 0, 0, 1), (2, 'p', 0, 0, 0)");
    sql("INSERT INTO playlist_tracks (id, playlist_id, track_id, position, title, artist, album) VALUES "
        "(1, 1, " + std::to_string(real) + ", 0, '', '', ''), (2, 1, " + std::to_string(stub) + ", 1, '', '', ''),"
        "(3, 2, " + std::to_string(real) + ", 0, '', '', ''), (4, 2, " + std::to_string(stub) + ", 1, '', '', '')");
    sql("INSERT INTO bookmarks (track_id, position_ms, created, path) VALUES (" + std::to_string(stub) + ", 5, 0, 'old')");
    ASSERT_TRUE(save_title_sort(conn(), stub, "x", "user"));

    auto favs = favourite_tracks_of_source(conn());
    ASSERT_TRUE(favs);
    EXPECT_EQ(favs->size(), 1u);
    auto n = merge_track_into(conn(), stub, real);
    ASSERT_TRUE(n) << n.error().message;
    // Only the listen at 100 counts as moved; the one at 200 already exists on the real track and
    // is not doubled.
    EXPECT_EQ(*n, 1u);
    EXPECT_EQ(text("SELECT group_concat(played_at || ':' || path, ',') FROM (SELECT * FROM listens "
                   "WHERE track_id = " + std::to_string(real) + " ORDER BY played_at)"),
              "100:/m/a.flac#3,200:");
    // Playlist 1 is the favourite one and held both tracks, so the stub's entry goes and the entry
    // with id 1 stays. The ordinary playlist 2 keeps both entries, the second now pointing at the
    // real file.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks WHERE playlist_id = 1"), 1);
    EXPECT_EQ(integer("SELECT id FROM playlist_tracks WHERE playlist_id = 1"), 1);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks WHERE playlist_id = 2"), 2);
    EXPECT_EQ(text("SELECT path FROM playlist_tracks WHERE id = 4"), "/m/a.flac");
    // Bookmarks, like listens, get the path with "#3" for sub 3, while the playlist entry above
    // gets the bare path.
    EXPECT_EQ(text("SELECT path FROM bookmarks"), "/m/a.flac#3");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"), 0);
    // The sort title saved for the stub goes away with it and is not carried over to the real
    // track.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM track_meta"), 0);
    EXPECT_GT(integer("SELECT updated FROM playlists WHERE id = 1"), 0);
}

TEST_F(TrackMerge, RefusesWrongKindsAndCountsListens) {
    const auto stub = add({.source = "unknown", .path = "s"});
    const auto stub2 = add({.source = "unknown", .path = "s2"});
    const auto real = add({.path = "/m/a"});
    listen(stub, 1);
    // The three refusals are a stub as target, a real track as origin and an id that does not
    // exist. Each is a count of 0 and not an error.
    EXPECT_EQ(*merge_track_into(conn(), stub, stub2), 0u);
    EXPECT_EQ(*merge_track_into(conn(), real, stub), 0u);
    EXPECT_EQ(*merge_track_into(conn(), 999, real), 0u);
    EXPECT_FALSE(conn().in_transaction());
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 3);
    // The stub is asked for twice and still counts 1, and the real track without listens gets no
    // entry.
    const std::int64_t ids[] = {stub, real, stub};
    auto counts = listen_counts(conn(), ids);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->size(), 1u);
    EXPECT_EQ(counts->at(stub), 1u);
    EXPECT_TRUE(listen_counts(conn(), {})->empty());
    EXPECT_GT(now_unix_secs(), 1'700'000'000u);
}

std::vector<std::string> labels(const std::vector<FolderNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n.label);
    return out;
}

TEST(FolderTree, FoldsChainsOrdersAndRelabels) {
    EXPECT_TRUE(build_folder_tree(std::vector<std::string>{"", "/", "//"}).empty());
    const std::vector<std::string> listed = {"/a/b", "/a/b/c"};
    auto t = build_folder_tree(listed);
    // "/a" has a single child and folds into it, but "/a/b" is itself listed and so stays a node
    // above "c".
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].path, "/a/b");
    EXPECT_EQ(labels(t[0].children), (std::vector<std::string>{"c"}));

    const std::vector<std::string> clash = {"/x/Music/A", "/x/Music/B", "/y/music/C", "/y/music/D"};
    auto c = build_folder_tree(clash);
    // The two short labels would differ only in case, so both roots show their longer path
    // instead.
    EXPECT_EQ(labels(c), (std::vector<std::string>{"/x/Music", "/y/music"}));
    EXPECT_EQ(c[0].children.size(), 2u);

    auto single = build_folder_tree(std::vector<std::string>{"/x/Music/A"});
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].label, "A");
    EXPECT_EQ(single[0].path, "/x/Music/A");
    EXPECT_EQ(build_folder_tree(std::vector<std::string>{"music/a"})[0].path, "music/a");

    const std::vector<std::string> discs = {"/r/Disc 10", "/r/disc 2", "/r/Disc 1", "/r/rock", "/r/Rock"};
    auto d = build_folder_tree(discs);
    ASSERT_EQ(d.size(), 1u);
    // Digit runs compare as numbers, so 2 comes before 10. Case is ignored at first and only
    // settles the tie between "Rock" and "rock".
    EXPECT_EQ(labels(d[0].children), (std::vector<std::string>{"Disc 1", "disc 2", "Disc 10", "Rock", "rock"}));

    // The doubled slash in the last path must not create a second branch.
    const std::vector<std::string> chain = {"/home/u/Music/Rock", "/home/u/Music/Jazz", "/home//u/Music/Pop"};
    auto m = build_folder_tree(chain);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].label, "Music");
    EXPECT_EQ(labels(m[0].children), (std::vector<std::string>{"Jazz", "Pop", "Rock"}));
    EXPECT_EQ(find_folder_node(m, "/home/u/Music/Jazz")->label, "Jazz");
    // Lookup wants the exact path of a node: neither a trailing slash nor a longer name with the
    // same beginning matches.
    EXPECT_EQ(find_folder_node(m, "/home/u/Music/Jazz/"), nullptr);
    EXPECT_EQ(find_folder_node(m, "/home/u/MusicX"), nullptr);
}

}  // namespace
}  // namespace zyv::library
