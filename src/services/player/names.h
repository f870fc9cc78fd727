#pragma once
// Featured-artist credits removed from a name, so that two names differing
// only in a featured credit fold to the same key.

#include <string>
#include <string_view>

namespace zyv::services {

/// Drops bracket groups that start with a credit word ("feat", "ft",
/// "featuring", "with") followed by a name, then cuts the name before the
/// first " feat. ", " feat ", " ft. ", " ft " or " featuring ". Nothing is
/// trimmed.
std::string strip_featuring(std::string_view text);

}  // namespace zyv::services
