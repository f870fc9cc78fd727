// The catalogue object on a real library.db with a fake scanner: opening,
// the job gate, installing and patching, the folder-change intake, track
// queries, ratings and the clearing jobs.

#include <gtest/gtest.h>

#include <fstream>

#include "i18n/locales.h"
#include "i18n/messages.h"
#include "library/genre/genre_aliases.h"
#include "library/listens/history_writes.h"
#include "library/playlists/playlist_entries.h"
#include "library/playlists/playlist_records.h"
#include "library/projection/source_labels.h"
#include "library/projection/visibility.h"
#include "library/store/library_db.h"
#include "library/store/migration.h"
#include "library/support/library_fixture.h"
#include "playback/rt/realtime.h"
#include "services/catalogue/catalogue_support.h"
#include "services/catalogue/folder_watch.h"
#include "services/catalogue/library.h"
#include "services/catalogue/loading.h"
#include "services/catalogue/open_ahead.h"
#include "services/sources/sync_state.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;
using testing::set_library_settings;
using testing::wait_until;

/// Stores one row per audio file found below the folder, titled by its name.
base::Result<ScanReport> fake_scan(library::sqlite::Connection& c, const fs::path& folder,
                                   const library::LibraryExclude&, const ScanCallback& progress) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code keeps iteration from throwing. A folder that does not exist yields no files,
    // and the scan then ends as a success with nothing indexed.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (library::is_audio_file(it->path())) files.push_back(it->path());
    // Directory order is unspecified; sorting makes the order of progress calls and of new row ids
    // repeatable.
    std::sort(files.begin(), files.end());
    ScanReport report;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Progress is told before the file is stored, so a stop at file i leaves that file out of
        // the store and out of the count.
        if (!progress(i + 1, files.size(), files[i])) {
            report.stopped_early = true;
            break;
        }
        // A path already stored keeps its row and title, yet it still counts as indexed below.
        // Artist "a" and album "b" are the same for all files, so two files with one name look
        // like the same song.
        auto st = c.prepare(
            "INSERT OR IGNORE INTO tracks (source, path, sub, title, artist, album_artist, album, "
            "genre, year, "
            "disc_no, track_no, duration_ms, size, mtime) VALUES ('local', ?1, 0, ?2, 'a', '', "
            "'b', '', 0, 0, 0, "
            "1000, 1, 1)");
        if (!st) return base::fail(st.error());
        if (auto b = st->bind_all(files[i].string(), files[i].stem().string()); !b)
            return base::fail(b.error());
        if (auto r = st->run(); !r) return base::fail(r.error());
        ++report.indexed;
    }
    return report;
}

// Runs the real catalogue on a real database, with scanning, refreshing and rating writes replaced
// through ops_. A test that needs other behaviour changes ops_ before open(), because the
// functions are handed over when the catalogue is constructed.
class CatalogueJobs : public LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        testing::app();
        // Status texts and notices are compared word for word, so the language is fixed before
        // each test.
        i18n::select_locale(std::string("en-CA"));
        music_ = db_path().parent_path() / "music";
        fs::create_directories(music_);
        ops_.scan_folder = fake_scan;
        // Marks each row it touches with the title "refreshed", which lets a test see in the store
        // or the projection that a refresh got there. refreshes_ counts runs and not files, so
        // merged requests show up as one.
        ops_.refresh_files = [this](library::sqlite::Connection& c,
                                    const PathList& files) -> base::Result<std::uint64_t> {
            ++refreshes_;
            std::uint64_t n = 0;
            for (const auto& f : files) {
                auto st = c.prepare("UPDATE tracks SET title = 'refreshed' WHERE path = ?1");
                if (!st) return base::fail(st.error());
                if (auto b = st->bind(1, f.string()); !b) return base::fail(b.error());
                if (auto r = st->run(); !r) return base::fail(r.error());
                n += static_cast<std::uint64_t>(c.changes());
            }
            return n;
        };
        ops_.write_rating = [this](const fs::path& p, std::uint16_t,
                                   std::uint8_t r) -> base::Result<> {
            written_.emplace_back(p, r);
            return {};
        };
    }

    // The signals are connected after construction, so what the constructor itself emits is not
    // recorded. Passing false returns before the opening job has ended, for tests that check the
    // status during it.
    std::unique_ptr<Library> open(bool wait_idle = true) {
        auto lib = std::make_unique<Library>(CatalogueSetup{db_path().parent_path(), ops_});
        QObject::connect(lib.get(), &Library::library_event,
                         [this](LibraryEvent e) { events_.push_back(e); });
        QObject::connect(lib.get(), &Library::scan_event,
                         [this](ScanEvent e) { scans_.push_back(e); });
        if (wait_idle) {
            EXPECT_TRUE(wait_until([&] { return lib->idle(); }));
        }
        return lib;
    }
    void touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path music_;
    JobOps ops_;
    int refreshes_ = 0;
    std::vector<std::pair<fs::path, std::uint8_t>> written_;
    std::vector<LibraryEvent> events_;
    std::vector<ScanEvent> scans_;
};

TEST_F(CatalogueJobs, OpeningAnEmptyStoreLoadsAnEmptyProjection) {
    set_library_settings({}, false);
    auto lib = open(false);
    // No events have run since the constructor, so the opening job is still seen as running
    // whatever its thread has done.
    EXPECT_EQ(lib->status(), std::optional<std::string>("loading library..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    ASSERT_TRUE(lib->projection());
    EXPECT_EQ(lib->projection()->row_count(), 0u);
    // The generation counts installed projections: the opening load is the first. Later tests
    // compare it to tell a full reload from a patch.
    EXPECT_EQ(lib->generation(), 1u);
    EXPECT_TRUE(lib->order()->empty());
    EXPECT_EQ(lib->watching(), Watching::Off);
}

TEST_F(CatalogueJobs, OpeningSettlesNestedRootsAndGuessesOneFromTheStore) {
    set_library_settings({"/music", "/music/rock", "/other"}, false);
    auto lib = open();
    // "/music/rock" lies inside "/music" and would be scanned twice, so it is dropped, and the
    // settings are rewritten to match.
    EXPECT_EQ(lib->catalog_roots(), (std::vector<fs::path>{"/music", "/other"}));
    EXPECT_EQ(core::load_settings().library_roots, (std::vector<fs::path>{"/music", "/other"}));

    set_library_settings({}, false);
    add({.path = "/data/a/x.flac"});
    add({.path = "/data/b/y.flac"});
    auto guessed = open();
    // With no roots configured, the folder common to "/data/a" and "/data/b" is taken. It is only
    // a guess, so it serves this catalogue and is not written to the settings.
    EXPECT_EQ(guessed->catalog_roots(), std::vector<fs::path>{"/data"});
    EXPECT_TRUE(core::load_settings().library_roots.empty());
}

// A scan is due once the last one is a day, or 86,400 s, old. The test stays 10 s on either side
// of that: 86,390 s ago only loads and 86,410 s ago scans, with room for the time the test itself
// takes.
TEST_F(CatalogueJobs, AStaleLastScanStartsAScanOfTheRoots) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    touch(music_ / "one.flac");
    set_library_settings({music_}, true, now - 86'390);
    {
        auto lib = open(false);
        EXPECT_EQ(lib->status(), std::optional<std::string>("loading library..."));
        ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    }
    set_library_settings({music_}, true, now - 86'410);
    auto lib = open(false);
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->projection()->row_count(), 1u);
    EXPECT_NE(std::find(scans_.begin(), scans_.end(), ScanEvent::Finished), scans_.end());
    // The finished scan records its own time, so the next opening does not scan again.
    EXPECT_GE(core::load_settings().session.last_scan, now);
    EXPECT_EQ(lib->notice(), "1 track (1 indexed)");
}

TEST_F(CatalogueJobs, AFinishedScanIsOnDiskWhenItsFinishIsHeard) {
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    touch(music_ / "one.flac");
    // The second scan finds every file as stored: it keeps the projection.
    auto scans = std::make_shared<int>(0);
    // The counter is shared by pointer because the function is copied into the catalogue and
    // called from its job, while the test reads the count at the end.
    ops_.scan_folder = [scans](library::sqlite::Connection& c, const fs::path& folder,
                               const library::LibraryExclude& ex,
                               const ScanCallback& progress) -> base::Result<ScanReport> {
        if ((*scans)++ == 0) return fake_scan(c, folder, ex, progress);
        return ScanReport{};
    };
    set_library_settings({music_}, false, 0);
    auto lib = open();
    // What a view reads from the store as it hears each event of the scan.
    std::vector<std::pair<ScanEvent, std::int64_t>> heard;
    // Connected after open(), so only the rescans are heard. The settings are read inside the
    // handler, at the moment a view would read them.
    QObject::connect(lib.get(), &Library::scan_event, [&](ScanEvent e) {
        heard.emplace_back(e, core::load_settings().session.last_scan);
    });
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    ASSERT_EQ(heard.size(), 2u);
    // The start still sees the old time of 0 while the finish sees the new one: the time has to be
    // written before the finish is announced.
    EXPECT_EQ(heard[0], std::pair(ScanEvent::Started, std::int64_t{0}));
    EXPECT_EQ(heard[1].first, ScanEvent::Finished);
    EXPECT_GE(heard[1].second, before);
    // So does a rescan that changed nothing.
    set_library_settings({music_}, false, 0);
    heard.clear();
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].first, ScanEvent::Finished);
    EXPECT_GE(heard[1].second, before);
    // Both rescans reached the scanner. The second stored nothing, and the row from the first is
    // still there.
    EXPECT_EQ(*scans, 2);
    EXPECT_EQ(lib->projection()->row_count(), 1u);
}

