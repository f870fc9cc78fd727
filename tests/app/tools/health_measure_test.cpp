// The health window's structural measurement over a small library.db built
// here, its files on disk: gaps by album, artist and disc, duplicates, the
// format census, album art probed once per album and cached, and stopping.

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

#include "app/tools/health/health_figures.h"
#include "app/tools/health/structure_measure.h"
#include "app/tools/stats/stats_figures.h"
#include "library/embeddings/embedding_store.h"
#include "library/health/coverage_counts.h"
#include "library/health/health_report.h"
#include "library/projection/projection_load.h"
#include "library/projection/visibility.h"
#include "library/store/measured_values.h"
#include "library/store/track_queries.h"
#include "library/support/library_fixture.h"

namespace zyv::tools::health {
namespace {

namespace fs = std::filesystem;

class HealthMeasure : public library::testing_support::LibraryDb {
protected:
    fs::path root() const { return db_path().parent_path(); }

    // A track whose (empty) file exists under the test's folder.
    std::int64_t track(const std::string& rel, const std::string& album, int disc, int number,
                       const std::string& title, std::int64_t duration_ms = 100000,
                       const std::string& artist = "a") {
        const fs::path file = root() / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "";
        return add({.path = file.string(), .title = title, .artist = artist, .album = album,
                    .disc_no = disc, .track_no = number, .duration_ms = duration_ms});
    }
    void cover(const std::string& folder) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(QString::fromStdString((root() / folder / "cover.png").string())));
    }
    std::shared_ptr<const library::Projection> load() {
        auto p = library::load_projection_parallel(db_path(), 1, false);
        EXPECT_TRUE(p) << p.error().message;
        return std::make_shared<const library::Projection>(std::move(*p));
    }
    MeasureProgress& measure(const fs::path& db, std::shared_ptr<const library::Projection> p,
                             bool cancelled = false) {
        progress_ = std::make_unique<MeasureProgress>();
        auto token = std::make_shared<std::atomic<bool>>(cancelled);
        measure_library_structure(db, std::move(p), token, *progress_);
        return *progress_;
    }

    void fill() {
        a = {track("A/01.flac", "A", 0, 1, "a1"), track("A/02.flac", "A", 0, 2, "a2"),
             track("A/02b.flac", "A", 0, 2, "a2b"), track("A/03.mp3", "A", 0, 3, "a3")};
        cover("A");
        b = {track("B/01.ogg", "B", 0, 1, "b1"), track("B/03.ogg", "B", 0, 3, "b3")};
        c = {track("C/d1t1.FLAC", "C", 1, 1, "c1"), track("C/d1t2.m4a", "C", 1, 2, "c2"),
             track("C/d2t1.flac", "C", 2, 1, "c3"), track("C/version 1.0/track", "C", 2, 2, "c4")};
        loose = {track("loose/x.wav", "", 0, 0, "dup", 200000, "z"),
                 track("loose/y.wav", "", 0, 0, "dup", 200500, "z")};
    }

    std::vector<std::int64_t> a, b, c, loose;
    std::unique_ptr<MeasureProgress> progress_;
};

std::vector<TrackId> ids(std::initializer_list<std::vector<std::int64_t>> groups) {
    std::vector<TrackId> out;
    for (const auto& g : groups)
        for (auto id : g) out.push_back(TrackId(id));
    return out;
}

