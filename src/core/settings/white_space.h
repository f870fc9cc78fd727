#pragma once
// Unicode White_Space trimming for texts typed into settings (names, URLs,
// folder lists): the names this module has always used for base's helpers.
// Bytes that are not valid UTF-8 count as text and are kept.

#include <cstddef>
#include <string_view>

#include "base/utf8.h"
#include "base/white_space.h"

namespace zyv::core {

/// The code point at byte `i` of UTF-8 that may be invalid; `len` gets its
/// length. An ill-formed stretch is one character and decodes as U+FFFD.
inline char32_t decode_utf8_at(std::string_view s, std::size_t i, std::size_t& len) {
    const base::utf8::Char c = base::utf8::decode(s, i);
    len = c.size;
    return c.cp;
}

using base::is_white_space;

/// `text` without Unicode White_Space characters at either end.
inline std::string_view trim_white(std::string_view text) {
    return base::trim_white_space(text);
}

}  // namespace zyv::core
