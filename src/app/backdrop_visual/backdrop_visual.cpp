// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"

#include "app/backdrop_visual/backdrop_visual.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "app/actions/action_targets.h"
#include "app/settings_window/backdrop_rows.h"
#include "app/startup/backdrop_quit.h"
#include "app/workspace/window_shader.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "core/store/live_settings.h"
#include "core/store/settings_changes.h"
#include "core/store/settings_store.h"
#include "milkdrop/thumbs.h"

namespace zyv::backdrop_visual {

namespace {

constexpr std::string_view kTarget = "zyv::backdrop_visual";
// A window that has not painted for this long no longer keeps the renderer running or takes part
// in its size.
constexpr auto kRecent = std::chrono::seconds(1);
constexpr std::uint32_t kMinSide = 128, kMaxSide = 4096;

// What one window asked for at its last paint. The renderer is shared, so its size and its pauses
// are worked out over all of these.
struct WindowEntry {
    Clock::time_point painted{};
    PixelSize target;
    OpacityFader fader;
    bool playing_now = false;
    // Set by the first playing paint and never cleared while the entry lives; without the fade
    // option it keeps the backdrop up through a pause.
    bool has_played = false;
};

// Tracks the frame handed to a window; the texture itself belongs to the window's item. seq 0
// means no frame of this size was handed out yet.
struct WindowTexture {
    std::uint64_t seq = 0;
    PixelSize size;
};

// The settings last sent to the renderer.
struct Applied {
    std::optional<std::string> rotation_folder;
    std::uint64_t revision = 0;
    double duration_secs = 0;
    std::uint32_t fps = 0;
    float beat_sensitivity = 0;
    bool favorites_only = false, locked = false, hard_cuts = false;
};

// Everything the windows share: one renderer, one library, and the records per window and player.
// Reach it through Locked.
struct State {
    std::optional<std::string> error;
    std::optional<md::PresetLibrary> library;
    std::shared_ptr<const std::vector<BackdropFolder>> folders;
    std::optional<md::fs::path> current;
    std::optional<Applied> applied;
    std::unordered_map<panel_api::WindowId, WindowEntry> entries;
    std::unordered_map<panel_api::WindowId, WindowTexture> textures;
    std::unordered_map<std::uintptr_t, bool> players;
    md::MilkdropRenderer engine;
    std::uintptr_t engine_context = 0;
    // engine_size is what the renderer was last told; pending_size is a different size seen in one
    // paint and not yet confirmed by a second.
    std::optional<PixelSize> engine_size, pending_size;
    bool paused = false;
};

std::mutex& state_mutex() {
    static std::mutex m;
    return m;
}

State& state_unlocked() {
    static State s;
    return s;
}

std::atomic<bool>& quitting() {
    // Kept outside the mutex because the paint step tests it before taking the lock.
    static std::atomic<bool> q{false};
    return q;
}

using Starter = std::function<md::MilkdropRenderer(md::RendererConfig)>;
Starter& starter() {
    static Starter s;
    return s;
}

// The members are initialised in this order, so the mutex is held before the state is touched. It
// is not recursive: a function that makes a Locked must not be called while another one is alive,
// or the thread waits for itself.
struct Locked {
    std::unique_lock<std::mutex> hold{state_mutex()};
    State& s = state_unlocked();
};

void send(State& s, md::RenderCommand c) {
    // Without a renderer the command is dropped. A new one gets its size and settings in
    // start_engine, so nothing is lost.
    if (s.engine) md::send_render_command(s.engine, std::move(c));
}

// Runs f from the event loop, after the caller has returned and let go of the state lock. That
// lets code holding the lock schedule work which takes it again. Without an application object
// nothing is scheduled.
void after_frame(std::function<void()> f) {
    if (!QCoreApplication::instance()) return;
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(f));
}

void redraw_later() {
    after_frame([] { workspace::refresh_all_windows(); });
}

// On the renderer's thread: one queued call at a time carries the news to
// the UI thread, however many frames came meanwhile.
void renderer_published() {
    static std::atomic<bool> queued{false};
    if (queued.exchange(true)) return;
    QObject* bell = backdrop_frames();
    QMetaObject::invokeMethod(
        bell,
        [bell] {
            // Cleared before the signal goes out, so a frame published while the slots run queues
            // a fresh call instead of being missed.
            queued = false;
            Q_EMIT static_cast<BackdropFrames*>(bell)->arrived();
        },
        Qt::QueuedConnection);
}

md::PresetLibrary build_library() {
    std::optional<md::fs::path> textures;
    const md::fs::path t = core::milkdrop_dir() / "textures";
    std::error_code ec;
    // The error_code form reports a missing folder as false instead of throwing.
    if (md::fs::is_directory(t, ec)) textures = t;
    md::PresetLibrary lib =
        md::scan_preset_library(core::milkdrop_preset_folders(core::milkdrop_roots()), textures);
    // Favourites may lie outside the scanned folders; adding them lets the rotation find them.
    md::add_presets_to_library(lib, core::milkdrop_favorites());
    return lib;
}

md::PresetLibrary& library_of(State& s) {
    // Scanned on first use and then kept, so that first caller pays for the disk scan with the
    // lock held.
    if (!s.library) s.library = build_library();
    return *s.library;
}

md::RotationFilter playlist(const core::BackdropVisualConfig& c) {
    // Favourites win over a chosen folder when both are set.
    if (c.favorites_only) return md::RotateFavourites{core::milkdrop_favorites()};
    if (!c.rotation_folder) return md::RotateAll{};
    return md::RotateFolder{md::fs::path(*c.rotation_folder)};
}

Applied snapshot_of(const core::BackdropVisualConfig& c) {
    return Applied{c.rotation_folder, core::milkdrop_revision(), c.duration_secs, c.fps,
                   c.beat_sensitivity, c.favorites_only, c.locked, c.hard_cuts};
}

// Forgets everything tied to this renderer, the kept error included. A caller that wants to report
// a failure must set s.error afterwards.
void drop_engine(State& s) {
    if (s.engine) md::stop_renderer(s.engine);
    s.engine = {};
    s.engine_context = 0;
    s.engine_size.reset();
    s.pending_size.reset();
    s.applied.reset();
    s.paused = false;
    s.error.reset();
}

void watch_engine();

// A renderer that failed (its host gone, its engine broken) is let go and
// its message kept: otherwise its last frame stays on screen, frozen, and
// the settings read it as running. It is not started again until the
// backdrop is switched off and on, so a host that dies at once does not
// come back on every frame.
void check_engine(State& s) {
    if (!s.engine) return;
    const auto status = md::renderer_status(s.engine);
    const auto* failed = std::get_if<md::StatusFailed>(&status);
    if (!failed) return;
    base::log_warn(kTarget, "milkdrop backdrop stopped: {}", failed->message);
    const std::string message = failed->message;
    drop_engine(s);
    // Set after drop_engine, which clears it. While it is set, the paint step starts no renderer.
    s.error = message;
    // Empties the per-window sequence numbers, so no window goes on drawing the dead renderer's
    // last frame.
    s.textures.clear();
    // Queued because the caller holds the state lock, and rebuilding the settings rows asks for
    // the engine error, which takes it.
    after_frame([] {
        if (auto* w = settings_window::open_settings_controller()) w->rebuild();
        workspace::refresh_all_windows();
    });
}

// Replaces whatever renderer there is with one for in.player_context. The caller holds the lock
// and has already settled the size.
void start_engine(State& s, const PaintInput& in, PixelSize size) {
    md::PresetLibrary& lib = library_of(s);
    const core::BackdropVisualConfig c = core::backdrop_visual_config();
    (void)backdrop_frames();
    if (s.engine) md::stop_renderer(s.engine);
    md::RendererConfig rc;
    rc.library = lib;
    std::error_code ec;
    // A pinned preset whose file has gone is skipped rather than handed to the renderer.
    if (c.preset && md::fs::exists(*c.preset, ec)) rc.initial_preset = *c.preset;
    rc.feed = in.feed;
    rc.fps = c.fps;
    rc.width = size.width;
    rc.height = size.height;
    rc.notify = &renderer_published;
    s.engine = starter() ? starter()(std::move(rc)) : md::start_renderer(std::move(rc));
    // Frame rate and size went in with the config; the remaining settings follow as commands.
    send(s, md::cmd::SetPresetDuration{c.duration_secs});
    send(s, md::cmd::SetBeatSensitivity{c.beat_sensitivity});
    send(s, md::cmd::SetHardCuts{c.hard_cuts});
    send(s, md::cmd::SetLocked{c.locked});
    send(s, md::cmd::SetRotation{playlist(c)});
    // Must match what was just sent: apply_config sends only the differences from this snapshot.
    s.applied = snapshot_of(c);
    s.engine_context = in.player_context;
    s.paused = false;
    s.current.reset();
    // Sequence numbers from the old renderer mean nothing to the new one. From 0 a window takes
    // its first frame, and draws nothing until it has come.
    for (auto& [id, t] : s.textures) t.seq = 0;
    watch_engine();
}

// The order counts too: the same folders in another order are treated as a change.
bool same_roots(const std::vector<md::fs::path>& a, const std::vector<md::fs::path>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& x, auto& y) {
               return x.compare(y) == 0;
           });
}

