/*
 * Checks how zyv-mcp gets from its command line and environment to the socket it connects to.
 * parse_args turns the arguments into options, and these together with a FolderEnv decide the data
 * folder, the socket's name and the places to look for it. The environment is passed in as a plain
 * value, so no test changes the real one. The results are also compared with the ipc code that zyv
 * itself uses, since a difference of one byte would keep the two apart. The last test works on
 * real folders, because ownership and mode matter there.
 */
#include "mcp/args.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ipc/socket_path.h"
#include "mcp/socket_path.h"
#include "support/scratch_folder.h"

namespace zyv::mcp {
namespace {

// One command line and what should come of it. `unknown` holds the first argument that was
// refused, and is empty when all were accepted.
struct ArgsCase {
    std::vector<std::string> argv;
    std::optional<std::string> socket;
    std::optional<std::string> data;
    bool dev;
    std::optional<std::string> unknown;
};

// The last of repeated options wins, and a final --socket without a value clears an earlier one.
// The word after --socket is its value whatever it looks like, so "--socket --dev" sets the socket
// to "--dev" and leaves dev false. Parsing stops at the first unknown argument: after "--dev -h"
// the --socket is not read, but dev stays true. Bytes that are not UTF-8 come back unchanged.
TEST(Args, ParsesTheThreeOptions) {
    const ArgsCase cases[] = {
        {{}, std::nullopt, std::nullopt, false, std::nullopt},
        {{"--dev", "--dev"}, std::nullopt, std::nullopt, true, std::nullopt},
        {{"--socket", "/a", "--socket", "/b"}, "/b", std::nullopt, false, std::nullopt},
        {{"--socket", "/a", "--socket"}, std::nullopt, std::nullopt, false, std::nullopt},
        {{"--data-dir", "/d", "--socket", "/s"}, "/s", "/d", false, std::nullopt},
        {{"--socket", "--dev"}, "--dev", std::nullopt, false, std::nullopt},
        {{"--data-dir=/d"}, std::nullopt, std::nullopt, false, "--data-dir=/d"},
        {{"--dev", "-h", "--socket", "/s"}, std::nullopt, std::nullopt, true, "-h"},
        {{"\xff\xfe"}, std::nullopt, std::nullopt, false, "\xff\xfe"},
    };
    for (const auto& c : cases) {
        ParsedArgs p = parse_args(c.argv);
        EXPECT_EQ(p.args.socket, c.socket);
        EXPECT_EQ(p.args.data_folder, c.data);
        EXPECT_EQ(p.args.dev, c.dev);
        EXPECT_EQ(p.unknown, c.unknown);
    }
    EXPECT_EQ(unknown_argument_message("--data-dir=/d"),
              "zyv-mcp: unknown argument --data-dir=/d; takes --socket, --data-dir, or --dev");
}

TEST(Args, SocketPathChoice) {
    // The fields are given by position: runtime folder, cache home, data home and home.
    FolderEnv env{std::nullopt, std::nullopt, std::nullopt, "/home/user"};
    McpArgs none;
    EXPECT_EQ(resolve_socket_path(none, env), "/home/user/.local/share/zyv/zyv-ipc-f9dc3f961adeab2c.sock");
    McpArgs with_socket{"rel/s.sock", "/d", false};
    // --socket beats --data-dir and is used as written, even when relative.
    EXPECT_EQ(resolve_socket_path(with_socket, env), "rel/s.sock");
    McpArgs a{std::nullopt, "/home/u/x/", false}, b{std::nullopt, "/home/u/x", false};
    // The name contains a hash of the data folder, so a trailing slash must not change it.
    EXPECT_EQ(resolve_socket_path(a, env), resolve_socket_path(b, env));

    // A relative data home is ignored in favour of the one under home, an absolute one gets "/zyv"
    // added, and with neither the result is relative to the working folder.
    FolderEnv relative_data{std::nullopt, std::nullopt, "rel/data", "/h"};
    EXPECT_EQ(default_data_dir(relative_data), "/h/.local/share/zyv");
    FolderEnv data_home{std::nullopt, std::nullopt, "/x", "/h"};
    EXPECT_EQ(default_data_dir(data_home), "/x/zyv");
    FolderEnv homeless{std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(default_data_dir(homeless), "./zyv");
    FolderEnv runtime{"/run/user/7", std::nullopt, std::nullopt, "/home/user"};
    // The same file name as in the first check: the runtime folder changes where the socket lies,
    // not what it is called.
    EXPECT_EQ(resolve_socket_path(none, runtime), "/run/user/7/zyv-ipc-f9dc3f961adeab2c.sock");
}

// Both programs must find the same socket for every data folder.
TEST(Args, SocketPathAgreesWithZyvItself) {
    // Spellings on which two implementations could part: doubled slashes, dots, an empty path,
    // bytes that are not UTF-8. The long one has 98 bytes; with a slash and the 29 of the socket's
    // name it comes to 128, more than the 108 a Linux socket address holds.
    const std::string folders[] = {"/home/user/.local/share/zyv", "//a/./b//c/", "./zyv", "rel/../x", "",
                                   "/", "/d/" + std::string(95, 'q'), "/p\xc3\xa9/\xff/z",
                                   "/abcdefgh/ijklmnop/qrstuvw"};
    const FolderEnv envs[] = {{std::nullopt, "/c", std::nullopt, "/h"},
                              {"/run/user/1", std::nullopt, std::nullopt, "/h"},
                              {"relative", "rel", std::nullopt, std::nullopt},
                              {std::nullopt, std::nullopt, std::nullopt, "/h"}};
    for (const auto& env : envs) {
        ipc::SocketFolderEnv zyv_env{env.runtime_dir, env.cache_home, env.home};
        for (const auto& f : folders) {
            // Compares the raw text, since two fs::path values count as equal when they differ
            // only in doubled slashes.
            EXPECT_EQ(ipc_socket_path(f, env), ipc::ipc_socket_path(f, ipc::ipc_socket_name(f), zyv_env).native())
                << f;
            // Checked apart from the path, so a failure shows whether the hash or the choice of
            // folder differs.
            EXPECT_EQ(data_folder_hash(f), ipc::data_folder_hash(f)) << f;
        }
    }
}

// A host that starts its servers with a bare environment drops
// XDG_RUNTIME_DIR; the zyv of the user's session listens in /run/user/<uid>.
TEST(Args, TheUsersRuntimeFolderIsTriedFirstWithoutXdgRuntimeDir) {
    // The lists are compared in order, with the user's runtime folder, the fifth field of the
    // environment, before the data folder. A relative XDG_RUNTIME_DIR counts as unset, an absolute
    // one is the only candidate, and --socket leaves no alternatives. With --data-dir the hash in
    // both names changes.
    const std::string name = "zyv-ipc-f9dc3f961adeab2c.sock";
    const std::string in_data = "/home/user/.local/share/zyv/" + name;
    struct Case {
        const char* what;
        McpArgs args;
        FolderEnv env;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"bare environment",
         {},
         {std::nullopt, std::nullopt, std::nullopt, "/home/user", "/run/user/7"},
         {"/run/user/7/" + name, in_data}},
        {"relative XDG_RUNTIME_DIR",
         {},
         {"run", std::nullopt, std::nullopt, "/home/user", "/run/user/7"},
         {"/run/user/7/" + name, in_data}},
        {"XDG_RUNTIME_DIR set",
         {},
         {"/run/user/7", std::nullopt, std::nullopt, "/home/user", std::nullopt},
         {"/run/user/7/" + name}},
        {"no private runtime folder",
         {},
         {std::nullopt, std::nullopt, std::nullopt, "/home/user", std::nullopt},
         {in_data}},
        {"--socket",
         {"/s.sock", std::nullopt, false},
         {std::nullopt, std::nullopt, std::nullopt, "/home/user", "/run/user/7"},
         {"/s.sock"}},
        {"--data-dir",
         {std::nullopt, "/d", false},
         {std::nullopt, std::nullopt, std::nullopt, "/home/user", "/run/user/7"},
         {"/run/user/7/" + ipc::ipc_socket_name("/d"), "/d/" + ipc::ipc_socket_name("/d")}},
    };
    for (const auto& c : cases) EXPECT_EQ(socket_candidates(c.args, c.env), c.paths) << c.what;
}

TEST(Args, OnlyAPrivateFolderOfTheUserCountsAsTheirRuntimeFolder) {
    const test::ScratchFolder scratch("zyv-mcp-runtime-");
    // With an empty path the folders below would be made in the working folder.
    ASSERT_FALSE(scratch.path().empty());
    const auto& root = scratch.path();
    // The mode is set in a second step because create_directory is subject to the umask.
    const auto made = [&](const char* name, std::filesystem::perms mode) {
        const auto path = root / name;
        std::filesystem::create_directory(path);
        std::filesystem::permissions(path, mode);
        return path.native();
    };
    using P = std::filesystem::perms;
    // Each of the others differs from this one in a single respect. `sticky` gives nobody else
    // access and is still refused, so the mode must be exactly the owner's full rights.
    const std::string own = made("own", P::owner_all);
    const std::string shared = made("shared", P::owner_all | P::group_read | P::group_exec);
    const std::string sticky = made("sticky", P::owner_all | P::sticky_bit);
    const std::string link = (root / "link").native();
    // Points at the folder that is accepted, so its refusal shows that links are not followed.
    std::filesystem::create_directory_symlink(own, link);
    const std::string file = (root / "file").native();
    { std::ofstream(file).put('x'); }
    std::filesystem::permissions(file, P::owner_all);
    const unsigned uid = ::getuid();
    EXPECT_EQ(private_runtime_folder(own, uid), own);
    // Giving a folder to someone else needs privileges, so the test asks on behalf of another user
    // id instead.
    EXPECT_EQ(private_runtime_folder(own, uid + 1), std::nullopt) << "another user's";
    for (const auto& path : {shared, sticky, link, file, (root / "missing").native()})
        EXPECT_EQ(private_runtime_folder(path, uid), std::nullopt) << path;
}

}  // namespace
}  // namespace zyv::mcp