TEST_F(CatalogueJobs, TheLastReportFollowsALanguageSwitchButALaterErrorStays) {
    touch(music_ / "one.flac");
    touch(music_ / "two.flac");
    set_library_settings({music_}, false);
    auto lib = open();
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    ASSERT_EQ(lib->notice(), "2 tracks (2 indexed)");
    // Counts how often views are told to redraw, beginning after the scan's own signals.
    int told = 0;
    QObject::connect(lib.get(), &Library::changed, [&] { ++told; });
    i18n::select_locale(std::string("de"));
    lib->follow_language();
    // The report is kept as a message with its numbers and put into words again, so "2 tracks" can
    // become "2 Titel" without another scan.
    EXPECT_EQ(lib->notice(), "2 Titel (2 indiziert)");
    EXPECT_EQ(told, 1);
    lib->follow_language();  // the same language again: nothing to tell
    EXPECT_EQ(told, 1);

    // A failed job's notice replaces the report and is no message.
    fs::remove(db_path());
    fs::create_directories(db_path());
    // A folder now stands where the database was, so the sync this starts cannot open its
    // connection and ends with an error notice.
    lib->catalog_folder_changes({{music_ / "one.flac"}, {}});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    const std::string error = lib->notice();
    ASSERT_TRUE(error.starts_with("library: ")) << error;
    const int before = told;
    i18n::select_locale(std::string("en-CA"));
    lib->follow_language();
    // An error is plain text with nothing to translate. Had the old report still been remembered,
    // the switch would have put it back over the error.
    EXPECT_EQ(lib->notice(), error);
    EXPECT_EQ(told, before);
}

// The labels are held by the name table, apart from the projection. Following the language has to
// update them there, and the unchanged generation at the end shows that no load did it instead.
TEST_F(CatalogueJobs, TheSourceLabelsFollowALanguageSwitchWithoutAReload) {
    set_library_settings({}, false);
    auto lib = open();
    struct Case {
        const char* source;
        const char* id;
    };
    const Case cases[] = {{"local", "metadata-source-local"},
                          {"radio", "metadata-source-radio"},
                          {"unknown", "metadata-source-unknown"}};
    const std::string english = i18n::tr("metadata-source-local");
    ASSERT_EQ(library::intern_name("local"), english);
    const auto generation = lib->generation();

    for (const char* language : {"de", "fr", "en-CA"}) {
        i18n::select_locale(std::string(language));
        lib->follow_language();
        for (const auto& c : cases)
            EXPECT_EQ(library::intern_name(c.source), i18n::tr(c.id))
                << language << " " << c.source;
        // Makes sure that the switch really changes a text; otherwise the comparisons above could
        // pass with labels that never moved. The last language in the list is the one the test
        // began with.
        if (std::string_view(language) == "de") {
            EXPECT_NE(library::intern_name("local"), english);
        }
    }
    // The labels came without loading the library again.
    EXPECT_EQ(lib->generation(), generation);
}

TEST_F(CatalogueJobs, AnUnopenableStoreLeavesAnIdleCatalogueWithANotice) {
    set_library_settings({}, false);
    fs::create_directories(music_ / "library.db");  // a folder where the file should be
    // Nothing is waited for: the failed opening is known when the constructor returns, and no job
    // has been started.
    Library lib(CatalogueSetup{music_, ops_});
    EXPECT_TRUE(lib.idle());
    EXPECT_FALSE(lib.store_open());
    EXPECT_TRUE(lib.notice().starts_with("library db: ")) << lib.notice();
}

TEST_F(CatalogueJobs, ACatalogueTakesTheConnectionOpenedAheadForItsOwnFile) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    touch(music_ / "one.flac");
    set_library_settings({music_}, true, now - 86'410);
    const fs::path fresh = music_.parent_path() / "fresh-data";
    fs::create_directories(fresh);
    // Opens the store for this folder before any catalogue exists. The connection waits for a
    // catalogue of the same file; one for another file opens its own.
    open_catalogue_ahead(fresh);
    ASSERT_TRUE(catalogue_waiting_ahead());
    {
        // Another file's catalogue leaves it waiting.
        auto other = open();
        EXPECT_TRUE(other->store_open());
        EXPECT_TRUE(catalogue_waiting_ahead());
    }
    set_library_settings({music_}, true, now - 86'410);  // the other one's scan is forgotten
    Library lib(CatalogueSetup{fresh, ops_});
    // Construction takes the waiting connection, so it cannot be handed out twice.
    EXPECT_FALSE(catalogue_waiting_ahead());
    EXPECT_TRUE(lib.store_open());
    EXPECT_EQ(lib.status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib.idle(); }));
    EXPECT_EQ(lib.projection()->row_count(), 1u);
    // Read through a separate connection, to show that the file opened ahead got the full current
    // schema on disk. A version that cannot be read becomes -1 and fails the comparison.
    auto conn = library::sqlite::Connection::open(fresh / "library.db", {});
    ASSERT_TRUE(conn);
    EXPECT_EQ(library::schema_version(*conn).value_or(-1), library::kLibrarySchemaVersion);
}

TEST_F(CatalogueJobs, AStoreThatCannotBeOpenedAheadGivesTheCatalogueItsNotice) {
    set_library_settings({}, false);
    const fs::path broken = music_.parent_path() / "broken-data";
    fs::create_directories(broken / "library.db");  // a folder where the file should be
    open_catalogue_ahead(broken);
    Library lib(CatalogueSetup{broken, ops_});
    // A failed opening is handed over like a good one: it is used up, and its error becomes this
    // catalogue's notice.
    EXPECT_FALSE(catalogue_waiting_ahead());
    EXPECT_FALSE(lib.store_open());
    EXPECT_TRUE(lib.notice().starts_with("library db: ")) << lib.notice();
}

