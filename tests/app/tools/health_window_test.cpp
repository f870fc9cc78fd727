// The health window's controller over a small library.db built here: the
// first count at once, a burst of changes counted once, the measurement
// polled to its end, the drills' hand-over to the search window, the pass
// buttons' prompt, and a catalogue without a projection.

#include <gtest/gtest.h>

#include <fstream>

#include "app/pass_prompt/pass_prompt_controller.h"
#include "app/tools/health/health_window.h"
#include "core/temp_home.h"
#include "i18n/locales.h"
#include "library/projection/projection_load.h"
#include "library/support/library_fixture.h"
#include "services/player/player_rig.h"

namespace zyv::tools::health {
namespace {

namespace fs = std::filesystem;
using services::testing::wait_until;

// Every test starts from the same library: twelve tracks of one album, one of them rated, and a
// projection loaded once at the end of SetUp. The search window's opener is replaced by a
// recorder, so a drill shows up as an entry in seeds and no window opens.
class HealthWindowTest : public library::testing_support::LibraryDb {
protected:
    void SetUp() override {
        services::testing::app();
        (void)core::testing::temp_home();
        // Captions are compared as exact text below, so the language is fixed before a window is
        // built.
        i18n::select_locale(std::string("en-CA"));
        LibraryDb::SetUp();
        search::set_search_window_opener(
            [this](const panel_api::PanelContext&, search::SearchSeed seed) {
                seeds.push_back(std::move(seed));
            });
        // The files exist on disk under the database's own folder but hold no bytes. Numbers run 1
        // to 11, and the twelfth track gets 14, which leaves 12 and 13 missing from the album.
        const fs::path root = db_path().parent_path();
        for (int i = 1; i <= 12; ++i) {
            const fs::path file = root / "album" / (std::to_string(i) + ".flac");
            fs::create_directories(file.parent_path());
            std::ofstream(file) << "";
            ids.push_back(add({.path = file.string(), .title = "t" + std::to_string(i),
                               .album = "Album", .track_no = i == 12 ? 14 : i}));
        }
        // The rating is written before the load below, so the projection is built from the rated
        // row. One rated track leaves 11 unrated.
        sql("UPDATE tracks SET rating = 3 WHERE id = " + std::to_string(ids[0]));
        auto p = library::load_projection_parallel(db_path(), 1, false);
        // A failed load has to stop here, because the next line dereferences the result.
        ASSERT_TRUE(p) << p.error().message;
        projection = std::make_shared<const library::Projection>(std::move(*p));
    }
    // The recorder captures this fixture and the opener outlives a single test, so it is emptied
    // before the fixture goes away.
    void TearDown() override { search::set_search_window_opener({}); }

    // The window gets a function that returns the projection, not the projection itself, so a test
    // can also supply one that returns null.
    HealthSource source() {
        return {[this] { return projection; }, db_path(), "test-model"};
    }
    // All three conditions count: a count has been applied, the measurement is no longer polled,
    // and no count is running. It stays true while a scheduled refresh is still waiting to start,
    // so a test that schedules one must also check refreshes().
    static bool finished(const HealthWindow& w) {
        return w.refreshes() > 0 && !w.polling() && !w.counting();
    }
    // Finds a tile by its title id, so tests don't depend on the grid's order. The index is
    // written only on a match; a caller that starts from -1 can tell a miss from tile 0.
    static const Tile* tile(const HealthWindow& w, const std::string& id, int* index = nullptr) {
        for (std::size_t i = 0; i < w.tiles().size(); ++i)
            if (w.tiles()[i].title_id == id) {
                if (index) *index = int(i);
                return &w.tiles()[i];
            }
        return nullptr;
    }

