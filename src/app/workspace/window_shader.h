#pragma once
// The window shaders of the workspace: the overlay (screen) shader drawn
// over a whole window and the backdrop shader under its panels. What every
// window and the settings pages share is published process-wide, each value
// behind its own lock; each workspace keeps the state of its own shader.
// The program is built and baked by the panel framework's shader builder and
// drawn by a full-window shader surface over the window's content; a frame
// step fed by the window's frames keeps its file, cover, slots and user
// values current, and the backdrop shader's surface under the panels the
// same way. UI thread unless noted.

#include <QImage>

class QQuickWindow;

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/settings/paths.h"
#include "core/settings/shaders.h"
#include "panel_api/shaders/shader_program.h"
#include "panel_kit/gestures/clock.h"
#include "viz/signals/shader_slots.h"

namespace zyv::workspace {

class Workspace;

/// What a window shader setting resolves to.
struct ShaderNothing {};
struct ShaderError {
    std::string text;
};
struct ShaderSource {
    std::string text;
    panel_api::ShaderOrigin origin;  // the pool shader's name, or the file it was read from
};
using ShaderResolution = std::variant<ShaderNothing, ShaderError, ShaderSource>;

/// By pool name first (a missing name gives nothing, whatever else is set),
/// then a non-blank inline source, then the file at `path` (a read failure
/// gives "reading <path>: <error>"). Pool and inline sources must be
/// approved on this machine ("this shader arrived with a workspace and
/// hasn't been approved on this machine"); file sources need not be. An
/// approved blank source gives nothing.
ShaderResolution resolve_window_shader(const core::PostShaderConfig& config);
/// The file's text, or the system's reason it could not be read (the text
/// is not checked). Any thread.
std::variant<std::string, std::string> read_shader_text(const std::filesystem::path& path);

/// The per-window state of an overlay shader, present while one is set up.
struct WindowShaderState {
    std::optional<core::FileStamp> source_stamp;
    std::optional<std::filesystem::path> source_path;
    std::chrono::steady_clock::time_point started;
    std::chrono::steady_clock::time_point last_check;
    std::array<float, 8> last_user_values{};
    bool feed_fresh = false;
    std::optional<QImage> cover;
    std::uint64_t cover_generation = 0;
    bool program_active = false;
    std::size_t program = 0;
    /// What the installed program was built from: the surface draws it, also
    /// while a later text fails to build.
    std::string active_source;
    panel_api::ShaderOrigin active_origin;
    bool audio_active = true;
    bool run_when_idle = false;
    bool binds_cover = false;
    bool uses_cursor = false;
};

/// Rebuilds the window's overlay shader from the stored setting and
/// publishes its state (enabled flag, routes, hand-set values, slot labels,
/// error, overlay state). A failure keeps the program that runs, if any.
void refresh_window_shader(Workspace& workspace);
/// Removes the window's overlay shader and clears the published error,
/// labels and overlay state (the enabled flag, routes and values stay).
void clear_window_shader(Workspace& workspace);
/// Deferred after window-shader changes: publishes the live flag, rebuilds
/// the shader of every open workspace window and, when the shader applies
/// to all windows, spreads it to the other windows.
void refresh_workspace_windows();

/// Hands the screen shader the workspace prepared (when it applies to all
/// windows) to every open window that carries a screen-shader surface (a
/// pop-out's, a settings or tool window's) and does not carry it yet, in
/// the application's window order; workspace windows prepare their own and
/// are skipped. A shader of the cover draws the primary workspace window's.
/// Nothing when no shader is prepared for the other windows.
void spread_screen_shader();
/// The other windows carrying the screen shader now, in the order they
/// took it; closed ones left out.
std::vector<QQuickWindow*> screen_shader_windows();

/// The once-a-second check of a file-sourced shader: true when the file's
/// stamp changed since the shader was built (present to absent, or another
/// time or size).
bool shader_file_changed(const WindowShaderState& state);
/// At most once a second (more than 1 s since the last check): whether the
/// shader's file changed, so the shader is to be applied again.
bool window_shader_file_due(WindowShaderState& state, panel_kit::Instant now);

/// One frame's verdict on the screen shader's values.
struct WindowFrame {
    bool hand = false;     // new slot and user values go to the surface
    bool running = false;  // the surface keeps asking for frames
};
/// The analysis feed's freshness now and at the previous frame, whether a
/// signal is active, and the eight user values against the ones last
/// handed: an unchanged frame hands nothing and runs only for
/// `run_when_idle` or an active pointer of a shader that reads it.
WindowFrame window_frame_feed(WindowShaderState& state, bool fresh, bool signals_active,
                              const std::array<float, 8>& user);

/// The eight user values of a window's shaders: volume (0 muted), progress,
/// playing, duration; the page colour's luma and 1 in the light theme; the
/// pointer's presence; one spare.
std::array<float, 8> window_user_values(Workspace& workspace);

/// One frame of a workspace window: the screen shader's file and cover
/// followed, its values handed to its surface; the backdrop shader's
/// values, and its error published after the paint.
void workspace_frame(Workspace& workspace, const panel_kit::Clock& clock);
/// Finds the window's two shader surfaces and runs workspace_frame on every
/// frame the window draws. Called once the window's items exist.
void attach_window_shader_surfaces(Workspace& workspace);

/// The sixteen slot values of one frame: hand-set values first (slots below
/// 16), then every enabled route whose signal exists sets its target to
/// from + (to - from) * value, at least 0; without routes the pool fills
/// slot i with its i-th signal's value, except the hand-set slots.
std::array<float, 16> frame_slot_values(
    const std::vector<core::SlotValue>& manual, const std::vector<core::Route>& routes,
    const std::function<std::optional<float>(std::uint64_t signal)>& signal_value,
    std::span<const float> pool_values);

// ---- the published state (any thread)

struct PublishedShader {
    bool enabled = false;
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    viz::SlotLabels labels;
    std::optional<std::string> error;
    /// 0 nothing installed or attempted, 1 without "// @overlay", 2 with it.
    std::uint8_t overlay = 0;
};
PublishedShader published_screen_shader();
std::optional<std::string> screen_shader_error();
/// An error of an operation on the screen shader (writing it out), shown
/// until the next build of the screen shader reports its own.
void set_screen_shader_error(std::optional<std::string> error);
std::optional<std::string> backdrop_shader_error();
void set_backdrop_shader_error(std::optional<std::string> error);
/// Calls `listener`, on the thread that published, each time either shader's
/// error or the screen shader's overlay kind changes; the id removes it.
std::uint64_t add_shader_state_listener(std::function<void()> listener);
void remove_shader_state_listener(std::uint64_t id);
/// The setting the screen shader was last applied from.
std::optional<core::PostShaderConfig> screen_shader_in_effect();
/// Moves on every time the setting in effect is replaced; starts at 0.
std::uint64_t screen_shader_revision();
void set_screen_shader_manual(std::vector<core::SlotValue> manual);
void set_screen_shader_routes(std::vector<core::Route> routes);

/// Asks every open window to draw again; a window gone meanwhile is skipped.
void refresh_all_windows();
/// The backdrop shader's setting, stored as none when it is empty, made
/// live and written into the live workspace; every window draws again.
void apply_window_shader(std::optional<core::PostShaderConfig> config);
/// Builds the backdrop shader's layer of every workspace window the live
/// setting applies to, publishing what the build reported.
void refresh_backdrop_shader_layers();
/// Whether a backdrop setting counts as none: off, no source, name, path,
/// routes or hand-set values.
bool backdrop_setting_is_empty(const core::PostShaderConfig& config);

}  // namespace zyv::workspace
