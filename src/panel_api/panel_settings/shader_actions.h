#pragma once
// What the Shader page's pick menu and buttons do to the edited panel: pick
// none, an example, a pool shader or a file, reload the file, copy the pool
// shader into the panel and save the panel's text into the pool. Each
// change clears the panel's stored compile error, changes its shader
// setting once (creating it first when it has none), redraws the window and
// again 150 ms later, so a compile error of the new text shows. A handler
// that finds the panel gone does nothing. UI thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "core/panel/chrome.h"
#include "panel_api/panel_settings/panel_settings.h"

namespace zyv::panel_api {

/// The common frame of every shader change.
void change_shader_setting(PanelSettingsWindow& w, PanelSettingsHost& host,
                           const std::function<void(core::PanelShader&)>& change);

void pick_no_shader(PanelSettingsWindow& w, PanelSettingsHost& host);
/// Nothing for an index that names no example.
void pick_example(PanelSettingsWindow& w, std::size_t index, PanelSettingsHost& host);
void pick_pool(PanelSettingsWindow& w, const std::string& name, PanelSettingsHost& host);
/// The panel's own copy of the pool shader it names; nothing when it names
/// none or the pool lacks it.
void copy_pool_shader(PanelSettingsWindow& w, PanelSettingsHost& host);
/// Reads the file and stores its text (approved, as the user chose it) with
/// its path; an unreadable file becomes the panel's compile error "reading
/// <path>: <reason>" and the setting stays.
void read_shader_file(PanelSettingsWindow& w, const std::filesystem::path& path,
                      PanelSettingsHost& host);
/// The file the panel's setting names, read again.
void reload_shader_file(PanelSettingsWindow& w, PanelSettingsHost& host);
/// Writes the panel's text into the pool under the trimmed name, then the
/// panel names that entry; nothing for a blank name or text.
void save_shader_in_pool(PanelSettingsWindow& w, const std::string& name, PanelSettingsHost& host);

}  // namespace zyv::panel_api
