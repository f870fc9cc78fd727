/*
 * Maps a tone byte to its colour, its text ink and its icon, and makes a callout's background from
 * a colour. The three switches use the numeric values of `Tone`, so the enum and the cases must
 * change together; a byte outside 1 to 3 falls to the Info answer.
 */
#include "panel_kit/rows/tone.h"

#include "design/palette.h"

namespace zyv::panel_kit {

design::Color tone_color(std::uint8_t tone, design::Color text_muted) {
    switch (tone) {
        case 1: return design::fixed_green();
        case 2: return design::fixed_amber();
        case 3: return design::fixed_red();
        default: return text_muted;
    }
}

design::Color tone_text_on(std::uint8_t tone, design::Color text_muted, design::Color background) {
    switch (tone) {
        case 1: return design::ok_text_on(background);
        case 2: return design::warning_text_on(background);
        case 3: return design::error_text_on(background);
        default: return text_muted;
    }
}

std::string_view tone_icon(std::uint8_t tone) {
    switch (tone) {
        case 1: return "icons/check.svg";
        case 2:
        case 3: return "icons/triangle-alert.svg";
        default: return "icons/info.svg";
    }
}

design::Color callout_fill(design::Color tone) {
    // Replaces the alpha the colour came with, rather than scaling it.
    tone.a = 28.0f / 255.0f;
    return tone;
}

}  // namespace zyv::panel_kit
