#pragma once
// Settings sections that the track lists of other panel kinds take from the
// library panel: the Columns (and Headings) section of the queue, playlists
// and bookmarks panels, the Rows, Headers and Art sections of the playlists
// panel's Appearance page, and the metadata panel's Rows section. Each
// builder gets the calling panel's values with their setters; a setter writes
// the panel's value at once and redraws it (the caller's business, holding
// its panel weakly). Builders keep nothing; UI thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "panel_api/track_ui/track_columns.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::library {

enum class TrackListCaller { queue, playlists, bookmarks };

/// What a track list hands its Columns section.
struct TrackListColumns {
    std::vector<std::string> shown;                // the panel's shown column keys
    std::vector<panel_api::TrackColumn> defaults;  // its default column list
    std::function<void(std::vector<std::string>)> set_shown;
    /// Queue and playlists: the headings mode and its setter.
    columns::Headers headings = columns::Headers::off;
    std::function<void(columns::Headers)> set_headings;
};

/// One untitled section: the Columns row with the caller's description,
/// then for the queue and playlists the Headings row. None when the search
/// leaves no row.
std::optional<SettingSection> track_list_columns_section(TrackListCaller caller,
                                                         const TrackListColumns& values,
                                                         const panel_kit::SettingsSearch& search);

/// What the playlists panel's Appearance page hands over.
struct PlaylistsAppearance {
    float row_height = 0;   // px
    float row_spacing = 0;  // px
    bool stripes = false, row_borders = false, compact_plays = false;
    bool headings_on = false;
    std::function<void(float)> set_row_height, set_row_spacing;
    std::function<void(bool)> set_stripes, set_row_borders, set_compact_plays;
    /// The playlists panel's own header and art rows, added to the section
    /// given.
    std::function<void(SectionBuilder&)> header_rows, art_rows;
};

/// Rows, Headers (only while the headings are on) and Art, in this order,
/// each left out when it has no rows.
std::vector<SettingSection> playlists_appearance_sections(const PlaylistsAppearance& values,
                                                          const panel_kit::SettingsSearch& search);

/// What the metadata panel hands its Rows section.
struct MetadataRows {
    bool table_display = false;  // false: the sheet
    bool stripes = false, row_borders = false;
    std::function<void(bool)> set_stripes, set_row_borders;
};

/// The Rows section while the panel shows its table; none for the sheet.
std::optional<SettingSection> metadata_rows_section(const MetadataRows& values,
                                                    const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::library