// Brings a running renderer up to date with the settings, sending just what differs. Called on
// each visible paint, so an unchanged config costs a few comparisons.
void apply_config(State& s, const core::BackdropVisualConfig& c) {
    if (!s.engine || !s.applied) return;
    Applied& a = *s.applied;
    if (a.locked != c.locked) send(s, md::cmd::SetLocked{c.locked});
    if (a.duration_secs != c.duration_secs) send(s, md::cmd::SetPresetDuration{c.duration_secs});
    if (a.fps != c.fps) send(s, md::cmd::SetFps{c.fps});
    if (a.beat_sensitivity != c.beat_sensitivity)
        send(s, md::cmd::SetBeatSensitivity{c.beat_sensitivity});
    if (a.hard_cuts != c.hard_cuts) send(s, md::cmd::SetHardCuts{c.hard_cuts});
    const std::uint64_t revision = core::milkdrop_revision();
    // Same revision: neither the folders nor the favourites moved, so a new rotation is enough.
    if (revision == a.revision) {
        if (a.favorites_only != c.favorites_only || a.rotation_folder != c.rotation_folder)
            send(s, md::cmd::SetRotation{playlist(c)});
    } else if (s.library &&
               same_roots(s.library->roots, core::milkdrop_preset_folders(core::milkdrop_roots()))) {
        // The folders are the same, so the favourites are added to the library at hand and the
        // disk is not scanned again.
        md::add_presets_to_library(*s.library, core::milkdrop_favorites());
        if (c.favorites_only) send(s, md::cmd::SetRotation{playlist(c)});
    } else {
        s.library = build_library();
        // The folder list is worked out from the library, so it goes when the library is replaced;
        // backdrop_folders builds it anew.
        s.folders.reset();
        send(s, md::cmd::SetLibrary{playlist(c), *s.library});
    }
    a = snapshot_of(c);
}

