#pragma once
// Small text helpers shared by the manifest checks and the answer checks.

#include <string>
#include <string_view>
#include <vector>

namespace zyv::plugins {

/// The text in double quotes as a developer would read it in a log: `"` and
/// `\` escaped, \n \r \t \0, other control characters as \u{hex}.
std::string quoted_literal(std::string_view text);

/// True when the text holds nothing but Unicode white space.
bool is_blank(std::string_view text);

/// The text without Unicode white space at both ends.
std::string_view trim_unicode_space(std::string_view text);
/// The text without the Unicode white space at its end.
std::string_view trim_end_unicode_space(std::string_view text);

/// At most `limit` bytes, cut back to the last UTF-8 character boundary.
std::string_view cut_utf8(std::string_view text, std::size_t limit);

/// UTF-8 with invalid sequences replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

/// "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string expected_names(const std::vector<std::string_view>& names);

/// Decodes one code point at `pos` (advancing it); U+FFFD for a bad sequence.
char32_t next_code_point(std::string_view text, std::size_t& pos);

bool is_unicode_space(char32_t c);

}  // namespace zyv::plugins
