/*
 * Builds VU meter panels in two ways: new_vu_panel starts from the default configuration, while
 * the factory's lambda reads the one saved in the panel's info, with the default as the fallback
 * argument.
 */
#include "panels/vu/vu_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/vu/vu_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_vu_panel(const panel_api::PanelContext& context,
                                                   QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<vu::VuPanel>(*dock::find_panel_kind("vu meter"), context,
                                         vu::vu_config_default());
}

dock::PanelFactory vu_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The kind is looked up at each build, so "vu meter" has to be known by then.
        return std::make_shared<vu::VuPanel>(
            *dock::find_panel_kind("vu meter"), area_context(area),
            saved_panel_config(info, "zyv_panels::vu::VuConfig", vu::vu_config_default()));
    };
}

}  // namespace zyv::panels
