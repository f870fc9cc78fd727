/*
 * Holds two process-wide callbacks, one that opens panel windows and one that closes them, and
 * routes each request to whichever was set last.
 */
#include "panel_api/windows/panel_windows.h"

#include "base/log.h"
#include "panel_api/panel/panel_config.h"

namespace zyv::panel_api {

namespace {
// Built on first use, so a setter may run at any point of start-up.
PanelWindowOpener& opener() {
    static PanelWindowOpener o;
    return o;
}
WindowCloser& closer() {
    static WindowCloser c;
    return c;
}
}  // namespace

void set_panel_window_opener(PanelWindowOpener o) {
    opener() = std::move(o);
}

WindowId open_panel_window(std::shared_ptr<PanelView> panel, PanelContext context,
                           bool no_dock_back) {
    WindowId id = kNoWindow;
    // With no opener set or a null panel the id stays kNoWindow, so both cases end in the same
    // warning as a refusal.
    if (opener() && panel) id = opener()(std::move(panel), std::move(context), no_dock_back);
    // The rest of the program goes on; the panel ends with its last handle.
    if (id == kNoWindow) base::log_warn(kPanelTarget, "failed to open the panel window");
    return id;
}

WindowId pop_out_dockable_panel(std::shared_ptr<PanelView> panel, PanelContext context) {
    return open_panel_window(std::move(panel), std::move(context), false);
}

WindowId pop_out_panel(std::shared_ptr<PanelView> panel, PanelContext context) {
    return open_panel_window(std::move(panel), std::move(context), true);
}

void set_window_closer(WindowCloser c) {
    closer() = std::move(c);
}

void close_window_later(WindowId window) {
    // Without a closer the request is dropped silently.
    if (closer()) closer()(window);
}

}  // namespace zyv::panel_api
