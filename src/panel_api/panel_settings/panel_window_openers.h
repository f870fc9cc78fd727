#pragma once
// Opening a panel's rename and save-as-preset windows: at most one of each
// per panel (an open one is raised), titled after the kind's display title,
// centred, as child windows of the application. UI thread.

#include <QQuickWindow>

#include <cstdint>
#include <memory>

#include "panel_api/panel/panel_context.h"
#include "panel_api/panel_settings/panel_window_registry.h"

namespace zyv::panel_api {

class PanelView;

/// The context the panel's own windows get: its pop-out window's, else that
/// of the tab group holding it; empty when neither is known.
PanelContext panel_context_of(const PanelView& panel);

/// "zyv - rename <kind>", 380 x 195.
void open_rename_window(const std::shared_ptr<PanelView>& panel, PanelContext context);
/// "zyv - save <kind> as preset", 420 x 300.
void open_save_preset_window(const std::shared_ptr<PanelView>& panel, PanelContext context);

/// The registries the openers keep.
PanelWindowRegistry& rename_windows();
PanelWindowRegistry& save_preset_windows();

}  // namespace zyv::panel_api
