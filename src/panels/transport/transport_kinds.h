#pragma once
// Building the transport panels: from the catalogue with their default
// configurations, and from a saved dock node (a configuration that does not
// decode is logged and replaced by the default). UI thread.

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"
#include "panels/transport/track_info/track_info_config.h"

namespace zyv::panels {

std::shared_ptr<panel_api::PanelView> new_transport_panel(const panel_api::PanelContext& context,
                                                          QPointer<QObject> workspace,
                                                          panel_api::WindowId window);
dock::PanelFactory transport_panel_factory();
std::shared_ptr<panel_api::PanelView> new_seek_panel(const panel_api::PanelContext& context,
                                                     QPointer<QObject> workspace,
                                                     panel_api::WindowId window);
dock::PanelFactory seek_panel_factory();
std::shared_ptr<panel_api::PanelView> new_volume_panel(const panel_api::PanelContext& context,
                                                       QPointer<QObject> workspace,
                                                       panel_api::WindowId window);
dock::PanelFactory volume_panel_factory();
std::shared_ptr<panel_api::PanelView> new_track_info_panel(const panel_api::PanelContext& context,
                                                           QPointer<QObject> workspace,
                                                           panel_api::WindowId window);
/// Track info from its saved record; with `only`, the panel shows that one
/// item whatever the record lists (the "rating" and "favourite" kinds).
dock::PanelFactory track_info_panel_factory(
    std::optional<transport::track_info::InfoPiece> only = std::nullopt);

}  // namespace zyv::panels
