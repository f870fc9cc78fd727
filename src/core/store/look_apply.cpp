#include "core/store/look_apply.h"

#include <cassert>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/record_helpers.h"
#include "core/store/settings_store.h"
#include "design/state/design_state.h"

namespace zyv::core {

design::Palette look_dark_palette(const Settings& s) {
    return design::palette_from_overrides(s.look.bundle.palette_dark);
}

design::Palette look_light_palette(const Settings& s) {
    return design::apply_color_overrides(design::light_palette(), s.look.bundle.palette_light);
}

void apply_appearance(const WorkspaceBundle& bundle) {
    WorkspaceBundle copy = bundle;
    update_settings([&](Settings& s) { install_look_bundle(s, std::move(copy)); });
    push_appearance(bundle);
}

void push_appearance(const WorkspaceBundle& bundle) {
    // The palettes, the levels and the closing refresh each ask every
    // window to refresh: once is enough, after the last setting.
    const design::RefreshHold hold;
    const AppearanceBundle& a = bundle.appearance;
    hooks::set_palettes(
        design::palette_from_overrides(bundle.palette_dark),
        design::apply_color_overrides(design::light_palette(), bundle.palette_light));
    hooks::set_surface_levels(a.surface_opacity, a.backdrop_strength);
    hooks::set_backdrop_all_windows(a.backdrop_all_windows);
    set_frame_defaults(a.frame);
    set_seams(a.seams);
    hooks::set_keep_theme(a.keep_theme);
    hooks::set_art_theming(a.art_theming);
    set_app_font(a.app_font);
    set_rating_style(a.rating_style);
    set_rating_dots(a.rating_dots);
    hooks::set_slider_look(a.slider);
    set_hide_menubar(a.hide_menubar);
    set_menubar_buttons(a.menubar_buttons);
    set_os_decorations(a.os_decorations);
    set_bare_child_windows(a.bare_child_windows);
    set_child_titlebar(a.child_titlebar);
    set_chrome_style(a.chrome_style);
    set_chrome_side(a.chrome_side);
    set_resize_border(a.resize_border);
    apply_milkdrop_look(a.milkdrop);
    hooks::refresh_windows();
}

i18n::ParsedPattern capture_pattern(const CaptureSettings& capture) {
    // An emptied pattern field asks for the default names: nothing to warn of.
    if (!capture.pattern.empty()) {
        if (auto p = i18n::parse_pattern(capture.pattern, i18n::PatternContext::Capture))
            return std::move(*p);
        // Quoted and escaped: a blank or a control character in the
        // stored text shows in the log.
        base::log_warn(kSettingsTarget, "capture: {:?} is not a pattern, using the default",
                       capture.pattern);
    }
    auto fallback = i18n::parse_pattern(CaptureSettings{}.pattern, i18n::PatternContext::Capture);
    assert(fallback && "the default capture pattern parses");
    return std::move(*fallback);
}

}  // namespace zyv::core
