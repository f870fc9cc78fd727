#pragma once
// The one use of ICU in the design layer: full Unicode lower-casing.

#include <string>
#include <string_view>

namespace zyv::design::icu {

/// Full lower-case mapping (root locale) of UTF-8 text; invalid bytes become
/// U+FFFD.
std::string to_lower(std::string_view text);

}  // namespace zyv::design::icu
