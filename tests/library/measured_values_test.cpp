/*
 * Stores measured tempos and gains next to values read from tags, and checks that a measurement
 * doesn't overwrite a tag's value. The source columns carry that rule: 0 marks a tag value, 1 a
 * measured one, and for tempo 2 means none was found. Later tests compare the counting queries
 * with each other over one mixed set of rows, and the write counter shows which calls really
 * changed the library.
 */
#include "library/store/measured_values.h"

#include <gtest/gtest.h>

#include "library/embeddings/embedding_store.h"
#include "library/embeddings/write_counter.h"
#include "library/health/coverage_counts.h"
#include "library/store/track_queries.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

class MeasuredValues : public testing_support::LibraryDb {
protected:
    // Returns one row's value as text, with c pasted in as an SQL expression, so several columns
    // can be joined into one string. The path is pasted in unescaped and must hold no quote. The
    // source isn't filtered, so a test should use each path and sub once.
    std::string cols(const std::string& path, const std::string& c, int sub = 0) {
        return text("SELECT " + c + " FROM tracks WHERE path = '" + path +
                    "' AND sub = " + std::to_string(sub));
    }
};

TEST_F(MeasuredValues, TemposNeverReplaceTagValues) {
    add({.path = "/tagged", .extra = "bpm = 120, bpm_source = 0"});
    add({.path = "/marked", .extra = "bpm_source = 2"});
    add({.path = "/measured", .extra = "bpm = 90, bpm_source = 1"});
    add({.source = "plugin:x", .path = "/open"});
    const auto before = library_write_count(database_path(conn()));
    const TempoResult results[] = {{"/tagged", 0, 100},
                                   {"/marked", 0, 128},
                                   {"/measured", 0, 91},
                                   {"/open", 0, 60},
                                   {"/missing", 0, 70}};
    auto n = store_measured_tempos(conn(), results);
    ASSERT_TRUE(n);
    // Only /marked and /measured change. The tag value stays, the plugin row belongs to another
    // source, and /missing has no row, which is not an error.
    EXPECT_EQ(*n, 2);
    EXPECT_EQ(library_write_count(database_path(conn())), before + 2);
    // The column holds floating-point numbers, so SQLite prints 120 as 120.0.
    EXPECT_EQ(cols("/tagged", "bpm || '|' || bpm_source"), "120.0|0");
    EXPECT_EQ(cols("/marked", "bpm || '|' || bpm_source"), "128.0|1");
    EXPECT_EQ(cols("/measured", "bpm"), "91.0");
    EXPECT_EQ(cols("/open", "bpm IS NULL"), "1");  // other sources untouched
}

TEST_F(MeasuredValues, NotFoundMarksAndClearing) {
    add({.path = "/has", .extra = "bpm = 120, bpm_source = 0"});
    add({.path = "/none"});
    add({.path = "/m", .extra = "bpm = 99, bpm_source = 1"});
    add({.path = "/null"});
    const TrackPart parts[] = {{"/has", 0}, {"/none", 0}};
    EXPECT_EQ(*mark_tempo_refused(conn(), parts), 1);
    EXPECT_EQ(cols("/none", "bpm_source"), "2");
    const auto before = library_write_count(database_path(conn()));
    // Clears the not-found mark on /none and the measured value on /m; /has keeps its tag value
    // and /null has nothing to clear. The counter rises by one for the whole call, not by one per
    // row as when tempos are stored, and a second call that finds nothing leaves it alone.
    EXPECT_EQ(*clear_measured_tempos(conn()), 2);
    EXPECT_EQ(library_write_count(database_path(conn())), before + 1);
    EXPECT_EQ(cols("/has", "bpm || '|' || bpm_source"), "120.0|0");
    EXPECT_EQ(cols("/none", "bpm_source"), "<null>");
    EXPECT_EQ(cols("/m", "bpm"), "<null>");
    EXPECT_EQ(*clear_measured_tempos(conn()), 0);
    EXPECT_EQ(library_write_count(database_path(conn())), before + 1);
}

