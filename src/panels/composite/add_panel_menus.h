#pragma once
// The submenus every add-panel menu is made of, for the workspace's tab
// groups and for container panels alike: the panel presets of both pools,
// one catalogue group, and the panels plugins declare. An entry keeps only
// names and weak handles; when chosen it looks its preset up again, builds
// the panel and hands it to the host that opened the menu. Inside a
// container, arrangement kinds are listed disabled. UI thread.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/workspace.h"
#include "panel_api/menu/menu.h"
#include "panels/catalog/panel_catalog.h"
#include "panels/catalog/plugin_groups.h"

namespace zyv::core {
struct Settings;
}
namespace zyv::dock {
class DockArea;
}

namespace zyv::panels {

/// Which pool a listed preset came from.
enum class PresetOrigin : std::uint8_t { global, workspace };

struct PresetMenuEntry {
    core::PanelPreset preset;
    PresetOrigin origin = PresetOrigin::global;
};
/// The global presets in stored order, then the workspace's.
std::vector<PresetMenuEntry> preset_menu_list(const core::Settings& settings);

/// Where a chosen panel goes: the tab group or container the menu was opened
/// for. It drops the panel when that host is gone.
using PanelSink = std::function<void(PanelPtr)>;

/// The menu with one entry per preset: its stored name, its kind's icon
/// ("icons/copy.svg" without a catalogued kind).
panel_api::Menu presets_submenu(panel_api::Menu menu, const std::vector<PresetMenuEntry>& entries,
                                bool inside_container, PanelSink sink,
                                std::weak_ptr<dock::DockArea> area);

/// One entry per plugin with a single panel (its label, the plug icon), a
/// submenu per plugin with several.
panel_api::Menu plugin_panels_submenu(panel_api::Menu menu,
                                      const std::vector<PluginCatalogGroup>& groups,
                                      bool inside_container, PanelSink sink,
                                      std::weak_ptr<dock::DockArea> area);

/// What a catalogue entry needs to make its panel.
struct CatalogHost {
    panel_api::PanelContext context;
    QPointer<QObject> workspace;
    panel_api::WindowId window = panel_api::kNoWindow;
};
/// One catalogue entry: its label (the shader and particles kinds marked as
/// reacting to the audio), its icon; a kind this build lacks is disabled
/// with its hint, an arrangement kind inside a container too.
panel_api::Menu catalogue_menu_row(panel_api::Menu menu, const CatalogItem& item,
                                   bool inside_container, CatalogHost host, PanelSink sink);
/// A catalogue group's submenu, its entries in catalogue order.
panel_api::Menu catalogue_group_submenu(const CatalogGroup& group, bool inside_container,
                                        const CatalogHost& host, const PanelSink& sink);

/// The whole add-panel menu: Presets (when there are any), the catalogue
/// groups the live flags show, Plugins (when any plugin declares a panel);
/// Presets and Plugins only while `area` lives.
panel_api::Menu add_panel_menu(bool inside_container, const CatalogHost& host, PanelSink sink,
                               std::weak_ptr<dock::DockArea> area);

/// The click handlers: the preset or declared panel as stored now, built
/// for `area`, handed to `sink`; nothing when it is gone.
void on_preset_chosen(PresetOrigin origin, const std::string& name, const PanelSink& sink,
                      const std::weak_ptr<dock::DockArea>& area);
void on_plugin_panel_chosen(const std::string& plugin_id, const std::string& name,
                            const PanelSink& sink, const std::weak_ptr<dock::DockArea>& area);

}  // namespace zyv::panels
