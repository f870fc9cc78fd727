#pragma once
// The look a panel draws inside: its resolved colour overrides, its own
// surface opacity and its slider look. Built from a panel's stored theme by
// the settings layer; the colour accessors read only the innermost scope.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "design/color.h"

namespace zyv::design {

/// One usable colour override: a fixed colour, or a link to another token
/// (whose themed value is used, never that token's own override).
struct ResolvedOverride {
    std::size_t token = 0;  // index in color_tokens()
    bool link = false;
    Color color;                 // when not a link
    std::size_t link_token = 0;  // when a link
    friend bool operator==(const ResolvedOverride&, const ResolvedOverride&) = default;
};

struct PanelScope {
    std::optional<float> surface_opacity;  // clamped to 0..1 when built
    std::optional<float> slider_rounding;
    /// In token-table order; shared so that copies of a scope never copy it.
    std::shared_ptr<const std::vector<ResolvedOverride>> overrides;
    std::optional<bool> slider_knob;
};

}  // namespace zyv::design
