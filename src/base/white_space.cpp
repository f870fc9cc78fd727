/*
 * Trims by decoding one UTF-8 character at a time from either end, and returns views into the
 * caller's bytes, which must outlive them.
 */
#include "base/white_space.h"

#include "base/utf8.h"

namespace zyv::base {

std::string_view trim_start_white_space(std::string_view text) noexcept {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const utf8::Char c = utf8::decode(text, begin);
        if (!c.valid || !is_white_space(c.cp)) break;
        // Steps by the encoded length: U+3000 takes three bytes, so the cut falls between
        // characters.
        begin += c.size;
    }
    return text.substr(begin);
}

std::string_view trim_end_white_space(std::string_view text) noexcept {
    std::size_t end = text.size();
    while (end > 0) {
        const utf8::Char c = utf8::decode_before(text, end);
        if (!c.valid || !is_white_space(c.cp)) break;
        end -= c.size;
    }
    return text.substr(0, end);
}

std::string_view trim_white_space(std::string_view text) noexcept {
    return trim_end_white_space(trim_start_white_space(text));
}

bool is_blank(std::string_view text) noexcept {
    // The scan stops at the first text character, so the rest is not decoded.
    return trim_start_white_space(text).empty();
}

}  // namespace zyv::base
