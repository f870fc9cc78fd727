#pragma once
// Building the stations panel: from the catalogue with the default
// configuration, and from a saved dock node (a configuration that does not
// decode is logged and replaced by the default). UI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_stations_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject> workspace,
                                                         panel_api::WindowId window);
dock::PanelFactory stations_panel_factory();

}  // namespace zyv::panels
