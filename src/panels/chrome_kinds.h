#pragma once
// Building the chrome panels (custom controls, menu, window controls, queue
// widget, and the "mini toggle" name's window controls): from the catalogue
// with their defaults, and from a saved dock node (a configuration that
// does not decode is logged and replaced by the default). What they need of
// their window comes from makers the workspace installs. UI thread.

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"
#include "panels/common/window_hooks.h"
#include "panels/menu/menu_rows.h"

namespace zyv::panels {

/// The window facts and menu rows of a workspace (the QObject the registry
/// holds); the workspace module installs them before any panel is built.
/// The rows maker is also asked with no workspace, for a menu panel whose
/// window is not a workspace window.
using WindowHooksMaker = std::function<WindowHooks(QObject* workspace)>;
using MenuRowsMaker = std::function<std::shared_ptr<const menu::MenuRowSource>(QObject* workspace)>;
void set_chrome_makers(WindowHooksMaker hooks, MenuRowsMaker rows);

std::shared_ptr<panel_api::PanelView> new_controls_panel(const panel_api::PanelContext& context,
                                                         QPointer<QObject> workspace,
                                                         panel_api::WindowId window);
std::shared_ptr<panel_api::PanelView> new_menu_panel(const panel_api::PanelContext& context,
                                                     QPointer<QObject> workspace,
                                                     panel_api::WindowId window);
std::shared_ptr<panel_api::PanelView> new_window_controls_panel(
    const panel_api::PanelContext& context, QPointer<QObject> workspace,
    panel_api::WindowId window);
std::shared_ptr<panel_api::PanelView> new_queue_widget_panel(const panel_api::PanelContext& context,
                                                             QPointer<QObject> workspace,
                                                             panel_api::WindowId window);

/// The registry's factories; a panel they build acts on the workspace of the
/// area it is built in (DockArea::host).
dock::PanelFactory controls_panel_factory();
dock::PanelFactory menu_panel_factory();
/// `mini_toggle`: the factory of the "mini toggle" name, whose default is
/// the mini toggle alone.
dock::PanelFactory window_controls_panel_factory(bool mini_toggle);
dock::PanelFactory queue_widget_panel_factory();

}  // namespace zyv::panels
