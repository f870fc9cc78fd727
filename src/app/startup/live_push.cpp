// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"

#include "app/startup/live_push.h"

#include <QGuiApplication>
#include <QPalette>

#include "app/startup/design_state.h"
#include "app/startup/later_services.h"
#include "library/genre/genre_split.h"

namespace zyv::startup {

// Copies one loaded record into the live state, setter by setter, without changing the record or
// reporting a result. Values of the look come from the appearance bundle, the others from the
// record itself. The header documents this order, so a moved or added line changes what it
// promises.
void push_live_settings(const core::Settings& s) {
    const core::AppearanceBundle& a = s.look.bundle.appearance;
    core::set_theme(s.theme);
    core::set_language(s.language);
    core::hooks::set_surface_levels(a.surface_opacity, a.backdrop_strength);
    core::hooks::set_backdrop_all_windows(a.backdrop_all_windows);
    core::set_frame_defaults(a.frame);
    core::set_seams(a.seams);
    core::hooks::set_keep_theme(a.keep_theme);
    core::hooks::set_art_theming(a.art_theming);
    core::set_app_font(a.app_font);
    // The size is read from the record, while the font above it comes from the bundle.
    core::hooks::set_app_font_size(s.app_font_size);
    core::set_rating_style(a.rating_style);
    core::set_rating_dots(a.rating_dots);
    core::hooks::set_slider_look(a.slider);
    core::set_hide_menubar(a.hide_menubar);
    core::set_menubar_buttons(a.menubar_buttons);
    core::set_os_decorations(a.os_decorations);
    core::set_bare_child_windows(a.bare_child_windows);
    core::set_child_titlebar(a.child_titlebar);
    core::set_chrome_style(a.chrome_style);
    core::set_chrome_side(a.chrome_side);
    core::set_resize_border(a.resize_border);
    core::set_fold_case(s.fold_case);
    core::set_show_readings(s.show_readings);
    library::set_split_genre_compounds(s.split_genre_compounds);
    core::set_quit_to_tray(s.quit_to_tray);
    core::set_design_mode(s.design_mode);
    core::set_resize_lock(s.resize_lock);
    core::set_experimental(s.experimental);
    core::set_plugins_enabled(s.plugins_enabled);
    core::set_plugin_favourites(s.plugin_favourites);
    core::set_unknown_plugin(s.unknown_plugin);
    // The setting is parsed into a folder list first, because the plugin host takes folders.
    later::set_program_folders(core::parse_program_folders(s.program_folders));
    core::set_acoustic_analysis(s.acoustic_analysis);
    core::set_tempo_analysis(s.tempo_analysis);
    // Only the mode is passed on from the ReplayGain settings.
    core::set_live_replaygain_mode(s.replay_gain.mode);
}

void record_os_appearance() {
    // Takes one reading of the palette and connects to no signal, so the record is as current as
    // the latest call.
    const bool light = palette_is_light(QGuiApplication::palette());
    // There are two outcomes only: a palette not judged light is recorded as dark.
    core::track_os_appearance(light ? core::OsAppearance::light : core::OsAppearance::dark);
}

}  // namespace zyv::startup
