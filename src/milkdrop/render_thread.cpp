/*
 * Runs a MilkDrop renderer on its thread: it sets up an OpenGL context, an engine and a render
 * target, then handles the owner's commands and ticks at the frame rate. A tick feeds audio to the
 * engine, draws, reads the pixels back and publishes them through the state shared with the owner.
 * Preset switches, whether commanded or requested by the engine, go through the navigator, whose
 * hook loads the file and reports it. At process exit running loops are parked rather than torn
 * down, and an exit handler waits briefly for that.
 */
#include "milkdrop/render_thread.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <thread>

#include "base/log.h"
#include "milkdrop/context.h"
#include "milkdrop/gl.h"
#include "milkdrop/navigator.h"
#include "milkdrop/projectm/engine.h"

namespace zyv::milkdrop {

namespace {

constexpr std::string_view kLog = "zyv_milkdrop::worker";
// Failures add up until a read-back yields a frame; other outcomes leave the count alone.
constexpr std::uint32_t kMaxMapFailures = 30;
constexpr GLenum kFramebuffer = 0x8D40;

// Render threads that have entered run_render_thread and neither finished nor parked.
std::atomic<int> g_live{0};
std::atomic<bool> g_exiting{false};

// Exit handlers run in reverse order of registration, so those registered before this one run
// after it, when the render threads have parked or ended. The wait is capped at 500 ms so that a
// stuck thread cannot hold up the exit.
void exit_guard() {
    g_exiting.store(true);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (g_live.load() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void install_exit_guard() { std::atexit(exit_guard); }

// Never returns, so the RenderLoop destructor does not run and the engine and context stay as they
// are while the process exits. The count is lowered here because the decrement at the end of
// run_render_thread is not reached.
[[noreturn]] void park_for_exit() {
    g_live.fetch_sub(1);
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

std::uint64_t clock_seed() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    if (since.count() < 0) return PresetNavigator::kFallbackSeed;
    // The low bit is set because the navigator needs an odd seed: 1000 becomes 1001, 1001 stays.
    return std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()) | 1;
}

// Holds everything one render thread owns. `gl_` is declared before `target_`, which is
// constructed from it, and `context_` before both, so the context is destroyed after them.
class RenderLoop {
public:
    RenderLoop(RendererConfig config, std::shared_ptr<RendererShared> shared)
        : config_(std::move(config)), shared_(std::move(shared)), target_(gl_) {}

    // The engine and the target go first, while the context still exists. Without a context no
    // target was ever created, so there is nothing to release.
    ~RenderLoop() {
        engine_.reset();
        if (context_) target_.release();
        parked_.reset();
    }

    /// The failure message, or empty when the loop may run.
    std::string set_up();
    /// True when the owner hung up (every command handled), false when the
    /// loop stopped on a failure.
    bool run(base::Receiver<RenderCommand>& commands);

private:
    void handle(RenderCommand& c);
    /// False when the thread must stop.
    bool tick();
    void render_and_publish();
    void recycle(std::shared_ptr<const PixelBuffer> buffer);
    void publish_status();
    void on_load(const fs::path& path, bool smooth);

    RendererConfig config_;
    std::shared_ptr<RendererShared> shared_;
    std::unique_ptr<OffscreenGlContext> context_;
    GlFunctions gl_;
    RenderTarget target_;
    std::unique_ptr<projectm::Engine> engine_;
    // Empty until set_up has made the engine that its load hook calls.
    std::optional<PresetNavigator> nav_;
    std::string engine_version_, renderer_, gl_version_;
    // The buffer the next read-back fills. Publishing moves its bytes into the frame; recycle
    // refills it from a frame no longer in use.
    PixelBuffer spare_;
    // A displaced buffer somebody else still held; it is tried again at the next publish.
    std::shared_ptr<const PixelBuffer> parked_;
    std::vector<float> audio_;
    std::uint64_t cursor_ = 0;
    std::size_t chunk_ = 1;
    std::uint64_t seq_ = 0;
    std::uint32_t map_failures_ = 0;
    // At least 1, since tick divides by it.
    std::uint32_t fps_ = 1;
    bool locked_ = false, paused_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

// The order matters: GL functions need the context, the engine and target need both, and the
// navigator comes last because its first load runs on_load, which uses the engine. A failure
// returns at once and leaves what was made to the destructor.
std::string RenderLoop::set_up() {
    auto context = create_gl_context();
    if (!context) return context.error().message;
    context_ = std::move(*context);
    if (!context_->is_current()) return "the OpenGL context came up but is not current";

    auto missing = load_gl_functions(gl_, [&](const char* n) { return context_->proc_address(n); });
    if (!missing.empty()) {
        std::string names;
        for (const auto& n : missing) names += (names.empty() ? "" : ", ") + n;
        return fmt::format("the graphics driver is missing {} OpenGL entry points, starting with {}", missing.size(),
                           names);
    }
    renderer_ = gl_string(gl_, kGlRenderer);
    gl_version_ = gl_string(gl_, kGlVersion);
    base::log_info(kLog, "milkdrop engine on {} ({})", renderer_, gl_version_);

    const std::uint32_t width = clamp_render_size(config_.width), height = clamp_render_size(config_.height);
    fps_ = std::max<std::uint32_t>(1, config_.fps);
    projectm::EngineSettings settings;
    settings.width = width;
    settings.height = height;
    settings.fps = fps_;
    engine_ = projectm::Engine::create(settings);
    if (!engine_)
        return fmt::format("libprojectM needs OpenGL 3.3 and this context is {} on {}", gl_version_, renderer_);
    engine_version_ = projectm::Engine::version();
    chunk_ = std::max<std::size_t>(1, projectm::Engine::max_frames());
    // Done before the first load, so a rebuild of the engine has no preset to reload, and before
    // `config_.library` is moved into the navigator.
    if (!config_.library.textures.empty()) engine_->set_texture_paths(config_.library.textures);

    if (auto made = target_.create(width, height); !made) return made.error().message;

    cursor_ = config_.feed ? config_.feed->generation() : 0;
    nav_.emplace(std::move(config_.library), clock_seed(),
                 [this](const fs::path& p, bool smooth) { on_load(p, smooth); });
    if (config_.initial_preset) {
        nav_->load_path(*config_.initial_preset, false);
    } else {
        nav_->advance_random(false);
    }
    // With an empty deck nothing was loaded and on_load did not run, so this is what reports the
    // renderer as running.
    publish_status();
    return {};
}

// load_preset clears older failures first, so those taken here belong to this load. The navigator
// has already updated its current preset, which is what the status then shows.
void RenderLoop::on_load(const fs::path& path, bool smooth) {
    engine_->load_preset(path, smooth);
    // This engine knows at once when a file would not load: its failure goes
    // out with the Loaded event, in one batch, so an owner that stops reading
    // at Loaded still sees it.
    std::vector<PresetEvent> events{PresetLoaded{path}};
    for (auto& f : engine_->take_failures()) {
        base::log_warn(kLog, "milkdrop preset {} failed: {}", f.file, f.message);
        events.push_back(PresetFailed{f.file, f.message});
    }
    shared_->push_events(std::move(events));
    publish_status();
}

void RenderLoop::publish_status() {
    shared_->set_status(StatusRunning{engine_version_, renderer_, gl_version_, nav_ ? nav_->current_preset() : std::nullopt});
}

// Waits for a command until the next tick is due. A handled command goes straight back to waiting,
// so waiting commands are worked off before a frame is drawn. The exit flag is checked before the
// first tick and between ticks, so the thread does not park in the middle of a frame.
bool RenderLoop::run(base::Receiver<RenderCommand>& commands) {
    deadline_ = std::chrono::steady_clock::now();
    if (g_exiting.load()) park_for_exit();
    for (;;) {
        auto [status, command] = commands.recv_for(deadline_ - std::chrono::steady_clock::now());
        if (status == base::RecvStatus::Ok) {
            handle(*command);
            continue;
        }
        if (status == base::RecvStatus::Closed) return true;
        if (!tick()) return false;
        if (g_exiting.load()) park_for_exit();
    }
}

void RenderLoop::handle(RenderCommand& c) {
    std::visit(
        [&](auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, cmd::Resize>) {
                std::uint32_t w = clamp_render_size(m.width), h = clamp_render_size(m.height);
                // Compared after clamping, so a request that clamps to the present size costs
                // nothing.
                if (w == target_.width() && h == target_.height()) return;
                // The engine learns the new size only once the target has it. A failure is
                // reported as a status and does not end the loop.
                if (auto made = target_.create(w, h); made) {
                    engine_->set_window_size(w, h);
                } else {
                    shared_->set_status(StatusFailed{made.error().message});
                }
            } else if constexpr (std::is_same_v<T, cmd::LoadPreset>) {
                nav_->load_path(m.path, m.smooth);
            } else if constexpr (std::is_same_v<T, cmd::Next>) {
                nav_->next(m.smooth);
            } else if constexpr (std::is_same_v<T, cmd::Previous>) {
                nav_->previous(m.smooth);
            } else if constexpr (std::is_same_v<T, cmd::SetRotation>) {
                nav_->set_rotation(m.filter);
            } else if constexpr (std::is_same_v<T, cmd::SetLibrary>) {
                // Copied because the next line moves the library away. The textures are set before
                // a preset is started, since a new first folder rebuilds the engine; an empty list
                // leaves the folder in use.
                std::vector<fs::path> textures = m.library.textures;
                bool start = nav_->set_library(m.filter, std::move(m.library));
                if (!textures.empty()) engine_->set_texture_paths(textures);
                if (start) nav_->advance_random(false);
                publish_status();
            } else if constexpr (std::is_same_v<T, cmd::SetLocked>) {
                // Makes tick drop the engine's switch requests. Next, Previous and LoadPreset
                // still work while locked.
                locked_ = m.locked;
                engine_->set_locked(m.locked);
            } else if constexpr (std::is_same_v<T, cmd::SetPresetDuration>) {
                engine_->set_preset_duration(m.seconds);
            } else if constexpr (std::is_same_v<T, cmd::SetBeatSensitivity>) {
                // This, SetHardCuts and SetFps rebuild the engine instance, which reloads the
                // preset without on_load: no PresetLoaded goes out, and a failure is left for tick
                // to report.
                engine_->set_beat_sensitivity(m.value);
            } else if constexpr (std::is_same_v<T, cmd::SetHardCuts>) {
                engine_->set_hard_cuts(m.on);
            } else if constexpr (std::is_same_v<T, cmd::SetFps>) {
                fps_ = std::max<std::uint32_t>(1, m.fps);
                engine_->set_fps(fps_);
            } else if constexpr (std::is_same_v<T, cmd::Pause>) {
                // Only drawing and read-back stop; ticks go on taking audio and passing on
                // failures and switch requests.
                paused_ = true;
            } else if constexpr (std::is_same_v<T, cmd::Resume>) {
                paused_ = false;
            }
        },
        c);
}

bool RenderLoop::tick() {
    auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps_));
    auto now = std::chrono::steady_clock::now();
    deadline_ += period;
    // A small delay is made up, a longer one is dropped. With a 20 ms period and a tick due at
    // 100, running at 110 sets the next to 120; running at 135 finds 120 already past and sets
    // 155, so missed frames don't pile up.
    if (deadline_ < now) deadline_ = now + period;