// One job runs at a time. A job started meanwhile is dropped, while a reload asked for through
// catalog_refresh_or_defer() is remembered and runs once the gate is free.
TEST_F(CatalogueJobs, TheGateAdmitsOneJobAndDeferredReloadsFollow) {
    std::ofstream(music_ / "a.flac") << "x";  // a row for the scan to change
    set_library_settings({music_}, false);
    auto lib = open();
    ASSERT_TRUE(lib->idle());
    lib->catalog_rescan();
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    lib->catalog_start_job(LoadJob{});  // dropped
    lib->catalog_refresh_or_defer();
    EXPECT_TRUE(lib->reload_pending());
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    const auto before = lib->generation();
    // Being idle alone is not enough to wait for, because the deferred reload is a second job
    // after the scan's.
    ASSERT_TRUE(wait_until(
        [&] { return lib->idle() && !lib->reload_pending() && lib->generation() >= before + 2; }));
    // A third load would show here as before + 3, so the exact number also proves that the job
    // started directly was dropped and not queued.
    EXPECT_EQ(lib->generation(), before + 2);  // the scan's reload and the deferred one
}

TEST_F(CatalogueJobs, FilesWrittenOrRemovedWhileAJobRunsAreTakenUpAfterIt) {
    const auto kept = add({.path = (music_ / "kept.flac").string()});
    add({.path = (music_ / "gone.flac").string()});
    add({.path = (music_ / "both.flac").string()});
    touch(music_ / "new.flac");  // something for the scan to do
    set_library_settings({music_}, false);
    auto lib = open();
    lib->catalog_rescan();
    ASSERT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    // Two saves of one file and a removal arrive while the scan holds the gate.
    lib->catalog_files_written({music_ / "kept.flac", music_ / "both.flac"});
    lib->catalog_files_written({music_ / "kept.flac"});
    // "both.flac" is now waiting as written and as removed. The removal wins: the row must be gone
    // at the end and not brought back by the refresh.
    lib->catalog_remove_files({music_ / "gone.flac", music_ / "both.flac"});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(refreshes_, 1);  // one refresh of what was saved, after the removal
    EXPECT_EQ(
        text("SELECT title FROM tracks WHERE path = '" + (music_ / "kept.flac").string() + "'"),
        "refreshed");
    EXPECT_EQ(
        integer("SELECT COUNT(*) FROM tracks WHERE path IN ('" + (music_ / "gone.flac").string() +
                "', '" + (music_ / "both.flac").string() + "')"),
        0);
    // The projection is checked as well as the store, since a refresh that reached only the
    // database would leave views with the old title.
    ASSERT_TRUE(lib->row_of().contains(kept));
    EXPECT_EQ(library::arena_str(lib->projection()->titles, lib->row_of().at(kept)), "refreshed");
}

// A maintenance pass holds the same gate: a save made while it clears the
// listens is refreshed once it ends, with no other job to carry it.
TEST_F(CatalogueJobs, FilesWrittenWhileListensAreClearedAreTakenUpAfter) {
    const auto kept = add({.path = (music_ / "kept.flac").string()});
    set_library_settings({}, false);
    auto lib = open();
    lib->catalog_clear_listens(false);
    ASSERT_EQ(lib->status(), std::optional<std::string>("clearing listens..."));
    lib->catalog_files_written({music_ / "kept.flac"});
    // Waits for the refresh too: the end of the clearing alone does not show that the saved file
    // was taken up.
    ASSERT_TRUE(wait_until([&] { return lib->idle() && refreshes_ == 1; }));
    ASSERT_TRUE(lib->row_of().contains(kept));
    EXPECT_EQ(library::arena_str(lib->projection()->titles, lib->row_of().at(kept)), "refreshed");
}

TEST_F(CatalogueJobs, RescanWithoutRootsStartsNothing) {
    set_library_settings({}, false);
    auto lib = open();
    lib->catalog_rescan();
    // With no folder to scan, the gate is not taken at all, so the catalogue is idle straight
    // after the call.
    EXPECT_TRUE(lib->idle());
    EXPECT_EQ(lib->catalog_scan_progress(), std::nullopt);
}

// A patch never rewrites a row: it marks the old one dead and appends the new one. Dead rows take
// space until a full load, which replaces a patch once they make up a tenth of all rows.
TEST_F(CatalogueJobs, ARefreshPatchesUntilOneTenthOfTheRowsIsDead) {
    for (int i = 0; i < 10; ++i)
        add({.path = (music_ / ("t" + std::to_string(i) + ".flac")).string()});
    set_library_settings({}, false);
    auto lib = open();
    ASSERT_EQ(lib->projection()->row_count(), 10u);
    const auto generation = lib->generation();

    lib->catalog_files_written({music_ / "t3.flac"});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->generation(), generation);        // patched in place
    EXPECT_EQ(lib->projection()->row_count(), 11u);  // the new row appended, the old one dead
    EXPECT_EQ(lib->projection()->removed_count, 1u);
    // Track ids start at 1, so "t3.flac", the fourth row added, has id 4. row_of must lead to the
    // appended row and not to the dead one.
    const auto row = lib->row_of().at(4);
    EXPECT_EQ(library::arena_str(lib->projection()->titles, row), "refreshed");
    // The order lists live rows only: 11 rows less the dead one.
    EXPECT_EQ(lib->order()->size(), 10u);

    // 1 dead row of 11 is below a tenth; a second one reaches it.
    lib->catalog_files_written({music_ / "t4.flac"});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->generation(), generation);
    // The share is judged on the rows before the new patch: 1 of 11 is about 9 %, so this refresh
    // was still patched in. It leaves 2 of 12, about 17 %, and the next refresh loads everything.
    EXPECT_EQ(lib->projection()->removed_count, 2u);
    // 2 dead rows of 12 reach it.
    lib->catalog_files_written({music_ / "t5.flac"});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->generation(), generation + 1);  // full reload, no dead rows left
    EXPECT_EQ(lib->projection()->removed_count, 0u);
    EXPECT_EQ(lib->projection()->row_count(), 10u);
}

// A patch changes the projection in place, which is allowed only while the catalogue is its sole
// holder. A view that still holds the snapshot must not see rows change under it.
TEST_F(CatalogueJobs, AnotherHolderTurnsAPatchIntoARebuild) {
    const auto id = add({.path = (music_ / "a.flac").string()});
    set_library_settings({}, false);
    auto lib = open();
    auto held = lib->projection();
    ProjectionPatch patch;
    patch.removed_ids = {id};
    // False tells the caller to rebuild instead. Nothing may have been changed by then, as the
    // next two checks confirm.
    EXPECT_FALSE(lib->catalog_apply_patch(std::move(patch)));
    EXPECT_EQ(lib->projection(), held);
    EXPECT_EQ(held->removed_count, 0u);
    held.reset();

    ProjectionPatch again;
    // The same id twice must mark one row dead and count it once; a double count would bring the
    // full reload forward.
    again.removed_ids = {id, id};
    const auto order = lib->order();
    EXPECT_TRUE(lib->catalog_apply_patch(std::move(again)));
    EXPECT_EQ(lib->projection()->removed_count, 1u);
    EXPECT_FALSE(lib->row_of().contains(id));
    // A new order object tells holders of the old one that the rows changed. An empty patch
    // therefore has to keep the very same object.
    EXPECT_NE(lib->order(), order);
    EXPECT_TRUE(lib->order()->empty());

    const auto unchanged = lib->order();
    EXPECT_TRUE(lib->catalog_apply_patch(ProjectionPatch{}));
    EXPECT_EQ(lib->order(), unchanged);
}

