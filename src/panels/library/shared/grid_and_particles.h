#pragma once
// Two small builders for other panel kinds: the artist grid's "One Tile Per"
// submenu and the particles panel's Playback section. UI thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "panel_api/menu/menu.h"
#include "panel_api/windows/window_id.h"
#include "panels/library/setting_rows.h"

namespace zyv::panels::library {

/// The artist grid as its group-mode submenu sees it: 0 one tile per album
/// artist, 1 one per track artist. The grid implements it.
class ArtistGridModes {
public:
    virtual ~ArtistGridModes() = default;
    virtual std::uint8_t group_mode() const = 0;
    virtual void set_group_mode(std::uint8_t mode) = 0;
};

/// Album Artist (0) and Track Artist (1), without icons; an item's check
/// mark is read from the grid each time it is drawn, and choosing it sets
/// the grid's mode. Once the grid is gone the marks are off and choices do
/// nothing. The grid shows the menu as the submenu "artist-grid-group-mode".
panel_api::Menu artist_grid_group_menu(std::weak_ptr<ArtistGridModes> grid,
                                       panel_api::WindowId window);

/// What the particles panel hands its Playback section.
struct ParticlesPlayback {
    bool hold_on_pause = false;
    std::function<void(bool)> set_hold_on_pause;
};

/// One section, "viz-section-playback" with the pause icon, holding the Hold
/// on Pause switch; empty when the search admits no row of it.
std::vector<SettingSection> particles_playback_section(const ParticlesPlayback& values,
                                                       panel_api::WindowId window,
                                                       const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::library
