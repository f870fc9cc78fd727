#pragma once
// Building the output, equaliser widget, spacer, drag anchor and theme
// toggle panels: from the catalogue with their defaults, and from a saved
// dock node (a configuration that does not decode is logged and replaced by
// the default). UI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_output_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);
dock::PanelFactory output_panel_factory();
std::shared_ptr<panel_api::PanelView> new_eq_widget_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject> workspace,
                                                          panel_api::WindowId window);
dock::PanelFactory eq_widget_panel_factory();
std::shared_ptr<panel_api::PanelView> new_spacer_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);
dock::PanelFactory spacer_panel_factory();
std::shared_ptr<panel_api::PanelView> new_drag_anchor_panel(const panel_api::PanelContext& context,
                                                            QPointer<QObject> workspace,
                                                            panel_api::WindowId window);
dock::PanelFactory drag_anchor_panel_factory();
/// Not offered in the catalogue; built from saved layouts and presets.
dock::PanelFactory theme_toggle_panel_factory();

}  // namespace zyv::panels
