#pragma once
// The Application page: AI features, update checks, the resize lock, the
// tray and the mini layout's pin, Portable Mode (with the copy of the data folder), the control
// socket's path and, in an AppImage, its menu entry. UI thread.

#include <optional>
#include <string>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

void application_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The pin stored for the mini layout of the window the page acts on; none
/// while that window is gone, has no mini layout, or cannot pin itself.
std::optional<bool> mini_on_top_state(const SettingsWindow& w);
/// Stores the mini layout's pin and applies it to every open window that
/// shows that layout now.
void set_mini_on_top(const std::string& mini_layout, bool on);

/// Reads the portable marker and whether the program's folder is writable.
void read_portable_state(SettingsWindow& w);
/// The Portable Mode switch: on copies the data folder when the portable
/// folder does not exist yet (the marker follows a whole copy only), else
/// only writes the marker; off removes the marker and keeps the folder.
void set_portable_mode(SettingsWindow& w, bool on);

}  // namespace zyv::settings_window
