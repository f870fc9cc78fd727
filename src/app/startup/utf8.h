#pragma once
// Strict UTF-8 check for bytes that come from the file system or the command line.

#include <string_view>

namespace zyv::startup {

/// True when `bytes` is well-formed UTF-8: no overlong forms, no surrogates,
/// nothing past U+10FFFF, no truncated sequence.
bool is_valid_utf8(std::string_view bytes) noexcept;

}  // namespace zyv::startup
