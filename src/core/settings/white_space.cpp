#include "core/settings/white_space.h"

#include <cstddef>

namespace zyv::core {

bool is_white_space(char32_t c) noexcept {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Decodes the code point at `i` of valid-or-not UTF-8; bad bytes count as one
// character of their own.
char32_t decode_utf8_at(std::string_view s, std::size_t i, std::size_t& len) {
    auto b0 = static_cast<unsigned char>(s[i]);
    int extra = b0 < 0x80 ? 0 : b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra <= 0 || i + std::size_t(extra) >= s.size()) {
        len = 1;
        return extra == 0 ? b0 : 0xFFFD;
    }
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((b & 0xC0) != 0x80) {
            len = 1;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    len = std::size_t(extra) + 1;
    return cp;
}

std::string_view trim_white(std::string_view s) {
    // From the front.
    while (!s.empty()) {
        std::size_t len = 1;
        char32_t c = decode_utf8_at(s, 0, len);
        if (!is_white_space(c)) break;
        s.remove_prefix(len);
    }
    // From the back: find the start of the last character.
    while (!s.empty()) {
        std::size_t start = s.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80 &&
               s.size() - start < 4)
            --start;
        std::size_t len = 1;
        char32_t c = decode_utf8_at(s, start, len);
        if (start + len != s.size() || !is_white_space(c)) break;
        s.remove_suffix(len);
    }
    return s;
}

}  // namespace zyv::core
