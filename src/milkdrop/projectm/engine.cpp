#include "milkdrop/projectm/engine.h"

#include <libprojectM/projectM.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "milkdrop/text.h"

#ifndef ZYV_PROJECTM_DATADIR
#define ZYV_PROJECTM_DATADIR ""
#endif
#ifndef ZYV_PROJECTM_VERSION
#define ZYV_PROJECTM_VERSION "unknown"
#endif

// The library's preset base, whose header it does not install: only its
// virtual destructor is used here (the first entry of its vtable), so that its
// presets can be deleted while the factory they return their outputs to still
// exists.
class Pipeline;
class BeatDetect;
class PipelineContext;
class Preset {
public:
    virtual ~Preset();
    virtual Pipeline& pipeline() = 0;
    virtual void Render(const BeatDetect& music, const PipelineContext& context) = 0;
};

namespace zyv::milkdrop::projectm {

namespace {

// Names a private member of the library's class: access is not checked in an
// explicit instantiation, and the friend function hands the pointer out.
template <typename Tag, typename Tag::type Member>
struct Expose {
    friend typename Tag::type member(Tag) { return Member; }
};
struct ActivePreset {
    using type = std::unique_ptr<::Preset> projectM::*;
    friend type member(ActivePreset);
};
struct BlendingPreset {
    using type = std::unique_ptr<::Preset> projectM::*;
    friend type member(BlendingPreset);
};
template struct Expose<ActivePreset, &projectM::m_activePreset>;
template struct Expose<BlendingPreset, &projectM::m_activePreset2>;

// The library keeps its background worker, its parser and its expression
// tables in process-wide variables, so two instances alive at once share
// them; an engine holds this for its whole life and a second one waits.
std::mutex g_one_engine;

constexpr const char* kNoReason = "libprojectM did not say why";
// The library prints its reason and keeps only a flag; this is what the
// owner sees instead.
constexpr const char* kLoadFailed = "libprojectM could not load this preset";
}  // namespace

struct Engine::Instance final : projectM {
    Instance(const Settings& s) : projectM(s, FLAG_DISABLE_PLAYLIST_LOAD) {}
    // The library's destructor frees its preset factory before its two preset
    // members, whose destructors then write into the freed factory (heap
    // corruption). Deleting them first, here, while everything they point to
    // is alive, leaves the library nothing to release late. Its worker thread
    // is idle: renderFrame waits for it before returning.
    ~Instance() override {
        (this->*member(BlendingPreset{})).reset();
        (this->*member(ActivePreset{})).reset();
    }

    void presetSwitchedEvent(bool hard_cut, std::size_t) const override {
        // Our own selectPreset reports too; only the library's own switches
        // (its duration ran out, a beat asked for a hard cut) are requests.
        if (!loading) request = hard_cut;
    }
    void presetSwitchFailedEvent(bool, unsigned int, const std::string& message) const override {
        // With a one-entry playlist the library retries the broken file on
        // its own; the owner hears of it once a load.
        if (reported) return;
        reported = true;
        failures.push_back({current_file, message.empty() ? kNoReason : utf8_lossy(message)});
    }

    bool loading = false;
    std::string current_file;
    mutable bool reported = false;
    mutable std::optional<bool> request;
    mutable std::vector<FailedSwitch> failures;
};

namespace {

projectM::Settings to_settings(const EngineSettings& e, const std::string& texture_folder) {
    projectM::Settings s;
    s.windowWidth = int(e.width);
    s.windowHeight = int(e.height);
    s.fps = int(std::max<std::uint32_t>(1, e.fps));
    // This version looks for textures beside its preset folder and in its
    // data folder; the first texture folder of the library stands in as the
    // preset folder (no presets are loaded from it: playlists are off). An
    // empty one makes its whole texture scan fail, so without a texture
    // folder it is the data folder's presets, which it scans anyway.
    s.datadir = ZYV_PROJECTM_DATADIR;
    s.presetURL = !texture_folder.empty() ? texture_folder
                  : !s.datadir.empty()    ? s.datadir + "/presets"
                                          : std::string(".");
    s.presetDuration = std::max(1, int(std::lround(e.preset_duration)));
    s.smoothPresetDuration = std::min(5, s.presetDuration);
    s.beatSensitivity = e.beat_sensitivity;
    s.hardcutEnabled = e.hard_cuts;
    s.aspectCorrection = true;
    s.shuffleEnabled = false;
    return s;
}

}  // namespace

std::unique_ptr<Engine> Engine::create(const EngineSettings& settings) {
    std::unique_ptr<Engine> e(new Engine);
    e->settings_ = settings;
    e->one_engine_ = std::unique_lock(g_one_engine);
    try {
        e->instance_ = std::make_unique<Instance>(to_settings(settings, {}));
    } catch (...) {
        return nullptr;
    }
    return e;
}

Engine::~Engine() { instance_.reset(); }

std::string Engine::version() { return ZYV_PROJECTM_VERSION; }

std::size_t Engine::max_frames() { return std::size_t(std::max(1, PCM::maxsamples)); }

void Engine::rebuild() {
    instance_.reset();
    instance_ = std::make_unique<Instance>(to_settings(settings_, texture_folder_));
    instance_->setPresetLock(locked_);
    if (current_) load_preset(*current_, false);
}

void Engine::set_window_size(std::uint32_t width, std::uint32_t height) {
    settings_.width = width;
    settings_.height = height;
    instance_->projectM_resetGL(int(width), int(height));
}

void Engine::set_fps(std::uint32_t fps) {
    settings_.fps = std::max<std::uint32_t>(1, fps);
    rebuild();
}

void Engine::set_preset_duration(double seconds) {
    settings_.preset_duration = seconds;
    instance_->changePresetDuration(std::max(1, int(std::lround(seconds))));
}

void Engine::set_beat_sensitivity(float value) {
    settings_.beat_sensitivity = value;
    rebuild();
}

void Engine::set_hard_cuts(bool on) {
    settings_.hard_cuts = on;
    rebuild();
}

void Engine::set_locked(bool locked) {
    locked_ = locked;
    instance_->setPresetLock(locked);
}

void Engine::set_texture_paths(const std::vector<std::filesystem::path>& folders) {
    std::string first = folders.empty() ? std::string() : folders.front().string();
    if (first == texture_folder_) return;
    texture_folder_ = first;
    rebuild();
}

void Engine::load_preset(const std::filesystem::path& path, bool smooth) {
    current_ = path;
    Instance& pm = *instance_;
    pm.loading = true;
    pm.reported = false;
    pm.failures.clear();
    pm.current_file = utf8_lossy(path.string());
    pm.clearPlaylist();
    RatingList ratings{3, 3};
    pm.addPresetURL(path.string(), path.filename().string(), ratings);
    pm.selectPreset(0, !smooth);
    pm.loading = false;
    if (pm.getErrorLoadingCurrentPreset()) {
        // Its own callback speaks of a "fake error" here; the flag is the
        // real answer.
        pm.failures.clear();
        pm.failures.push_back({pm.current_file, kLoadFailed});
        pm.reported = true;
    }
}

void Engine::add_pcm(const float* interleaved, std::size_t frames) {
    // The 3.1 call counts interleaved values, not frames.
    instance_->pcm()->addPCMfloat_2ch(interleaved, int(frames * 2));
}

void Engine::render_frame() { instance_->renderFrame(); }

std::vector<FailedSwitch> Engine::take_failures() { return std::exchange(instance_->failures, {}); }

std::optional<bool> Engine::take_switch_request() { return std::exchange(instance_->request, std::nullopt); }

}  // namespace zyv::milkdrop::projectm
