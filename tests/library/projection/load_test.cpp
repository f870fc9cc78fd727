/*
 * Tests loading a projection from a library database on disk. The parallel loader gets only the
 * path, reads the ids in ranges and merges the parts, and also fills in sort names, plays and
 * cues. build_projection and load_track_rows read listed tracks over a given connection and fill a
 * builder, not a finished projection. Rows must be committed before a parallel load, which cannot
 * see another connection's open transaction.
 */
#include "library/projection/projection_load.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>

#include "library/projection/projection_builder.h"
#include "library/projection/projection_merge.h"
#include "library/projection/visibility.h"
#include "library/store/library_db.h"
#include "support/scratch_folder.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;

// Gives each test its own migrated database and an open connection for inserting rows. A fatal
// failure in SetUp makes googletest skip the test body, so tests can use conn_ without checking
// it.
class LoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        db_ = dir_ / "library.db";
        auto conn = open_library_connection(db_);
        ASSERT_TRUE(conn) << conn.error().message;
        ASSERT_TRUE(migrate_library_db(*conn));
        conn_.emplace(std::move(*conn));
    }
    void TearDown() override { conn_.reset(); }

    // Inserts one track with fixed album, genre, year and numbers; the path is derived from the
    // id. A failed ASSERT here leaves only this helper, and the test goes on with the failure
    // recorded.
    void track(TrackId id, std::string_view title, std::string_view artist = "A",
               std::string_view source = "local", std::string_view title_sort = "",
               std::string_view comment = "") {
        auto st = conn_->prepare(
            "INSERT INTO tracks (id, source, path, title, artist, album, genre, year, track_no, "
            "duration_ms, size, mtime, title_sort, comment) "
            "VALUES (?1, ?2, ?3, ?4, ?5, 'Al', 'G', 2000, 1, 1000, 1, 1, ?6, ?7)");
        ASSERT_TRUE(st);
        ASSERT_TRUE(st->bind_all(id, source, fmt::format("/m/{}.flac", id), title, artist,
                                 title_sort, comment));
        ASSERT_TRUE(st->run()) << id;
    }
    void exec(const std::string& sql) { ASSERT_TRUE(conn_->exec(sql)) << sql; }

    // Order matters: dir_ is initialised from scratch_, and conn_, declared last, is destroyed
    // first.
    const test::ScratchFolder scratch_{"zyv-projection-load-"};
    const fs::path dir_ = scratch_.path();
    fs::path db_;
    std::optional<sqlite::Connection> conn_;
};

