/*
 * Creates health widgets in two ways: a new one starts from the default configuration and the
 * caller's context, while one built by the dock factory reads its configuration from the panel
 * info and takes the context from its dock area. Both need the kind to be registered, as the
 * lookup result is dereferenced.
 */
#include "panels/health_widget/health_widget_kind.h"

#include <variant>

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panel_api/panel/panel_config.h"
#include "panels/health_widget/health_widget_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_health_widget_panel(
    const panel_api::PanelContext& context, QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<health_widget::HealthWidgetPanel>(
        *dock::find_panel_kind("health widget"), context, health_widget::HealthWidgetConfig{});
}

dock::PanelFactory health_widget_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        auto config = panel_api::node_config_or_default<health_widget::HealthWidgetConfig>(
            info, health_widget::kHealthWidgetConfigType);
        panel_api::PanelContext context;
        // If the area is already gone, the widget is built with a default context.
        if (auto a = area.lock()) context = a->context();
        return std::make_shared<health_widget::HealthWidgetPanel>(
            *dock::find_panel_kind("health widget"), std::move(context), std::move(config));
    };
}

}  // namespace zyv::panels
