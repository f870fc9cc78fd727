// The keep policies, the selection rules and the trash run's ending, then the
// controller scanning a real library and trashing into a private trash, after
// which the library no longer lists the trashed files.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <map>

#include "app/duplicates/duplicates_controller.h"
#include "i18n/locales.h"
#include "library/support/images.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"
#include "services/thumbs/thumbs.h"

namespace zyv::duplicates {
namespace {

namespace fs = std::filesystem;
using library::testing_support::TempDir;
using services::testing::wait_until;

// Tests the duplicate finder from its rules outwards: the order of copies, then the model's
// checks, filter, keys and trash bookkeeping on groups made by hand, and at last the controller
// with real FLAC files, a Library and a trash folder. A scan runs from begin_scan to finish_scan
// and a trash run from begin_trash to finish_trash; while a trash run is on, the model starts
// neither another nor a scan. Sorting puts the copy to keep first, so the policy's order decides
// what the automatic selection checks. copy builds the handmade entries, and names reads an order
// back.
DuplicateCopy copy(const std::string& name, std::uint16_t bitrate, std::int64_t added,
                   const std::string& folder = "/music") {
    return {0, name, folder, "flac", fs::path(folder) / name, added, bitrate};
}

// Reduces a group to its copy names, so that one comparison covers a whole order and a failure
// prints both lists.
std::vector<std::string> names(const DuplicateSet& g) {
    std::vector<std::string> out;
    for (const auto& c : g.copies) out.push_back(c.name);
    return out;
}

TEST(DuplicatePolicyOrder, FirstKeyThenTieBreakStable) {
    // a, c and e share a bitrate and c, d and e share a date, so every policy meets ties in its
    // first key. c and e agree in both, so for them only the input order is left to decide.
    const DuplicateSet g{"Song",
                         "Band",
                         200000,
                         true,
                         {copy("a", 320, 30), copy("b", 0, 10), copy("c", 320, 20),
                          copy("d", 128, 20), copy("e", 320, 20)}};
    struct Case {
        DuplicatePolicy policy;
        std::vector<std::string> order;
    };
    // Quality goes by bitrate from high to low, then by the older date: c and e (320, 20), a (320,
    // 30), d (128), b (0). The two date policies settle ties by the higher bitrate: oldest takes b
    // (10), then c and e before d out of the three dated 20, then a (30).
    const std::vector<Case> cases = {
        {DuplicatePolicy::quality, {"c", "e", "a", "d", "b"}},  // unknown bitrate last
        {DuplicatePolicy::oldest, {"b", "c", "e", "d", "a"}},
        {DuplicatePolicy::newest, {"a", "c", "e", "d", "b"}},
    };
    for (const auto& c : cases) {
        // sort_copies sorts in place, so each case starts from the original order; otherwise the
        // result for c and e would depend on the case before.
        std::vector<DuplicateSet> groups = {g};
        sort_copies(groups, c.policy);
        EXPECT_EQ(names(groups[0]), c.order) << int(c.policy);
    }
}

// Starts each test with a finished scan of two groups: Rain with copies r1 to r3 and Snow with s1
// and s2.
class Model : public ::testing::Test {
protected:
    void SetUp() override {
        i18n::select_locale(std::string("en-CA"));
        // True tells the model that the library has its projection; ModelLoading below covers
        // false. finish_scan ends the scan that this call began.
        ASSERT_TRUE(m.begin_scan(true));
        // The flag after the duration marks a group whose copies belong to one album. Rain has it
        // and Snow does not, so the automatic checks go to Rain alone.
        m.finish_scan({
            {"Rain",
             "Drops",
             1000,
             true,
             {copy("r1", 320, 1), copy("r2", 128, 2), copy("r3", 64, 3)}},
            {"Snow", "Flakes", 1000, false, {copy("s1", 320, 1), copy("s2", 128, 2, "/single")}},
            {"Lone", "One", 1000, true, {copy("only", 1, 1)}},  // fewer than two: dropped
        });
    }
    DuplicatesModel m;
};

TEST_F(Model, AutoSelectionChecksAllButTheKeptCopyOfOneAlbumGroups) {
    ASSERT_EQ(m.groups().size(), 2u);
    // In Rain the first copy, r1, is kept and r2 and r3 are checked. Nothing in Snow is checked
    // until the user does it.
    EXPECT_EQ(m.selection(), (Selection{{false, true, true}, {false, false}}));
    // A header row for each of the two groups, and their three and two copies: 7 rows.
    EXPECT_EQ(m.rows().size(), 2u + 3u + 2u);
    EXPECT_EQ(m.selected_count(), 2u);
    EXPECT_TRUE(m.scanned());
}

TEST_F(Model, CheckingTheLastUncheckedCopyUnchecksTheFirstOther) {
    // A group keeps at least one copy unchecked, so that trashing cannot take all of them. From
    // {false, true, true}, checking copy 0 would leave none, so the first other copy, 1, is
    // unchecked in exchange.
    m.toggle_copy(0, 0);
    EXPECT_EQ(m.selection()[0], (std::vector<bool>{true, false, true}));
    m.toggle_copy(1, 0);
    m.toggle_copy(1, 1);  // the other one is checked: it is unchecked
    EXPECT_EQ(m.selection()[1], (std::vector<bool>{false, true}));
    m.toggle_copy(7, 0);  // out of range: nothing
    EXPECT_EQ(m.selection()[1], (std::vector<bool>{false, true}));
}

TEST_F(Model, SelectNoneCountsHiddenChecksAndAPolicyChangeResetsChecks) {
    m.set_filter("  SNOW ");
    // The filter is stored trimmed and in lower case, which makes the match ignore case.
    EXPECT_EQ(m.filter(), "snow");
    EXPECT_EQ(m.rows().size(), 3u);
    EXPECT_EQ(m.selected_count(), 0u);  // the checks sit in the hidden group
    m.toggle_selection();               // so this is Select none
    // Whether to clear or to select is decided by any check in the model and not by the visible
    // count of 0; otherwise hidden checks could stay on unnoticed and go to the trash.
    EXPECT_FALSE(m.any_checked());
    // With nothing checked, the same call restores the automatic selection, for hidden groups too:
    // the filter is still "snow", yet Rain gets its checks back.
    m.toggle_selection();
    EXPECT_EQ(m.selection(), auto_selection(m.groups()));
    m.set_filter("single");  // a copy's folder matches
    // A match shows the whole group: the header, s1 and s2, although only s2 lies in /single.
    EXPECT_EQ(m.rows().size(), 3u);
    m.set_filter("");
    // Unchecks r2, so that the selection differs from the automatic one and the reset by the
    // policy change can be seen.
    m.toggle_copy(0, 1);
    m.set_policy(DuplicatePolicy::newest);
    // Newest first turns the dates 1, 2, 3 round, so r3 is now the copy to keep and the checks are
    // worked out anew for the new positions.
    EXPECT_EQ(names(m.groups()[0]), (std::vector<std::string>{"r3", "r2", "r1"}));
    EXPECT_EQ(m.selection()[0], (std::vector<bool>{false, true, true}));
}

TEST_F(Model, TrashEndRemovesMovedCopiesAndGroupsLeftAlone) {
    // Adds s2 to the checked r2 and r3, which makes the three items of the run.
    m.toggle_copy(1, 1);
    auto items = m.begin_trash();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(m.trashing());
    EXPECT_TRUE(m.begin_trash().empty());  // no second run meanwhile
    EXPECT_FALSE(m.begin_scan(true));
    // r2 and s2 moved, r3 failed.
    m.finish_trash({{0, 1}, {1, 1}}, 1, TrashFailure{"r3", "Permission denied"});
    // The pairs passed to finish_trash are group and copy index. Snow is down to s1, and a group
    // of one holds no duplicates, so it leaves the list.
    ASSERT_EQ(m.groups().size(), 1u);
    EXPECT_EQ(names(m.groups()[0]), (std::vector<std::string>{"r1", "r3"}));
    // r3 could not be moved and stays checked, so the next run would take it again.
    EXPECT_EQ(m.selection()[0], (std::vector<bool>{false, true}));
    EXPECT_EQ(m.result_notice().value_or(""), "Moved 2 to trash, 1 failed");
    EXPECT_EQ(m.error_notice().value_or(""), "r3: Permission denied");
    EXPECT_FALSE(m.trashing());
}

// The list's keys: rows are Rain's header (0), its copies (1-3), Snow's
// header (4) and its copies (5, 6). Up and Down pass the headers.
TEST_F(Model, TheKeysMoveBetweenCopyRowsAndToggleTheOneTheyAreOn) {
    struct Case {
        std::size_t row;
        int step;
        std::size_t to;
    };
    // Step 0 settles on the row itself or, from a header, on the copy below it: 0 gives 1 and 4
    // gives 5. A step passes headers, so 3 down gives 5 and 5 up gives 3. At the ends the row
    // stays where it is, and a row past the end counts as the last one: 99 gives 6, and with a
    // step up 5.
    const std::vector<Case> cases = {
        {0, 0, 1}, {0, 1, 1},  {0, -1, 1}, {1, -1, 1}, {3, 1, 5},  {5, -1, 3},
        {4, 0, 5}, {4, -1, 3}, {6, 1, 6},  {6, 0, 6},  {99, 0, 6}, {99, -1, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m.copy_row_from(c.row, c.step), std::optional(c.to))
            << "row " << c.row << " step " << c.step;

    m.toggle_row(5);  // Snow's first copy
    EXPECT_EQ(m.selection()[1], (std::vector<bool>{true, false}));
    const Selection before = m.selection();
    for (std::size_t row : {std::size_t(0), std::size_t(4), std::size_t(7)}) m.toggle_row(row);
    EXPECT_EQ(m.selection(), before) << "a header or a row past the end toggles nothing";
    // From here the run holds the copies that were checked, so the selection must stay as it was
    // when they were handed out.
    ASSERT_FALSE(m.begin_trash().empty());
    m.toggle_row(2);
    EXPECT_EQ(m.selection(), before) << "no toggle while the trash run goes";

    m.set_filter("nothing matches this");
    // The filter leaves no rows, so there is no copy row to settle on, not even by stopping at an
    // end.
    EXPECT_EQ(m.copy_row_from(0, 1), std::nullopt);
}

// The trash run's notices are worded when read: a language switched while
// the window is open reaches them.
TEST_F(Model, TheTrashNoticesFollowALanguageSwitchedWhileOpen) {
    ASSERT_FALSE(m.begin_trash().empty());
    m.finish_trash({{0, 1}}, 1, TrashFailure{"r3", "Permission denied"});
    i18n::select_locale(std::string("de"));
    EXPECT_EQ(m.result_notice().value_or(""), "1 in den Papierkorb verschoben, 1 fehlgeschlagen");
    // The reason is translated while the file name stays. It goes back to English below, so the
    // model must still hold the reason as it was handed in and not a translated text.
    EXPECT_EQ(m.error_notice().value_or(""), "r3: keine Berechtigung");
    i18n::select_locale(std::string("en-CA"));
    EXPECT_EQ(m.error_notice().value_or(""), "r3: Permission denied");
}

TEST(ModelLoading, ScanWithoutAProjectionOnlySetsTheNotice) {
    i18n::select_locale(std::string("en-CA"));
    DuplicatesModel m;
    // False means that the library has no projection yet. No scan begins, so scanning() stays
    // false and no finish_scan is due.
    EXPECT_FALSE(m.begin_scan(false));
    EXPECT_EQ(m.error_notice().value_or(""), "The library is still loading; try again shortly.");
    EXPECT_FALSE(m.scanning());
}

// Has ffmpeg write two seconds of a sine tone with the given tags, in the format that p's
// extension asks for. The sound is the same for every song, so files differ only by tags and path.
// False means that the tool failed.
bool make_song(const fs::path& p, const std::string& title, const std::string& artist,
               const std::string& album) {
    return library::testing_support::run_tool(
        {"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=330:duration=2:sample_rate=44100", "-metadata", "title=" + title,
         "-metadata", "artist=" + artist, "-metadata", "album=" + album, p.string()});
}

TEST(DuplicatesController, ScansTrashesAndTheLibraryForgetsTrashedFiles) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    // Declared before the library, so the folder is removed only after the library working in it
    // is gone.
    TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music / "copy");
    // Three files share title, artist and album and make up one group; other.flac differs in its
    // title and must stay out of it.
    ASSERT_TRUE(make_song(music / "song.flac", "Song", "Band", "Album"));
    ASSERT_TRUE(make_song(music / "copy" / "song.flac", "Song", "Band", "Album"));
    ASSERT_TRUE(make_song(music / "copy" / "song2.flac", "Song", "Band", "Album"));
    ASSERT_TRUE(make_song(music / "other.flac", "Other", "Band", "Album"));
    // No folder watch: only the finder itself can make the library forget a file.
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data / "db"});
    // The library's work at start has to end first, so that the rescan is asked for in a settled
    // state.
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    library.catalog_rescan();
    ASSERT_TRUE(wait_until(
        [&] {
            // Idle alone is not enough: the projection may still be missing or old, so the row
            // count is waited for as well, with the null check before it.
            return library.idle() && library.projection() && library.projection()->row_count() == 4;
        },
        std::chrono::seconds(30)));
    ASSERT_EQ(library.projection()->row_count(), 4u);

    DuplicatesController controller(&library);
    controller.scan();
    ASSERT_TRUE(wait_until([&] { return controller.scanned(); }));
    ASSERT_EQ(controller.group_count(), 1);
    ASSERT_EQ(controller.model().groups()[0].copies.size(), 3u);
    EXPECT_EQ(controller.selected_count(), 2);
    // One of the two checked copies disappears before the run reaches it.
    const auto& copies = controller.model().groups()[0].copies;
    // Copied out as values: the trash run removes entries from the list that copies refers to, and
    // these paths are needed afterwards.
    const fs::path gone = copies[2].path, moved = copies[1].path, kept = copies[0].path;
    fs::remove(gone);
    controller.trash();
    ASSERT_TRUE(wait_until([&] { return !controller.trashing(); }));
    EXPECT_EQ(controller.result_notice(), "Moved 1 to trash, 1 failed");
    // What follows the name is the reason for the failure, which is left open; the start shows
    // that the vanished file is the one reported.
    EXPECT_TRUE(controller.error_notice().startsWith(
        QString::fromStdString(gone.filename().string() + ": ")))
        << controller.error_notice().toStdString();
    EXPECT_FALSE(fs::exists(moved));
    EXPECT_TRUE(fs::exists(kept));
    // The trash holds the file, with its info record.
    const fs::path trash = fs::path(std::getenv("XDG_DATA_HOME")) / "Trash";
    EXPECT_TRUE(fs::exists(trash / "files" / moved.filename()));
    EXPECT_TRUE(fs::exists(trash / "info" / (moved.filename().string() + ".trashinfo")));
    // The library lets go of the trashed file (the missing one is left to its own rescan).
    ASSERT_TRUE(wait_until([&] { return library.idle() && library.projection()->row_count() == 3; },
                           std::chrono::seconds(30)))
        << library.projection()->row_count();
    // The condition is never true, so this simply lets 300 ms pass. The count must still be 3
    // afterwards: the kept copy, the missing one that is still listed, and other.flac.
    services::testing::wait_until([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(library.projection()->row_count(), 3u);
    auto paths = library.catalog_track_paths(library.projection()->ids);
    ASSERT_TRUE(paths);
    for (const auto& p : *paths) EXPECT_NE(p, moved.string());
    // The group lost its trashed copy; two are left.
    ASSERT_EQ(controller.group_count(), 1);
    // These are the kept copy and the one that vanished: its move failed, so it stays in the
    // group.
    EXPECT_EQ(controller.model().groups()[0].copies.size(), 2u);
}

TEST(DuplicatesController, CopiesShowTheirCoverOnceItLands) {
    services::testing::app();
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    const fs::path music = data / "music";
    fs::create_directories(music / "copy");
    ASSERT_TRUE(make_song(music / "song.flac", "Song", "Band", "Album"));
    ASSERT_TRUE(make_song(music / "copy" / "song.flac", "Song", "Band", "Album"));
    services::testing::set_library_settings({music}, false, 0);
    services::Library library(services::CatalogueSetup{data / "db"});
    ASSERT_TRUE(wait_until([&] { return library.idle(); }, std::chrono::seconds(30)));
    library.catalog_rescan();
    ASSERT_TRUE(wait_until(
        [&] {
            return library.idle() && library.projection() && library.projection()->row_count() == 2;
        },
        std::chrono::seconds(30)));

    // Only the copy in the folder has art; fetches wait until the test lets
    // them run (the rows ask as soon as the scan ends), then land queued.
    const std::string with_art = (music / "copy" / "song.flac").string();
    // The thumbnail service gets its cache, its fetch and its ways of running jobs from the test,
    // so the test decides when a cover is fetched and what comes back.
    services::ThumbsDeps deps;
    auto db = library::open_thumbs_db(data / "thumbs.db");
    ASSERT_TRUE(db);
    deps.db = std::make_shared<library::ThumbCache>(std::move(*db));
    // Like fetches below, this is written through a reference held by the service, so both are
    // declared before it and outlive it.
    std::vector<std::string> asked;
    deps.fetch = [&](const services::ThumbDb&, const std::string& key,
                     const std::optional<services::RemoteItem>&) {
        asked.push_back(key);
        // The copy in the folder gets a plain red JPEG; for any other key the empty optional means
        // that there is no art.
        return key == with_art
                   ? std::optional(library::testing_support::make_image(48, 48, "JPG", 0xcc3333))
                   : std::nullopt;
    };
    // Background jobs are only collected here, so the test can look at the rows while covers are
    // asked for but not yet there.
    std::vector<std::function<void()>> fetches;
    deps.run_background = [&](std::function<void()> job) { fetches.push_back(std::move(job)); };
    // Delayed jobs are dropped, so nothing on a timer takes part in this test.
    deps.run_later = [](std::chrono::milliseconds, std::function<void()>) {};
    services::Thumbs thumbs(&library, std::move(deps));

    DuplicatesController controller(&library, &thumbs);
    // Has no thumbnail service but scans the same library, which shows that rows work without one.
    DuplicatesController bare(&library);
    for (DuplicatesController* c : {&controller, &bare}) {
        c->scan();
        ASSERT_TRUE(wait_until([&] { return c->scanned(); }));
        ASSERT_EQ(c->group_count(), 1);
    }
    // Maps each copy's path to the thumb of its row. Header rows have no copy and are skipped; for
    // the rest "copy" is an index into the group's copies, which is enough as there is just one
    // group. value() gives an invalid QVariant where a row has no thumb.
    auto covers = [](const DuplicatesController& c) {
        std::map<std::string, QVariant> out;  // by path
        const auto& copies = c.model().groups()[0].copies;
        for (const QVariant& row : c.rows()) {
            const QVariantMap m = row.toMap();
            if (m["header"].toBool()) continue;
            out[copies[m["copy"].toInt()].path.string()] = m.value("thumb");
        }
        return out;
    };
    // Asked for while loading: the icon shows for both.
    for (const auto& [path, thumb] : covers(controller)) EXPECT_FALSE(thumb.isValid()) << path;
    int redraws = 0;
    QObject::connect(&controller, &DuplicatesController::changed, [&] { ++redraws; });
    // exchange takes the waiting jobs and leaves an empty list behind, so a job that queues
    // another one does not change the vector being walked.
    for (auto& fetch : std::exchange(fetches, {})) fetch();
    // The covers land through the event loop and not inside fetch(), so the test waits until the
    // controller reports a change.
    ASSERT_TRUE(wait_until([&] { return redraws > 0; }));
    const auto landed = covers(controller);
    ASSERT_EQ(landed.size(), 2u);
    const QImage cover = landed.at(with_art).value<QImage>();
    ASSERT_FALSE(cover.isNull());
    // The picture's red is 0xcc, which is 204; the limit of 150 leaves room for what JPEG
    // compression does to the colour.
    EXPECT_GT(cover.pixelColor(cover.width() * 3 / 4, cover.height() / 2).red(), 150);
    EXPECT_FALSE(landed.at((music / "song.flac").string()).isValid());
    // Each path was fetched once, by the thumbnail service's own key.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{(music / "copy" / "song.flac").string(),
                                               (music / "song.flac").string()}));
    // Without the service every copy keeps the icon.
    for (const auto& [path, thumb] : covers(bare)) EXPECT_FALSE(thumb.isValid()) << path;
}

}  // namespace
}  // namespace zyv::duplicates
