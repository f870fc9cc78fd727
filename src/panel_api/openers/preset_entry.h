#pragma once
// One preset a presets menu lists, with where it comes from: the kind's
// built-in presets, the global ones, this workspace's, or another saved
// workspace's (named), so the menu can group them.

#include <cstdint>
#include <string>
#include <utility>

#include "core/settings/workspace.h"

namespace zyv::panel_api {

enum class PresetOriginKind : std::uint8_t { builtin, global, workspace, other_workspace };

struct PresetOrigin {
    PresetOriginKind kind = PresetOriginKind::builtin;
    std::string workspace;  // another workspace's name
    friend bool operator==(const PresetOrigin&, const PresetOrigin&) = default;
};

/// The preset a panel was built from, as the panel keeps it: a built-in
/// one's name stays its message id, so it reads in the language in force
/// wherever it is shown; a saved one's name is shown as stored.
struct AppliedPreset : core::PanelPreset {
    AppliedPreset() = default;
    AppliedPreset(core::PanelPreset preset, bool builtin = false)
        : core::PanelPreset(std::move(preset)), builtin(builtin) {}
    bool builtin = false;
    friend bool operator==(const AppliedPreset&, const AppliedPreset&) = default;
};

struct PresetSourceEntry {
    core::PanelPreset preset;
    PresetOrigin origin;
};

}  // namespace zyv::panel_api
