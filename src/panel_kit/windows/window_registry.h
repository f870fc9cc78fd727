#pragma once
// Every window of the program gets a 64-bit id on first sight, never reused in
// a run. The id keys the window's theme, pop-out windows, window titles and
// the control socket's window list. UI thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "design/state/window_themes.h"

class QQuickWindow;

namespace zyv::panel_kit {

class WindowThemeState;

using WindowId = std::uint64_t;

/// The window's id, registering the window when it has none yet. A window is
/// forgotten (and its theme record dropped) when it is destroyed.
WindowId register_window(QQuickWindow* window);
/// The id of a registered window; none for others.
std::optional<WindowId> window_id(const QQuickWindow* window);
/// The registered window with that id, or null once it has gone.
QQuickWindow* window_by_id(WindowId id);
/// Registered windows in registration order; the second one only those shown.
std::vector<QQuickWindow*> registered_windows();
std::vector<QQuickWindow*> visible_windows();
/// The shown windows, the one activated most recently first; those never
/// activated follow in registration order.
std::vector<QQuickWindow*> windows_by_activation();

/// Whether the window shows the backdrop picture (its panels then draw
/// translucent even when backdrop in all windows is off). Off by default.
void set_window_shows_backdrop(QQuickWindow* window, bool on);
bool window_shows_backdrop(const QQuickWindow* window);

/// A now-playing backdrop item came into the window or left it. While the
/// backdrop shows in all windows, a window holding one paints the cover.
void add_backdrop_painter(QQuickWindow* window);
void remove_backdrop_painter(QQuickWindow* window);
/// Whether the window paints the cover now: it is marked as showing the
/// backdrop, or it holds a backdrop item while the backdrop shows in all
/// windows.
bool window_paints_backdrop(const QQuickWindow* window);

/// The window shows the theme of the registered window `source` (the console
/// and the signals window show the workspace window's); 0, or a source
/// that has gone, gives it back its own.
void set_window_palette_source(QQuickWindow* window, WindowId source);
/// The id whose theme record the window `id` shows.
WindowId palette_key_of(WindowId id);

/// The playing cover's colours for song theming, handed to every window that
/// paints the now-playing backdrop; none takes them back.
void set_playing_art_tint(const std::optional<design::ArtTint>& tint);
/// The playing cover's colours as last handed in; none without a cover.
std::optional<design::ArtTint> playing_art_tint();
/// Its main colour, the one the MilkDrop grade turns toward; none without.
std::optional<design::Color> playing_cover_colour();
/// Hands the tint out again after the backdrop in all windows was switched.
void sync_window_art_tints();

/// The theme of a registered window (registering it); owned by the window.
WindowThemeState* window_theme_state(QQuickWindow* window);

}  // namespace zyv::panel_kit
