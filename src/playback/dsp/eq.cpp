/*
 * Holds equaliser settings that one thread may change while another filters audio with them, and
 * applies them to interleaved stereo blocks as a chain of peaking biquads. Setters replace NaN and
 * clamp before storing, so the filter side reads finite values in fixed ranges. The stage
 * remembers which settings its coefficients came from and rebuilds a band only when the shared
 * values differ. Processing has no effect until a non-zero rate is set. The reported response uses
 * the same coefficient function as the audio path.
 */
#include "playback/dsp/eq.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace zyv::playback {

namespace {
float sane_gain(float db) { return std::isnan(db) ? 0.0f : std::clamp(db, -12.0f, 12.0f); }
// The default table is indexed unchecked, so callers must test band against kEqBands first, as
// set_freq does.
float sane_freq(std::size_t band, float hz) {
    return std::isnan(hz) ? kEqDefaultFreqs[band] : std::clamp(hz, 20.0f, 20000.0f);
}
float sane_q(float q) { return std::isnan(q) ? kEqDefaultQ : std::clamp(q, 0.2f, 12.0f); }
constexpr auto relaxed = std::memory_order_relaxed;
}  // namespace

EqShared::EqShared() {
    for (std::size_t i = 0; i < kEqBands; ++i) {
        gains_[i].store(0, relaxed);
        freqs_[i].store(kEqDefaultFreqs[i], relaxed);
        qs_[i].store(kEqDefaultQ, relaxed);
    }
}

void EqShared::set_gain(std::size_t band, float db) {
    if (band < kEqBands) gains_[band].store(sane_gain(db), relaxed);
}
void EqShared::set_freq(std::size_t band, float hz) {
    if (band < kEqBands) freqs_[band].store(sane_freq(band, hz), relaxed);
}
void EqShared::set_q(std::size_t band, float q) {
    if (band < kEqBands) qs_[band].store(sane_q(q), relaxed);
}
float EqShared::gain(std::size_t band) const { return band < kEqBands ? gains_[band].load(relaxed) : 0.0f; }
float EqShared::freq(std::size_t band) const { return band < kEqBands ? freqs_[band].load(relaxed) : 1000.0f; }
float EqShared::q(std::size_t band) const { return band < kEqBands ? qs_[band].load(relaxed) : kEqDefaultQ; }

std::vector<float> EqShared::gains() const {
    std::vector<float> v;
    for (std::size_t i = 0; i < kEqBands; ++i) v.push_back(gain(i));
    return v;
}
std::vector<float> EqShared::freqs() const {
    std::vector<float> v;
    for (std::size_t i = 0; i < kEqBands; ++i) v.push_back(freq(i));
    return v;
}
std::vector<float> EqShared::qs() const {
    std::vector<float> v;
    for (std::size_t i = 0; i < kEqBands; ++i) v.push_back(q(i));
    return v;
}

// A list shorter than ten leaves the remaining bands at 0 dB. The stores are independent, so a
// block processed meanwhile can use a mix of old and new values.
void EqShared::apply_gains(std::span<const float> gains) {
    reset_shape();
    for (std::size_t i = 0; i < kEqBands; ++i) set_gain(i, i < gains.size() ? gains[i] : 0.0f);
}
void EqShared::flatten() {
    for (auto& g : gains_) g.store(0, relaxed);
}
void EqShared::reset_shape() {
    for (std::size_t i = 0; i < kEqBands; ++i) {
        freqs_[i].store(kEqDefaultFreqs[i], relaxed);
        qs_[i].store(kEqDefaultQ, relaxed);
    }
}

std::shared_ptr<EqShared> eq_from_settings(bool enabled, std::span<const float> gains, std::span<const float> freqs,
                                           std::span<const float> qs) {
    auto eq = std::make_shared<EqShared>();
    for (std::size_t i = 0; i < kEqBands; ++i) {
        eq->set_gain(i, i < gains.size() ? gains[i] : 0.0f);
        eq->set_freq(i, i < freqs.size() ? freqs[i] : kEqDefaultFreqs[i]);
        eq->set_q(i, i < qs.size() ? qs[i] : kEqDefaultQ);
    }
    eq->set_enabled(enabled);
    return eq;
}

