/*
 * Builds the panel's ready-made configurations. Each takes a full default record and overrides a
 * few fields, so whatever a preset leaves alone follows playlists_config_default().
 */
#include "panels/playlists/playlists_presets.h"

namespace zyv::panels::playlists {

std::vector<PlaylistsPreset> playlists_presets() {
    // Albums is the preset here that turns on expanded headings, so it also sets the cover
    // rounding and the gap above them.
    PlaylistsPreset albums{"playlists-preset-albums", playlists_config_default()};
    albums.config.columns = {"number", "name", "duration", "rating"};
    albums.config.headers = Headers::expanded;
    albums.config.art_rounding = 6;
    albums.config.header_gap_above = 8;
    PlaylistsPreset classic{"playlists-preset-classic", playlists_config_default()};
    classic.config.columns = {"number", "name", "artist", "album", "duration", "plays"};
    classic.config.compact_plays = true;
    classic.config.row_borders = false;
    PlaylistsPreset covers{"playlists-preset-covers", playlists_config_default()};
    covers.config.columns = {"cover", "name", "artist", "album", "duration"};
    covers.config.stripes = false;
    PlaylistsPreset minimal{"playlists-preset-minimal", playlists_config_default()};
    minimal.config.columns = {"name", "artist"};
    minimal.config.stripes = false;
    minimal.config.row_borders = false;
    return {albums, classic, covers, minimal};
}

}  // namespace zyv::panels::playlists
