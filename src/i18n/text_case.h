#pragma once
// Upper-casing by the full Unicode mappings, where one character may become
// several ("ß" becomes "SS"). Any thread.

#include <string>
#include <string_view>

namespace zyv::i18n {

/// The whole text upper-cased (root locale); invalid UTF-8 becomes U+FFFD.
std::string to_upper(std::string_view text);

/// The first character replaced by its full upper-case mapping, the rest
/// unchanged; empty stays empty.
std::string upper_first(std::string_view text);

/// Whether a word of `text` begins with `typed`: word starts are position 0
/// and every position after a character that is neither a letter nor a digit
/// (the Unicode test, so "é" and "日" are letters); the comparison ignores
/// ASCII case only. An empty `text` never matches; an empty `typed` matches
/// any other text.
bool word_start_match(std::string_view text, std::string_view typed);

}  // namespace zyv::i18n
