// The whole road on real files: a catalogue opened on an empty data folder
// with one music root scans it, loads the projection, answers queries, and
// follows files added, changed, renamed and deleted under the watched root.

#include <gtest/gtest.h>

#include "i18n/locales.h"
#include "library/projection/visibility.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/library.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using library::testing_support::run_tool;
using library::testing_support::TempDir;
using testing::set_library_settings;
using testing::wait_until;

// Has ffmpeg synthesise a one-second tone, so no audio samples need to be kept with the tests. The
// file extension picks the format, and an existing output is overwritten. Callers assert the
// result, as later steps need the file.
bool make_flac(const fs::path& out, const std::string& title, const std::string& artist) {
    return run_tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                     "sine=frequency=440:duration=1", "-metadata", "title=" + title, "-metadata",
                     "artist=" + artist, "-metadata", "album=Road", out.string()});
}

library::TrackLocation local(const fs::path& p) {
    return {library::source_name("local"), p.string(), 0};
}

// Before the first load there is no projection. Counting that as 0 rows lets the waiting loops
// poll from the start.
std::uint64_t library_rows(const Library& lib) {
    auto p = lib.projection();
    return p ? library::visible_row_count(*p) : 0;
}

TEST(CatalogueScan, ScansLoadsAnswersAndFollowsTheWatchedFolder) {
    testing::app();
    i18n::select_locale(std::string("en-CA"));
    TempDir data;
    TempDir scratch;
    const fs::path music = data.path() / "music";
    fs::create_directories(music / "album");
    ASSERT_TRUE(make_flac(music / "album/one.flac", "One", "Band"));
    ASSERT_TRUE(make_flac(music / "album/two.flac", "Two", "Band"));
    ASSERT_TRUE(make_flac(music / "three.flac", "Three", "Other"));
    // The settings must be in place before the `Library` is built, since its constructor already
    // starts the scan of the configured root.
    set_library_settings({music}, true, 0);

    Library lib(CatalogueSetup{data.path() / "db"});
    std::vector<ScanEvent> scans;
    // Connecting after construction is early enough: the finish is reported later, once the test
    // waits.
    QObject::connect(&lib, &Library::scan_event, [&](ScanEvent e) { scans.push_back(e); });
    EXPECT_EQ(lib.status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib.idle(); }, std::chrono::seconds(30))) << *lib.status();
    EXPECT_EQ(lib.notice(), "3 tracks (3 indexed)");
    // One scan must report its end exactly once, without a further event for the load that
    // follows.
    EXPECT_EQ(scans, std::vector<ScanEvent>{ScanEvent::Finished});
    ASSERT_EQ(library_rows(lib), 3u);

    auto one = lib.catalog_read_track(local(music / "album/one.flac"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->second.title, "One");
    EXPECT_EQ(one->second.artist, "Band");
    const TrackId one_id = one->first;
    auto queue = lib.resolve_queue_items({one_id});
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1u);
    EXPECT_EQ(queue->front().path, (music / "album/one.flac").string());
    // The answers come back in the order of the questions, one slot each. "band" and "TWO" match
    // regardless of case; "Nobody" with "One" fails, because artist and title must both fit.
    auto matched = lib.catalog_match_artist_titles({{"band", "TWO"}, {"Nobody", "One"}});
    ASSERT_EQ(matched.size(), 2u);
    ASSERT_TRUE(matched[0]);
    EXPECT_EQ(matched[0]->first, (music / "album/two.flac").string());
    EXPECT_FALSE(matched[1]);

    // Changes made before the watcher runs could go unnoticed, so the file steps below start only
    // once it is on.
    ASSERT_TRUE(wait_until([&] { return lib.watching() == Watching::On; }));
    const auto timeout = std::chrono::seconds(15);

    // Added: made elsewhere and moved in, so the watcher sees one finished file.
    ASSERT_TRUE(make_flac(scratch / "four.flac", "Four", "Band"));
    fs::rename(scratch / "four.flac", music / "album/four.flac");
    // Being idle is not enough, as the library is also idle before the watcher has delivered
    // anything. The row count shows that the change has arrived.
    ASSERT_TRUE(wait_until([&] { return lib.idle() && library_rows(lib) == 4; }, timeout))
        << lib.notice();
    EXPECT_TRUE(lib.catalog_read_track(local(music / "album/four.flac")));

    // Changed: new tags written over the file.
    ASSERT_TRUE(make_flac(scratch / "two.flac", "Two Again", "Band"));
    fs::copy_file(scratch / "two.flac", music / "album/two.flac",
                  fs::copy_options::overwrite_existing);
    // The number of rows does not change here, so the wait looks for the new title instead.
    ASSERT_TRUE(wait_until(
        [&] {
            auto t = lib.catalog_track(local(music / "album/two.flac"));
            return lib.idle() && t && t->title == "Two Again";
        },
        timeout));
    EXPECT_EQ(library_rows(lib), 4u);

    // Renamed: the track keeps its id.
    fs::rename(music / "album/one.flac", music / "album/uno.flac");
    ASSERT_TRUE(wait_until(
        [&] {
            return lib.idle() &&
                   lib.lookup_entry_facts(local(music / "album/uno.flac")).has_value();
        },
        timeout));
    // The same id proves that the row was moved. A removal followed by a fresh insert would also
    // leave 4 rows, but would lose whatever is tied to the track.
    EXPECT_EQ(lib.lookup_entry_facts(local(music / "album/uno.flac")),
              std::optional<TrackId>(one_id));
    EXPECT_FALSE(lib.lookup_entry_facts(local(music / "album/one.flac")));
    EXPECT_EQ(library_rows(lib), 4u);
    EXPECT_TRUE(lib.notice().find("renamed") != std::string::npos) << lib.notice();

    // Deleted.
    fs::remove(music / "three.flac");
    ASSERT_TRUE(wait_until([&] { return lib.idle() && library_rows(lib) == 3; }, timeout));
    EXPECT_FALSE(lib.lookup_entry_facts(local(music / "three.flac")));
    // The renamed track must still have a row after the projection was rebuilt for the deletion.
    EXPECT_TRUE(lib.row_of().contains(one_id));
}

}  // namespace
}  // namespace zyv::services

