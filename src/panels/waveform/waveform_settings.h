#pragma once
// The waveform panel's own page: the bars section (shape, colours,
// overlays) and the live section (what a live stream draws). Rows are read
// live from the panel and written back through a weak handle; a colour row
// shows the resolved colour of its text and resets to its palette token.
// UI thread.

#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/waveform/waveform_panel.h"

namespace zyv::panels::waveform {

/// `palette` gives the colours as the accessors read them; a bar colour's
/// token name is read in `stored`, the same palette without translucency.
std::vector<panel_api::SettingSection> waveform_settings_sections(
    WaveformPanel& panel, const panel_kit::SettingsSearch& search, const design::Palette& palette,
    const design::Palette& stored);

}  // namespace zyv::panels::waveform