// The program's own writes come back as folder changes. Those are dropped, while changes from
// elsewhere start a sync, or wait in the queue while one runs.
TEST_F(CatalogueJobs, WriteEchoesAreDroppedAndOtherChangesSync) {
    const auto id = add({.path = (music_ / "a.flac").string()});
    set_library_settings({music_}, false);
    auto lib = open();
    touch(music_ / "a.flac");
    // Writing the tag also records the file as written by the program, which is what lets the
    // report about "a.flac" further down be dropped.
    lib->catalog_edit_track({library::source_name("local"), (music_ / "a.flac").string(), 0},
                            {library::FieldEdit{{library::TagFieldKind::Title}, "Edited"}});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE title = 'refreshed' AND id = " +
                      std::to_string(id)),
              1);
    const int refreshes = refreshes_;

    lib->catalog_folder_changes({{music_ / "a.flac"}, {}});
    EXPECT_TRUE(lib->idle());
    EXPECT_EQ(lib->pending_change_count(), 0u);

    fs::remove(music_ / "a.flac");
    // The path is listed twice but makes one sync, which takes the gate at once, so the next
    // report can only be queued.
    lib->catalog_folder_changes({{music_ / "b.flac", music_ / "b.flac"}, {}});
    EXPECT_EQ(lib->status(), std::optional<std::string>("syncing..."));
    lib->catalog_folder_changes(
        {{music_ / "c.flac"}, {{music_ / "x", music_ / "y"}, {music_ / "x", music_ / "y"}}});
    EXPECT_EQ(lib->pending_change_count(), 3u);  // one path, the rename twice
    scans_.clear();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // "b.flac" and "c.flac" do not exist on disk, so the syncs have no file to read.
    EXPECT_EQ(refreshes_, refreshes);  // gone files are forgotten, not read
    // The first sync hands over straight to the second, so only the last is announced.
    EXPECT_EQ(std::count(scans_.begin(), scans_.end(), ScanEvent::Synced), 1);
}

TEST_F(CatalogueJobs, AFailedSyncQueuesItsChangesAgain) {
    set_library_settings({music_}, false);
    auto lib = open();
    fs::remove(db_path());
    fs::create_directories(db_path());  // the job's connection cannot open
    lib->catalog_folder_changes({{music_ / "a.flac"}, {}});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_TRUE(lib->notice().starts_with("library: ")) << lib->notice();
    // The change is back in the queue and not lost with the failed job, so a later sync can still
    // take it up. No scan event may claim that the library was synced.
    EXPECT_EQ(lib->pending_change_count(), 1u);
    EXPECT_TRUE(scans_.empty());
}

TEST_F(CatalogueJobs, QueueItemsKeepOrderAndSkipPlaceholders) {
    const auto a = add({.path = "/m/a.flac"});
    const auto b = add({.path = "/m/b.flac"});
    const auto unknown = add({.source = "unknown", .path = "u"});
    const auto cue = add({.path = "/m/c.flac", .sub = 2});
    set_library_settings({}, false);
    auto lib = open();
    // The result follows the ids given, repeats included. The id 9999 has no row and the "unknown"
    // track has no file to play, so six ids give the four items a, b, a and the cue track.
    auto items = lib->resolve_queue_items({a, b, a, 9999, unknown, cue});
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 4u);
    EXPECT_EQ((*items)[0].path, "/m/a.flac");
    EXPECT_EQ((*items)[1].path, "/m/b.flac");
    EXPECT_EQ((*items)[2].path, "/m/a.flac");
    EXPECT_EQ((*items)[3].sub, 2);
    // Unlike the queue, a plain lookup of locations does return the placeholder.
    auto all = lib->catalog_track_locations({unknown});
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 1u);

    // Filtering takes out placeholders only. The id 4242 has no row at all and passes through, so
    // callers cannot rely on this call to check that a track exists.
    EXPECT_EQ(lib->catalog_filter_ids({a, unknown, 4242}), (std::vector<TrackId>{a, 4242}));
    auto read = lib->catalog_read_track({library::source_name("local"), "/m/a.flac", 0});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->first, a);
    EXPECT_EQ(read->second.title, "t");
    // The path exists, but only with sub 2: the sub number is part of a track's identity.
    EXPECT_FALSE(lib->catalog_read_track({library::source_name("local"), "/m/c.flac", 3}));
}

TEST_F(CatalogueJobs, RatingsChangeTheProjectionAndAreWrittenOnce) {
    const auto a = add({.path = (music_ / "a.flac").string()});
    const auto unknown = add({.source = "unknown", .path = "u"});
    set_library_settings({}, false);
    auto lib = open();
    events_.clear();
    // A placeholder has no file to write a rating to, so the call changes and announces nothing.
    lib->catalog_set_rating(unknown, 5);
    EXPECT_TRUE(events_.empty());
    lib->catalog_set_rating(a, 30);
    // The second rating replaces the first while it still waits, so the file is written once, with
    // 45, and never with 30.
    lib->catalog_set_rating(a, 45);
    EXPECT_EQ(lib->pending_ratings().size(), 1u);
    // The new rating shows at once, before any write. The placeholder is left out of the answer
    // and not given as 0.
    EXPECT_EQ(lib->catalog_ratings_of({a, unknown}),
              (std::unordered_map<TrackId, std::uint8_t>{{a, 45}}));
    ASSERT_TRUE(wait_until([&] { return lib->pending_ratings().empty() && !written_.empty(); }));
    EXPECT_EQ(written_, (std::vector<std::pair<fs::path, std::uint8_t>>{{music_ / "a.flac", 45}}));
    EXPECT_EQ(integer("SELECT rating FROM tracks WHERE id = " + std::to_string(a)), 45);
}

TEST_F(CatalogueJobs, PlayCountsRiseInPlaceAndReloadFromTheStore) {
    const auto a = add({.path = "/m/a.flac"});
    set_library_settings({}, false);
    auto lib = open();
    events_.clear();
    lib->catalog_listen_recorded(777, false);
    EXPECT_TRUE(events_.empty());
    // Raises the count in memory only and writes nothing to the store.
    lib->catalog_bump_plays(a);
    EXPECT_EQ(lib->catalog_play_counts_of({a}).at(a), 1u);
    // This adds a play and then reads all counts from the store again. The memory has gone from 0
    // to 1 to 2 by then, but the store has no listens, so the reload sets 0.
    lib->catalog_listen_recorded(a, true);  // the store holds no listen: the reload sets 0
    // The first event is from the direct bump. The other three come from the recorded listen, in
    // this order: count raised, counts reloaded, playlists changed.
    EXPECT_EQ(events_, (std::vector<LibraryEvent>{
                           LibraryEvent::PlayCountBumped, LibraryEvent::PlayCountBumped,
                           LibraryEvent::PlayCountsReloaded, LibraryEvent::PlaylistsChanged}));
    EXPECT_EQ(lib->catalog_play_counts_of({a}).at(a), 0u);
}