// The window painted lately and its layer is, or is going, visible.
bool shows(const WindowEntry& e, Clock::time_point now) {
    // A window fading out still counts until its fade ends. One with target 1 that last painted
    // 1.2 s ago does not.
    return (e.fader.target > 0 || e.fader.animating(now)) && now - e.painted < kRecent;
}

// Handles what the renderer loaded or failed to load since the last paint. c is a reference, so a
// preset pinned here is also seen by the rest of that paint.
void take_events(State& s, core::BackdropVisualConfig& c) {
    for (auto& e : md::take_preset_events(s.engine)) {
        if (auto* l = std::get_if<md::PresetLoaded>(&e)) {
            // While locked, the pin follows the preset that really shows, so the saved choice and
            // the screen agree.
            if (c.locked && c.preset != l->path) {
                c.preset = l->path;
                core::set_backdrop_visual_config(c);
                // Saved from the event loop with a copy of c, because the lock is held here and c
                // belongs to the caller's frame.
                after_frame([c] { save_backdrop_config(c); });
            }
            after_frame([path = l->path] {
                md::preset_thumbs_service(core::milkdrop_dir())->forget_thumb_failure(path);
            });
            s.current = l->path;
            redraw_later();
        } else if (auto* f = std::get_if<md::PresetFailed>(&e)) {
            base::log_warn(kTarget, "milkdrop backdrop preset {} failed: {}", f->path, f->message);
        }
    }
}

