// The playlists panel's rows over a small projection and a real library.db.

#include <gtest/gtest.h>

#include "library/playlists/playlist_tables.h"
#include "library/projection/fixture.h"
#include "library/store/library_db.h"
#include "playback/audio_fixtures.h"
#include "services/player/playlist_rows.h"

namespace zyv::services {
namespace {

using library::testing::Track;

// Builds a library.db in a temporary folder next to an in-memory projection that deliberately
// disagrees with it, then checks which of the two feeds the exported rows. SetUp opens the
// connection, runs the library migration, creates the playlist tables and inserts the rows before
// it fills the projection and its index from ids to row positions. Track 5 is in the store alone
// and track 6 in the projection alone, while 1, 2 and 3 are in both. The tests hand these parts to
// CatalogRows as pointers and leave out one or another to take the fallback paths.
class PlaylistRows : public ::testing::Test {
protected:
    void SetUp() override {
        auto c = library::open_library_connection(dir / "library.db");
        // Fatal checks matter here: a failed one ends SetUp and keeps the test body from running,
        // so the result is not dereferenced without a value and no statement runs on a half-made
        // schema.
        ASSERT_TRUE(c);
        conn.emplace(std::move(*c));
        ASSERT_TRUE(library::migrate_library_db(*conn));
        ASSERT_TRUE(library::create_playlist_tables(*conn));
        // Playlist 7 holds 5, 3, 1 by position, which is not id order, so a result sorted by id
        // would show. The texts in playlist_tracks are empty, so titles seen in an export have to
        // come from the tracks table.
        ASSERT_TRUE(conn->exec(
            "INSERT INTO tracks (id, source, path, title, artist, album, genre, year, track_no, duration_ms, size, "
            "mtime, sub) VALUES "
            "(1, 'local', '/m/a.flac', 'A', 'x', '', '', 0, 1, 4499, 1, 1, 0),"
            "(2, 'local', '/m/disc.flac', 'B', 'x', '', '', 0, 2, 4500, 1, 1, 3),"
            "(3, 'plugin:p', 'id/3', 'C', 'y', '', '', 0, 3, 1000, 1, 1, 0),"
            "(5, 'local', '/m/e.flac', 'E', 'z', '', '', 0, 5, 2000, 1, 1, 0);"
            "INSERT INTO playlists (id, name, created, updated) VALUES (7, 'p', 0, 0);"
            "INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album) VALUES "
            "(7, 5, 0, '', '', ''), (7, 3, 1, '', '', ''), (7, 1, 2, '', '', '');"));
        projection = library::testing::make_projection({
            Track{.id = 1, .title = "A", .artist = "x", .source = "local", .path = "/m/a.flac", .duration_ms = 4499},
            Track{.id = 2, .title = "B", .artist = "x", .source = "local", .path = "/m/disc.flac", .duration_ms = 4500,
                  .sub = 3},
            Track{.id = 3, .title = "C", .artist = "y", .source = "plugin:p", .path = "id/3", .duration_ms = 1000},
            Track{.id = 6, .title = "F", .artist = "w", .source = "local", .path = "/m/f.flac", .duration_ms = 1},
        });
        // The positions are read back from the finished projection, so the index stays right
        // whatever order the fixture builder gives the rows.
        for (std::size_t i = 0; i < projection.ids.size(); ++i) rows[projection.ids[i]] = library::RowIndex(i);
    }

    // Members are destroyed in reverse order, so the connection closes before the temporary folder
    // that holds its file goes. Keep the folder declared first.
    playback::testing::TempDir dir;
    std::optional<library::sqlite::Connection> conn;
    library::Projection projection;
    std::unordered_map<library::TrackId, library::RowIndex> rows;
};

TEST_F(PlaylistRows, ExportRowsFromTheProjectionWithKeysAndRoundedSeconds) {
    CatalogRows catalog{&projection, &rows, &*conn, nullptr};
    // The callback's list differs from the stored members 5, 3, 1 on purpose: with a projection,
    // the members and their order come from the callback.
    auto out = catalog_playlist_export_rows(catalog, 7, [](std::int64_t) {
        return std::vector<library::TrackId>{1, 2, 3, 4, 6};
    });
    // 4 is in neither; 6 has no row in the store.
    ASSERT_EQ(out.size(), 3u);
    // Milliseconds round to the nearest second, with halves going up: 4499 becomes 4 and 4500
    // becomes 5. A sub of 3 adds "#3" to the key, while a sub of 0 adds nothing.
    EXPECT_EQ(out[0], (PlaylistExportRow{"/m/a.flac", "A", "x", 4}));
    EXPECT_EQ(out[1], (PlaylistExportRow{"/m/disc.flac#3", "B", "x", 5}));
    EXPECT_EQ(out[2].key, "plugin:p|id/3");
}

TEST_F(PlaylistRows, AStaleIndexEntryIsSkipped) {
    auto stale = rows;
    // Id 1 now leads to the row of track 2. The export must compare the id found at that row with
    // the one asked for; without that check "B" would come out twice.
    stale[1] = rows[2];
    CatalogRows catalog{&projection, &stale, &*conn, nullptr};
    auto out = catalog_playlist_export_rows(catalog, 7, [](std::int64_t) { return std::vector<library::TrackId>{1, 2}; });
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].title, "B");
}

// The playlist's stored order is 5, 3, 1. Track 3 belongs to a plugin and drops out, which leaves
// 5 and then 1. The callback fails the test if it is called, since this path must read the members
// from the store.
TEST_F(PlaylistRows, WithoutAProjectionTheStoreGivesTheLocalMembersInOrder) {
    CatalogRows catalog{nullptr, nullptr, &*conn, nullptr};
    auto out = catalog_playlist_export_rows(catalog, 7, [](std::int64_t) -> std::vector<library::TrackId> {
        ADD_FAILURE() << "not asked without a projection";
        return {};
    });
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], (PlaylistExportRow{"/m/e.flac", "E", "z", 2}));
    EXPECT_EQ(out[1].key, "/m/a.flac");
    // View rows have no such fallback: without a projection the result is empty even though the
    // store is open.
    EXPECT_TRUE(catalog_view_rows(catalog, library::SmartDef{}).empty());
}

TEST_F(PlaylistRows, AClosedStoreGivesNoExportAndViewRowsWithoutPaths) {
    CatalogRows catalog{&projection, &rows, nullptr, nullptr};
    // The projection knows track 1, yet nothing is exported, because an export needs the store as
    // well.
    EXPECT_TRUE(catalog_playlist_export_rows(catalog, 7, [](std::int64_t) { return std::vector<library::TrackId>{1}; })
                    .empty());
    auto base = std::make_shared<std::vector<library::RowIndex>>();
    // The base view lists the positions of the whole projection, so both calls below start from
    // the same set of rows.
    for (std::size_t i = 0; i < projection.ids.size(); ++i) base->push_back(library::RowIndex(i));
    catalog.view_base = base;
    auto view = catalog_view_rows(catalog, library::SmartDef{});
    for (const auto& r : view) EXPECT_TRUE(r.path.empty());
    CatalogRows open{&projection, &rows, &*conn, base};
    auto with_paths = catalog_view_rows(open, library::SmartDef{});
    // Opening the store must fill in paths without adding or dropping rows, so the two results are
    // compared by size first.
    ASSERT_EQ(with_paths.size(), view.size());
    for (const auto& r : with_paths) {
        if (r.id == 1) {
            EXPECT_EQ(r.path, "/m/a.flac");
        }
    }
}

}  // namespace
}  // namespace zyv::services
