#pragma once
// The Shader page: the overlay (screen) shader drawn over whole windows and
// the backdrop shader under the panels, one section each with its switch
// and, while it is on, its picker, the All Windows and Run While Idle
// switches, the compile problem and the routing of signals into its
// sixteen slots. The screen shader is the settings' `post_shader`; the
// backdrop shader is the workspace's, live as the shader-pass setting. A
// pick that replaces a running screen shader asks to keep or revert it.
// Slot and route changes show at once and are saved 200 ms after the last
// of a burst. UI thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/settings_window/settings_window.h"
#include "core/settings/shaders.h"
#include "panel_api/routes/route_editor.h"
#include "panel_kit/rows/settings_search.h"

namespace zyv::panel_api {
class SlotEditor;
class SignalsHost;
}  // namespace zyv::panel_api

namespace zyv::settings_window {

/// What the window keeps for the page while it is open, beside its copy of
/// the screen shader (the record's `screen_shader`, whose routes and
/// hand-set values the page edits): a change counter for each of those two
/// lists and one for the backdrop, and the editors of the two shaders.
struct ShaderPageState {
    std::uint64_t screen_routes_changes = 0, screen_manual_changes = 0, backdrop_changes = 0;
    panel_api::SignalsHost* signals = nullptr;
    panel_api::RouteEditor *screen_route_editor = nullptr, *backdrop_route_editor = nullptr;
    panel_api::SlotEditor *screen_slot_editor = nullptr, *backdrop_slot_editor = nullptr;
};

/// The window's page state, made with its editors on first use.
ShaderPageState& shader_page_state(SettingsWindow& w);

void shader_page(SettingsWindow& w, const panel_kit::SettingsSearch& search, PageOut& out);

/// The backdrop setting when the workspace has none: off, All Windows on.
core::PostShaderConfig default_backdrop_shader();

// ---- storing the two shaders

/// Replaces the screen shader's name, source and path (the rest stays) in
/// the window's copy and the settings, and re-reads the window shaders; with `ask`, a screen shader that was on
/// asks to be kept.
void set_screen_shader(SettingsWindow& w, std::optional<std::string> name, std::string source,
                       std::optional<std::filesystem::path> path, bool ask);
/// The screen shader's switch; switching on a setting that resolves to a
/// shader asks to keep it.
void set_screen_shader_enabled(SettingsWindow& w, bool on);
/// Opens the keep-or-revert window with the setting from before the change;
/// a revert makes the page read the screen shader again.
void confirm_screen_shader(SettingsWindow& w, core::PostShaderConfig previous);
/// Replaces the backdrop shader's name, source and path (the rest stays).
void set_backdrop_shader(SettingsWindow& w, std::optional<std::string> name, std::string source,
                         std::optional<std::filesystem::path> path);

// ---- the screen shader's picks

void screen_shader_off(SettingsWindow& w);
/// Nothing for an index that names no built-in preset.
void screen_shader_from_preset(SettingsWindow& w, std::size_t index);
void screen_shader_from_pool(SettingsWindow& w, const std::string& name);

// ---- slots and routes (a value that is not finite is ignored)

/// Sets or appends the slot's pair as given (not clamped) and publishes it.
void set_screen_slot_value(SettingsWindow& w, std::size_t slot, float value);
std::optional<std::size_t> edit_screen_routes(SettingsWindow& w,
                                              const panel_api::SlotRouteEdit& edit);
/// The value clamped to 0..1; the record made live at once.
void set_backdrop_slot_value(SettingsWindow& w, std::size_t slot, float value);
std::optional<std::size_t> edit_backdrop_routes(SettingsWindow& w,
                                                const panel_api::SlotRouteEdit& edit);

// ---- the shader editor's saves

/// The screen shader takes the edited text and path and no pool name.
void save_edited_screen_shader(std::optional<std::filesystem::path> path, std::string source);
/// The same for the backdrop shader, stored at once; its routes, values and
/// switches stay.
void save_edited_backdrop_shader(std::optional<std::filesystem::path> path, std::string source);

}  // namespace zyv::settings_window
