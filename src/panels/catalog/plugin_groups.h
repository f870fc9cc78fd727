#pragma once
// The catalogue's groups for plugin sources: per plugin its source browser
// and the panels its manifest declares, as stored panel states the preset
// road turns into panels. Built afresh from the plugin service on every
// request; nothing is cached. UI thread.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/workspace.h"
#include "services/plugins/registry.h"

namespace zyv::panels {

struct PluginCatalogGroup {
    std::string label;  // the plugin's display name
    std::string plugin_id;
    /// The first preset is always the plugin's source browser, with the
    /// empty name.
    std::vector<core::PanelPreset> presets;
    bool operator==(const PluginCatalogGroup&) const = default;
};

/// One group per plugin of `snapshot`, in its order. A declared panel
/// without a kind, of a kind the catalogue lacks (logged at debug level) or
/// without an object "info"."panel" is left out.
std::vector<PluginCatalogGroup> plugin_catalog_groups_of(
    const std::vector<services::plugins::PluginSummary>& snapshot);
/// The groups of the plugin service's loaded plugins; empty while plugins
/// are off.
std::vector<PluginCatalogGroup> plugin_catalog_groups();

/// A copy of the preset named `preset_name` ("" for the source browser) in
/// the first group of `plugin_id`; none when either is gone.
std::optional<core::PanelPreset> find_plugin_panel(const std::vector<PluginCatalogGroup>& groups,
                                                   std::string_view plugin_id,
                                                   std::string_view preset_name);
/// The same over groups built afresh from the plugin service.
std::optional<core::PanelPreset> find_plugin_panel(std::string_view plugin_id,
                                                   std::string_view preset_name);

/// The groups with exactly one preset (shown as one entry), then the rest,
/// order kept within each.
std::pair<std::vector<PluginCatalogGroup>, std::vector<PluginCatalogGroup>> split_plugin_groups(
    std::vector<PluginCatalogGroup> groups);

/// One menu entry per preset of a group.
struct PluginPanelMenuEntry {
    std::string group_label;
    /// None for the single preset of a group: the group label serves.
    std::optional<std::string> label;
    std::string plugin_id;
    std::string preset_name;
    std::string_view icon;
    bool operator==(const PluginPanelMenuEntry&) const = default;
};

/// The entries of every preset of every group, in order. A group's single
/// preset shows "icons/plug.svg"; otherwise the entry reads the preset's
/// name (the catalogue's source-browser label for the empty name) and the
/// icon of its stored kind ("icons/copy.svg" for a kind the catalogue lacks).
std::vector<PluginPanelMenuEntry> plugin_panel_menu_entries(
    const std::vector<PluginCatalogGroup>& groups);

}  // namespace zyv::panels
