#pragma once
// Building the four containers: from the catalogue with their defaults and
// no children, and from a saved dock node (its configuration, logged and
// replaced by the default when it does not decode, and its children, each
// built through the panel registry; a child named "" is an empty place).
// UI thread.

#include <QObject>
#include <QPointer>

#include <memory>

#include "dock/panel_registry.h"
#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"
#include "panels/composite/reveal.h"

namespace zyv::panels {

using ViewPtr = std::shared_ptr<panel_api::PanelView>;

ViewPtr new_group_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                        panel_api::WindowId window);
ViewPtr new_slide_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                        panel_api::WindowId window);
ViewPtr new_drawer_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                         panel_api::WindowId window);
ViewPtr new_overlay_panel(const panel_api::PanelContext& context, QPointer<QObject> workspace,
                          panel_api::WindowId window);

/// The registry's factories; the panels they build keep the workspace of the
/// area they are built in (DockArea::host). The clock is the containers'
/// (tests step it by hand).
dock::PanelFactory group_panel_factory(composite::Clock clock = composite::steady_clock());
dock::PanelFactory slide_panel_factory(composite::Clock clock = composite::steady_clock());
dock::PanelFactory drawer_panel_factory(composite::Clock clock = composite::steady_clock());
dock::PanelFactory overlay_panel_factory(composite::Clock clock = composite::steady_clock());

}  // namespace zyv::panels
