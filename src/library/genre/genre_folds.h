#pragma once
// Folding one genre into another, and the process-wide alias table the
// views map genre names through.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "library/genre/genre_aliases.h"
#include "library/sqlite/connection.h"

namespace zyv::library {

/// Folds `name` into `into` (the target's final fold), re-pointing genres
/// folded into `name`. Blank names, or a fold into itself, change nothing.
base::Result<> fold_genre(sqlite::Connection& conn, std::string_view name, std::string_view into);
base::Result<std::int64_t> unfold_genre(sqlite::Connection& conn, std::string_view name);
base::Result<std::vector<std::string>> genre_fold_members(sqlite::Connection& conn, std::string_view name);
/// Name → final target; loops stop where they come back.
base::Result<GenreFolds> load_genre_folds(sqlite::Connection& conn);

/// Upper-cases the first character of each word without capitals.
std::string title_case_genre(std::string_view text);
/// The text's genres, title-cased, joined by "; ".
std::string tidy_genre_list(std::string_view text);

}  // namespace zyv::library
