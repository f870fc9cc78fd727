/*
 * Edits a panel's frame theme and translates size limits to and from field text. The frame edits
 * start from knob_sides, which merges the panel's own sides, the defaults and the border's edge
 * switches into the four numbers on show; the result is written back through own, which picks the
 * optional field behind a knob. The size functions are a pair: one writes a limit as plain digits,
 * the other turns typed digits back into a limit.
 */
#include "panel_api/panel_settings/theme_edits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "base/c_number.h"

namespace zyv::panel_api {

namespace {

// Returns the optional itself by reference, so one helper serves to read, assign and reset a knob.
// It needs a mutable theme, which is why the const functions below call it on a copy. Border
// leaves the switch so that each path ends in a return.
std::optional<core::Sides>& own(core::PanelTheme& theme, FrameKnob knob) {
    switch (knob) {
        case FrameKnob::margin: return theme.margin;
        case FrameKnob::padding: return theme.padding;
        case FrameKnob::border: break;
    }
    return theme.border;
}

const core::Sides& default_of(const core::Frame& defaults, FrameKnob knob) {
    switch (knob) {
        case FrameKnob::margin: return defaults.margin;
        case FrameKnob::padding: return defaults.padding;
        case FrameKnob::border: break;
    }
    return defaults.border;
}

// This order gives the side index its meaning: 0 top, 1 right, 2 bottom, 3 left. from_array must
// use the same one.
std::array<float, 4> as_array(const core::Sides& s) {
    return {s.top, s.right, s.bottom, s.left};
}

core::Sides from_array(const std::array<float, 4>& a) {
    return {a[0], a[1], a[2], a[3]};
}

}  // namespace

core::Sides knob_sides(const core::PanelTheme& theme, FrameKnob knob, const core::Frame& defaults) {
    core::PanelTheme copy = theme;
    core::Sides sides = own(copy, knob).value_or(default_of(defaults, knob));
    // The edges also mask default widths: a default border of 2 with the bottom edge off gives 2,
    // 2, 0, 2.
    if (knob == FrameKnob::border && theme.border_edges) {
        const auto& e = *theme.border_edges;
        if (!e.top) sides.top = 0;
        if (!e.right) sides.right = 0;
        if (!e.bottom) sides.bottom = 0;
        if (!e.left) sides.left = 0;
    }
    return sides;
}

bool sides_split(const core::Sides& sides) {
    const auto a = as_array(sides);
    // The first side is compared with itself too, so a NaN there already counts as split.
    for (float v : a)
        if (!(v == a[0])) return true;
    return false;
}

bool knob_overridden(const core::PanelTheme& theme, FrameKnob knob) {
    core::PanelTheme copy = theme;
    return own(copy, knob).has_value() || (knob == FrameKnob::border && theme.border_edges);
}

void set_frame_side(core::PanelTheme& theme, FrameKnob knob, int side, float value,
                    const core::Frame& defaults) {
    // Starts from the shown sides, so one edit fixes all four: with a default padding of 8,
    // setting side 1 to 12 stores 8, 12, 8, 8, and the other sides stop following the default. For
    // the border, edges that are off become zeros here, before they are dropped below.
    auto a = as_array(knob_sides(theme, knob, defaults));
    if (side >= 0 && side < 4)
        a[std::size_t(side)] = value;
    else
        a.fill(value);
    own(theme, knob) = from_array(a);
    if (knob == FrameKnob::border) theme.border_edges.reset();
}

void link_frame_knob(core::PanelTheme& theme, FrameKnob knob, const core::Frame& defaults) {
    const core::Sides shown = knob_sides(theme, knob, defaults);
    if (sides_split(shown)) {
        // NaN stands for "none found yet". Starting from 0 would beat sides that are all negative.
        // Sides NaN, 3, 1, NaN give 3, and four NaN sides give 0.
        float largest = NAN;
        for (float v : as_array(shown))
            if (!std::isnan(v) && (std::isnan(largest) || v > largest)) largest = v;
        own(theme, knob) = core::Sides::all(std::isnan(largest) ? 0.0f : largest);
    }
    if (knob == FrameKnob::border) theme.border_edges.reset();
}

void reset_frame_knob(core::PanelTheme& theme, FrameKnob knob) {
    own(theme, knob).reset();
    if (knob == FrameKnob::border) theme.border_edges.reset();
}

void reset_frame(core::PanelTheme& theme) {
    theme.margin.reset();
    theme.padding.reset();
    // Rounding has no FrameKnob, so the fields are cleared directly and not through
    // reset_frame_knob.
    theme.rounding.reset();
    theme.border.reset();
    theme.border_edges.reset();
}

std::string size_field_text(const std::optional<float>& limit) {
    if (!limit || !std::isfinite(*limit)) return {};
    // The shortest digits that read back as the limit, written out without
    // an exponent: the field keeps digits only, and "1e+20" would become 120
    // at the first keystroke.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), *limit,
                                   std::chars_format::scientific);
    if (end.ec != std::errc{}) return {};
    const std::string_view shortest(text.data(), std::size_t(end.ptr - text.data()));
    // Scientific format writes an exponent for each finite number, so the letter is found.
    const std::size_t e = shortest.find('e');
    std::string digits;
    for (char c : shortest.substr(0, e))
        if (c >= '0' && c <= '9') digits += c;
    int exponent = 0;
    std::string_view power = shortest.substr(e + 1);
    const bool below = !power.empty() && power.front() == '-';
    // from_chars takes no plus sign, so the sign is removed here and applied through below.
    if (!power.empty() && (power.front() == '-' || power.front() == '+')) power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), exponent);
    // 320.5 is written "3.205e+02": digits 3205 and exponent 2 give 3 whole digits, so "320.5".
    // 320 has digits 32 and gets one zero added. 0.05 is "5e-02", which gives -1 and so one zero
    // after "0.".
    const int whole = (below ? -exponent : exponent) + 1;  // digits before the point
    std::string out = shortest.front() == '-' ? "-" : "";
    if (whole <= 0)
        out += "0." + std::string(std::size_t(-whole), '0') + digits;
    else if (std::size_t(whole) >= digits.size())
        out += digits + std::string(std::size_t(whole) - digits.size(), '0');
    else
        out += digits.substr(0, std::size_t(whole)) + "." + digits.substr(std::size_t(whole));
    return out;
}

SizeFieldEdit size_field_edit(std::string_view typed, std::string_view last) {
    // The digits and the first point: a limit shown as "320.5" stays a
    // fraction while it is edited instead of growing tenfold.
    std::string kept;
    bool point = false;
    std::size_t whole_digits = 0;
    // Other characters are skipped, not refused: "32a0.5.1" is kept as "320.51" with three whole
    // digits.
    for (char c : typed) {
        if (c >= '0' && c <= '9') {
            kept += c;
            if (!point) ++whole_digits;
        } else if (c == '.' && !point) {
            kept += c;
            point = true;
        }
    }
    // 39 digits and more before the point no longer fit a finite limit: the
    // dump would write null, which no reader takes.
    const double number = base::parse_decimal<double>(kept).value_or(0.0);
    if (whole_digits >= 39 || !std::isfinite(float(number)))
        return {std::string(last), true, std::nullopt};
    SizeFieldEdit out;
    out.text = std::move(kept);
    // The text is kept even when it sets no limit, so "0." can stay in the field on the way to
    // "0.5".
    if (number > 0) out.limit = float(number);
    return out;
}

}  // namespace zyv::panel_api
