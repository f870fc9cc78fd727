#pragma once
// Colour grading of pictures whose colours come from presets and shaders
// rather than the theme (the visualizer panel, the backdrop): the theme
// values a shader prelude reads from its signal slots, and the prelude of
// colour functions that ends in `grade(rgb)`. The host prepends the
// prelude to its shader, fills the slots every frame and passes each output
// pixel through `grade`. Any thread, except the palette read (UI thread).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design/color.h"

namespace zyv::panel_kit {

/// The grading's modes, as stored in slot 3.
enum class GradeMode : std::uint8_t {
    none = 0,   // the picture's own colours
    light = 1,  // lightness turned over on a light theme
    ramp = 2,   // lightness mapped from the background to the accent
    cover = 3,  // a ramp toward the cover's colour (the accent without one)
};

struct GradeTheme {
    float hue = 0.0f;                   // radians, of the cover's colour or the accent
    float chroma = 0.0f;                // its OKLCH chroma: 0 for a grey, else at least 0.1
    std::array<float, 3> background{};  // the root background, linear light
    std::array<float, 3> accent{};      // linear light
    std::uint8_t mode = 0;              // 0..3
    bool light = false;
    friend bool operator==(const GradeTheme&, const GradeTheme&) = default;
};

/// The theme values from given sRGB colours: the grading colour is `cover`
/// when given, else the accent.
GradeTheme grade_theme(std::uint8_t mode, bool light, design::Color background,
                       design::Color accent, std::optional<design::Color> cover);

/// The same from the theme's own root background and accent (no panel's
/// overrides, no translucency); light when the background's OKLCH lightness
/// is above 0.5. UI thread.
GradeTheme grade_theme_from_palette(std::uint8_t mode, std::optional<design::Color> cover);

/// Writes slots 3 to 12 of a shader's sixteen signal slots (slot k is
/// component k mod 4 of vector k div 4): mode, background r g b, the light
/// flag, accent r g b, hue, chroma. Slots 1 and 2 (the album tint's hue and
/// amount) are the host's, like the others.
void write_grade_slots(const GradeTheme& theme, std::span<float, 16> slots);

/// True when `grade` leaves every colour as it is: the picture's own
/// colours (or its lightness on a dark theme) and no album tint.
bool grade_is_identity(const GradeTheme& theme, float tint_amount);

/// The WGSL prelude: OKLab transforms, gamut fitting, hue turns, the cover
/// ramp and `grade`, reading the slots through `params.signals`.
std::string_view grade_prelude();

/// The prelude, a line end, then `source`.
std::string with_grade_prelude(std::string_view source);

}  // namespace zyv::panel_kit
