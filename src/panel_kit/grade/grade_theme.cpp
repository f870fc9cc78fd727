/*
 * Turns sRGB theme colours into the numbers the grading shader reads and lays them out in its
 * slots. Background and accent are converted to linear light, which the prelude's OKLab functions
 * take as input, while hue and chroma come straight from OKLCH. The slot order written here and
 * the reads in `grade` must change together.
 */
#include "panel_kit/grade/grade_theme.h"

#include <cmath>

#include "design/oklch.h"
#include "design/state/token_access.h"

namespace zyv::panel_kit {
namespace {

// The sRGB decoding curve: a straight line near black, a power above it. An input of 0.5 gives
// about 0.214.
float to_linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

std::array<float, 3> linear_of(design::Color c) {
    return {to_linear(c.r), to_linear(c.g), to_linear(c.b)};
}

}  // namespace

GradeTheme grade_theme(std::uint8_t mode, bool light, design::Color background,
                       design::Color accent, std::optional<design::Color> cover) {
    GradeTheme theme;
    theme.background = linear_of(background);
    theme.accent = linear_of(accent);
    const design::Oklch grading = design::oklch_from_color(cover.value_or(accent));
    // A near grey has no dependable hue. Chroma 0 makes the shader's cover mode fall back to the
    // plain background-to-accent ramp; a weak colour of chroma 0.05 is instead raised to 0.1 so
    // that its tint shows.
    if (grading.c < 0.01f) {
        theme.chroma = 0.0f;
        theme.hue = 0.0f;
    } else {
        theme.chroma = std::max(grading.c, 0.1f);
        theme.hue = grading.h;
    }
    theme.mode = mode;
    theme.light = light;
    return theme;
}

GradeTheme grade_theme_from_palette(std::uint8_t mode, std::optional<design::Color> cover) {
    const design::DrawContext none{};
    // One instant serves both token reads, so background and accent belong to the same moment.
    const design::Instant now = design::Clock::now();
    const design::Color background = design::themed_color(design::Token::bg_root, none, now);
    const design::Color accent = design::themed_color(design::Token::accent, none, now);
    const bool light = design::oklch_from_color(background).l > 0.5f;
    return grade_theme(mode, light, background, accent, cover);
}

void write_grade_slots(const GradeTheme& theme, std::span<float, 16> slots) {
    // Slot 3 is `signals[0].w` in the shader, slot 11 `signals[2].w` and slot 12 `signals[3].x`.
    // The remaining slots are left untouched.
    slots[3] = float(theme.mode);
    slots[4] = theme.background[0];
    slots[5] = theme.background[1];
    slots[6] = theme.background[2];
    slots[7] = theme.light ? 1.0f : 0.0f;
    slots[8] = theme.accent[0];
    slots[9] = theme.accent[1];
    slots[10] = theme.accent[2];
    slots[11] = theme.hue;
    slots[12] = theme.chroma;
}

bool grade_is_identity(const GradeTheme& theme, float tint_amount) {
    // Mode 1 turns lightness over only on a light theme, so on a dark one it changes nothing.
    // Modes 2 and 3 regrade on either theme.
    const bool own = theme.mode == 0 || (theme.mode == 1 && !theme.light);
    return own && !(tint_amount > 0);
}

std::string with_grade_prelude(std::string_view source) {
    // WGSL lets functions use module names declared later, so `source` can declare `params` after
    // the prelude. It cannot hold directives such as `enable`, which must come before all
    // declarations.
    std::string out(grade_prelude());
    out += '\n';
    out += source;
    return out;
}

}  // namespace zyv::panel_kit
