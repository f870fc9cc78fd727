#pragma once
// Names from outside (an artist, an album, a station's song) joined into one
// line the program lays out. Any thread.

#include <string>
#include <string_view>

namespace zyv::i18n {

/// Whether the text holds a character written right to left.
bool holds_right_to_left(std::string_view text);

/// `first` and `second` joined by `separator`, or whichever is not empty.
/// The line reads from the left, `first` first, as the rows around it do:
/// when either name holds a right-to-left character each is isolated
/// (U+2068 … U+2069), so it keeps its own direction without turning the
/// whole line, which would draw the second name first.
std::string join_names(std::string_view first, std::string_view second, std::string_view separator);

}  // namespace zyv::i18n
