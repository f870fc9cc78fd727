/*
 * Gives the source browser its two builders, which differ only in where the context and
 * configuration come from. Both dereference the kind lookup, so the "source browser" kind must be
 * registered before either one builds a panel.
 */
#include "panels/source_browser/source_browser_kind.h"

#include "dock/kinds/panel_kinds.h"
#include "panels/common/saved_config.h"
#include "panels/source_browser/source_browser_panel.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_source_browser_panel(
    const panel_api::PanelContext& context, QPointer<QObject>, panel_api::WindowId) {
    return std::make_shared<source_browser::SourceBrowserPanel>(
        *dock::find_panel_kind("source browser"), context, source_browser::SourceBrowserConfig{});
}

dock::PanelFactory source_browser_panel_factory() {
    return [](const std::weak_ptr<dock::DockArea>& area, const core::dock::PanelState&,
              const core::dock::PanelInfo& info) -> dock::PanelPtr {
        return std::make_shared<source_browser::SourceBrowserPanel>(
            *dock::find_panel_kind("source browser"), area_context(area),
            saved_panel_config(info, "zyv_panels::source_browser::SourceBrowserConfig",
                               source_browser::SourceBrowserConfig{}));
    };
}

}  // namespace zyv::panels
