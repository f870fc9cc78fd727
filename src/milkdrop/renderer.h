#pragma once
// The owner's side of one MilkDrop renderer: its start record, its commands,
// its read-back frames, status and preset events, and the handle operations.
// Owners (a MilkDrop panel, the backdrop, a thumbnail worker) call the handle
// from their own thread; the render thread writes the shared state. Every
// operation is cheap and never waits on the render thread, except
// wait_renderer_stopped and the release of the last handle (at most 400 ms).

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/channel.h"
#include "milkdrop/preset_library.h"

namespace zyv::milkdrop {

/// The audio a renderer reads: interleaved stereo values after a counter.
/// Owners bind it to the player's analysis feed. Any thread.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    /// Values ever written.
    virtual std::uint64_t generation() const = 0;
    /// Replaces `out` with the values written after `since` (clamped to what is
    /// held); returns the counter to pass next time.
    virtual std::uint64_t recent_into(std::uint64_t since, std::vector<float>& out) const = 0;
};

struct RendererConfig {
    PresetLibrary library;
    /// Shown first; a random library preset when absent.
    std::optional<fs::path> initial_preset;
    std::shared_ptr<const PcmSource> feed;
    std::uint32_t fps = 60;  // 0 counts as 1
    std::uint32_t width = 640, height = 360;  // clamped to 128..4096
    /// Called on the renderer's thread after every change it reports (a new
    /// frame, an event, a status), so an owner can wait for the next frame
    /// rather than look for it on every frame of its own. Keep it short.
    std::function<void()> notify;
};

namespace cmd {
struct Resize {
    std::uint32_t width, height;
};
struct LoadPreset {
    fs::path path;
    bool smooth;
};
struct Next {
    bool smooth;
};
struct Previous {
    bool smooth;
};
struct SetRotation {
    RotationFilter filter;
};
struct SetLibrary {
    RotationFilter filter;
    PresetLibrary library;
};
struct SetLocked {
    bool locked;
};
struct SetPresetDuration {
    double seconds;
};
struct SetBeatSensitivity {
    float value;
};
struct SetHardCuts {
    bool on;
};
struct SetFps {
    std::uint32_t fps;
};
struct Pause {};
struct Resume {};
}  // namespace cmd

using RenderCommand =
    std::variant<cmd::Resize, cmd::LoadPreset, cmd::Next, cmd::Previous, cmd::SetRotation, cmd::SetLibrary,
                 cmd::SetLocked, cmd::SetPresetDuration, cmd::SetBeatSensitivity, cmd::SetHardCuts, cmd::SetFps,
                 cmd::Pause, cmd::Resume>;

using PixelBuffer = std::vector<std::uint8_t>;

/// One read-back frame: RGBA, 8 bits a channel, rows top to bottom, no
/// padding. The buffer is shared, never written again while anyone holds it.
struct RenderedFrame {
    std::shared_ptr<const PixelBuffer> pixels;
    std::uint64_t seq = 0;  // 1 for the first frame of a renderer
    std::uint32_t width = 0, height = 0;
};

struct StatusStarting {
    bool operator==(const StatusStarting&) const = default;
};
struct StatusRunning {
    std::string engine_version, renderer, gl_version;
    std::optional<fs::path> preset;
    bool operator==(const StatusRunning&) const = default;
};
struct StatusFailed {
    std::string message;
    bool operator==(const StatusFailed&) const = default;
};
using RendererStatus = std::variant<StatusStarting, StatusRunning, StatusFailed>;

struct PresetLoaded {
    fs::path path;
    bool operator==(const PresetLoaded&) const = default;
};
struct PresetFailed {
    std::string path, message;
    bool operator==(const PresetFailed&) const = default;
};
using PresetEvent = std::variant<PresetLoaded, PresetFailed>;

/// What the render thread reports through; shared by the handle and the thread.
struct RendererShared {
    static constexpr std::size_t kMaxEvents = 64;

    std::mutex frame_lock;
    std::optional<RenderedFrame> frame;
    std::atomic<std::uint64_t> published{0};

    std::mutex event_lock;
    std::vector<PresetEvent> events;

    std::mutex status_lock;
    RendererStatus status = StatusStarting{};

    /// Called after every change when set (before the thread starts); the
    /// host process wakes its relay with it.
    std::function<void()> notify;

    void push_event(PresetEvent e);
    /// Adds all of `batch` under one lock (while there is room).
    void push_events(std::vector<PresetEvent> batch);
    void set_status(RendererStatus s);
    /// Swaps `frame` into the slot and returns the one it displaced.
    std::optional<RenderedFrame> publish(RenderedFrame frame);
};

class MilkdropRenderer {
public:
    MilkdropRenderer() = default;
    explicit operator bool() const { return bool(impl_); }
    struct Impl;

private:
    friend MilkdropRenderer start_with(
        void (*)(base::Receiver<RenderCommand>, RendererConfig, std::shared_ptr<RendererShared>, base::Sender<int>),
        RendererConfig);
    friend void send_render_command(const MilkdropRenderer&, RenderCommand);
    friend std::optional<RenderedFrame> latest_frame(const MilkdropRenderer&, std::uint64_t);
    friend std::vector<PresetEvent> take_preset_events(const MilkdropRenderer&);
    friend RendererStatus renderer_status(const MilkdropRenderer&);
    friend void stop_renderer(const MilkdropRenderer&);
    friend bool wait_renderer_stopped(const MilkdropRenderer&);
    friend bool wait_renderer_stopped_until(const MilkdropRenderer&, std::chrono::steady_clock::time_point);
    friend bool stop_renderers_together(const std::vector<MilkdropRenderer>&);
    std::shared_ptr<Impl> impl_;
};

/// Starts a renderer in a host process of its own, relayed by a thread
/// "zyv-milkdrop". Never fails: a thread or host that cannot start leaves a
/// handle whose status is Failed.
MilkdropRenderer start_renderer(RendererConfig config);
MilkdropRenderer start_with(
    void (*body)(base::Receiver<RenderCommand>, RendererConfig, std::shared_ptr<RendererShared>, base::Sender<int>),
    RendererConfig config);
/// Queued in order; dropped silently after stop_renderer or once the thread ended.
void send_render_command(const MilkdropRenderer& r, RenderCommand command);
/// The newest frame when its seq is above `after_seq`, else none.
std::optional<RenderedFrame> latest_frame(const MilkdropRenderer& r, std::uint64_t after_seq);
std::vector<PresetEvent> take_preset_events(const MilkdropRenderer& r);
RendererStatus renderer_status(const MilkdropRenderer& r);
/// Closes the command channel: the thread handles what is queued and ends.
void stop_renderer(const MilkdropRenderer& r);
/// True when the thread's body returned within 400 ms.
bool wait_renderer_stopped(const MilkdropRenderer& r);
/// The same with the wait ending at `deadline` (at once when it has passed),
/// for a quit that waits on several renderers within one 400 ms.
bool wait_renderer_stopped_until(const MilkdropRenderer& r, std::chrono::steady_clock::time_point deadline);
/// Quit: hangs every renderer up at once and waits at most 400 ms in all
/// (not 400 ms each); true when every one ended within that time.
bool stop_renderers_together(const std::vector<MilkdropRenderer>& renderers);

/// Clamps one render dimension to 128..4096.
std::uint32_t clamp_render_size(std::uint32_t v);

/// Texts of the renderer that tests and owners compare against.
inline constexpr const char* kSpawnFailedText = "zyv could not start the Milkdrop render thread";

}  // namespace zyv::milkdrop
