#pragma once
// What the visualizers share: the level-to-colour rule (0 quiet, 1 loud) by
// gradient mode, and the choice lists their settings pages show for the
// gradient mode, orientation, symmetry, spectrum style and axis labels.
// Colours are mixed channel by channel on the stored sRGB values. Pure; the
// choice lists look their labels up when built (UI thread).

#include <vector>

#include "core/panel/panel_enums.h"
#include "design/palette.h"
#include "panel_api/panel_settings/setting_rows.h"

namespace zyv::panels {

/// The colour at `t` (clamped to 0..1) of `mode`'s ramp, with the mix
/// factor t^curve (curve clamped to 0.25..4). `base` and `tip` are read only
/// in `custom` mode; `palette` gives accent, highlight and text_faint.
design::Color gradient_color(core::GradientMode mode, design::Color base, design::Color tip,
                             float t, float curve, const design::Palette& palette);

/// (label, value) lists in the order shown; values are the enumerations'
/// indexes.
std::vector<panel_api::SettingChoice> gradient_choices();
std::vector<panel_api::SettingChoice> orientation_choices();
std::vector<panel_api::SettingChoice> symmetry_choices();
std::vector<panel_api::SettingChoice> style_choices();
std::vector<panel_api::SettingChoice> label_choices();

}  // namespace zyv::panels
