#pragma once
// The process-wide genre alias table the views map genre names through.

#include <string>
#include <string_view>
#include <unordered_map>

namespace zyv::library {

/// Lower-case genre name → the genre it is folded into.
using GenreFolds = std::unordered_map<std::string, std::string>;

/// Installs the table (empty: none). Any thread.
void set_genre_aliases(GenreFolds folds);
/// The name's fold target, or a copy of the name. Any thread; never fails.
std::string canonical_genre(std::string_view name);

}  // namespace zyv::library
