/*
 * Turns a panel theme's stored override texts into colours or links, and its optional measures
 * into values ready to draw with. Each lookup tries the text as a colour first and as a token name
 * second. A link is followed one step: resolve_panel_color takes the linked token's value from the
 * given palette, not that token's own override, so two tokens linking to each other cannot loop.
 * The setters change only the theme they are given and do not check what they store; unusable text
 * is dropped when it is read.
 */
#include "core/panel/panel_look.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/white_space.h"
#include "core/store/normalise.h"

namespace zyv::core {
namespace {

// The index is a position in color_tokens(). Link lookups index the same list with it, so it holds
// only while that list keeps its order.
std::optional<std::size_t> token_named(std::string_view name) {
    const auto& tokens = design::color_tokens();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].name == name) return i;
    return std::nullopt;
}

// A link's target: the trimmed text naming a token exactly.
std::optional<std::size_t> link_of(std::string_view text) {
    return token_named(base::trim_white_space(text));
}

// The flag tells which of the last two members counts: false for the colour, true for the linked
// token's index. The 0 beside a colour is filler, though 0 is also a valid index, so test the flag
// first.
std::optional<design::ResolvedOverride> classify(std::size_t token, const std::string& text) {
    if (auto c = design::parse_hex_color(text))
        return design::ResolvedOverride{token, false, *c, 0};
    if (auto link = link_of(text)) return design::ResolvedOverride{token, true, {}, *link};
    return std::nullopt;
}

}  // namespace

std::optional<design::ResolvedOverride> resolve_override(const PanelTheme& theme,
                                                         std::string_view token_name) {
    auto token = token_named(token_name);
    // An entry under a key that is no token is ignored, even when its text is a good colour.
    if (!token) return std::nullopt;
    auto it = theme.colors.find(std::string(token_name));
    if (it == theme.colors.end()) return std::nullopt;
    return classify(*token, it->second);
}

std::optional<design::PanelScope> panel_scope_for(const PanelTheme& theme) {
    // Frame measures and font scale do not count here: a theme that sets only a margin gets no
    // scope.
    if (theme.colors.empty() && !theme.surface_opacity && !theme.slider_rounding &&
        !theme.slider_knob)
        return std::nullopt;
    // Walking the tokens instead of the map gives token order and skips unknown keys. The list is
    // set even when it ends up empty.
    auto list = std::make_shared<std::vector<design::ResolvedOverride>>();
    for (const design::ColorToken& t : design::color_tokens())
        if (auto o = resolve_override(theme, t.name)) list->push_back(*o);
    design::PanelScope scope;
    if (theme.surface_opacity) {
        const float v = *theme.surface_opacity;
        // NaN is caught first because clamp would pass it through; infinity clamps to 1.
        scope.surface_opacity = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    }
    scope.slider_rounding = theme.slider_rounding;
    scope.slider_knob = theme.slider_knob;
    scope.overrides = std::move(list);
    return scope;
}

std::optional<design::Color> resolve_panel_color(const PanelTheme& theme,
                                                 std::string_view token_name,
                                                 const design::Palette& current) {
    auto it = theme.colors.find(std::string(token_name));
    if (it == theme.colors.end()) return std::nullopt;
    if (auto c = design::parse_hex_color(it->second)) return c;
    if (auto link = link_of(it->second)) return design::color_tokens()[*link].get(current);
    return std::nullopt;
}

std::optional<std::string_view> override_link_target(const PanelTheme& theme,
                                                     std::string_view token_name) {
    auto it = theme.colors.find(std::string(token_name));
    if (it == theme.colors.end() || design::parse_hex_color(it->second)) return std::nullopt;
    if (auto link = link_of(it->second)) return design::color_tokens()[*link].name;
    return std::nullopt;
}

void set_color_override(PanelTheme& theme, std::string_view token_name,
                        const std::optional<design::Color>& color) {
    if (color)
        theme.colors[std::string(token_name)] = design::color_hex(*color);
    else
        theme.colors.erase(std::string(token_name));
}

void set_override_text(PanelTheme& theme, std::string_view token_name, std::string text) {
    theme.colors[std::string(token_name)] = std::move(text);
}

Sides sanitize_sides(Sides s) {
    auto fix = [](float v) { return std::isfinite(v) && v >= 0.0f ? v : 0.0f; };
    return {fix(s.top), fix(s.right), fix(s.bottom), fix(s.left)};
}

PanelFrameMeasures panel_frame_measures(const PanelTheme& theme, const Frame& defaults) {
    PanelFrameMeasures m;
    m.margin = theme.margin.value_or(defaults.margin);
    m.padding = theme.padding.value_or(defaults.padding);
    m.border = theme.border.value_or(defaults.border);
    m.rounding = theme.rounding.value_or(defaults.rounding);
    // Edges are applied after the defaults, so they also switch off an inherited border: a default
    // of 1 all round with top off gives 0, 1, 1, 1. They never add a border.
    if (const auto& edges = theme.border_edges) {
        if (!edges->top) m.border.top = 0.0f;
        if (!edges->right) m.border.right = 0.0f;
        if (!edges->bottom) m.border.bottom = 0.0f;
        if (!edges->left) m.border.left = 0.0f;
    }
    m.margin = sanitize_sides(m.margin);
    m.padding = sanitize_sides(m.padding);
    m.border = sanitize_sides(m.border);
    return m;
}

std::optional<float> panel_font_scale(const PanelTheme& theme) {
    if (!theme.font_scale || std::isnan(*theme.font_scale)) return std::nullopt;
    const float s = std::clamp(*theme.font_scale, 0.75f, 1.5f);
    // Compared after clamping: 1.0005 gives none, 1.01 stays, and 3 comes out as 1.5.
    if (std::abs(s - 1.0f) <= 0.001f) return std::nullopt;
    return s;
}

}  // namespace zyv::core
