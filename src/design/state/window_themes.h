#pragma once
// Per-window themes: every window fades over 0.35 s to its new palette, and
// with art theming each window takes its colours from the cover it plays.
// Records live in one process-wide map keyed by the window's id; windows
// without a record show the mode palette directly.

#include <cstdint>
#include <optional>
#include <vector>

#include "design/palette.h"
#include "design/state/design_state.h"

namespace zyv::design {

/// A window's id from the UI's window registry (never reused in a run).
struct WindowKey {
    std::uint64_t id = 0;
    friend auto operator<=>(const WindowKey&, const WindowKey&) = default;
};

struct Rgb {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The colour facts of a cover, as the now-playing art host computes them.
struct ArtTint {
    std::optional<Rgb> primary;
    std::optional<Rgb> secondary;
    float lightness = 0.0f;  // compared with 0.7
    friend bool operator==(const ArtTint&, const ArtTint&) = default;
};

struct WindowTheme {
    Instant start{};
    Palette from;  // what the window showed when the transition started
    Palette to;    // the target
    std::optional<ArtTint> art;
};

/// Smoothstep of the elapsed fraction of the 0.35 s transition, in 0..1.
float blend_factor(const WindowTheme& record, Instant now);
/// The colours the record shows at `now`: `to` exactly once finished.
Palette theme_blend(const WindowTheme& record, Instant now);
Color themed_token(const WindowTheme& record, TokenGetter get, Instant now);
/// from + s x (to - from) on all four channels.
Color mix_color(Color from, Color to, float s);

/// A copy of the window's record, or a finished one in the mode palette.
WindowTheme window_palette(WindowKey key, Instant now);
/// The record if the window has one.
std::optional<WindowTheme> window_record(WindowKey key);
/// The selected window's record, if it is selected and has one.
std::optional<WindowTheme> selected_record();

/// A window reports whether it is the active one; an active window not yet
/// selected becomes the selection and a deferred refresh follows.
void select_window_palette(WindowKey key, bool active);
std::optional<WindowKey> selected_window();

std::optional<ArtTint> window_art(WindowKey key);
/// Records the tint; with art theming on, a new tint retargets the window,
/// refreshes and starts the transition driver.
void set_window_art(WindowKey key, const std::optional<ArtTint>& art, Instant now);
/// Drops the window's record and clears the selection if it held the window;
/// refreshes unless neither applied.
void forget_window(WindowKey key);

/// Retargets every record from the current design state.
void retheme_all_windows(Instant now);
/// True while one record is still fading.
bool any_transition_running(Instant now);
/// Drops every record without a tint whose transition has finished.
void prune_window_themes(Instant now);

/// Starts a transition of `record` from what it shows now to the palette the
/// design state and its tint call for.
void retarget_window_theme(WindowTheme& record, const DesignState& state, Instant now);

/// Every record's window; for tests and the UI's window list.
std::vector<WindowKey> themed_windows();

}  // namespace zyv::design
