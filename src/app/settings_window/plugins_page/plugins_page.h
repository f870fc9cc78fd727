#pragma once
// The Plugins page: the plugin-wide switches and the song look-up, then one
// entry per plugin the folder scan found or the settings remember, with its
// standing, switch (an approval card first when its folder is not approved
// as it is now), options, library figures and Sync Now. The figures are
// read off the UI thread and tagged, so only the newest count is shown.
// UI thread, but collection_track_counts.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/settings_window/plugins_page/plugin_rows.h"
#include "app/settings_window/settings_window.h"
#include "panel_api/panel/panel_context.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::settings_window {

/// The page of the plugin-authoring guide.
inline constexpr char kPluginGuideUrl[] =
    "https://github.com/quellmarrow/zyv/blob/main/docs/plugins.md";

void plugins_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// Takes the plugins revision, the settings' records and the scanned
/// folders, then counts the figures.
void reload_plugins_page(SettingsWindow& w);
/// Counts every record's figures from the library database, at once.
void recount_plugin_figures(SettingsWindow& w);

/// The switch of a plugin: off at once; on directly when its folder is
/// approved as it is, else through the approval card.
void set_plugin_switch(SettingsWindow& w, const std::string& id, bool on);
/// The card accepted: approves the digest the card copied.
void accept_plugin_card(SettingsWindow& w, const PluginCard& card);
/// The removal accepted: forgets the plugin, its inputs and its fold.
void accept_plugin_removal(SettingsWindow& w, const std::string& id);
/// Sync Now: one sync per plugin at a time.
void sync_plugin_now(SettingsWindow& w, const std::string& id);
/// A typed option: stored when it parses; Enter (`confirm`) reconciles
/// the plugins once per batch of stored edits.
void edit_plugin_option(SettingsWindow& w, const std::string& id, const std::string& key,
                        const std::string& text);
void confirm_plugin_options(SettingsWindow& w);

/// Creates the plugins folder when needed (a failure is logged), then hands
/// it to `open` all the same.
void reveal_plugins_folder(const std::filesystem::path& folder,
                           const std::function<void(const std::filesystem::path&)>& open);
/// The plugin's members by collection, ascending; empty when library.db
/// cannot be read. Blocking; any thread.
std::vector<std::pair<std::string, std::int64_t>> collection_track_counts(
    const std::filesystem::path& library_db, const std::string& plugin_id);
/// Makes the main window's library query the tracks of one source.
void show_source_in_library(const panel_api::PanelContext& context, const std::string& source_key);

}  // namespace zyv::settings_window
