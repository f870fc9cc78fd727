#pragma once
// The window shaders as the settings window sees them: its own copy of the
// overlay shader, taken again only when the setting in effect moved on (so
// the page's edits to its copy last until then), and a shader file loaded
// into the backdrop shader. UI thread.

#include <filesystem>

#include "app/settings_window/settings_window.h"

namespace zyv::settings_window {

/// Takes the overlay shader in effect into the window's copy when its
/// revision differs from the one seen; nothing when none is in effect.
void refresh_screen_shader_mirror(SettingsWindow& w);

/// Reads the file as the backdrop shader's source (trusted: the user chose
/// it) and makes it live, the backdrop's switches, routes and values kept
/// and its pool shader dropped. A file that cannot be read or is not UTF-8
/// text shows "reading <path>: <reason>" as the backdrop's error and
/// changes nothing else.
void load_backdrop_shader_file(SettingsWindow& w, const std::filesystem::path& path);
/// Loads the live backdrop shader's file again; nothing when it has none.
void reload_backdrop_shader_file(SettingsWindow& w);

}  // namespace zyv::settings_window
