#pragma once
// The Integrations page: scrobbling and its three services (Last.fm with
// its love queue and imports, ListenBrainz, Libre.fm), the Discord card,
// the Icecast broadcast and the ffmpeg conversion program; and the switches
// that key bindings flip through the same functions the page's rows call.
// UI thread.

#include <string>

#include "app/settings_window/settings_window.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::services {
class DiscordPresence;
class Scrobbler;
}  // namespace zyv::services

namespace zyv::settings_window {

void integrations_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The text of one of the window's own fields, read from the settings the
/// first time it is asked for; the user's while the window is open.
std::string& window_field(SettingsWindow& w, const std::string& id);

/// Makes `row` a labelled input of the window's field `field`.
void single_input_row(SettingsWindow& w, PageOut& out, panel_api::SettingRow* row,
                      const std::string& field, const std::string& placeholder, int width);

/// A typed edit of field `field` (the page's rows call these; tests too).
void edit_integration_field(SettingsWindow& w, const std::string& field, const std::string& text);
/// Enter in the field, or the field lost focus.
void commit_integration_field(SettingsWindow& w, const std::string& field);

/// The Test button: probes ffmpeg in the background, then the verdict.
void start_ffmpeg_test(SettingsWindow& w);
/// Finds out in the background whether ffmpeg works, then builds the window
/// again; one look at a time.
void check_convert_available(SettingsWindow& w);

// ---- the switches, shared by the rows and the key bindings
void set_scrobbling_on(services::Scrobbler& scrobbler, bool on);
/// Stores the Discord switch, then the presence applies its settings again.
void set_discord_enabled(services::DiscordPresence* presence, bool on);
/// Stores the broadcast switch and applies the broadcast settings at once.
void set_broadcast_enabled(bool on);

/// Installs the operations of "zyv::ToggleScrobbling", "zyv::ToggleDiscord"
/// and "zyv::ToggleBroadcast".
void install_integration_targets();

}  // namespace zyv::settings_window
