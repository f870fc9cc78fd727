#pragma once
// Building the library, filter and search panels: from the catalogue with
// their default configurations, and from a saved dock node (a configuration
// that does not decode is logged and replaced by the default). UI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "core/panel/dock_state.h"
#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_library_panel(const panel_api::PanelContext& context,
                                                        QPointer<QObject> workspace,
                                                        panel_api::WindowId window);
std::shared_ptr<panel_api::PanelView> new_filter_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);
std::shared_ptr<panel_api::PanelView> new_search_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);

/// The registry's factories; each builds for the dock area's window.
dock::PanelFactory library_panel_factory();
dock::PanelFactory filter_panel_factory();
dock::PanelFactory search_panel_factory();

/// The playlists and history panels, built the same way.
std::shared_ptr<panel_api::PanelView> new_playlists_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject> workspace,
                                                          panel_api::WindowId window);
dock::PanelFactory playlists_panel_factory();
std::shared_ptr<panel_api::PanelView> new_history_panel(const panel_api::PanelContext& context,
                                                        QPointer<QObject> workspace,
                                                        panel_api::WindowId window);
dock::PanelFactory history_panel_factory();

}  // namespace zyv::panels
