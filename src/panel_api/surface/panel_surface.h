#pragma once
// The framed surface self-drawn panel bodies (menu, window controls, group,
// overlay, drag anchor, theme toggle) wrap their content in: font, padding,
// per-side borders in the scope's border colour, rounded corners, a margin
// and an optional window-drag area. The values come from the panel's theme
// and the frame defaults, already cleaned (no negative or non-finite side).

#include <optional>
#include <string>

#include "core/settings/appearance.h"
#include "design/color.h"

namespace zyv::panel_api {

struct PanelSurface {
    std::optional<std::string> font;
    core::Sides padding;
    core::Sides border;
    core::Sides margin;
    float rounding = 0;
    bool drag = false;
};

/// How the surface is laid out: what styling the content element gets and
/// whether an outer margin layer wraps it.
struct SurfacePlan {
    std::optional<std::string> font;
    std::optional<core::Sides> padding;  // all four sides set when any is above 0
    float radius = 0;                    // 0: square corners
    core::Sides border;                  // per side; 0 for a side without border
    bool has_border = false;
    std::optional<core::Sides> margin;  // the outer layer's padding, when any side is above 0
    /// Which layer moves the window: none, the content's, or the outer layer.
    enum class Drag { None, Content, Outer } drag = Drag::None;
    /// Nothing is added to the content.
    bool plain() const;
};

SurfacePlan surface_plan(const PanelSurface& surface);

struct Hsla {
    float h = 0, s = 0, l = 0, a = 1;
    friend bool operator==(const Hsla&, const Hsla&) = default;
};
/// Red, green, blue and alpha to hue, saturation, lightness and alpha (each
/// 0..1) by the standard rule; red is checked first, then green.
Hsla rgba_to_hsla(design::Color c);

}  // namespace zyv::panel_api