Biquad peaking_coefficients(std::uint32_t rate, float hz, float gain_db, float q) {
    Biquad c;
    // Too close to half the rate the default pass-through is returned: at 32000 Hz the limit is
    // 14400 Hz, so a 16000 Hz band does nothing.
    if (rate == 0 || double(hz) >= 0.45 * double(rate)) return c;
    // The gain at the centre frequency is a squared: 12 dB gives a of about 1.995 and a centre
    // gain of about 3.98. At 0 dB a is 1, numerator and denominator are equal and the band is
    // neutral.
    double a = std::pow(10.0, double(gain_db) / 40.0);
    double w0 = 2.0 * M_PI * double(hz) / double(rate);
    double two_q = std::isnan(q) ? 2.8284271 : 2.0 * std::clamp(double(q), 0.2, 12.0);
    double alpha = std::sin(w0) / two_q;
    double a0 = 1.0 + alpha / a;
    c.b0 = (1.0 + alpha * a) / a0;
    c.b1 = -2.0 * std::cos(w0) / a0;
    c.a1 = c.b1;
    c.b2 = (1.0 - alpha * a) / a0;
    c.a2 = (1.0 - alpha / a) / a0;
    return c;
}

float EqShared::response_db(std::uint32_t rate, float hz) const {
    if (!enabled() || rate == 0) return 0.0f;
    float total = 0.0f;
    double w = 2.0 * M_PI * double(hz) / double(rate);
    std::complex<double> z1 = std::polar(1.0, -w), z2 = std::polar(1.0, -2.0 * w);
    for (std::size_t i = 0; i < kEqBands; ++i) {
        Biquad c = peaking_coefficients(rate, freq(i), gain(i), q(i));
        // std::norm is the squared magnitude, so the dB factor below is 10, not 20. Bands in
        // series multiply their gains, so their dB values add.
        double num = std::norm(c.b0 + c.b1 * z1 + c.b2 * z2);
        double den = std::norm(1.0 + c.a1 * z1 + c.a2 * z2);
        double db = (num > 0 && den > 0) ? 10.0 * std::log10(num / den) : 0.0;
        total += float(db);
    }
    return total;
}

void EqStage::clear_states() {
    for (auto& b : bands_)
        for (double& s : b.s) s = 0;
}

// Filter memory built at the previous rate means nothing at the new one, so it is cleared along
// with the coefficient rebuild.
void EqStage::set_rate(std::uint32_t rate) {
    rate_ = rate;
    for (std::size_t i = 0; i < kEqBands; ++i) {
        Band& b = bands_[i];
        b.freq = shared_->freq(i);
        b.gain = shared_->gain(i);
        b.q = shared_->q(i);
        b.c = peaking_coefficients(rate, b.freq, b.gain, b.q);
    }
    clear_states();
}

void EqStage::process(float* samples, std::size_t count) {
    // Dropping the memory while off makes switching on again start from silence instead of the
    // tail of older audio.
    if (rate_ == 0 || !shared_->enabled()) {
        clear_states();
        return;
    }
    const std::size_t frames = count / 2;
    for (std::size_t i = 0; i < kEqBands; ++i) {
        Band& b = bands_[i];
        float f = shared_->freq(i), g = shared_->gain(i), q = shared_->q(i);
        // NaN never compares equal, so it always recomputes.
        if (!(f == b.freq && g == b.gain && q == b.q)) {
            b.c = peaking_coefficients(rate_, f, g, q);
            b.freq = f;
            b.gain = g;
            b.q = q;
        }
        const Biquad c = b.c;
        double l1 = b.s[0], l2 = b.s[1], r1 = b.s[2], r2 = b.s[3];
        for (std::size_t k = 0; k < frames; ++k) {
            double xl = samples[2 * k], xr = samples[2 * k + 1];
            double yl = c.b0 * xl + l1;
            // Transposed direct form II: l1 must take the old l2 before the next line replaces it.
            l1 = c.b1 * xl - c.a1 * yl + l2;
            l2 = c.b2 * xl - c.a2 * yl;
            double yr = c.b0 * xr + r1;
            r1 = c.b1 * xr - c.a1 * yr + r2;
            r2 = c.b2 * xr - c.a2 * yr;
            samples[2 * k] = float(yl);
            samples[2 * k + 1] = float(yr);
        }
        // A decaying tail would otherwise sink into denormal numbers, which are slow on many
        // processors. Both values must be tiny, since one can cross zero while the other still
        // carries signal.
        if (std::abs(l1) < 1e-30 && std::abs(l2) < 1e-30) l1 = l2 = 0;
        if (std::abs(r1) < 1e-30 && std::abs(r2) < 1e-30) r1 = r2 = 0;
        b.s[0] = l1;
        b.s[1] = l2;
        b.s[2] = r1;
        b.s[3] = r2;
    }
}

}  // namespace zyv::playback