TEST_F(HealthMeasure, TheFourStagesMeasureGapsDuplicatesFormatsAndArt) {
    fill();
    MeasureProgress& done = measure(db_path(), load());
    EXPECT_EQ(done.stage.load(), 4u);
    EXPECT_FALSE(done.stopped.load());
    EXPECT_EQ(done.version.load(), 4u);
    const MeasuredFigures& m = done.published;
    EXPECT_EQ(m.albums_total, 3u) << "the tracks without an album are no album";
    // 1, 2, 2, 3 and each disc of C starting at 1 make no gap; 1, 3 does.
    EXPECT_EQ(m.gap_groups, 1u);
    EXPECT_EQ(m.gap_tracks, ids({b}));
    EXPECT_EQ(m.duplicate_groups, 1u);
    EXPECT_EQ(m.duplicate_tracks, 2u);
    // Ogg, wav and the file without an extension (its "." is in a folder) are
    // not writable; the upper-case FLAC is.
    EXPECT_EQ(m.census_total, 12u);
    EXPECT_EQ(m.unwritable, 5u);
    std::vector<TrackId> unwritable = m.unwritable_tracks;
    std::sort(unwritable.begin(), unwritable.end());
    EXPECT_EQ(unwritable, ids({b, {c[3]}, loose}));
    EXPECT_EQ(m.coverless_albums, 2u);
    EXPECT_EQ(m.coverless_tracks, ids({b, c}));
    EXPECT_EQ(done.art_done.load(), 0u) << "a publication resets the art counters";
    EXPECT_EQ(done.art_total.load(), 0u);
}

// An album is an album artist's album, as the settings and the status bar
// count it: two album artists' "Hits" are two albums, and the gaps are
// counted over those same albums, once however many discs skip a number.
TEST_F(HealthMeasure, AlbumsAreCountedAsEverywhereElseAndGapsOverThem) {
    auto by = [&](const std::string& rel, const std::string& album_artist, int disc, int number) {
        const fs::path file = root() / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "";
        return add({.path = file.string(),
                    .title = rel,
                    .artist = album_artist,
                    .album_artist = album_artist,
                    .album = "Hits",
                    .disc_no = disc,
                    .track_no = number});
    };
    const std::vector<std::int64_t> x = {by("X/1-1.flac", "X", 1, 1), by("X/1-3.flac", "X", 1, 3),
                                         by("X/2-1.flac", "X", 2, 1), by("X/2-3.flac", "X", 2, 3)};
    by("Y/1.flac", "Y", 0, 1);
    by("Y/2.flac", "Y", 0, 2);
    const MeasuredFigures& m = measure(db_path(), load()).published;
    auto totals = library::library_totals(conn());
    ASSERT_TRUE(totals) << totals.error().message;
    EXPECT_EQ(m.albums_total, 2u);
    EXPECT_EQ(std::int64_t(m.albums_total), totals->albums) << "the settings' own count";
    EXPECT_EQ(m.gap_groups, 1u) << "X's two discs with a gap are one album";
    EXPECT_EQ(m.gap_tracks, ids({x}));
    EXPECT_EQ(m.coverless_albums, 2u);
}

TEST_F(HealthMeasure, AnImagePutIntoAFolderIsFoundByTheNextMeasurement) {
    fill();
    auto p = load();
    EXPECT_EQ(measure(db_path(), p).published.coverless_albums, 2u);
    EXPECT_EQ(art_cache_size(), 3u) << "one probed file per album";
    cover("B");
    const MeasuredFigures& again = measure(db_path(), p).published;
    EXPECT_EQ(again.coverless_albums, 1u);
    EXPECT_EQ(again.coverless_tracks, ids({c}));
}

TEST_F(HealthMeasure, StopsAndFailuresLeaveTheFinishedStages) {
    fill();
    auto p = load();
    // A raised token stops before the first stage publishes.
    MeasureProgress& cancelled = measure(db_path(), p, true);
    EXPECT_TRUE(cancelled.stopped.load());
    EXPECT_EQ(cancelled.stage.load(), 0u);
    // A store that cannot be opened keeps gaps and duplicates.
    MeasureProgress& no_store = measure(root() / "missing" / "folder" / "library.db", p);
    EXPECT_TRUE(no_store.stopped.load());
    EXPECT_EQ(no_store.stage.load(), 2u);
    EXPECT_EQ(no_store.published.gap_groups, 1u);
    // No projection: stopped at once.
    MeasureProgress& none = measure(db_path(), nullptr);
    EXPECT_TRUE(none.stopped.load());
    EXPECT_EQ(none.stage.load(), 0u);
}

