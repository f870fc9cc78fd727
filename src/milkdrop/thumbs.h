#pragma once
// Preset thumbnails, made by really running each preset: a worker starts a
// renderer of its own at 256 x 144, feeds it a synthetic beat, loads the
// preset, lets it play 0.9 s and keeps the last frame as a PNG in the cache
// folder. Presets that cannot be pictured are remembered in memory and with a
// marker file. One generator per process; the interface is called on the UI
// thread, workers are detached threads "milkdrop-thumbs".

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "milkdrop/renderer.h"

namespace zyv::milkdrop {

struct ThumbReady {
    fs::path png;
    bool operator==(const ThumbReady&) const = default;
};
struct ThumbMissing {
    bool operator==(const ThumbMissing&) const = default;
};
struct ThumbFailed {
    std::string reason;
    bool operator==(const ThumbFailed&) const = default;
};
using ThumbState = std::variant<ThumbReady, ThumbMissing, ThumbFailed>;

class PresetThumbService {
public:
    virtual ~PresetThumbService() = default;
    /// From memory first, then from disk (remembering what it found there).
    virtual ThumbState thumb_state(const fs::path& preset) = 0;
    /// Replaces the queue with those of `presets` that still need a picture
    /// and makes sure workers run.
    virtual void request_thumbs(std::vector<fs::path> presets) = 0;
    /// Grows after every thumbnail written and every preset skipped.
    virtual std::uint64_t thumbs_revision() = 0;
    /// Forgets a remembered failure and deletes its marker; does not queue.
    virtual void forget_thumb_failure(const fs::path& preset) = 0;
};

/// Timings and the renderer a worker starts; the defaults are the product's.
struct ThumbOptions {
    std::function<MilkdropRenderer(RendererConfig)> start_renderer;  // empty: the host renderer
    std::chrono::milliseconds idle{30000};
    std::chrono::milliseconds start_timeout{20000};
    std::chrono::milliseconds load_timeout{6000};
    std::chrono::milliseconds hold{900};
    std::chrono::milliseconds step{20};
    /// Most workers at once: 0 means the usable processors, at most 8.
    unsigned cap = 0;
};

class PresetThumbs final : public PresetThumbService, public std::enable_shared_from_this<PresetThumbs> {
public:
    static constexpr std::uint32_t kWidth = 256, kHeight = 144;

    static std::shared_ptr<PresetThumbs> create(const fs::path& milkdrop_dir, ThumbOptions options = {});

    ThumbState thumb_state(const fs::path& preset) override;
    void request_thumbs(std::vector<fs::path> presets) override;
    std::uint64_t thumbs_revision() override { return revision_.load(); }
    void forget_thumb_failure(const fs::path& preset) override;

    const fs::path& cache_dir() const { return cache_; }
    /// "<16 hex digits of the path's FNV-1a>.png" in the cache folder.
    fs::path png_path(const fs::path& preset) const;
    unsigned running() const;
    unsigned spawned() const;
    std::size_t queued() const;

    /// The pause before a worker's first preset, by its index.
    static std::chrono::milliseconds start_pause(unsigned index);

private:
    struct Guarded {
        std::deque<fs::path> queue;
        std::set<fs::path> in_progress, ready;
        std::map<fs::path, std::string> failed;
        unsigned running = 0, spawned = 0;
        double frames_per_hold = 0;
        std::uint64_t completed = 0;
    };

    PresetThumbs(fs::path cache, std::optional<fs::path> textures, ThumbOptions options);
    void start_worker(std::unique_lock<std::mutex>& held);
    void worker(unsigned index);
    unsigned worker_cap() const;

    const fs::path cache_;
    const std::optional<fs::path> textures_;
    const ThumbOptions options_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    Guarded g_;
    std::atomic<std::uint64_t> revision_{0};
};

/// The process-wide generator; the first call creates it for `milkdrop_dir`.
std::shared_ptr<PresetThumbs> preset_thumbs_service(const fs::path& milkdrop_dir);

/// One block of the workers' test sound: 960 stereo frames of a 152.8 Hz tone
/// swelling twice a second. `phase` and `beat` run on across blocks.
void thumb_test_sound(float* out1920, double& phase, double& beat);

}  // namespace zyv::milkdrop
