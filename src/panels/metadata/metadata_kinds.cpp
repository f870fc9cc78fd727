/*
 * Makes metadata panels in two ways: a new one with the default configuration, and one for the
 * dock, whose configuration comes from the saved panel info with the defaults passed along. Both
 * dereference the look-up of the "metadata" kind at once, so that kind must be registered before
 * either runs.
 */
#include "panels/metadata/metadata_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/metadata/metadata_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_metadata_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<metadata::MetadataPanel>(*dock::find_panel_kind("metadata"), context,
                                                     metadata::metadata_config_default());
}

dock::PanelFactory metadata_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<metadata::MetadataPanel>(
            *dock::find_panel_kind("metadata"), area_context(area),
            saved_panel_config(info, "zyv_panels::metadata::MetadataConfig",
                               metadata::metadata_config_default()));
    };
}

}  // namespace zyv::panels
