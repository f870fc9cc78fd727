/*
 * Creates folder tree panels in two ways: directly with the default configuration, or through a
 * factory that takes the configuration from saved panel info. Both look up the kind at the moment
 * of the call and dereference the result, so "folder tree" must be registered by then.
 */
#include "panels/folder_tree/folder_tree_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/folder_tree/folder_tree_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_folder_tree_panel(const panel_api::PanelContext& context,
                                                            QPointer<QObject>,
                                                            panel_api::WindowId) {
    return std::make_shared<folder_tree::FolderTreePanel>(
        *dock::find_panel_kind("folder tree"), context, folder_tree::folder_tree_config_default());
}

dock::PanelFactory folder_tree_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The type name is a key into saved data, not derived from the C++ namespace, so it must
        // stay as it is when the type moves.
        return std::make_shared<folder_tree::FolderTreePanel>(
            *dock::find_panel_kind("folder tree"), area_context(area),
            saved_panel_config(info, "zyv_panels::folder_tree::FolderTreeConfig",
                               folder_tree::folder_tree_config_default()));
    };
}

}  // namespace zyv::panels
