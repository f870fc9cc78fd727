#include "library/scanner/library_scan.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include <tbb/task_arena.h>

#include "library/listens/history_writes.h"
#include "library/listens/track_merge.h"
#include "library/playlists/playlist_entries.h"
#include "library/playlists/playlist_records.h"
#include "library/scanner/audio_fixtures.h"
#include "library/scanner/folder_walk.h"
#include "library/scanner/maintenance_statements.h"
#include "library/support/library_fixture.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using testing_support::FixtureTags;
using testing_support::make_tagged_audio;

struct Recorder final : ScanProgress {
    std::mutex m;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;
    std::uint64_t stop_after = UINT64_MAX;
    bool report_progress(std::uint64_t done, std::uint64_t total, std::string_view) override {
        std::lock_guard lock(m);
        calls.emplace_back(done, total);
        return calls.size() < stop_after;
    }
};

class LibraryScan : public testing_support::LibraryDb {
protected:
    void SetUp() override {
        LibraryDb::SetUp();
        music_ = db_path().parent_path() / "music";
        fs::create_directories(music_);
    }
    fs::path audio(const std::string& rel, FixtureTags tags = {}, double seconds = 1.0) {
        const fs::path p = music_ / rel;
        fs::create_directories(p.parent_path());
        EXPECT_TRUE(make_tagged_audio(p, tags, seconds)) << rel;
        return p;
    }
    fs::path write(const std::string& rel, const std::string& text) {
        const fs::path p = music_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
        return p;
    }
    // `count` files "<folder>/fNNNN.<ext>" holding `text`: zero-padded, so the
    // byte order of the paths is the numbers' order.
    void write_numbered(const std::string& folder, int count, const std::string& ext,
                        const std::string& text) {
        char name[32];
        for (int i = 0; i < count; ++i) {
            std::snprintf(name, sizeof name, "/f%04d.", i);
            write(folder + name + ext, text);
        }
    }
    // Moves the modification time, as an edit a second later would.
    static void bump_mtime(const fs::path& p, int seconds = 10) {
        fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(seconds));
    }
    ScanSummary scan(const LibraryExclude& exclude = {}) {
        Recorder r;
        auto s = scan_music_folder(conn(), music_, exclude, r);
        EXPECT_TRUE(s) << s.error().message;
        return s ? *s : ScanSummary{};
    }
    std::string rows() {
        return text(
            "SELECT group_concat(x, ' | ') FROM (SELECT substr(path, " +
            std::to_string(music_.string().size() + 2) +
            ") || '#' || sub || ':' || title || ':' || codec AS x FROM tracks ORDER BY path, sub)");
    }
    fs::path music_;
};

TEST_F(LibraryScan, RealFolderScansIntoTheLibrary) {
    audio("A/01.flac", {"Flac Song", "Artist A", "Album A", 1}, 1.5);
    audio("A/02.mp3", {"Mp3 Song", "Artist A", "Album A", 2});
    audio("B/x.m4a", {"M4a Song", "Artist B", "Album B", 1});
    audio("B/y.opus", {"Opus Song", "Artist B", "", 0});
    audio("B/z.ogg", {"Ogg Song", "", "", 0});
    audio("C/w.wav");
    audio("C/v.aiff", {"Aiff Song", "", "", 0});
    write("C/broken.mp3", "this is not audio");
    write("C/notes.txt", "x");
    audio("Skip/s.flac", {"Skipped", "", "", 0});

    const auto s = scan(build_library_exclude({"Skip"}));
    EXPECT_EQ(s.read, 8u);
    EXPECT_EQ(s.unreadable, 1u);
    EXPECT_EQ(s.unchanged, 0u);
    EXPECT_EQ(s.removed, 0u);
    EXPECT_FALSE(s.cancelled);
    EXPECT_EQ(rows(),
              "A/01.flac#0:Flac Song:flac | A/02.mp3#0:Mp3 Song:mp3 | B/x.m4a#0:M4a Song:m4a | "
              "B/y.opus#0:Opus Song:opus | B/z.ogg#0:Ogg Song:vorbis | C/broken.mp3#0:broken:mp3 | "
              "C/v.aiff#0:Aiff Song:aiff | C/w.wav#0:w:wav");
    EXPECT_EQ(
        text("SELECT artist || '/' || album_artist || '/' || album || '/' || track_no FROM tracks "
             "WHERE path LIKE '%01.flac'"),
        "Artist A/Artist A/Album A/1");
    EXPECT_NEAR(integer("SELECT duration_ms FROM tracks WHERE path LIKE '%01.flac'"), 1500, 30);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE duration_ms = 0"),
              1);  // only the broken one
    EXPECT_EQ(integer("SELECT sample_rate FROM tracks WHERE path LIKE '%02.mp3'"), 44100);
    EXPECT_GT(integer("SELECT bitrate FROM tracks WHERE path LIKE '%02.mp3'"), 0);
    const fs::path flac = music_ / "A/01.flac";
    struct stat st {};
    ASSERT_EQ(::stat(flac.c_str(), &st), 0);
    EXPECT_EQ(integer("SELECT size FROM tracks WHERE path LIKE '%01.flac'"), st.st_size);
    EXPECT_EQ(integer("SELECT mtime FROM tracks WHERE path LIKE '%01.flac'"), st.st_mtim.tv_sec);
}

