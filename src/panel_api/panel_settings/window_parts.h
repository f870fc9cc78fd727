#pragma once
// The window's parts beyond the Appearance and Behavior pages: the Shader
// page's sections with their custom rows filled (the source column's pick
// field, actions and save form, the approval notice) and the presets block
// above the search field, a menu button with Save and Reset. The rows'
// handlers run the shader actions and the preset apply on the window's
// record; they hold the record and host by address, so the window owns
// every row it built. UI thread.

#include <optional>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_api/panel_settings/settings_pages.h"

namespace zyv::panel_api {

/// The Shader page: approval (while pending), shader, signals, slots. A
/// watched file's newer text is stored in the panel first. Its pick menu
/// offers overlays only, since a panel's shader draws over its body; a kind
/// whose body is the shader passes false to offer the scenes as well.
std::vector<SettingSection> panel_shader_page(PageEnv& env, bool overlays_only);
inline std::vector<SettingSection> panel_shader_page(PageEnv& env) {
    return panel_shader_page(env, true);
}

/// The presets block: one untitled section with the "panel-presets" menu
/// button and its "preset-save" and "preset-reset" buttons; none for a
/// panel that is not placed or a window without a context.
std::optional<SettingSection> panel_presets_block(PageEnv& env);

/// The pick menu's From File...: the file chooser, then the chosen file
/// read into the panel; nothing when the window is gone by then.
void pick_shader_file(PanelSettingsWindow& w, PanelSettingsHost& host, QPointer<QObject> window);

}  // namespace zyv::panel_api
