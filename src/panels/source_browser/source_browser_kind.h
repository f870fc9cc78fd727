#pragma once
// Building the source browser: from the catalogue with no source chosen
// (the picker shows), and from a saved dock node (a configuration that does
// not decode is logged and replaced by the default). UI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_source_browser_panel(
    const panel_api::PanelContext& context, QPointer<QObject> workspace,
    panel_api::WindowId window);
dock::PanelFactory source_browser_panel_factory();

}  // namespace zyv::panels
