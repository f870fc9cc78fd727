#pragma once
// The virtualizer's control block, its background build thread and the
// engine stage that renders through the built convolution. The UI thread
// drives the controls, the decode thread runs the stage, and at most one
// "zyv-convolver-build" thread builds new states; the stage only ever
// try-locks the hand-over slot, so the audio path never waits for a build.

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>

#include "playback/dsp/convolution.h"
#include "playback/dsp/stage.h"

namespace zyv::playback {

class ConvolverShared : public std::enable_shared_from_this<ConvolverShared> {
public:
    ConvolverShared();

    bool virtualizer_enabled() const { return enabled_.load(); }
    void set_virtualizer_enabled(bool on) { enabled_.store(on); }
    bool virtualizer_surround() const { return mode_.load() == std::uint8_t(ConvolverMode::Surround71); }
    void set_virtualizer_mode(ConvolverMode mode);
    float virtualizer_mix() const { return wet_.load(); }
    void set_virtualizer_mix(float wet);
    float virtualizer_gain_db() const { return gain_db_.load(); }
    void set_virtualizer_gain_db(float db);
    float virtualizer_width() const { return width_.load(); }
    void set_virtualizer_width(float width);
    float virtualizer_crossfeed() const { return crossfeed_.load(); }
    void set_virtualizer_crossfeed(float amount);
    float speaker_trim(std::size_t i) const { return i < 7 ? trims_db_[i].load() : 0.0f; }
    void set_speaker_trim(std::size_t i, float db);

    std::shared_ptr<const ImpulseResponse> active_virtualizer() const;
    /// Makes `ir` the response (none clears it) and builds in the background.
    void install_virtualizer(std::optional<ImpulseResponse> ir);
    void request_virtualizer_build();

    /// True while a build thread runs (for tests and shutdown).
    bool building() const { return building_.load(); }
    std::uint64_t generation() const { return generation_.load(); }

private:
    friend class ConvolverStage;
    friend std::shared_ptr<ConvolverShared> new_convolver_shared(bool, ConvolverMode, std::span<const float>,
                                                                 std::optional<ImpulseResponse>, float, float, float,
                                                                 float);
    struct Built {
        std::optional<ConvolutionState> state;  // none: the profile was cleared
        std::uint64_t generation = 0;
        std::uint32_t rate = 0;
        bool surround = false;
    };
    void worker();

    std::shared_ptr<const fftw::RealFft> fft_;
    mutable std::shared_mutex profile_mutex_;
    std::shared_ptr<const ImpulseResponse> profile_;
    std::atomic<std::uint64_t> generation_{0};
    std::mutex slot_mutex_;
    std::optional<Built> slot_;
    std::atomic<float> wet_{1}, gain_db_{0}, width_{1}, crossfeed_{0};
    std::array<std::atomic<float>, 7> trims_db_{};
    std::atomic<std::uint32_t> rate_{0};
    std::atomic<bool> enabled_{false};
    std::atomic<std::uint8_t> mode_{0};
    std::atomic<bool> rebuild_requested_{false};
    std::atomic<bool> building_{false};
};

/// The control block, with values clamped; the transforms are planned here.
std::shared_ptr<ConvolverShared> new_convolver_shared(bool enabled, ConvolverMode mode,
                                                      std::span<const float> trims_db,
                                                      std::optional<ImpulseResponse> ir, float wet, float gain_db,
                                                      float width, float crossfeed);

/// The engine's second stage.
class ConvolverStage final : public ProcessingStage {
public:
    explicit ConvolverStage(std::shared_ptr<ConvolverShared> shared);
    void set_rate(std::uint32_t rate) override;
    void process(float* samples, std::size_t count) override;
    /// Whether a convolution state is in use (for tests).
    bool has_state() const { return state_.has_value(); }

private:
    std::optional<ConvolutionState> state_;
    CrossfeedState crossfeed_;
    std::shared_ptr<ConvolverShared> shared_;
    std::optional<std::uint64_t> generation_;
    std::uint32_t rate_ = 0;
    bool surround_ = false;
};

std::unique_ptr<ConvolverStage> new_convolver_stage(std::shared_ptr<ConvolverShared> shared);

}  // namespace zyv::playback
