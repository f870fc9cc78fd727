/*
 * Saves, loads, marks and wipes lyrics for a real audio file in a temporary folder, going through
 * the places they can live in: sidecar files, the file's own tag and a separate lyrics folder.
 * Each test gets a fresh directory and file from the fixture, then changes one place at a time and
 * loads again to see which one wins. The order of steps inside a test matters, since later checks
 * rely on files left by earlier ones.
 */
#include "library/lyrics/lyrics_store.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

#include "library/lyrics/bake_file.h"
#include "library/support/run_tool.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

using testing_support::TempDir;

class LyricsStore : public testing::Test {
protected:
    void SetUp() override {
        audio = dir / "m" / "a.flac";
        std::filesystem::create_directories(audio.parent_path());
        ASSERT_TRUE(testing_support::make_audio(audio));
        key = {LyricsKeyKind::File, audio.string()};
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when this
    // returns. An existing file is replaced.
    void put(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    TempDir dir;
    std::filesystem::path audio;
    LyricsKey key;
    std::filesystem::path folder() const { return dir / "data" / "lyrics"; }
};

// The order is a search order: .lrc comes before .txt, and a replaced extension before an appended
// one. A name without an extension makes the two forms equal, and the list still has four entries.
TEST_F(LyricsStore, SidecarNames) {
    const auto s = lyrics_sidecar_paths("/m/a.flac");
    EXPECT_EQ(s[0], "/m/a.lrc");
    EXPECT_EQ(s[1], "/m/a.flac.lrc");
    EXPECT_EQ(s[2], "/m/a.txt");
    EXPECT_EQ(s[3], "/m/a.flac.txt");
    const auto bare = lyrics_sidecar_paths("/m/a");
    EXPECT_EQ(bare[0], bare[1]);
    EXPECT_EQ(bare.size(), 4u);
}

TEST_F(LyricsStore, KeysAndHashes) {
    // Both parts are trimmed and lower-cased, non-ASCII letters included. The \x01 escape ends
    // here only because 'n' is no hex digit; a title starting with a to f would need the literal
    // split.
    EXPECT_EQ(lyrics_song_key(" \u00d6LWERK ", "Night Drive"), std::string("song:\u00f6lwerk\x01night drive"));
    EXPECT_FALSE(lyrics_song_key("", "x"));
    EXPECT_EQ(lyrics_track_key("42"), "track:42");
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(lyrics_key_hash({LyricsKeyKind::Text, "k" + std::to_string(i)}).size(), 16u);
    }
}

TEST_F(LyricsStore, LoadPrecedence) {
    const auto f = folder();
    ASSERT_TRUE(save_lyrics(key, {LyricsLocationKind::Folder, f / (lyrics_key_hash(key) + ".lrc")}, "folder", &f));
    // This blank sidecar is first in the search order but counts as no lyrics, so the next name is
    // tried and wins over the folder copy.
    put(dir / "m" / "a.lrc", " \n\n ");
    put(dir / "m" / "a.flac.lrc", "[00:01.00]sidecar");
    auto got = load_saved_lyrics(key, &f);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->location, (LyricsLocation{LyricsLocationKind::Sidecar, dir / "m" / "a.flac.lrc"}));
    EXPECT_TRUE(got->parsed.synced);
    std::filesystem::remove(dir / "m" / "a.flac.lrc");
    EXPECT_EQ(load_saved_lyrics(key, &f)->location.kind, LyricsLocationKind::Folder);
    EXPECT_FALSE(load_saved_lyrics(key, nullptr));  // no folder given: not read
    // The mark is kept in the lyrics folder. It hides even a sidecar written after it, but a
    // caller that passes no folder can't see the mark and still gets the sidecar.
    ASSERT_TRUE(set_no_lyrics_mark(key, f, true));
    put(dir / "m" / "a.lrc", "x");
    EXPECT_FALSE(load_saved_lyrics(key, &f));
    EXPECT_TRUE(has_no_lyrics_mark(key, &f));
    EXPECT_FALSE(has_no_lyrics_mark(key, nullptr));
    EXPECT_EQ(load_saved_lyrics(key, nullptr)->location.kind, LyricsLocationKind::Sidecar);
}

