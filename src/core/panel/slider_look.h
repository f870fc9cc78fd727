#pragma once
// How every value slider draws: one process-wide look, overridden per panel
// by the innermost panel scope.

#include "core/settings/appearance.h"
#include "design/state/panel_scope.h"

namespace zyv::core {

/// The global look; any thread.
SliderLook slider_look();
/// Stores a new global look (a rounding that is not finite becomes 6, a
/// negative one 0), then asks every window to redraw; every call redraws.
void set_slider_look(bool knob, float rounding);
/// The look in force inside `scope` (null: the global look): the scope's
/// knob when set, its rounding when set (at least 0, NaN gives 0).
SliderLook current_slider_look(const design::PanelScope* scope);

}  // namespace zyv::core
