// The convert dialog without its view: destinations and skip reasons, the
// footer's status rules, the mirror switch, what a Convert hands over, and the
// custom format's check states.

#include <gtest/gtest.h>

#include <fstream>

#include "app/convert_dialog/convert_dialog_controller.h"
#include "app/convert_dialog/convert_window.h"
#include "i18n/locales.h"
#include "library/projection/fixture.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"

namespace zyv::convert_dialog {
namespace {

namespace fs = std::filesystem;
using library::testing::make_projection;
using library::testing::Track;

// Fixture for a plan over four tracks by one artist, with the flat pattern, preset 1 and no
// destination yet. Tracks 1 and 3 share artist and title but not album, so their names collide in
// a flat folder and come apart once albums become folders. SetUp leaves the rows uncomputed; a
// test sets its folder and then asks for the preview.
class Plan : public ::testing::Test {
protected:
    void SetUp() override {
        services::testing::app();
        services::testing::set_library_settings({}, false, 0);
        i18n::select_locale(std::string("en-CA"));
        const auto p = make_projection({
            {.id = 1,
             .title = "Rain",
             .artist = "Drops",
             .album = "Weather",
             .album_artist = "Drops",
             .track_no = 1},
            {.id = 2,
             .title = "Snow",
             .artist = "Drops",
             .album = "Weather",
             .album_artist = "Drops",
             .track_no = 2},
            {.id = 3,
             .title = "Rain",
             .artist = "Drops",
             .album = "Live",
             .album_artist = "Drops",
             .track_no = 1},
            {.id = 4,
             .title = "Hail",
             .artist = "Drops",
             .album = "Weather",
             .album_artist = "Drops",
             .track_no = 3},
        });
        // Five ids go in against four paths, and id 9 isn't in the projection either.
        plan.entries = convert_entries(p, {1, 2, 3, 4, 9},
                                       {"/m/a.flac", "/m/b.flac", "/m/c.flac", "/m/d.flac"});
        plan.pattern_text = std::string(kFlatPattern);
        plan.preset = 1;  // MP3 320
    }
    // Gives one string per row, in plan order, so that a whole preview compares as one vector. A
    // skipped row shows its reason as the enum's number, and its destination isn't read.
    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const auto& r : plan.rows)
            out.push_back(r.skip == Skip::none
                              ? r.destination.lexically_relative(dir.path()).string()
                              : "skip " + std::to_string(int(r.skip)));
        return out;
    }
    library::testing_support::TempDir dir;
    ConvertPlan plan;
};

TEST_F(Plan, DestinationsDuplicatesAndExistingFiles) {
    ASSERT_EQ(plan.entries.size(), 4u);  // id 9 has no file
    EXPECT_EQ(plan.entries[0].label, "a.flac");
    EXPECT_EQ(plan_status(plan)->text, "Pick a folder to write into");
    plan.destination = dir.path();
    // Preset 1 makes an mp3, so this is just the name track 2 would get. It has to exist before
    // the recompute for the row to be skipped.
    std::ofstream(dir / "Drops - Snow.mp3") << "theirs";
    recompute_preview(plan);
    // Tracks 1 and 3 both come to "Drops - Rain.mp3", and both are skipped (2), not only the later
    // one. Track 2 meets the file made above (1).
    EXPECT_EQ(targets(),
              (std::vector<std::string>{"skip 2", "skip 1", "skip 2", "Drops - Hail.mp3"}));
    EXPECT_EQ(will_convert(plan), 1u);
    // One writable row is enough: skipped rows alone bring up no status.
    EXPECT_FALSE(plan_status(plan));
    // The toggle refreshes the rows itself, with no recompute_preview here. Album folders part the
    // two Rains, and the existing flat file is in nobody's way, so all four rows can be written.
    toggle_mirror(plan);
    EXPECT_TRUE(pattern_has_folders(plan));
    EXPECT_EQ(targets(), (std::vector<std::string>{
                             "Drops/Weather/01 - Rain.mp3", "Drops/Weather/02 - Snow.mp3",
                             "Drops/Live/01 - Rain.mp3", "Drops/Weather/03 - Hail.mp3"}));
    auto start = conversion_start(plan);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->items.size(), 4u);
    EXPECT_EQ(start->skipped, 0u);
    EXPECT_EQ(start->items[2].source, "/m/c.flac");
    // Toggling back restores both the flat pattern and its skips: one item and three skipped,
    // together the four entries.
    toggle_mirror(plan);
    EXPECT_EQ(plan.pattern_text, kFlatPattern);
    auto partial = conversion_start(plan);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->items.size(), 1u);
    EXPECT_EQ(partial->skipped, 3u);
}

