#pragma once
// Unicode White_Space: the one list of blank characters, and trimming UTF-8
// texts of them. An ill-formed stretch is text, never blank, and its bytes
// stay as they are. Pure functions; any thread.

#include <string_view>

namespace zyv::base {

/// Whether `c` has the Unicode White_Space property (as ICU's u_isUWhiteSpace).
constexpr bool is_white_space(char32_t c) noexcept {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

/// `text` without White_Space characters at its start, its end, or both.
std::string_view trim_start_white_space(std::string_view text) noexcept;
std::string_view trim_end_white_space(std::string_view text) noexcept;
std::string_view trim_white_space(std::string_view text) noexcept;

/// Whether `text` holds nothing but White_Space characters (also when empty).
bool is_blank(std::string_view text) noexcept;

}  // namespace zyv::base
