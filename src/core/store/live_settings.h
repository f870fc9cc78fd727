#pragma once
// Live copies of the hot settings: process-wide values that views read every
// frame and workers read from their threads without touching the state files.
// A live copy is never the stored truth; callers persist through
// update_settings, or the setter writes through itself where noted.
//
// Every getter and setter may be called from any thread. Setters marked
// "refreshes" ask every window to redraw (through the application's hooks),
// so the application calls them on the UI thread. Setters that write through
// release the live value's lock before they take the store's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/settings.h"

namespace zyv::core {

// ---- appearance of the live workspace (seeded at start-up and by apply_appearance)

ChromeSide chrome_side();
void set_chrome_side(ChromeSide side);  // refreshes
/// Whether the window buttons are traffic lights.
bool chrome_style();
void set_chrome_style(ChromeStyle style);  // refreshes
RatingStyle rating_style();
void set_rating_style(RatingStyle style);  // refreshes
bool rating_dots();
void set_rating_dots(bool on);  // refreshes
bool hide_menubar();
void set_hide_menubar(bool on);  // refreshes
MenubarButtons menubar_buttons();
void set_menubar_buttons(MenubarButtons buttons);  // refreshes
bool os_decorations();
void set_os_decorations(bool on);  // refreshes
bool bare_child_windows();
void set_bare_child_windows(bool on);  // refreshes
bool child_titlebar();
void set_child_titlebar(bool on);  // refreshes
bool resize_border();
void set_resize_border(bool on);
/// The docking layout's seams flag.
bool seams();
void set_seams(bool on);  // refreshes
Frame frame_defaults();
/// Clamps (sides of margin and padding and rounding 0..24, border 0..6, not
/// finite 0), stores, refreshes.
void set_frame_defaults(Frame frame);
std::optional<std::string> app_font();
void set_app_font(std::optional<std::string> family);  // refreshes
/// Not os_decorations.
bool client_decorations();
/// Not os_decorations and bare_child_windows.
bool child_windows_bare();

// ---- preferences (seeded at start-up, re-set with their stored change)

Theme theme();
/// Stores the theme and re-themes through theme_is_light.
void set_theme(Theme theme);
bool fold_case();
void set_fold_case(bool on);
bool show_readings();
void set_show_readings(bool on);  // refreshes
bool quit_to_tray();
void set_quit_to_tray(bool on);
/// The docking layout's design-mode flag.
bool design_mode();
void set_design_mode(bool on);  // refreshes
/// The docking layout's resize-lock flag.
bool resize_lock();
void set_resize_lock(bool on);  // refreshes
bool experimental();
void set_experimental(bool on);  // refreshes
bool plugins_enabled();
void set_plugins_enabled(bool on);  // refreshes
bool plugin_favourites();
void set_plugin_favourites(bool on);  // refreshes
bool acoustic_analysis();
void set_acoustic_analysis(bool on);  // refreshes
bool tempo_analysis();
void set_tempo_analysis(bool on);  // refreshes
GainModeSetting live_replaygain_mode();
void set_live_replaygain_mode(GainModeSetting mode);  // refreshes
std::optional<std::string> unknown_plugin();
void set_unknown_plugin(std::optional<std::string> id);
/// Selects the locale chain for the language setting, then refreshes.
void set_language(const std::optional<std::string>& language);

/// Start-up: every setter above once with the loaded value, before any
/// window opens (the language and theme included).
void seed_live_settings(const Settings& settings);

// ---- session-only values

/// The desktop's appearance as the UI framework reports it.
enum class OsAppearance : std::uint8_t { light, vibrant_light, dark, vibrant_dark };
/// "light" true, "dark" false, "system" the recorded desktop appearance.
bool theme_is_light(Theme theme);
/// Records the desktop's appearance once at start-up.
void track_os_appearance(OsAppearance appearance);
/// Records a changed desktop appearance; re-themes when the theme is "system".
void update_os_appearance(OsAppearance appearance);
/// acoustic_analysis and the embeddings being ready.
bool similarity_available();
/// Refreshes only when the flag changed.
void set_embeddings_ready(bool ready);
bool window_shader_on();
void set_window_shader_on(bool on);

// ---- values seeded from the state files on first use

bool layout_pinned(const std::string& layout);
/// Writes through: `pinned` of the stored placement (created with no origin).
void set_layout_pinned(const std::string& layout, bool pinned);
/// Writes through: replaces the whole stored placement.
void store_layout_placement(const std::string& layout, const LayoutPlacement& placement);

std::vector<NamedShader> shader_pool();
std::optional<NamedShader> shader_by_name(std::string_view name);
std::uint64_t shader_pool_revision();
void set_shader_pool(std::vector<NamedShader> pool);
/// set_shader_pool, then the list becomes the stored bundle's `shaders`.
void store_shader_pool(std::vector<NamedShader> pool);

std::optional<PostShaderConfig> shader_pass_config();
bool shader_pass_active();
void set_shader_pass_config(std::optional<PostShaderConfig> config);

BackdropVisualConfig backdrop_visual_config();
/// Clamps, then replaces (not stored).
void set_backdrop_visual_config(BackdropVisualConfig config);
/// Overlays a MilkDrop look on the current value with the same clamps.
void apply_milkdrop_look(const MilkdropLook& look);

std::vector<std::filesystem::path> milkdrop_roots();
/// Writes through and bumps milkdrop_revision; nothing when the list is equal.
void set_milkdrop_roots(std::vector<std::filesystem::path> roots);
std::vector<std::filesystem::path> milkdrop_favorites();
bool is_milkdrop_favorite(const std::filesystem::path& preset);
/// Adds or removes one favourite; writes through and bumps the revision only
/// when the list changed. Returns whether it changed.
bool set_milkdrop_favorite(const std::filesystem::path& preset, bool on);
/// One counter shared by the two MilkDrop lists; only grows.
std::uint64_t milkdrop_revision();

/// True only when the approved digest of `id` is exactly `digest`.
bool is_plugin_approved(std::string_view id, std::string_view digest);
void approve_plugin(const std::string& id, const std::string& digest);  // writes through
/// Writes through only when an entry was removed.
void revoke_plugin(const std::string& id);

/// Approved by the user, or one of the shaders that ship with the program.
bool shader_is_approved(std::string_view digest);
/// Writes through only when the digest is new.
void approve_shader(const std::string& digest);
/// The digests of the built-in shaders.
void set_builtin_shader_digests(std::set<std::string> digests);
/// Start-up: how to work out the built-in digests, called once, by the first
/// shader_is_approved that needs them.
void set_builtin_shader_digests_from(std::function<std::set<std::string>()> make);

// ---- the seams button of one split

/// A split's own seams setting; `inherit` follows the live seams flag.
enum class SeamsSetting : std::uint8_t { inherit, on, off };
/// The setting a press of a split's seams button stores: the opposite of the
/// value the button showed, as `inherit` when that equals the live flag
/// (read again now), else explicit. The live flag itself never changes.
SeamsSetting seams_after_press(bool shown);

// ---- helpers

/// Trimmed, split at every ':', pieces trimmed, empty ones dropped.
std::vector<std::filesystem::path> parse_program_folders(std::string_view text);
/// 30..43200 seconds.
std::uint32_t clamp_live_buffer_secs(std::uint64_t secs);
/// 0.1..1.0; not finite gives 0.5.
float clamp_scrobble_threshold(float fraction);

}  // namespace zyv::core
