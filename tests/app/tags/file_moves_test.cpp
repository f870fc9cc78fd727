/*
 * Runs move_file and move_lyrics_sidecars on real files in a throwaway folder and checks both what
 * they return and what is on disk afterwards. An empty optional from move_file means success, and
 * a string is the error text. After a refused move the tests read the source back, and where a
 * file held the wanted name they read that too, since a failure must leave both as they were.
 * Counting leftover ".zyv-write" names shows whether a move cleaned up after itself.
 */
#include "app/tags/rename/file_moves.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "i18n/locales.h"

namespace zyv::tags::rename {
namespace {

namespace fs = std::filesystem;

// Shared by make_temp_folder and remove_own, so that the recursive delete accepts only folder
// names of the kind made here.
constexpr std::string_view kPrefix = "zyv-moves-";

// mkdtemp fills in the six X's inside the string's own buffer and creates the folder. On failure
// the result is an empty path, which callers must check before use.
fs::path make_temp_folder(const fs::path& under) {
    std::string tmpl = (under / (std::string(kPrefix) + "XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

// An empty path or a name without the prefix is left alone, because remove_all deletes everything
// below what it is given.
void remove_own(const fs::path& folder) {
    if (!folder.empty() && folder.filename().string().starts_with(kPrefix)) fs::remove_all(folder);
}

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A missing file also reads as "", so absence has to be checked with there().
std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// symlink_status does not follow links, so a dangling link counts as present; fs::exists on the
// path itself would call that name free.
bool there(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The names in a folder ending in ".zyv-write".
int temporaries(const fs::path& folder) {
    int n = 0;
    // A folder that cannot be opened gives an end iterator, and so a count of 0 instead of an
    // exception. Subfolders are searched too.
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        if (e.path().filename().string().ends_with(".zyv-write")) ++n;
    return n;
}

class FileMoves : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests compare error texts in English, so the locale must be fixed first.
        i18n::select_locale(std::string("en-CA"));
        root = make_temp_folder(fs::temp_directory_path());
        ASSERT_FALSE(root.empty());
    }
    // GoogleTest calls this even when the assertion in SetUp fails; root is then empty and nothing
    // is removed.
    void TearDown() override { remove_own(root); }
    fs::path root;
};

TEST_F(FileMoves, MovesIntoNewFoldersAndNeverOverATakenName) {
    write(root / "a/song.flac", "audio");
    EXPECT_EQ(move_file(root / "a/song.flac", root / "x/y/new.flac", false), std::nullopt);
    EXPECT_FALSE(there(root / "a/song.flac"));
    EXPECT_EQ(read(root / "x/y/new.flac"), "audio");

    // A file, and a dangling link, that appeared after the plan stay as they are.
    write(root / "b/one.flac", "one");
    write(root / "b/taken.flac", "theirs");
    fs::create_symlink(root / "nowhere", root / "b/link.flac");
    for (const char* target : {"taken.flac", "link.flac"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(move_file(root / "b/one.flac", root / "b" / target, false),
                  std::optional<std::string>("a file is already there"));
        EXPECT_EQ(read(root / "b/one.flac"), "one");
    }
    EXPECT_EQ(read(root / "b/taken.flac"), "theirs");
    EXPECT_TRUE(fs::is_symlink(root / "b/link.flac"));
    EXPECT_EQ(temporaries(root), 0);
}

TEST_F(FileMoves, AFolderThatCannotBeMadeNamesItself) {
    write(root / "song.flac", "audio");
    // A regular file cannot hold a subfolder, so creating "blocker/sub" must fail. The error has
    // to begin with that folder's path, not with the path of new.flac.
    write(root / "blocker", "a file where a folder should go");
    const auto error = move_file(root / "song.flac", root / "blocker/sub/new.flac", false);
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->starts_with((root / "blocker/sub").string() + ": ")) << *error;
    EXPECT_EQ(read(root / "song.flac"), "audio");
}

TEST_F(FileMoves, CaseOnlyGoesThroughTheTemporaryNameAndBackWhenBlocked) {
    write(root / "A.flac", "upper");
    EXPECT_EQ(move_file(root / "A.flac", root / "a.flac", true), std::nullopt);
    EXPECT_EQ(read(root / "a.flac"), "upper");
    EXPECT_FALSE(there(root / "A.flac"));

    // Where case tells names apart the other name can be taken: the file
    // goes back to its own name.
    write(root / "B.flac", "mine");
    write(root / "b.flac", "theirs");
    EXPECT_EQ(move_file(root / "B.flac", root / "b.flac", true),
              std::optional<std::string>("a file is already there"));
    EXPECT_EQ(read(root / "B.flac"), "mine");
    EXPECT_EQ(read(root / "b.flac"), "theirs");
    // Counted before the next case, which plants a ".zyv-write" file of its own.
    EXPECT_EQ(temporaries(root), 0);

    // A temporary name already in use (a tag write's copy) is not taken over.
    write(root / "C.flac", "mine");
    write(root / "C.flac.zyv-write", "a writer's copy");
    // The name c.flac is free, so only the occupied temporary name can make this fail. Any error
    // text is accepted.
    EXPECT_TRUE(move_file(root / "C.flac", root / "c.flac", true));
    EXPECT_EQ(read(root / "C.flac"), "mine");
    EXPECT_EQ(read(root / "C.flac.zyv-write"), "a writer's copy");
    EXPECT_FALSE(there(root / "c.flac"));
}

TEST_F(FileMoves, AcrossFileSystemsCopiesFlushesAndNeverReplaces) {
    struct stat here {
    }, shm{};
    // With equal device numbers a plain rename would succeed and the copying would go untested.
    if (::stat(root.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    const fs::path other = make_temp_folder("/dev/shm");
    ASSERT_FALSE(other.empty());

    write(root / "song.flac", "audio");
    // A mode other than the usual 0644 shows that permissions are carried over to the copy.
    fs::permissions(root / "song.flac", fs::perms(0640));
    EXPECT_EQ(move_file(root / "song.flac", other / "sub/song.flac", false), std::nullopt);
    EXPECT_FALSE(there(root / "song.flac"));
    EXPECT_EQ(read(other / "sub/song.flac"), "audio");
    EXPECT_EQ(fs::status(other / "sub/song.flac").permissions(), fs::perms(0640));

    // A taken target, and a temporary name in use, fail and touch nothing.
    write(root / "two.flac", "two");
    write(other / "taken.flac", "theirs");
    EXPECT_EQ(move_file(root / "two.flac", other / "taken.flac", false),
              std::optional<std::string>("a file is already there"));
    write(other / "busy.flac.zyv-write", "a writer's copy");
    EXPECT_TRUE(move_file(root / "two.flac", other / "busy.flac", false));
    EXPECT_EQ(read(root / "two.flac"), "two");
    EXPECT_EQ(read(other / "taken.flac"), "theirs");
    EXPECT_EQ(read(other / "busy.flac.zyv-write"), "a writer's copy");
    EXPECT_FALSE(there(other / "busy.flac"));
    // The planted file would otherwise be counted as a leftover.
    fs::remove(other / "busy.flac.zyv-write");
    EXPECT_EQ(temporaries(other), 0);
    EXPECT_EQ(temporaries(root), 0);
    // This folder lies outside root, so TearDown does not reach it.
    remove_own(other);
}

TEST_F(FileMoves, SidecarsFollowUnlessTheirNewNameIsTaken) {
    write(root / "a/song.flac", "audio");
    write(root / "a/song.lrc", "stem lrc");
    write(root / "a/song.flac.txt", "name txt");
    write(root / "a/song.txt", "stem txt");
    write(root / "b/new.txt", "already there");
    ASSERT_EQ(move_file(root / "a/song.flac", root / "b/new.flac", false), std::nullopt);
    // Sidecars match by stem or by full file name: song.lrc becomes new.lrc, and song.flac.txt
    // becomes new.flac.txt. song.txt would become new.txt, which is taken, so it stays behind and
    // is missing from the returned pairs.
    const MovedPairs moved = move_lyrics_sidecars(root / "a/song.flac", root / "b/new.flac");
    const MovedPairs expected{{root / "a/song.lrc", root / "b/new.lrc"},
                              {root / "a/song.flac.txt", root / "b/new.flac.txt"}};
    EXPECT_EQ(moved, expected);
    EXPECT_EQ(read(root / "b/new.lrc"), "stem lrc");
    EXPECT_EQ(read(root / "b/new.flac.txt"), "name txt");
    EXPECT_EQ(read(root / "a/song.txt"), "stem txt");
    EXPECT_EQ(read(root / "b/new.txt"), "already there");
}

}  // namespace
}  // namespace zyv::tags::rename
