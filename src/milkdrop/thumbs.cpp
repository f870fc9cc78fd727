/*
 * Renders one still picture per preset and keeps the outcome: a PNG on disk, or a failure reason,
 * which for a preset that was skipped also goes into a marker file. request_thumbs replaces the
 * queue and starts detached workers. A worker takes one preset at a time, loads it in a renderer
 * fed with synthetic sound, waits out the hold and writes the newest frame. The queue, the result
 * sets and the worker counts in g_ are guarded by lock_, which workers release while they render,
 * encode and write. thumb_state answers from those sets first, then from disk.
 */
#include "milkdrop/thumbs.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/atomic_file.h"
#include "base/hash.h"
#include "base/log.h"
#include "base/thread.h"
#include "milkdrop/memory_feed.h"
#include "milkdrop/png_write.h"
#include "milkdrop/text.h"

namespace zyv::milkdrop {

namespace {

constexpr std::string_view kLog = "zyv_milkdrop::thumbs";
using Clock = std::chrono::steady_clock;

fs::path marker_path(const fs::path& png) {
    fs::path m = png;
    m.replace_extension("failed");
    return m;
}

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// A marker that can't be opened or isn't valid UTF-8 counts as none, so the preset shows as
// missing rather than failed.
std::optional<std::string> read_marker(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    if (!valid_utf8(text)) return std::nullopt;
    return text;
}

}  // namespace

// Writes 960 stereo pairs, so `out` must hold 1920 floats. The caller keeps phase and beat between
// calls, which lets one block continue where the last stopped.
void thumb_test_sound(float* out, double& phase, double& beat) {
    constexpr double kTwoPi = 6.283185307179586;
    for (int i = 0; i < 960; ++i) {
        phase = std::fmod(phase + 0.02, kTwoPi);
        // One beat lasts 24000 pairs, which is 25 calls.
        beat = std::fmod(beat + 1.0 / 24000.0, 1.0);
        // Loudest as a beat starts, then a fast decay: the envelope is 1.0 at beat 0, about 0.39
        // at beat 0.5, and nears 0.35 at the end.
        double envelope = 0.35 + 0.65 * std::pow(1.0 - beat, 4);
        float value = float(0.6 * std::sin(phase) * envelope);
        out[2 * i] = out[2 * i + 1] = value;
    }
}

// Spreads out workers that start together: 0 begins at once and 1 after 450 ms. The table repeats,
// so index 5 also waits 450 ms.
std::chrono::milliseconds PresetThumbs::start_pause(unsigned index) {
    static constexpr int kPauses[4] = {0, 450, 225, 675};
    return std::chrono::milliseconds(kPauses[index % 4]);
}

PresetThumbs::PresetThumbs(fs::path cache, std::optional<fs::path> textures, ThumbOptions options)
    : cache_(std::move(cache)), textures_(std::move(textures)), options_(std::move(options)) {}

std::shared_ptr<PresetThumbs> PresetThumbs::create(const fs::path& milkdrop_dir, ThumbOptions options) {
    std::error_code ec;
    std::optional<fs::path> textures;
    if (fs::is_directory(milkdrop_dir / "textures", ec)) textures = milkdrop_dir / "textures";
    return std::shared_ptr<PresetThumbs>(new PresetThumbs(milkdrop_dir / "thumbs", textures, std::move(options)));
}

std::shared_ptr<PresetThumbs> preset_thumbs_service(const fs::path& milkdrop_dir) {
    // Built on the first call only; a later call with another directory still gets this one.
    static std::shared_ptr<PresetThumbs> service = PresetThumbs::create(milkdrop_dir);
    return service;
}

fs::path PresetThumbs::png_path(const fs::path& preset) const {
    // The name comes from the preset's path, not its contents, so the same path leads to the same
    // file in a later run.
    std::uint64_t h = base::fnv1a64(utf8_lossy(preset.native()));
    return cache_ / fmt::format("{:016x}.png", h);
}

unsigned PresetThumbs::running() const {
    std::lock_guard l(lock_);
    return g_.running;
}
unsigned PresetThumbs::spawned() const {
    std::lock_guard l(lock_);
    return g_.spawned;
}
std::size_t PresetThumbs::queued() const {
    std::lock_guard l(lock_);
    return g_.queue.size();
}

unsigned PresetThumbs::worker_cap() const {
    // A cap of 0 means one worker per usable CPU within 1 to 8, so 16 CPUs give 8.
    if (options_.cap) return options_.cap;
    return std::clamp(base::usable_cpu_count(), 1u, 8u);
}

ThumbState PresetThumbs::thumb_state(const fs::path& preset) {
    std::lock_guard l(lock_);
    // A remembered failure outranks a PNG, while on disk the PNG is looked for before the marker.
    // What is found on disk is remembered, so the next call needs no file access.
    if (auto it = g_.failed.find(preset); it != g_.failed.end()) return ThumbFailed{it->second};
    fs::path png = png_path(preset);
    if (g_.ready.contains(preset)) return ThumbReady{png};
    if (is_file(png)) {
        g_.ready.insert(preset);
        return ThumbReady{png};
    }
    if (auto reason = read_marker(marker_path(png))) {
        g_.failed.emplace(preset, *reason);
        return ThumbFailed{*reason};
    }
    return ThumbMissing{};
}

// The new list replaces the old one: presets still waiting and not named again are dropped, while
// those in progress carry on. At most two workers are running as a result of this call; further
// ones are added by worker() when the measured frame rate allows.
void PresetThumbs::request_thumbs(std::vector<fs::path> presets) {
    std::unique_lock l(lock_);
    std::deque<fs::path> queue;
    for (auto& p : presets) {
        if (g_.ready.contains(p) || g_.failed.contains(p) || g_.in_progress.contains(p)) continue;
        if (is_file(png_path(p))) continue;
        queue.push_back(std::move(p));
    }
    g_.queue = std::move(queue);
    // An empty list just cancels what was waiting.
    if (g_.queue.empty()) return;
    while (g_.running < std::min<std::size_t>(g_.queue.size(), 2)) start_worker(l);
    wake_.notify_all();
}

void PresetThumbs::forget_thumb_failure(const fs::path& preset) {
    std::lock_guard l(lock_);
    // Memory and marker must both go, or thumb_state would read the reason back from disk. Nothing
    // is queued here; the preset needs a new request.
    g_.failed.erase(preset);
    std::error_code ec;
    fs::remove(marker_path(png_path(preset)), ec);
}

// The unused lock parameter shows that the caller must hold lock_, since the counts in g_ change
// here.
void PresetThumbs::start_worker(std::unique_lock<std::mutex>&) {
    unsigned index = g_.spawned;
    try {
        // The captured pointer keeps the service alive for as long as the detached thread runs.
        std::thread t([self = shared_from_this(), index] {
            base::set_current_thread_name("milkdrop-thumbs");
            self->worker(index);
        });
        base::set_thread_name(t.native_handle(), "milkdrop-thumbs");
        t.detach();
        // Counted after the thread exists, yet in time: the worker lowers this under lock_, which
        // the caller still holds.
        ++g_.running;
        ++g_.spawned;
    } catch (const std::system_error&) {
        // The queue stays for a later request or a running worker.
    }
}

void PresetThumbs::worker(unsigned index) {
    std::error_code ec;
    fs::create_directories(cache_, ec);
    if (ec) {
        base::log_warn(kLog, "milkdrop thumbnails: can't create {}: {}", cache_.string(), ec.message());
        std::lock_guard l(lock_);
        --g_.running;
        // Without the cache directory no picture can be stored, so the queue is dropped; its
        // presets are not marked as failed.
        g_.queue.clear();
        return;
    }
    std::this_thread::sleep_for(start_pause(index));

    std::shared_ptr<MemoryFeed> feed;
    MilkdropRenderer renderer;
    double phase = 0, beat = 0;
    std::vector<float> block(1920);
    auto push_sound = [&] {
        thumb_test_sound(block.data(), phase, beat);
        feed->push(block);
    };

    for (;;) {
        fs::path preset;
        {
            std::unique_lock l(lock_);
            while (g_.queue.empty()) {
                if (!wake_.wait_for(l, options_.idle, [&] { return !g_.queue.empty(); })) {
                    // Lowered under the same lock as the queue check. A request therefore either
                    // finds this worker waiting and wakes it, or sees the lower count and starts
                    // another.
                    --g_.running;
                    return;
                }
            }
            preset = std::move(g_.queue.front());
            g_.queue.pop_front();
            // Keeps request_thumbs from queueing this preset again while it is being rendered.
            g_.in_progress.insert(preset);
        }

        // Built for the first preset and then reused; it is empty again only after a renderer
        // failure.
        if (!renderer) {
            feed = std::make_shared<MemoryFeed>();
            RendererConfig config;
            config.library = scan_preset_library({}, textures_);
            config.feed = feed;
            config.fps = 120;
            config.width = kWidth;
            config.height = kHeight;
            renderer = options_.start_renderer ? options_.start_renderer(std::move(config))
                                               : start_renderer(std::move(config));
            // Commands are handled in order, so the lock is in place before the first LoadPreset.
            send_render_command(renderer, cmd::SetLocked{true});
            auto deadline = Clock::now() + options_.start_timeout;
            std::string message;
            for (;;) {
                RendererStatus s = renderer_status(renderer);
                if (std::holds_alternative<StatusRunning>(s)) break;
                if (auto* f = std::get_if<StatusFailed>(&s)) {
                    message = f->message;
                    break;
                }
                if (Clock::now() >= deadline) {
                    message = "the engine never came up";
                    break;
                }
                std::this_thread::sleep_for(options_.step);
            }
            // A renderer that never ran says nothing about one preset, so the whole queue fails
            // with this message. It is kept in memory only: no marker is written, and a later run
            // can try again.
            if (!message.empty()) {
                // Released before lock_ is taken, as dropping the last handle can wait up to 400
                // ms.
                renderer = MilkdropRenderer();
                feed.reset();
                base::log_warn(kLog, "milkdrop thumbnails: {}", message);
                std::lock_guard l(lock_);
                for (auto& q : g_.queue) g_.failed.insert_or_assign(q, message);
                g_.failed.insert_or_assign(preset, message);
                g_.queue.clear();
                g_.in_progress.erase(preset);
                --g_.running;
                return;
            }
        }

        // A renderer that fails later (its host died on a preset) takes down
        // only the preset in hand; the next one gets a new renderer.
        auto renderer_failure = [&]() -> std::optional<std::string> {
            RendererStatus s = renderer_status(renderer);
            if (auto* f = std::get_if<StatusFailed>(&s)) return f->message;
            return std::nullopt;
        };
        std::optional<std::string> skip;
        // Throws away events left from earlier presets, so the loop below reads only what arrives
        // from here on.
        take_preset_events(renderer);
        send_render_command(renderer, cmd::LoadPreset{preset, false});
        auto deadline = Clock::now() + options_.load_timeout;
        bool loaded = false;
        while (!loaded && !skip) {
            push_sound();
            // The whole batch: a failure right behind its Loaded event counts.
            for (auto& e : take_preset_events(renderer)) {
                // Events are matched by path, so one about another preset neither ends the wait
                // nor fails this one.
                if (auto* l = std::get_if<PresetLoaded>(&e); l && l->path == preset) loaded = true;
                if (auto* f = std::get_if<PresetFailed>(&e); f && fs::path(f->path) == preset) {
                    skip = f->message;
                    break;
                }
            }
            if (loaded || skip) break;
            if (auto failure = renderer_failure()) skip = *failure;
            else if (Clock::now() >= deadline) skip = "took too long to compile";
            else std::this_thread::sleep_for(options_.step);
        }

        std::optional<RenderedFrame> frame;
        std::uint64_t frames = 0;
        if (!skip) {
            auto before = latest_frame(renderer, 0);
            // Baseline for the frame count: if the newest frame is 40 now and 90 after the hold,
            // this preset counts 50.
            std::uint64_t noted = before ? before->seq : 0;
            auto until = Clock::now() + options_.hold;
            while (Clock::now() < until) {
                push_sound();
                std::this_thread::sleep_for(options_.step);
            }
            // A busy machine can take longer than the hold for a first frame;
            // "rendered no frame" is kept on disk for good, so it is given
            // only once the renderer has had as long as a load may take.
            const auto no_frame_by = Clock::now() + options_.load_timeout;
            while (!latest_frame(renderer, 0) && !renderer_failure() && Clock::now() < no_frame_by) {
                push_sound();
                std::this_thread::sleep_for(options_.step);
            }
            // Tested before the frame is fetched, so a renderer that died is reported as failed
            // even when it left a frame behind.
            if (auto failure = renderer_failure()) skip = *failure;
            else if (!(frame = latest_frame(renderer, 0))) skip = "rendered no frame";
            else frames = frame->seq > noted ? frame->seq - noted : 0;
        }

        if (skip) {
            base::log_debug(kLog, "milkdrop thumbnails: {} skipped: {}", preset.string(), *skip);
            fs::path png = png_path(preset);
            fs::path marker = marker_path(png);
            fs::path temp = marker;
            temp += ".part";
            (void)base::write_file_atomic(marker, temp, *skip);
            // A dead renderer is dropped here, outside lock_, and the next preset builds a new
            // one. After an ordinary load failure the renderer is kept.
            if (renderer_failure()) {
                renderer = MilkdropRenderer();
                feed.reset();
            }
            std::lock_guard l(lock_);
            g_.in_progress.erase(preset);
            g_.failed.insert_or_assign(preset, *skip);
            ++revision_;
            continue;
        }

        fs::path png = png_path(preset);
        fs::path part = png;
        part.replace_extension("png.part");
        base::Result<> written;
        auto encoded = encode_opaque_png(*frame->pixels, frame->width, frame->height);
        if (!encoded) {
            written = base::fail(encoded.error().message);
        } else {
            written = base::write_file_atomic(png, part, *encoded);
        }
        // Taken only after encoding and writing, so a preset enters the ready set once its file is
        // in place.
        std::unique_lock l(lock_);
        g_.in_progress.erase(preset);
        if (!written) {
            l.unlock();
            base::log_warn(kLog, "milkdrop thumbnails: can't write {}: {}", png.string(), written.error().message);
            l.lock();
            // A failed write is remembered for this run only; unlike a skipped preset it leaves no
            // marker.
            g_.failed.insert_or_assign(preset, written.error().message);
            continue;
        }
        g_.ready.insert(preset);
        // A running average shared by all workers. The first result counts in full, later ones by
        // 0.4: 50 and then 30 frames give 0.4 * 30 + 0.6 * 50 = 42.
        g_.frames_per_hold =
            g_.completed == 0 ? double(frames) : 0.4 * double(frames) + 0.6 * g_.frames_per_hold;
        ++g_.completed;
        // Each finished picture adds at most one worker, and only with two completed, more presets
        // queued than workers running, and room under the cap. An average of 42 passes the
        // threshold of 36; a next result of 20 frames brings it to 33.2, and no more are added.
        // Workers already running stay until they idle out or fail to start a renderer.
        if (g_.completed >= 2 && g_.running < g_.queue.size() && g_.frames_per_hold >= 36 &&
            g_.running < worker_cap()) {
            base::log_debug(kLog, "milkdrop thumbnails: {:.0f} frames per hold with {} workers, adding one",
                            g_.frames_per_hold, g_.running);
            start_worker(l);
        }
        ++revision_;
    }
}

}  // namespace zyv::milkdrop
