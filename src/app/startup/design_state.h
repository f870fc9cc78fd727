#pragma once
// The design palette's process-wide state as the settings store sets it: the
// dark and light palettes, which of them is in force, the surface levels, the
// look flags, the slider look and the text size. The settings store reaches
// these setters through its hook table (core/store/app_hooks.h), which start-up
// fills with design_hooks(). Every window is re-themed from this state.

#include "core/settings/appearance.h"
#include "core/store/app_hooks.h"
#include "design/palette.h"

class QPalette;

namespace zyv::startup {

struct DesignState {
    design::Palette dark = design::dark_palette();
    design::Palette light = design::light_palette();
    bool light_in_force = false;
    float surface_opacity = 1.0f;
    float backdrop_strength = 1.0f;
    bool backdrop_all_windows = false;
    bool keep_theme = false;
    bool art_theming = false;
    core::SliderLook slider;
    float app_font_size = 16.0f;
};

/// A copy of the state; any thread.
DesignState design_state();
/// The palette in force: the light one when the light look is chosen.
design::Palette current_palette();

/// Replaces both palettes and re-themes every window.
void set_palettes(const design::Palette& dark, const design::Palette& light);
/// Puts the light (true) or dark palette in force; nothing when it already is.
void set_theme_light(bool light);
void set_surface_levels(float surface_opacity, float backdrop_strength);
void set_backdrop_all_windows(bool on);
/// These two refresh the windows only when the value changed.
void set_keep_theme(bool on);
void set_art_theming(bool on);
/// A rounding that is not finite becomes 6, a negative one 0.
void set_slider_look(const core::SliderLook& look);
/// Clamped to 12..20 pixels; a size that is not finite becomes 16.
void set_app_font_size(float px);

/// Asks every open window to take the palette in force and redraw. From any
/// thread: off the UI thread it is queued there.
void refresh_windows();

/// Whether a platform palette reads as a light desktop. Qt 6.4 has no
/// colour-scheme query; the lightness of the window colour tells them apart.
bool palette_is_light(const QPalette& palette);

/// Records the desktop's light or dark look in the live state now, as a
/// window being built sees it, and from then on again whenever the platform's
/// palette or theme changes; a theme that follows the system is re-themed
/// with it. UI thread, once the application object exists.
void follow_os_appearance();

/// The hook table of the settings store, filled with the functions above.
core::AppHooks design_hooks();

}  // namespace zyv::startup
