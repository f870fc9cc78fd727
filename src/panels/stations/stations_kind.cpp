/*
 * Builds the panel in two ways that differ in the configuration and in the source of the context:
 * defaults with the caller's context, or the saved node's configuration with a context made from
 * its dock area.
 */
#include "panels/stations/stations_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/stations/stations_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_stations_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<stations::StationsPanel>(*dock::find_panel_kind("stations"), context,
                                                     core::StationsConfig{});
}

dock::PanelFactory stations_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The kind lookup is dereferenced at once, so "stations" has to be a known kind before the
        // factory runs.
        return std::make_shared<stations::StationsPanel>(
            *dock::find_panel_kind("stations"), area_context(area),
            saved_panel_config(info, "zyv_panels::stations::StationsConfig",
                               core::StationsConfig{}));
    };
}

}  // namespace zyv::panels
