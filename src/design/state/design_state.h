#pragma once
// The process-wide design state: which palettes exist, light or dark mode,
// surface opacity, backdrop strength, text size and the look switches. Qt-free;
// the UI installs one listener that carries out the follow-ups (refreshing the
// windows, starting the transition driver). Setters take the current instant
// so that transitions are measured from a clock the caller owns.

#include <chrono>
#include <cstdint>

#include "design/palette.h"

namespace zyv::design {

using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;

/// Length of every theme transition.
inline constexpr std::chrono::nanoseconds kTransitionLength = std::chrono::milliseconds(350);

struct DesignState {
    Palette dark = dark_palette();
    Palette light = light_palette();
    float surface_opacity = 1.0f;      // 0..1, panel surfaces over the backdrop
    float backdrop_strength = 1.0f;    // 0..1, how much of the backdrop shows through its veil
    float app_font_size = 16.0f;       // px, 12..20
    bool light_mode = false;           // the light palette is the current mode
    bool art_theming = false;          // windows follow the playing cover's colours
    bool keep_theme = false;           // with art theming, keep the chosen mode
    bool backdrop_all_windows = true;  // translucency in every window, not only backdrop ones
};

/// What the UI does after a change. Called on the thread that called the
/// setter (the UI thread), after every lock of the design state is released.
class DesignListener {
public:
    virtual ~DesignListener() = default;
    /// Publish the palette to the widgets and redraw every window (now).
    virtual void refresh_appearance() = 0;
    /// The same, once the UI has finished its current update.
    virtual void defer_refresh_appearance() = 0;
    /// Keep refreshing every 16 ms while a transition runs; a driver whose
    /// generation is no longer `transition_generation()` stops.
    virtual void start_transition_driver(std::uint64_t generation) = 0;
};

/// Installs the listener (null removes it). The listener must outlive its
/// installation. Without one, follow-ups do nothing (tests, tools).
void set_design_listener(DesignListener* listener);

/// A copy of the whole state; any thread.
DesignState design_state();

Palette theme_palette(bool light);
/// The palette of the current mode.
Palette mode_palette();
bool palette_is_light();
bool art_theming();
bool keep_theme();
bool backdrop_all_windows();
float surface_opacity();
float backdrop_strength();
float app_font_size();
/// app_font_size / 16.
float text_scale();

/// Both palettes; then the palette-changed sequence.
void set_palettes(const Palette& dark, const Palette& light, Instant now);
/// The palette of the current mode; then the palette-changed sequence.
void set_theme_palette(const Palette& palette, Instant now);
/// Nothing when equal; else the palette-changed sequence.
void set_theme_light(bool light, Instant now);
void set_art_theming(bool on, Instant now);
void set_keep_theme(bool on, Instant now);
/// Each is followed by refresh_appearance.
void set_backdrop_all_windows(bool on);
/// Each level clamped to 0..1 (a NaN counts as 1).
void set_opacity_levels(float surface, float backdrop);
/// Not finite gives 16, else clamped to 12..20; nothing when unchanged.
void set_app_font_size(float px);

/// The process-wide transition generation (0 before the first driver).
std::uint64_t transition_generation();

/// Asks the listener to refresh every window's look now, or, under a
/// RefreshHold on this thread, once the last hold goes.
void request_refresh();

/// While one lives, the refreshes asked on its thread (by the setters above
/// or `request_refresh`) wait, and one runs as the last hold goes: a whole
/// look applied setting by setting is refreshed once, not once a setting,
/// each time over every item of every window. Holds nest.
class RefreshHold {
public:
    RefreshHold();
    ~RefreshHold();
    RefreshHold(const RefreshHold&) = delete;
    RefreshHold& operator=(const RefreshHold&) = delete;
};

namespace detail {
/// Runs the listener's refresh_appearance, if one is installed.
void notify_refresh();
void notify_deferred_refresh();
/// Takes a new generation and starts the driver with it.
void start_driver();
}  // namespace detail

}  // namespace zyv::design
