#pragma once
// What the settings store asks of the running application: the design state's
// setters and the refresh of every window live above zyv_core (they need the
// UI framework), so the application fills this table once at start-up. Until
// then every hook does nothing, which is what tests and tools without windows
// want.

#include <functional>

#include "core/settings/appearance.h"
#include "design/palette.h"

namespace zyv::core {

struct AppHooks {
    /// Replaces the process-wide dark and light palettes and re-themes every window.
    std::function<void(const design::Palette& dark, const design::Palette& light)> set_palettes;
    /// True puts the light palette in force, false the dark one.
    std::function<void(bool light)> set_theme_light;
    std::function<void(float surface_opacity, float backdrop_strength)> set_surface_levels;
    std::function<void(bool on)> set_backdrop_all_windows;
    std::function<void(bool on)> set_keep_theme;
    std::function<void(bool on)> set_art_theming;
    std::function<void(const SliderLook& look)> set_slider_look;
    /// Size in pixels; the design state clamps it.
    std::function<void(float px)> set_app_font_size;
    /// Asks every open window to redraw on its next frame.
    std::function<void()> refresh_windows;
};

/// Installs the table (replacing an earlier one). Called by the application on
/// the UI thread before the live settings are seeded.
void set_app_hooks(AppHooks hooks);

/// Each call runs the installed hook, or nothing when none is installed. The
/// hooks run on the calling thread; callers that refresh are on the UI thread.
namespace hooks {
void set_palettes(const design::Palette& dark, const design::Palette& light);
void set_theme_light(bool light);
void set_surface_levels(float surface_opacity, float backdrop_strength);
void set_backdrop_all_windows(bool on);
void set_keep_theme(bool on);
void set_art_theming(bool on);
void set_slider_look(const SliderLook& look);
void set_app_font_size(float px);
void refresh_windows();
}  // namespace hooks

}  // namespace zyv::core
