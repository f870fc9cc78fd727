/*
 * Reduces a surface description to a layout plan that keeps only styling with an effect, and
 * converts colours to HSL. One side above zero keeps a whole padding or margin, while border sides
 * are judged one by one.
 */
#include "panel_api/surface/panel_surface.h"

#include <algorithm>
#include <cmath>

namespace zyv::panel_api {

namespace {
bool any_above_zero(const core::Sides& s) {
    return s.top > 0 || s.right > 0 || s.bottom > 0 || s.left > 0;
}
float side_or_zero(float v) {
    return v > 0 ? v : 0;
}
}  // namespace

bool SurfacePlan::plain() const {
    return !font && !padding && radius <= 0 && !has_border && !margin && drag == Drag::None;
}

SurfacePlan surface_plan(const PanelSurface& s) {
    SurfacePlan plan;
    plan.font = s.font;
    if (any_above_zero(s.padding)) plan.padding = s.padding;
    if (s.rounding > 0) plan.radius = s.rounding;
    plan.border = {side_or_zero(s.border.top), side_or_zero(s.border.right),
                   side_or_zero(s.border.bottom), side_or_zero(s.border.left)};
    plan.has_border = any_above_zero(plan.border);
    if (any_above_zero(s.margin)) plan.margin = s.margin;
    // Needs plan.margin settled first: with a margin the outer layer moves the window, otherwise
    // the content does.
    if (s.drag) plan.drag = plan.margin ? SurfacePlan::Drag::Outer : SurfacePlan::Drag::Content;
    return plan;
}

Hsla rgba_to_hsla(design::Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    const float l = (hi + lo) / 2;
    const float spread = hi - lo;
    float s = 0;
    if (l != 0 && l != 1) s = l < 0.5f ? spread / (2 * l) : spread / (2 - 2 * l);
    float h = 0;
    if (spread != 0) {
        if (hi == c.r) {
            // std::fmod keeps the sign of its dividend, so a red with more blue than green comes
            // out negative: for (1, 0, 0.5) m is -0.5, becomes 5.5 and gives a hue of about 0.92.
            float m = std::fmod((c.g - c.b) / spread, 6.0f);
            if (m < 0) m += 6;
            h = m / 6;
        } else if (hi == c.g) {
            h = ((c.b - c.r) / spread + 2) / 6;
        } else {
            h = ((c.r - c.g) / spread + 4) / 6;
        }
    }
    return {h, s, l, c.a};
}

}  // namespace zyv::panel_api
