#pragma once
// The album shelf as the panel catalogue and the dock registry build it.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_art_panel(const panel_api::PanelContext& context,
                                                    QPointer<QObject> workspace,
                                                    panel_api::WindowId window);
dock::PanelFactory art_panel_factory();

}  // namespace zyv::panels
