#pragma once
// Settings sections of two other panel kinds built here: the artist grid's
// tile grouping and the biography panel's content section. The calling
// panel hands its values with their setters, and the section's title and
// icon; a setter writes the panel's value at once and redraws it. Builders
// keep nothing; UI thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panels/library/setting_rows.h"

namespace zyv::panels::library {

/// One switch of the calling panel with its setter.
struct PanelSwitch {
    bool on = false;
    std::function<void(bool)> set;
};

/// One choice of the calling panel: its value, the options as the panel
/// labels them, and its setter.
struct PanelPick {
    int value = 0;
    std::vector<SettingChoice> options;
    std::function<void(int)> set;
};

/// The artist grid's tile grouping: 0 one tile per credited album artist,
/// 1 one per track artist.
struct ArtistGridGrouping {
    std::uint8_t group_mode = 0;
    std::function<void(std::uint8_t)> set_group_mode;
};

/// The One Tile Per row in a section titled `title` (already looked up)
/// with `icon`; none when the search leaves it out.
std::optional<SettingSection> artist_grid_grouping_section(const ArtistGridGrouping& values,
                                                           std::string title, std::string icon,
                                                           const panel_kit::SettingsSearch& search);

/// What the biography panel hands its content section.
struct BiographyContent {
    int name_source = 0;  // 0 artist, 1 album artist
    std::function<void(int)> set_name_source;
    PanelSwitch header_image, keep_aspect, fill_width, header_blur;
    /// The header band's height in px, through the input the panel keeps.
    float header_height = 0;
    std::function<void(float)> set_header_height;
    PanelSwitch header_overlay, header_banner, header_fanart, cycle;
    PanelPick cycle_interval;
    PanelSwitch background;
    float background_opacity = 0;  // 0..100
    std::function<void(float)> set_background_opacity;
    PanelSwitch profile, flag, stats, tags, top_tracks;
    PanelPick top_tracks_count;
    PanelSwitch similar_artists;
};

/// The content rows in their order, each only while its condition holds and
/// the search admits it; none when no row is left.
std::optional<SettingSection> biography_content_section(const BiographyContent& values,
                                                        std::string title, std::string icon,
                                                        const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::library