TEST_F(HealthMeasure, FiguresReadTheProjectionAndTheStoreCoverage) {
    fill();
    sql("UPDATE tracks SET rg_track_gain = -6.5, rg_source = 1 WHERE id = " + std::to_string(a[0]));
    sql("UPDATE tracks SET rg_track_gain = -3.0 WHERE id = " + std::to_string(a[1]));
    sql("UPDATE tracks SET year = 0 WHERE id = " + std::to_string(b[0]));
    sql("UPDATE tracks SET title = '   ' WHERE id = " + std::to_string(b[1]));
    auto p = load();
    const HealthFigures f = compute_health_figures(p.get(), db_path(), "test-model");
    EXPECT_EQ(f.report.total, 12u);
    EXPECT_EQ(f.report.gaps[0].ids, ids({{b[1]}})) << "a title of spaces is missing";
    EXPECT_EQ(f.report.gaps[4].ids, ids({{b[0]}})) << "year 0 is missing";
    EXPECT_EQ(f.report.gaps[3].count, 12u) << "no genres";
    EXPECT_EQ(f.replaygain, (ReplayGainFigures{1, 1, 10}));
    EXPECT_EQ(f.tempo.missing, 12u);
    EXPECT_EQ(f.acoustic, (AcousticFigures{12, 0}));
    EXPECT_EQ(f.extra.unrated, 12u);
    // Without a store the coverage is zero; without a projection the tags are.
    const HealthFigures bare = compute_health_figures(nullptr, root() / "no" / "db", "m");
    EXPECT_EQ(bare, HealthFigures{});
}

// A kept station is a row of the store and of the projection but no track of
// the library: the figures, the projection's and the store's alike, are
// those of the library without it.
TEST_F(HealthMeasure, AKeptStationCountsAsNoTrack) {
    fill();
    const HealthFigures without = compute_health_figures(load().get(), db_path(), "m");
    add({.source = "radio",
         .path = "http://127.0.0.1:9/live",
         .title = "Gone FM",
         .duration_ms = 0});
    auto p = load();
    ASSERT_EQ(p->row_count(), 13u) << "the station is a row of the projection";
    const HealthFigures with = compute_health_figures(p.get(), db_path(), "m");
    EXPECT_EQ(with.report.total, 12u);
    EXPECT_EQ(with.report, without.report);
    EXPECT_EQ(with.extra, without.extra);
    EXPECT_EQ(with.replaygain, without.replaygain);
    EXPECT_EQ(with.tempo, without.tempo);
    HealthFigures store;
    read_coverage(db_path(), "m", store);
    EXPECT_EQ(store.replaygain, without.replaygain);
    EXPECT_EQ(store.tempo, without.tempo);
}

// Every count of the library's tracks a user reads (the health report, the
// statistics window's size line, the settings' storage, gain and tempo
// lines, the coverage) counts the same tracks: a kept station and the row
// of a listen to an unknown song are rows of the store but no tracks.
TEST_F(HealthMeasure, EveryCountOfTracksLeavesStationsAndUnknownSongsOut) {
    fill();
    add({.source = "radio", .path = "http://127.0.0.1:9/live", .title = "Gone FM"});
    add({.source = "unknown", .path = "unknown:heard", .title = "Heard", .artist = "Someone"});
    auto p = load();
    const std::int64_t tracks = 12;
    EXPECT_EQ(std::int64_t(library::visible_row_count(*p)), tracks);
    const HealthFigures f = compute_health_figures(p.get(), db_path(), "m");
    const auto stats = stats::read_first_figures(db_path(), {}, 0, p.get());
    const auto totals = library::library_totals(conn());
    const auto gains = library::replaygain_counts(conn());
    const auto tempo = library::tempo_counts(conn());
    const auto coverage = library::coverage_counts(conn());
    ASSERT_TRUE(totals && gains && tempo && coverage);
    const std::pair<const char*, std::int64_t> counts[] = {
        {"health report", std::int64_t(f.report.total)},
        {"statistics", std::int64_t(stats.library_tracks)},
        {"storage", totals->tracks},
        {"gains", gains->tagged + gains->measured + gains->missing},
        {"tempo", tempo->tagged + tempo->measured + tempo->not_found + tempo->missing},
        {"coverage gains",
         coverage->gains.tagged + coverage->gains.measured + coverage->gains.missing},
    };
    for (const auto& [what, n] : counts) EXPECT_EQ(n, tracks) << what;
}

