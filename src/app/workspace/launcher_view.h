#pragma once
// What the empty-window launcher offers: one section per catalogue group as
// the menus list them, a chip per kind (disabled, with a hint, for kinds
// this build has no panel of), then the plugins' panels. Pure apart from
// the text look-ups. UI thread.

#include <QVariantList>

#include <string>
#include <vector>

#include "panels/catalog/plugin_groups.h"

namespace zyv::workspace {

class Workspace;

struct LauncherChip {
    std::string label;
    std::string icon;
    std::string kind;    // a catalogue kind; empty for a plugin's panel
    std::string plugin;  // a plugin's panel: the plugin and the preset name
    std::string preset;
    bool enabled = true;
    std::string hint;  // why a disabled chip does nothing
    bool operator==(const LauncherChip&) const = default;
};

struct LauncherSection {
    std::string title;
    std::vector<LauncherChip> chips;
    bool operator==(const LauncherSection&) const = default;
};

/// The catalogue groups (the experimental one only with `experimental`, the
/// catalogue without the source browser while plugins are off), then a
/// "Plugins" section of the plugins with a single panel, then a section per
/// plugin with several.
std::vector<LauncherSection> launcher_sections(
    bool experimental, bool plugins_enabled,
    const std::vector<panels::PluginCatalogGroup>& plugins);

/// The sections for the live flags and the loaded plugins, as the view reads
/// them.
QVariantList launcher_sections_value(const Workspace& workspace);

}  // namespace zyv::workspace