    if (config_.feed) {
        cursor_ = config_.feed->recent_into(cursor_, audio_);
        std::size_t frames = audio_.size() / 2;
        // `at` counts stereo frames, so the sample offset is twice that. With 1200 frames and a
        // chunk of 512 the calls take 512, 512 and 176.
        for (std::size_t at = 0; at < frames; at += chunk_)
            engine_->add_pcm(audio_.data() + at * 2, std::min(chunk_, frames - at));
    }

    if (!paused_ && target_.framebuffer()) {
        gl_.Viewport(0, 0, GLsizei(target_.width()), GLsizei(target_.height()));
        // Bound for each frame because the engine draws into whatever framebuffer is bound.
        gl_.BindFramebuffer(kFramebuffer, target_.framebuffer());
        engine_->render_frame();
        ReadBack r = target_.read_back(spare_);
        if (r.outcome == ReadBack::Outcome::MapFailed) {
            // The first failure of a run is logged, the following ones pass silently, and the 30th
            // ends the loop.
            if (map_failures_++ == 0)
                base::log_warn(kLog, "milkdrop readback could not map the pixel buffer{}", r.error_suffix);
            if (map_failures_ >= kMaxMapFailures) {
                std::string message = fmt::format("{} would not map the readback buffer {} frames in a row{}",
                                                  renderer_, map_failures_, r.error_suffix);
                base::log_warn(kLog, "milkdrop engine stopped: {}", message);
                shared_->set_status(StatusFailed{message});
                return false;
            }
        } else if (r.outcome == ReadBack::Outcome::Frame) {
            map_failures_ = 0;
            render_and_publish();
        }
    }