TEST_F(CatalogueJobs, ClearingTemposReloadsAndAClearWhileBusyIsIgnored) {
    // Only the tempo with a source mark counts as measured. The other one counts as tagged and has
    // to survive the clearing.
    add({.path = "/m/a.flac", .extra = "bpm = 120, bpm_source = 1"});
    add({.path = "/m/b.flac", .extra = "bpm = 90"});
    set_library_settings({music_}, false);
    auto lib = open();
    lib->catalog_rescan();
    // The scan holds the gate, and a clearing is not deferred as a reload would be: the measured
    // tempo is still there after the scan.
    lib->catalog_clear_tempos();
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->catalog_tempo_coverage().measured, 1u);

    const auto generation = lib->generation();
    lib->catalog_clear_tempos();
    EXPECT_EQ(lib->status(), std::optional<std::string>("clearing tempos..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle() && lib->generation() > generation; }));
    EXPECT_EQ(lib->catalog_tempo_coverage().measured, 0u);
    EXPECT_EQ(lib->catalog_tempo_coverage().tagged, 1u);
}

TEST_F(CatalogueJobs, RootsAddAndRemoveByComponents) {
    // Adding the parent folder makes both roots redundant, so it replaces them. Paths are compared
    // by whole components, never as text.
    set_library_settings({music_ / "jazz", music_ / "rock"}, false);
    auto lib = open();
    lib->catalog_add_root(music_);
    EXPECT_EQ(lib->catalog_roots(), std::vector<fs::path>{music_});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(std::count(scans_.begin(), scans_.end(), ScanEvent::Finished),
              1);  // the roots are exactly it
    scans_.clear();
    // Sets the last scan back to 0, so that the check below can tell whether the scan of the
    // subfolder recorded a time.
    set_library_settings({music_}, false, 0);
    lib->catalog_add_root(music_ / "jazz");
    EXPECT_EQ(lib->catalog_roots(), std::vector<fs::path>{music_});
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // A scan of a folder inside the roots records the scan but is no full scan.
    EXPECT_EQ(scans_, std::vector<ScanEvent>{ScanEvent::Started});
    EXPECT_GT(core::load_settings().session.last_scan, 0);
    lib->catalog_remove_root("/not/a/root");
    EXPECT_TRUE(lib->idle());
    // The trailing slash has no part in the comparison, so this still names the root.
    lib->catalog_remove_root(music_.string() + "/");
    EXPECT_EQ(lib->status(), std::optional<std::string>("removing..."));
    // The root is gone from the list at once, while its tracks are removed by the job that has
    // just started.
    EXPECT_TRUE(lib->catalog_roots().empty());
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_TRUE(core::load_settings().library_roots.empty());
}

// A folder copied to a new place, the copy added first and the old folder
// removed after: the playlist entries and plays that named the old folder's
// tracks go to the copies once the removal ends, not at some later scan.
TEST_F(CatalogueJobs, RemovingAFolderTakesItsEntriesAndPlaysToTheSameSongsElsewhere) {
    const fs::path old_folder = music_ / "old", copy = music_ / "copy";
    fs::create_directories(old_folder);
    fs::create_directories(copy);
    // Both folders get the same two file names, and the scanner takes titles from names. The
    // copies thus agree with the originals in title, artist and album, by which they can be
    // matched.
    for (const fs::path& folder : {old_folder, copy}) {
        touch(folder / "Cinder.flac");
        touch(folder / "Brook.flac");
    }
    set_library_settings({old_folder, copy}, false);
    auto lib = open();
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    ASSERT_EQ(integer("SELECT COUNT(*) FROM tracks"), 4);
    // Looks an id up by path when called, as the ids exist only after the scan. The ids of the old
    // files are read before the removal deletes their rows.
    const auto id_in = [&](const fs::path& file) {
        return integer("SELECT id FROM tracks WHERE path = '" + file.string() + "'");
    };
    auto list = library::create_playlist(conn(), "Evening Mix", 1);
    ASSERT_TRUE(list);
    const std::int64_t ids[] = {id_in(old_folder / "Cinder.flac"),
                                id_in(old_folder / "Brook.flac")};
    ASSERT_TRUE(library::add_to_playlist(conn(), *list, ids, 2));
    ASSERT_TRUE(library::record_listen(
        conn(), {"Cinder", "a", "b", "", (old_folder / "Cinder.flac").string(), ids[0], 1000}));

    lib->catalog_remove_root(old_folder);
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // Joins id and path of the entries in list order, so one comparison shows that both columns
    // moved to the copies and that Cinder still comes before Brook.
    EXPECT_EQ(text("SELECT group_concat(track_id || ' ' || path, ', ') FROM "
                   "(SELECT track_id, path FROM playlist_tracks ORDER BY position)"),
              std::to_string(id_in(copy / "Cinder.flac")) + " " + (copy / "Cinder.flac").string() +
                  ", " + std::to_string(id_in(copy / "Brook.flac")) + " " +
                  (copy / "Brook.flac").string());
    EXPECT_EQ(integer("SELECT track_id FROM listens"), id_in(copy / "Cinder.flac"));
}

TEST_F(CatalogueJobs, TracksAppearWhileAScanRunsAndAStopEndsIt) {
    touch(music_ / "a.flac");
    touch(music_ / "b.flac");
    // Stores the first file, then waits for the stop before the second.
    ops_.scan_folder = [](library::sqlite::Connection& c, const fs::path& folder,
                          const library::LibraryExclude& ex,
                          const ScanCallback& progress) -> base::Result<ScanReport> {
        ScanReport report;
        if (!progress(1, 2, folder / "a.flac")) return report;
        // Committed while the scan is still running, so a reload on another connection can already
        // read the row.
        auto r = c.exec(
            "INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
            "year, "
            "disc_no, track_no, duration_ms, size, mtime) VALUES ('local', '/m/a.flac', 0, 'a', "
            "'a', '', "
            "'b', '', 0, 0, 0, 1, 1, 1)");
        if (!r) return base::fail(r.error());
        report.indexed = 1;
        // Asks again every 10 ms whether to go on, as a scanner does between files. The 500 rounds
        // end the scan after about 5 s even if no stop arrives, so a failing test cannot hang.
        for (int i = 0; i < 500; ++i) {
            if (!progress(1, 2, folder / "a.flac")) {
                report.stopped_early = true;
                return report;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        (void)ex;
        return report;
    };
    set_library_settings({music_}, false, 0);
    auto lib = open();
    lib->catalog_rescan();
    ASSERT_TRUE(
        wait_until([&] { return lib->status() == std::optional<std::string>("scanning 1/2"); }));
    // During a scan the notice shows the file being read.
    EXPECT_EQ(lib->notice(), (music_ / "a.flac").string());
    auto snapshot = lib->catalog_scan_progress();
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->done, 1u);
    EXPECT_EQ(snapshot->total, 2u);
    // The periodic reload installs what the scan stored so far.
    ASSERT_TRUE(wait_until([&] { return lib->projection() && lib->projection()->row_count() == 1; },
                           std::chrono::milliseconds(3000)));
    EXPECT_FALSE(lib->idle());
    lib->catalog_stop_scan();
    // The stop is only a request. The status changes at once, but the gate stays taken until the
    // scanner next asks and returns.
    EXPECT_EQ(lib->status(), std::optional<std::string>("stopping..."));
    EXPECT_TRUE(lib->catalog_scan_progress()->stopping);
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->notice(), "1 track (1 indexed, stopped early)");
    // A stopped scan has not seen every file. It must neither record a scan time, which would put
    // off the next one, nor announce a finish.
    EXPECT_EQ(core::load_settings().session.last_scan, 0);
    EXPECT_EQ(std::count(scans_.begin(), scans_.end(), ScanEvent::Finished), 0);
    EXPECT_EQ(lib->catalog_scan_progress(), std::nullopt);
}

TEST_F(CatalogueJobs, AScansWholeResultIsSearchableBeforeTheUiThreadHearsOfIt) {
    touch(music_ / "a.flac");
    touch(music_ / "b.flac");
    set_library_settings({music_}, false, 0);
    auto lib = open();
    // The shelf hands the newest projection to readers on any thread, unlike projection(), which
    // changes only when this thread handles the job's end.
    const auto shelf = lib->shelf();
    ASSERT_EQ(shelf->take()->row_count(), 0u);
    lib->catalog_rescan();
    // This thread runs no events, as a UI thread making a window: the job's
    // end waits in its queue, yet readers on other threads find the tracks.
    std::shared_ptr<const library::Projection> seen;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Yields without running events, which is the point of the test: wait_until() would deliver
    // the job's end and hide the difference.
    while (std::chrono::steady_clock::now() < limit) {
        seen = shelf->take();
        if (seen && seen->row_count() == 2) break;
        std::this_thread::yield();
    }
    ASSERT_TRUE(seen && seen->row_count() == 2);
    // The result is readable from the shelf, yet for this thread the job has not ended and the old
    // projection is still installed.
    EXPECT_FALSE(lib->idle());
    EXPECT_EQ(lib->projection()->row_count(), 0u);
    // The views then get that very snapshot, and the shelf keeps it.
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // The same object and not an equal copy: the load is done once and shared.
    EXPECT_EQ(lib->projection().get(), seen.get());
    EXPECT_EQ(shelf->take().get(), seen.get());
    EXPECT_EQ(lib->notice(), "2 tracks (2 indexed)");
}

// The repairs after a scan can change rows (an unknown track's listens moved
// onto the file the scan found, the unknown track gone): the projection
// installed then is read after them, not before.
TEST_F(CatalogueJobs, ATrackTheRepairsAfterAScanRemoveIsNotInTheProjection) {
    // Title "song" and artist "a" are what the scanner stores for "song.flac", so the repair can
    // tell that both are one song and move the three listens over.
    const auto unknown = add({.source = "unknown", .path = "x", .title = "song", .artist = "a"});
    for (const int at : {100, 200, 300})
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
            "VALUES (" +
            std::to_string(unknown) + ", " + std::to_string(at) + ", '', '', '', '', '', '')");
    touch(music_ / "song.flac");
    set_library_settings({music_}, false, 0);
    auto lib = open();
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source = 'unknown'"), 0)
        << "the repair ran";
    const auto p = lib->projection();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->row_count(), 1u) << "the found track alone";
    // Only a load made after the repair shows the found track with all three plays; an earlier one
    // would give it 0 and still hold the placeholder.
    EXPECT_EQ(lib->catalog_play_counts_of({p->ids[0]}).at(p->ids[0]), 3u);
}

