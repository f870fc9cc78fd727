#pragma once
// The MilkDrop visual behind the panels of the workspace windows. One
// renderer (a MilkDrop host) feeds every window that shows it, at the
// largest size any of them needs; each window takes the newest frame into a
// texture of its own and draws it as the bottom layer of its underlay,
// fading it with playback. All state is one process-wide record behind one
// mutex; the renderer runs only while some window shows the backdrop and is
// paused otherwise. UI thread, except where noted.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QObject>

#include "core/settings/services.h"
#include "milkdrop/renderer.h"
#include "panel_api/windows/window_id.h"

namespace zyv::startup {
class BackdropEngine;
}

namespace zyv::backdrop_visual {

namespace md = zyv::milkdrop;
using Clock = std::chrono::steady_clock;

/// A linear tween of the layer's opacity; a new one rests at 0.
struct OpacityFader {
    float start = 0, target = 0;
    Clock::time_point changed{};
    double duration = 0;  // seconds
    float value(Clock::time_point now) const;
    bool animating(Clock::time_point now) const;
    /// Freezes the current value as the start when the target moves.
    void set_target(float target, Clock::time_point now);
};

/// How far the frame covers what lies under it: strength times the opacity
/// raised to 15/11, each clamped to 0..1.
float backdrop_weight(float strength, float opacity);

struct PixelSize {
    std::uint32_t width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};
/// The render size of one window: its logical size times the device ratio
/// times the render scale, rounded, each side clamped to 128..4096.
PixelSize backdrop_target_size(double width, double height, double device_ratio, float scale);

/// The part of a frame that covers `bounds` centred, the overflow cropped,
/// in frame pixels: x, y, width, height.
struct SourceRect {
    double x = 0, y = 0, width = 0, height = 0;
};
SourceRect cover_source_rect(double frame_width, double frame_height, double bounds_width,
                             double bounds_height);

/// The random preset's index among `count` candidates for a clock reading in
/// nanoseconds since the epoch (negative: before it); `current` is skipped for
/// the next one when there are two or more.
std::size_t random_preset_index(std::int64_t nanos, std::size_t count,
                                std::optional<std::size_t> current);

/// What a window hands its paint step.
struct PaintInput {
    panel_api::WindowId window = panel_api::kNoWindow;
    double width = 0, height = 0;  // logical pixels
    double device_ratio = 1;
    bool show = false;    // the window may show the backdrop
    bool playing = false; // its player plays now
    /// The player the renderer hears; 0 for none (nothing starts then).
    std::uintptr_t player_context = 0;
    std::shared_ptr<const md::PcmSource> feed;
    Clock::time_point now{};
};

/// What the layer draws after a paint step.
struct PaintOutcome {
    bool draw = false;  // a frame is uploaded and the weight is above 0
    /// A frame newer than the one this window uploaded last.
    std::optional<md::RenderedFrame> upload;
    float weight = 0;
    bool flip_horizontal = false, flip_vertical = false;
    /// The window asks for another frame (running renderer, fade, pending size).
    bool again = false;
    /// Only the running renderer moves the layer: the window asks for its
    /// next frame once the renderer published a newer one (backdrop_frames),
    /// not at once, so it is drawn at its own pace, not at the renderer's.
    bool await_frame = false;
};

/// Emits `arrived` on the UI thread after the renderer published something
/// new (a frame, an event, a status), at most once per turn of the event
/// loop however often it published meanwhile.
class BackdropFrames : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void arrived();
};
BackdropFrames* backdrop_frames();

/// Whether the window has a backdrop layer: `enabled` on and the window may
/// show it, or a texture left to fade out.
bool backdrop_layer(panel_api::WindowId window, bool show);
/// One frame of one window's layer.
PaintOutcome paint_milkdrop_backdrop(const PaintInput& in);
/// A closed window's entry and texture go.
void forget_backdrop_window(panel_api::WindowId window);
/// Pauses a running renderer once no window painted it lately: a window
/// minimised, covered or closed paints nothing, so no paint step pauses it.
/// The next paint that shows the backdrop resumes it. Run by the watch
/// every 250 ms; true when it paused.
bool rest_unseen_backdrop(Clock::time_point now);

/// Sets the quitting flag and hands over the renderer, if one runs.
std::unique_ptr<startup::BackdropEngine> shutdown_backdrop();
/// Records a player's playing flag; true when it changed (windows redrawn).
bool note_backdrop_playing(std::uintptr_t player, bool playing);

void random_backdrop_preset();
/// Pins `preset`, stores it and loads it into a running renderer.
void set_backdrop_preset(const md::fs::path& preset);
/// Pins the preset shown now (true) or clears the pin (false).
void pin_backdrop_preset(bool pin);
/// Live, both halves stored, windows redrawn.
void update_backdrop_config(core::BackdropVisualConfig config);
std::optional<md::fs::path> backdrop_current_preset();
/// The last start or build failure, else the renderer's own failure.
std::optional<std::string> backdrop_engine_error();
/// Each library folder holding presets with its place below its root.
struct BackdropFolder {
    md::fs::path path;
    std::string label;
};
std::shared_ptr<const std::vector<BackdropFolder>> backdrop_folders();
std::vector<md::fs::path> backdrop_preset_paths();
/// settings.json's `backdrop_visual` only.
void save_backdrop_config(const core::BackdropVisualConfig& config);
/// `backdrop_visual` and the live workspace's MilkDrop look.
void save_backdrop_config_and_look(const core::BackdropVisualConfig& config);

/// Gives the settings window's backdrop hooks their answers and installs
/// the backdrop's actions.
void connect_backdrop_hooks();
/// The random preset, and the switches of the backdrop, hard cuts and lock.
void install_backdrop_actions();

/// What tests look at.
struct BackdropProbe {
    bool engine = false;
    bool paused = false;
    std::optional<PixelSize> engine_size, pending_size;
    std::size_t entries = 0, textures = 0;
    std::optional<md::fs::path> current;
};
BackdropProbe backdrop_probe();

namespace testing {
/// Renderers start through `start` (empty: the host program again).
void set_starter(std::function<md::MilkdropRenderer(md::RendererConfig)> start);
/// Forgets everything: renderer, windows, library, quitting flag.
void reset();
}  // namespace testing

}  // namespace zyv::backdrop_visual