// The encoder's fragmented file declares no length where an ordinary one
// does; the row takes the length its fragment header declares.
TEST_F(LibraryScan, ANameThatIsNotUtf8IsStoredLossyReadAndThenLeftAlone) {
    // Its stored text replaces the bad byte and sorts elsewhere than its
    // native name; the file is still read through its own name.
    audio("a.flac", {"Before", "", "", 0});
    audio("b\xff.flac", {"Odd Name", "", "", 0});
    audio("b\xc3\xa9.flac", {"After", "", "", 0});
    const auto first = scan();
    EXPECT_EQ(first.read, 3u);
    EXPECT_EQ(first.unreadable, 0u);
    EXPECT_EQ(rows(),
              "a.flac#0:Before:flac | b\xc3\xa9.flac#0:After:flac | b\xef\xbf\xbd.flac#0:Odd "
              "Name:flac");
    const auto again = scan();
    EXPECT_EQ(again.read, 0u);
    EXPECT_EQ(again.unchanged, 3u);
    EXPECT_EQ(again.removed, 0u);
    fs::remove(music_ / "b\xff.flac");
    const auto gone = scan();
    EXPECT_EQ(gone.removed, 1u);
    EXPECT_EQ(rows(), "a.flac#0:Before:flac | b\xc3\xa9.flac#0:After:flac");
}

TEST_F(LibraryScan, FragmentedMp4GetsItsLengthFromTheFragmentHeader) {
    const fs::path p = music_ / "frag.m4a";
    ASSERT_TRUE(testing_support::run_tool(
        {"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "sine=frequency=440:duration=3", "-c:a",
         "aac", "-metadata", "title=Frag", "-movflags",
         "+frag_keyframe+empty_moov+default_base_moof", p.string()}));
    ASSERT_TRUE(testing_support::add_fragment_duration(p, 3));
    EXPECT_EQ(scan().read, 1u);
    EXPECT_EQ(text("SELECT title || ' ' || codec || ' ' || duration_ms FROM tracks"),
              "Frag m4a 3000");
}