// Rows can be loaded and still not belong to the library. Each row added here stands for one case:
// a local file, a source that is not configured, a collection member, a saved track and a
// placeholder.
TEST_F(CatalogueJobs, LoadingHidesUnconfiguredSourcesAndRootOnlyMembers) {
    const auto local = add({.path = "/m/a.flac"});
    const auto remote = add({.source = "subsonic:0123456789abcdef", .path = "s1"});
    const auto member = add({.source = "plugin:tube", .path = "v1"});
    const auto saved = add({.source = "plugin:tube", .path = "v2"});
    add({.source = "unknown", .path = "u"});
    sql("INSERT INTO source_members (source, collection, path, position) VALUES ('plugin:tube', "
        "'', 'v1', 0)");
    sql("INSERT INTO source_saved (source, path, saved_at) VALUES ('plugin:tube', 'v2', 1)");
    // "v1" is a member that nobody saved, so it is the one id returned; "v2" is saved and has no
    // membership row.
    auto root_only = root_only_member_ids(conn());
    ASSERT_TRUE(root_only);
    EXPECT_EQ(*root_only, std::vector<TrackId>{member});
    set_library_settings({}, false);
    auto loaded = load_library(db_path());
    ASSERT_TRUE(loaded);
    const auto& p = loaded->projection;
    ASSERT_EQ(p.row_count(), 4u);  // the placeholder is not loaded
    auto row = [&](TrackId id) { return loaded->row_of.at(id); };
    EXPECT_EQ(p.in_library[row(local)], 1);
    EXPECT_EQ(p.in_library[row(remote)], 0);
    EXPECT_EQ(p.in_library[row(member)], 0);
    EXPECT_TRUE(library::flag_at(p.unlisted, row(member)));
    EXPECT_TRUE(p.saved_rows.contains(row(saved)));
    // Albums are built from rows in the library, so the local file is the only one listed.
    EXPECT_EQ(loaded->album_order, std::vector<RowIndex>{row(local)});
}

TEST_F(CatalogueJobs, TheWatchBudgetDecidesWhetherTheLibraryIsWatched) {
    // The two tracks lie in two folders, which is over a budget of 1 and within a budget of 2.
    add({.path = (music_ / "a.flac").string()});
    add({.path = "/elsewhere/b.flac"});
    std::vector<std::string> logged;
    base::set_log_sink([&](const base::LogRecord& r) { logged.emplace_back(r.text); });
    auto over = make_folder_watcher(db_path(), {music_}, 1, {});
    // The sink writes to a local vector, so it is taken away before the checks and cannot outlive
    // it.
    base::set_log_sink({});
    EXPECT_FALSE(over.watcher);
    EXPECT_TRUE(over.over_budget);
    // The settings page says why the library is not watched; the log stays quiet.
    EXPECT_EQ(logged, std::vector<std::string>{});
    // The missing root does not make the set-up fail; it is passed over, and one folder is
    // watched.
    auto fits = make_folder_watcher(db_path(), {music_, music_ / "missing"}, 2, {});
    ASSERT_TRUE(fits.watcher);
    EXPECT_FALSE(fits.over_budget);
    EXPECT_EQ(fits.watcher->watcher->watched_folders(), 1u);
    // The folders cannot be counted when the store cannot be read. In that case the budget does
    // not stop the watcher, even at 0.
    auto unreadable = make_folder_watcher(music_ / "no-such-dir" / "library.db", {music_}, 0, {});
    EXPECT_TRUE(unreadable.watcher);
}

TEST_F(CatalogueJobs, SwitchingWatchingOffDropsTheWatcherAndThePendingChanges) {
    // A last scan far in the future keeps opening from finding a scan due, so only the watching is
    // under test.
    set_library_settings({music_}, true, std::numeric_limits<std::int64_t>::max() / 2);
    auto lib = open();
    ASSERT_TRUE(wait_until([&] { return lib->watching() == Watching::On; }));
    EXPECT_EQ(lib->watching_status(), "watching: on");
    // Switching off takes effect within the call and is saved. Switching on is set up in the
    // background, which is why the test waits for it.
    lib->catalog_set_watch_library(false);
    EXPECT_EQ(lib->watching(), Watching::Off);
    EXPECT_EQ(lib->watching_status(), "watching: off");
    EXPECT_FALSE(core::load_settings().watch_library);
    lib->catalog_set_watch_library(true);
    ASSERT_TRUE(wait_until([&] { return lib->watching() == Watching::On; }));
}

// Whether a watcher's thread ("zyv-watch") runs in this program.
bool watching_thread() {
    // Linux lists the threads of a process below /proc/self/task with their names, so the check
    // needs no access to the catalogue.
    return playback::find_task_by_name("/proc/self/task", "zyv-watch").has_value();
}

// A set-up still on its way when the catalogue goes used to leave its
// watcher, thread and all, in the catalogue's mail for the rest of the run.
TEST_F(CatalogueJobs, ACatalogueGoneBeforeItsWatchLandsTakesTheWatcherWithIt) {
    set_library_settings({music_}, true, std::numeric_limits<std::int64_t>::max() / 2);
    // A thread left by an earlier test would make the last check meaningless, so the test begins
    // by ruling that out.
    ASSERT_FALSE(watching_thread());
    {
        auto lib = open();
        ASSERT_TRUE(wait_until([&] { return lib->watching() == Watching::On; }));
        // No events run between this call and the end of the block, so the catalogue is destroyed
        // while the result of the set-up is still on its way.
        lib->catalog_set_watch_library(true);  // a new set-up, not yet landed
    }
    // A joined thread can linger in /proc for a moment after the join.
    EXPECT_TRUE(wait_until([] { return !watching_thread(); }, std::chrono::seconds(5)));
}

