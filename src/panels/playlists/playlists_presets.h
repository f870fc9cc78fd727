#pragma once
// The playlists panel's four built-in presets, each made anew from the
// default record.

#include <string>
#include <vector>

#include "panels/playlists/playlists_config.h"

namespace zyv::panels::playlists {

struct PlaylistsPreset {
    std::string name_id;
    PlaylistsConfig config;
};
/// Albums, Classic, Covers and Minimal.
std::vector<PlaylistsPreset> playlists_presets();

}  // namespace zyv::panels::playlists
