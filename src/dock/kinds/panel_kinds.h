#pragma once
// The panel kinds as the dock sees them: per kind its name (the registry key
// and the name in dumps), type, configuration record, the subsystem that
// draws it, its title message, default minimum size and where it differs
// from the adapter's defaults. Plus the minimum sizes that follow a kind's
// own options, as functions of those options.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "panel_api/panel/panel_view.h"

namespace zyv::dock {

struct PanelKind {
    std::string_view name;
    std::string_view type;
    std::string_view config;
    std::uint8_t subsystem;
    std::string_view title_id;
    std::string_view english_title;
    panel_api::PanelSize default_min;
    /// The default minimum follows the kind's options (the functions below).
    bool min_by_rule = false;
    bool title_suffix = false;         // S
    bool toolbar_buttons = false;      // T
    bool accepts_drag = false;         // D
    bool content_padding = false;      // P
    bool handles_right_click = false;  // R
};

/// All 46 kinds, in the catalogue's table order.
std::span<const PanelKind> panel_kinds();
/// The kind of that name (exact bytes), or null.
const PanelKind* find_panel_kind(std::string_view name);
/// The names that build a kind with a preset of their own, and that kind.
struct PresetKindName {
    std::string_view name;
    std::string_view kind;
};
std::span<const PresetKindName> preset_kind_names();

/// Stats widget: 40, 64 with the count, plus 30 with the change.
float stats_widget_min_width(bool show_count, bool show_change);
/// Health widget: 70 with the percentage, else 40.
float health_widget_min_width(bool show_percent);
/// EQ widget: 40, 60 or 84 for the readouts "icon", "curve" and "both".
float eq_widget_min_width(std::string_view readout);
/// Window controls: 12 + 28 per item other than "spacer", counted as one
/// item when there are none.
float window_controls_min_width(const std::vector<std::string>& items);
/// Status: 96 wide, 16 px of text high at the panel's text scale.
panel_api::PanelSize status_min_size(float text_scale);

}  // namespace zyv::dock