    for (auto& f : engine_->take_failures()) {
        base::log_warn(kLog, "milkdrop preset {} failed: {}", f.file, f.message);
        shared_->push_event(PresetFailed{f.file, f.message});
    }
    // The request is taken even while locked, so it is discarded rather than carried out after
    // unlocking. Its value is the hard-cut flag, so true becomes a switch without blending.
    if (auto request = engine_->take_switch_request(); request && !locked_) nav_->advance_random(!*request);
    return true;
}

// Wraps the bytes just read back into a frame; the drawing is already done. `spare_` is reset
// after the move because recycle tests whether it is empty. The parked buffer is tried before the
// displaced one, so it gets the first chance to become the spare.
void RenderLoop::render_and_publish() {
    RenderedFrame frame;
    frame.seq = ++seq_;
    frame.pixels = std::make_shared<PixelBuffer>(std::move(spare_));
    spare_ = PixelBuffer();
    frame.width = target_.width();
    frame.height = target_.height();
    std::optional<RenderedFrame> displaced = shared_->publish(std::move(frame));
    if (parked_) recycle(std::exchange(parked_, nullptr));
    if (displaced) recycle(std::move(displaced->pixels));
}

// Taken by value, so a count of 1 means this parameter is the last owner. The const_cast is
// allowed because the buffer was created non-const. A buffer still in use is parked if the slot is
// free; otherwise this reference is simply dropped.
void RenderLoop::recycle(std::shared_ptr<const PixelBuffer> buffer) {
    if (!buffer) return;
    if (buffer.use_count() == 1) {
        // Only this thread holds it: its bytes become the next read-back's.
        if (spare_.empty()) spare_ = std::move(const_cast<PixelBuffer&>(*buffer));
        return;
    }
    if (!parked_) parked_ = std::move(buffer);
}

}  // namespace

