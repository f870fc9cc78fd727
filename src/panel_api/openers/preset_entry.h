#pragma once
// One preset a presets menu lists, with where it comes from: the kind's
// built-in presets, the global ones, this workspace's, or another saved
// workspace's (named), so the menu can group them.

#include <cstdint>
#include <string>

#include "core/settings/workspace.h"

namespace zyv::panel_api {

enum class PresetOriginKind : std::uint8_t { builtin, global, workspace, other_workspace };

struct PresetOrigin {
    PresetOriginKind kind = PresetOriginKind::builtin;
    std::string workspace;  // another workspace's name
    friend bool operator==(const PresetOrigin&, const PresetOrigin&) = default;
};

struct PresetSourceEntry {
    core::PanelPreset preset;
    PresetOrigin origin;
};

}  // namespace zyv::panel_api
