/*
 * Creates spectrum panels by two routes: directly with the default configuration, or through a
 * factory that takes the configuration from the dock's saved panel info, with the defaults as
 * fallback argument. Both dereference the looked-up "spectrum" kind, so it has to be registered
 * before either one creates a panel.
 */
#include "panels/spectrum/spectrum_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/spectrum/spectrum_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_spectrum_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<spectrum::SpectrumPanel>(*dock::find_panel_kind("spectrum"), context,
                                                     spectrum::spectrum_config_default());
}

dock::PanelFactory spectrum_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<spectrum::SpectrumPanel>(
            *dock::find_panel_kind("spectrum"), area_context(area),
            saved_panel_config(info, "zyv_panels::spectrum::SpectrumConfig",
                               spectrum::spectrum_config_default()));
    };
}

}  // namespace zyv::panels
