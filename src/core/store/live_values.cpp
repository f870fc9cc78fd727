// The live copies of the workspace appearance, the preferences and the
// session-only values.
#include <algorithm>
#include <cmath>

#include "core/store/app_hooks.h"
#include "core/store/live_settings.h"
#include "core/store/live_value.h"
#include "core/store/normalise.h"

namespace zyv::core {

namespace {

LiveAtomic<ChromeSide> g_chrome_side{ChromeSide::right};
LiveAtomic<ChromeStyle> g_chrome_style{ChromeStyle::icons};
LiveAtomic<RatingStyle> g_rating_style{RatingStyle::stars};
LiveAtomic<bool> g_rating_dots{false};
LiveAtomic<bool> g_hide_menubar{false};
LiveAtomic<std::uint8_t> g_menubar_buttons{0b111};
LiveAtomic<bool> g_os_decorations{true};
LiveAtomic<bool> g_bare_child_windows{false};
LiveAtomic<bool> g_child_titlebar{true};
LiveAtomic<bool> g_resize_border{true};
LiveAtomic<bool> g_seams{true};

LiveAtomic<bool> g_fold_case{false};
LiveAtomic<bool> g_show_readings{true};
LiveAtomic<bool> g_quit_to_tray{false};
LiveAtomic<bool> g_design_mode{true};
LiveAtomic<bool> g_resize_lock{false};
LiveAtomic<bool> g_experimental{false};
LiveAtomic<bool> g_plugins_enabled{false};
LiveAtomic<bool> g_plugin_favourites{false};
LiveAtomic<bool> g_acoustic_analysis{false};
LiveAtomic<bool> g_tempo_analysis{false};
LiveAtomic<GainModeSetting> g_replaygain_mode{GainModeSetting::off};

LiveAtomic<OsAppearance> g_os_appearance{OsAppearance::light};
LiveAtomic<bool> g_embeddings_ready{false};
LiveAtomic<bool> g_window_shader_on{false};

LiveShared<Frame>& g_frame() {
    static LiveShared<Frame> v;
    return v;
}
LiveShared<std::optional<std::string>>& g_app_font() {
    static LiveShared<std::optional<std::string>> v;
    return v;
}
LiveShared<Theme>& g_theme() {
    static LiveShared<Theme> v{Theme::dark};
    return v;
}
LiveShared<std::optional<std::string>>& g_unknown_plugin() {
    static LiveShared<std::optional<std::string>> v;
    return v;
}

void refresh() {
    hooks::refresh_windows();
}

}  // namespace

ChromeSide chrome_side() {
    return g_chrome_side.get();
}
void set_chrome_side(ChromeSide side) {
    g_chrome_side.set(side);
    refresh();
}
bool chrome_style() {
    return g_chrome_style.get() == ChromeStyle::traffic;
}
void set_chrome_style(ChromeStyle style) {
    g_chrome_style.set(style);
    refresh();
}
RatingStyle rating_style() {
    return g_rating_style.get();
}
void set_rating_style(RatingStyle style) {
    g_rating_style.set(style);
    refresh();
}
bool rating_dots() {
    return g_rating_dots.get();
}
void set_rating_dots(bool on) {
    g_rating_dots.set(on);
    refresh();
}
bool hide_menubar() {
    return g_hide_menubar.get();
}
void set_hide_menubar(bool on) {
    g_hide_menubar.set(on);
    refresh();
}
MenubarButtons menubar_buttons() {
    std::uint8_t bits = g_menubar_buttons.get();
    return {bool(bits & 1), bool(bits & 2), bool(bits & 4)};
}
void set_menubar_buttons(MenubarButtons b) {
    g_menubar_buttons.set(std::uint8_t((b.tasks ? 1 : 0) | (b.sleep ? 2 : 0) | (b.rescan ? 4 : 0)));
    refresh();
}
bool os_decorations() {
    return g_os_decorations.get();
}
void set_os_decorations(bool on) {
    g_os_decorations.set(on);
    refresh();
}
bool bare_child_windows() {
    return g_bare_child_windows.get();
}
void set_bare_child_windows(bool on) {
    g_bare_child_windows.set(on);
    refresh();
}
bool child_titlebar() {
    return g_child_titlebar.get();
}
void set_child_titlebar(bool on) {
    g_child_titlebar.set(on);
    refresh();
}
bool resize_border() {
    return g_resize_border.get();
}
void set_resize_border(bool on) {
    g_resize_border.set(on);
}
bool seams() {
    return g_seams.get();
}
void set_seams(bool on) {
    g_seams.set(on);
    refresh();
}
Frame frame_defaults() {
    return g_frame().get();
}
void set_frame_defaults(Frame frame) {
    g_frame().set(clamp_frame(frame));
    refresh();
}
std::optional<std::string> app_font() {
    return g_app_font().get();
}
void set_app_font(std::optional<std::string> family) {
    g_app_font().set(std::move(family));
    refresh();
}
bool client_decorations() {
    return !os_decorations();
}
bool child_windows_bare() {
    return !os_decorations() && bare_child_windows();
}

Theme theme() {
    return g_theme().get();
}
void set_theme(Theme t) {
    g_theme().set(t);
    hooks::set_theme_light(theme_is_light(t));
}
bool fold_case() {
    return g_fold_case.get();
}
void set_fold_case(bool on) {
    g_fold_case.set(on);
}
bool show_readings() {
    return g_show_readings.get();
}
void set_show_readings(bool on) {
    g_show_readings.set(on);
    refresh();
}
bool quit_to_tray() {
    return g_quit_to_tray.get();
}
void set_quit_to_tray(bool on) {
    g_quit_to_tray.set(on);
    // Nothing else redraws for it: a button showing it follows the redraw.
    refresh();
}

#define ZYV_REFRESHING_FLAG(name, store) \
    bool name() {                        \
        return store.get();              \
    }                                    \
    void set_##name(bool on) {           \
        store.set(on);                   \
        refresh();                       \
    }