// Looking for lyrics in a file's tags opens it read-only: a write-close, even
// with nothing written, reads to the catalogue's folder watcher as a changed
// file, whose resync makes every lyrics panel look again, and again.
TEST_F(LyricsStore, ReadingTheTagNeverOpensTheFileForWriting) {
    // Non-blocking mode lets the read loop below end once the queue is empty; otherwise the last
    // read would wait for ever.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The watch starts after SetUp has written the audio file, so that write isn't counted.
    ASSERT_GE(
        ::inotify_add_watch(fd, audio.parent_path().c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE), 0);
    EXPECT_FALSE(load_saved_lyrics(key, nullptr));  // no sidecar, no tag: the file itself is read
    int closed_read = 0, closed_written = 0;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (e->mask & IN_CLOSE_WRITE) ++closed_written;
            if (e->mask & IN_CLOSE_NOWRITE) ++closed_read;
            // Events vary in size: the header is followed by len bytes of file name, padding
            // included.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    EXPECT_GE(closed_read, 1) << "the file was read";
    EXPECT_EQ(closed_written, 0);
}

TEST_F(LyricsStore, TagSaveAndWipe) {
    const auto f = folder();
    ASSERT_TRUE(save_lyrics(key, {LyricsLocationKind::Tag, {}}, "line one\n", &f));
    EXPECT_EQ(bake_file(audio), "line one\n");
    auto loaded = load_saved_lyrics(key, &f);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->location.kind, LyricsLocationKind::Tag);
    EXPECT_FALSE(std::filesystem::exists(audio.string() + ".zyv-write"));
    // Saving empty text removes the tag and sets the no-lyrics mark; saving real words, as in the
    // sidecar step below, clears the mark again.
    ASSERT_TRUE(save_lyrics(key, {LyricsLocationKind::Tag, {}}, "", &f));
    EXPECT_FALSE(bake_file(audio));
    EXPECT_TRUE(has_no_lyrics_mark(key, &f));
    ASSERT_TRUE(save_lyrics(key, {LyricsLocationKind::Sidecar, sidecar_lrc_path(audio)}, "words", &f));
    EXPECT_FALSE(has_no_lyrics_mark(key, &f));
    ASSERT_TRUE(save_lyrics(key, {LyricsLocationKind::Tag, {}}, "tagged", nullptr));
    ASSERT_TRUE(wipe_lyrics(key, &f));
    EXPECT_FALSE(std::filesystem::exists(sidecar_lrc_path(audio)));
    EXPECT_FALSE(bake_file(audio));
    EXPECT_FALSE(load_saved_lyrics(key, &f));
    ASSERT_TRUE(wipe_lyrics(key, &f));  // nothing left: still fine
}

TEST_F(LyricsStore, TextKeysAndErrors) {
    const LyricsKey text_key{LyricsKeyKind::Text, "track:7"};
    auto r = save_lyrics(text_key, {LyricsLocationKind::Tag, {}}, "x", nullptr);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message, "no file to write lyrics into");
    // A regular file stands where a folder is needed, so creating the path must fail. Only the
    // start of each message is compared, as the rest may vary.
    std::ofstream(dir / "blocker") << "x";
    auto bad = write_lyrics_file(dir / "blocker" / "sub" / "x.lrc", "words", true);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message.rfind("create lyrics folder: ", 0), 0u);
    auto no_folder = write_lyrics_file(dir / "missing" / "x.lrc", "words", false);
    ASSERT_FALSE(no_folder);
    EXPECT_EQ(no_folder.error().message.rfind("write lyrics file: ", 0), 0u);
    EXPECT_TRUE(remove_file_if_exists(dir / "nothing-here"));
}

}  // namespace
}  // namespace zyv::library
