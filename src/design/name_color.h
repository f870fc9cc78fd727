#pragma once
// Stable colours for genre and group names (genre grid, statistics, group heads).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "design/color.h"

namespace zyv::design {

/// Maps a genre name to its canonical spelling (the library's alias table);
/// names without an alias come back unchanged. An empty function is the identity.
/// Called on the caller's thread; must be thread-safe when colours are asked
/// from several threads.
using GenreAlias = std::function<std::string(std::string_view)>;

/// Hash of the canonical, fully lower-cased name; none for an empty result.
std::optional<std::uint64_t> name_hash(std::string_view name, const GenreAlias& alias);
std::uint64_t name_hash_or_zero(std::string_view name, const GenreAlias& alias);

/// The angle of a name's gradient card from its seed (the name's hash, 0
/// for none), in whole degrees: 0 runs towards the top, turning clockwise.
int name_gradient_angle(std::uint64_t seed);

/// The name's base colour in the given mode (`light` true for the light theme).
Color name_base_color(std::string_view name, const GenreAlias& alias, bool light);
/// (base, companion): the companion is a nearby hue and lightness for gradients.
std::pair<Color, Color> name_color(std::string_view name, const GenreAlias& alias, bool light);

/// HSL (each 0..1, clamped) to an RGB colour.
Color color_from_hsl(float hue, float saturation, float lightness, float alpha);

}  // namespace zyv::design
