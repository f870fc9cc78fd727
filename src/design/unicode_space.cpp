/*
 * Trims by repeatedly testing for one encoded space at the front, then at the back, narrowing the
 * view without copying. The result points into the caller's text and is valid only as long as that
 * is.
 */
#include "design/unicode_space.h"

#include <cstdint>

namespace zyv::design {
namespace {

bool is_white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Every White_Space character takes one to three bytes; decode just those forms.
bool leading_space(std::string_view s, std::size_t& len) {
    if (s.empty()) return false;
    auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    char32_t c = 0;
    if (b(0) < 0x80) {
        c = b(0);
        len = 1;
    } else if ((b(0) & 0xE0) == 0xC0 && s.size() >= 2) {
        // For example, C2 A0 gives (0x02 << 6) | 0x20 = 0xA0, the no-break space.
        c = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        len = 2;
    } else if ((b(0) & 0xF0) == 0xE0 && s.size() >= 3) {
        c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        len = 3;
    } else {
        return false;
    }
    return is_white_space(c);
}

bool trailing_space(std::string_view s, std::size_t& len) {
    if (s.empty()) return false;
    std::size_t start = s.size() - 1;
    // Steps back over continuation bytes to a possible lead byte, looking at three bytes at most.
    while (start > 0 && s.size() - start < 3 &&
           (static_cast<std::uint8_t>(s[start]) & 0xC0) == 0x80)
        --start;
    std::size_t l = 0;
    // The decoded space must end exactly at the end of the text: in 20 80 it covers only the first
    // byte, so nothing is trimmed.
    if (!leading_space(s.substr(start), l) || start + l != s.size()) return false;
    len = l;
    return true;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    std::size_t len = 0;
    while (leading_space(text, len)) text.remove_prefix(len);
    while (trailing_space(text, len)) text.remove_suffix(len);
    return text;
}

}  // namespace zyv::design
