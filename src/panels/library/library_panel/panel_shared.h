#pragma once
// What the library panel's source files share: the header-line count. Private to
// src/panels/library/.

#include <cstdint>
#include <string>

#include "panels/library/columns/library_config.h"

namespace zyv::panels::library::detail {

/// The lines a group header takes in the given header mode.
inline std::uint8_t lines_for(columns::Headers headers, const columns::HeadLayout& h) {
    if (headers == columns::Headers::compact) return 1;
    return columns::header_line_count(h.lines);
}

}  // namespace zyv::panels::library::detail
