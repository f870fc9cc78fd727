/*
 * Builds the statistics widget panel in two ways: fresh with default settings, or through a
 * factory that takes its settings from saved panel info and its context from the dock area.
 */
#include "panels/stats_widget/stats_widget_kinds.h"

#include "dock/kinds/panel_kinds.h"
#include "dock/tree/dock_area.h"
#include "panels/common/saved_config.h"
#include "panels/stats_widget/stats_widget_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_stats_widget_panel(const panel_api::PanelContext& context,
                                                             QPointer<QObject>,
                                                             panel_api::WindowId) {
    // The kind lookup is dereferenced straight away, so "stats widget" must be registered before
    // either path runs.
    return std::make_shared<stats_widget::StatsWidgetPanel>(
        *dock::find_panel_kind("stats widget"), context, stats_widget::stats_widget_default());
}

dock::PanelFactory stats_widget_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        panel_api::PanelContext context;
        // The area is held weakly and may be gone by the time the factory runs; the panel then
        // gets a default-constructed context.
        if (auto a = area.lock()) context = a->context();
        return std::make_shared<stats_widget::StatsWidgetPanel>(
            *dock::find_panel_kind("stats widget"), std::move(context),
            saved_config(info, "zyv_panels::stats_widget::StatsWidgetConfig",
                         stats_widget::stats_widget_config_from_json,
                         stats_widget::stats_widget_default()));
    };
}

}  // namespace zyv::panels
