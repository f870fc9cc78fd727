#pragma once
// What the library panel's source files share: the header-line count. Private to
// src/panels/library/.

#include <cstdint>
#include <string>

#include "panels/library/columns/library_config.h"

namespace zyv::panels::library::detail {

/// The lines a group header takes in the given header mode, given the
/// expanded lines in use.
inline std::uint8_t lines_for(columns::Headers headers, std::uint8_t expanded_lines) {
    return headers == columns::Headers::compact ? 1 : expanded_lines;
}

}  // namespace zyv::panels::library::detail
