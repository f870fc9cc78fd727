#pragma once
// The saved configuration of the MilkDrop panel (kind "milkdrop"): the preset
// shown and its lock, the switching rules, render rate and scale, the name
// overlay and controls, what happens while idle, the rotation and the colour
// treatment. The chrome keys come first, then the own keys in writing order;
// `preset` and `rotation_folder` are written only when set. Values are kept as
// read. Pure; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/codec.h"
#include "core/panel/chrome.h"
#include "core/panel/panel_enums.h"

namespace zyv::panels::milkdrop {

using core::MilkdropColor;

struct MilkdropConfig {
    core::PanelChrome chrome;
    std::optional<std::string> preset;  // file name of the preset shown
    bool flip_horizontal = false;
    bool flip_vertical = false;
    bool preset_locked = false;
    double duration_secs = 30.0;
    float beat_sensitivity = 1.0f;
    bool hard_cuts = true;
    std::uint32_t fps = 60;
    float scale = 1.0f;
    bool show_preset_name = true;
    bool name_always = false;
    bool show_controls = true;
    bool fade = false;
    float fade_secs = 1.0f;
    bool run_focused = false;
    float tint_strength = 0.35f;
    std::optional<std::string> rotation_folder;
    bool favorites_only = false;
    MilkdropColor color = MilkdropColor::theme;
    ZYV_RECORD(MilkdropConfig)
};

MilkdropConfig milkdrop_config_default();
/// Ambient, Party, Browse, Low Power as (message id, record).
std::vector<std::pair<std::string, MilkdropConfig>> milkdrop_presets();

}  // namespace zyv::panels::milkdrop