TEST_F(LoadTest, RangesSplitTheIds) {
    using R = std::vector<std::pair<TrackId, TrackId>>;
    // The step is rounded up: 10 ids in 4 parts step by 3, and the last range is cut at 10. With 2
    // ids in 4 parts the last pair is {3, 2}, which starts after its end and covers no id; it
    // stays in the list so that there is one range per part.
    EXPECT_EQ(load_ranges(10, 4), (R{{0, 3}, {3, 6}, {6, 9}, {9, 10}}));
    EXPECT_EQ(load_ranges(2, 4), (R{{0, 1}, {1, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(load_ranges(0, 2), (R{{0, 0}, {0, 0}}));
    EXPECT_DEATH(load_ranges(5, 0), "");
}

TEST_F(LoadTest, PartsAreSeveralPerLoaderAndNoneTiny) {
    struct Case {
        TrackId max_id;
        unsigned threads;
        std::size_t parts;
    };
    // Large libraries get four parts per thread (1,000,000 ids on 15 threads give 60), tiny ones
    // get one per thread, and in between the number of ids decides: 50,000 on 4 threads give 12.
    for (const Case& c : {Case{0, 4, 4}, Case{10, 4, 4}, Case{50'000, 4, 12}, Case{100'000, 4, 16},
                          Case{1'000'000, 15, 60}, Case{1'000'000, 1, 4}})
        EXPECT_EQ(load_part_count(c.max_id, c.threads), c.parts) << c.max_id << " " << c.threads;
}

// Many ranges, taken by the loaders in any order and merged as they arrive,
// give the projection one loader gives: rows in id order, one pool entry per
// name whatever range its spellings came from, the most frequent spelling
// shown, and the first failing range's error.
TEST_F(LoadTest, ManyRangesMergeAsOneLoad) {
    // One transaction saves a commit per row; it must be closed before the loads, which open the
    // database by path.
    exec("BEGIN");
    for (TrackId i = 0; i < 400; ++i) {
        // Ids run from 1 to 199501 in steps of 500, which spreads the 400 rows over many ranges.
        const TrackId id = 1 + i * 500;
        // Every seventh row, the first included, has the rarer spelling: 58 rows of "the band"
        // against 171 of "The Band". The first spelling met is therefore not the one to show.
        const char* artist = i % 7 == 0 ? "the band" : (i % 2 ? "The Band" : "Solo");
        track(id, fmt::format("Song {}", i), artist);
    }
    exec("COMMIT");
    auto one = load_projection_parallel(db_, 1, true);
    auto many = load_projection_parallel(db_, 8, true);
    ASSERT_TRUE(one && many);
    ASSERT_EQ(many->row_count(), 400u);
    EXPECT_EQ(many->ids, one->ids);
    EXPECT_TRUE(std::is_sorted(many->ids.begin(), many->ids.end()));
    EXPECT_EQ(many->artist, one->artist);
    EXPECT_EQ(many->artist_pool.names, one->artist_pool.names);
    EXPECT_EQ(many->artist_pool.names, (std::vector<std::string>{"The Band", "Solo"}));
    EXPECT_EQ(many->titles.bytes, one->titles.bytes);
    EXPECT_EQ(arena_str(many->titles, 399), "Song 399");

    // A year that is not a number, at an id inside the loaded span, must fail the whole load even
    // though the other rows are readable.
    exec(
        "INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, "
        "duration_ms, size, mtime) VALUES (150002, '/x', 't', 'a', 'b', 'g', 'not a year', 1, 1, "
        "1, 1)");
    EXPECT_FALSE(load_projection_parallel(db_, 8, true));
}

TEST_F(LoadTest, ParallelLoadGivesTheSameProjectionForAnyThreadCount) {
    track(1, "One");
    track(2, "Two", "B");
    track(5, "Five", "a");
    track(9, "Nine", "A", "radio");
    track(12, "Stub", "A", "unknown");
    for (unsigned threads : {1u, 2u, 3u, 8u}) {
        auto p = load_projection_parallel(db_, threads, true);
        ASSERT_TRUE(p) << p.error().message;
        // Track 12 has source "unknown" and is not loaded; the radio track is loaded but marked as
        // not in the library.
        EXPECT_EQ(p->ids, (std::vector<TrackId>{1, 2, 5, 9})) << threads;
        EXPECT_EQ(p->artist_pool.size(), 2u);
        EXPECT_EQ(p->in_library, (std::vector<std::uint8_t>{1, 1, 1, 0}));
        EXPECT_FALSE(p->comment);
        EXPECT_FALSE(p->title_sorts);
    }
}

TEST_F(LoadTest, EmptyLibraryLoadsEmpty) {
    auto p = load_projection_parallel(db_, 4, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->row_count(), 0u);
    EXPECT_EQ(p->titles.ends, std::vector<std::uint32_t>{0});
}

TEST_F(LoadTest, EnrichmentFillsSortNamesPlaysCuesAndTitleSorts) {
    track(1, "The One", "The Band", "local", "One, The");
    track(2, "Second", "The Band", "local", "", "a comment");
    track(3, "Third", "Solo");
    exec("INSERT INTO artist_meta (name, sort_name, source, fetched) VALUES "
         "('The Band', 'Band, The', 'x', 0)");
    // Track 1 has its own title sort, which wins over this one; track 2 takes its title sort from
    // here.
    exec("INSERT INTO track_meta (track_id, title_sort, source, fetched) VALUES "
         "(1, 'ignored', 'x', 0), (2, 'Second, meta', 'x', 0)");
    exec("INSERT INTO listens (track_id, played_at, title, artist, album, genre) VALUES "
         "(2, 1, '', '', '', ''), (2, 2, '', '', '', ''), (3, 3, '', '', '', '')");
    // The start is 2^32 + 100 and the loaded range holds 100, its low 32 bits; a NULL end becomes
    // no end.
    exec("INSERT INTO cue_tracks (track_id, cue_path, start_ms, end_ms) VALUES "
         "(3, '/m/x.cue', 4294967396, NULL)");
    auto p = load_projection_parallel(db_, 2, false);
    ASSERT_TRUE(p) << p.error().message;
    EXPECT_EQ(p->artist_pool.sort_names[p->artist[0]], "Band, The");
    ASSERT_TRUE(p->title_sorts);
    EXPECT_EQ(arena_str(p->title_sorts->raw, 0), "One, The");
    EXPECT_EQ(arena_str(p->title_sorts->raw, 1), "Second, meta");
    EXPECT_EQ(arena_str(p->title_sorts->folded, 1), "second, meta");
    // Plays are indexed by row: row 1 is track 2, with two listens.
    EXPECT_EQ(p->plays.load(1), 2u);
    EXPECT_EQ(p->plays.load(2), 1u);
    EXPECT_EQ(p->cue_ranges.at(2), (CueRange{100, std::nullopt}));
    ASSERT_TRUE(p->comment);
}

// The first search after a load finds its index and the album and
// album-artist lists made, and made as they would be on demand.
TEST_F(LoadTest, LoadedProjectionHoldsWhatTheFirstSearchNeeds) {
    track(1, "One", "The Band");
    track(2, "Two", "Solo");
    track(3, "Three", "The Band");
    auto p = load_projection_parallel(db_, 2, true);
    ASSERT_TRUE(p) << p.error().message;
    // The caches are checked before the accessors run, since an accessor that builds on demand
    // would fill them and hide a miss.
    EXPECT_TRUE(p->search_index_cache.has_value());
    ASSERT_TRUE(p->albums_by_name_cache.has_value());
    ASSERT_TRUE(p->album_artists_by_name_cache.has_value());
    auto albums = build_album_list(*p);
    EXPECT_EQ(album_list(*p), albums);
    order_album_hits(*p, albums);
    EXPECT_EQ(albums_in_name_order(*p), albums);
    auto artists = build_album_artist_list(*p);
    EXPECT_EQ(album_artist_list(*p), artists);
    order_album_artist_hits(*p, artists);
    EXPECT_EQ(album_artists_in_name_order(*p), artists);
    EXPECT_EQ(albums.size(), 1u);  // no album artist given: one album, one empty artist
    EXPECT_EQ(artists.size(), 1u);
}

TEST_F(LoadTest, LoadErrorsAreReturned) {
    exec("INSERT INTO tracks (id, path, title, artist, album, genre, year, track_no, duration_ms, "
         "size, mtime) VALUES (3, '/x', 't', 'a', 'b', 'g', 'not a year', 1, 1, 1, 1)");
    auto p = load_projection_parallel(db_, 2, false);
    EXPECT_FALSE(p);
    // The parent folder does not exist, so no database can be opened or created there.
    EXPECT_FALSE(load_projection_parallel(dir_ / "missing" / "library.db", 1, false));
}

TEST_F(LoadTest, BuildProjectionReadsListedTracksOnce) {
    track(3, "Three", "The Band");
    track(5, "Five");
    track(7, "Seven");
    track(9, "Stub", "A", "unknown");
    exec("INSERT INTO artist_meta (name, sort_name, source, fetched) VALUES "
         "('The Band', 'Band, The', 'x', 0)");
    exec("INSERT INTO track_meta (track_id, title_sort, source, fetched) VALUES "
         "(7, 'Seven, meta', 'x', 0)");
    // The list repeats 7 and names an "unknown" track and an id with no row. What is left is 3 and
    // 7, once each and in id order rather than list order.
    auto b = build_projection(*conn_, {7, 3, 7, 9, 42}, false);
    ASSERT_TRUE(b) << b.error().message;
    EXPECT_EQ(b->ids, (std::vector<TrackId>{3, 7}));
    EXPECT_EQ(arena_str(b->title_sorts, 1), "Seven, meta");
    auto built = std::move(*b);
    // A builder still holds counts of the sort names seen for an entry; the name to show is the
    // most frequent of them.
    EXPECT_EQ(most_frequent(built.artist_pool.sort_counts[built.artist[0]]), "Band, The");
    ProjectionBuilder only_five = new_projection_builder(false);
    ASSERT_TRUE(load_track_rows(*conn_, {5, 9}, only_five));
    EXPECT_EQ(only_five.ids, std::vector<TrackId>{5});
}

}  // namespace
}  // namespace zyv::library