ZYV_REFRESHING_FLAG(design_mode, g_design_mode)
ZYV_REFRESHING_FLAG(resize_lock, g_resize_lock)
ZYV_REFRESHING_FLAG(experimental, g_experimental)
ZYV_REFRESHING_FLAG(plugins_enabled, g_plugins_enabled)
ZYV_REFRESHING_FLAG(plugin_favourites, g_plugin_favourites)
ZYV_REFRESHING_FLAG(acoustic_analysis, g_acoustic_analysis)
ZYV_REFRESHING_FLAG(tempo_analysis, g_tempo_analysis)
#undef ZYV_REFRESHING_FLAG

GainModeSetting live_replaygain_mode() {
    return g_replaygain_mode.get();
}
void set_live_replaygain_mode(GainModeSetting mode) {
    g_replaygain_mode.set(mode);
    refresh();
}
std::optional<std::string> unknown_plugin() {
    return g_unknown_plugin().get();
}
void set_unknown_plugin(std::optional<std::string> id) {
    g_unknown_plugin().set(std::move(id));
}

bool theme_is_light(Theme t) {
    switch (t) {
        case Theme::light: return true;
        case Theme::dark: return false;
        case Theme::system: break;
    }
    auto a = g_os_appearance.get();
    return a == OsAppearance::light || a == OsAppearance::vibrant_light;
}
void track_os_appearance(OsAppearance appearance) {
    g_os_appearance.set(appearance);
}
void update_os_appearance(OsAppearance appearance) {
    g_os_appearance.set(appearance);
    if (theme() == Theme::system) hooks::set_theme_light(theme_is_light(Theme::system));
}
bool similarity_available() {
    return acoustic_analysis() && g_embeddings_ready.get();
}
void set_embeddings_ready(bool ready) {
    if (g_embeddings_ready.exchange(ready) != ready) refresh();
}
SeamsSetting seams_after_press(bool shown) {
    bool wanted = !shown;
    if (wanted == seams()) return SeamsSetting::inherit;
    return wanted ? SeamsSetting::on : SeamsSetting::off;
}

bool window_shader_on() {
    return g_window_shader_on.get();
}
void set_window_shader_on(bool on) {
    g_window_shader_on.set(on);
}

std::vector<std::filesystem::path> parse_program_folders(std::string_view text) {
    std::vector<std::filesystem::path> out;
    for (auto& piece : split_program_folders(text)) {
        if (is_valid_utf8(piece)) out.emplace_back(std::move(piece));
    }
    return out;
}

std::uint32_t clamp_live_buffer_secs(std::uint64_t secs) {
    return std::uint32_t(std::clamp<std::uint64_t>(secs, 30, 43200));
}

float clamp_scrobble_threshold(float fraction) {
    return clamp_or(fraction, 0.1f, 1.0f, 0.5f);
}

}  // namespace zyv::core
