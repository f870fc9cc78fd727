/*
 * Builds oscilloscope panels by two routes that differ in where the configuration comes from: a
 * new panel starts from the defaults, while the dock's factory asks for the one saved in the
 * panel's info and hands over the defaults with it.
 */
#include "panels/oscilloscope/oscilloscope_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/oscilloscope/oscilloscope_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_oscilloscope_panel(
    const panel_api::PanelContext& context, QPointer<QObject>, panel_api::WindowId) {
    // The lookup result is dereferenced at once, so the kind "oscilloscope" has to be registered
    // before either route runs.
    return std::make_shared<oscilloscope::OscilloscopePanel>(
        *dock::find_panel_kind("oscilloscope"), context,
        oscilloscope::oscilloscope_config_default());
}

dock::PanelFactory oscilloscope_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<oscilloscope::OscilloscopePanel>(
            *dock::find_panel_kind("oscilloscope"), area_context(area),
            saved_panel_config(info, "zyv_panels::oscilloscope::OscilloscopeConfig",
                               oscilloscope::oscilloscope_config_default()));
    };
}

}  // namespace zyv::panels