// The coverage the window counts from the projection and the store's indexes
// agrees with the store's own counts over every kind of row they tell apart,
// rows the projection leaves out and one it holds as removed among them.
TEST_F(HealthMeasure, CoverageFromTheProjectionAgreesWithTheStore) {
    const std::int64_t tagged = add({.path = "/gain-tagged", .extra = "rg_track_gain = -5"});
    add({.path = "/gain-album", .extra = "rg_album_gain = -2, rg_source = 0"});
    const std::int64_t measured =
        add({.path = "/gain-measured", .extra = "rg_track_gain = -7, rg_source = 1"});
    add({.path = "/mark-only", .extra = "rg_source = 1"});
    add({.path = "/bpm-tagged", .extra = "bpm = 120, bpm_source = 0"});
    add({.path = "/bpm-measured", .extra = "bpm = 90, bpm_source = 1"});
    add({.path = "/bpm-no-beat", .extra = "bpm_source = 2"});
    const std::int64_t silent = add({.path = "/silent", .duration_ms = 0});
    add({.source = "plugin:x", .path = "/remote", .extra = "rg_track_gain = 1, bpm = 80"});
    add({.source = "unknown", .path = "/heard", .extra = "rg_track_gain = 2, bpm = 100"});
    add({.source = "unknown", .path = "/heard-too"});
    const std::int64_t gone = add({.path = "/gone", .extra = "rg_track_gain = 3, rg_source = 1"});
    for (auto [id, model] : {std::pair{tagged, "m"}, {measured, "other"}, {silent, "m"}, {gone, "m"}})
        ASSERT_TRUE(library::store_embedding(conn(), id, model, std::vector<float>{1, 2}).value());
    auto loaded = library::load_projection_parallel(db_path(), 1, false);
    ASSERT_TRUE(loaded) << loaded.error().message;
    library::Projection& p = *loaded;
    ASSERT_EQ(p.row_count(), 10u) << "the unknown rows stay out";
    // The projection still holds a row the store has dropped since.
    p.removed.assign(p.row_count(), 0);
    for (library::RowIndex row = 0; row < p.row_count(); ++row)
        if (p.ids[row] == gone) p.removed[row] = 1;
    sql("DELETE FROM embeddings WHERE track_id = " + std::to_string(gone));
    sql("DELETE FROM tracks WHERE id = " + std::to_string(gone));

    HealthFigures store, projection;
    read_coverage(db_path(), "m", store);
    ASSERT_TRUE(read_coverage(p, db_path(), "m", projection));
    EXPECT_EQ(projection.replaygain, store.replaygain);
    EXPECT_EQ(projection.tempo, store.tempo);
    EXPECT_EQ(projection.acoustic, store.acoustic);
    // The unknown songs' rows are no tracks, in the store as in the projection.
    EXPECT_EQ(store.replaygain, (ReplayGainFigures{3, 1, 5}));
    EXPECT_EQ(store.tempo, (TempoFigures{2, 1, 1, 5}));
    EXPECT_EQ(store.acoustic, (AcousticFigures{7, 1}));

    // Ids out of order cannot be searched: the store is read instead.
    std::swap(p.ids.front(), p.ids.back());
    HealthFigures untouched;
    EXPECT_FALSE(read_coverage(p, db_path(), "m", untouched));
    EXPECT_EQ(untouched, HealthFigures{});
    EXPECT_EQ(compute_health_figures(&p, db_path(), "m").replaygain, store.replaygain);
}

