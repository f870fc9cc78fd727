#pragma once
// Characters of a text with where their bytes lie, for the romanisers.
// Internal to zyv_romanize; the walking itself is base/utf8.h's.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"

namespace zyv::romanize::utf8 {

inline constexpr char32_t kReplacement = base::utf8::kReplacement;

/// One character and where its bytes lie in the text.
struct Char {
    char32_t cp;
    std::size_t offset;
    std::size_t length;
};

/// The character at `pos`; an ill-formed stretch decodes as one U+FFFD.
inline Char decode_at(std::string_view s, std::size_t pos) {
    const base::utf8::Char c = base::utf8::decode(s, pos);
    return {c.cp, pos, c.size};
}

inline std::vector<Char> decode(std::string_view s) {
    std::vector<Char> out;
    out.reserve(s.size());
    for (std::size_t pos = 0; pos < s.size();) {
        const Char c = decode_at(s, pos);
        out.push_back(c);
        pos += c.length;
    }
    return out;
}

inline void append(std::string& out, char32_t cp) {
    base::utf8::append(out, cp);
}

}  // namespace zyv::romanize::utf8
