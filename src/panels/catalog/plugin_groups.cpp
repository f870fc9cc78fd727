/*
 * Turns a snapshot of plugins into catalogue groups, and those groups into menu entries and single
 * presets. Each group starts with a generated source browser state; the declared panels that pass
 * the checks are then stamped with their plugin's key and added behind it. Menus and lookups work
 * on the finished groups, and a preset is identified by its plugin id together with its name.
 */
#include "panels/catalog/plugin_groups.h"

#include "base/log.h"
#include "core/json/codec.h"
#include "core/store/record_helpers.h"
#include "i18n/messages.h"
#include "panels/catalog/panel_catalog.h"

namespace zyv::panels {

namespace {

constexpr std::string_view kTarget = "zyv::panel_catalog";

// The same key goes in as source and owner: the browser shows the plugin's source and belongs to
// that plugin.
core::Json source_browser_state(const std::string& key) {
    core::Json state = core::Json::object();
    state["panel_name"] = "source browser";
    state["children"] = core::Json::array();
    state["info"] = {{"panel", {{"source", key}, {"owner", key}}}};
    return state;
}

// The declared preset as the plugin's own panel, or none when it cannot be
// one. Members that are set keep their place; new ones are appended.
std::optional<core::Json> owned_preset(const plugins::DeclaredPanel& declared,
                                       const std::string& plugin_id, const std::string& key) {
    // The kind is checked first, so a preset without a usable kind is dropped before anything is
    // copied.
    auto kind = plugins::panel_name(declared);
    if (!kind) return std::nullopt;
    if (!panel_catalog_item(*kind)) {
        base::log_debug(kTarget, "plugins: {} declares a {} panel this zyv doesn't have", plugin_id,
                        core::Json(std::string(*kind)).dump());
        return std::nullopt;
    }
    core::Json copy = declared.preset;
    // Whatever children the manifest declares are dropped, since the preset stands for a single
    // panel.
    copy["children"] = core::Json::array();
    auto info = copy.find("info");
    if (info == copy.end() || !info->is_object()) return std::nullopt;
    // The owner written below replaces one the manifest may have set, so the panel always carries
    // the key of the plugin that declared it.
    auto panel = info->find("panel");
    if (panel == info->end() || !panel->is_object()) return std::nullopt;
    (*panel)["owner"] = key;
    return copy;
}

}  // namespace

std::vector<PluginCatalogGroup> plugin_catalog_groups_of(
    const std::vector<services::plugins::PluginSummary>& snapshot) {
    std::vector<PluginCatalogGroup> groups;
    for (const auto& plugin : snapshot) {
        // A plugin with the id "abc" gets the key "plugin:abc".
        const std::string key = "plugin:" + plugin.id;
        PluginCatalogGroup group{plugin.name, plugin.id, {}};
        // Goes in before the declared panels, so the group is never empty and front() below is
        // valid.
        group.presets.push_back({"", source_browser_state(key)});
        bool browser_declared = false;
        for (const auto& declared : plugin.panels) {
            auto copy = owned_preset(declared, plugin.id, key);
            if (!copy) continue;
            // Only the state is swapped, so the entry keeps its empty name and first place. A
            // plugin declaring two browsers and one shader panel ends with two presets: the first
            // browser and the shader.
            if ((*copy)["panel_name"] == "source browser") {
                // The first declared browser stands in for the plain one.
                if (!browser_declared) group.presets.front().panel = std::move(*copy);
                browser_declared = true;
                continue;
            }
            group.presets.push_back({declared.name, std::move(*copy)});
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::vector<PluginCatalogGroup> plugin_catalog_groups() {
    if (!services::plugins::plugin_service_enabled()) return {};
    return plugin_catalog_groups_of(services::plugins::plugin_list());
}

std::optional<core::PanelPreset> find_plugin_panel(const std::vector<PluginCatalogGroup>& groups,
                                                   std::string_view plugin_id,
                                                   std::string_view preset_name) {
    for (const auto& group : groups) {
        if (group.plugin_id != plugin_id) continue;
        for (const auto& preset : group.presets)
            if (preset.name == preset_name) return preset;
        // The search ends at the first group with this id, even when the name is not in it.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<core::PanelPreset> find_plugin_panel(std::string_view plugin_id,
                                                   std::string_view preset_name) {
    return find_plugin_panel(plugin_catalog_groups(), plugin_id, preset_name);
}

// Takes the groups by value so that each can be moved into its half; a group of size 1 holds just
// the source browser.
std::pair<std::vector<PluginCatalogGroup>, std::vector<PluginCatalogGroup>> split_plugin_groups(
    std::vector<PluginCatalogGroup> groups) {
    std::pair<std::vector<PluginCatalogGroup>, std::vector<PluginCatalogGroup>> parts;
    for (auto& group : groups)
        (group.presets.size() == 1 ? parts.first : parts.second).push_back(std::move(group));
    return parts;
}

std::vector<PluginPanelMenuEntry> plugin_panel_menu_entries(
    const std::vector<PluginCatalogGroup>& groups) {
    std::vector<PluginPanelMenuEntry> entries;
    for (const auto& group : groups) {
        // A lone browser keeps the unset label and plug icon given below. With two or more presets
        // each entry needs its own label and icon to be told apart.
        const bool single = group.presets.size() == 1;
        for (const auto& preset : group.presets) {
            PluginPanelMenuEntry entry{group.label, std::nullopt, group.plugin_id, preset.name,
                                       "icons/plug.svg"};
            if (!single) {
                entry.label =
                    preset.name.empty() ? i18n::tr("panel-catalog-source-browser") : preset.name;
                const auto kind = core::panel_name_of(preset);
                const CatalogItem* item = kind ? panel_catalog_item(*kind) : nullptr;
                entry.icon = item ? item->icon : std::string_view("icons/copy.svg");
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

}  // namespace zyv::panels
