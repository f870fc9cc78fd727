#pragma once
// The one folding of texts with which the library compares, searches and
// orders names.

#include <string>
#include <string_view>

namespace zyv::library {

/// Lower-cases (full Unicode mapping), turns ß into "ss", decomposes
/// canonically and drops non-spacing marks, so that "Beyoncé", "BEYONCE" and
/// "beyonce" fold alike. Pure ASCII text only has A-Z lowered. Input that is
/// not valid UTF-8 has its bad bytes replaced by U+FFFD on the full path.
/// Any thread; never fails.
std::string fold_text(std::string_view text);

/// Appends fold_text(text) to `out` (which `text` must not lie in), without a
/// string of its own in between.
void fold_text_append(std::string& out, std::string_view text);

/// The same fold done on the whole text at once; fold_text folds a text code
/// point by code point where that gives these very bytes. Any thread.
std::string fold_text_whole(std::string_view text);

}  // namespace zyv::library
