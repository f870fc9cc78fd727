#pragma once
// Plain pinyin of han characters, one syllable per character.

#include <optional>
#include <string>
#include <string_view>

namespace zyv::romanize {

/// Appends the pinyin of a han run, syllables separated by one blank; false at
/// the first character without a reading.
bool romanize_pinyin(std::string_view run, std::string& out);

/// The most common reading of one character without tone marks ("ü" and "ê"
/// kept), or none. The text lives for the whole process.
std::optional<std::string_view> pinyin_of(char32_t c);

}  // namespace zyv::romanize