TEST_F(LibraryScan, RescanReadsOnlyChangedFilesAndRemovesVanishedOnes) {
    const auto a = audio("a.flac", {"A", "", "", 0});
    audio("b.mp3", {"B", "", "", 0});
    const auto c = audio("sub/c.ogg", {"C", "", "", 0});
    EXPECT_EQ(scan().read, 3u);
    sql("UPDATE tracks SET rating = 80, rg_track_gain = -7, rg_source = 1, bpm = 101, bpm_source = "
        "1, "
        "added = 1");

    auto again = scan();
    EXPECT_EQ(again.read, 0u);
    EXPECT_EQ(again.unchanged, 3u);

    bump_mtime(a);
    fs::remove(c);
    again = scan();
    EXPECT_EQ(again.read, 1u);
    EXPECT_EQ(again.unchanged, 1u);
    EXPECT_EQ(again.removed, 1u);
    // The re-read file kept its measured values, rating and added time.
    EXPECT_EQ(text("SELECT rating || ' ' || rg_track_gain || ' ' || rg_source || ' ' || bpm || ' ' "
                   "|| added "
                   "FROM tracks WHERE path LIKE '%a.flac'"),
              "80 -7.0 1 101.0 1");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2);

    // Newly excluded: dropped from the walk and so removed.
    EXPECT_EQ(scan(build_library_exclude({"*.mp3"})).removed, 1u);
}

TEST_F(LibraryScan, CueSheetsBecomeSubTrackRows) {
    const auto flac = audio("Album/album.flac", {"Whole", "Artist", "File Album", 0}, 3.0);
    const std::string sheet =
        "PERFORMER \"Band\"\nTITLE \"Cue Album\"\nFILE \"Album.wav\" WAVE\n"
        "TRACK 01 AUDIO\nTITLE \"One\"\nINDEX 01 00:00:00\n"
        "TRACK 02 AUDIO\nTITLE \"Two\"\nINDEX 01 00:01:00\n"
        "TRACK 03 AUDIO\nTITLE \"Three\"\nINDEX 01 00:02:00\n";
    EXPECT_EQ(scan().read, 1u);  // the whole file first
    sql("UPDATE tracks SET rating = 40");
    const auto cue = write("Album/album.cue", sheet);
    auto s = scan();
    EXPECT_EQ(s.read, 3u);
    EXPECT_EQ(rows(),
              "Album/album.flac#1:One:flac | Album/album.flac#2:Two:flac | "
              "Album/album.flac#3:Three:flac");
    EXPECT_EQ(text("SELECT group_concat(start_ms || '-' || quote(end_ms), ',') FROM "
                   "(SELECT c.start_ms, c.end_ms FROM cue_tracks c JOIN tracks t ON t.id = "
                   "c.track_id ORDER BY t.sub)"),
              "0-1000,1000-2000,2000-NULL");
    EXPECT_EQ(text("SELECT album_artist || '/' || album FROM tracks WHERE sub = 2"),
              "Band/Cue Album");
    EXPECT_NEAR(integer("SELECT duration_ms FROM tracks WHERE sub = 3"), 1000, 30);

    s = scan();
    EXPECT_EQ(s.read, 0u);
    EXPECT_EQ(s.unchanged, 3u);

    // Stored sub numbers that differ from the sheet's: read again though no stamp changed.
    sql("DELETE FROM tracks WHERE sub = 2");
    s = scan();
    EXPECT_EQ(s.read, 3u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 3);

    // Only the sheet changes: every cue track is read again.
    write("Album/album.cue", sheet + "REM COMMENT x\n");
    bump_mtime(cue, 20);
    s = scan();
    EXPECT_EQ(s.read, 3u);

    // The sheet goes: one whole-file row again, read although its own stamps did not change.
    fs::remove(cue);
    s = scan();
    EXPECT_EQ(s.read, 1u);
    EXPECT_EQ(rows(), "Album/album.flac#0:Whole:flac");
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 0);
    (void)flac;
}

TEST_F(LibraryScan, PlaylistEntriesFollowAFileWhoseRowWasReplaced) {
    audio("P/album.flac", {"Whole", "Artist", "Album", 0}, 2.0);
    EXPECT_EQ(scan().read, 1u);
    const auto old_id = integer("SELECT id FROM tracks");
    add({.path = "/elsewhere/x.flac"});  // a higher id, so the old one is not handed out again
    sql("INSERT INTO playlists (name, created, updated) VALUES ('p', 0, 0)");
    sql("INSERT INTO playlist_tracks (playlist_id, track_id, position, title, artist, album, path) "
        "VALUES (1, " +
        std::to_string(old_id) + ", 0, 'Whole', 'Artist', 'Album', '" +
        (music_ / "P/album.flac").string() + "')");
    // A cue sheet replaces the whole-file row by sub-track rows: the entry is
    // re-attached to a row of the same path instead of pointing at nothing.
    write("P/album.cue",
          "FILE album.flac WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
          "TRACK 02 AUDIO\nINDEX 01 00:01:00\n");
    EXPECT_EQ(scan().read, 2u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE id = " + std::to_string(old_id)), 0);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM playlist_tracks p JOIN tracks t ON t.id = p.track_id"),
              1);
}