TEST_F(Plan, StatusRulesInOrder) {
    plan.destination = dir.path();
    // The closing percent sign is missing, so the pattern is an error: a red status, no rows and
    // nothing to start.
    plan.pattern_text = "%artist";
    recompute_preview(plan);
    ASSERT_TRUE(plan_status(plan));
    EXPECT_TRUE(plan_status(plan)->red);
    EXPECT_TRUE(plan.rows.empty());
    EXPECT_FALSE(conversion_start(plan));
    // All four become "Drops.mp3", so each row is a duplicate of the others and none is left to
    // write.
    plan.pattern_text = "%artist%";  // every track the same name
    recompute_preview(plan);
    EXPECT_EQ(plan_status(plan)->text, "Nothing to convert: every row is skipped");
    // The temp folder is new for this test, so Snow and Hail can be written with this pattern and
    // only the format's check is left to hold the plan back.
    plan.pattern_text = std::string(kFlatPattern);
    plan.custom = true;
    // Spaces, the leading dot and capitals are all taken off: " .Ogg " is read as "ogg".
    plan.ext_text = " .Ogg ";
    recompute_preview(plan);
    EXPECT_EQ(plan_extension(plan), "ogg");
    EXPECT_EQ(plan_status(plan)->text, "The typed format hasn't passed ffmpeg yet");
    // Set by hand in place of a run of ffmpeg. The status follows without a recompute, as the
    // check doesn't alter the rows.
    plan.check = CheckState::passed;
    EXPECT_FALSE(plan_status(plan));
    ASSERT_TRUE(conversion_start(plan));
    EXPECT_TRUE(std::holds_alternative<CustomFormat>(conversion_start(plan)->format));
}

TEST_F(Plan, CustomFormatCheckStates) {
    plan.destination = dir.path();
    plan.custom = true;
    plan.ext_text = "o.g";
    // The extension is judged during construction: the failure is there before any event loop has
    // run.
    ConvertDialogController c(plan);
    EXPECT_EQ(c.plan().check, CheckState::failed);
    EXPECT_EQ(c.check_text().toStdString(),
              "\"o.g\" isn't a container name; letters and digits, no dot");
    c.setExtText("mka");  // typing: waits before ffmpeg is asked
    EXPECT_EQ(c.plan().check, CheckState::waiting);
    // The pause and ffmpeg's answer both need the event loop, which the wait keeps running.
    ASSERT_TRUE(
        services::testing::wait_until([&] { return c.plan().check == CheckState::passed; }));
    // Refused on the spot, without passing through the waiting state.
    c.setArgsText("-y");
    EXPECT_EQ(c.plan().check, CheckState::failed);
    c.setArgsText("");  // known now: answered at once from the cache
    EXPECT_EQ(c.plan().check, CheckState::passed);
    EXPECT_EQ(c.format_index(), 5);
    // Enter asks ffmpeg at once instead of after the pause.
    c.setArgsText("-c:a pcm_s16le");
    EXPECT_EQ(c.plan().check, CheckState::waiting);
    // Only the start is immediate. The answer still comes later, hence checking here and the wait
    // below.
    c.checkNow();
    EXPECT_EQ(c.plan().check, CheckState::checking);
    ASSERT_TRUE(
        services::testing::wait_until([&] { return c.plan().check == CheckState::passed; }));
    // Picking a preset leaves custom mode, so the index moves from 5, the custom format's, to 3.
    c.chooseFormat(3);
    EXPECT_FALSE(c.custom());
    EXPECT_EQ(c.format_index(), 3);
    c.checkNow();  // a preset has nothing to check
    EXPECT_EQ(c.plan().check, CheckState::passed);
    EXPECT_EQ(c.format_label().toStdString(), "Opus 192 kbps");
}

TEST_F(Plan, BrowseTakesTheChosenFolderAndACancelKeepsTheOldOne) {
    ConvertDialogController c(plan);
    EXPECT_FALSE(c.has_destination());
    // Holds the picker's callback, so the test can answer when it likes, as a folder dialog would.
    std::function<void(std::optional<fs::path>)> pending;
    c.set_folder_picker([&](auto answer) { pending = std::move(answer); });
    c.browse();
    ASSERT_TRUE(pending);
    pending(dir.path());
    EXPECT_TRUE(c.has_destination());
    EXPECT_EQ(c.plan().destination, dir.path());
    EXPECT_EQ(c.plan().rows.size(), c.plan().entries.size());  // the preview follows
    // Emptied so that the assertion after the second browse can't be met by the first callback.
    pending = nullptr;
    c.browse();
    ASSERT_TRUE(pending);
    pending(std::nullopt);
    EXPECT_EQ(c.plan().destination, dir.path());
}

TEST(ConvertWindow, SavedSizeOnlyWhenLargeEnough) {
    // The limits, 400 by 300, are themselves accepted. If either side is short the whole size
    // falls back and isn't clamped: 399 by 800 gives 900 by 600, not 400 by 800.
    const struct {
        std::optional<core::LayoutSize> saved;
        QSizeF size;
    } cases[] = {
        {std::nullopt, {900, 600}},
        {core::LayoutSize{400, 300}, {400, 300}},
        {core::LayoutSize{399, 800}, {900, 600}},
        {core::LayoutSize{1200, 299}, {900, 600}},
        {core::LayoutSize{1000, 700}, {1000, 700}},
    };
    for (const auto& c : cases) EXPECT_EQ(convert_window_size(c.saved), c.size);
}

}  // namespace
}  // namespace zyv::convert_dialog
