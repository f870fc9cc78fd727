#pragma once
// The shader panel as the panel catalogue and the dock registry build it:
// new from the default record (Plasma, on), restored from a saved node (a
// record that does not decode gives the default with a warning).

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_shader_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);
dock::PanelFactory shader_panel_factory();

}  // namespace zyv::panels
