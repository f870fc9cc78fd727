/*
 * Works out the colour a token is drawn with, in three steps: the window's themed palette, the
 * panel scope's override, then translucency. palette_token collects these inputs from the draw
 * context and token_from combines them, so token_from itself touches no window record or design
 * state. The raw reads stop after the first step. Text scaling shares the same context but takes
 * no part in colours.
 */
#include "design/state/token_access.h"

namespace zyv::design {

Color token_color(const Palette& palette, Token t) {
    return color_tokens()[token_index(t)].get(palette);
}

// The kinds are consecutive ranges of the Token enum, so a token's position decides its treatment.
// Moving one, or adding one past a boundary, changes how it reacts to translucency without any
// error here.
TokenKind token_kind(Token t) {
    const auto i = token_index(t);
    if (i <= token_index(Token::text_on_accent)) return TokenKind::override_read;
    if (i <= token_index(Token::bg_control_hover)) return TokenKind::alpha_f;
    if (i <= token_index(Token::bg_toolbar)) return TokenKind::alpha_f2;
    return TokenKind::mix;
}

Color themed_color(Token t, const DrawContext& ctx, Instant now) {
    const TokenGetter get = color_tokens()[token_index(t)].get;
    if (ctx.window) return themed_token(*ctx.window, get, now);
    return get(mode_palette());
}

Palette themed_palette(const DrawContext& ctx, Instant now) {
    return ctx.window ? theme_blend(*ctx.window, now) : mode_palette();
}

std::optional<Color> scoped_color_override(Token t, const PanelScope* scope,
                                           const Palette& themed) {
    if (!scope || !scope->overrides) return std::nullopt;
    const std::size_t want = token_index(t);
    for (const ResolvedOverride& o : *scope->overrides) {
        if (o.token != want) continue;
        if (!o.link) return o.color;
        // The link reads the themed palette and not the target's override, so two tokens linked to
        // each other cannot loop.
        return color_tokens()[o.link_token].get(themed);
    }
    return std::nullopt;
}

std::optional<Color> scoped_color_override(Token t, const DrawContext& ctx, Instant now) {
    // Leaves before themed_palette, which may blend every token, when there is nothing to look up.
    if (!ctx.scope || !ctx.scope->overrides || ctx.scope->overrides->empty()) return std::nullopt;
    return scoped_color_override(t, ctx.scope, themed_palette(ctx, now));
}

Palette current_palette(const DrawContext& ctx) {
    if (ctx.window) return ctx.window->to;
    if (auto selected = selected_record()) return selected->to;
    return mode_palette();
}

float translucency_factor(const PanelScope* scope, bool window_shows_backdrop,
                          const DesignState& s) {
    if (!window_shows_backdrop && !s.backdrop_all_windows) return 1.0f;
    if (scope && scope->surface_opacity) return *scope->surface_opacity;
    return s.surface_opacity;
}

float translucency_factor(const DrawContext& ctx) {
    return translucency_factor(ctx.scope, ctx.window_shows_backdrop, design_state());
}

float effective_text_scale(const DrawContext& ctx) {
    return text_scale() * ctx.font_scale;
}

float scaled_px(float px, const DrawContext& ctx) {
    return px * effective_text_scale(ctx);
}

Color backdrop_veil(const DrawContext& ctx, Instant now) {
    Color c = themed_color(Token::bg_elevated, ctx, now);
    c.a = 1.0f - backdrop_strength();
    return c;
}

Color token_from(Token t, const Palette& themed, const PanelScope* scope, float factor) {
    auto read = [&](Token which) {
        if (auto o = scoped_color_override(which, scope, themed)) return *o;
        return token_color(themed, which);
    };
    Color c = read(t);
    switch (token_kind(t)) {
        case TokenKind::override_read: return c;
        // With factor 0.5, an alpha of 0.8 becomes 0.4 here and 0.2 in the squared case below.
        case TokenKind::alpha_f: c.a *= factor; return c;
        case TokenKind::alpha_f2: c.a *= factor * factor; return c;
        // text_bright goes through the same read, so a panel's override of it also shifts these
        // tokens. At factor 1 the colour is unchanged.
        case TokenKind::mix: return mix_color(c, read(Token::text_bright), 1.0f - factor);
    }
    return c;
}

Color palette_token(Token t, const DrawContext& ctx, Instant now) {
    return token_from(t, themed_palette(ctx, now), ctx.scope, translucency_factor(ctx));
}

Color palette_token_raw(Token t, const DrawContext& ctx, Instant now) {
    return themed_color(t, ctx, now);
}

}  // namespace zyv::design
