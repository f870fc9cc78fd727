/*
 * Creates status panels, either fresh with the default configuration or through a factory that
 * restores one from its saved panel info. Both look the kind up as "status" and rely on it being
 * registered by then.
 */
#include "panels/status/status_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panels/common/saved_config.h"
#include "panels/status/status_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_status_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<status::StatusPanel>(*dock::find_panel_kind("status"), context,
                                                 status::status_default());
}

dock::PanelFactory status_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        panel_api::PanelContext context;
        // If the dock area is already gone the context stays empty; the panel is still built, but
        // without a library it has no figures to show.
        if (auto a = area.lock()) context = a->context();
        return std::make_shared<status::StatusPanel>(
            *dock::find_panel_kind("status"), std::move(context),
            saved_config(info, "zyv_panels::status::StatusConfig", status::status_config_from_json,
                         status::status_default()));
    };
}

}  // namespace zyv::panels
