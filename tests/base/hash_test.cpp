/*
 * Checks the digests and hashes against values produced elsewhere: published vectors for SHA-256,
 * MD5 and FNV-1a, and Python's bytes hash for SipHash-1-3. Some Python values are fixed in the
 * code, others come from running the interpreter during the test. The incremental hashers are then
 * held to the one-shot results, so feeding input in pieces must not change the outcome.
 */
#include "base/hash.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace zyv::base {
namespace {

// Digests are lowercase hex, compared as text with what to_hex returns.
struct DigestCase {
    std::string input;
    std::string sha256;
    std::string md5;
};

// FIPS 180-2 / RFC 1321 test vectors.
TEST(Hash, Sha256AndMd5MatchPublishedVectors) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "900150983cd24fb0d6963f7d28e17f72"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
         "8215ef0796a20bcaaae116d3876c664a"},
        {"message digest", "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650",
         "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_hex(sha256(c.input)), c.sha256) << c.input;
        EXPECT_EQ(to_hex(md5(c.input)), c.md5) << c.input;
    }
}

TEST(Hash, IncrementalSha256EqualsOneShot) {
    std::string million(1000000, 'a');
    Sha256 h;
    // Makes 244 pieces of 4096 bytes and a last one of 576, which substr clips to what is left.
    for (std::size_t i = 0; i < million.size(); i += 4096)
        h.update(std::string_view(million).substr(i, 4096));
    EXPECT_EQ(to_hex(h.finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Published FNV-1a 64 vectors.
TEST(Hash, Fnv1a64MatchesPublishedVectors) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
    // The second argument is the state to go on from, so hashing "foo" and then "bar" equals
    // hashing "foobar" at once.
    EXPECT_EQ(fnv1a64("bar", fnv1a64("foo")), fnv1a64("foobar"));
    EXPECT_EQ(hex64(fnv1a64("a")), "af63dc4c8601ec8c");
}

// Debian's Python 3.11 hashes bytes with SipHash-1-3; with PYTHONHASHSEED=0 the key
// is zero, so it serves as an independent oracle. Values taken from it.
TEST(Hash, SipHash13MatchesPythonBytesHash) {
    EXPECT_EQ(siphash13("a"), 0x407448d2b89b1813ULL);
    EXPECT_EQ(siphash13("abcdefg"), 0x6db12aae9070f506ULL);   // one byte short of a block
    EXPECT_EQ(siphash13("abcdefgh"), 0x3f7b849c0b8e35eaULL);  // exactly one block
    EXPECT_EQ(siphash13("hello world, this is longer than sixteen"), 0x62dcfa9662971d6bULL);
    EXPECT_EQ(siphash13("/home/user/.local/share/zyv"), 0x1b18e4b01060c218ULL);
}

// Asks Python for the hash of the given bytes as 16 hex digits. The mask turns Python's signed
// result into the unsigned 64-bit form that hex64 prints. A failed run gives an empty string,
// which matches no hash and so fails the comparison. An empty input is passed as '' so that
// argv[1] still exists.
std::string python_hash(const std::string& hex_input) {
    std::string cmd =
        "PYTHONHASHSEED=0 /usr/bin/python3 -c \"import sys; "
        "h=hash(bytes.fromhex(sys.argv[1])) & (2**64-1); print(format(h,'016x'))\" " +
        (hex_input.empty() ? std::string("''") : hex_input);
    // A popen stream must be closed with pclose; as the deleter it runs on each return below.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    if (!pipe) return {};
    char buf[64] = {};
    if (!fgets(buf, sizeof buf, pipe.get())) return {};
    std::string out(buf);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST(Hash, SipHash13AgreesWithPythonForEveryTailLength) {
    if (std::FILE* f = std::fopen("/usr/bin/python3", "r")) {
        std::fclose(f);
    } else {
        GTEST_SKIP() << "no /usr/bin/python3 oracle";
    }
    std::string bytes;
    // Lengths 1 to 33 cover each remainder of the 8-byte block, after zero to four whole blocks.
    // Zero is left out because Python gives 0 for empty bytes without running SipHash.
    for (int len = 1; len <= 33; ++len) {
        // Adds one byte per round, 48 for length 1, then 85; from length 4 (159) some have the
        // high bit set, which would expose sign extension.
        bytes.push_back(static_cast<char>((len * 37 + 11) & 0xff));
        std::string expected = python_hash(to_hex(as_bytes(bytes)));
        std::uint64_t ours = siphash13(bytes);
        // Python reports a hash of -1 as -2.
        if (ours == ~0ULL) ours = ~0ULL - 1;
        EXPECT_EQ(hex64(ours), expected) << "length " << len;
    }
}

TEST(Hash, IncrementalSipHashEqualsOneShot) {
    std::string text = "the quick brown fox jumps over the lazy dog";
    SipHasher13 h;
    // The cuts at 3 and 13 fall inside 8-byte blocks, so the hasher must carry a partial block
    // from one write to the next.
    h.write(text.substr(0, 3));
    h.write(text.substr(3, 10));
    h.write(text.substr(13));
    EXPECT_EQ(h.finish(), siphash13(text));
    // A non-zero key must change the result.
    EXPECT_NE(siphash13(text, 1, 2), siphash13(text));
}

}  // namespace
}  // namespace zyv::base
