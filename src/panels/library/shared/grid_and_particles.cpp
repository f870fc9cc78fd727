/*
 * Builds the artist grid's group-mode submenu and the particles panel's playback section. The menu
 * reaches its grid through a weak pointer and asks it for the mode at each check, while the
 * section works on values copied when it is built, so it has to be rebuilt to show a change.
 */
#include "panels/library/shared/grid_and_particles.h"

#include "i18n/messages.h"
#include "panels/common/viz_panel.h"

namespace zyv::panels::library {

panel_api::Menu artist_grid_group_menu(std::weak_ptr<ArtistGridModes> grid, panel_api::WindowId) {
    panel_api::Menu menu;
    const std::pair<const char*, std::uint8_t> items[] = {{"filter-field-album-artist", 0},
                                                          {"artist-grid-track-artist", 1}};
    for (const auto& [id, mode] : items) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // The lock keeps the grid alive for the length of the call; a strong capture would keep it
        // alive as long as the menu.
        e.action = [grid, mode = mode] {
            if (auto g = grid.lock()) g->set_group_mode(mode);
        };
        e.checked = [grid, mode = mode] {
            auto g = grid.lock();
            return g && g->group_mode() == mode;
        };
        menu.add(std::move(e));
    }
    return menu;
}

std::vector<SettingSection> particles_playback_section(const ParticlesPlayback& values,
                                                       panel_api::WindowId,
                                                       const panel_kit::SettingsSearch& search) {
    return panel_api::present_sections({viz_playback_section(
        search, "particles-hold-on-pause", values.hold_on_pause,
        [set = values.set_hold_on_pause, current = values.hold_on_pause](bool on) {
            if (set && on != current) set(on);
        })});
}

}  // namespace zyv::panels::library