// A folder removed from the library and added back (or moved) gets new rows,
// and the scan numbers them in walk order: the playlist entries and listens of
// the old rows must come back to the same songs, never to the file that took
// an old row's place in that order.
class FolderComesBack : public LibraryScan {
protected:
    void SetUp() override {
        LibraryScan::SetUp();
        // "Brook" and "Cinder" first; "Alder" later, so it has the highest id
        // but comes first in a new walk.
        audio("Brook.flac", {"Brook", "Wren", "Hills", 1});
        audio("Cinder.flac", {"Cinder", "Wren", "Hills", 2});
        ASSERT_EQ(scan().read, 2u);
        audio("Alder.flac", {"Alder", "Moss", "Low", 1});
        ASSERT_EQ(scan().read, 1u);
        const auto list = create_playlist(conn(), "Evening Mix", 1);
        ASSERT_TRUE(list);
        playlist_ = *list;
        const std::int64_t ids[] = {id_of("Cinder"), id_of("Brook")};
        ASSERT_TRUE(add_to_playlist(conn(), playlist_, ids, 2));
        for (int i = 0; i < 3; ++i) {
            NewListen l{"Cinder",        "Wren",  "Hills", "", (music_ / "Cinder.flac").string(),
                        id_of("Cinder"), 1000 + i};
            ASSERT_TRUE(record_listen(conn(), l));
        }
        old_ids_ = text("SELECT group_concat(id) FROM (SELECT id FROM tracks ORDER BY id)");
    }
    std::int64_t id_of(const std::string& title) {
        return integer("SELECT id FROM tracks WHERE title = '" + title + "'");
    }
    // The playlist as shown: "title@file name" per entry, in order.
    std::string shown() {
        auto entries = playlist_entries(conn(), playlist_);
        EXPECT_TRUE(entries);
        std::string out;
        for (const auto& e : entries ? *entries : std::vector<PlaylistEntry>{})
            out += (out.empty() ? "" : " ") + e.title + "@" +
                   std::filesystem::path(e.path).filename().string();
        return out;
    }
    std::string listened() {
        return text(
            "SELECT group_concat(t.title || '@' || substr(l.path, length(l.path) - 10), ' ') "
            "FROM listens l JOIN tracks t ON t.id = l.track_id");
    }
    std::uint32_t plays_of(const std::string& title) {
        const std::int64_t ids[] = {id_of(title)};
        auto counts = listen_counts(conn(), ids);
        EXPECT_TRUE(counts);
        return counts && counts->contains(ids[0]) ? counts->at(ids[0]) : 0;
    }
    std::int64_t playlist_ = 0;
    std::string old_ids_;
};

TEST_F(FolderComesBack, RemovedAndAddedBackTheEntriesAndPlaysStayWithTheirSongs) {
    ASSERT_EQ(shown(), "Cinder@Cinder.flac Brook@Brook.flac");
    ASSERT_TRUE(remove_folder_tracks(conn(), music_));
    ASSERT_EQ(integer("SELECT COUNT(*) FROM tracks"), 0);
    EXPECT_EQ(scan().read, 3u);
    // No file took an id an entry or a listen still names.
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE id IN (" + old_ids_ + ")"), 0);
    EXPECT_EQ(shown(), "Cinder@Cinder.flac Brook@Brook.flac");
    EXPECT_EQ(listened(), "Cinder@Cinder.flac Cinder@Cinder.flac Cinder@Cinder.flac");
    EXPECT_EQ(plays_of("Cinder"), 3u);
    EXPECT_EQ(plays_of("Alder"), 0u);
}