TEST_F(CatalogueJobs, OpeningForgetsRowsOfSourcesNoLongerConfigured) {
    add({.source = "subsonic:0123456789abcdef", .path = "s1"});
    const auto kept = add({.source = "plugin:tube", .path = "v1"});
    set_library_settings({}, false);
    // The saved account names another source than the row's; with no
    // account saved at all, Subsonic rows would stay.
    core::update_settings([](core::Settings& s) {
        s.accounts.plugins.clear();
        // The plugin's id gives the source "plugin:tube", so the rows of that source count as
        // configured and must stay.
        core::PluginRecord tube;
        tube.id = "tube";
        s.accounts.plugins.push_back(tube);
        core::SubsonicAccount server;
        server.url = "https://music.example";
        server.user = "me";
        s.accounts.subsonic_servers = {server};
    });
    // The pass runs once a process; an earlier opening here took that turn.
    sources::detail::startup_prune_done() = false;
    auto lib = open();
    // Forgetting happens during opening: the rows are gone without any scan or call from the test.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE source LIKE 'subsonic:%'"), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE id = " + std::to_string(kept)), 1);
    // The settings outlive the fixture's catalogue, so the accounts are taken out again for the
    // tests that follow.
    core::update_settings([](core::Settings& s) {
        s.accounts.plugins.clear();
        s.accounts.subsonic_servers.clear();
    });
}

TEST_F(CatalogueJobs, APickedFolderBecomesARootAndACancelChangesNothing) {
    set_library_settings({}, false);
    auto lib = open();
    // The picker gets a function to call with its answer. An empty answer means that the user
    // cancelled.
    lib->catalog_pick_root([](auto answer) { answer(std::nullopt); });
    EXPECT_TRUE(lib->catalog_roots().empty());
    std::function<void(std::optional<fs::path>)> later;
    // Keeps the answer function for later, as a folder dialog does that returns at once and
    // reports when the user is done.
    lib->catalog_pick_root([&](auto answer) { later = answer; });
    later(music_);
    EXPECT_EQ(lib->catalog_roots(), std::vector<fs::path>{music_});
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    lib->catalog_pick_root([&](auto answer) { later = answer; });
    // The dialog can stay open longer than the catalogue lives, so the answer function has to
    // notice that its catalogue is gone.
    lib.reset();
    later(music_ / "gone");  // the catalogue is gone: nothing happens
}

TEST_F(CatalogueJobs, MergingGenresWhileAScanRunsDefersTheReload) {
    add({.path = "/m/a.flac", .extra = "genre = 'Hip Hop'"});
    // The scan does nothing but hold the gate for 300 ms, long enough for the merge to arrive
    // while it runs.
    ops_.scan_folder = [](library::sqlite::Connection&, const fs::path&,
                          const library::LibraryExclude&,
                          const ScanCallback&) -> base::Result<ScanReport> {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return ScanReport{};
    };
    set_library_settings({music_}, false);
    auto lib = open();
    lib->catalog_rescan();
    lib->catalog_merge_genres({"Hip Hop", "hip hop"}, "Hip-Hop");
    EXPECT_TRUE(lib->reload_pending());
    // The alias works at once even though the projection still shows the old genre; only the
    // reload has to wait for the scan.
    EXPECT_EQ(library::canonical_genre("Hip Hop"), "Hip-Hop");
    EXPECT_EQ(lib->status(), std::optional<std::string>("scanning..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle() && !lib->reload_pending(); }));
    // The merged name is found without regard to case: it was stored as "Hip-Hop".
    lib->catalog_unmerge_genre("hip-hop");
    EXPECT_EQ(library::canonical_genre("Hip Hop"), "Hip Hop");  // no alias any more
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
}

TEST_F(CatalogueJobs, ClearingImportedListensLeavesThePlayCountsOfOwnPlays) {
    const auto a = add({.path = "/m/a.flac"});
    // Two plays of one track that differ in their origin. Only the second is counted as imported,
    // which is the second number of the totals.
    sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
        "VALUES (" +
        std::to_string(a) + ", 1, '', '', '', '', '', ''), (" + std::to_string(a) +
        ", 2, '', '', '', '', '', 'lastfm')");
    set_library_settings({}, false);
    auto lib = open();
    EXPECT_EQ(lib->catalog_play_counts_of({a}).at(a), 2u);
    EXPECT_EQ(lib->catalog_listen_totals(), (std::pair<std::int64_t, std::int64_t>{2, 1}));
    const auto generation = lib->generation();
    lib->catalog_clear_listens(false);
    EXPECT_EQ(lib->status(), std::optional<std::string>("clearing listens..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    EXPECT_EQ(lib->notice(), "cleared 1 listens");
    // Counts are read again after the clearing, so the track keeps the play that was its own.
    EXPECT_EQ(lib->catalog_play_counts_of({a}).at(a), 1u);
    EXPECT_EQ(lib->generation(), generation);  // counted in place, no reload
    EXPECT_EQ(lib->catalog_listen_totals(), (std::pair<std::int64_t, std::int64_t>{1, 0}));
}

TEST_F(CatalogueJobs, AFailedRatingWriteIsShownAndTheWriterGoesOn) {
    const auto a = add({.path = (music_ / "a.flac").string()});
    const auto b = add({.path = (music_ / "b.flac").string()});
    ops_.write_rating = [this](const fs::path& p, std::uint16_t, std::uint8_t r) -> base::Result<> {
        written_.emplace_back(p, r);
        // The attempt is recorded before it fails, so written_ shows that both files were tried.
        if (p.filename() == "a.flac") return base::fail("read-only file");
        return {};
    };
    set_library_settings({}, false);
    auto lib = open();
    lib->catalog_set_rating(a, 20);
    // Queued behind the write that fails: it must still be carried out, so one bad file cannot
    // block the ratings after it.
    lib->catalog_set_rating(b, 40);
    // The failure's notice comes back to the UI thread after the writes.
    ASSERT_TRUE(wait_until([&] {
        return written_.size() == 2 && lib->pending_ratings().empty() &&
               lib->notice().starts_with("rating: ");
    }));
    EXPECT_EQ(lib->notice(), "rating: " + (music_ / "a.flac").string() + ": read-only file");
    // A failed file write does not undo the rating in the library; the two differ until it is
    // written again.
    EXPECT_EQ(lib->catalog_ratings_of({a}).at(a), 20);  // the library keeps it
}

TEST_F(CatalogueJobs, AnEmptyStoreIsNotInstalledWhileTheScanFindsNothing) {
    ops_.scan_folder = [](library::sqlite::Connection&, const fs::path&,
                          const library::LibraryExclude&,
                          const ScanCallback&) -> base::Result<ScanReport> {
        // Long enough for the periodic reload to come due while the scan still runs. Nothing has
        // been stored by then, so installing a projection would only redraw an empty library.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        return ScanReport{};
    };
    set_library_settings({music_}, false);
    auto lib = open();
    const auto generation = lib->generation();
    lib->catalog_rescan();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // The periodic reload waited for the scan: only the scan's own full load.
    EXPECT_EQ(lib->generation(), generation + 1);
}

// Even when nothing changed, the scan ends in one complete load within its own job, so views see a
// single start and end and never a second "loading library..." phase.
TEST_F(CatalogueJobs, ARescanThatFindsEveryFileUnchangedEndsWithOneFullLoad) {
    add({.path = (music_ / "a.flac").string()});
    ops_.scan_folder = [](library::sqlite::Connection&, const fs::path& folder,
                          const library::LibraryExclude&,
                          const ScanCallback& progress) -> base::Result<ScanReport> {
        (void)progress(1, 1, folder / "a.flac");
        return ScanReport{.unchanged = 1};
    };
    set_library_settings({music_}, false);
    // A view that holds the projection, as the window's do, and one that does not.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held by a view" : "held by nobody");
        auto lib = open();
        ASSERT_EQ(lib->projection()->row_count(), 1u);
        // Holding the snapshot rules out changing it in place. The outcome has to be the same
        // either way, which is why both cases expect the same numbers.
        const auto view = held ? lib->projection() : nullptr;
        const auto generation = lib->generation();
        std::vector<std::string> statuses;
        // Notes each status as it changes and leaves out repeats, so a short loading phase between
        // two waits would still be caught.
        QObject::connect(lib.get(), &Library::changed, [&] {
            if (lib->status() && (statuses.empty() || statuses.back() != *lib->status()))
                statuses.push_back(*lib->status());
        });
        events_.clear();
        lib->catalog_rescan();
        ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
        EXPECT_EQ(lib->generation(), generation + 1);
        EXPECT_EQ(lib->notice(), "1 track (1 unchanged)");
        // One job: its start and its end, and no reload after it.
        EXPECT_EQ(std::count(events_.begin(), events_.end(), LibraryEvent::Changed), 2);
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), "loading library..."), 0);
    }
}

