#pragma once
// Unicode White_Space trimming for texts typed into settings (names, URLs,
// folder lists). Bytes that are not valid UTF-8 count as text and are kept.

#include <cstddef>
#include <string_view>

namespace zyv::core {

/// The code point at byte `i` of UTF-8 that may be invalid; `len` gets its
/// length. A bad byte is one character of its own and decodes as U+FFFD.
char32_t decode_utf8_at(std::string_view s, std::size_t i, std::size_t& len);

/// Whether `c` has the Unicode White_Space property.
bool is_white_space(char32_t c) noexcept;

/// `text` without Unicode White_Space characters at either end.
std::string_view trim_white(std::string_view text);

}  // namespace zyv::core
