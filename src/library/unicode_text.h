#pragma once
// Unicode helpers over UTF-8 text shared by the store's name rules.

#include <string>
#include <string_view>

namespace zyv::library {

/// Full Unicode lower-casing (language-neutral).
std::string lower_full(std::string_view text);

/// ASCII letter or digit, or a code point with the Alphabetic property or a
/// numeric General_Category (Nd, Nl, No).
bool is_alnum_cp(char32_t c) noexcept;

/// The text with every character that is not alphanumeric removed.
std::string alnum_only(std::string_view text);

/// The text without leading Unicode white space.
std::string_view trim_start_unicode(std::string_view text) noexcept;

/// The text without trailing Unicode white space.
std::string_view trim_end_unicode(std::string_view text) noexcept;

}  // namespace zyv::library
