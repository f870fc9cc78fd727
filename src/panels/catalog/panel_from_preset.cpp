/*
 * Turns a stored preset into one live panel. The lookup by name reads the settings afresh on each
 * call and hands its find to the state function, which decodes, filters and passes the result to
 * the registry.
 */
#include "panels/catalog/panel_from_preset.h"

#include <variant>

#include "base/log.h"
#include "core/panel/dock_state.h"
#include "core/settings/preset_pools.h"
#include "core/store/settings_store.h"
#include "dock/panel_registry.h"

namespace zyv::panels {

namespace {
constexpr std::string_view kTarget = "zyv::panel_presets";
}

PanelPtr panel_from_preset_state(const core::PanelPreset& preset,
                                 const std::weak_ptr<dock::DockArea>& area) {
    auto state = core::dock::read_dock<core::dock::PanelState>(preset.panel);
    if (!state) {
        base::log_warn(kTarget, "panel presets: {} did not parse: {}", preset.name,
                       state.error().message);
        return nullptr;
    }
    // A preset can decode well and still stop here: the info is a variant, and only the panel
    // payload describes a single panel the registry can build.
    if (!std::holds_alternative<core::dock::PanelPayload>(state->info)) {
        base::log_warn(kTarget, "panel presets: {} holds a container, not a panel", preset.name);
        return nullptr;
    }
    // The stored children play no part: a single panel is built.
    return dock::build_registered_panel(state->panel_name, area, *state, state->info);
}

PanelPtr panel_from_named_preset(bool global, std::string_view name,
                                 const std::weak_ptr<dock::DockArea>& area) {
    const auto preset = core::find_panel_preset(core::load_settings(), global, name);
    // An unknown name returns null without a log line, unlike the two refusals above.
    if (!preset) return nullptr;
    return panel_from_preset_state(*preset, area);
}

}  // namespace zyv::panels
