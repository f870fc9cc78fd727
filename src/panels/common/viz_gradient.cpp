/*
 * Computes a visualizer's paint colour from a level, and builds the option rows for its settings.
 * The level is clamped, bent by the curve and then used as the mix factor between two colours that
 * the mode picks. The lists share one helper that translates each message id as the list is built,
 * so a list keeps the language of that moment.
 */
#include "panels/common/viz_gradient.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "i18n/messages.h"

namespace zyv::panels {

namespace {

// Does not clamp `k`; the callers pass 0..1, which keeps the result between `a` and `b`. Alpha is
// mixed like the other channels.
design::Color mix(design::Color a, design::Color b, float k) {
    return {a.r + k * (b.r - a.r), a.g + k * (b.g - a.g), a.b + k * (b.b - a.b),
            a.a + k * (b.a - a.a)};
}

std::vector<panel_api::SettingChoice> choices(
    std::initializer_list<std::pair<const char*, int>> entries) {
    std::vector<panel_api::SettingChoice> out;
    for (const auto& e : entries) out.push_back({e.first, i18n::tr(e.first), e.second});
    return out;
}

}  // namespace

design::Color gradient_color(core::GradientMode mode, design::Color base, design::Color tip,
                             float t, float curve, const design::Palette& palette) {
    const float p = std::min(std::max(t, 0.0f), 1.0f);
    // The lower bound keeps the exponent above zero, so level 0 gives factor 0 and exactly the
    // ramp's start colour.
    const float e = std::min(std::max(curve, 0.25f), 4.0f);
    // A level of 0.5 gives 0.25 with curve 2 and about 0.71 with curve 0.5.
    const float c = std::pow(p, e);
    switch (mode) {
        case core::GradientMode::off: return palette.accent;
        case core::GradientMode::theme: {
            design::Color start = palette.text_faint;
            start.a = 0.4f;
            return mix(start, palette.accent, c);
        }
        // The loudest level stops 85% of the way to the highlight.
        case core::GradientMode::cover: return mix(palette.accent, palette.highlight, 0.85f * c);
        case core::GradientMode::custom: return mix(base, tip, c);
    }
    return palette.accent;
}

std::vector<panel_api::SettingChoice> gradient_choices() {
    return choices({{"panel-size-off", 0},
                    {"spectrum-gradient-theme", 1},
                    {"spectrum-gradient-cover", 2},
                    {"shader-pick-custom", 3}});
}

std::vector<panel_api::SettingChoice> orientation_choices() {
    return choices({{"valign-bottom", 0}, {"valign-top", 1}, {"side-left", 2}, {"side-right", 3}});
}

std::vector<panel_api::SettingChoice> symmetry_choices() {
    return choices({{"shader-pick-none", 0},
                    {"spectrum-symmetry-forward", 1},
                    {"spectrum-symmetry-reverse", 2}});
}

std::vector<panel_api::SettingChoice> style_choices() {
    return choices(
        {{"spectrum-style-bars", 0}, {"spectrum-style-blocks", 1}, {"spectrum-style-line", 2}});
}

std::vector<panel_api::SettingChoice> label_choices() {
    return choices(
        {{"panel-size-off", 0}, {"spectrum-labels-pitch", 1}, {"spectrum-labels-frequency", 2}});
}

}  // namespace zyv::panels
