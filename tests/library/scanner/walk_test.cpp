/*
 * Checks how paths are classified and how the folder walk lists, skips and excludes what it finds.
 * The classification tests work on path strings that nothing creates, while the walk tests build a
 * real tree of small files and links in a temporary directory. Their fixture runs the walk and
 * turns its results into sorted relative paths for comparison. Each fixture test starts from its
 * own empty directory, so trees never mix.
 */
#include "library/scanner/folder_walk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include "library/scanner/file_kinds.h"
#include "library/support/temp_dir.h"

namespace zyv::library {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(FileKinds, NamesDecideAudioAndCue) {
    struct Case {
        const char* path;
        bool audio, cue;
    };
    // Case is ignored and only the last extension counts, so "a.flac.part" is not audio. ".flac"
    // is a bare name without an extension, whereas ".hidden.flac" has one. The last row's
    // extension is not valid UTF-8 and must simply be refused.
    const Case cases[] = {
        {"/m/Track.FLAC", true, false},   {"/m/a.Mp3", true, false},
        {"x.CAF", true, false},           {"/m/a.flac.part", false, false},
        {"/m/flac", false, false},        {"/m/._a.flac", false, false},
        {"/m/.hidden.flac", true, false}, {"/m/Album.CUE", false, true},
        {"/m/._Album.cue", false, false}, {"/m/.flac", false, false},
        {"/m/a.aifc", true, false},       {"/m/a.wma", false, false},
        {"/m/a.cuex", false, false},      {"/m/.DS_Store", false, false},
        {"/m/a.\xff\xfe", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_audio_file(c.path), c.audio) << c.path;
        EXPECT_EQ(is_cue_file(c.path), c.cue) << c.path;
        EXPECT_EQ(is_audio_or_cue(c.path), c.audio || c.cue) << c.path;
    }
}

TEST(FileKinds, SkippedFolders) {
    // The trailing slash in "/m/.fseventsd/" leaves std::filesystem's filename() empty, so the
    // check has to look past it to the real name.
    for (const char* yes : {"/m/@eaDir", "/m/$RECYCLE.BIN", "/m/system volume information",
                            "/m/.Trashes", "/m/._x", "/m/.fseventsd/"})
        EXPECT_TRUE(is_skipped_folder(yes)) << yes;
    // A leading dot alone is no reason to skip a folder, and "/" has no name to match.
    for (const char* no : {"/m/.git", "/m/eaDir", "/m/Music", "/"})
        EXPECT_FALSE(is_skipped_folder(no)) << no;
}

TEST(FileKinds, ListBuilders) {
    const std::vector<fs::path> in = {"/a/x.flac", "/a/x.txt", "/a/x.flac", "/y.mp3",
                                      "z.ogg",     "/",        ""};
    EXPECT_EQ(keep_audio_files(in),
              (std::vector<fs::path>{"/a/x.flac", "/a/x.flac", "/y.mp3", "z.ogg"}));
    // Duplicates and order are kept. "z.ogg" and "" have no parent and give nothing. The single
    // "/" belongs to "/y.mp3", so the root itself adds no entry although its parent_path() is "/".
    EXPECT_EQ(parent_folders(in), (std::vector<fs::path>{"/a", "/a", "/a", "/"}));
}

class Walk : public ::testing::Test {
protected:
    // Creates missing parent folders first, since ofstream won't, and writes one byte, a size the
    // metadata test relies on.
    void touch(const std::string& rel) {
        const fs::path p = dir_ / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
    }
    // Sorting makes the comparison independent of directory order. The relative path is computed
    // from the text alone, so a file reached through a link keeps the link's name.
    std::vector<std::string> rel(const std::vector<fs::path>& paths) const {
        std::vector<std::string> out;
        for (const auto& p : paths) out.push_back(p.lexically_relative(dir_.path()).string());
        std::sort(out.begin(), out.end());
        return out;
    }
    WalkResult walk(const std::vector<std::string>& patterns = {}) {
        return walk_music_folder(dir_.path(), dir_.path(), build_library_exclude(patterns));
    }
    TempDir dir_;
};

TEST_F(Walk, ListsAudioAndCueSkippingSystemFoldersAndResourceFiles) {
    for (const char* f :
         {"a.flac", "A/b.MP3", "A/b.cue", "A/notes.txt", "@eaDir/c.flac", "$RECYCLE.BIN/d.flac",
          ".git/e.flac", "A/._f.flac", "A/.DS_Store", "A/B/C/deep.opus"})
        touch(f);
    const auto w = walk();
    // Plain byte order puts "." before capitals and capitals before small letters, which fixes the
    // expected sequence.
    EXPECT_EQ(rel(w.audio_files),
              (std::vector<std::string>{".git/e.flac", "A/B/C/deep.opus", "A/b.MP3", "a.flac"}));
    EXPECT_EQ(rel(w.cue_sheets), (std::vector<std::string>{"A/b.cue"}));
}

TEST_F(Walk, SymbolicLinksDoNotLoopAndEachRealFolderIsWalkedOnce) {
    touch("A/x.flac");
    // Followed blindly, this link would give A/up/A/up/... without end.
    fs::create_directory_symlink(dir_.path(), dir_ / "A/up");  // to the root itself
    fs::create_directory_symlink(dir_ / "A", dir_ / "L1");     // two links to A
    fs::create_directory_symlink(dir_ / "A", dir_ / "L2");
    fs::create_symlink(dir_ / "missing.flac", dir_ / "broken.flac");  // a broken file link
    const auto w = walk();
    const auto names = rel(w.audio_files);
    // One name for x.flac, however many links lead to it, and one for the broken link, which is
    // listed although its target is missing.
    ASSERT_EQ(names.size(), 2u) << ::testing::PrintToString(names);
    EXPECT_EQ(names[1], "broken.flac");
    // Which of the three paths wins depends on the order in which the directory is read.
    EXPECT_TRUE(names[0] == "A/x.flac" || names[0] == "L1/x.flac" || names[0] == "L2/x.flac")
        << names[0];
}

TEST_F(Walk, ExclusionsByNameAndByRelativePath) {
    // Seven files in all; the last check below drops only keep.flac and so expects six.
    for (const char* f : {"a.MP3", "X/y/b.mp3", "Live/c.flac", "Live/d/e.flac", "Old/Live/x.flac",
                          "keep.flac", "Live.flac/f.flac"})
        touch(f);
    EXPECT_EQ(rel(walk({"*.mp3", "Live/**"}).audio_files),
              (std::vector<std::string>{"Live.flac/f.flac", "Old/Live/x.flac", "keep.flac"}));
    // A name pattern drops folders of that name at any depth, with their contents.
    EXPECT_EQ(rel(walk({"live"}).audio_files),
              (std::vector<std::string>{"Live.flac/f.flac", "X/y/b.mp3", "a.MP3", "keep.flac"}));
    // An unusable pattern costs only itself.
    EXPECT_EQ(rel(walk({"[abc", "keep.*"}).audio_files).size(), 6u);
}

TEST_F(Walk, StartBelowTheRootMatchesPathsRelativeToTheRoot) {
    touch("Live/a/x.flac");
    touch("Other/Live/y.flac");
    const auto ex = build_library_exclude({"Live/**"});
    // The walk starts inside Live, yet the file is matched as "Live/a/x.flac", so the pattern
    // still applies.
    EXPECT_TRUE(list_audio_files(dir_.path(), dir_ / "Live", ex).empty());
    EXPECT_EQ(list_audio_files(dir_.path(), dir_ / "Other", ex).size(), 1u);
    EXPECT_EQ(list_folder_audio(dir_ / "Live", ex).size(), 1u);  // its own root: "a/x.flac"
}

TEST_F(Walk, MetadataReadWhileListingFollowsLinks) {
    touch("A/one.flac");                                  // one byte
    std::ofstream(dir_ / "A/two.mp3") << "twelve bytes";  // twelve
    fs::create_symlink(dir_ / "A/two.mp3", dir_ / "link.mp3");
    fs::create_symlink(dir_ / "gone.flac", dir_ / "broken.flac");
    // An old time sets this file apart from the ones just written, so metadata paired with the
    // wrong file shows.
    fs::last_write_time(dir_ / "A/one.flac",
                        fs::file_time_type::clock::now() - std::chrono::hours(48));
    const WalkTexts w = walk_music_folder_texts(dir_.path(), dir_.path(), {}, true);
    ASSERT_EQ(w.audio_meta.size(), w.audio_files.size());
    // Listing order is not fixed, so entries are looked up by file name; the four names must stay
    // distinct.
    std::map<std::string, WalkedMeta> by_name;
    for (std::size_t i = 0; i < w.audio_files.size(); ++i)
        by_name[fs::path(w.audio_files[i]).filename().string()] = w.audio_meta[i];
    const struct {
        const char* name;
        const char* real;  // the file the metadata is of; null: none
        std::int64_t size;
    } cases[] = {{"one.flac", "A/one.flac", 1},
                 {"two.mp3", "A/two.mp3", 12},
                 {"link.mp3", "A/two.mp3", 12},
                 {"broken.flac", nullptr, 0}};
    ASSERT_EQ(by_name.size(), std::size(cases));
    for (const auto& c : cases) {
        const WalkedMeta& m = by_name.at(c.name);
        EXPECT_EQ(m.found, c.real != nullptr) << c.name;
        EXPECT_EQ(m.size, c.size) << c.name;
        struct stat st {};
        // stat is given the target's path, so a link is expected to carry its target's time, in
        // whole seconds.
        if (c.real && ::stat((dir_ / c.real).c_str(), &st) == 0) {
            EXPECT_EQ(m.mtime, st.st_mtim.tv_sec) << c.name;
        }
    }
    EXPECT_TRUE(walk_music_folder_texts(dir_.path(), dir_.path(), {}).audio_meta.empty());
}

TEST_F(Walk, UnlistableFolderGivesNothing) {
    // A missing folder yields an empty result, just as an empty one would; folder_listable tells
    // the two apart.
    EXPECT_TRUE(walk_music_folder(dir_ / "gone", dir_ / "gone", {}).audio_files.empty());
    EXPECT_FALSE(folder_listable(dir_ / "gone"));
    EXPECT_TRUE(folder_listable(dir_.path()));
}

}  // namespace
}  // namespace zyv::library
