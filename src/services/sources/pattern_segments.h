#pragma once
// One line from a pattern of several segments (presence lines, station
// texts): each segment rendered from a table of field values and tidied
// around empty fields, the segments joined by "/".

#include <string>

#include "i18n/pattern.h"

namespace zyv::services::sources {

/// Field values are trimmed and the first entry of a field is used; a field
/// without an entry is empty. Pieces of other kinds are left out. The line
/// is trimmed at both ends.
std::string render_pattern_segments(const i18n::ParsedPattern& pattern,
                                    const i18n::PatternValues& fields);

}  // namespace zyv::services::sources
