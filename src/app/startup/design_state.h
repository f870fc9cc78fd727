#pragma once
// Where the settings store's design changes go: its hook table
// (core/store/app_hooks.h) points at the design state's setters and the
// kit's refresh of every window. Also the desktop's own light or dark look,
// recorded in the live settings and followed while the program runs.

#include "core/store/app_hooks.h"

class QPalette;

namespace zyv::startup {

/// Whether a platform palette reads as a light desktop. Qt 6.4 has no
/// colour-scheme query; the lightness of the window colour tells them apart.
bool palette_is_light(const QPalette& palette);

/// Records the desktop's light or dark look in the live state now, as a
/// window being built sees it, and from then on again whenever the platform's
/// palette or theme changes; a theme that follows the system is re-themed
/// with it. UI thread, once the application object exists.
void follow_os_appearance();

/// The hook table of the settings store: the design state's setters (timed
/// by the steady clock), the slider look and the kit's appearance refresh.
core::AppHooks design_hooks();

}  // namespace zyv::startup
