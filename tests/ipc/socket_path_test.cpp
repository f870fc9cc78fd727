/*
 * Checks how a data folder becomes the path of a socket: a hash of the folder gives the file name,
 * a rule over environment values and path length picks the folder, and missing folders are then
 * created. The environment is handed in as a plain struct, so no test has to change the variables
 * of the process. Only the last test creates folders, inside a temporary one.
 */
#include "ipc/socket_path.h"

#include <gtest/gtest.h>

#include <string>

#include "socket_test_support.h"

namespace zyv::ipc {
namespace {

// The hash is written out as a literal, so a change to the hashing shows up here instead of
// quietly moving the socket.
TEST(SocketPath, NameIsTheHashOfTheDataFolder) {
    EXPECT_EQ(ipc_socket_name("/home/user/.local/share/zyv"), "zyv-ipc-f9dc3f961adeab2c.sock");
}

TEST(SocketPath, SeparatorsAndDotComponentsDoNotChangeTheName) {
    const std::string same[] = {"/home/user/.local/share/zyv/", "//home/user/./.local/share/zyv",
                                "/home//user/.local/share/zyv/."};
    for (const auto& p : same) EXPECT_EQ(ipc_socket_name(p), "zyv-ipc-f9dc3f961adeab2c.sock") << p;
    // These name other folders and must not collide with it.
    const std::string other[] = {"/home/user/.local/share/zyv/..", "./home/user/.local/share/zyv", "/home/user/.local/sharezyv",
                                 "/home/use/r.local/share/zyv"};
    // The last two hold the same letters with a separator dropped or moved, so where components
    // end must count in the hash. A ".." is not resolved away either.
    for (const auto& p : other) EXPECT_NE(ipc_socket_name(p), "zyv-ipc-f9dc3f961adeab2c.sock") << p;
    // The root separator is not hashed either; a relative path's leading "."
    // is, a later "./" is not.
    EXPECT_EQ(ipc_socket_name("home/user/.local/share/zyv"), "zyv-ipc-f9dc3f961adeab2c.sock");
    EXPECT_EQ(ipc_socket_name("./a/./b"), ipc_socket_name("./a/b"));
}

TEST(SocketPath, FolderRule) {
    const std::string name = "zyv-ipc-0123456789abcdef.sock";
    // The name has 29 characters, so this path takes 93 + 1 + 29 = 123, well past the limit even
    // before the 9 are added.
    const std::string long_data = "/d/" + std::string(90, 'x');  // + name + 9 > 108
    struct Case {
        std::string data;
        SocketFolderEnv env;
        std::string expected;
    };
    // An absolute runtime_dir wins whatever the data folder; an empty or relative one counts as
    // unset. Next comes the data folder if the path fits, then the second entry plus "zyv", then
    // the third plus ".cache/zyv". The last case shows that an absolute second entry that is too
    // long does not lead on to the third: the data folder is used although it does not fit.
    const Case cases[] = {
        {"/d", {"/run/user/1", "/c", "/h"}, "/run/user/1/" + name},
        {long_data, {"/run/user/1", "/c", "/h"}, "/run/user/1/" + name},
        {"/d", {"run/rel", "/c", "/h"}, "/d/" + name},
        {"/d", {std::nullopt, "/c", "/h"}, "/d/" + name},
        {"/d", {"", "/c", "/h"}, "/d/" + name},
        {long_data, {std::nullopt, "/c", "/h"}, "/c/zyv/" + name},
        {long_data, {std::nullopt, "rel", "/h"}, "/h/.cache/zyv/" + name},
        {long_data, {std::nullopt, std::nullopt, std::nullopt}, long_data + "/" + name},
        {long_data, {std::nullopt, "/" + std::string(100, 'c'), "/h"}, long_data + "/" + name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data + " | " + c.env.runtime_dir.value_or("-"));
        EXPECT_EQ(ipc_socket_path(c.data, name, c.env).native(), c.expected);
    }
    // The boundary: path length + 9 == 108 still fits.
    std::string edge = "/" + std::string(108 - 9 - 2 - name.size(), 'e');
    // edge has 69 characters, so the path has 69 + 1 + 29 = 99, and 99 + 9 is exactly 108. One
    // more character makes 109 and moves the socket to the cache folder.
    EXPECT_EQ(ipc_socket_path(edge, name, {std::nullopt, "/c", "/h"}).native(), edge + "/" + name);
    std::string over = edge + "e";
    EXPECT_EQ(ipc_socket_path(over, name, {std::nullopt, "/c", "/h"}).native(), "/c/zyv/" + name);
}

TEST(SocketPath, EnsureFolderCreatesMissingFoldersPrivateAndLeavesOthersAlone) {
    testing::TempFolder tmp;
    ASSERT_FALSE(tmp.path().empty());
    auto existing = tmp.path() / "open";
    std::filesystem::create_directory(existing);
    // Set explicitly because the umask can take bits away from the mode create_directory gives.
    std::filesystem::permissions(existing, std::filesystem::perms(0755));
    ensure_socket_folder(existing / "a" / "b" / "s.sock");
    EXPECT_EQ(testing::file_mode(existing), 0755u);
    // file_mode returns 0 for a path that does not exist, so these checks also fail when a folder
    // was not created.
    EXPECT_EQ(testing::file_mode(existing / "a"), 0700u);
    EXPECT_EQ(testing::file_mode(existing / "a" / "b"), 0700u);
    // An existing folder with an unusual mode is never changed.
    std::filesystem::permissions(existing / "a" / "b", std::filesystem::perms(0750));
    ensure_socket_folder(existing / "a" / "b" / "s.sock");
    EXPECT_EQ(testing::file_mode(existing / "a" / "b"), 0750u);
}

}  // namespace
}  // namespace zyv::ipc