// Carries the renderer handle out of the shared state at shutdown, so stopping it and waiting for
// it need no lock. hang_up asks it to stop; wait_exit waits up to the limit and tells whether it
// did.
class RendererEngine final : public startup::BackdropEngine {
public:
    explicit RendererEngine(md::MilkdropRenderer r) : r_(std::move(r)) {}
    void hang_up() override { md::stop_renderer(r_); }
    bool wait_exit(std::chrono::milliseconds limit) override {
        return md::wait_renderer_stopped_until(r_, std::chrono::steady_clock::now() + limit);
    }

private:
    md::MilkdropRenderer r_;
};

std::uint32_t side(double v) {
    const double r = std::round(v);  // halves away from zero
    // Written as a negation so that NaN lands on the minimum too. 100.4 gives 128, 719.5 gives 720
    // and 5000 gives 4096.
    if (!(r >= kMinSide)) return kMinSide;
    return r > kMaxSide ? kMaxSide : std::uint32_t(r);
}

}  // namespace

BackdropFrames* backdrop_frames() {
    // Made on the UI thread before the first renderer starts (start_engine)
    // and kept to the end: renderer threads post to it.
    static auto* bell = new BackdropFrames;
    return bell;
}

// Linear from start to target: going from 0 to 1 over 0.7 s, it reads 0.5 after 0.35 s. The clamp
// holds the target once the time is up, and a duration of zero or less jumps there.
float OpacityFader::value(Clock::time_point now) const {
    if (duration <= 0) return target;
    const double elapsed = std::chrono::duration<double>(now - changed).count();
    return start + (target - start) * float(std::clamp(elapsed / duration, 0.0, 1.0));
}

bool OpacityFader::animating(Clock::time_point now) const {
    return start != target && std::chrono::duration<double>(now - changed).count() < duration;
}

// Starts from the value showing now, so a fade turned round halfway goes from 0.5 back to 0
// without a jump, over the full duration. Repeating the same target does not restart the clock.
void OpacityFader::set_target(float t, Clock::time_point now) {
    if (t == target) return;
    start = value(now);
    target = t;
    changed = now;
}

float backdrop_weight(float strength, float opacity) {
    const float s = std::isfinite(strength) ? std::clamp(strength, 0.0f, 1.0f) : 0.0f;
    const float o = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 0.0f;
    return std::clamp(s * std::pow(o, 1.3636364f), 0.0f, 1.0f);
}

// An item of 1280 x 720 at device ratio 1.5 and scale 0.5 asks for 960 x 540. Each side is clamped
// alone, so extreme shapes can change their proportions.
PixelSize backdrop_target_size(double width, double height, double device_ratio, float scale) {
    return {side(width * device_ratio * scale), side(height * device_ratio * scale)};
}

SourceRect cover_source_rect(double fw, double fh, double bw, double bh) {
    // Keeps an item or frame without a size from causing a division by zero.
    fw = std::max(fw, 1.0);
    fh = std::max(fh, 1.0);
    bw = std::max(bw, 1.0);
    bh = std::max(bh, 1.0);
    // The larger factor covers both directions. For a 1920 x 1080 frame over 800 x 800 it is 800 /
    // 1080, which makes the view 1080 x 1080 at x 420, y 0.
    const double fill = std::max(bw / fw, bh / fh);
    // The covered frame's view of the bounds, back in frame pixels.
    const double w = bw / fill, h = bh / fill;
    return {(fw - w) / 2, (fh - h) / 2, w, h};
}

