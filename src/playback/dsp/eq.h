#pragma once
// Ten peaking filters in series. EqShared holds the parameters as independent
// atomics: the UI thread writes them, the decode thread's EqStage reads them on
// every block without a lock.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "playback/dsp/stage.h"

namespace zyv::playback {

inline constexpr std::size_t kEqBands = 10;
inline constexpr std::array<float, kEqBands> kEqDefaultFreqs = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
inline constexpr float kEqDefaultQ = 1.4142135f;

/// Process-wide equaliser parameters, shared by reference counting.
class EqShared {
public:
    EqShared();

    void set_gain(std::size_t band, float db);  // NaN -> 0, else -12..12
    void set_freq(std::size_t band, float hz);  // NaN -> default, else 20..20000
    void set_q(std::size_t band, float q);      // NaN -> sqrt 2, else 0.2..12
    void set_enabled(bool on) { enabled_.store(on, std::memory_order_relaxed); }
    bool enabled() const { return enabled_.load(std::memory_order_relaxed); }

    float gain(std::size_t band) const;  // 0 outside 0..9
    float freq(std::size_t band) const;  // 1000 outside 0..9
    float q(std::size_t band) const;     // sqrt 2 outside 0..9

    std::vector<float> gains() const;
    std::vector<float> freqs() const;
    std::vector<float> qs() const;

    /// A preset: default shape, the given gains (sanitised); the switch stays.
    void apply_gains(std::span<const float> gains);
    void flatten();
    void reset_shape();

    /// Total response in dB at `hz` for `rate`; 0 when off or rate is 0.
    float response_db(std::uint32_t rate, float hz) const;

private:
    std::array<std::atomic<float>, kEqBands> gains_;
    std::array<std::atomic<float>, kEqBands> freqs_;
    std::array<std::atomic<float>, kEqBands> qs_;
    std::atomic<bool> enabled_{false};
};

/// A new record from saved lists; missing values take the defaults.
std::shared_ptr<EqShared> eq_from_settings(bool enabled, std::span<const float> gains, std::span<const float> freqs,
                                           std::span<const float> qs);

/// Normalised biquad coefficients (divided by a0).
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

/// The peaking filter of the Audio EQ Cookbook; identity when rate is 0 or the
/// frequency is at or above 0.45 x rate.
Biquad peaking_coefficients(std::uint32_t rate, float hz, float gain_db, float q);

/// The equaliser as the engine's first stage.
class EqStage final : public ProcessingStage {
public:
    explicit EqStage(std::shared_ptr<EqShared> shared) : shared_(std::move(shared)) {}
    void set_rate(std::uint32_t rate) override;
    void process(float* samples, std::size_t count) override;

private:
    struct Band {
        double s[4] = {0, 0, 0, 0};  // left s1, s2, right s1, s2
        Biquad c;
        float freq = 0, gain = 0, q = 0;
    };
    void clear_states();

    std::shared_ptr<EqShared> shared_;
    std::uint32_t rate_ = 0;
    std::array<Band, kEqBands> bands_{};
};

}  // namespace zyv::playback
