/*
 * Checks the small record operations around scanning against a fixture database: removing tracks
 * by folder or path, ratings, bookmark colours, embeddings, cue spans and replay gain facts. The
 * fixture's add() inserts a track and returns its id, the function under test runs on conn(), and
 * integer() or text() reads the result back in SQL. The stamp tests fill a StoredStamps by hand or
 * load it from the tracks table, and look paths up only once it is sealed or loaded. The tests of
 * source kinds and of the bake plan need no database.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "library/album_group_key.h"
#include "library/projection/source_labels.h"
#include "library/scanner/acoustic_tag.h"
#include "library/scanner/bake_plan.h"
#include "library/scanner/cue_store.h"
#include "library/scanner/maintenance_statements.h"
#include "library/scanner/source_values.h"
#include "library/scanner/stored_stamps.h"
#include "library/scanner/view_operations.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class Records : public testing_support::LibraryDb {};

TEST_F(Records, RemovingFoldersAndPaths) {
    // The last path is the folder's own name stored as a track, and /music/ab only shares its
    // first letters. Neither lies below /music/a/, so the folder removal must leave both.
    for (const char* p : {"/music/a/x.flac", "/music/a/b/y.flac", "/music/ab/z.flac", "/music/a"})
        add({.path = p});
    const auto cue = add({.path = "/music/c/x.flac", .sub = 1});
    add({.path = "/music/c/x.flac", .sub = 2});
    sql("INSERT INTO cue_tracks VALUES (" + std::to_string(cue) + ", '/music/c/x.cue', 0, 1000)");
    EXPECT_EQ(*remove_folder_tracks(conn(), "/music/a"), 2);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE path IN ('/music/ab/z.flac', '/music/a')"),
              2);
    EXPECT_EQ(*remove_folder_tracks(conn(), "/music/none"), 0);
    // One path covers both of its sub-tracks, and the cue row tied to the first goes with them.
    EXPECT_EQ(*remove_path_tracks(conn(), "/music/c/x.flac"), 2);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 0);
    // A folder works here too: /music itself has no row, yet the two tracks left below it are
    // removed.
    EXPECT_EQ(*remove_path_tracks(conn(), "/music"), 2);
}

TEST_F(Records, RatingsColoursAndVectors) {
    const auto id = add({.source = "radio", .path = "http://x"});
    EXPECT_EQ(*set_track_rating(conn(), id, 80), 1);
    EXPECT_EQ(integer("SELECT rating FROM tracks"), 80);
    // An id that matches no row is a success with a count of 0, not an error.
    EXPECT_EQ(*set_track_rating(conn(), id + 99, 80), 0);

    sql("INSERT INTO bookmarks (track_id, position_ms, created) VALUES (" + std::to_string(id) +
        ", 0, 0)");
    const auto mark = integer("SELECT id FROM bookmarks");
    // Spaces around the colour are trimmed before it is stored.
    ASSERT_TRUE(set_bookmark_color(conn(), mark, "  #ff8800 "));
    EXPECT_EQ(text("SELECT color FROM bookmarks"), "#ff8800");
    ASSERT_TRUE(set_bookmark_color(conn(), mark, std::nullopt));
    // No colour is stored as empty text, not as NULL; quote() is what tells the two apart here.
    EXPECT_EQ(text("SELECT quote(color) FROM bookmarks"), "''");
    // Unlike the rating call, an unknown id can't be told from the result, which is true either
    // way.
    EXPECT_TRUE(set_bookmark_color(conn(), mark + 5, "red"));

    sql("INSERT INTO embeddings (track_id, model, dim, vec) VALUES (" + std::to_string(id) +
        ", 'm', 1, x'00000000')");
    EXPECT_EQ(*delete_model_embeddings(conn(), "m"), 1);
    EXPECT_EQ(*delete_model_embeddings(conn(), "m"), 0);
}

TEST_F(Records, CueReaders) {
    EXPECT_TRUE(load_cue_subs(conn())->empty());
    const auto a = add({.path = "/m/a.flac",
                        .sub = 1,
                        .album_artist = "AA",
                        .album = "Al",
                        .extra = "rg_track_gain = -3.5"});
    const auto b = add({.path = "/m/a.flac", .sub = 2});
    add({.path = "/m/b.flac"});
    sql("INSERT INTO cue_tracks VALUES (" + std::to_string(a) + ", '/m/a.cue', 0, 1000), (" +
        std::to_string(b) + ", '/m/a.cue', 1000, NULL)");
    EXPECT_EQ(load_cue_subs(conn())->at("/m/a.flac"), (std::vector<std::uint16_t>{1, 2}));
    // The unknown id 999 is left out without failing the call, and the order of the ids doesn't
    // matter, as the result is looked up by id.
    const auto spans = cue_spans_for_ids(conn(), std::vector<TrackId>{b, 999, a});
    ASSERT_TRUE(spans);
    EXPECT_EQ(spans->size(), 2u);
    // The last part of a cue sheet has no end, so a NULL end_ms is read as nullopt and not as 0.
    EXPECT_EQ(spans->at(b), (CueSpan{1000, std::nullopt}));
    EXPECT_EQ(load_cue_spans(conn())->at(a), (CueSpan{0, 1000}));
    const std::vector<std::filesystem::path> paths = {"/m/a.cue", "/m/b.flac"};
    // The cue sheet's path stands for both tracks cut from it, and /m/b.flac matches by its own
    // path, which makes three.
    EXPECT_EQ(track_ids_for_paths(conn(), paths)->size(), 3u);

    const auto facts = replaygain_for_path(conn(), "local", "/m/a.flac", 1);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->track_id, a);
    // The gain comes out of the track's extra text; -3.5 has an exact float form, so plain
    // equality holds.
    EXPECT_EQ(facts->rg_track_gain, -3.5f);
    EXPECT_EQ(facts->album_key, album_group_key("AA", "Al"));
    EXPECT_EQ(facts->cue, (CueSpan{0, 1000}));
    // A path without a track still gives a result, with every field empty, so callers must test
    // the fields and not just the call.
    const auto none = replaygain_for_path(conn(), "local", "/m/none.flac", 0);
    EXPECT_FALSE(none->track_id || none->album_key || none->rg_track_gain || none->cue);
}

// Paths are added out of order, and seal() must come between the last add() and the first find().
// For /m/b.flac the stamp {3, 30} replaces {2, 20}, and size() counts paths, not rows: four adds
// give 3.
TEST(StoredStamps, LastRowOfAPathWinsWhateverTheOrderOfRows) {
    StoredStamps s;
    s.add("/m/b.flac", {2, 20});
    s.add("/m/a.flac", {1, 10});
    s.add("/m/b.flac", {3, 30});              // a second row of the path: this one counts
    s.add("/m/a", {4, 40});                   // a prefix of another path
    EXPECT_EQ(s.find("/m/a.flac"), nullptr);  // nothing before sealing
    s.seal();
    EXPECT_EQ(s.size(), 3u);
    const struct {
        const char* path;
        std::int64_t mtime;  // 0: none stored
    } cases[] = {{"/m/a.flac", 1}, {"/m/b.flac", 3}, {"/m/a", 4}, {"/m/c.flac", 0}, {"/m/", 0}};
    for (const auto& c : cases) {
        const FileStamp* f = s.find(c.path);
        if (c.mtime == 0) {
            EXPECT_EQ(f, nullptr) << c.path;
        } else {
            ASSERT_NE(f, nullptr) << c.path;
            EXPECT_EQ(f->mtime, c.mtime) << c.path;
            EXPECT_EQ(f->size, c.mtime * 10) << c.path;
        }
    }
    // Two rows were added for this path, yet erasing it lowers the size by just one, and neither
    // stamp comes back. Erasing an unknown path changes nothing.
    s.erase("/m/b.flac");
    s.erase("/m/none.flac");
    EXPECT_EQ(s.find("/m/b.flac"), nullptr);
    EXPECT_NE(s.find("/m/a.flac"), nullptr);
    EXPECT_EQ(s.size(), 2u);
}

TEST_F(Records, StoredStampsOfALargeTableReadInPartsKeepTheLastRowOfEachPath) {
    // 20,000 local rows (read in id ranges on several connections); paths
    // p/1 to p/1000 appear twice, and the second row, of the higher id, is
    // the one that counts (p/0 has only id 19,000). Two rows of another
    // source are not stamps.
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO tracks (id, source, path, sub, title, artist, album, genre, year, track_no, "
        "duration_ms, size, mtime) SELECT i, 'local', 'p/' || (i % 19000), i / 19000, '', '', '', "
        "'', 0, 0, 0, i * 10, i FROM n");
    // The second row reuses a path that local tracks have. If the source were not checked, its
    // stamp of 1 could replace the 19007 expected for p/7.
    sql("INSERT INTO tracks (source, path, sub, title, artist, album, genre, year, track_no, "
        "duration_ms, size, mtime) VALUES ('plugin:x', 'q/1', 0, '', '', '', '', 0, 0, 0, 1, 1), "
        "('plugin:x', 'p/7', 1, '', '', '', '', 0, 0, 0, 1, 1)");
    auto stamps = load_stored_stamps(conn());
    ASSERT_TRUE(stamps);
    EXPECT_EQ(stamps->size(), 19000u);
    // Every path, so that whichever ids the ranges end at are covered.
    for (std::int64_t i = 0; i < 19000; ++i) {
        // Path p/5 is held by ids 5 and 19005, so the stamp must be mtime 19005 and size 190050.
        // Path p/1001 has only id 1001.
        const std::int64_t id = i <= 1000 ? i + 19000 : i;  // the higher id of the path
        const std::string path = "p/" + std::to_string(i);
        const FileStamp* f = stamps->find(path);
        ASSERT_NE(f, nullptr) << path;
        ASSERT_EQ(f->mtime, id) << path;
        ASSERT_EQ(f->size, id * 10) << path;
    }
    EXPECT_EQ(stamps->find("q/1"), nullptr);
    EXPECT_EQ(stamps->find("p/19000"), nullptr);
    stamps->erase("p/7");  // both of its rows
    EXPECT_EQ(stamps->find("p/7"), nullptr);
    EXPECT_EQ(stamps->size(), 18999u);
}

// Kinds are matched with case, and subsonic and plugin need their colon: "subsonic" and "plugins"
// both fall back to Local, as does an empty source. A source without a label of its own is shown
// by its raw value.
TEST(SourceValues, KindsAndLabels) {
    EXPECT_EQ(source_kind("Radio"), SourceKind::Local);
    EXPECT_EQ(source_kind("radio"), SourceKind::Radio);
    EXPECT_EQ(source_kind("subsonic"), SourceKind::Local);
    EXPECT_EQ(source_kind("subsonic:"), SourceKind::Subsonic);
    EXPECT_EQ(source_kind("plugins"), SourceKind::Local);
    EXPECT_EQ(source_kind("plugin:x"), SourceKind::Plugin);
    EXPECT_EQ(source_kind("unknown"), SourceKind::Unknown);
    EXPECT_EQ(source_kind(""), SourceKind::Local);
    set_source_labels({{"local", "This computer"}});
    EXPECT_EQ(source_label("local"), "This computer");
    EXPECT_EQ(source_label("subsonic:gone"), "subsonic:gone");
    // The labels outlive the test, so they are cleared for whatever runs next in the same process.
    set_source_labels({});
}

TEST(BakePlan, OneWritePerFileInItemOrder) {
    const std::vector<float> vec = {1.0f};
    // The third path spells a.flac with a doubled slash and must still join the same file's write.
    // The last item carries a reason in its third field and so gets no write.
    const std::vector<BakeItem> items = {
        {"/m/a.flac", BakeLyrics{"la la"}, std::nullopt},
        {"/m/b.mp3", BakeLyrics{"lyrics of b"}, std::nullopt},
        {"/m//a.flac", BakeGains{-6.5f, std::nullopt, std::nullopt, NAN}, std::nullopt},
        {"/m/a.flac", BakeAcoustic{"dsp-timbre-1", vec}, std::nullopt},
        {"/m/c.m4a", BakeLyrics{"x"}, std::string("not MP3 or FLAC")},
    };
    const auto all =
        bake_plan(items, {BakeSource::Lyrics, BakeSource::ReplayGain, BakeSource::Acoustic});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, "/m/a.flac");
    // The three items for a.flac become one write with their edits in item order. Of the four
    // gains only the first counts, since the empty ones and the NAN give no edit.
    ASSERT_EQ(all[0].edits.size(), 3u);
    EXPECT_EQ(all[0].edits[0].field.kind, TagFieldKind::Lyrics);
    EXPECT_EQ(all[0].edits[1].field.kind, TagFieldKind::ReplayGain);  // the track gain alone
    EXPECT_EQ(all[0].edits[1].field.gain, GainField::TrackDb);
    EXPECT_EQ(all[0].edits[2].field.key, "ZYV_ACOUSTIC:dsp-timbre-1");
    EXPECT_EQ(all[0].edits[2].value, encode_acoustic_value(vec));
    EXPECT_EQ(all[1].path, "/m/b.mp3");

    // A file whose items all belong to sources that were not asked for is left out, rather than
    // listed with no edits.
    EXPECT_TRUE(bake_plan({items[0], items[1]}, {BakeSource::ReplayGain}).empty());
    EXPECT_TRUE(bake_plan(items, {}).empty());
    EXPECT_TRUE(bake_plan({}, {BakeSource::Lyrics}).empty());
    EXPECT_TRUE(bake_edits(items[4]).empty());
}

}  // namespace
}  // namespace zyv::library