    // Kept in the order the tracks were added: ids[0] is the rated track and ids[11] carries
    // number 14.
    std::vector<std::int64_t> ids;
    std::shared_ptr<const library::Projection> projection;
    std::vector<search::SearchSeed> seeds;
};

TEST_F(HealthWindowTest, TheFirstCountRunsAtOnceAndTheMeasurementIsPolledToItsEnd) {
    HealthWindow w({}, source());
    EXPECT_EQ(w.refresh_generation(), 1u);
    EXPECT_TRUE(w.counting()) << "the first count starts in the constructor";
    ASSERT_TRUE(wait_until([&] { return finished(w); }));
    EXPECT_EQ(w.refreshes(), 1u);
    // A measurement that ran to its end reads as stage 4 with stopped unset; without a projection,
    // the later test expects stopped to be set.
    EXPECT_EQ(w.measure_state().stage, 4u);
    EXPECT_FALSE(w.measure_state().stopped);
    EXPECT_EQ(w.figures().report.total, 12u);
    EXPECT_EQ(w.figures().extra.unrated, 11u);
    // 1..11 and 14: the album skips numbers.
    EXPECT_EQ(w.measured().gap_groups, 1u);
    // The list holds the tracks of the album with the gap, all 12 of them, and not the two missing
    // numbers.
    EXPECT_EQ(w.measured().gap_tracks.size(), 12u);
    EXPECT_EQ(tile(w, "health-tile-gaps")->value, "1");
    EXPECT_EQ(tile(w, "health-tile-gaps")->caption, "1 of 1 album");
    EXPECT_EQ(tile(w, "health-tile-art")->caption, "1 of 1 album, 12 tracks");
    EXPECT_EQ(w.overview_map()["complete"].toString(), "0 of 12 tracks fully tagged");
    EXPECT_EQ(w.tag_tiles().size(), 4);
    EXPECT_EQ(w.audio_tiles().size(), 3);
    EXPECT_EQ(w.file_tiles().size(), 4);
}

TEST_F(HealthWindowTest, ABurstOfChangesIsCountedOnce) {
    HealthWindow w({}, source());
    ASSERT_TRUE(wait_until([&] { return finished(w); }));
    int applied = 0;
    // Connected after the first count has landed, so only what the burst causes is counted.
    QObject::connect(&w, &HealthWindow::refreshed, [&] { ++applied; });
    for (int i = 0; i < 10; ++i) w.schedule_refresh();
    EXPECT_FALSE(w.counting()) << "later counts wait 200 ms";
    // finished() alone would still be true from the first count, before the delayed one starts;
    // waiting for refreshes() to reach 2 rules that out.
    ASSERT_TRUE(wait_until([&] { return w.refreshes() == 2 && finished(w); }));
    EXPECT_EQ(applied, 1);
    // Each call raises the generation at once, 1 + 10 = 11, while the measurement starts again
    // only for the count that ran, 1 + 1 = 2.
    EXPECT_EQ(w.refresh_generation(), 11u);
    EXPECT_EQ(w.measure_generation(), 2u);
}

TEST_F(HealthWindowTest, DrillsHandTheirTracksOrAQueryToTheSearchWindow) {
    HealthWindow w({}, source());
    ASSERT_TRUE(wait_until([&] { return finished(w); }));
    // Positions are looked up first, since the press methods take an index and not an id.
    int rating = -1, genre = -1, gaps = -1;
    ASSERT_TRUE(tile(w, "health-tile-rating", &rating));
    ASSERT_TRUE(tile(w, "health-tile-genre", &genre));
    ASSERT_TRUE(tile(w, "health-tile-gaps", &gaps));
    w.pressButton(rating, 0);
    w.pressButton(genre, 0);
    w.pressRow(3);  // the Genre row
    w.pressRow(0);  // every title is there: inert
    w.pressButton(gaps, 0);
    // Five presses give four seeds, because the Title row has nothing to show. The count is read
    // without waiting, so a press must hand over its seed before it returns.
    ASSERT_EQ(seeds.size(), 4u);
    // A seed takes one of two forms: a caption with the track ids, as here, or a query text with
    // no tracks, as for the genre. The first id is ids[1] because ids[0] has a rating.
    EXPECT_EQ(seeds[0].caption, "Rating: 11 tracks");
    EXPECT_EQ(seeds[0].tracks.size(), 11u);
    EXPECT_EQ(seeds[0].tracks.front(), TrackId(ids[1]));
    EXPECT_EQ(seeds[1], (search::SearchSeed{"-genre", {}, ""}));
    EXPECT_EQ(seeds[2], (search::SearchSeed{"-genre", {}, ""}));
    EXPECT_EQ(seeds[3].caption, "Album Gaps: 12 tracks");
    EXPECT_EQ(seeds[3].tracks.size(), 12u);
}

TEST_F(HealthWindowTest, APassButtonOpensThePromptAndAToolButtonItsWindow) {
    HealthWindow w({}, source());
    ASSERT_TRUE(wait_until([&] { return finished(w); }));
    std::vector<std::string> tools;
    w.set_tool_opener([&](const panel_api::PanelContext&, const std::string& t) { tools.push_back(t); });
    int gain = -1, genre = -1;
    const Tile* rg = tile(w, "health-tile-replaygain", &gain);
    ASSERT_TRUE(rg);
    // With a single button, index 0 can only be the pass; the genre tile is pressed at index 1
    // further down, which reaches the tool opener instead.
    ASSERT_EQ(rg->buttons.size(), 1u);
    EXPECT_EQ(rg->buttons[0].element_id, "health-rg");
    w.pressButton(gain, 0);
    ASSERT_TRUE(w.prompt()->is_open());
    EXPECT_EQ(w.prompt()->prompt()->kind, services::passes::PassKind::replaygain);
    w.prompt()->cancel();
    EXPECT_EQ(w.refresh_generation(), 2u) << "a dismissed prompt counts again";
    tile(w, "health-tile-genre", &genre);
    w.pressButton(genre, 1);
    EXPECT_EQ(tools, (std::vector<std::string>{"genres"}));
}

TEST_F(HealthWindowTest, WithoutAProjectionTheTagFiguresAreZeroAndTheStructureWaits) {
    HealthWindow w({}, {[] { return std::shared_ptr<const library::Projection>(); }, db_path(),
                        "test-model"});
    // The wait must end even with a null projection: polling stops and does not go on until one
    // appears.
    ASSERT_TRUE(wait_until([&] { return finished(w); }));
    EXPECT_TRUE(w.measure_state().stopped);
    EXPECT_EQ(w.figures().report.total, 0u);
    EXPECT_EQ(w.figures().replaygain.missing, 12u) << "the store is still read";
    for (const char* id : {"health-tile-art", "health-tile-duplicates", "health-tile-gaps",
                           "health-tile-writable"}) {
        EXPECT_EQ(tile(w, id)->value, "-") << id;
        EXPECT_EQ(tile(w, id)->caption, "Waiting") << id;
    }
    // With a total of 0 there is no share to divide out, and the map shows 100%.
    EXPECT_EQ(w.overview_map()["percent"].toString(), "100%");
}

TEST_F(HealthWindowTest, TheGridFollowsTheReportedPageWidth) {
    HealthWindow w({}, source());
    EXPECT_EQ(w.columns(), 2) << "640 until the page reports";
    // The new width takes effect at once, with no refresh: one column at 527, two at 640, four at
    // 1064.
    w.setContentWidth(527);
    EXPECT_EQ(w.columns(), 1);
    w.setContentWidth(1064);
    EXPECT_EQ(w.columns(), 4);
}

}  // namespace
}  // namespace zyv::tools::health
