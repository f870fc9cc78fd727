#pragma once
// The walls' built-in presets, five per kind, each a full record made anew
// from the kind's default with the preset's values.

#include <string>
#include <utility>
#include <vector>

#include "panels/grid/grid_config.h"

namespace zyv::panels::grid {

/// Spotlight, Compact, Browse, Shelf, Cards.
std::vector<std::pair<std::string, GenreGridConfig>> genre_grid_builtin_presets();
/// Spotlight, Compact, Browse, Shelf, Portraits.
std::vector<std::pair<std::string, ArtistGridConfig>> artist_grid_builtin_presets();
/// Spotlight, Compact, Browse, Shelf, New Arrivals.
std::vector<std::pair<std::string, GridConfig>> album_grid_builtin_presets();

}  // namespace zyv::panels::grid
