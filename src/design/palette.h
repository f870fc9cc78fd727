#pragma once
// The 25 colour tokens of a theme, the two built-in palettes, colour text and
// override maps. Everything here is pure and safe on any thread.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "design/color.h"

namespace zyv::design {

/// One colour per token, in the public token order of `color_tokens`.
struct Palette {
    Color accent, accent_hover, highlight, border, border_light, text_bright, text_on_accent;
    Color bg_root, bg_panel, bg_elevated, bg_header, bg_menubar, bg_menu, bg_control, bg_menu_hover,
        bg_control_active, bg_control_hover;
    Color bg_input, bg_toolbar;
    Color text, text_secondary, text_dim, text_muted, text_faint, gridline;

    friend bool operator==(const Palette&, const Palette&) = default;
};

inline constexpr std::size_t kTokenCount = 25;

using TokenGetter = Color (*)(const Palette&);
using TokenSetter = void (*)(Palette&, Color);

/// A row of the token table: the name used in override maps, the editor's
/// label and group (literal English texts), and access to the palette field.
struct ColorToken {
    std::string_view name;
    std::string_view label;
    std::string_view group;
    TokenGetter get;
    TokenSetter set;
};

/// The 25 tokens in their fixed order; every walk over all tokens uses it.
const std::array<ColorToken, kTokenCount>& color_tokens();

Palette dark_palette();
Palette light_palette();

/// Token name -> colour text, keys compared bytewise. Keys that are not token
/// names are kept and ignored.
using OverrideMap = std::map<std::string, std::string>;

/// Reads "#rrggbb" colour text: Unicode white space trimmed, any number of
/// leading '#' removed, then exactly six hex digits (the first may be '+').
/// Alpha is 1. None when the text is not a colour.
std::optional<Color> parse_hex_color(std::string_view text);

/// Lower-case "#rrggbb"; channels rounded half away from zero and clamped.
/// Alpha is not written.
std::string color_hex(Color color);
/// A colour as the UI toolkit reads colour text: `color_hex` when opaque,
/// else lower-case "#aarrggbb" (alpha first), so a translucent colour shown
/// in a picker keeps its alpha.
std::string color_argb_text(Color color);

/// The getter of the token named `name` (trimmed, exact and case-sensitive).
std::optional<TokenGetter> token_getter(std::string_view name);

/// `base` with every token whose name maps to parsable colour text replaced.
/// Without a "bg_header" key, a parsable "bg_elevated" sets bg_header too.
Palette apply_color_overrides(const Palette& base, const OverrideMap& map);
/// `apply_color_overrides(dark_palette(), map)`.
Palette palette_from_overrides(const OverrideMap& map);
/// All 25 token names with `color_hex` of their colours.
OverrideMap palette_to_map(const Palette& palette);

/// Signal colours that no theme, override or translucency changes.
Color fixed_red();
Color fixed_green();
Color fixed_amber();

/// Warning ink that stays readable on `background`: the signal amber on a
/// dark surface, a deep amber on a light one (same luma split as below).
Color warning_text_on(Color background);
/// The same for the signal green and red: a deep shade on a light surface.
Color ok_text_on(Color background);
Color error_text_on(Color background);

/// Dark ink on a light background, light ink on a dark one (luma > 0.55 on
/// the encoded channels picks the dark ink).
Color readable_text_on(Color background);
/// Of the same two inks, the one with the higher contrast ratio against
/// `background` as drawn: its alpha laid over the opaque `under` first.
Color best_text_on(Color background, Color under);

}  // namespace zyv::design
