#pragma once
// The UTF-8 helpers of this module under the names its text functions use;
// base/utf8.h and base/white_space.h do the work.

#include <cstddef>
#include <string>
#include <string_view>

namespace zyv::i18n::text {

/// Decodes the code point at `i` and advances `i`; an ill-formed stretch
/// gives U+FFFD.
char32_t next_code_point(std::string_view s, std::size_t& i);
void append_utf8(std::string& out, char32_t c);
/// Unicode White_Space.
bool is_white_space(char32_t c);
/// Removes Unicode white space from both ends.
std::string_view trim(std::string_view s);
/// The number of Unicode scalar values (an ill-formed stretch counts one).
std::size_t count_code_points(std::string_view s);

}  // namespace zyv::i18n::text