TEST_F(FolderComesBack, AMovedFolderTakesTheEntriesAndPlaysByTheirTags) {
    const fs::path moved = music_.parent_path() / "moved";
    fs::rename(music_, moved);
    ASSERT_TRUE(remove_folder_tracks(conn(), music_));
    music_ = moved;
    EXPECT_EQ(scan().read, 3u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE id IN (" + old_ids_ + ")"), 0);
    EXPECT_EQ(shown(), "Cinder@Cinder.flac Brook@Brook.flac");
    EXPECT_EQ(text("SELECT group_concat(path, ' ') FROM playlist_tracks ORDER BY position"),
              (moved / "Cinder.flac").string() + " " + (moved / "Brook.flac").string());
    EXPECT_EQ(listened(), "Cinder@Cinder.flac Cinder@Cinder.flac Cinder@Cinder.flac");
    EXPECT_EQ(plays_of("Cinder"), 3u);
    EXPECT_EQ(plays_of("Alder"), 0u);
}

// Each music folder is scanned on its own: the cue-track rows of one folder
// are not taken for rows of a vanished sheet by the scan of another.
TEST_F(LibraryScan, ScanningOneFolderKeepsTheCueTracksOfAnother) {
    audio("One/a.flac", {"A", "", "", 0}, 2.0);
    audio("Two/b.flac", {"B", "", "", 0}, 2.0);
    write(
        "Two/b.cue",
        "FILE b.flac WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:01:00\n");
    Recorder r;
    ASSERT_TRUE(scan_music_folder(conn(), music_ / "One", {}, r));
    ASSERT_TRUE(scan_music_folder(conn(), music_ / "Two", {}, r));
    sql("UPDATE tracks SET rating = 60 WHERE sub = 2");
    auto s = scan_music_folder(conn(), music_ / "One", {}, r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->read, 0u);
    EXPECT_EQ(rows(), "One/a.flac#0:A:flac | Two/b.flac#1:B:flac | Two/b.flac#2:B:flac");
    EXPECT_EQ(integer("SELECT rating FROM tracks WHERE sub = 2"), 60);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM cue_tracks"), 2);
}

TEST_F(LibraryScan, ProgressCountsOnFromTheOffsetAndAStopKeepsRows) {
    for (int i = 0; i < 5; ++i) write("f" + std::to_string(i) + ".mp3", "not audio");
    Recorder r;
    r.offset = 100;
    auto s = scan_music_folder(conn(), music_, {}, r);
    ASSERT_TRUE(s);
    ASSERT_EQ(r.calls.size(), 5u);
    std::sort(r.calls.begin(), r.calls.end());
    EXPECT_EQ(r.calls.front(), (std::pair<std::uint64_t, std::uint64_t>{101, 105}));
    EXPECT_EQ(r.calls.back(), (std::pair<std::uint64_t, std::uint64_t>{105, 105}));
    EXPECT_EQ(r.folder_total.load(), 5u);

    // A stop asked for mid-batch: the batch is finished and written, nothing is removed.
    fs::remove(music_ / "f0.mp3");
    for (int i = 5; i < 8; ++i) write("f" + std::to_string(i) + ".mp3", "not audio");
    Recorder stopper;
    stopper.stop_after = 1;
    s = scan_music_folder(conn(), music_, {}, stopper);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->cancelled);
    EXPECT_EQ(s->read, 3u);
    EXPECT_EQ(s->removed, 0u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 8);
}

TEST_F(LibraryScan, BatchesOf512) {
    for (int i = 0; i < 513; ++i) write("n/" + std::to_string(i) + ".wav", "");
    const auto s = scan();
    EXPECT_EQ(s.read, 513u);
    EXPECT_EQ(s.unreadable, 513u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 513);
}