std::size_t random_preset_index(std::int64_t nanos, std::size_t count,
                                std::optional<std::size_t> current) {
    if (count == 0) return 0;
    // The shifts below would leave zero at zero forever, so the lowest bit is set, and a negative
    // time takes a fixed seed.
    std::uint64_t x =
        nanos < 0 ? 0x2545F4914F6CDD1DULL : (std::uint64_t(nanos) | 1ULL);
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    std::size_t i = std::size_t((x * 0x2545F4914F6CDD1DULL) % count);
    // Steps past the preset showing now, wrapping at the end: with five presets and current 4, a
    // draw of 4 becomes 0. A lone preset can only repeat.
    if (current && *current == i && count > 1) i = (i + 1) % count;
    return i;
}

bool backdrop_layer(panel_api::WindowId window, bool show) {
    if (core::backdrop_visual_config().look.enabled && show) return true;
    Locked l;
    // Switched off or hidden, a window keeps its layer while its texture record exists, so the
    // fade out can finish. The paint step erases the record once the opacity reaches 0.
    return l.s.textures.count(window) > 0;
}

// One paint step for one window: update its fade, take the renderer's news, pause, resize or start
// the shared renderer as all windows need, then pick up a newer frame. The order matters, since
// each part uses what the earlier ones settled.
PaintOutcome paint_milkdrop_backdrop(const PaintInput& in) {
    PaintOutcome out;
    // The negated tests turn NaN away as well as zero and negative sizes.
    if (!(in.width > 0) || !(in.height > 0) || quitting()) return out;
    core::BackdropVisualConfig c = core::backdrop_visual_config();
    Locked l;
    State& s = l.s;
    const auto now = in.now;
    const PixelSize target = backdrop_target_size(in.width, in.height, in.device_ratio, c.scale);
    WindowEntry& entry = s.entries[in.window];
    entry.painted = now;
    entry.target = target;
    // Without the fade option, switching the layer on or off still takes 0.7 s.
    entry.fader.duration = c.fade ? c.fade_secs : 0.7;
    entry.playing_now = in.playing;
    if (in.playing) entry.has_played = true;
    const bool on = in.show && c.look.enabled;
    // With the fade option the backdrop leaves on a pause. Without it, it appears at the first
    // play and then stays, paused or not.
    entry.fader.set_target(on && (in.playing || (!c.fade && entry.has_played)) ? 1.0f : 0.0f, now);
    const float opacity = entry.fader.value(now);
    const bool animating = entry.fader.animating(now);

    // Events are taken before check_engine, which may let the renderer go and its events with it.
    if (s.engine) take_events(s, c);
    check_engine(s);

    if (opacity <= 0 && !animating) {
        // Kept while the layer is on but faded out by a pause, so the frame last uploaded can fade
        // back in at once.
        if (!on) s.textures.erase(in.window);
        // Another window that painted lately may still show it.
        for (const auto& [id, e] : s.entries)
            if (shows(e, now)) return out;
        if (s.engine && !s.paused) {
            s.paused = true;
            send(s, md::cmd::Pause{});
        }
        // Waits for the last window's record to go, so one window finishing its fade does not stop
        // the renderer under another.
        if (!c.look.enabled && s.textures.empty()) {
            if (s.engine) drop_engine(s);
            // Switched off: the next switch-on tries a failed renderer again.
            s.error.reset();
        }
        return out;
    }

    // One renderer serves all windows, so it takes the largest width and the largest height: 960 x
    // 540 and 640 x 720 give 960 x 720.
    PixelSize size{0, 0};
    for (const auto& [id, e] : s.entries)
        if (shows(e, now)) {
            size.width = std::max(size.width, e.target.width);
            size.height = std::max(size.height, e.target.height);
        }
    if (size.width == 0) size = {kMinSide, kMinSide};
    if (!s.engine_size) {
        s.engine_size = size;
        send(s, md::cmd::Resize{size.width, size.height});
    } else if (*s.engine_size == size) {
        s.pending_size.reset();
    } else if (s.pending_size != size) {
        // A new size must be met in two paints running before it is sent. While a window is
        // dragged it keeps changing, so the renderer is not resized at each step; out.again below
        // asks for the confirming paint.
        s.pending_size = size;
    } else {
        s.pending_size.reset();
        s.engine_size = size;
        send(s, md::cmd::Resize{size.width, size.height});
    }

    // A running renderer stays with its player even when another window's player paints; it
    // changes over only once paused. engine_size was filled above, so it can be read here.
    if (in.player_context && !s.error &&
        (!s.engine || (s.engine_context != in.player_context && s.paused)))
        start_engine(s, in, *s.engine_size);

    // Here the picture stays up during a pause, so opacity cannot tell whether to render. The
    // renderer runs while a recently painted window has a playing player and otherwise rests on
    // its last frame.
    if (!c.fade) {
        bool any = false;
        for (const auto& [id, e] : s.entries)
            if (e.playing_now && now - e.painted < kRecent) any = true;
        if (any && s.paused) {
            s.paused = false;
            send(s, md::cmd::Resume{});
        } else if (!any && s.engine && !s.paused) {
            s.paused = true;
            send(s, md::cmd::Pause{});
        }
    } else if (s.paused) {
        s.paused = false;
        send(s, md::cmd::Resume{});
    }
    apply_config(s, c);

    WindowTexture& tex = s.textures[in.window];
    // A changed renderer size makes the frames taken so far stale; seq 0 asks for the next one of
    // the new size.
    if (tex.size != *s.engine_size) tex = WindowTexture{0, *s.engine_size};
    if (s.engine) {
        auto frame = md::latest_frame(s.engine, tex.seq);
        // Frames of the old size can still come after a Resize and are passed over. The length
        // check matters because the item wraps the buffer as width * height * 4 bytes without
        // copying it.
        if (frame && frame->pixels && frame->width == tex.size.width &&
            frame->height == tex.size.height &&
            frame->pixels->size() >= std::size_t(frame->width) * frame->height * 4) {
            tex.seq = frame->seq;
            out.upload = std::move(frame);
        }
    }
    out.weight = backdrop_weight(c.look.strength, opacity);
    out.flip_horizontal = c.look.flip_horizontal;
    out.flip_vertical = c.look.flip_vertical;
    out.draw = tex.seq > 0 && out.weight > 0;
    // Another paint is wanted while the renderer runs, a fade moves or a size waits for its second
    // sighting.
    out.again = (s.engine && !s.paused) || animating || s.pending_size.has_value();
    // Only the renderer's next frame can change the picture, so the window may sleep until it
    // arrives. A fade or a pending size needs the very next window frame instead.
    out.await_frame = out.again && !animating && !s.pending_size;
    return out;
}

