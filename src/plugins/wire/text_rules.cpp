/*
 * Provides the text helpers of the wire checks: quoting for logs, cutting to a byte limit and
 * listing expected names. White space and UTF-8 decoding are delegated to the base library, so
 * these functions share its idea of both.
 */
#include "plugins/wire/text_rules.h"

#include <fmt/format.h>

#include "base/debug_escape.h"
#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::plugins {

// Moves `pos` past the sequence it decoded, so a caller can loop while `pos` is below the size.
char32_t next_code_point(std::string_view s, std::size_t& pos) {
    const base::utf8::Char c = base::utf8::decode(s, pos);
    pos += c.size;
    return c.cp;
}

bool is_unicode_space(char32_t c) {
    return base::is_white_space(c);
}

std::string quoted_literal(std::string_view text) {
    std::string out = "\"";
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = next_code_point(text, pos);
        // The order matters: short escapes win over the numeric form, and zero must be tested
        // before the range below 0x20, which would also match it.
        if (const auto escape = base::short_escape(c); !escape.empty())
            out += escape;
        else if (c == 0)
            out += "\\0";
        else if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0xAD)
            out += base::unicode_escape(c);
        else
            base::utf8::append(out, c);
    }
    out += '"';
    return out;
}

std::string_view trim_unicode_space(std::string_view text) {
    return base::trim_white_space(text);
}

std::string_view trim_end_unicode_space(std::string_view text) {
    return base::trim_end_white_space(text);
}

bool is_blank(std::string_view text) {
    return base::is_blank(text);
}

// May return fewer bytes than `limit`: "abcé" takes five bytes, and a limit of 4 falls inside the
// é, so "abc" is returned. The result is a view into `text`, which must outlive it.
std::string_view cut_utf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    return text.substr(0, base::utf8::floor_boundary(text, limit));
}

std::string lossy_utf8(std::string_view bytes) {
    return base::utf8::lossy(bytes);
}

std::string expected_names(const std::vector<std::string_view>& names) {
    if (names.size() == 1) return fmt::format("`{}`", names[0]);
    if (names.size() == 2) return fmt::format("`{}` or `{}`", names[0], names[1]);
    std::string out = "one of ";
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k) out += ", ";
        out += fmt::format("`{}`", names[k]);
    }
    return out;
}

}  // namespace zyv::plugins
