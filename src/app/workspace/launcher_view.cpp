// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/live_settings.h"

#include "app/workspace/launcher_view.h"

#include <QVariantMap>

#include "i18n/messages.h"
#include "panels/catalog/panel_catalog.h"

namespace zyv::workspace {

namespace {

// A message key, not text: it is translated when put on a chip as its hint.
constexpr std::string_view kNotBuilt = "settings-audio-output-not-built";
constexpr std::string_view kPlugIcon = "icons/plug.svg";

// An entry without a label of its own shows its group's label. The chip leaves `kind` empty and
// carries plugin id and preset name instead, which is how it differs from a catalogue chip. It is
// always enabled and has no hint.
LauncherChip plugin_chip(const panels::PluginPanelMenuEntry& entry) {
    return LauncherChip{entry.label.value_or(entry.group_label),
                        std::string(entry.icon),
                        {},
                        entry.plugin_id,
                        entry.preset_name,
                        true,
                        {}};
}

}  // namespace

// Sections come in a fixed order: the catalogue groups, then one shared section for the `single`
// plugin groups, then a section for each of the `several` ones.
std::vector<LauncherSection> launcher_sections(
    bool experimental, bool plugins_enabled,
    const std::vector<panels::PluginCatalogGroup>& plugins) {
    std::vector<LauncherSection> sections;
    for (const panels::CatalogGroup* group :
         panels::catalog_menu_groups(experimental, plugins_enabled)) {
        LauncherSection section{i18n::tr(group->label), {}};
        for (const auto& item : group->entries) {
            LauncherChip chip{i18n::tr(item.label),
                              std::string(item.icon),
                              std::string(item.kind),
                              {},
                              {},
                              item.built(),
                              {}};
            // A kind that is not built still gets its chip, disabled and with a hint that says
            // why.
            if (!item.built()) chip.hint = i18n::tr(kNotBuilt);
            section.chips.push_back(std::move(chip));
        }
        sections.push_back(std::move(section));
    }
    auto [single, several] = panels::split_plugin_groups(plugins);
    if (!single.empty()) {
        LauncherSection section{i18n::tr("panel-catalog-group-plugins"), {}};
        for (const auto& entry : panels::plugin_panel_menu_entries(single)) {
            LauncherChip chip = plugin_chip(entry);
            // In the shared section the plug icon replaces the entry's own; chips in a plugin's
            // own section keep theirs.
            chip.icon = kPlugIcon;
            section.chips.push_back(std::move(chip));
        }
        sections.push_back(std::move(section));
    }
    for (const auto& group : several) {
        if (group.presets.empty()) continue;  // a plugin without panels adds nothing
        // The title is the group's own label, used as it is; the catalogue titles above are
        // message keys and go through translation.
        LauncherSection section{group.label, {}};
        for (const auto& entry : panels::plugin_panel_menu_entries({group}))
            section.chips.push_back(plugin_chip(entry));
        sections.push_back(std::move(section));
    }
    return sections;
}

QVariantList launcher_sections_value(const Workspace&) {
    // Read once, so the catalogue filter and the plugin list below cannot disagree within one
    // call. When plugins are off their catalogue is not asked for at all.
    const bool plugins = core::plugins_enabled();
    const auto sections = launcher_sections(
        core::experimental(), plugins,
        plugins ? panels::plugin_catalog_groups() : std::vector<panels::PluginCatalogGroup>{});
    QVariantList out;
    for (const auto& section : sections) {
        QVariantList chips;
        // The map keys are the names the receiving side reads, so renaming one here means renaming
        // it there. A chip has either `kind` filled or `plugin` and `preset`; the others arrive as
        // empty strings, not as missing keys.
        for (const auto& chip : section.chips)
            chips << QVariantMap{{"label", QString::fromStdString(chip.label)},
                                 {"icon", QString::fromStdString(chip.icon)},
                                 {"kind", QString::fromStdString(chip.kind)},
                                 {"plugin", QString::fromStdString(chip.plugin)},
                                 {"preset", QString::fromStdString(chip.preset)},
                                 {"enabled", chip.enabled},
                                 {"hint", QString::fromStdString(chip.hint)}};
        out << QVariantMap{{"title", QString::fromStdString(section.title)}, {"chips", chips}};
    }
    return out;
}

}  // namespace zyv::workspace