TEST_F(LibraryScan, AStopInALaterBatchKeepsTheBatchesBegunEachInFull) {
    write_numbered("s", 1300, "mp3", "not audio");
    Recorder stopper;
    stopper.stop_after = 600;  // inside the second batch
    const auto s = scan_music_folder(conn(), music_, {}, stopper);
    ASSERT_TRUE(s) << s.error().message;
    EXPECT_TRUE(s->cancelled);
    // The second batch had begun: it is written whole, the third never starts.
    EXPECT_EQ(s->read, 1024u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1024);
    const std::string folder = (music_ / "s").string() + "/";
    EXPECT_EQ(text("SELECT MIN(path) FROM tracks"), folder + "f0000.mp3");
    EXPECT_EQ(text("SELECT MAX(path) FROM tracks"), folder + "f1023.mp3");
    // Each row is its own file's (an unreadable file's row is named after it).
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks WHERE title != substr(path, -9, 5) OR "
                      "codec != 'mp3'"),
              0);

    // The next scan reads only the files the stop left unread.
    const auto again = scan();
    EXPECT_EQ(again.read, 276u);
    EXPECT_EQ(again.unchanged, 1024u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1300);
}

// Files that read at once leave the one writer batches behind the readers,
// so readers wait on it: every batch is still written, a stop still
// ends the reading at a batch's start, and a failed write ends the scan
// with the waiting reader let go.
TEST_F(LibraryScan, ReadersFarAheadOfTheWriterLoseNoBatchAndStillStop) {
    write_numbered("w", 3000, "wav", "");
    sql("CREATE TRIGGER no_f1100 BEFORE INSERT ON tracks WHEN NEW.path LIKE '%/f1100.wav' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Recorder refused;
    EXPECT_FALSE(scan_music_folder(conn(), music_, {}, refused));
    sql("DROP TRIGGER no_f1100");
    sql("DELETE FROM tracks");

    Recorder stopper;
    stopper.stop_after = 2100;  // inside the fifth batch
    const auto cut = scan_music_folder(conn(), music_, {}, stopper);
    ASSERT_TRUE(cut) << cut.error().message;
    EXPECT_TRUE(cut->cancelled);
    EXPECT_EQ(cut->read, 2560u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 2560);

    const auto all = scan();
    EXPECT_EQ(all.read, 440u);
    EXPECT_EQ(all.unchanged, 2560u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 3000);
    EXPECT_EQ(scan().unchanged, 3000u);
}

// Holds the report of the first file until every other file reported, so
// the writer finds the later batches read by the time the first one is (a
// reader reports its next file only once the one before is counted read).
struct FirstFileLast final : ScanProgress {
    std::mutex m;
    std::condition_variable others_in;
    std::uint64_t others = 0;
    bool report_progress(std::uint64_t, std::uint64_t total, std::string_view path) override {
        std::unique_lock lock(m);
        if (path.ends_with("/f0000.mp3")) {
            others_in.wait(lock, [&] { return others + 1 == total; });
        } else {
            ++others;
            others_in.notify_all();
        }
        return true;
    }
};

// A batch that cannot be written ends the scan; the batches before it stay
// written, also where the writer took them up together with the failing one.
TEST_F(LibraryScan, AFailedBatchKeepsTheBatchesBeforeIt) {
    if (tbb::this_task_arena::max_concurrency() < 2) GTEST_SKIP() << "needs two readers";
    write_numbered("E", 1100, "mp3", "junk");
    sql("CREATE TRIGGER no_f0600 BEFORE INSERT ON tracks WHEN NEW.path LIKE '%/f0600.mp3' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    FirstFileLast progress;
    const auto s = scan_music_folder(conn(), music_, {}, progress);
    ASSERT_FALSE(s);
    EXPECT_NE(s.error().message.find("refused"), std::string::npos) << s.error().message;
    const std::string folder = (music_ / "E").string() + "/";
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 512);
    EXPECT_EQ(text("SELECT MAX(path) FROM tracks"), folder + "f0511.mp3");
}

TEST_F(LibraryScan, AWalkBegunAheadIsTakenOnceOnlyForItsFolderAndWithoutExclusions) {
    write_numbered("x", 3, "wav", "");
    write_numbered("y", 2, "wav", "");
    walk_ahead(music_, false);
    EXPECT_FALSE(take_walk_ahead(music_ / "x", {})) << "another folder";
    EXPECT_FALSE(take_walk_ahead(music_, build_library_exclude({"*.mp3"})))
        << "the walk ahead excluded nothing";
    const auto walk = take_walk_ahead(music_, {});
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->audio_files.size(), 5u);
    EXPECT_TRUE(walk->audio_meta.empty());
    EXPECT_FALSE(take_walk_ahead(music_, {})) << "taken once";

    walk_ahead(music_, true);
    drop_walks_ahead();
    EXPECT_FALSE(take_walk_ahead(music_, {})) << "dropped";
}

