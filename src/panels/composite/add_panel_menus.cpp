// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"
#include "core/store/settings_store.h"

#include "panels/composite/add_panel_menus.h"

#include "core/settings/preset_pools.h"
#include "core/store/record_helpers.h"
#include "i18n/messages.h"
#include "panels/catalog/panel_from_preset.h"

namespace zyv::panels {

namespace {

constexpr std::string_view kCopyIcon = "icons/copy.svg";
constexpr std::string_view kPlugIcon = "icons/plug.svg";
constexpr std::string_view kNotBuilt = "settings-audio-output-not-built";

// The catalogue's icon of the state's kind, else the copy icon.
std::string icon_of(const core::PanelPreset& preset) {
    // Two lookups can fail here: the preset may yield no kind, or the kind may have no catalogue
    // item. Both end at the copy icon.
    const auto kind = core::panel_name_of(preset);
    const CatalogItem* item = kind ? panel_catalog_item(*kind) : nullptr;
    return std::string(item ? item->icon : kCopyIcon);
}

// A preset whose kind or group is not found counts as no arrangement, so its entry stays enabled
// inside a container.
bool arrangement_kind(const core::PanelPreset& preset) {
    const auto kind = core::panel_name_of(preset);
    if (!kind) return false;
    const CatalogGroup* group = panel_catalog_group(*kind);
    return group && group->label == "panel-catalog-group-arrangement";
}

// Drops the panel quietly when building it gave null or when the sink is empty, so the callers
// need no checks of their own.
void hand_over(PanelPtr panel, const PanelSink& sink) {
    if (panel && sink) sink(std::move(panel));
}

// Builds the row for one declared panel, used both for a plugin's single panel and inside its
// submenu. The caller picks label and icon, while the id comes from the plugin id and the stored
// panel name, so a translated fallback label never changes it.
panel_api::MenuEntry plugin_panel_entry(std::string label, std::string icon,
                                        const std::string& plugin_id,
                                        const core::PanelPreset& panel, bool inside_container,
                                        const PanelSink& sink,
                                        const std::weak_ptr<dock::DockArea>& area) {
    panel_api::MenuEntry entry;
    entry.id = "plugin-panel:" + plugin_id + ":" + panel.name;
    entry.label = std::move(label);
    entry.icon = std::move(icon);
    // Returns before an action is set, so the disabled row has nothing to run.
    if (inside_container && arrangement_kind(panel)) {
        entry.enabled = false;
        return entry;
    }
    // Captures copies of the strings, the sink and the weak area, because the action runs after
    // the references passed in here may have ended. The weak handle also keeps an open menu from
    // holding the dock area alive.
    entry.action = [plugin_id, name = panel.name, sink, area] {
        on_plugin_panel_chosen(plugin_id, name, sink, area);
    };
    return entry;
}

}  // namespace

// A name found in both pools is listed twice; the origin stored beside each preset tells the two
// apart.
std::vector<PresetMenuEntry> preset_menu_list(const core::Settings& settings) {
    std::vector<PresetMenuEntry> out;
    for (auto& p : core::global_panel_presets(settings))
        out.push_back({std::move(p), PresetOrigin::global});
    for (auto& p : core::workspace_panel_presets(settings))
        out.push_back({std::move(p), PresetOrigin::workspace});
    return out;
}

panel_api::Menu presets_submenu(panel_api::Menu menu, const std::vector<PresetMenuEntry>& entries,
                                bool inside_container, PanelSink sink,
                                std::weak_ptr<dock::DockArea> area) {
    for (const auto& e : entries) {
        panel_api::MenuEntry entry;
        // The pool is part of the id, so a preset "A" in both pools gives "preset:global:A" and
        // "preset:workspace:A".
        entry.id =
            std::string(e.origin == PresetOrigin::global ? "preset:global:" : "preset:workspace:") +
            e.preset.name;
        entry.label = e.preset.name;
        entry.icon = icon_of(e.preset);
        if (inside_container && arrangement_kind(e.preset)) {
            entry.enabled = false;
        } else {
            // Origin and name together are the key for the lookup in on_preset_chosen; the name
            // alone could match a preset of the other pool.
            entry.action = [origin = e.origin, name = e.preset.name, sink, area] {
                on_preset_chosen(origin, name, sink, area);
            };
        }
        menu.add(std::move(entry));
    }
    return menu;
}

panel_api::Menu plugin_panels_submenu(panel_api::Menu menu,
                                      const std::vector<PluginCatalogGroup>& groups,
                                      bool inside_container, PanelSink sink,
                                      std::weak_ptr<dock::DockArea> area) {
    for (const auto& group : groups) {
        // A plugin that declares no panels adds no row, which can leave the whole menu empty;
        // add_panel_menu relies on that.
        if (group.presets.empty()) continue;
        // A lone panel takes the plugin's label and the plug icon in place of its own name and
        // kind icon, as no submenu is there to name the plugin.
        if (group.presets.size() == 1) {
            menu.add(plugin_panel_entry(group.label, std::string(kPlugIcon), group.plugin_id,
                                        group.presets.front(), inside_container, sink, area));
            continue;
        }
        panel_api::Menu inner;
        for (const auto& panel : group.presets) {
            // Only the shown text falls back; the entry's id and its later lookup keep the empty
            // name.
            std::string label =
                panel.name.empty() ? i18n::tr("panel-catalog-source-browser") : panel.name;
            inner.add(plugin_panel_entry(std::move(label), icon_of(panel), group.plugin_id, panel,
                                         inside_container, sink, area));
        }
        menu.submenu("plugin:" + group.plugin_id, group.label, std::string(kPlugIcon),
                     std::move(inner));
    }
    return menu;
}

panel_api::Menu catalogue_menu_row(panel_api::Menu menu, const CatalogItem& item,
                                   bool inside_container, CatalogHost host, PanelSink sink) {
    panel_api::MenuEntry entry;
    entry.id = std::string(item.label);
    entry.label = i18n::tr(item.label);
    entry.icon = std::string(item.icon);
    // Kinds that react to the audio carry its mark after their label.
    if (item.audio_badge()) entry.trail_icon = "icons/audio-waveform.svg";
    const CatalogGroup* group = panel_catalog_group(item.kind);
    const bool arrangement = group && group->label == "panel-catalog-group-arrangement";
    // Tested before the container rule, so an arrangement kind that is not built still explains
    // itself with the tooltip.
    if (!item.built()) {
        entry.enabled = false;
        entry.tooltip = i18n::tr(kNotBuilt);
    } else if (inside_container && arrangement) {
        entry.enabled = false;
    } else {
        // The constructor, host and sink are stored in the action itself, so it needs neither
        // `item` nor the caller's objects later. The panel is made only on the click, from the
        // context, workspace and window captured when the menu was built.
        entry.action = [make = item.constructor, host = std::move(host), sink = std::move(sink)] {
            hand_over(make(host.context, host.workspace, host.window), sink);
        };
    }
    return menu.add(std::move(entry));
}

panel_api::Menu catalogue_group_submenu(const CatalogGroup& group, bool inside_container,
                                        const CatalogHost& host, const PanelSink& sink) {
    panel_api::Menu menu;
    // The menu is moved into each call and comes back with one more row. Host and sink are copied
    // per row, because every enabled row keeps its own.
    for (const auto& item : group.entries)
        menu = catalogue_menu_row(std::move(menu), item, inside_container, host, sink);
    return menu;
}

// Puts the sections together in the order presets, catalogue groups, plugins. Each submenu is
// filled before it is added, and the two that depend on the area are left out when they would be
// empty.
panel_api::Menu add_panel_menu(bool inside_container, const CatalogHost& host, PanelSink sink,
                               std::weak_ptr<dock::DockArea> area) {
    panel_api::Menu menu;
    // Presets and plugin panels are built for a dock area: without one they
    // would come out without the window's services, so they are left out.
    const bool area_known = !area.expired();
    // Settings are loaded here only while the area lives. The area may still go before the click,
    // so the weak handle is passed on rather than a locked one.
    const auto presets =
        area_known ? preset_menu_list(core::load_settings()) : std::vector<PresetMenuEntry>{};
    if (!presets.empty())
        menu.submenu("menu-panels-presets", i18n::tr("menu-panels-presets"), std::string(kCopyIcon),
                     presets_submenu({}, presets, inside_container, sink, area));
    // Read once, so the catalogue groups and the declared panels below follow the same value
    // within one menu.
    const bool plugins = core::plugins_enabled();
    for (const CatalogGroup* group : catalog_menu_groups(core::experimental(), plugins))
        menu.submenu(std::string(group->label), i18n::tr(group->label), std::string(group->icon),
                     catalogue_group_submenu(*group, inside_container, host, sink));
    const auto groups =
        plugins && area_known ? plugin_catalog_groups() : std::vector<PluginCatalogGroup>{};
    // The finished submenu is tested rather than `groups`, since groups without any panels add
    // nothing: two such plugins give two groups but no Plugins row.
    auto listed = plugin_panels_submenu({}, groups, inside_container, sink, area);
    if (!listed.empty())
        menu.submenu("panel-catalog-group-plugins", i18n::tr("panel-catalog-group-plugins"),
                     std::string(kPlugIcon), std::move(listed));
    return menu;
}

// Loads the settings anew on the click, so an edit made while the menu was open is used, and a
// preset renamed or removed meanwhile is no longer found under the old name.
void on_preset_chosen(PresetOrigin origin, const std::string& name, const PanelSink& sink,
                      const std::weak_ptr<dock::DockArea>& area) {
    const auto preset =
        core::find_panel_preset(core::load_settings(), origin == PresetOrigin::global, name);
    if (!preset) return;
    hand_over(panel_from_preset_state(*preset, area), sink);
}

// Takes the same path as on_preset_chosen after a different lookup: the plugin id and panel name
// find the declaration, which is then built as a preset state.
void on_plugin_panel_chosen(const std::string& plugin_id, const std::string& name,
                            const PanelSink& sink, const std::weak_ptr<dock::DockArea>& area) {
    const auto preset = find_plugin_panel(plugin_id, name);
    if (!preset) return;
    hand_over(panel_from_preset_state(*preset, area), sink);
}

}  // namespace zyv::panels
