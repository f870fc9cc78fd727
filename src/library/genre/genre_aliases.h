#pragma once
// The process-wide genre alias table the views map genre names through.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zyv::library {

/// Lower-case genre name → the genre it is folded into.
using GenreFolds = std::unordered_map<std::string, std::string>;

/// Installs the table (empty: none). Any thread.
void set_genre_aliases(GenreFolds folds);
/// The name's fold target, or a copy of the name. Any thread; never fails.
std::string canonical_genre(std::string_view name);
/// The canonical names of the genres one tag value holds, in the order the
/// split yields them; two spellings of one genre give its name twice. A
/// value without genres gives none. Any thread; never fails.
std::vector<std::string> canonical_genres(std::string_view value);

}  // namespace zyv::library
