#pragma once
// The colour-token accessors: the colour of a token at the point of drawing,
// from the innermost panel's override, else the window's themed value, then
// the translucency rule. The UI passes what it is drawing in (its window's
// theme record, the nearest panel scope, whether the window shows the
// backdrop) instead of keeping stacks; `now` is the instant being drawn.

#include <cstdint>
#include <optional>

#include "design/palette.h"
#include "design/state/design_state.h"
#include "design/state/panel_scope.h"
#include "design/state/window_themes.h"

namespace zyv::design {

/// The tokens in table order.
enum class Token : std::uint8_t {
    accent,
    accent_hover,
    highlight,
    border,
    border_light,
    text_bright,
    text_on_accent,
    bg_root,
    bg_panel,
    bg_elevated,
    bg_header,
    bg_menubar,
    bg_menu,
    bg_control,
    bg_menu_hover,
    bg_control_active,
    bg_control_hover,
    bg_input,
    bg_toolbar,
    text,
    text_secondary,
    text_dim,
    text_muted,
    text_faint,
    gridline,
};

inline constexpr std::size_t token_index(Token t) {
    return static_cast<std::size_t>(t);
}
Color token_color(const Palette& palette, Token t);

/// What is being drawn. Null members mean none: no window theme (the mode
/// palette, or the selected window's, answers) and no panel scope.
struct DrawContext {
    const WindowTheme* window = nullptr;
    const PanelScope* scope = nullptr;
    bool window_shows_backdrop = false;
    float font_scale = 1.0f;  // the innermost panel's own text scale
};

/// How an accessor treats translucency.
enum class TokenKind : std::uint8_t {
    override_read,  // as overridden, no translucency
    alpha_f,        // alpha times the translucency factor
    alpha_f2,       // ... applied twice
    mix,            // moved towards text_bright by 1 - factor
};
TokenKind token_kind(Token t);

/// The themed value: the window record's blend, else the mode palette.
Color themed_color(Token t, const DrawContext& ctx, Instant now);
/// The whole themed palette at `now`.
Palette themed_palette(const DrawContext& ctx, Instant now);
/// The innermost scope's override of `t`, a link resolved in `themed`.
std::optional<Color> scoped_color_override(Token t, const PanelScope* scope, const Palette& themed);
std::optional<Color> scoped_color_override(Token t, const DrawContext& ctx, Instant now);

/// The target palette of the window's record, else the selected window's
/// record's, else the mode palette.
Palette current_palette(const DrawContext& ctx);
/// 1 unless translucency applies (the window shows the backdrop, or backdrop
/// in all windows is on); then the scope's own opacity, else the global one.
float translucency_factor(const DrawContext& ctx);
/// `translucency_factor` with the design state's switches given.
float translucency_factor(const PanelScope* scope, bool window_shows_backdrop,
                          const DesignState& s);
float effective_text_scale(const DrawContext& ctx);
float scaled_px(float px, const DrawContext& ctx);
/// bg_elevated (themed, no override) with alpha 1 - backdrop strength.
Color backdrop_veil(const DrawContext& ctx, Instant now);

/// The accessor's colour from an already themed palette, the scope and the
/// translucency factor: what every accessor below computes.
Color token_from(Token t, const Palette& themed, const PanelScope* scope, float factor);
/// Every accessor's colour, by token; and the raw read (themed value only).
Color palette_token(Token t, const DrawContext& ctx, Instant now);
Color palette_token_raw(Token t, const DrawContext& ctx, Instant now);

// clang-format off
#define ZYV_ACCESSOR(name) \
    inline Color palette_##name(const DrawContext& c, Instant now) { return palette_token(Token::name, c, now); }
ZYV_ACCESSOR(accent) ZYV_ACCESSOR(accent_hover) ZYV_ACCESSOR(highlight) ZYV_ACCESSOR(border)
ZYV_ACCESSOR(border_light) ZYV_ACCESSOR(text_bright) ZYV_ACCESSOR(text_on_accent)
ZYV_ACCESSOR(bg_root) ZYV_ACCESSOR(bg_panel) ZYV_ACCESSOR(bg_elevated) ZYV_ACCESSOR(bg_header)
ZYV_ACCESSOR(bg_menubar) ZYV_ACCESSOR(bg_menu) ZYV_ACCESSOR(bg_control) ZYV_ACCESSOR(bg_menu_hover)
ZYV_ACCESSOR(bg_control_active) ZYV_ACCESSOR(bg_control_hover) ZYV_ACCESSOR(bg_input)
ZYV_ACCESSOR(bg_toolbar) ZYV_ACCESSOR(text) ZYV_ACCESSOR(text_secondary) ZYV_ACCESSOR(text_dim)
ZYV_ACCESSOR(text_muted) ZYV_ACCESSOR(text_faint) ZYV_ACCESSOR(gridline)
#undef ZYV_ACCESSOR
    // clang-format on
    inline Color palette_bg_menu_raw(const DrawContext& c, Instant now) {
    return palette_token_raw(Token::bg_menu, c, now);
}
inline Color palette_bg_root_raw(const DrawContext& c, Instant now) {
    return palette_token_raw(Token::bg_root, c, now);
}
inline Color palette_bg_control_hover_raw(const DrawContext& c, Instant now) {
    return palette_token_raw(Token::bg_control_hover, c, now);
}

}  // namespace zyv::design
