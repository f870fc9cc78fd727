#pragma once
// A panel's shader as painting sees it: the hand-set slot values of its
// setting, the two registries code without the panel uses (its last build
// or file error, and the one number a panel kind publishes for its shader),
// what a frame draws from the stored setting, and the per-frame draw states
// behind the paint step (the bound file followed while it is edited, the
// build key, failed builds remembered per window). Each process-wide table
// sits behind its own read-write lock, held for one lookup or change and
// never together with another; file reads happen under the draw states'
// lock at most every 0.5 s or when the file's watcher told of a save,
// approval and builds outside every lock.

#include <QObject>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/panel/chrome.h"
#include "core/settings/paths.h"
#include "panel_api/windows/window_id.h"
#include "panel_kit/gestures/clock.h"

namespace zyv::panel_api {

/// Sets one hand-set slot value of a panel's shader (clamped to 0 … 1, the
/// slot's first pair updated or a new one appended); a panel without a
/// shader setting gets the default one first.
void set_panel_manual_slot(core::PanelChrome& chrome, std::uint8_t slot, float value);

// ---- errors and published values, keyed by the panel's never-reused id

/// Stores the panel's error (replacing an earlier one); none removes it.
/// A change of the entry is announced by panel_shader_error_notice().
void set_panel_shader_error(std::uint64_t panel, std::optional<std::string> error);
std::optional<std::string> panel_shader_error(std::uint64_t panel);

/// Lives on the UI thread: `changed` follows every change of a panel's
/// error entry (the same text set again is none), so an open settings
/// window shows a new build error at once. Connect queued: the change may
/// come from any thread, and from inside a settings action.
class PanelShaderErrorNotice final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed(quint64 panel);
};
PanelShaderErrorNotice& panel_shader_error_notice();
void set_panel_shader_value(std::uint64_t panel, float value);
void clear_panel_shader_value(std::uint64_t panel);
/// 0 for a panel that published none.
float panel_shader_value(std::uint64_t panel);

// ---- what a panel's frame draws

/// Edge insets of the painted rectangle, logical pixels.
struct ShaderInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    bool operator==(const ShaderInsets&) const = default;
};

/// One surface's shader: the source that runs and where it came from, its
/// slot routes and hand-set values, the insets and whether it keeps
/// drawing while the audio is silent.
struct ShaderSurfaceSetting {
    std::string source;
    std::vector<core::Route> routes;
    std::vector<core::SlotValue> manual;
    std::optional<std::string> name;
    std::optional<std::filesystem::path> path;
    ShaderInsets insets;
    bool run_when_idle = false;
    bool reads_mask = false;
    /// The panel's body shader (the shader panel's): its bound file is taken
    /// again on any change of its bytes, white space at the ends too, where a
    /// shader laid over a panel ignores those.
    bool body = false;
    bool operator==(const ShaderSurfaceSetting&) const = default;
};

/// None when the setting is absent or off, when neither its pool shader nor
/// its own source gives a non-blank text, or when that text is not approved.
std::optional<ShaderSurfaceSetting> shader_surface_state(
    const std::optional<core::PanelShader>& setting, ShaderInsets insets = {});

/// The bounds inset by the insets, each clamped to 0 and to half the
/// bounds' extent on its axis, so the rectangle is never negative.
struct PaintRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PaintRect&) const = default;
};
PaintRect shader_paint_rect(PaintRect bounds, ShaderInsets insets);

/// The player's and page's facts of user_meta for the window: volume
/// (0 muted), progress, playing, duration; the theme's root background
/// luminance and 1 in the light theme. The pointer's presence ([1].z) and
/// the panel's published value ([1].w) are the caller's; all of [0] is 0
/// without an audio context.
std::array<float, 8> shader_user_meta(WindowId window);

// ---- the bound file

