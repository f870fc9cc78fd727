// The health window's rules without a window: the grid widths, the rounded
// shares, the text column, the gap rule, the rating and sort-name walk, and
// the tiles' values, captions and buttons per measurement stage.

#include <gtest/gtest.h>

#include "app/tools/health/health_figures.h"
#include "app/tools/health/health_tiles.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"

namespace zyv::tools::health {
namespace {

using library::testing::make_projection;
using library::testing::Track;

// The tests on this fixture compare whole captions, digit grouping included, so the locale must be
// fixed before each of them runs.
class HealthRules : public ::testing::Test {
protected:
    void SetUp() override { i18n::select_locale(std::string("en-CA")); }
};

// The cases sit on both sides of each step: 527 still gives one column and 528 two, 1063 still two
// and 1064 four.
TEST(HealthGrid, ColumnsFollowThePageWidthAndNeverNumberThree) {
    const struct {
        float width;
        int columns;
    } cases[] = {{0, 1}, {527, 1}, {528, 2}, {800, 2}, {1063, 2}, {1064, 4}, {2400, 4}};
    for (const auto& c : cases) EXPECT_EQ(grid_columns(c.width), c.columns) << c.width;
}

// 1 of 200 is exactly 0.5% and rounds up to 1, while 1 of 201 is just under and gives 0. 0 of 0
// reads 100, so an empty library shows as complete and nothing divides by zero.
TEST(HealthShares, PercentagesRoundHalvesUpAndAnEmptySetIsFull) {
    const struct {
        std::uint64_t part, all;
        int percent;
    } cases[] = {{0, 0, 100}, {0, 5, 0}, {1, 3, 33}, {2, 3, 67}, {1, 200, 1}, {1, 201, 0}, {7, 7, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(rounded_percent(c.part, c.all), c.percent) << c.part << "/" << c.all;
}

TEST(HealthShares, TheTextColumnCountsWideCharactersTwice) {
    EXPECT_EQ(display_chars("Nothing missing"), 15u);
    EXPECT_EQ(display_chars("欠落なし"), 8u);  // U+2E80 and up count 2
    EXPECT_EQ(display_chars("é"), 1u);
    // 17 characters at 6.5 px: 110.5, rounded up.
    EXPECT_FLOAT_EQ(missing_column_width("Nothing missing", "1,000,000 missing"), 111.0f);
    // Three characters at 6.5 px need only 19.5, so the column's least width of 64 applies.
    EXPECT_FLOAT_EQ(missing_column_width("ok", "1 x"), 64.0f);
    // Six wide characters count as 12, and 12 * 6.5 is exactly 78, so rounding up adds nothing.
    EXPECT_FLOAT_EQ(missing_column_width("ok", "欠落欠落欠落"), 78.0f);
}

// The numbers must cover 1 up to their highest without a hole. Order and repeats do not matter,
// but a missing 1 does: {2, 3} has a gap although its numbers adjoin.
TEST(HealthGaps, AGroupHasAGapWhenANumberIsZeroOrSkipped) {
    using N = std::vector<std::uint16_t>;
    // Two full runs of 1 to 10: twenty entries with a highest number of 10. A rule that compared
    // the entry count with the highest number would get this wrong.
    N twice;
    for (int round = 0; round < 2; ++round)
        for (std::uint16_t n = 1; n <= 10; ++n) twice.push_back(n);
    const struct {
        N numbers;
        bool gap;
    } cases[] = {{{1, 2, 2, 3}, false}, {{1, 3}, true},  {{2, 3}, true}, {{1, 0}, true},
                 {{3, 1, 2}, false},    {twice, false},  {{1}, false},   {{0}, true}};
    for (const auto& c : cases) {
        // Spells out the numbers so that a failure names its case.
        std::string shown;
        for (auto n : c.numbers) shown += std::to_string(n) + " ";
        EXPECT_EQ(track_numbers_have_gap(c.numbers), c.gap) << shown;
    }
}

TEST(HealthExtras, RatingsAndSortNamesCountLiveRowsOnly) {
    auto p = make_projection({
        {.id = 1, .title = "a", .artist = "Björk", .album = "X", .artist_sort = "Bjork", .rating = 4},
        {.id = 2, .title = "b", .artist = "", .album = "X"},
        {.id = 3, .title = "c", .artist = "Nina", .album = "Y", .title_sort = "c sort",
         .album_sort = "Y sort"},
        {.id = 4, .title = "d", .artist = "Nina", .album = "Y", .rating = 2},
        {.id = 5, .title = "gone", .artist = "Nina", .album = "Y"},
    });
    // The flag goes by row, not by id: row 4 is the track with id 5. That track has no rating and
    // no sort names, so counting it would change the figures below.
    p.removed[4] = 1;
    const ExtraFigures f = compute_extra_figures(p);
    EXPECT_EQ(f.unrated, 2u);
    // Tracks 1 and 4 carry ratings and 5 is removed, which leaves 2 and 3, listed in row order.
    EXPECT_EQ(f.unrated_tracks, (std::vector<TrackId>{2, 3}));
    // The empty artist counts: its entry has no sort name either.
    EXPECT_EQ(f.artist_sort_missing, 3u);
    EXPECT_EQ(f.artist_sort_tracks, (std::vector<TrackId>{2, 3, 4}));
    // A share holds the number with a sort name, then the number counted. Titles count per track:
    // only track 3 of the four live ones has one.
    EXPECT_EQ(f.titles, (SortShare{1, 4}));
    EXPECT_EQ(f.artists, (SortShare{1, 2}));  // the empty name is not counted
    // Albums count once per name, not per track. Y has its sort name from track 3 alone, although
    // track 4 gives none, and X has none: 1 of 2.
    EXPECT_EQ(f.albums, (SortShare{1, 2}));
    EXPECT_EQ(f.album_artists, (SortShare{0, 0}));
}

// The result points into the given vector, so the vector must outlive it. An unknown id fails the
// test but still returns a tile, so the caller's next checks can run.
const Tile& tile_of(const std::vector<Tile>& tiles, const std::string& id) {
    for (const Tile& t : tiles)
        if (t.title_id == id) return t;
    // Static, so that the returned reference stays valid after the call.
    static const Tile none;
    ADD_FAILURE() << "no tile " << id;
    return none;
}

// Flattens the buttons to strings so that one comparison checks their number, order and kind. A
// running entry shows its label in place of an element id.
std::vector<std::string> button_ids(const Tile& t) {
    std::vector<std::string> out;
    for (const auto& b : t.buttons)
        out.push_back(b.kind == TileButton::Kind::running ? "running:" + b.label : b.element_id);
    return out;
}

TEST_F(HealthRules, AnEmptyLibraryIsCompleteAndOffersNothing) {
    const Overview o = health_overview(library::HealthReport{});
    EXPECT_FLOAT_EQ(o.fraction, 1.0f);
    EXPECT_EQ(o.percent, "100%");
    EXPECT_EQ(o.complete, "0 of 0 tracks fully tagged");
    ASSERT_EQ(o.rows.size(), 5u);
    for (const auto& row : o.rows) {
        EXPECT_EQ(row.text, "Nothing missing") << row.element_id;
        EXPECT_FALSE(row.missing);
        EXPECT_FLOAT_EQ(row.fraction, 1.0f);
    }
    EXPECT_EQ(o.rows[3].element_id, "health-check-genre");
    // Stage 4 means all four measurements have finished, so the measured tiles are tested with
    // final figures of zero, not while waiting.
    const auto tiles = health_tiles({}, {}, MeasureState{4, 0, 0, false}, {});
    ASSERT_EQ(tiles.size(), 11u);
    for (const Tile& t : tiles) EXPECT_TRUE(t.buttons.empty()) << t.title_id;
    EXPECT_EQ(tile_of(tiles, "health-tile-sort-names").value, "100%");
    EXPECT_EQ(tile_of(tiles, "health-tile-genre").caption, "Nothing missing");
}

// German puts a count of tracks after "von" in the dative ("von 2 Titeln"),
// which the count's own text ("2 Titel") is not: its lines read "der".
TEST_F(HealthRules, GermanCountsOfTheWholeLibraryReadInTheirCase) {
    // Title, artist, album and year are all filled in, so the missing genre alone keeps both
    // tracks from being complete.
    auto p = make_projection({{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
                              {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}});
    HealthFigures f;
    f.report = library::library_health_report(p, UINT64_MAX);
    i18n::select_locale(std::string("de"));
    const Overview o = health_overview(f.report);
    // The texts are built here, while German is selected, so switching back to English before the
    // checks does not alter them.
    const auto tiles = health_tiles(f, {}, {}, {});
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(o.complete, "0 der 2 Titel vollständig getaggt");
    EXPECT_EQ(tile_of(tiles, "health-tile-genre").caption, "2 der 2 Titel fehlen");
}

TEST_F(HealthRules, EveryTrackWithoutAGenreOffersTheRowShowTheseAndTagGenres) {
    auto p = make_projection({{.id = 1, .title = "a", .artist = "x", .album = "y", .year = 2001},
                              {.id = 2, .title = "b", .artist = "x", .album = "y", .year = 2001}});
    HealthFigures f;
    f.report = library::library_health_report(p, UINT64_MAX);
    const Overview o = health_overview(f.report);
    EXPECT_TRUE(o.rows[3].missing);
    EXPECT_FLOAT_EQ(o.rows[3].fraction, 0.0f);
    EXPECT_EQ(o.rows[3].text, "2 missing");
    EXPECT_EQ(o.rows[3].drill.field, "genre");
    // A track counts as complete only when no checked field is missing. Both lack a genre, so the
    // share is 0 of 2 even though the other fields are full.
    EXPECT_EQ(o.percent, "0%");
    const auto tiles = health_tiles(f, {}, {}, {});
    const Tile& genre = tile_of(tiles, "health-tile-genre");
    EXPECT_EQ(genre.value, "2");
    EXPECT_EQ(genre.caption, "2 missing of 2 tracks");
    EXPECT_EQ(button_ids(genre), (std::vector<std::string>{"health-genre", "health-tag-genres"}));
    EXPECT_EQ(genre.buttons[0].label, "Show These");
    EXPECT_EQ(genre.buttons[1].tool, "genres");
}

// The figures are set by hand and need not agree with one another, so each tile can be checked for
// the one figure that decides its buttons.
TEST_F(HealthRules, PassButtonsFollowWhatIsMissingAndWhatRuns) {
    HealthFigures f;
    f.report.total = 10;
    // 3 of 4 artists have a sort name, which gives the 75% below. The other kinds stay at 0 of 0
    // and do not move it.
    f.extra.artists = {3, 4};
    f.extra.artist_sort_missing = 2;
    f.replaygain = {5, 2, 3};
    // The order is tagged, measured, no beat, missing. With 0 missing the tile shows 0 and offers
    // no pass, since tracks found to have no beat do not count as missing.
    f.tempo = {1, 0, 9, 0};  // every track without a tempo has no beat
    // All 10 tracks already have a vector, so there is nothing left to offer.
    f.acoustic = {10, 10};
    f.extra.unrated = 12;
    PassesRunning running{};
    running[3] = true;  // sort names
    const auto tiles = health_tiles(f, {}, {}, running);
    const Tile& sort = tile_of(tiles, "health-tile-sort-names");
    EXPECT_EQ(sort.value, "75%");
    // A running pass replaces only its own start button; the button that shows the tracks stays.
    EXPECT_EQ(button_ids(sort), (std::vector<std::string>{"health-sort", "running:Running"}));
    const Tile& gain = tile_of(tiles, "health-tile-replaygain");
    EXPECT_EQ(gain.caption, "5 tagged, 2 measured, 3 missing");
    EXPECT_EQ(button_ids(gain), (std::vector<std::string>{"health-rg"}));
    EXPECT_EQ(gain.buttons[0].label, "Measure Missing");
    EXPECT_EQ(gain.buttons[0].pass_kind, 1);
    const Tile& tempo = tile_of(tiles, "health-tile-tempo");
    EXPECT_EQ(tempo.value, "0");
    EXPECT_EQ(tempo.caption, "1 tagged, 0 measured, 0 missing, 9 no beat");
    EXPECT_TRUE(tempo.buttons.empty());
    EXPECT_TRUE(tile_of(tiles, "health-tile-acoustic").buttons.empty());
    const Tile& rating = tile_of(tiles, "health-tile-rating");
    ASSERT_EQ(rating.buttons.size(), 1u);
    EXPECT_EQ(rating.buttons[0].element_id, "") << "the Rating and Year drills carry no id";
    // The 12 comes from the unrated count itself, as the list of unrated tracks is left empty
    // here.
    EXPECT_EQ(drill_caption(*rating.buttons[0].drill), "Rating: 12 tracks");
}

// A tile whose stage lies below the current one is finished and shows its figure. The tile at the
// current stage shows its working text, or Waiting once the measurement has stopped, and later
// tiles wait. So at stage 2, stopped, tile 1 still shows its 7 while tile 2 waits.
TEST_F(HealthRules, MeasuredTilesCaptionEachStage) {
    const std::string done = "done";
    const struct {
        int tile_stage;
        MeasureState state;
        std::string value, caption;
        bool progress;
    } cases[] = {
        {0, {0, 0, 0, false}, "-", "Checking track numbers", false},
        {1, {0, 0, 0, false}, "-", "Waiting", false},
        {0, {1, 0, 0, false}, "7", "done", false},
        {1, {1, 0, 0, false}, "-", "Matching duplicates", false},
        {2, {2, 0, 0, false}, "-", "Reading file formats", false},
        {3, {3, 0, 0, false}, "-", "Probing album art, 0 of 0", false},
        {3, {3, 1200, 4000, false}, "-", "Probing album art, 1,200 of 4,000", true},
        {3, {3, 5, 10, true}, "-", "Waiting", false},  // stopped: the rest wait
        {2, {2, 0, 0, true}, "-", "Waiting", false},
        {1, {2, 0, 0, true}, "7", "done", false},
        {3, {4, 0, 0, false}, "7", "done", false},
    };
    for (const auto& c : cases) {
        Tile t;
        // The 7 and the done text are the finished figure and caption; they must appear only in
        // the cases whose stage is over.
        measured_tile_text(c.tile_stage, c.state, 7, done, t);
        EXPECT_EQ(t.value, c.value) << c.tile_stage << " at " << c.state.stage;
        EXPECT_EQ(t.caption, c.caption) << c.tile_stage << " at " << c.state.stage;
        EXPECT_EQ(t.progress.has_value(), c.progress) << c.tile_stage << " at " << c.state.stage;
    }
    Tile t;
    // 1 of 4 files gives 0.25. With a total of 0, as in the table above, progress stays unset, so
    // there is no division by zero.
    measured_tile_text(3, {3, 1, 4, false}, 0, done, t);
    EXPECT_FLOAT_EQ(*t.progress, 0.25f);
}

TEST_F(HealthRules, StructureTilesShowTheirFiguresAndDrills) {
    MeasuredFigures m;
    m.albums_total = 20;
    m.gap_groups = 2;
    // Three tracks against two gap groups keeps the two figures apart: the caption counts albums,
    // the button's drill counts tracks.
    m.gap_tracks = {5, 6, 7};
    m.duplicate_groups = 1;
    m.duplicate_tracks = 2;
    // Zero unwritable tracks still get a caption over the census total, but no button.
    m.unwritable = 0;
    m.census_total = 40;
    m.coverless_albums = 1;
    // A single track, so the caption must use the singular: 1 track.
    m.coverless_tracks = {9};
    const auto tiles = health_tiles({}, m, {4, 0, 0, false}, {});
    EXPECT_EQ(tile_of(tiles, "health-tile-art").caption, "1 of 20 albums, 1 track");
    EXPECT_EQ(tile_of(tiles, "health-tile-gaps").caption, "2 of 20 albums");
    EXPECT_EQ(tile_of(tiles, "health-tile-duplicates").caption, "1 group over 2 tracks");
    EXPECT_EQ(tile_of(tiles, "health-tile-writable").caption, "0 of 40 tracks");
    EXPECT_EQ(button_ids(tile_of(tiles, "health-tile-gaps")),
              (std::vector<std::string>{"health-gaps"}));
    EXPECT_EQ(tile_of(tiles, "health-tile-gaps").buttons[0].drill->count, 3u);
    EXPECT_EQ(button_ids(tile_of(tiles, "health-tile-duplicates")),
              (std::vector<std::string>{"health-duplicates"}));
    EXPECT_TRUE(tile_of(tiles, "health-tile-writable").buttons.empty());
}

}  // namespace
}  // namespace zyv::tools::health
