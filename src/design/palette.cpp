/*
 * Holds the token table and what is built on it: the built-in palettes, override maps and the
 * choice of readable ink. The table pairs each token name with a getter and a setter, so palettes
 * are filled, overridden and exported by walking it instead of naming fields. Colour text enters
 * through one parser and leaves through formatters that round channels to bytes. Ink is picked
 * either by a quick luma threshold or by comparing contrast ratios.
 */
#include "design/palette.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/white_space.h"

namespace zyv::design {
namespace {

// clang-format off
#define ZYV_TOKEN(field, label, group)                                           \
    ColorToken{#field, label, group, [](const Palette& p) { return p.field; },   \
               [](Palette& p, Color c) { p.field = c; }}
// clang-format on

const std::array<ColorToken, kTokenCount> kTokens = {{
    ZYV_TOKEN(accent, "Accent", "Core"),
    ZYV_TOKEN(accent_hover, "Accent hover", "Core"),
    ZYV_TOKEN(highlight, "Highlight", "Core"),
    ZYV_TOKEN(border, "Border", "Core"),
    ZYV_TOKEN(border_light, "Border light", "Core"),
    ZYV_TOKEN(text_bright, "Bright text", "Core"),
    ZYV_TOKEN(text_on_accent, "Text on accent", "Core"),
    ZYV_TOKEN(bg_root, "Root", "Surfaces"),
    ZYV_TOKEN(bg_panel, "Panel", "Surfaces"),
    ZYV_TOKEN(bg_elevated, "Elevated", "Surfaces"),
    ZYV_TOKEN(bg_header, "Header", "Surfaces"),
    ZYV_TOKEN(bg_menubar, "Menubar", "Surfaces"),
    ZYV_TOKEN(bg_menu, "Menu", "Surfaces"),
    ZYV_TOKEN(bg_control, "Control", "Surfaces"),
    ZYV_TOKEN(bg_menu_hover, "Menu hover", "Surfaces"),
    ZYV_TOKEN(bg_control_active, "Control active", "Surfaces"),
    ZYV_TOKEN(bg_control_hover, "Control hover", "Surfaces"),
    ZYV_TOKEN(bg_input, "Input", "Tints"),
    ZYV_TOKEN(bg_toolbar, "Toolbar", "Tints"),
    ZYV_TOKEN(text, "Text", "Ink"),
    ZYV_TOKEN(text_secondary, "Secondary", "Ink"),
    ZYV_TOKEN(text_dim, "Dim", "Ink"),
    ZYV_TOKEN(text_muted, "Muted", "Ink"),
    ZYV_TOKEN(text_faint, "Faint", "Ink"),
    ZYV_TOKEN(gridline, "Gridline", "Ink"),
}};

#undef ZYV_TOKEN

// Built-in values in token order.
constexpr unsigned kDark[kTokenCount] = {
    0xFFB300, 0xFED840, 0xFACC15, 0x333333, 0x3A3A3A, 0xE0E0E0, 0x121212, 0x121212, 0x181818,
    0x1C1C1C, 0x1C1C1C, 0x242424, 0x262626, 0x2A2A2A, 0x2F2F2F, 0x333333, 0x3A3A3A, 0x141414,
    0x1F1F1F, 0xC0C0C0, 0xA0A0A0, 0x9A9A9A, 0x808080, 0x707070, 0x6E6E6E};
// Matched to the tokens by position alone: index 7, for instance, is bg_root in the table and
// 0xEDEDED here. Inserting or moving a token means changing the table and both value arrays
// together.
constexpr unsigned kLight[kTokenCount] = {
    0xB07D00, 0x976A00, 0x1F1F1F, 0xB3B3B3, 0xA9A9A9, 0x1A1A1A, 0xFAFAFA, 0xEDEDED, 0xE7E7E7,
    0xE3E3E3, 0xE3E3E3, 0xDBDBDB, 0xD9D9D9, 0xD5D5D5, 0xD0D0D0, 0xCCCCCC, 0xC5C5C5, 0xEBEBEB,
    0xE0E0E0, 0x3F3F3F, 0x5F5F5F, 0x656565, 0x7F7F7F, 0x8F8F8F, 0x919191};

Palette built_in(const unsigned (&values)[kTokenCount]) {
    Palette p;
    for (std::size_t i = 0; i < kTokenCount; ++i) kTokens[i].set(p, rgb_hex(values[i]));
    return p;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

unsigned channel_byte(float v) {
    // Negative values and NaN must leave here, and values from 255 up on the last line, because
    // converting a float that does not fit to unsigned is undefined. As an example, 0.5 scales to
    // 127.5 and rounds to 128, written as 80.
    if (!(v > 0.0f)) return 0;  // also NaN
    const float scaled = std::round(v * 255.0f);
    return scaled >= 255.0f ? 255u : static_cast<unsigned>(scaled);
}

}  // namespace

const std::array<ColorToken, kTokenCount>& color_tokens() {
    return kTokens;
}

Palette dark_palette() {
    return built_in(kDark);
}
Palette light_palette() {
    return built_in(kLight);
}

std::optional<Color> parse_hex_color(std::string_view text) {
    // Trimming comes before the '#' removal, so "##ff8800" is accepted, while "# ff8800" keeps its
    // inner space, has seven characters and is rejected.
    text = base::trim_white_space(text);
    while (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    std::size_t i = 0;
    // A leading plus sign is read as the number's sign.
    if (text[0] == '+') i = 1;
    // Six digits fill at most 24 bits, so the sum cannot overflow. With a plus sign only five
    // digits remain: "+12345" gives 0x012345.
    unsigned v = 0;
    for (; i < text.size(); ++i) {
        const int d = hex_digit(text[i]);
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<unsigned>(d);
    }
    return rgb_hex(v);
}

std::string color_hex(Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}", channel_byte(color.r), channel_byte(color.g),
                       channel_byte(color.b));
}

std::string color_argb_text(Color color) {
    const unsigned alpha = channel_byte(color.a);
    // Opacity is judged after rounding, so an alpha of 0.999 becomes 255 and is written in the
    // short form. The eight-digit form is not accepted by parse_hex_color, which takes six digits
    // only.
    if (alpha == 255) return color_hex(color);
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", alpha, channel_byte(color.r),
                       channel_byte(color.g), channel_byte(color.b));
}

