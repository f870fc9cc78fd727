#pragma once
// Small readers over the settings record for the layout menus, the panel
// preset menus and the library settings page.

#include <filesystem>
#include <vector>

#include "core/settings/settings.h"
#include "core/store/settings_changes.h"

namespace zyv::core {

/// An independent copy of the live bundle's named layouts, in stored order.
std::vector<NamedLayout> named_layouts(const Settings& settings);

/// Whether `path` lies in the desktop's document portal: the folder "doc" in
/// $XDG_RUNTIME_DIR (used only when set and absolute), compared component by
/// component. Reads the environment on each call.
bool in_document_portal(const std::filesystem::path& path);

/// A panel preset with the pool it came from.
struct ListedPreset {
    PresetPool pool = PresetPool::global;
    PanelPreset preset;
    bool operator==(const ListedPreset&) const = default;
};

/// The global presets, then the live workspace's, each in stored order;
/// nothing merged, so a name in both pools is listed twice (global first).
std::vector<ListedPreset> all_panel_presets(const Settings& settings);

}  // namespace zyv::core
