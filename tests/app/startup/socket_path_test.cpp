/*
 * Checks how a data folder's path becomes the instance socket's name and path. The main test sends
 * a list of paths to a Python script that builds the hash input independently, then compares its
 * output with the digits inside instance_socket_name's result. The remaining tests cover
 * equivalent spellings, the layout of the name, its folder and the temporary name.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/startup/socket_path.h"
#include "app/startup/test_support.h"
#include "base/hash.h"
#include "ipc/socket_path.h"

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

// Hex lets empty paths and bytes that are not UTF-8 pass through the argument list unchanged; the
// script reverses it with bytes.fromhex.
std::string hex_of(const std::string& bytes) {
    return base::to_hex(base::as_bytes(bytes));
}

TEST(InstanceSocketName, HashMatchesCPythonSipHashOverTheComponentStream) {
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
    { std::ofstream(script) << kOracle; }
    std::vector<std::string> argv = {"python3", script.string()};
    for (const auto& p : paths) argv.push_back(hex_of(p));
    // Without a fixed seed CPython salts the hash of bytes afresh in each process, so no expected
    // value would hold.
    auto run = test::run_program(argv, scratch.path(), {"PYTHONHASHSEED=0"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    // Output lines carry no path, so they are matched by order alone: one line for each argument.
    for (const auto& p : paths) {
        std::string expected;
        ASSERT_TRUE(std::getline(lines, expected)) << "oracle gave too few lines";
        std::string name = instance_socket_name(p);
        // 4 for "zyv-", 16 digits and 5 for ".sock"; checked first so that the slice below holds
        // exactly the digits.
        ASSERT_EQ(name.size(), 25u);
        std::string ours = name.substr(4, 16);
        // CPython never reports -1 as a hash; it turns it into -2.
        if (ours == "ffffffffffffffff") ours = "fffffffffffffffe";
        EXPECT_EQ(ours, expected) << "path " << hex_of(p);
    }
}

TEST(InstanceSocketName, SpellingsOfOneFolderAgreeAndSplitsDiffer) {
    EXPECT_EQ(instance_socket_name("/a//b/./c"), instance_socket_name("/a/b/c"));
    EXPECT_EQ(instance_socket_name("/a/b/c/"), instance_socket_name("/a/b/c"));
    // Both paths feed the bytes "ab"; only the length word tells them apart. By the script's rule
    // it ends as 2^62 + 2^60 for "/a/b" and 2^63 for "/ab".
    EXPECT_NE(instance_socket_name("/a/b"), instance_socket_name("/ab"));
    EXPECT_NE(instance_socket_name("/a/.b"), instance_socket_name("/a/b"));
    EXPECT_NE(instance_socket_name("/a/b"), ipc::ipc_socket_name("/a/b"))
        << "shares the control socket's name";
}

TEST(InstanceSocketName, IsZeroPaddedLowerHex) {
    // A folder whose hash has a leading zero nibble shows the padding.
    std::string name;
    // About one hash in sixteen starts with a zero digit, so the bound is ample.
    for (int i = 0; i < 4096 && name.substr(0, 5) != "zyv-0"; ++i)
        name = instance_socket_name(fmt::format("/data/{}", i));
    ASSERT_EQ(name.substr(0, 5), "zyv-0");
    EXPECT_EQ(name.size(), 4u + 16u + 5u);
    EXPECT_TRUE(name.ends_with(".sock"));
    for (char c : name.substr(4, 16))
        EXPECT_TRUE(std::isdigit(c) || (c >= 'a' && c <= 'f')) << name;
}

TEST(InstanceSocketPath, LivesInTheRuntimeFolder) {
    test::ScopedEnv r("XDG_RUNTIME_DIR", "/run/user/4321");
    auto long_dir = "/" + std::string(150, 'd');
    EXPECT_EQ(instance_socket_path(long_dir), "/run/user/4321/" + instance_socket_name(long_dir));
}

TEST(TemporarySocketPath, ReplacesTheExtensionWithPidAndTmp) {
    EXPECT_EQ(temporary_socket_path("/run/user/1/zyv-00ff.sock", 4242),
              "/run/user/1/zyv-00ff.4242.tmp");
}

}  // namespace
}  // namespace zyv::startup