std::optional<TokenGetter> token_getter(std::string_view name) {
    name = base::trim_white_space(name);
    for (const auto& t : kTokens)
        if (t.name == name) return t.get;
    return std::nullopt;
}

Palette apply_color_overrides(const Palette& base, const OverrideMap& map) {
    Palette p = base;
    for (const auto& t : kTokens) {
        auto it = map.find(std::string(t.name));
        if (it == map.end()) continue;
        // Text that does not parse leaves the base colour in place, so one bad entry does not
        // affect the other tokens.
        if (auto c = parse_hex_color(it->second)) t.set(p, *c);
    }
    // Older maps had no header token and meant the elevated colour for it.
    if (map.find("bg_header") == map.end()) {
        // Reached only when the key is absent. A bg_header entry with unreadable text still blocks
        // this fallback, and the header then keeps the base colour.
        auto it = map.find("bg_elevated");
        if (it != map.end())
            if (auto c = parse_hex_color(it->second)) p.bg_header = *c;
    }
    return p;
}

Palette palette_from_overrides(const OverrideMap& map) {
    return apply_color_overrides(dark_palette(), map);
}

OverrideMap palette_to_map(const Palette& palette) {
    OverrideMap map;
    // Alpha is lost here: a translucent token read back through apply_color_overrides becomes
    // opaque.
    for (const auto& t : kTokens) map.emplace(std::string(t.name), color_hex(t.get(palette)));
    return map;
}

Color fixed_red() {
    return rgb_hex(0xF87171);
}
Color fixed_green() {
    return rgb_hex(0x4ADE80);
}
Color fixed_amber() {
    return rgb_hex(0xFBBF24);
}

namespace {

bool light_surface(Color background) {
    // The weights add up to 1, so a grey's luma is its channel value: 0x8C gives 0.549 and counts
    // as dark, 0x8D gives 0.553 and counts as light. Alpha is ignored.
    const float luma = 0.2126f * background.r + 0.7152f * background.g + 0.0722f * background.b;
    return luma > 0.55f;
}

}  // namespace

Color warning_text_on(Color background) {
    return light_surface(background) ? rgb_hex(0x92400E) : fixed_amber();
}

Color ok_text_on(Color background) {
    return light_surface(background) ? rgb_hex(0x166534) : fixed_green();
}

Color error_text_on(Color background) {
    return light_surface(background) ? rgb_hex(0x991B1B) : fixed_red();
}

Color readable_text_on(Color background) {
    return light_surface(background) ? rgb_hex(0x1C1C1E) : rgb_hex(0xF3F3F5);
}

namespace {

float channel_luminance(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float luminance(Color c) {
    return 0.2126f * channel_luminance(c.r) + 0.7152f * channel_luminance(c.g) +
           0.0722f * channel_luminance(c.b);
}

float contrast(Color a, Color b) {
    const float la = luminance(a), lb = luminance(b);
    // The 0.05 terms keep the divisor above zero for black and bound the ratio to 1..21 for
    // channels within 0..1. The order of the arguments does not matter.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

Color best_text_on(Color background, Color under) {
    const float a = std::clamp(background.a, 0.0f, 1.0f);
    // Contrast depends on the pixels seen, so the background is blended first; the alpha of
    // `under` is not read.
    const Color drawn{background.r * a + under.r * (1 - a), background.g * a + under.g * (1 - a),
                      background.b * a + under.b * (1 - a), 1.0f};
    const Color dark = rgb_hex(0x1C1C1E), light = rgb_hex(0xF3F3F5);
    // Can differ from readable_text_on: on opaque 0x808080 the dark ink reaches about 4.3 and the
    // light ink about 3.6, so dark wins here, while the luma split picks light. A tie goes to
    // dark.
    return contrast(drawn, dark) >= contrast(drawn, light) ? dark : light;
}

}  // namespace zyv::design
