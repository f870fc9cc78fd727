#pragma once
// The tray icon: the way back into the program after its last main window
// closed. It runs only while the quit-to-tray flag is on and the desktop
// has a status notifier host. Everything here runs on the UI thread (a
// start from `sync_tray_in_background` talks to the bus from its own).

#include <functional>
#include <optional>

#include "core/settings/windows.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::services {
class Player;
}

namespace zyv::integrations::tray {

/// Starts a tray when the flag is on and none runs, stops the running one
/// (without waiting) when it is off. A tray that cannot start logs one
/// warning and leaves the program bound to its windows.
void sync_tray();
/// `sync_tray` for start-up: a tray that must start is started on a thread
/// of its own and runs once it is up, so a session bus that does not answer
/// holds neither the UI thread nor the first window. Until then no tray runs.
void sync_tray_in_background();
/// Whether a tray runs.
bool tray_running();
/// Gives the running item the player's state; nothing when no tray runs or
/// the pair is the one last given.
void push_tray_state(bool has_track, bool playing);
/// `push_tray_state` with the player's values, read only while a tray runs:
/// what the observers of the player call on every notification.
void push_tray_state_of(const services::Player& player);
/// The closing last main window's services and state, kept while the
/// program runs without a window; the tray follows their player meanwhile.
void keep_tray_context(panel_api::PanelContext context, core::WindowState window_state);
/// Opens a main window with what was kept (or without, when nothing was).
void reopen_main_window();
/// Shows, raises and activates an open main window, else opens one as
/// `reopen_main_window` does: the tray's Open and the media controls' Raise.
void raise_program_window();
/// Whether a main window's services and state are kept.
bool tray_context_kept();

/// How a main window opens, with the kept window state when there is one.
/// Set by start-up once the program can open one.
void set_tray_window_opener(std::function<void(std::optional<core::WindowState>)> opener);

/// The item's bus names while a tray runs (empty otherwise), for peers.
std::string tray_service_name();
std::string tray_unique_name();

}  // namespace zyv::integrations::tray