TEST_F(MeasuredValues, MeasuredGainsRespectTagsAndKeepMissingValues) {
    add({.path = "/kept", .extra = "rg_album_gain = -7, rg_album_peak = 0.9, rg_source = 1"});
    add({.path = "/tagged", .extra = "rg_track_gain = -5, rg_source = 0"});
    add({.path = "/album_only", .extra = "rg_album_gain = -4"});
    add({.path = "/cue", .sub = 1});
    add({.source = "radio", .path = "/radio"});
    // Two rows take these values. /kept gets a track gain but keeps its album gain and peak,
    // because a missing value leaves the old one in place. /album_only has no track gain and no
    // source mark, so its album gain is replaced. /tagged is protected by source 0, /cue exists
    // only as sub-track 1, which a bare path doesn't match, and /radio is another source.
    const MeasuredGain gains[] = {{"/kept", -6.5f, 0.8f, std::nullopt, std::nullopt},
                                  {"/tagged", -1, 1, -1, 1},
                                  {"/album_only", -2, 0.5f, -3, 0.7f},
                                  {"/cue", -2, 0.5f, -3, 0.7f},
                                  {"/radio", -2, 0.5f, -3, 0.7f}};
    EXPECT_EQ(*store_measured_gains(conn(), gains), 2);
    EXPECT_EQ(
        cols("/kept",
             "rg_track_gain || '|' || rg_album_gain || '|' || rg_album_peak || '|' || rg_source"),
        "-6.5|-7.0|0.9|1");
    EXPECT_EQ(cols("/tagged", "rg_track_gain || '|' || rg_source"), "-5.0|0");
    EXPECT_EQ(cols("/album_only", "rg_album_gain || '|' || rg_source"), "-3.0|1");
    EXPECT_EQ(cols("/cue", "rg_track_gain IS NULL", 1), "1");

    auto measured = measured_gains(conn());
    ASSERT_TRUE(measured);
    ASSERT_EQ(measured->size(), 2u);
    // Results come in path order: /album_only was added after /kept but is listed first.
    EXPECT_EQ((*measured)[0].path, "/album_only");
    // The cue's sub-track misses a gain; the station is no track to measure.
    auto counts = replaygain_counts(conn());
    EXPECT_EQ(std::make_tuple(counts->tagged, counts->measured, counts->missing),
              std::make_tuple(1, 2, 1));
}

// In SQL a SUM over no rows is NULL, so the empty table is checked separately: the counts must
// still come back as 0.
TEST_F(MeasuredValues, EmptyLibraryCountsZero) {
    auto c = replaygain_counts(conn());
    ASSERT_TRUE(c);
    EXPECT_EQ(std::make_tuple(c->tagged, c->measured, c->missing), std::make_tuple(0, 0, 0));
}

TEST_F(MeasuredValues, AlbumGroupsAndGainState) {
    add({.path = "/a1", .album_artist = "X", .album = "Hits", .track_no = 1});
    add({.path = "/a2", .album_artist = "X", .album = "Hits", .track_no = 2});
    add({.path = "/a3",
         .album_artist = "X",
         .album = "Hits",
         .track_no = 3,
         .extra = "rg_track_gain = 1"});
    add({.path = "/b1", .album_artist = "Y", .album = "Hits"});
    add({.path = "/s1", .album_artist = "X", .album = ""});
    add({.path = "/s2", .album_artist = "X", .album = ""});
    add({.path = "/cue", .sub = 1, .album = "Q"});
    auto groups = album_gain_candidates(conn());
    ASSERT_TRUE(groups);
    std::vector<std::tuple<std::string, std::size_t, std::int64_t, bool>> seen;
    // The total counts the whole album, the paths only tracks that lack a gain: Hits by X has 3
    // tracks, and /a3 already has one, so 2 remain. The same title by Y is its own group. Tracks
    // without an album title aren't pooled; each forms a group of one with no key. The cue
    // sub-track is left out.
    for (const auto& g : *groups)
        seen.emplace_back(g.album_artist + "/" + g.album, g.paths.size(), g.total,
                          g.album_key.has_value());
    EXPECT_EQ(seen, (std::vector<std::tuple<std::string, std::size_t, std::int64_t, bool>>{
                        {"X/", 1, 1, false},
                        {"X/", 1, 1, false},
                        {"X/Hits", 2, 3, true},
                        {"Y/Hits", 1, 1, true}}));

    auto state = gain_state_for_path(conn(), "/a3");
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->id);
    EXPECT_FLOAT_EQ(*state->track_gain, 1.0f);
    EXPECT_EQ(state->album_key, (*groups)[2].album_key);
    // Only sub-track 1 exists for this path, so the lookup succeeds with an empty state instead of
    // failing.
    auto none = gain_state_for_path(conn(), "/cue");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->id || none->album_key || none->track_gain);
}

