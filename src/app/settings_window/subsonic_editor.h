#pragma once
// The saved Subsonic servers in the settings window: their editors, the
// add/edit dialog ("subsonic-dialog") with its inputs and buttons, the
// actions behind them (test, sync, switch, remove, field edits), and the
// rows of the Library page's sources table for these servers and for
// plugin sources. Every action names its server by the editor's id and finds
// the saved entry when it runs; one gone means nothing happens. UI thread.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "base/result.h"
#include "net/subsonic/client.h"

namespace zyv::panel_api {
class SectionBuilder;
}

namespace zyv::settings_window {

/// The input ids of the dialog.
inline constexpr char kSubsonicName[] = "subsonic-name";
inline constexpr char kSubsonicUrl[] = "subsonic-url";
inline constexpr char kSubsonicUser[] = "subsonic-user";
inline constexpr char kSubsonicPassword[] = "subsonic-password";

SubsonicSourceEditor* find_subsonic_editor(SettingsWindow& w, std::uint64_t id);
/// The source key of the editor's entry; none for a blank address.
std::optional<std::string> editor_source_key(const SubsonicSourceEditor& editor);
/// Reads the saved servers again: each keeps its editor (matched by the
/// entry it holds, then by source key), a server saved elsewhere gets a new
/// one, an editor whose server has gone is dropped (and its dialog closed).
void reload_subsonic_editors(SettingsWindow& w);

/// The display name, or "New Server".
std::string source_title(const core::SubsonicAccount& account);
/// Whether the server input holds anything but white space.
bool server_field_filled(const SubsonicSourceEditor& editor);
/// (albums done, total) while the running source sync syncs this server.
std::optional<std::pair<std::uint64_t, std::uint64_t>> subsonic_sync_progress_for(
    const SubsonicSourceEditor& editor);
/// "Connected to ..." or "Couldn't reach the server: ...".
std::string subsonic_status_text(const base::Result<net::SubsonicServerInfo>& ping);

/// New Server: an empty in-use entry saved, its editor marked new, the
/// dialog opened on it.
void add_subsonic_editor(SettingsWindow& w);
void open_subsonic_dialog(SettingsWindow& w, std::uint64_t id);
void add_subsonic_source(SettingsWindow& w, std::uint64_t id);
/// Cancel, Done and every other dismissal.
void close_subsonic_dialog(SettingsWindow& w, std::uint64_t id);
/// The confirmed removal: nothing while a source sync runs.
void remove_subsonic_source(SettingsWindow& w, std::uint64_t id);
/// Asks the window's confirmation for removing the server.
void ask_remove_subsonic_source(SettingsWindow& w, std::uint64_t id);
void set_subsonic_source_in_use(SettingsWindow& w, std::uint64_t id, bool on);
void test_subsonic_source(SettingsWindow& w, std::uint64_t id);
void sync_subsonic_source_now(SettingsWindow& w, std::uint64_t id);
/// Typing in one of the inputs: stored at once into the server's entry (the
/// password exactly as typed, the rest trimmed).
void on_subsonic_field_changed(SettingsWindow& w, std::uint64_t id, const std::string& field,
                               const std::string& text);
/// Enter, a field left, the dialog closed, the window's pending changes:
/// when a field was saved, the clients are rebuilt and every source synced.
void apply_subsonic_changes(SettingsWindow& w);
/// After a sync: the figures counted again and each editor's last sync read.
void refresh_subsonic_counts(SettingsWindow& w);

/// The dialog's rows when it is open on an existing editor; none otherwise.
void subsonic_dialog(SettingsWindow& w, PageOut& out);

/// The Library page's rows for the editors, in saved order, skipping those
/// still being added; gives how many were shown.
std::size_t subsonic_source_rows(SettingsWindow& w, panel_api::SectionBuilder& b, PageOut& out,
                                 const std::vector<std::string>& keywords);

/// One plugin source of the sources table.
struct PluginSourceView {
    std::string id, label;
    bool on = false;
};
void plugin_source_row(panel_api::SectionBuilder& b, PageOut& out, const PluginSourceView& source,
                       const FolderStats& counts, const std::vector<std::string>& keywords);

}  // namespace zyv::settings_window
