/*
 * Builds shader panels in two ways: fresh from the default record with the caller's context, or
 * through a factory that reads a saved node.
 */
#include "panels/shader/shader_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/shader/shader_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_shader_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<shader::ShaderPanel>(*dock::find_panel_kind("shader"), context,
                                                 shader::shader_config_default());
}

dock::PanelFactory shader_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        // The context comes from the dock area when the factory is called, so the lambda captures
        // nothing. The kind "shader" has to be registered before either function runs.
        return std::make_shared<shader::ShaderPanel>(
            *dock::find_panel_kind("shader"), area_context(area),
            saved_panel_config(info, "zyv_panels::shader::ShaderConfig",
                               shader::shader_config_default()));
    };
}

}  // namespace zyv::panels
