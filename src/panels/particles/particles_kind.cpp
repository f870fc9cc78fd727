/*
 * Makes particles panels in two ways: a new one with the default configuration, and one for a dock
 * area from its saved panel info, with the default handed along as fallback.
 */
#include "panels/particles/particles_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/particles/particles_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_particles_panel(const panel_api::PanelContext& context,
                                                   QPointer<QObject>, panel_api::WindowId) {
    // Kind "particles" has to be registered before either function makes a panel, since the lookup
    // is dereferenced.
    return std::make_shared<particles::ParticlesPanel>(*dock::find_panel_kind("particles"), context,
                                         particles::particles_config_default());
}

dock::PanelFactory particles_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<particles::ParticlesPanel>(
            *dock::find_panel_kind("particles"), area_context(area),
            saved_panel_config(info, "zyv_panels::particles::ParticlesConfig", particles::particles_config_default()));
    };
}

}  // namespace zyv::panels
