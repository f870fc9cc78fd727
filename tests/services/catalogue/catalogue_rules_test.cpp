// The catalogue's pure rules and store steps: report texts, root nesting,
// exclusion tests, the watcher's batch rule, the sync steps, the repair of
// placeholder tracks and the clearing of listens.

#include <gtest/gtest.h>

#include <fstream>

#include "core/settings/paths.h"
#include "i18n/locales.h"
#include "library/listens/merge_unknown.h"
#include "library/scanner/file_kinds.h"
#include "library/support/library_fixture.h"
#include "services/catalogue/folder_watch.h"
#include "services/catalogue/job_body.h"
#include "services/catalogue/path_compare.h"
#include "services/catalogue/report_text.h"

namespace zyv::services {
namespace {

namespace fs = std::filesystem;
using library::testing_support::LibraryDb;
using library::testing_support::TrackSeed;

// A report that is present but all zero has to read like an absent one: with `ScanReport{}` and
// `SyncReport{}` the text stays "1 track", without empty brackets behind it.
TEST(ReportText, PartsInOrderAndOnlyWhenNotZero) {
    // The expected strings hold English words and comma grouping ("1,234"), so the locale is
    // chosen before any text is built.
    i18n::select_locale(std::string("en-CA"));
    struct Case {
        std::uint64_t tracks;
        std::optional<ScanReport> scan;
        std::optional<SyncReport> sync;
        std::string expected;
    };
    // The report values are positional. A scan lists indexed, unchanged, untagged, removed,
    // unreachable folders and the early stop; a sync lists updated, removed, renamed. In the
    // fourth row the scan gives only its 3 unreachable folders, and the sync parts follow it
    // within the same brackets.
    const Case cases[] = {
        {3, std::nullopt, std::nullopt, "3 tracks"},
        {1, ScanReport{}, SyncReport{}, "1 track"},
        {1234, ScanReport{2, 1, 1, 4, 1, true}, std::nullopt,
         "1,234 tracks (2 indexed, 1 unchanged, 1 untagged, 4 removed, 1 folder unreachable, "
         "stopped early)"},
        {5, ScanReport{0, 0, 0, 0, 3, false}, SyncReport{1, 2, 3},
         "5 tracks (3 folders unreachable, 1 updated, 2 removed, 3 renamed)"},
        {0, std::nullopt, SyncReport{0, 0, 7}, "0 tracks (7 renamed)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(library_report_text(c.tracks, c.scan, c.sync), c.expected);
}

// The parts follow the language of the head: none stays in English.
TEST(ReportText, EveryPartIsInTheChosenLanguage) {
    struct Case {
        const char* locale;
        std::uint64_t tracks;
        std::optional<ScanReport> scan;
        std::optional<SyncReport> sync;
        std::string expected;
    };
    // Word order and agreement differ by language: French needs "renommés" for 3, and Russian puts
    // the count after the words. A part therefore has to come whole from the translation, not as a
    // number with a word attached.
    const Case cases[] = {
        {"de", 5, ScanReport{2, 0, 1, 0, 1, true}, std::nullopt,
         "5 Titel (2 indiziert, 1 ohne Tags, 1 Ordner nicht erreichbar, vorzeitig beendet)"},
        {"fr", 2, std::nullopt, SyncReport{1, 0, 3}, "2 morceaux (1 mis à jour, 3 renommés)"},
        {"ru", 5, ScanReport{0, 4, 0, 0, 0, false}, std::nullopt, "5 треков (без изменений: 4)"},
    };
    for (const auto& c : cases) {
        i18n::select_locale(std::string(c.locale));
        EXPECT_EQ(library_report_text(c.tracks, c.scan, c.sync), c.expected) << c.locale;
    }
    // The report function takes no locale argument, so the choice made in the loop would carry
    // over into later tests in this process.
    i18n::select_locale(std::string("en-CA"));
}

TEST(Roots, NestedFoldersCollapseToTheOutermost) {
    using L = std::vector<fs::path>;
    EXPECT_EQ(outermost_roots(L{"/music", "/music/rock", "/other"}), (L{"/music", "/other"}));
    // The inner folder comes first here, because the result must not depend on the order in which
    // the roots are given.
    EXPECT_EQ(outermost_roots(L{"/music/rock", "/music"}), (L{"/music"}));
    EXPECT_EQ(outermost_roots(L{"/music", "/music"}), (L{"/music"}));
    // Nesting is judged by whole path parts. A plain string prefix test would take "/music2" for a
    // child of "/music" and drop it.
    EXPECT_EQ(outermost_roots(L{"/music", "/music2"}), (L{"/music", "/music2"}));
    // A trailing slash and a "." part do not make a different path, so the same folder written in
    // two ways still compares equal.
    EXPECT_TRUE(path_equal("/music/", "/music"));
    EXPECT_TRUE(path_equal("/music/./rock", "/music/rock"));
    EXPECT_FALSE(path_equal("/music/rock", "/music"));
    EXPECT_FALSE(core::path_starts_with("/music2/a", "/music"));
    // The slash at the end of the prefix must not demand an extra part from the path under test.
    EXPECT_TRUE(core::path_starts_with("/music/a", "/music/"));
}

TEST(Roots, EnclosingRootIsAProperAncestor) {
    const std::vector<fs::path> roots{"/m", "/n"};
    EXPECT_EQ(enclosing_root(roots, "/n/a/b.flac"), fs::path("/n"));
    // A root does not enclose itself, so asking about the root's own path gives nothing, the same
    // answer as for a path outside every root.
    EXPECT_EQ(enclosing_root(roots, "/m"), std::nullopt);
    EXPECT_EQ(enclosing_root(roots, "/o/x.flac"), std::nullopt);
}

TEST(Exclusion, NamesAtAnyDepthPathsRelativeToTheRoot) {
    // An empty pattern list gives a matcher that excludes nothing, rather than one that matches
    // everything.
    const auto none = library::build_library_exclude({});
    EXPECT_FALSE(is_excluded(none, "/m", "/m/anything"));
    // A pattern without a slash is compared with each folder name below the root, while one with a
    // slash is anchored at the root. "Demos" therefore hits "a/Demos/x.flac", but "live/bootlegs"
    // only hits paths that begin with these two parts.
    const auto ex = library::build_library_exclude({"Demos", "live/bootlegs"});
    EXPECT_TRUE(is_excluded(ex, "/m", "/m/a/Demos/x.flac"));
    EXPECT_TRUE(is_excluded(ex, "/m", "/m/live/bootlegs/1/x.flac"));
    // Relative to the root this is "a/live/bootlegs/x.flac", which begins with "a", so the
    // anchored pattern does not apply.
    EXPECT_FALSE(is_excluded(ex, "/m", "/m/a/live/bootlegs/x.flac"));
    EXPECT_FALSE(
        is_excluded(ex, "/m/Demos", "/m/Demos/x.flac"));  // the root's own name never counts
    // The path lies outside the root and has no part relative to it, so the "Demos" in it does not
    // count.
    EXPECT_FALSE(is_excluded(ex, "/m", "/other/Demos/x.flac"));
}

TEST(WatchBatch, TemporaryCopiesAndAccessEventsFollowTheRules) {
    using K = library::WatchEvent::Kind;
    auto [tx, rx] = base::make_channel<FolderChanges>();
    library::WatchBatch delivery;
    // Each event takes another branch. A rename out of a write copy becomes a change of the
    // target, and a created write copy vanishes. Only a rename with exactly two ordinary paths
    // stays a pair; with one path or three, its paths are reported as changed, since no old and
    // new name can be told apart.
    delivery.events = {
        {K::Rename, {"/m/a.flac.zyv-write", "/m/a.flac"}},
        {K::Create, {"/m/b.flac.zyv-write"}},
        {K::Rename, {"/m/c.flac", "/m/d.flac"}},
        {K::Rename, {"/m/e.flac"}},
        {K::Rename, {"/m/f", "/m/g", "/m/h"}},
        {K::Modify, {"/m/i.flac"}},
    };
    watch_event_to_batch(delivery, tx);
    auto [status, batch] = rx.try_recv();
    ASSERT_EQ(status, base::RecvStatus::Ok);
    // The changed paths keep the order of the events, so this compares the list directly without
    // sorting it.
    EXPECT_EQ(batch->changed,
              (PathList{"/m/a.flac", "/m/e.flac", "/m/f", "/m/g", "/m/h", "/m/i.flac"}));
    EXPECT_EQ(batch->renames, (RenameList{{"/m/c.flac", "/m/d.flac"}}));

    library::WatchBatch only_copies;
    only_copies.events = {{K::Modify, {"/m/x.zyv-write"}}};
    watch_event_to_batch(only_copies, tx);
    library::WatchBatch errors;
    errors.errors = {"lost events"};
    watch_event_to_batch(errors, tx);
    // Neither of the last two deliveries may send anything, not even an empty batch. The check
    // also shows that the six events above arrived as one batch, as a second one would still be
    // waiting here.
    EXPECT_EQ(rx.try_recv().first, base::RecvStatus::Timeout);
}

TEST(WatchBatch, OnlyATextNameEndingInTheWriteSuffixIsATemporaryCopy) {
    using K = library::WatchEvent::Kind;
    struct Case {
        library::WatchEvent event;
        PathList changed;
        RenameList renames;
    };
    // The byte \xff never occurs in UTF-8, and \xc3 needs a continuation byte that "." is not, so
    // these names are not text. In C++ a hex escape swallows any hex digits after it; when adding
    // a name, make sure the next character is not one of 0-9 or a-f.
    const std::vector<Case> cases = {
        // A name with stray bytes is reported like any other file.
        {{K::Modify, {"/m/\xff.zyv-write"}}, {"/m/\xff.zyv-write"}, {}},
        {{K::Rename, {"/m/\xff.zyv-write", "/m/n.flac"}}, {}, {{"/m/\xff.zyv-write", "/m/n.flac"}}},
        {{K::Rename, {"/m/a\xc3.flac.zyv-write", "/m/a.flac"}},
         {},
         {{"/m/a\xc3.flac.zyv-write", "/m/a.flac"}}},
        // Text names, the shortest one included, are the writer's copies.
        {{K::Modify, {"/m/.zyv-write"}}, {}, {}},
        {{K::Rename, {"/m/\xc3\xa9t\xc3\xa9.flac.zyv-write", "/m/\xc3\xa9t\xc3\xa9.flac"}},
         {"/m/\xc3\xa9t\xc3\xa9.flac"},
         {}},
        {{K::Create, {"/m/zyv-write"}}, {"/m/zyv-write"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event.paths.front().string());
        // Each case gets its own channel, so a batch left over from a failed case cannot be read
        // as the answer to the next.
        auto [tx, rx] = base::make_channel<FolderChanges>();
        library::WatchBatch delivery;
        delivery.events = {c.event};
        watch_event_to_batch(delivery, tx);
        auto [status, batch] = rx.try_recv();
        // A case with both lists empty stands for an event that is swallowed whole: no batch at
        // all is expected, not a batch with two empty lists.
        if (c.changed.empty() && c.renames.empty()) {
            EXPECT_EQ(status, base::RecvStatus::Timeout);
            continue;
        }
        // This has to be an ASSERT, because without a received batch the next lines would
        // dereference an empty one.
        ASSERT_EQ(status, base::RecvStatus::Ok);
        EXPECT_EQ(batch->changed, c.changed);
        EXPECT_EQ(batch->renames, c.renames);
    }
}

TEST(ScanProgressRecord, StopRequestEndsTheScanAtTheNextFile) {
    ScanProgress p;
    EXPECT_TRUE(scan_progress_update(p, 1, 10, "/m/a.flac"));
    p.stop_requested = true;
    // The refused update is still recorded: the call stores file 2 and its path first and then
    // answers false, which is why the snapshot below shows 2 of 10 and "/m/b.flac".
    EXPECT_FALSE(scan_progress_update(p, 2, 10, "/m/b.flac"));
    const auto s = scan_snapshot(p);
    EXPECT_EQ(s.done, 2u);
    EXPECT_EQ(s.total, 10u);
    EXPECT_EQ(s.current, "/m/b.flac");
    EXPECT_TRUE(s.stopping);
}

// Adds short helpers for listens and row counts to the library database fixture. The sync tests
// further down build on it as well.
class StoreSteps : public LibraryDb {
protected:
    // An empty origin marks a play made in this program, while a name such as "lastfm" marks an
    // imported one; clearing listens depends on that difference. The text columns stay empty, so a
    // listen is tied to its track by `track_id` alone.
    std::int64_t listen(std::int64_t track, std::int64_t at, const std::string& origin = "") {
        sql("INSERT INTO listens (track_id, played_at, title, artist, album, genre, path, origin) "
            "VALUES (" +
            std::to_string(track) + ", " + std::to_string(at) + ", '', '', '', '', '', '" + origin +
            "')");
        // The row id is that of the latest insert on this connection, so it must be read before
        // anything else is inserted.
        return conn().last_insert_rowid();
    }
    // The argument begins with the table name and may go on with a condition, as in "tracks" or
    // "listens WHERE track_id = 4".
    std::int64_t count(const std::string& where) {
        return integer("SELECT COUNT(*) FROM " + where);
    }
};

TEST_F(StoreSteps, ForgettingAFolderKeepsTheFolderPathItselfAndOtherSources) {
    add({.path = "/m/a/x.flac"});
    add({.path = "/m/a/y.flac"});
    add({.path = "/m/a"});
    add({.path = "/m/ab/z.flac"});
    add({.source = "radio", .path = "/m/a/r"});
    auto gone = forget_folder(conn(), "/m/a");
    ASSERT_TRUE(gone);
    // Only x.flac and y.flac go. "/m/a" is the folder path itself, "/m/ab" merely shares its first
    // letters, and the radio row has another source, so three rows remain.
    EXPECT_EQ(*gone, 2u);
    EXPECT_EQ(count("tracks"), 3);
    // The exact path is the counterpart: it removes the row stored as "/m/a", which the folder
    // step left alone.
    auto path_gone = forget_path(conn(), "/m/a");
    ASSERT_TRUE(path_gone);
    EXPECT_EQ(*path_gone, 1u);
}

TEST_F(StoreSteps, CueSheetsReachEveryTrackOfTheirFolder) {
    const auto a = add({.path = "/m/album/a.flac"});
    const auto b = add({.path = "/m/album/b.flac"});
    add({.path = "/m/other/c.flac"});
    // The extension counts in either case, and two sheets in one folder must not list its tracks
    // twice. The .flac path is no cue sheet, so the folder "other" adds nothing.
    auto ids = cue_folder_track_ids(
        conn(), {"/m/album/sheet.cue", "/m/album/Sheet.CUE", "/m/other/c.flac"});
    ASSERT_TRUE(ids);
    // The order of the ids is not part of the contract. Sorting puts `a` before `b`, because it
    // was inserted first.
    std::sort(ids->begin(), ids->end());
    EXPECT_EQ(*ids, (std::vector<TrackId>{a, b}));
}

TEST_F(StoreSteps, UnknownListensMoveOntoTheLocalCopyWithoutDuplicates) {
    const auto local = add({.path = "/m/song.flac", .title = "Song", .artist = "Band"});
    // The placeholder differs from the local track in letter case and in the "feat." guest, and
    // both must be ignored for the two to match.
    const auto unknown =
        add({.source = "unknown", .path = "x", .title = "song", .artist = "Band feat. Guest"});
    listen(local, 100);
    listen(unknown, 100);
    listen(unknown, 200);
    listen(unknown, 300);
    // The result counts listens, not tracks. The ones at 200 and 300 move; the one at 100 already
    // exists on the local track and is not stored twice, which leaves three there.
    EXPECT_EQ(move_unknown_tracks(conn()), 2u);
    EXPECT_EQ(count("listens WHERE track_id = " + std::to_string(local)), 3);
    EXPECT_EQ(count("tracks WHERE source = 'unknown'"), 0);
}

TEST_F(StoreSteps, WithoutUnknownTracksNothingMoves) {
    add({.path = "/m/song.flac"});
    auto r = library::merge_unknown_listens(conn());
    ASSERT_TRUE(r);
    // Having nothing to merge is a success with the count 0, not an error.
    EXPECT_EQ(*r, 0u);
    EXPECT_EQ(move_unknown_tracks(conn()), 0u);
}

TEST_F(StoreSteps, FavouriteUnknownTrackMovesOntoAPluginTrack) {
    // No local copy exists in this test, so the plugin track is the only one the placeholder can
    // be matched with.
    const auto plugin =
        add({.source = "plugin:tube", .path = "v1", .title = "Tune", .artist = "Act"});
    const auto unknown = add({.source = "unknown", .path = "x", .title = "Tune", .artist = "Act"});
    // The favourites are an ordinary playlist with its `favourite` flag set, and a heart is an
    // entry in it.
    sql("INSERT INTO playlists (name, created, updated, favourite) VALUES ('Favourites', 0, 0, 1)");
    const auto list = conn().last_insert_rowid();
    sql("INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album, path) "
        "VALUES (" +
        std::to_string(list) + ", " + std::to_string(unknown) + ", 0, 'Tune', 'Act', '', 'x')");
    listen(unknown, 5);
    auto [moved, hearts_moved] = run_repair_step(conn(), move_unknown_hearts);
    EXPECT_EQ(moved, 1u);
    EXPECT_TRUE(hearts_moved);
    // The entry must point to the plugin track by id. Its stored title and artist would look right
    // even if it still referred to the placeholder.
    EXPECT_EQ(count("playlist_tracks WHERE track_id = " + std::to_string(plugin)), 1);
}

TEST_F(StoreSteps, ClearingImportedListensKeepsOwnPlaysAndPlaceholdersWithThem) {
    const auto local = add({.path = "/m/a.flac"});
    const auto kept = add({.source = "unknown", .path = "k"});
    const auto dropped = add({.source = "unknown", .path = "d"});
    listen(local, 1);
    listen(local, 2, "lastfm");
    listen(kept, 3);
    listen(dropped, 4, "lastfm");
    // With false, only listens that carry an origin are deleted, here those at 2 and 4. The
    // placeholder `dropped` loses its last listen and goes too, while `kept` still has a play of
    // its own.
    auto n = clear_listens(conn(), false);
    ASSERT_TRUE(n);
    EXPECT_EQ(*n, 2u);
    EXPECT_EQ(count("listens"), 2);
    EXPECT_EQ(count("tracks WHERE id = " + std::to_string(kept)), 1);
    EXPECT_EQ(count("tracks WHERE id = " + std::to_string(dropped)), 0);
    // With true the own plays go as well. That empties `kept`, so no placeholder is left.
    auto all = clear_listens(conn(), true);
    ASSERT_TRUE(all);
    EXPECT_EQ(*all, 2u);
    EXPECT_EQ(count("tracks WHERE source = 'unknown'"), 0);
}

class SyncSteps : public StoreSteps {
protected:
    void SetUp() override {
        StoreSteps::SetUp();
        root_ = db_path().parent_path() / "music";
        fs::create_directories(root_ / "album");
        ops_.refresh_files = [this](library::sqlite::Connection& c,
                                    const PathList& files) -> base::Result<std::uint64_t> {
            // Paths are recorded before the audio filter below, so a test also notices when a
            // picture or text file is wrongly handed over.
            refreshed_.insert(refreshed_.end(), files.begin(), files.end());
            std::uint64_t n = 0;
            for (const auto& f : files) {
                if (!library::is_audio_file(f)) continue;
                // An insert for a path that is already stored is ignored, so the old row keeps its
                // id and its listens. The file is still counted as refreshed.
                auto st = c.prepare(
                    "INSERT OR IGNORE INTO tracks (source, path, sub, title, artist, album_artist, "
                    "album, genre, year, disc_no, track_no, duration_ms, size, mtime) VALUES "
                    "('local', ?1, 0, 't', 'a', '', 'b', '', 0, 0, 0, 1, 1, 1)");
                if (!st) return base::fail(st.error());
                if (auto b = st->bind(1, f.string()); !b) return base::fail(b.error());
                if (auto r = st->run(); !r) return base::fail(r.error());
                ++n;
            }
            return n;
        };
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the next step looks for it.
    void touch(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path root_;
    JobOps ops_;
    PathList refreshed_;
};

TEST_F(SyncSteps, RenamesKeepTheTrackAndItsListens) {
    const auto id = add({.path = (root_ / "album/a.flac").string()});
    listen(id, 7);
    touch(root_ / "album/b.flac");
    // A job holds the changed paths, the rename pairs and the roots, in that order. Only the new
    // name exists on disk, as after a real rename.
    SyncJob job{{}, {{root_ / "album/a.flac", root_ / "album/b.flac"}}, {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), job, {}, out));
    EXPECT_EQ(out.report.renamed, 1u);
    EXPECT_EQ(out.report.removed, 0u);
    EXPECT_EQ(out.touched, std::vector<TrackId>{id});
    EXPECT_EQ(text("SELECT path FROM tracks WHERE id = " + std::to_string(id)),
              (root_ / "album/b.flac").string());
}

// Copy and download tools, and other programs saving tags, write a temporary
// file and rename it to its real name: nothing is stored under the old name.
TEST_F(SyncSteps, AFileArrivingByARenameIsReadUnderItsNewName) {
    touch(root_ / "album/fresh.flac");
    const auto saved = add({.path = (root_ / "album/saved.flac").string()});
    listen(saved, 3);
    touch(root_ / "album/saved.flac");
    // The first temporary name is also reported as changed, although it is already gone from disk.
    // It has no row, so forgetting it must not count as a removal.
    SyncJob job{{root_ / "album/.fresh.flac.x1"},
                {{root_ / "album/.fresh.flac.x1", root_ / "album/fresh.flac"},
                 {root_ / "album/saved.flac.tmp", root_ / "album/saved.flac"}},
                {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), job, {}, out));
    std::sort(refreshed_.begin(), refreshed_.end());
    EXPECT_EQ(refreshed_, (PathList{root_ / "album/fresh.flac", root_ / "album/saved.flac"}));
    EXPECT_EQ(count("tracks WHERE path = '" + (root_ / "album/fresh.flac").string() + "'"), 1);
    // The file saved over keeps its row and its listens.
    EXPECT_EQ(count("tracks WHERE id = " + std::to_string(saved)), 1);
    EXPECT_EQ(count("listens WHERE track_id = " + std::to_string(saved)), 1);
    // A rename counts only if a track was stored under the old name. Here both targets are simply
    // read again.
    EXPECT_EQ(out.report.renamed, 0u);
    EXPECT_EQ(out.report.removed, 0u);
    EXPECT_TRUE(out.removed.empty());
}

TEST_F(SyncSteps, AMoveOverAStoredFileReplacesItsRows) {
    const auto moved = add({.path = (root_ / "album/a.flac").string()});
    const auto replaced = add({.path = (root_ / "album/b.flac").string()});
    listen(moved, 7);
    // Only the target exists on disk, yet both names have rows. The moved track must win, since it
    // carries the listens, and the row it displaces is reported as removed.
    touch(root_ / "album/b.flac");
    SyncJob job{{}, {{root_ / "album/a.flac", root_ / "album/b.flac"}}, {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), job, {}, out));
    EXPECT_EQ(out.report.renamed, 1u);
    EXPECT_EQ(out.report.removed, 1u);
    EXPECT_EQ(out.removed, std::vector<TrackId>{replaced});
    EXPECT_EQ(out.touched, std::vector<TrackId>{moved});
    EXPECT_EQ(text("SELECT path FROM tracks WHERE id = " + std::to_string(moved)),
              (root_ / "album/b.flac").string());
    EXPECT_EQ(count("tracks"), 1);
    EXPECT_EQ(count("listens WHERE track_id = " + std::to_string(moved)), 1);
}

TEST_F(SyncSteps, MovesAcrossTheRootsAreDroppedAndExcludedMovesForgetTheTrack) {
    const auto id = add({.path = (root_ / "album/a.flac").string()});
    // The target lies outside every root, so the pair is dropped whole: the track is neither
    // renamed nor forgotten.
    SyncJob outside{{}, {{root_ / "album/a.flac", "/elsewhere/a.flac"}}, {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), outside, {}, out));
    EXPECT_EQ(out.report.renamed, 0u);
    EXPECT_EQ(count("tracks"), 1);

    const auto ex = library::build_library_exclude({"Demos"});
    fs::create_directories(root_ / "Demos");
    touch(root_ / "Demos/a.flac");
    fs::remove(root_ / "album/a.flac");
    // Both ends are under the root now, but the target is in an excluded folder. The track leaves
    // the library, and the file must not be read under its new name.
    SyncJob excluded{{}, {{root_ / "album/a.flac", root_ / "Demos/a.flac"}}, {root_}};
    SyncOutput out2;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), excluded, ex, out2));
    EXPECT_EQ(out2.removed, std::vector<TrackId>{id});
    EXPECT_EQ(out2.report.removed, 1u);
    EXPECT_TRUE(refreshed_.empty());
    EXPECT_EQ(count("tracks"), 0);
}

