#pragma once
// Which presets exist for one panel kind: the kind's built-in ones, the
// global ones, the live workspace's and those of the other saved workspaces,
// in that order, each with where it comes from.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/json/json.h"
#include "core/settings/settings.h"
#include "panel_api/openers/preset_entry.h"

namespace zyv::preset_sources {

// The entries are the framework's, which the presets menu groups by origin.
using OriginKind = panel_api::PresetOriginKind;
using panel_api::PresetOrigin;
using panel_api::PresetSourceEntry;

/// A built-in preset of a kind: its name (a message id of the kind's family)
/// and the kind's configuration as JSON, or the error that kept it from
/// becoming JSON.
struct BuiltinPreset {
    std::string name;
    std::function<base::Result<core::Json>()> config;
};
using BuiltinPresets = std::function<std::vector<BuiltinPreset>()>;

/// The panel kinds that come with built-in presets, byte for byte.
bool has_builtin_presets(std::string_view kind);
/// A panel kind's module installs its preset function; ignored for kinds
/// not in the table.
void install_builtin_presets(std::string kind, BuiltinPresets presets);

/// The dump of a built-in preset: {"panel_name", "children": [], "info":
/// {"panel": config}}; a configuration that cannot become JSON is logged and
/// null.
core::PanelPreset builtin_panel_preset(const std::string& kind, const BuiltinPreset& preset);

/// Everything a presets menu lists for `kind`; never fails. UI thread.
std::vector<PresetSourceEntry> preset_sources(const std::string& kind);

}  // namespace zyv::preset_sources
