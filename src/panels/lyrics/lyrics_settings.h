#pragma once
// The lyrics panel's own settings: the type section (font, weight, size,
// spacing; on the appearance page) and the behaviour section (track,
// alignment, following, fades, read head, rests, falloff, the empty face's
// search, rest marks; on its Content page), each row read live from the
// panel and written back through a weak handle. The gap threshold row shows
// only while a rest switch is on. UI thread.

#include <optional>
#include <string>
#include <vector>

#include "panel_api/panel_settings/setting_rows.h"
#include "panel_kit/rows/settings_search.h"
#include "panels/lyrics/lyrics_panel.h"

namespace zyv::panels::lyrics {

/// The type section (the appearance page's "Lyrics", with its reset of the
/// four type fields), when the search leaves a row in it.
std::vector<panel_api::SettingSection> lyrics_text_section(LyricsPanel& panel,
                                                           const panel_kit::SettingsSearch& search);
/// The behaviour section (the Content page), when the search leaves a row.
std::vector<panel_api::SettingSection> lyrics_behaviour_section(
    LyricsPanel& panel, const panel_kit::SettingsSearch& search);
/// Both, type first: every lyrics setting the search leaves rows in.
std::vector<panel_api::SettingSection> lyrics_settings_sections(
    LyricsPanel& panel, const panel_kit::SettingsSearch& search);

/// The line spacing an input gives: 1.2 to 3.0, in tenths; none for a value
/// that is not finite.
std::optional<float> line_spacing_of(float typed);

}  // namespace zyv::panels::lyrics
