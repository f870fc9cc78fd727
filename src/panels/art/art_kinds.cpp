/*
 * Builds the album shelf in two ways: new_art_panel() starts one from the default configuration,
 * and art_panel_factory() returns a maker that takes the configuration from the panel's saved
 * info.
 */
#include "panels/art/art_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/art/art_panel.h"
#include "panels/common/saved_config.h"

namespace zyv::panels {

// The kind "art view" has to be registered before this runs, since the lookup is dereferenced at
// once.
std::shared_ptr<panel_api::PanelView> new_art_panel(const panel_api::PanelContext& context,
                                                    QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<art::ArtPanel>(*dock::find_panel_kind("art view"), context,
                                           art::art_config_default());
}

dock::PanelFactory art_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<art::ArtPanel>(
            *dock::find_panel_kind("art view"), area_context(area),
            saved_panel_config(info, "zyv_panels::art::ArtConfig", art::art_config_default()));
    };
}

}  // namespace zyv::panels
