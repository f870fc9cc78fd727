/*
 * Creates biography panels, either new with the default configuration or through a dock factory
 * that reads the configuration from the saved panel info, with the defaults passed alongside. Both
 * dereference the result of the kind lookup, so "biography" must be registered before either one
 * runs. The factory's lambda captures nothing and can be kept freely.
 */
#include "panels/biography/biography_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/biography/biography_panel.h"
#include "panels/common/saved_config.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_biography_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<biography::BiographyPanel>(*dock::find_panel_kind("biography"), context,
                                                       biography::BiographyConfig{});
}

dock::PanelFactory biography_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<biography::BiographyPanel>(
            *dock::find_panel_kind("biography"), area_context(area),
            saved_panel_config(info, "zyv_panels::biography::BiographyConfig",
                               biography::BiographyConfig{}));
    };
}

}  // namespace zyv::panels
