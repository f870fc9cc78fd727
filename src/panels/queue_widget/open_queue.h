#pragma once
// Bringing the play queue into view for a panel that has none: a docked
// queue panel comes to the front of its tab group, else a main window shows
// its queue modal, else the queue's pop-out window of the current window is
// activated, else a new one opens. UI thread.

#include <functional>
#include <memory>

#include "panel_api/panel/panel_context.h"
#include "panel_api/panel/panel_view.h"
#include "panel_api/windows/window_id.h"

namespace zyv::panels::queue_widget {

/// The steps, each replaceable for tests.
struct QueueOpeners {
    /// Brings a docked "queue" panel to the front; false when none is docked.
    std::function<bool(const panel_api::PanelContext&)> front_docked;
    /// Shows the queue modal of the main window `window`; false when that
    /// window is no main window.
    std::function<bool(panel_api::WindowId window)> modal;
    /// Whether a window is still open, and activating it.
    std::function<bool(panel_api::WindowId)> alive;
    std::function<void(panel_api::WindowId)> activate;
    /// Opens a new queue panel in a pop-out window; kNoWindow when refused.
    std::function<panel_api::WindowId(const panel_api::PanelContext&)> pop_out;
};
/// The program's own steps.
QueueOpeners default_queue_openers();
/// The modal step of the program's own steps; the application installs it,
/// as only it knows its main windows.
void set_queue_modal(std::function<bool(panel_api::WindowId window)> modal);
/// The queue panel a new queue window shows: it reads the widget's own
/// services, as the window has no dock area to take them from.
std::shared_ptr<panel_api::PanelView> queue_window_panel(const panel_api::PanelContext& context);

/// `force_window` skips the docked panel (the widget's `always_modal`).
void open_queue(const panel_api::PanelContext& context, bool force_window,
                panel_api::WindowId current, const QueueOpeners& openers);
void open_queue(const panel_api::PanelContext& context, bool force_window,
                panel_api::WindowId current);

}  // namespace zyv::panels::queue_widget