void forget_backdrop_window(panel_api::WindowId window) {
    Locked l;
    l.s.entries.erase(window);
    l.s.textures.erase(window);
}

// Covers windows that stopped painting, such as minimised ones, which never reach the pause in the
// paint step. True only for the call that did the pausing.
bool rest_unseen_backdrop(Clock::time_point now) {
    Locked l;
    State& s = l.s;
    if (!s.engine || s.paused) return false;
    for (const auto& [id, e] : s.entries)
        if (shows(e, now)) return false;
    s.paused = true;
    send(s, md::cmd::Pause{});
    return true;
}

std::unique_ptr<startup::BackdropEngine> shutdown_backdrop() {
    // Set first, so later paints return before they could start another renderer.
    quitting() = true;
    Locked l;
    if (!l.s.engine) return nullptr;
    auto engine = std::make_unique<RendererEngine>(std::move(l.s.engine));
    // Empties the handle explicitly after the move, since the rest of the code tests it; a second
    // call then returns null.
    l.s.engine = {};
    return engine;
}

bool note_backdrop_playing(std::uintptr_t player, bool playing) {
    {
        Locked l;
        // The first report of a player counts as a change, whatever it says. The stored value
        // keeps repeated signals from repainting all windows.
        auto [it, added] = l.s.players.try_emplace(player, playing);
        if (!added && it->second == playing) return false;
        it->second = playing;
    }
    redraw_later();
    return true;
}