struct ShaderFileWatch {
    std::optional<core::FileStamp> stamp;
    std::optional<panel_kit::Instant> checked;
    bool primed = false;
};
/// At most once per 0.5 s (at once when never looked at): the file's text
/// when its stamp is new to a primed watch or the watch is not primed yet;
/// none in every other case and when it cannot be read as text. With
/// `saved` (the file's watcher told of a change since the last frame) it
/// looks at once and reads the text even under a stamp seen before: a
/// stamp holds whole seconds, so two saves within one second share it.
std::optional<std::string> poll_shader_file(ShaderFileWatch& watch,
                                            const std::filesystem::path& path,
                                            const panel_kit::Clock& clock, bool saved = false);

// ---- draw states

/// What one frame of a panel's surface draws: the effective source (the
/// bound file's text while it differs from the stored one) and the key its
/// program is built under.
struct PanelShaderFrame {
    std::string source;
    std::uint64_t build_key = 0;
    /// The last program built for the state, when there is one.
    std::optional<std::size_t> program;
    /// That program was built under this frame's key.
    bool current = false;
};

/// Steps before the build of one frame of (window, panel): the state found
/// or made, a changed setting forgetting the live text and priming the
/// watch, the bound file polled, the effective source, its approval when
/// it came from the file, and the build key over it, the origin, the pool's
/// revision and `cover_generation` (called only when the text binds the
/// cover). `saved`: the bound file's watcher told of a change, so the file
/// is looked at now (poll_shader_file).
template <class CoverGeneration>
PanelShaderFrame begin_panel_shader_frame(WindowId window, std::uint64_t panel,
                                          const ShaderSurfaceSetting& setting,
                                          CoverGeneration&& cover_generation,
                                          const panel_kit::Clock& clock, bool saved = false);

/// A successful build of (window, panel): the state records it; with more
/// than 32 states, the cursor states and draw states not painted for 300 s
/// are pruned.
void record_panel_shader_build(WindowId window, std::uint64_t panel, std::uint64_t build_key,
                               std::size_t program, const panel_kit::Clock& clock);
/// The error a build of `build_key` gave in `window`; remembered for the
/// life of the process.
std::optional<std::string> failed_shader_build(WindowId window, std::uint64_t build_key);
void record_failed_shader_build(WindowId window, std::uint64_t build_key, std::string error);

/// With more than 32 draw states, drops those not painted for 300 s.
void prune_draw_states(const panel_kit::Clock& clock);
std::size_t draw_states_held();
/// The text read from the panel's bound file that runs instead of its
/// stored source, in the first window that has one.
std::optional<std::string> panel_shader_live_source(std::uint64_t panel);

/// Lives on the UI thread: `changed` follows each new text a frame takes
/// from a panel's bound file, so an open settings window stores it without
/// waiting for another render. Connect queued: it is told from a frame.
class PanelShaderLiveNotice final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void changed(quint64 panel);
};
PanelShaderLiveNotice& panel_shader_live_notice();

namespace detail {
std::uint64_t source_hash(std::string_view text);
struct FrameStart {
    std::string source;
    std::optional<std::string> approve;  // a bound file's new text
    std::optional<std::size_t> program;
    std::uint64_t built_key = 0;
    bool built = false;
};
FrameStart start_frame(WindowId window, std::uint64_t panel, const ShaderSurfaceSetting& setting,
                       const panel_kit::Clock& clock, bool saved);
std::uint64_t build_key(std::string_view source, const ShaderSurfaceSetting& setting,
                        std::uint64_t cover_generation);
bool binds_cover(std::string_view source);
void approve(std::string_view source);
}  // namespace detail

template <class CoverGeneration>
PanelShaderFrame begin_panel_shader_frame(WindowId window, std::uint64_t panel,
                                          const ShaderSurfaceSetting& setting,
                                          CoverGeneration&& cover_generation,
                                          const panel_kit::Clock& clock, bool saved) {
    detail::FrameStart start = detail::start_frame(window, panel, setting, clock, saved);
    // What the user saved into the bound file is trusted.
    if (start.approve) detail::approve(*start.approve);
    const std::uint64_t cover = detail::binds_cover(start.source) ? cover_generation() : 0;
    PanelShaderFrame out;
    out.build_key = detail::build_key(start.source, setting, cover);
    out.source = std::move(start.source);
    if (start.built) out.program = start.program;
    out.current = start.built && start.built_key == out.build_key;
    return out;
}

}  // namespace zyv::panel_api
