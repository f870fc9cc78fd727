#pragma once
// Opening panels in windows of their own. The window side (QML, one engine
// for every window) is installed by the program; these calls reach it.

#include <functional>
#include <memory>

#include "panel_api/panel/panel_context.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panel_api {

class PanelView;

/// Builds a pop-out window around a panel and returns its id; kNoWindow when
/// the platform refused it. Installed by the program (PanelWindows).
using PanelWindowOpener =
    std::function<WindowId(std::shared_ptr<PanelView>, PanelContext, bool no_dock_back)>;
void set_panel_window_opener(PanelWindowOpener opener);

/// Opens the panel in a window of its own, 900 x 600 centred, titled
/// "zyv - " and its title. With `no_dock_back` clear the window offers Dock
/// Back. A refusal is logged as "failed to open the panel window".
WindowId open_panel_window(std::shared_ptr<PanelView> panel, PanelContext context,
                           bool no_dock_back);
/// From the header menu's Pop Out: Dock Back is offered.
WindowId pop_out_dockable_panel(std::shared_ptr<PanelView> panel, PanelContext context);
/// From a preset or the catalogue: no Dock Back.
WindowId pop_out_panel(std::shared_ptr<PanelView> panel, PanelContext context);

/// Closes a window by id at the end of the current event (Dock Back).
using WindowCloser = std::function<void(WindowId)>;
void set_window_closer(WindowCloser closer);
void close_window_later(WindowId window);

}  // namespace zyv::panel_api
