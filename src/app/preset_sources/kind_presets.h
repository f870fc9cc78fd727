#pragma once
// The built-in presets of the panel kinds this build has, installed into the
// preset sources once at start-up (with the application's callbacks) so the
// presets menus list them. UI thread.

namespace zyv::preset_sources {

/// Installs the preset lists of seek, playback, volume, track info,
/// library, queue, history and playlists.
void install_panel_kind_presets();

}  // namespace zyv::preset_sources
