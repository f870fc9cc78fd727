#pragma once
// UTF-8 checks of zyv-mcp's input lines and paths.

#include <string>
#include <string_view>

namespace zyv::mcp {

bool is_valid_utf8(std::string_view bytes);

/// The text with each invalid sequence replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

/// True when every character is Unicode white space (also for the empty text).
/// Expects valid UTF-8.
bool is_unicode_blank(std::string_view text);

}  // namespace zyv::mcp