void random_backdrop_preset() {
    md::fs::path pick;
    {
        Locked l;
        const md::PresetLibrary& lib = library_of(l.s);
        if (lib.presets.empty()) return;
        std::vector<md::fs::path> candidates;
        // The deck holds indices into lib.presets, already narrowed to the favourites or the
        // folder in use.
        for (std::size_t i : md::build_rotation_deck(lib, playlist(core::backdrop_visual_config())))
            if (i < lib.presets.size()) candidates.push_back(lib.presets[i]);
        // An empty deck, for instance without any favourites, falls back to the whole library.
        if (candidates.empty()) candidates = lib.presets;
        std::optional<std::size_t> current;
        for (std::size_t i = 0; l.s.current && i < candidates.size(); ++i)
            if (candidates[i] == *l.s.current) current = i;
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        pick = candidates[random_preset_index(nanos, candidates.size(), current)];
    }
    // Outside the block above because set_backdrop_preset takes the same lock.
    set_backdrop_preset(pick);
}

void set_backdrop_preset(const md::fs::path& preset) {
    core::BackdropVisualConfig c = core::backdrop_visual_config();
    c.preset = preset;
    core::set_backdrop_visual_config(c);
    save_backdrop_config(c);
    {
        Locked l;
        // Noted at once, before the renderer reports the load, so the settings and a following
        // random pick already see the new choice.
        l.s.current = preset;
        send(l.s, md::cmd::LoadPreset{preset, true});
    }
    redraw_later();
}

void pin_backdrop_preset(bool pin) {
    core::BackdropVisualConfig c = core::backdrop_visual_config();
    // With no preset loaded yet there is nothing to pin, and the result is the same as unpinning.
    if (pin)
        c.preset = backdrop_current_preset();
    else
        c.preset.reset();
    update_backdrop_config(std::move(c));
}

void update_backdrop_config(core::BackdropVisualConfig config) {
    core::set_backdrop_visual_config(config);
    save_backdrop_config_and_look(core::backdrop_visual_config());
    redraw_later();
}

std::optional<md::fs::path> backdrop_current_preset() {
    Locked l;
    return l.s.current;
}

std::optional<std::string> backdrop_engine_error() {
    Locked l;
    // The kept message comes first: it outlives the renderer it came from. The live status below
    // catches a failure check_engine has not met yet.
    if (l.s.error) return l.s.error;
    if (!l.s.engine) return std::nullopt;
    const auto status = md::renderer_status(l.s.engine);
    if (auto* f = std::get_if<md::StatusFailed>(&status)) return f->message;
    return std::nullopt;
}

// The finished list is never changed, only replaced, so callers can keep reading their pointer
// after the lock is released.
std::shared_ptr<const std::vector<BackdropFolder>> backdrop_folders() {
    Locked l;
    if (l.s.folders) return l.s.folders;
    const md::PresetLibrary& lib = library_of(l.s);
    std::vector<md::fs::path> dirs;
    for (const auto& p : lib.presets)
        if (p.has_parent_path()) dirs.push_back(p.parent_path());
    // unique removes only neighbouring duplicates, hence the sort.
    std::sort(dirs.begin(), dirs.end());
    dirs.erase(std::unique(dirs.begin(), dirs.end()), dirs.end());
    auto out = std::make_shared<std::vector<BackdropFolder>>();
    for (const auto& d : dirs) {
        std::string label = d.string();
        for (const auto& r : lib.roots)
            if (md::path_within(d, r)) {
                const auto rel = d.lexically_relative(r);
                // Under the root /presets, /presets/Dance/Slow is shown as Dance/Slow, and the
                // root itself, whose relative path is a dot, as presets. The first root that holds
                // the folder decides; outside all roots the full path stays.
                label = rel == "." ? r.filename().string() : rel.string();
                break;
            }
        out->push_back({d, label});
    }
    l.s.folders = out;
    return out;
}

// Returns a copy, as a reference into the library could not be used once the lock is gone.
std::vector<md::fs::path> backdrop_preset_paths() {
    Locked l;
    return library_of(l.s).presets;
}

void save_backdrop_config(const core::BackdropVisualConfig& config) {
    core::update_settings([&](core::Settings& s) { s.backdrop_visual = config; });
}

void save_backdrop_config_and_look(const core::BackdropVisualConfig& config) {
    core::update_settings([&](core::Settings& s) { core::store_backdrop_visual(s, config); });
}

