#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/startup/socket_path.h"
#include "base/hash.h"
#include "app/startup/test_support.h"

namespace zyv::startup {
namespace {

// The hash stream, built again in Python from the rule's wording and hashed by
// CPython's own SipHash-1-3 (zero keys under PYTHONHASHSEED=0).
constexpr const char* kOracle = R"(import sys
def stream(p):
    out, n, i, comps = b"", 0, 0, []
    parts = p.split(b"/")
    for k, part in enumerate(parts):
        if not part:
            continue
        if part == b"." and k > 0:
            continue
        out += part
        n = (n + len(part)) & (2**64 - 1)
        n = ((n >> 2) | (n << 62)) & (2**64 - 1)
    return out + n.to_bytes(8, "little")
for arg in sys.argv[1:]:
    print("%016x" % (hash(stream(bytes.fromhex(arg))) & (2**64 - 1)))
)";

std::string hex_of(const std::string& bytes) {
    return base::to_hex(base::as_bytes(bytes));
}

TEST(PathHash, MatchesCPythonSipHashOverTheComponentStream) {
    const std::vector<std::string> paths = {
        "/home/ada/.local/share/zyv",
        "/a//b/./c",
        "/a/b/c/",
        "/a/.hidden/./.",
        "./relative/./zyv",
        "relative",
        "/",
        "",
        "/media/M\xc3\xbcsik/zyv",
        std::string("/bad/\xff\xfe/zyv"),
        "/" + std::string(300, 'x') + "/zyv",
    };
    test::TempFolder scratch;
    auto script = scratch.path() / "oracle.py";
    {
        std::ofstream(script) << kOracle;
    }
    std::vector<std::string> argv = {"python3", script.string()};
    for (const auto& p : paths) argv.push_back(hex_of(p));
    auto run = test::run_program(argv, scratch.path(), {"PYTHONHASHSEED=0"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    for (const auto& p : paths) {
        std::string expected;
        ASSERT_TRUE(std::getline(lines, expected)) << "oracle gave too few lines";
        std::uint64_t ours = path_hash(p);
        // CPython never reports -1 as a hash; it turns it into -2.
        if (ours == ~std::uint64_t{0}) ours -= 1;
        EXPECT_EQ(fmt::format("{:016x}", ours), expected) << "path " << hex_of(p);
    }
}

TEST(PathHash, SpellingsOfOneFolderAgreeAndSplitsDiffer) {
    EXPECT_EQ(path_hash("/a//b/./c"), path_hash("/a/b/c"));
    EXPECT_EQ(path_hash("/a/b/c/"), path_hash("/a/b/c"));
    EXPECT_NE(path_hash("/a/b"), path_hash("/ab"));
    EXPECT_NE(path_hash("/a/.b"), path_hash("/a/b"));
}

TEST(InstanceSocketName, IsZeroPaddedLowerHex) {
    // Find a folder whose hash has a leading zero nibble, so padding shows.
    std::filesystem::path folder;
    for (int i = 0; i < 4096; ++i) {
        folder = fmt::format("/data/{}", i);
        if (path_hash(folder) >> 60 == 0) break;
    }
    ASSERT_EQ(path_hash(folder) >> 60, 0u);
    std::string name = instance_socket_name(folder);
    EXPECT_EQ(name, fmt::format("zyv-{:016x}.sock", path_hash(folder)));
    EXPECT_EQ(name.size(), 4u + 16u + 5u);
    EXPECT_EQ(name.substr(0, 5), "zyv-0");
}

TEST(IpcSocketPath, FolderChoice) {
    const std::string name = "zyv-0123456789abcdef.sock";
    const std::string long_dir = "/" + std::string(90, 'd');
    const std::string long_cache = "/" + std::string(90, 'c');
    struct Case {
        const char* what;
        std::string data_dir;
        SocketFolders folders;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"runtime folder wins, whatever the length", long_dir, {"/run/user/1000", "/home/u/.cache"},
         "/run/user/1000/" + name},
        {"runtime folder even when it is long", "/d", {long_dir, std::nullopt}, long_dir + "/" + name},
        {"data folder when it fits", "/home/u/.local/share/zyv", {std::nullopt, "/home/u/.cache"},
         "/home/u/.local/share/zyv/" + name},
        {"cache folder when the data folder is too long", long_dir, {std::nullopt, "/home/u/.cache"},
         "/home/u/.cache/zyv/" + name},
        {"data folder anyway when neither fits", long_dir, {std::nullopt, long_cache}, long_dir + "/" + name},
        {"data folder anyway without a cache folder", long_dir, {std::nullopt, std::nullopt},
         long_dir + "/" + name},
    };
    for (const auto& c : cases) EXPECT_EQ(ipc_socket_path(c.data_dir, name, c.folders), c.expected) << c.what;
}

TEST(IpcSocketPath, LimitIsPathLengthPlusNineAtMost108) {
    const std::string name = "zyv-0123456789abcdef.sock";  // 25 bytes
    // "/" + 72 + "/" + 25 = 99 bytes: 99 + 9 = 108 still fits; one more does not.
    const std::string fits = "/" + std::string(72, 'f');
    const std::string over = "/" + std::string(73, 'f');
    SocketFolders folders{std::nullopt, "/c"};
    EXPECT_EQ(ipc_socket_path(fits, name, folders), fits + "/" + name);
    EXPECT_EQ(ipc_socket_path(over, name, folders), "/c/zyv/" + name);
}

TEST(SocketFoldersFromEnv, OnlyAbsoluteFoldersCount) {
    struct Case {
        const char* runtime;
        const char* cache;
        const char* home;
        std::optional<std::filesystem::path> runtime_dir;
        std::optional<std::filesystem::path> cache_dir;
    };
    const std::vector<Case> cases = {
        {"/run/user/7", "/var/cache/u", "/home/u", "/run/user/7", "/var/cache/u"},
        {"run/user/7", "cache", "/home/u", std::nullopt, "/home/u/.cache"},
        {"", "", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        test::ScopedEnv r("XDG_RUNTIME_DIR", c.runtime), k("XDG_CACHE_HOME", c.cache), h("HOME", c.home);
        auto f = socket_folders_from_env();
        EXPECT_EQ(f.runtime_dir, c.runtime_dir) << c.runtime;
        EXPECT_EQ(f.cache_dir, c.cache_dir) << c.cache << " " << c.home;
    }
}

TEST(TemporarySocketPath, ReplacesTheExtensionWithPidAndTmp) {
    EXPECT_EQ(temporary_socket_path("/run/user/1/zyv-00ff.sock", 4242), "/run/user/1/zyv-00ff.4242.tmp");
}

TEST(CreateSocketFolder, MakesMissingFoldersPrivate) {
    test::TempFolder root;
    auto sock = root.path() / "a" / "b" / "zyv-1.sock";
    create_socket_folder(sock);
    for (auto p : {root.path() / "a", root.path() / "a" / "b"}) {
        struct stat st;
        ASSERT_EQ(::stat(p.c_str(), &st), 0) << p;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << p;
    }
}

}  // namespace
}  // namespace zyv::startup
