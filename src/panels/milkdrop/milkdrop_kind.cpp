/*
 * Makes MilkDrop panels in two ways: fresh with the default configuration, or through a factory
 * that restores the saved one. Both dereference the kind lookup, so "milkdrop" must be registered
 * before either runs.
 */
#include "panels/milkdrop/milkdrop_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/milkdrop/milkdrop_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_milkdrop_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<milkdrop::MilkdropPanel>(*dock::find_panel_kind("milkdrop"), context,
                                                     milkdrop::milkdrop_config_default());
}

dock::PanelFactory milkdrop_panel_factory() {
    // The panel state is ignored; the configuration comes from the panel info, with the default
    // record handed over as fallback.
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<milkdrop::MilkdropPanel>(
            *dock::find_panel_kind("milkdrop"), area_context(area),
            saved_panel_config(info, "zyv_panels::milkdrop::MilkdropConfig",
                               milkdrop::milkdrop_config_default()));
    };
}

}  // namespace zyv::panels
