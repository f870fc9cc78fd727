#pragma once
// The state a callout (and a toast) reports, with its colour and icon.

#include <cstdint>
#include <string_view>

#include "design/color.h"

namespace zyv::panel_kit {

enum class Tone : std::uint8_t { Info = 0, Ok = 1, Warn = 2, Error = 3 };

/// Info reads the themed muted text colour (`text_muted`, passed in as
/// drawn); Ok, Warn and Error are the fixed green, amber and red of every
/// theme. A byte past Error counts as Info.
design::Color tone_color(std::uint8_t tone, design::Color text_muted);
inline design::Color tone_color(Tone tone, design::Color text_muted) {
    return tone_color(static_cast<std::uint8_t>(tone), text_muted);
}

/// The tone's colour as ink for text on `background`: the fixed colours
/// fade on a light surface, so there a deep shade of each (Info stays
/// `text_muted`).
design::Color tone_text_on(std::uint8_t tone, design::Color text_muted, design::Color background);

/// "icons/info.svg", "icons/check.svg", and the triangle for Warn and Error.
std::string_view tone_icon(std::uint8_t tone);

/// The callout's background: the tone colour with alpha 28/255.
design::Color callout_fill(design::Color tone);

}  // namespace zyv::panel_kit
