#pragma once
// The one binding to libprojectM (the distribution's 3.1 C++ class). A load is
// a one-entry playlist selected with a hard cut unless blending; the library
// switches presets by itself, so its "switched" callback outside our own
// loads is the switch request, and its failure callback (or the error flag it
// leaves after a load) a failed preset. Frame rate, beat sensitivity and hard
// cuts exist only in its construction settings: changing one rebuilds the
// instance on the current preset. Render thread only, its GL context current.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zyv::milkdrop::projectm {

struct EngineSettings {
    std::uint32_t width = 512, height = 512;
    std::uint32_t fps = 60;
    double preset_duration = 30.0;  // seconds; the library counts whole seconds
    float beat_sensitivity = 1.0f;
    bool hard_cuts = true;
};

struct FailedSwitch {
    std::string file;
    std::string message;
};

class Engine {
public:
    /// Null when the library could not set itself up on the current context.
    static std::unique_ptr<Engine> create(const EngineSettings& settings);
    ~Engine();

    /// The library's version as its package states it.
    static std::string version();
    /// Most stereo frames one add_pcm call takes.
    static std::size_t max_frames();

    void set_window_size(std::uint32_t width, std::uint32_t height);
    void set_fps(std::uint32_t fps);
    void set_preset_duration(double seconds);
    void set_beat_sensitivity(float value);
    void set_hard_cuts(bool on);
    void set_locked(bool locked);
    /// This library version takes one texture folder, at construction: the
    /// first folder is used and a change rebuilds the instance.
    void set_texture_paths(const std::vector<std::filesystem::path>& folders);
    void load_preset(const std::filesystem::path& path, bool smooth);
    /// Interleaved stereo, `frames` frames (at most max_frames()).
    void add_pcm(const float* interleaved, std::size_t frames);
    /// Draws one frame into the bound framebuffer (this version draws into
    /// whatever is bound rather than taking a framebuffer name).
    void render_frame();

    /// Switches that failed since the last call, in order.
    std::vector<FailedSwitch> take_failures();
    /// The library's pending switch request (its hard-cut flag), cleared.
    std::optional<bool> take_switch_request();

private:
    struct Instance;
    Engine() = default;
    void rebuild();
    EngineSettings settings_;
    bool locked_ = false;
    std::optional<std::filesystem::path> current_;
    std::string texture_folder_;
    std::unique_ptr<Instance> instance_;
    // Held from creation to destruction: one engine per process (the
    // library's worker and parser state is process-wide).
    std::unique_lock<std::mutex> one_engine_;
};

}  // namespace zyv::milkdrop::projectm
