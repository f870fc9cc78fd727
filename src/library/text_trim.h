#pragma once
// Trimming of Unicode white space (the White_Space property) at both ends.

#include <string_view>

namespace zyv::library {

/// The text without leading and trailing Unicode white space. Bytes that are
/// not valid UTF-8 count as non-space. Pure.
std::string_view trim_unicode(std::string_view text) noexcept;

/// True when the text is empty after trimming.
inline bool is_blank(std::string_view text) noexcept { return trim_unicode(text).empty(); }

}  // namespace zyv::library
