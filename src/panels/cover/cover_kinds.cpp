/*
 * Builds cover panels in two ways: new_cover_panel makes one directly from a panel context with
 * the default config, while the factory makes one for a dock area with the config saved in its
 * panel info. Both dereference the "cover art" lookup as it is, so that kind has to exist before
 * either runs.
 */
#include "panels/cover/cover_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/cover/cover_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_cover_panel(const panel_api::PanelContext& context,
                                                      QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<cover::CoverArtPanel>(*dock::find_panel_kind("cover art"), context,
                                                  cover::cover_config_default());
}

dock::PanelFactory cover_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<cover::CoverArtPanel>(
            *dock::find_panel_kind("cover art"), area_context(area),
            saved_panel_config(info, "zyv_panels::cover::CoverConfig",
                               cover::cover_config_default()));
    };
}

}  // namespace zyv::panels
