// Start-up pushes the loaded settings into the live copies.
#include "core/store/live_settings.h"

namespace zyv::core {

// The application hooks must be installed before this runs: a hook called while its table entry is
// empty is dropped, not queued for later.
void seed_live_settings(const Settings& s) {
    // These values come from the workspace bundle, so they change when another workspace is
    // applied.
    const AppearanceBundle& a = s.look.bundle.appearance;
    set_chrome_side(a.chrome_side);
    set_chrome_style(a.chrome_style);
    set_rating_style(a.rating_style);
    set_rating_dots(a.rating_dots);
    set_hide_menubar(a.hide_menubar);
    set_menubar_buttons(a.menubar_buttons);
    set_os_decorations(a.os_decorations);
    set_bare_child_windows(a.bare_child_windows);
    set_child_titlebar(a.child_titlebar);
    set_resize_border(a.resize_border);
    set_seams(a.seams);
    set_frame_defaults(a.frame);
    set_app_font(a.app_font);

    // From here on the values sit outside the bundle and do not travel with a shared workspace.
    // For the "system" theme the outcome depends on the desktop appearance recorded so far.
    set_theme(s.theme);
    set_fold_case(s.fold_case);
    set_show_readings(s.show_readings);
    set_quit_to_tray(s.quit_to_tray);
    set_design_mode(s.design_mode);
    set_resize_lock(s.resize_lock);
    set_experimental(s.experimental);
    set_plugins_enabled(s.plugins_enabled);
    set_plugin_favourites(s.plugin_favourites);
    set_acoustic_analysis(s.acoustic_analysis);
    set_tempo_analysis(s.tempo_analysis);
    set_live_replaygain_mode(s.replay_gain.mode);
    set_unknown_plugin(s.unknown_plugin);
    set_language(s.language);
}

}  // namespace zyv::core
