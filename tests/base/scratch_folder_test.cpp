// The folder a test works in: one of its own, gone with all in it at the end,
// and nothing made for a prefix that is not a plain name.
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zyv::test {
namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, IsAFreshFolderOfItsOwnRemovedWithAllInIt) {
    fs::path was;
    {
        const ScratchFolder a("zyv-scratch-test-");
        const ScratchFolder b("zyv-scratch-test-");
        ASSERT_FALSE(a.path().empty());
        ASSERT_FALSE(b.path().empty());
        EXPECT_NE(a.path(), b.path());
        EXPECT_EQ(a.path().parent_path(), fs::temp_directory_path());
        EXPECT_TRUE(a.path().filename().string().starts_with("zyv-scratch-test-"));
        EXPECT_TRUE(fs::is_directory(a.path()) && fs::is_empty(a.path()));
        EXPECT_EQ(fs::status(a.path()).permissions() & fs::perms::all, fs::perms::owner_all);
        fs::create_directories(a / "sub" / "deeper");
        std::ofstream(a / "sub" / "file") << "x";
        was = a.path();
    }
    EXPECT_FALSE(fs::exists(was));
}

TEST(ScratchFolder, RemovedEarlyItIsGoneAndItsNameForgotten) {
    const ScratchFolder outer("zyv-scratch-test-");
    ASSERT_FALSE(outer.path().empty());
    ScratchFolder inner("inner-", outer.path());
    ASSERT_FALSE(inner.path().empty());
    const fs::path was = inner.path();
    EXPECT_EQ(was.parent_path(), outer.path());
    EXPECT_TRUE(inner.remove());
    EXPECT_TRUE(inner.path().empty());
    EXPECT_FALSE(fs::exists(was));
    // A folder made later under the old name is another's: not touched.
    fs::create_directory(was);
    EXPECT_TRUE(inner.remove());
    EXPECT_TRUE(fs::is_directory(was));
}

TEST(ScratchFolder, NothingIsMadeForAPrefixThatIsNotAPlainName) {
    const ScratchFolder outer("zyv-scratch-test-");
    ASSERT_FALSE(outer.path().empty());
    for (const char* prefix : {"", "../zyv-scratch-test-", "sub/zyv-scratch-test-"}) {
        SCOPED_TRACE(prefix);
        const ScratchFolder f(prefix, outer.path());
        EXPECT_TRUE(f.path().empty());
    }
    EXPECT_TRUE(fs::is_empty(outer.path()));
    // A parent that does not exist: nothing made either.
    EXPECT_TRUE(ScratchFolder("zyv-scratch-test-", outer / "missing").path().empty());
}

}  // namespace
}  // namespace zyv::test