TEST_F(SyncSteps, ChangedPathsAreReadOrForgotten) {
    const auto gone = add({.path = (root_ / "album/gone.flac").string()});
    touch(root_ / "album/new.flac");
    touch(root_ / "album/cover.jpg");
    fs::create_directories(root_ / "System Volume Information");
    touch(root_ / "System Volume Information/x.flac");
    fs::create_directories(root_ / "fresh/cd1");
    touch(root_ / "fresh/cd1/t.flac");
    // Each path meets another rule. A stored file missing from disk is forgotten, an audio file is
    // read, and a new folder is searched to any depth ("fresh/cd1/t.flac"). The picture, the root
    // itself, the system folder and the path outside the root add nothing.
    SyncJob job{{root_ / "album/gone.flac", root_ / "album/new.flac", root_ / "album/cover.jpg",
                 root_, root_ / "System Volume Information", root_ / "fresh", "/outside/lost.flac"},
                {},
                {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), job, {}, out));
    std::sort(refreshed_.begin(), refreshed_.end());
    EXPECT_EQ(refreshed_, (PathList{root_ / "album/new.flac", root_ / "fresh/cd1/t.flac"}));
    EXPECT_EQ(out.removed, std::vector<TrackId>{gone});
    // This is the count returned by the refresh function, one for each of the two audio files.
    EXPECT_EQ(out.report.updated, 2u);
    EXPECT_EQ(out.report.removed, 1u);
    EXPECT_EQ(out.touched.size(), 2u);  // the two new rows, found after the refresh
}

TEST_F(SyncSteps, AVanishedCueSheetRereadsTheAudioOfItsFolder) {
    touch(root_ / "album/whole.flac");
    touch(root_ / "album/notes.txt");
    // The sheet is never created, so the job sees a cue path that is gone. Its audio has to be
    // read again because the sheet may have decided how whole.flac was split into tracks;
    // notes.txt is left out.
    SyncJob job{{root_ / "album/sheet.cue"}, {}, {root_}};
    SyncOutput out;
    ASSERT_TRUE(run_sync_steps(ops_, conn(), job, {}, out));
    EXPECT_EQ(refreshed_, PathList{root_ / "album/whole.flac"});
    EXPECT_TRUE(out.removed.empty());
}

}  // namespace
}  // namespace zyv::services
