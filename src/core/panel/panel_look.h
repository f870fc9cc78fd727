#pragma once
// A panel's own look: its colour overrides (a fixed colour, or the name of
// another token to link to), the scope the colour accessors read while the
// panel draws, its frame measures and its text scale.

#include <optional>
#include <string>
#include <string_view>

#include "core/panel/chrome.h"
#include "core/settings/appearance.h"
#include "design/palette.h"
#include "design/state/panel_scope.h"

namespace zyv::core {

/// The override stored for `token_name` (exact key), classified: a colour
/// when it parses as colour text, else a link when it names a token (trimmed,
/// exact), else none. None also for a name that is not a token.
std::optional<design::ResolvedOverride> resolve_override(const PanelTheme& theme,
                                                         std::string_view token_name);

/// None when the theme has no colours and none of surface opacity, slider
/// rounding and slider knob; else the scope with every usable override in
/// token order and the opacity clamped to 0..1.
std::optional<design::PanelScope> panel_scope_for(const PanelTheme& theme);

/// The colour the override gives: the parsed colour, or the linked token's
/// value in `current` (the palette in force). None without a usable entry.
std::optional<design::Color> resolve_panel_color(const PanelTheme& theme,
                                                 std::string_view token_name,
                                                 const design::Palette& current);

/// The canonical name of the token the override links to; none otherwise.
std::optional<std::string_view> override_link_target(const PanelTheme& theme,
                                                     std::string_view token_name);

/// Stores "#rrggbb" of the colour (alpha dropped), or removes the entry.
void set_color_override(PanelTheme& theme, std::string_view token_name,
                        const std::optional<design::Color>& color);
/// Stores the text as given (a link is the linked token's name).
void set_override_text(PanelTheme& theme, std::string_view token_name, std::string text);

/// Each side that is negative or not finite becomes 0.
Sides sanitize_sides(Sides sides);

/// The measures a panel's frame draws with: the theme's where set, else the
/// frame defaults; border sides switched off by the theme's border edges are
/// 0; every side sanitised.
struct PanelFrameMeasures {
    Sides margin;
    Sides padding;
    Sides border;
    float rounding = 0.0f;
    bool operator==(const PanelFrameMeasures&) const = default;
};
PanelFrameMeasures panel_frame_measures(const PanelTheme& theme, const Frame& defaults);

/// The theme's font scale clamped to 0.75..1.5, only when it differs from 1
/// by more than 0.001; none otherwise (no scaling at all).
std::optional<float> panel_font_scale(const PanelTheme& theme);

}  // namespace zyv::core