MilkdropRenderer start_renderer_in_process(RendererConfig config) {
    return start_with(&run_render_thread, std::move(config));
}

int live_render_threads() { return g_live.load(); }

void run_render_thread(base::Receiver<RenderCommand> commands, RendererConfig config,
                       std::shared_ptr<RendererShared> shared, base::Sender<int> end) {
    run_render_thread(std::move(commands), std::move(config), std::move(shared), std::move(end), {});
}

// The inner scope destroys the loop, and with it the engine and context, before the live count
// drops and the owner's wait ends. `drained` runs only after the owner hung up, not after a
// failure, and while the loop still exists.
void run_render_thread(base::Receiver<RenderCommand> commands, RendererConfig config,
                       std::shared_ptr<RendererShared> shared, base::Sender<int> end,
                       const std::function<void()>& drained) {
    static std::once_flag guard_once;
    std::call_once(guard_once, [] { set_first_map_hook(&install_exit_guard); });
    g_live.fetch_add(1);
    {
        RenderLoop loop(std::move(config), shared);
        std::string failure = loop.set_up();
        if (!failure.empty()) {
            base::log_warn(kLog, "milkdrop engine did not start: {}", failure);
            shared->set_status(StatusFailed{failure});
        } else if (loop.run(commands) && drained) {
            drained();
        }
    }
    g_live.fetch_sub(1);
    // Dropping the sender is what the owner's end-signal wait observes.
    base::Sender<int> done = std::move(end);
}

}  // namespace zyv::milkdrop