// Whether the whole load a rescan ends with, which is read while the scan
// runs, has ended: its thread is gone.
bool load_beside_ended() {
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/task", ec), end; !ec && it != end;
         it.increment(ec)) {
        std::ifstream comm(it->path() / "comm");
        std::string name;
        // Linux keeps 15 characters of a thread's name, so the full name would never match; the
        // thread is listed as "library-early-l".
        if (std::getline(comm, name) && name == std::string("library-early-load").substr(0, 15))
            return false;
    }
    return true;
}

// A rescan's load may be read while the scan runs, before what the scan or
// another writer commits meanwhile: such a write still reaches the projection.
TEST_F(CatalogueJobs, WhatIsWrittenWhileARescanRunsReachesItsProjection) {
    const auto id = add({.path = (music_ / "a.flac").string()});
    set_library_settings({music_}, false);
    const fs::path db = db_path();
    struct Case {
        const char* writer;  // who retitles the track once the load beside the scan ended
        const char* title;   // the title the projection then shows
    };
    // The first round has no writer, so the early load may be used as it is. In the other two it
    // is out of date by the time the scan ends, and using it would show "before".
    for (const Case& c : {Case{"nobody", "before"}, Case{"the scan", "by the scan"},
                          Case{"another connection", "by another"}}) {
        SCOPED_TRACE(c.writer);
        // The rounds share one database, so the title is set back before each opening.
        sql("UPDATE tracks SET title = 'before'");
        ops_.scan_folder = [&c, db](library::sqlite::Connection& job, const fs::path& folder,
                                    const library::LibraryExclude&,
                                    const ScanCallback& progress) -> base::Result<ScanReport> {
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // Holds the scan until the load beside it has finished reading, so the retitling
            // surely comes too late for that load. The 10 s limit keeps a stuck load from hanging
            // the test.
            while (!load_beside_ended() && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
            const std::string retitle = std::string("UPDATE tracks SET title = '") + c.title + "'";
            if (std::string_view(c.writer) == "the scan")
                if (auto r = job.exec(retitle); !r) return base::fail(r.error());
            if (std::string_view(c.writer) == "another connection") {
                // Commits through a connection the job knows nothing about. Noting only the scan's
                // own changes would miss this one.
                auto other = library::open_library_connection(db);
                if (!other) return base::fail(other.error());
                if (auto r = other->exec(retitle); !r) return base::fail(r.error());
            }
            (void)progress(1, 1, folder / "a.flac");
            return ScanReport{.unchanged = 1};
        };
        auto lib = open();
        const auto generation = lib->generation();
        lib->catalog_rescan();
        ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
        // An early load that is out of date is replaced before it is installed, so there is one
        // new generation in every round.
        EXPECT_EQ(lib->generation(), generation + 1);
        ASSERT_EQ(lib->projection()->row_count(), 1u);
        EXPECT_EQ(library::arena_str(lib->projection()->titles, lib->row_of().at(id)),
                  std::string(c.title));
    }
}

TEST_F(CatalogueJobs, EditsOfSavedFilesReachTheStoreAndOneRefresh) {
    const auto a = add({.path = (music_ / "a.flac").string()});
    // Stored only as sub-track 1, so an edit addressed to sub-track 0 of this file finds no row.
    const auto b = add({.path = (music_ / "b.flac").string(), .sub = 1});
    const auto c = add({.path = (music_ / "c.flac").string()});
    set_library_settings({}, false);
    auto lib = open();
    const std::vector<library::FieldEdit> edit{{{library::TagFieldKind::Artist}, "New"}};
    lib->catalog_edit_tracks(
        {{music_ / "a.flac", edit}, {music_ / "b.flac", edit}, {music_ / "c.flac", edit}}, {0});
    EXPECT_EQ(lib->status(), std::optional<std::string>("refreshing..."));
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // Three edited files are refreshed by one job, not one each.
    EXPECT_EQ(refreshes_, 1);
    // The second file is looked up as sub-track 0, which it does not have.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE artist = 'New' AND id IN (" +
                      std::to_string(a) + ", " + std::to_string(c) + ")"),
              2);
    EXPECT_EQ(text("SELECT artist FROM tracks WHERE id = " + std::to_string(b)), "a");
    // The file itself was saved, so its change is the program's own even though no row matched the
    // edit.
    lib->catalog_folder_changes({{music_ / "b.flac"}, {}});
    EXPECT_TRUE(lib->idle());  // a write echo
}

TEST_F(CatalogueJobs, AFileRecordedBeforeItsRewriteIsAnEchoAndOthersStillSync) {
    set_library_settings({}, false);
    auto lib = open();
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
    // Recorded ahead of the write, because the watcher may report a file before the code that
    // rewrites it has returned.
    lib->record_write_echo(music_ / "a.flac");
    lib->catalog_folder_changes({{music_ / "a.flac"}, {}});
    EXPECT_TRUE(lib->idle());
    EXPECT_EQ(lib->pending_change_count(), 0u);
    lib->catalog_folder_changes({{music_ / "b.flac"}, {}});
    EXPECT_FALSE(lib->idle()) << "a change the program did not make is synced";
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }));
}

// Above 5,000 touched tracks a full load replaces the patch. The test meets the limit exactly and
// then passes it by one.
TEST_F(CatalogueJobs, FiveThousandTouchedTracksPatchAndOneMoreReloads) {
    // One transaction for all rows; otherwise SQLite would commit 5,001 times and slow the test
    // down a great deal.
    sql("BEGIN");
    for (int i = 0; i < 5001; ++i)
        sql("INSERT INTO tracks (source, path, sub, title, artist, album_artist, album, genre, "
            "year, disc_no, "
            "track_no, duration_ms, size, mtime) VALUES ('local', '/m/" +
            std::to_string(i) + ".flac', 0, 't', 'a', '', 'b', '', 0, 0, 0, 1, 1, 1)");
    sql("COMMIT");
    // Reports every file as refreshed without changing a row, so only the number of tracks decides
    // between patch and load.
    ops_.refresh_files = [](library::sqlite::Connection&,
                            const PathList& files) -> base::Result<std::uint64_t> {
        return files.size();
    };
    set_library_settings({}, false);
    auto lib = open();
    PathList files;
    for (int i = 0; i < 5000; ++i) files.push_back("/m/" + std::to_string(i) + ".flac");
    const auto generation = lib->generation();
    lib->catalog_files_written(files);
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }, std::chrono::seconds(30)));
    EXPECT_EQ(lib->generation(), generation);                              // patched
    // The patch above left 5,000 dead rows, far more than a tenth. Without this fresh projection
    // the next refresh would reload for that reason and the limit would not be tested.
    lib->catalog_install_projection(std::move(*load_library(db_path())));  // no dead rows again
    files.push_back("/m/5000.flac");
    lib->catalog_files_written(files);
    ASSERT_TRUE(wait_until([&] { return lib->idle(); }, std::chrono::seconds(30)));
    EXPECT_EQ(lib->generation(), generation + 2);  // the install above and the full reload
}

}  // namespace
}  // namespace zyv::services
