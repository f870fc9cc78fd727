#include "base/ascii.h"

#include <gtest/gtest.h>

namespace zyv::base {
namespace {

TEST(Ascii, EqualButForTheCaseOfAsciiLetters) {
    const struct {
        std::string_view a, b;
        bool equal;
    } cases[] = {
        {"", "", true},
        {"milk", "MILK", true},
        {"Jpeg", "jPEG", true},
        {"offset", "offse", false},
        {"a", "b", false},
        // Only A-Z fold: the bytes just outside the range, and non-ASCII
        // letters, must match as they are.
        {"@[", "`{", false},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\xA9", false},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9T\xC3\xA9", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ascii_iequals(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(ascii_iequals(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

}  // namespace
}  // namespace zyv::base