TEST_F(MeasuredValues, FailedBatchIsRolledBack) {
    add({.path = "/a"});
    add({.path = "/b"});
    // The update of /a succeeds before the trigger refuses /b. RAISE(ABORT) undoes only the
    // failing statement and leaves the transaction open, so the batch has to roll back itself or
    // /a would keep its new tempo.
    sql("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON tracks WHEN NEW.path = '/b' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const TempoResult results[] = {{"/a", 0, 100}, {"/b", 0, 100}};
    EXPECT_FALSE(store_measured_tempos(conn(), results));
    EXPECT_FALSE(conn().in_transaction());
    EXPECT_EQ(cols("/a", "bpm IS NULL"), "1");
}

// The one-pass figures the health window and the task survey read agree with
// the separate aggregate queries over every kind of row they tell apart.
TEST_F(MeasuredValues, OnePassCoverageAgreesWithTheSeparateCounts) {
    const std::int64_t described = add({.path = "/rg-tagged", .extra = "rg_track_gain = -5"});
    add({.path = "/rg-album", .extra = "rg_album_gain = -2, rg_source = 0"});
    const std::int64_t measured =
        add({.path = "/rg-measured", .extra = "rg_track_gain = -7, rg_source = 1"});
    add({.path = "/rg-mark-only", .extra = "rg_source = 1"});  // a mark without a value is missing
    add({.path = "/bpm-tagged", .extra = "bpm = 120, bpm_source = 0"});
    add({.path = "/bpm-measured", .extra = "bpm = 90, bpm_source = 1"});
    add({.path = "/bpm-no-beat", .extra = "bpm_source = 2"});
    add({.path = "/silent", .duration_ms = 0});  // not playable
    // This row counts as tagged for both gain and tempo although it has no source mark, but it is
    // left out of the playable count.
    add({.source = "plugin:x", .path = "/remote", .extra = "rg_track_gain = 1, bpm = 80"});
    // The row of a listen to an unknown song and a kept station are no
    // tracks: they have no gain or tempo to miss.
    add({.source = "unknown", .path = "/placeholder"});
    add({.source = "radio", .path = "http://127.0.0.1:9/live", .duration_ms = 0});
    // Has a vector for "m" but no duration, so it must not count as described.
    const std::int64_t silent_vector = add({.path = "/silent-vector", .duration_ms = 0});
    ASSERT_TRUE(store_embedding(conn(), described, "m", std::vector<float>{1, 2}).value());
    ASSERT_TRUE(store_embedding(conn(), measured, "other", std::vector<float>{1}).value());
    ASSERT_TRUE(store_embedding(conn(), silent_vector, "m", std::vector<float>{3}).value());

    auto c = coverage_counts(conn());
    ASSERT_TRUE(c) << c.error().message;
    auto gains = replaygain_counts(conn());
    auto tempo = tempo_counts(conn());
    auto vectors = embedding_coverage(conn(), "m");
    ASSERT_TRUE(gains && tempo && vectors);
    EXPECT_EQ(std::make_tuple(c->gains.tagged, c->gains.measured, c->gains.missing),
              std::make_tuple(gains->tagged, gains->measured, gains->missing));
    // Ten rows count for gain. Tagged are /rg-tagged, /rg-album and /remote, measured is
    // /rg-measured, and the other six are missing, the two silent rows among them. The placeholder
    // and the station are in none of the three.
    EXPECT_EQ(std::make_tuple(c->gains.tagged, c->gains.measured, c->gains.missing),
              std::make_tuple(3, 1, 6));
    EXPECT_EQ(std::make_tuple(c->tempo.tagged, c->tempo.measured, c->tempo.not_found,
                              c->tempo.missing),
              std::make_tuple(tempo->tagged, tempo->measured, tempo->not_found, tempo->missing));
    EXPECT_EQ(std::make_tuple(c->tempo.tagged, c->tempo.measured, c->tempo.not_found),
              std::make_tuple(2, 1, 1));
    EXPECT_EQ(std::uint64_t(c->playable), vectors->second);
    // The ten rows less /silent, /silent-vector and /remote leave 7.
    EXPECT_EQ(c->playable, 7);
    EXPECT_EQ(described_track_count(conn(), "m").value(), vectors->first);
    // Two rows have a vector for "m", but only /rg-tagged is playable; the vector on /rg-measured
    // belongs to another model.
    EXPECT_EQ(described_track_count(conn(), "m").value(), 1u);
    EXPECT_EQ(described_track_count(conn(), "none").value(), 0u);
}

TEST_F(MeasuredValues, OnePassCoverageOfAnEmptyLibraryIsZero) {
    auto c = coverage_counts(conn());
    ASSERT_TRUE(c);
    EXPECT_EQ(std::make_tuple(c->gains.tagged, c->gains.measured, c->gains.missing,
                              c->tempo.tagged, c->tempo.missing, c->playable),
              std::make_tuple(0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace zyv::library