// A walk begun before the store was open holds no file's status; the scan
// of a stored library that takes it still finds its unchanged files so, and
// a first scan takes a walk that read the status it needs none of.
TEST_F(LibraryScan, AScanTakesAWalkBegunAheadWithOrWithoutTheFilesStatus) {
    const auto a = audio("a.flac", {"A", "", "", 0});
    audio("b.mp3", {"B", "", "", 0});
    audio("sub/c.ogg", {"C", "", "", 0});
    walk_ahead(music_, true);
    EXPECT_EQ(scan().read, 3u);
    EXPECT_FALSE(take_walk_ahead(music_, {})) << "the scan took the walk";

    bump_mtime(a);
    walk_ahead(music_, false);
    const auto again = scan();
    EXPECT_FALSE(take_walk_ahead(music_, {})) << "the scan took the walk";
    EXPECT_EQ(again.read, 1u);
    EXPECT_EQ(again.unchanged, 2u);
    EXPECT_EQ(again.removed, 0u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 3);
}

TEST_F(LibraryScan, MissingFolderRemovesNothing) {
    add({.path = (music_ / "gone/x.flac").string()});
    Recorder r;
    auto s = scan_music_folder(conn(), music_ / "gone", {}, r);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->folder_missing, 1u);
    EXPECT_EQ(integer("SELECT COUNT(*) FROM tracks"), 1);
    // An empty folder that exists removes every row under it.
    fs::create_directories(music_ / "gone");
    s = scan_music_folder(conn(), music_ / "gone", {}, r);
    EXPECT_EQ(s->removed, 1u);
    EXPECT_EQ(s->folder_missing, 0u);
}

TEST_F(LibraryScan, RefreshReadsGivenFilesAndTheirCueSheets) {
    const auto one = audio("R/one.flac", {"One", "", "", 0}, 2.0);
    const auto two = audio("R/two.flac", {"Two", "", "", 0}, 2.0);
    const auto cue = write("R/two.cue",
                           "FILE two.flac WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n"
                           "TRACK 02 AUDIO\nINDEX 01 00:01:00\n");
    auto n = refresh_files(conn(), {one, one});
    ASSERT_TRUE(n) << n.error().message;
    EXPECT_EQ(*n, 3u);  // one.flac once, and the two tracks of two.flac
    EXPECT_EQ(rows(), "R/one.flac#0:One:flac | R/two.flac#1:Two:flac | R/two.flac#2:Two:flac");

    EXPECT_EQ(*refresh_files(conn(), {cue}), 2u);  // the sheet alone rewrites its tracks
    fs::remove(cue);
    EXPECT_EQ(*refresh_files(conn(), {two}), 1u);
    EXPECT_EQ(rows(), "R/one.flac#0:One:flac | R/two.flac#0:Two:flac");
    EXPECT_EQ(*refresh_files(conn(), {music_ / "R/none.flac", music_ / "R/x.txt"}), 0u);

    auto row = read_one_file(one);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title, "One");
    EXPECT_EQ(row->path, one.string());
    EXPECT_FALSE(read_one_file(music_ / "missing.flac"));
}

}  // namespace
}  // namespace zyv::library