namespace zyv::services {
namespace {

TEST(CatalogueScan, NewExclusionsApplyToTheNextScanAndAreStoredAsWritten) {
    testing::app();
    TempDir data;
    const fs::path music = data.path() / "music";
    fs::create_directories(music / "album");
    fs::create_directories(music / "Demos");
    ASSERT_TRUE(make_flac(music / "album/one.flac", "One", "Band"));
    ASSERT_TRUE(make_flac(music / "Demos/rough.flac", "Rough", "Band"));
    // With watching off, opening does not scan, so the test alone decides when each scan runs.
    set_library_settings({music}, false, 0);
    Library lib(CatalogueSetup{data.path() / "db"});
    ASSERT_TRUE(wait_until([&] { return lib.idle(); }, std::chrono::seconds(30)));
    lib.catalog_rescan();  // not watched: the opening only loads
    ASSERT_TRUE(
        wait_until([&] { return lib.idle() && library_rows(lib) == 2; }, std::chrono::seconds(30)));

    // "[unclosed" is not a complete pattern. It must still be stored exactly as typed, and must
    // not keep "Demos" beside it from working.
    lib.catalog_set_library_exclude({"Demos", "[unclosed"});
    EXPECT_EQ(core::load_settings().library_exclude,
              (std::vector<std::string>{"Demos", "[unclosed"}));
    EXPECT_EQ(library_rows(lib), 2u);  // nothing is rescanned by the change itself
    lib.catalog_rescan();
    // The count falls from 2 to 1 although rough.flac is still on disk: a rescan also removes
    // stored tracks that are now excluded.
    ASSERT_TRUE(
        wait_until([&] { return lib.idle() && library_rows(lib) == 1; }, std::chrono::seconds(30)));
    EXPECT_TRUE(lib.catalog_read_track(local(music / "album/one.flac")));
    EXPECT_FALSE(lib.catalog_read_track(local(music / "Demos/rough.flac")));
}

}  // namespace
}  // namespace zyv::services