void connect_backdrop_hooks() {
    settings_window::BackdropHooks h;
    h.current_preset = [] { return backdrop_current_preset(); };
    h.rotation_folders = [] {
        std::vector<settings_window::RotationFolder> out;
        for (const auto& f : *backdrop_folders())
            out.push_back({f.path.string(), f.label, "icons/folder.svg"});
        return out;
    };
    h.config_changed = [] { redraw_later(); };
    h.engine_error = [] { return backdrop_engine_error(); };
    h.has_presets = [] {
        Locked l;
        return !library_of(l.s).presets.empty();
    };
    settings_window::set_backdrop_hooks(std::move(h));
    install_backdrop_actions();
}

void install_backdrop_actions() {
    using app_actions::install_action_target;
    install_action_target("zyv::RandomMilkdropPreset",
                          [](workspace::Workspace*) { random_backdrop_preset(); });
    // Builds the action for one bool setting from a pointer to that member. Each run reads the
    // live config anew, so changes made elsewhere in between are kept.
    auto flip = [](bool core::BackdropVisualConfig::*field) {
        return [field](workspace::Workspace*) {
            core::BackdropVisualConfig c = core::backdrop_visual_config();
            c.*field = !(c.*field);
            update_backdrop_config(c);
        };
    };
    install_action_target("zyv::ToggleMilkdropHardCuts", flip(&core::BackdropVisualConfig::hard_cuts));
    install_action_target("zyv::ToggleMilkdropBackdrop", [](workspace::Workspace*) {
        core::BackdropVisualConfig c = core::backdrop_visual_config();
        c.look.enabled = !c.look.enabled;
        update_backdrop_config(c);
    });
    // Locking pins what shows now, so it comes back after a restart.
    install_action_target("zyv::ToggleMilkdropLock", [](workspace::Workspace*) {
        core::BackdropVisualConfig c = core::backdrop_visual_config();
        c.locked = !c.locked;
        // Unlocking clears the pin.
        c.preset = c.locked ? backdrop_current_preset() : std::nullopt;
        update_backdrop_config(c);
    });
}

namespace {

// Paints stop while the backdrop rests (paused, faded out), so a timer
// looks at a running renderer too.
void watch_engine() {
    // Queued for two reasons: start_engine calls this with the lock held, and the timer has to be
    // made on the application's thread.
    after_frame([] {
        // The application owns the timer; the QPointer turns null when it goes, so a later
        // application gets a timer of its own.
        static QPointer<QTimer> timer;
        if (!timer) {
            timer = new QTimer(QCoreApplication::instance());
            timer->setInterval(250);
            QObject::connect(timer, &QTimer::timeout, [] {
                {
                    // The inner block ends before rest_unseen_backdrop, which takes the lock
                    // itself.
                    Locked l;
                    check_engine(l.s);
                    if (!l.s.engine) {
                        // Nothing left to watch; the next start_engine starts the timer again.
                        timer->stop();
                        return;
                    }
                }
                rest_unseen_backdrop(Clock::now());
            });
        }
        timer->start();
    });
}

}  // namespace

BackdropProbe backdrop_probe() {
    // Taken under one lock, so the values belong to the same moment.
    Locked l;
    BackdropProbe p;
    p.engine = bool(l.s.engine);
    p.paused = l.s.paused;
    p.engine_size = l.s.engine_size;
    p.pending_size = l.s.pending_size;
    p.entries = l.s.entries.size();
    p.textures = l.s.textures.size();
    p.current = l.s.current;
    return p;
}

namespace testing {

void set_starter(std::function<md::MilkdropRenderer(md::RendererConfig)> start) {
    // start_engine reads the starter with the lock held, so it is replaced under the same lock.
    Locked l;
    starter() = std::move(start);
}

void reset() {
    Locked l;
    // Stopped before the state is overwritten, while the handle is still there. The starter set
    // above is left as it is.
    if (l.s.engine) md::stop_renderer(l.s.engine);
    l.s = State{};
    quitting() = false;
}

}  // namespace testing

}  // namespace zyv::backdrop_visual