// A library of many thousand rows is walked in parts side by side; the
// parts join into what one walk over the rows counts, lists in row order.
TEST_F(HealthMeasure, ALargeLibraryCountsAsOneWalkDoes) {
    constexpr int kTracks = 150'000;  // three parts and a piece
    sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(kTracks) +
        ") INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
        "year, disc_no, track_no, duration_ms, size, mtime, rating, rg_track_gain, rg_source, "
        "bpm, bpm_source) SELECT 'local', '/big/' || i, 0, "
        "CASE WHEN i % 11 = 0 THEN ' ' ELSE 't' || i END, "
        "CASE WHEN i % 17 = 0 THEN '' ELSE 'a' || (i % 40) END, '', "
        "CASE WHEN i % 5 = 0 THEN '' ELSE 'b' || (i % 300) END, "
        "CASE WHEN i % 13 = 0 THEN '' ELSE 'Rock' END, CASE WHEN i % 3 = 0 THEN 0 ELSE 1999 END, "
        "0, 0, CASE WHEN i % 23 = 0 THEN 0 ELSE 1000 END, 1, 1, "
        "CASE WHEN i % 4 = 0 THEN 3 ELSE 0 END, "
        "CASE WHEN i % 7 = 0 THEN -5.0 END, CASE WHEN i % 14 = 0 THEN 1 END, "
        "CASE WHEN i % 6 = 0 THEN 120 END, CASE WHEN i % 12 = 0 THEN 1 WHEN i % 9 = 0 THEN 2 END "
        "FROM n");
    for (std::int64_t id = 8; id <= kTracks; id += 8191)
        ASSERT_TRUE(library::store_embedding(conn(), id, "m", std::vector<float>{1, 2}).value());
    auto loaded = library::load_projection_parallel(db_path(), 1, false);
    ASSERT_TRUE(loaded) << loaded.error().message;
    library::Projection& p = *loaded;
    ASSERT_EQ(p.row_count(), std::size_t(kTracks));
    // Removed rows on either side of a part's edge, and one inside.
    p.removed.assign(p.row_count(), 0);
    for (library::RowIndex row : {65'535u, 65'536u, 100'000u}) p.removed[row] = 1;

    const HealthFigures f = compute_health_figures(&p, db_path(), "m");
    EXPECT_EQ(f.report, library::library_health_report(p, UINT64_MAX));
    EXPECT_EQ(f.report.total, std::uint64_t(kTracks - 3));
    // A sample cut inside a later part keeps the first ids in row order.
    for (std::uint64_t limit : {std::uint64_t(0), std::uint64_t(30'000), std::uint64_t(1)})
        EXPECT_EQ(library::library_health_report_in_parts(p, limit),
                  library::library_health_report(p, limit))
            << limit;

    std::vector<TrackId> unrated, unsorted;
    for (library::RowIndex row = 0; row < p.row_count(); ++row) {
        if (p.removed[row] != 0) continue;
        if (p.ids[row] % 4 != 0) unrated.push_back(p.ids[row]);
        unsorted.push_back(p.ids[row]);  // no artist has a sort name
    }
    EXPECT_EQ(f.extra.unrated, unrated.size());
    EXPECT_EQ(f.extra.unrated_tracks, unrated);
    EXPECT_EQ(f.extra.artist_sort_tracks, unsorted);
    EXPECT_EQ(f.extra.titles, (SortShare{0, std::uint64_t(kTracks - 3)}));

    // The store counts its own rows, the removed ones among them.
    sql("DELETE FROM tracks WHERE id IN (" + std::to_string(p.ids[65'535]) + ", " +
        std::to_string(p.ids[65'536]) + ", " + std::to_string(p.ids[100'000]) + ")");
    HealthFigures store;
    read_coverage(db_path(), "m", store);
    EXPECT_EQ(f.replaygain, store.replaygain);
    EXPECT_EQ(f.tempo, store.tempo);
    EXPECT_EQ(f.acoustic, store.acoustic);
    EXPECT_GT(f.replaygain.measured, 0u);
    EXPECT_GT(f.tempo.no_beat, 0u);
    EXPECT_GT(f.acoustic.with_vector, 0u);
}

}  // namespace
}  // namespace zyv::tools::health
