/*
 * Trims, matches and converts short pieces of tag text, and renders an optional string for
 * messages. The number parsers take the text whole or give none, while rounding to a byte clamps
 * and has no failure to report.
 */
#include "library/tags/text_parse.h"

#include <charconv>
#include <cmath>

#include "base/ascii.h"
#include "base/c_number.h"
#include "base/debug_escape.h"

namespace zyv::library {

std::string_view trim_ascii(std::string_view s) noexcept {
    auto ws = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && ws(s.front())) s.remove_prefix(1);
    while (!s.empty() && ws(s.back())) s.remove_suffix(1);
    return s;
}

bool istarts_with_ascii(std::string_view s, std::string_view prefix) noexcept {
    return s.size() >= prefix.size() && base::ascii_iequals(s.substr(0, prefix.size()), prefix);
}

std::optional<float> parse_float(std::string_view s) {
    if (s.empty()) return std::nullopt;
    if (s.front() == '+') {
        s.remove_prefix(1);
        // With the plus gone, a second sign would reach the decimal parser as if it were the
        // first, so "+-1" stops here, as does a lone "+".
        if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    }
    // A number beyond the float range still parses, as an infinity, and one
    // too small for it as zero.
    return base::parse_decimal<float>(s);
}

std::optional<std::uint64_t> parse_unsigned(std::string_view s, std::uint64_t max) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        if (v > (max - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

std::uint8_t round_clamp_u8(float v) noexcept {
    const float r = std::round(v);
    // Written as a negation so that NaN, for which any comparison is false, also gives 0. The cast
    // below then sees 1 to 254.
    if (!(r > 0)) return 0;
    if (r >= 255) return 255;
    return static_cast<std::uint8_t>(r);
}

std::string debug_text(const std::optional<std::string>& v) {
    if (!v) return "None";
    std::string out = "Some(\"";
    // Read as unsigned, so that the bytes of a UTF-8 sequence, 0x80 and up, do not compare below
    // 0x20 and get escaped as control characters.
    for (unsigned char c : *v) {
        if (const auto escape = base::short_escape(c); !escape.empty())
            out += escape;
        else if (c == 0)
            out += "\\0";
        else if (c < 0x20 || c == 0x7f)
            out += base::unicode_escape(c);
        else
            out += static_cast<char>(c);
    }
    return out + "\")";
}

}  // namespace zyv::library
