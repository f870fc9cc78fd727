#pragma once
// Letter-by-letter reading of precomposed Hangul syllables (no sound changes
// between syllables).

#include <string>
#include <string_view>

namespace zyv::romanize {

/// Appends the reading of a Hangul run to `out`; false at the first character
/// that is not a precomposed syllable (U+AC00..U+D7A3).
bool romanize_hangul(std::string_view run, std::string& out);

}  // namespace zyv::romanize
