/*
 * Holds the UTF-8 and white space helpers to ICU's answers. Both libraries part a text into
 * pieces, where a piece is one character or one ill-formed stretch, and the pieces are compared by
 * start, size, code point and validity. A shared generator feeds the same texts to the walking,
 * checking, replacing and boundary tests. Fixed tables then pin exact results for chosen byte
 * strings, and loops over the code points cover encoding and the white space list.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <random>
#include <string>
#include <vector>

#include "base/white_space.h"

namespace zyv::base::utf8 {
namespace {

// The bytes where UTF-8's rules change: ASCII, the trail ranges that the
// second byte of E0, ED, F0 and F4 sequences narrow, the leads that are
// never valid (C0, C1, F5 and above) and the edges of every lead range.
constexpr unsigned char kEdges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                    0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC,
                                    0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};

// One step of a walk: the byte offset where the piece starts and what was decoded there. An
// ill-formed piece carries U+FFFD, its own byte count and valid set to false.
struct Piece {
    std::size_t start;
    Char c;
};

// ICU's own forward walk, the reference every helper is held to.
std::vector<Piece> icu_forward(std::string_view s) {
    std::vector<Piece> out;
    const auto* b = reinterpret_cast<const std::uint8_t*>(s.data());
    const auto n = static_cast<std::int32_t>(s.size());
    for (std::int32_t i = 0; i < n;) {
        const std::int32_t start = i;
        UChar32 c;
        // Moves i past the piece and sets c negative when the bytes are ill-formed, so i - start
        // is the size in both cases.
        U8_NEXT(b, i, n, c);
        out.push_back({std::size_t(start),
                       Char{c < 0 ? kReplacement : char32_t(c), std::size_t(i - start), c >= 0}});
    }
    return out;
}

// ICU's backward walk (U8_PREV is a library call, not a macro).
std::vector<Piece> icu_backward(std::string_view s) {
    std::vector<Piece> out;
    const auto* b = reinterpret_cast<const std::uint8_t*>(s.data());
    for (auto i = static_cast<std::int32_t>(s.size()); i > 0;) {
        const std::int32_t end = i;
        UChar32 c;
        U8_PREV(b, 0, i, c);
        // U8_PREV has moved i back to the start of the piece. Inserting at the front puts the
        // pieces in text order, so the result compares directly with a forward walk.
        out.insert(out.begin(), {std::size_t(i), Char{c < 0 ? kReplacement : char32_t(c),
                                                      std::size_t(end - i), c >= 0}});
    }
    return out;
}

// ICU's converter with U+FFFD for every bad stretch, back to UTF-8.
std::string icu_lossy(std::string_view s) {
    // A UTF-8 byte never yields more than one UTF-16 unit, even when it is replaced, so the text's
    // size plus a terminator is enough room.
    std::vector<UChar> u16(s.size() + 1);
    std::int32_t length = 0;
    std::int32_t subs = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8WithSub(u16.data(), std::int32_t(u16.size()), &length, s.data(),
                         std::int32_t(s.size()), 0xFFFD, &subs, &err);
    EXPECT_TRUE(U_SUCCESS(err));
    // One UTF-16 unit takes at most three bytes of UTF-8; a surrogate pair takes four bytes for
    // its two units.
    std::string out(std::size_t(length) * 3, '\0');
    std::int32_t out_length = 0;
    err = U_ZERO_ERROR;
    u_strToUTF8(out.data(), std::int32_t(out.size()), &out_length, u16.data(), length, &err);
    EXPECT_TRUE(U_SUCCESS(err));
    out.resize(std::size_t(out_length));
    return out;
}

// The converter without a substitute fails on ill-formed input. The buffer is large enough for any
// text, so a failure here means bad bytes and not lack of room.
bool icu_valid(std::string_view s) {
    std::vector<UChar> u16(s.size() + 1);
    std::int32_t length = 0;
    UErrorCode err = U_ZERO_ERROR;
    u_strFromUTF8(u16.data(), std::int32_t(u16.size()), &length, s.data(), std::int32_t(s.size()),
                  &err);
    return U_SUCCESS(err);
}

std::vector<Piece> ours_forward(std::string_view s) {
    std::vector<Piece> out;
    // The loop ends only if decode reports a size of at least one, for ill-formed bytes too.
    for (std::size_t at = 0; at < s.size();) {
        const Char c = decode(s, at);
        out.push_back({at, c});
        at += c.size;
    }
    return out;
}

std::vector<Piece> ours_backward(std::string_view s) {
    std::vector<Piece> out;
    // end is exclusive: decode_before looks at the piece that stops there, and the piece's start
    // becomes the next end.
    for (std::size_t end = s.size(); end > 0;) {
        const Char c = decode_before(s, end);
        end -= c.size;
        out.insert(out.begin(), {end, c});
    }
    return out;
}

::testing::AssertionResult same_walk(const std::vector<Piece>& a, const std::vector<Piece>& b) {
    // Comparing the counts first keeps the index below within both lists.
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "piece counts differ";
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].start != b[k].start || a[k].c.size != b[k].c.size || a[k].c.cp != b[k].c.cp ||
            a[k].c.valid != b[k].c.valid)
            return ::testing::AssertionFailure() << "piece " << k << " differs";
    }
    return ::testing::AssertionSuccess();
}

std::string hex(std::string_view s) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
        out += ' ';
    }
    return out;
}

// Every text of up to four edge bytes, then random longer ones.
template <class Check>
void for_each_text(const Check& check) {
    std::string s;
    // The lambda is handed itself so that it can recurse. It checks s before adding to it, so the
    // empty text and the shorter ones are covered as well: 24 edge bytes give 1 + 24 + 576 + 13824
    // + 331776 texts.
    const auto grow = [&](const auto& self, int left) -> void {
        check(s);
        if (left == 0) return;
        for (unsigned char b : kEdges) {
            s.push_back(char(b));
            self(self, left - 1);
            s.pop_back();
        }
    };
    grow(grow, 4);
    // The fixed seed gives the same texts on the next run, so a failure can be repeated. Lengths
    // go from 5 to 16 bytes.
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kEdges) - 1);
    for (int k = 0; k < 20000; ++k) {
        std::string r(std::size_t(5 + k % 12), '\0');
        for (char& c : r) c = char(kEdges[pick(rng)]);
        check(r);
    }
}

TEST(Utf8, WalksPartTextsAsIcuDoes) {
    // A failing ASSERT leaves just this lambda, so the remaining texts are still checked.
    for_each_text([](const std::string& s) {
        const auto forward = icu_forward(s);
        ASSERT_TRUE(same_walk(ours_forward(s), forward)) << hex(s);
        ASSERT_TRUE(same_walk(ours_backward(s), icu_backward(s))) << hex(s);
        // A backward walk parts a text as the forward walk does.
        ASSERT_TRUE(same_walk(ours_backward(s), forward)) << hex(s);
    });
}

TEST(Utf8, CheckingAndReplacingAgreeWithIcusConverter) {
    for_each_text([](const std::string& s) {
        ASSERT_EQ(is_valid(s), icu_valid(s)) << hex(s);
        ASSERT_EQ(lossy(s), icu_lossy(s)) << hex(s);
        // The two checks pin the prefix from both sides: what it covers is valid, so it is not too
        // long, and the piece right after it is not valid, so it is not too short.
        const std::size_t good = valid_prefix(s);
        ASSERT_TRUE(is_valid(std::string_view(s).substr(0, good))) << hex(s);
        if (good < s.size()) {
            ASSERT_FALSE(decode(s, good).valid) << hex(s);
        }
    });
}

TEST(Utf8, BoundariesFallOnTheWalksPieces) {
    for_each_text([](const std::string& s) {
        for (const Piece& p : icu_forward(s)) {
            ASSERT_EQ(floor_boundary(s, p.start), p.start) << hex(s);
            ASSERT_EQ(ceil_boundary(s, p.start), p.start) << hex(s);
            // Offsets inside a piece go to its edges. For a three-byte piece at 2, offsets 3 and 4
            // have the floor 2 and the ceiling 5.
            for (std::size_t at = p.start + 1; at < p.start + p.c.size; ++at) {
                ASSERT_EQ(floor_boundary(s, at), p.start) << hex(s) << at;
                ASSERT_EQ(ceil_boundary(s, at), p.start + p.c.size) << hex(s) << at;
            }
        }
        ASSERT_EQ(floor_boundary(s, s.size()), s.size());
        ASSERT_EQ(count(s), icu_forward(s).size()) << hex(s);
    });
}

// The stretches a hand-written check tends to let through, and how each is
// taken: one U+FFFD per maximal subpart.
TEST(Utf8, IllFormedStretches) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string lossy;
    };
    const std::string r = "\xEF\xBF\xBD";
    // E0 must be followed by A0 to BF, so in E0 80 AF no two bytes belong together and three marks
    // come out. E2 82 is a proper start of a character, so the two bytes share one mark.
    for (const Case& c : {
             Case{"overlong slash", "\xC0\xAF", r + r},
             Case{"overlong three-byte", "\xE0\x80\xAF", r + r + r},
             Case{"surrogate", "\xED\xA0\x80", r + r + r},
             Case{"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
             Case{"lead F5", "\xF5\x80\x80\x80", r + r + r + r},
             Case{"cut-off sequence", "a\xE2\x82", "a" + r},
             Case{"cut-off before ASCII",
                  "\xE2\x82"
                  "A",
                  r + "A"},
             Case{"lone trail", "\x80x", r + "x"},
             Case{"valid", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                  "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
         }) {
        EXPECT_EQ(lossy(c.bytes), c.lossy) << c.what;
        EXPECT_EQ(is_valid(c.bytes), c.bytes == c.lossy) << c.what;
    }
}

TEST(Utf8, PoliciesForIllFormedText) {
    // The literal is split because c and d are hex digits and would be read as part of the \xAF
    // escape.
    const std::string bad =
        "ab\xC0\xAF"
        "cd";
    EXPECT_EQ(text(bad, Invalid::refuse), std::nullopt);
    EXPECT_EQ(text(bad, Invalid::stop), "ab");
    EXPECT_EQ(text(bad, Invalid::replace),
              "ab\xEF\xBF\xBD\xEF\xBF\xBD"
              "cd");
    for (Invalid p : {Invalid::refuse, Invalid::stop, Invalid::replace})
        EXPECT_EQ(text("\xC3\xA9t\xC3\xA9", p), "\xC3\xA9t\xC3\xA9");
}

TEST(Utf8, EncodingMatchesIcuAndRefusesNonCharacters) {
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        // Surrogates have no UTF-8 form. ICU's unchecked macro would still write three bytes for
        // them, while encode gives U+FFFD, as tested below.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        std::uint8_t buf[4];
        std::int32_t n = 0;
        U8_APPEND_UNSAFE(buf, n, UChar32(cp));
        ASSERT_EQ(encode(cp), std::string(reinterpret_cast<const char*>(buf), std::size_t(n)));
    }
    EXPECT_EQ(encode(0xD800), "\xEF\xBF\xBD");
    EXPECT_EQ(encode(0x110000), "\xEF\xBF\xBD");
}

TEST(Utf8, LeadAndTrailBytesAsIcu) {
    // Where char is signed, bytes from 0x80 up turn negative in the cast, and the helpers must
    // still class them as bytes.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(is_trail(char(b)), U8_IS_TRAIL(b)) << b;
        EXPECT_EQ(is_lead(char(b)), U8_IS_LEAD(b)) << b;
    }
}

TEST(WhiteSpace, TheListIsUnicodes) {
    for (UChar32 c = 0; c <= 0x10FFFF; ++c)
        ASSERT_EQ(is_white_space(char32_t(c)), bool(u_isUWhiteSpace(c))) << c;
}

TEST(WhiteSpace, TrimmingKeepsIllFormedBytes) {
    // C2 A0 is the no-break space and E3 80 80 the ideographic space; both are trimmed like ASCII
    // spaces, and the space between x and y stays.
    EXPECT_EQ(trim_white_space("\xC2\xA0 x y\xE3\x80\x80\t"), "x y");
    EXPECT_EQ(trim_start_white_space("\xE2\x80\x83 x "), "x ");
    EXPECT_EQ(trim_end_white_space(" x\xE2\x80\xA8"), " x");
    // An overlong space is not a space, and a cut-off one is text.
    EXPECT_EQ(trim_white_space(" \xC0\xA0 "), "\xC0\xA0");
    // E3 80 is the ideographic space without its last byte.
    EXPECT_EQ(trim_white_space("\xE3\x80 "), "\xE3\x80");
    EXPECT_TRUE(is_blank(""));
    EXPECT_TRUE(is_blank("\t\xE2\x80\x8A"));
    EXPECT_FALSE(is_blank(" \xFF "));
}

}  // namespace
}  // namespace zyv::base::utf8
