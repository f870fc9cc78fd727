#pragma once
// Which artists a tag credits: "A feat. B", "A; B/C", "A & B" (kept whole and
// split), and commas inside a name the library knows ("Earth, Wind & Fire").
// Pure; any thread.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zyv::panels::biography {

/// The names credited in `tag`, in the text's order (a name met twice stays
/// twice); `known` tells whether the library holds a name.
std::vector<std::string> split_artist_credits(std::string_view tag,
                                              const std::function<bool(std::string_view)>& known);

/// The key a look-up is asked, kept and shown under: letters and digits
/// lower-cased, other runs one space, the letters' marks kept ("björk").
std::string lookup_key(std::string_view name);

/// The match key of a name against the library: folded, letters and digits
/// lower-cased, other runs one space.
std::string artist_key(std::string_view name);

/// Whether `keys` holds the key of `name`.
bool is_known_artist(const std::unordered_set<std::string>& keys, std::string_view name);

}  // namespace zyv::panels::biography
