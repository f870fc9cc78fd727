/*
 * Checks what the library derives for display from its tracks, folders and tables: health figures,
 * group keys, score order, folder trees, source labels, file and playlist listings, and sort
 * names. The first tests build a small Projection in memory and compare results by row or track
 * id, while later ones use plain strings, a temporary folder or the fixture database. Genre
 * splitting and source labels are settings kept outside the test objects, so a test that depends
 * on one sets it itself. The label test also expects to start with no table set, and clears its
 * own at the end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "library/folders/audio_files.h"
#include "library/folders/folder_tree.h"
#include "library/genre/genre_split.h"
#include "library/health/health_report.h"
#include "library/name_meta/stale_romanized.h"
#include "library/playlists/playlist_lines.h"
#include "library/projection/fixture.h"
#include "library/projection/view_rows.h"
#include "library/scanner/source_values.h"
#include "library/sources/source_labels.h"
#include "library/support/library_fixture.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing::make_projection;
using testing::Track;

// ---- health report ----

Track complete(TrackId id) {
    // All five facts of the health report are filled in, so a test that blanks one field gets a
    // track with just that gap.
    return Track{
        .id = id, .title = "t", .artist = "a", .album = "b", .year = 2000, .genre = "Rock"};
}

TEST(HealthReport, EmptyProjectionGivesZeros) {
    const Projection p = make_projection({});
    const HealthReport r = library_health_report(p, UINT64_MAX);
    EXPECT_EQ(r, HealthReport{});
    // With no tracks there is nothing to divide by, and the coverage is defined as full rather
    // than zero or not a number.
    EXPECT_EQ(health_coverage_fraction(r, {0, 1}), 1.0f);
    EXPECT_EQ(health_coverage_percent(health_coverage_fraction(r, {0, 1})), 100);
}

TEST(HealthReport, MasksCountsAndSamples) {
    // Fixes the genre setting first, so the result doesn't hang on what ran before.
    set_split_genre_compounds(false);
    std::vector<Track> tracks;
    Track blank_title = complete(1);
    // Blanks count as missing, and so does a year of 0. Title is bit 0 and year bit 4 of the mask,
    // so this track falls under 1 + 16 = 17.
    blank_title.title = "  ";
    blank_title.year = 0;
    tracks.push_back(blank_title);
    for (TrackId id = 2; id <= 6; ++id) {
        Track t = complete(id);
        // Even ids get an empty album and odd ids one of whitespace, and all five must land in the
        // same mask, 4.
        t.album = id % 2 == 0 ? "" : " \t";
        tracks.push_back(t);
    }
    Track separators = complete(7);
    // Separators with nothing between them hold no genre, so this counts as a gap. The next
    // track's '; Jazz' still yields one genre and has no gap.
    separators.genre = " ; ;";
    tracks.push_back(separators);
    Track one_genre = complete(8);
    one_genre.genre = "; Jazz";
    tracks.push_back(one_genre);
    Track gone = complete(9);
    gone.title = "";
    tracks.push_back(gone);
    Projection p = make_projection(tracks);
    // Rows count from 0, so row 8 is the track with id 9. It lacks a title, and would raise
    // gaps[0] to 2 and the total to 9 if removed rows were counted.
    p.removed[8] = 1;  // as a patch marks a removed row

    const HealthReport r = library_health_report(p, 2);
    EXPECT_EQ(r.total, 8u);
    EXPECT_EQ(r.by_mask[17], 1u);  // title and year
    EXPECT_EQ(r.by_mask[4], 5u);   // album only
    EXPECT_EQ(r.by_mask[8], 1u);   // genre only
    EXPECT_EQ(r.by_mask[0], 1u);
    EXPECT_EQ(r.gaps[0], (HealthGap{{1}, 1}));
    // The limit of 2 cuts the sample to the first two ids in row order, while the count still
    // covers all five tracks.
    EXPECT_EQ(r.gaps[2], (HealthGap{{2, 3}, 5}));
    EXPECT_EQ(r.gaps[3], (HealthGap{{7}, 1}));
    EXPECT_EQ(r.gaps[4].count, 1u);
    EXPECT_EQ(r.gaps[1].count, 0u);

    // A limit of 0 keeps the counts and masks whole and leaves the samples empty.
    const HealthReport counts_only = library_health_report(p, 0);
    EXPECT_EQ(counts_only.gaps[2], (HealthGap{{}, 5}));
    EXPECT_EQ(counts_only.by_mask, r.by_mask);
    EXPECT_EQ(library_health_report(p, UINT64_MAX).gaps[2].ids,
              (std::vector<TrackId>{2, 3, 4, 5, 6}));
}

// Split into parts side by side, the report joins to what one walk finds:
// the sample cut inside a later part, removed rows at a part's edge.
TEST(HealthReport, ThePartedReportEqualsOneWalk) {
    set_split_genre_compounds(false);
    std::vector<Track> tracks;
    // The divisors share no factor, so the gaps overlap in every combination: id 36,465, the
    // product of all five, lacks everything. Each of the 32 masks therefore gets tracks, and a
    // mask joined wrongly would show.
    for (TrackId id = 1; id <= 140'000; ++id) {
        Track t = complete(id);
        if (id % 11 == 0) t.title = " ";
        if (id % 17 == 0) t.artist = "";
        if (id % 5 == 0) t.album = "";
        if (id % 13 == 0) t.genre = "";
        if (id % 3 == 0) t.year = 0;
        tracks.push_back(std::move(t));
    }
    Projection p = make_projection(tracks);
    // Row 65,535 ends the first 65,536 rows, 65,536 starts the next and 131,072 starts the third,
    // so both sides of one edge and one side of the other are removed.
    for (RowIndex row : {65'535u, 65'536u, 131'072u}) p.removed[row] = 1;
    // At 30,000 the year sample is the one that gets cut, as 46,666 tracks lack a year and 28,000
    // or fewer lack any other fact. Its last id is 90,000, which lies past the first 65,536 rows,
    // so the join has to stop partway through a later part.
    for (std::uint64_t limit :
         {std::uint64_t(0), std::uint64_t(1), std::uint64_t(30'000), std::uint64_t(UINT64_MAX)}) {
        const HealthReport parted = library_health_report_in_parts(p, limit);
        EXPECT_EQ(parted, library_health_report(p, limit)) << limit;
        EXPECT_EQ(parted.total, 140'000u - 3u);
    }
    // A projection of one part is one walk.
    const Projection small = make_projection({complete(1), Track{.id = 2}});
    EXPECT_EQ(library_health_report_in_parts(small, 5), library_health_report(small, 5));
}

TEST(HealthCoverage, SelectedGapsDecideTheFraction) {
    HealthReport r;
    r.total = 10;
    // Coverage is the share of tracks that lack none of the chosen facts. With title alone chosen,
    // the 5 complete tracks and the 2 without an artist count, giving 7 of 10. With title and
    // artist chosen, the 5 complete ones remain.
    r.by_mask[0] = 5;
    r.by_mask[1] = 3;  // lack only a title
    r.by_mask[2] = 2;  // lack only an artist
    struct Case {
        std::array<bool, kHealthFacts> switches;
        std::vector<std::uint8_t> gaps;
        float fraction;
        int percent;
    };
    const std::vector<Case> cases = {
        {{true, false, false, false, false}, {0}, 0.7f, 70},
        {{true, true, false, false, false}, {0, 1}, 0.5f, 50},
        {{false, false, false, false, false}, {}, 1.0f, 100},
        {{false, false, true, true, true}, {2, 3, 4}, 1.0f, 100},
    };
    for (const Case& c : cases) {
        // The switches turn into the indexes of those that are on, in rising order, and these
        // indexes are what the coverage functions take.
        const auto gaps = health_selected_facts(c.switches);
        EXPECT_EQ(gaps, c.gaps);
        EXPECT_FLOAT_EQ(health_coverage_fraction(r, gaps), c.fraction);
        EXPECT_EQ(health_coverage_percent(health_coverage_fraction(r, gaps)), c.percent);
    }
    EXPECT_EQ(health_coverage_count(r, {}), 10u);
    // 12.5 shows the rounding rule: rounding half to even would give 12.
    EXPECT_EQ(health_coverage_percent(0.125f), 13);  // half away from zero
    EXPECT_EQ(health_coverage_percent(2.0f / 3.0f), 67);
}

// ---- view groups and score order ----

TEST(ViewGroups, KeysFollowTheGroupingKind) {
    const Projection p = make_projection({
        Track{.id = 1, .album = "A", .album_artist = "X", .year = 1990, .genre = "Rock"},
        Track{.id = 2, .album = "A", .album_artist = "X", .year = 1991, .genre = "Pop"},
        Track{.id = 3, .album = "A", .album_artist = "Y", .year = 1990, .genre = "Rock"},
        Track{.id = 4, .album = "B", .album_artist = "X", .year = 1990, .genre = "Rock"},
    });
    auto key = [&](GroupKind k, RowIndex r) { return group_key(k, p, r); };
    // Rows 0 and 1 differ in year and genre, yet share an album key, since album artist and album
    // alone decide it.
    EXPECT_EQ(key(GroupKind::Album, 0), key(GroupKind::Album, 1));
    EXPECT_NE(key(GroupKind::Album, 0), key(GroupKind::Album, 2));
    EXPECT_NE(key(GroupKind::Album, 0), key(GroupKind::Album, 3));
    // The album artist fills the upper 32 bits and the album the lower 32, so two different pairs
    // can't give the same key.
    EXPECT_EQ(key(GroupKind::Album, 2),
              (std::uint64_t{p.album_artist[2]} << 32) | std::uint64_t{p.album[2]});
    EXPECT_EQ(key(GroupKind::AlbumArtist, 0), key(GroupKind::AlbumArtist, 3));
    EXPECT_NE(key(GroupKind::AlbumArtist, 0), key(GroupKind::AlbumArtist, 2));
    EXPECT_EQ(key(GroupKind::Genre, 0), key(GroupKind::Genre, 2));
    EXPECT_NE(key(GroupKind::Genre, 0), key(GroupKind::Genre, 1));
    EXPECT_EQ(key(GroupKind::Year, 1), 1991u);
}

TEST(ViewGroups, ScoreOrderPutsUnscoredRowsLastInTheirOrder) {
    std::vector<Track> tracks;
    for (TrackId id = 1; id <= 6; ++id) tracks.push_back(Track{.id = id});
    const Projection p = make_projection(tracks);
    const std::unordered_map<TrackId, float> scores = {{2, 0.5f}, {4, -0.0f}, {5, 0.0f}, {6, 2.0f}};
    auto ordered = [&](bool descending) {
        std::vector<RowIndex> rows(p.row_count());
        std::iota(rows.begin(), rows.end(), RowIndex{0});
        // The sort must be stable, because unscored tracks 1 and 3 compare as equal and have to
        // keep their row order in both directions.
        std::stable_sort(rows.begin(), rows.end(), [&](RowIndex a, RowIndex b) {
            return score_less(scores, descending, p, a, b);
        });
        return testing::ids_of(p, rows);
    };
    EXPECT_EQ(ordered(false), (std::vector<TrackId>{4, 5, 2, 6, 1, 3}));  // -0.0 before +0.0
    // Descending order puts 5 before 4. A plain float comparison treats -0.0 and +0.0 as equal,
    // and the stable sort would then leave 4 first, so score_less has to tell the two zeros apart.
    EXPECT_EQ(ordered(true), (std::vector<TrackId>{6, 2, 5, 4, 1, 3}));
}

// ---- folder tree ----

std::vector<std::string> names(const std::vector<FolderNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n.label);
    return out;
}

TEST(FolderTreeOrder, CollapsesTheTopAndOrdersNaturally) {
    const std::vector<std::string> two = {"/home/u/Music/A", "/home/u/Music/B"};
    auto t = build_folder_tree(two);
    ASSERT_EQ(t.size(), 1u);
    // The single-child levels /home and /home/u are folded away, and the tree starts at the first
    // folder that branches.
    EXPECT_EQ(t[0].path, "/home/u/Music");
    EXPECT_EQ(names(t[0].children), (std::vector<std::string>{"A", "B"}));

    // Music is itself a listed folder here, so the collapse stops at it although it has a single
    // child.
    const std::vector<std::string> holding = {"/home/u/Music", "/home/u/Music/A"};
    auto h = build_folder_tree(holding);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].path, "/home/u/Music");
    EXPECT_EQ(names(h[0].children), (std::vector<std::string>{"A"}));

    const std::vector<std::string> deep = {"/r/x/only/one", "/r/y"};
    auto d = build_folder_tree(deep);  // only the top level collapses
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].path, "/r");
    ASSERT_EQ(d[0].children.size(), 2u);
    EXPECT_EQ(d[0].children[0].path, "/r/x");

    // Case is ignored at first, so 'b' comes before 'Disc', and numbers go by value, so 10 follows
    // 2. Names equal but for case put the capital first, even though 'live' comes earlier in the
    // input.
    const std::vector<std::string> levels = {"/m/Disc 10", "/m/Disc 2", "/m/Disc 1", "/m/b",
                                             "/m/A",       "/m/live",   "/m/Live"};
    auto l = build_folder_tree(levels);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(names(l[0].children),
              (std::vector<std::string>{"A", "b", "Disc 1", "Disc 2", "Disc 10", "Live", "live"}));
}

TEST(FolderTreeOrder, PanelListingKeepsTiesInTheirOrder) {
    std::vector<FolderNode> entries = {{"live", "/a/live", {}},
                                       {"Disc 10", "/a/Disc 10", {}},
                                       {"Live", "/b/Live", {}},
                                       {"disc 2", "/a/disc 2", {}}};
    // Unlike the tree, this sort has no tie-break on case: 'live' stays ahead of 'Live' because it
    // came first.
    sort_folder_listing(entries);
    std::vector<std::string> paths;
    for (const auto& e : entries) paths.push_back(e.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/a/disc 2", "/a/Disc 10", "/a/live", "/b/Live"}));
}

// ---- source labels ----

TEST(SourceLabels, TableReplacementAndTheLocalName) {
    EXPECT_EQ(source_label("plugin:tube"), "plugin:tube");  // before any table
    set_source_labels({{"local", "This computer"}, {"radio", "Radio"}, {"plugin:tube", "Tube"}});
    EXPECT_EQ(source_label("local"), "This computer");
    EXPECT_EQ(source_label("plugin:tube"), "Tube");
    EXPECT_EQ(source_label("plugin:other"), "plugin:other");
    // Each call replaces the whole table, so 'radio' loses its label and falls back to its own
    // name.
    set_source_labels({{"local", "Ce poste"}});  // another language, rebuilt
    EXPECT_EQ(source_label("local"), "Ce poste");
    EXPECT_EQ(source_label("radio"), "radio");
    set_source_labels({});
    const SourceName a = local_source();
    const SourceName b = local_source();
    EXPECT_EQ(*a, "local");
    // Comparing the pointers shows that equal source names share one string object, rather than
    // being equal copies.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a.get(), source_name("local").get());
}

// ---- audio files of a folder, playlist lines ----

TEST(AudioFiles, OnlyRegularAudioFilesDirectlyInside) {
    testing_support::TempDir dir;
    namespace fs = std::filesystem;
    // An audio extension is accepted in any case, as c.MP3 shows, but it isn't enough alone:
    // ._b.flac is left out in spite of it.
    for (const char* name : {"a.flac", "cover.jpg", "._b.flac", ".DS_Store", "c.MP3"})
        std::ofstream(dir / name) << "x";
    // A folder with an audio name must be neither listed nor entered, so inner.flac stays out as
    // well.
    fs::create_directory(dir / "sub.flac");
    std::ofstream(dir / "sub.flac" / "inner.flac") << "x";
    // A link to a regular file counts and is listed under the link's own name, while one with a
    // missing target is dropped.
    fs::create_symlink(dir / "a.flac", dir / "link.opus");
    fs::create_symlink(dir / "missing.flac", dir / "broken.flac");
    auto files = audio_files_in(dir.path());
    // Directory iteration has no fixed order, so the paths are sorted before they are compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<fs::path>{dir / "a.flac", dir / "c.MP3", dir / "link.opus"}));
    EXPECT_TRUE(audio_files_in(dir / "nowhere").empty());
}

TEST(PlaylistLines, KeepsTrimmedEntriesOnly) {
    // Trimming comes before the test for '#', or the indented comment would pass as an entry. It
    // also strips the carriage return of Windows line ends, and the last entry counts without a
    // line break after it.
    const std::string text =
        "#EXTM3U\n\n  one.flac  \r\n#EXTINF:1,x\n   # indented comment\n\tdir/two.mp3";
    EXPECT_EQ(playlist_lines(text), (std::vector<std::string_view>{"one.flac", "dir/two.mp3"}));
    EXPECT_TRUE(playlist_lines("").empty());
    EXPECT_EQ(playlist_lines("a\r\nb\n"), (std::vector<std::string_view>{"a", "b"}));
}

// ---- sort-name caches ----

class SortNames : public testing_support::LibraryDb {};

TEST_F(SortNames, StaleRomanisationsAndWholeTableReads) {
    EXPECT_TRUE(album_sort_names(conn())->empty());
    EXPECT_TRUE(artist_sort_names(conn())->empty());
    EXPECT_TRUE(stale_romanized_albums(conn(), "romanized:3")->empty());
    sql("INSERT INTO album_meta VALUES ('bare', 'Bare', 'romanized', 1), ('v2', 'V2', "
        "'romanized:2', 1), "
        "('v3', 'V3', 'romanized:3', 1), ('user', 'U', 'user', 1), ('mb', 'M', 'musicbrainz', 1), "
        "('other', 'O', 'romanizedish', 1)");
    sql("INSERT INTO artist_meta VALUES ('Name', 'Sort, Name', 'musicbrainz', 1)");
    auto stale = stale_romanized_albums(conn(), "romanized:3");
    ASSERT_TRUE(stale);
    // Stale means romanized by another version than the one asked for, and a bare 'romanized'
    // counts as another. 'romanizedish' merely starts alike and is left out, as are the user and
    // musicbrainz rows.
    EXPECT_EQ(*stale, (std::unordered_set<std::string>{"bare", "v2"}));
    EXPECT_EQ(*stale_romanized_albums(conn(), "romanized"),
              (std::unordered_set<std::string>{"v2", "v3"}));
    EXPECT_EQ(album_sort_names(conn())->size(), 6u);
    EXPECT_EQ(artist_sort_names(conn())->at("Name"), "Sort, Name");
    // A missing table must come back as an error, not as an empty set, which would read as nothing
    // being stale.
    sql("DROP TABLE album_meta");
    EXPECT_FALSE(stale_romanized_albums(conn(), "romanized:3"));
}

}  // namespace
}  // namespace zyv::library
