#pragma once
// Keeping every window in step with the design state: the refresh that
// follows each design change, and the 16 ms driver that carries windows
// through a 0.35 s theme transition. UI thread.

#include <cstdint>

class QQuickWindow;

namespace zyv::panel_kit {

/// Drops finished plain theme records, then for every registered window
/// re-reads what it shows now (its `Theme`s follow), sets its controls'
/// palette from it and schedules a redraw. Texts follow a language change.
/// From another thread the call is queued to the UI thread.
void refresh_appearance();

/// The same for `window` alone, as a newly shown window needs: the others
/// show what they showed.
void refresh_window_appearance(QQuickWindow* window);

/// Makes the kit the design state's listener (once; later calls do nothing).
void install_design_listener();

/// Whether the transition driver's timer is running.
bool transition_driver_running();

}  // namespace zyv::panel_kit
