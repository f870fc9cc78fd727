/*
 * Computes log-mel spectrograms: overlapping windowed frames go through a radix-2 FFT, the bin
 * powers are weighed by a mel filterbank, and the sums are put on a log scale. with_filterbank
 * checks the recipe and builds the window, twiddle and bit-reversal tables once; compute then only
 * reads them and keeps its working buffers local, which is what lets threads share one LogMel.
 * recipe_filterbank is a separate step, so a caller can pass its rows or supply others of the same
 * shape.
 */
#include "acoustic/mel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>

namespace zyv::acoustic {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSlaneyLogStep = 0.06875177742094912;  // ln(6.4) / 27
constexpr float kSmallestNormal = 1.1754944e-38f;

// The two Slaney branches meet at 1000 Hz, where the linear one also reaches 1000 / (200 / 3) =
// 15. Above that the scale is logarithmic: 6400 Hz gives 15 + 27 = 42.
double hz_to_mel(double f, bool slaney) {
    if (!slaney) return 2595.0 * std::log10(1.0 + f / 700.0);
    if (f < 1000.0) return f / (200.0 / 3.0);
    return 15.0 + std::log(f / 1000.0) / kSlaneyLogStep;
}

// Inverse of hz_to_mel. The switch at 15 mel matches its switch at 1000 Hz, so both directions use
// the same branch.
double mel_to_hz(double m, bool slaney) {
    if (!slaney) return 700.0 * (std::pow(10.0, m / 2595.0) - 1.0);
    if (m >= 15.0) return 1000.0 * std::exp((m - 15.0) * kSlaneyLogStep);
    return m * 200.0 / 3.0;
}

// Zero needs its own test, since 0 & (0 - 1) is also 0.
bool power_of_two(std::uint64_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

// Position p of the reflect-padded signal, p counted from x[0] (may be negative).
std::int64_t reflect(std::int64_t p, std::int64_t n) {
    // A single sample would make the period 0 and the remainder below a division by zero.
    if (n == 1) return 0;
    // The mirrored signal repeats without doubling its edge samples. For n = 4 the period is 6: p
    // = -1 becomes 5 and then 1, and p = 4 becomes 2. Taking the remainder also covers signals
    // shorter than the padding, which are reflected several times.
    const std::int64_t period = 2 * n - 2;
    p %= period;
    if (p < 0) p += period;
    return p < n ? p : period - p;
}

}  // namespace

base::Result<> MelRecipe::validate() const {
    if (!power_of_two(n_fft))
        return base::fail(fmt::format("n_fft {} is not a power of two", n_fft));
    if (win_length == 0 || win_length > n_fft)
        return base::fail(
            fmt::format("win_length {} must be between 1 and n_fft {}", win_length, n_fft));
    if (hop_length == 0) return base::fail("hop_length must be at least 1");
    if (n_mels == 0) return base::fail("n_mels must be at least 1");
    // Written as a negated conjunction so that a NaN limit, for which every comparison is false,
    // is refused too. At 32000 Hz an f_max of exactly 16000 still passes.
    if (!(f_min >= 0.0f && f_min < f_max && double(f_max) <= double(sample_rate) * 0.5))
        return base::fail(fmt::format("the band {}..{} Hz doesn't fit under Nyquist at {} Hz",
                                      f_min, f_max, sample_rate));
    return {};
}

Filterbank recipe_filterbank(const MelRecipe& r) {
    // Bins run from 0 Hz up to and including Nyquist: n_fft 1024 gives 513 of them, 31.25 Hz apart
    // at 32000 Hz.
    const std::size_t bins = r.n_fft / 2 + 1;
    std::vector<double> freqs(bins);
    for (std::size_t k = 0; k < bins; ++k)
        freqs[k] = double(k) * double(r.sample_rate) / double(r.n_fft);
    const double lo = hz_to_mel(r.f_min, r.slaney_scale), hi = hz_to_mel(r.f_max, r.slaney_scale);
    // Band m spans points m to m + 2 and peaks at m + 1, so neighbouring bands overlap and 64
    // bands need 66 points.
    std::vector<double> points(r.n_mels + 2);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = mel_to_hz(lo + double(i) * (hi - lo) / double(r.n_mels + 1), r.slaney_scale);
    Filterbank rows(r.n_mels, std::vector<float>(bins, 0.0f));
    for (std::size_t m = 0; m < r.n_mels; ++m) {
        const double left = points[m], centre = points[m + 1], right = points[m + 2];
        if (!(left < centre)) continue;  // a degenerate triangle weighs nothing
        for (std::size_t k = 0; k < bins; ++k) {
            const double f = freqs[k];
            const double lower = (f - left) / (centre - left);
            const double upper = right > centre ? (right - f) / (right - centre) : 0.0;
            double w = std::isnan(upper) ? lower : std::min(lower, upper);
            // Outside the triangle one of the slopes is negative, and this turns it into a zero
            // weight.
            w = std::max(0.0, w);
            // A triangle of base right - left needs this height for an area of 1; one 100 Hz wide
            // peaks at 0.02.
            if (r.slaney_norm) w *= 2.0 / (right - left);
            rows[m][k] = static_cast<float>(w);
        }
    }
    return rows;
}

base::Result<LogMel> LogMel::with_filterbank(const MelRecipe& recipe, Filterbank rows) {
    if (auto ok = recipe.validate(); !ok) return base::fail(ok.error());
    const std::size_t bins = recipe.n_fft / 2 + 1;
    const bool shaped = rows.size() == recipe.n_mels &&
                        std::all_of(rows.begin(), rows.end(),
                                    [bins](const auto& row) { return row.size() == bins; });
    if (!shaped)
        return base::fail(fmt::format("the supplied filterbank isn't {} rows of {} weights",
                                      recipe.n_mels, bins));
    // The constructor is private, so compute can rely on the checks above having passed.
    LogMel mel;
    mel.recipe_ = recipe;
    mel.rows_ = std::move(rows);
    const double a = recipe.hamming ? 0.54 : 0.5, b = recipe.hamming ? 0.46 : 0.5;
    mel.window_.resize(recipe.win_length);
    // Dividing by win_length and not win_length - 1 makes the window periodic: a Hann window of 4
    // is 0, 0.5, 1, 0.5.
    for (std::size_t i = 0; i < recipe.win_length; ++i)
        mel.window_[i] = a - b * std::cos(2.0 * kPi * double(i) / double(recipe.win_length));
    const std::size_t n = recipe.n_fft;
    // Half a turn is enough, as compute never asks for an index of n / 2 or more. The minus on the
    // sine makes this the forward transform.
    mel.cos_.resize(n / 2);
    mel.sin_.resize(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
        mel.cos_[k] = std::cos(2.0 * kPi * double(k) / double(n));
        mel.sin_[k] = -std::sin(2.0 * kPi * double(k) / double(n));
    }
    unsigned bits = 0;
    while ((std::size_t(1) << bits) < n) ++bits;
    mel.reversed_.resize(n);
    // Mirrors the index bits: with n = 8, index 1 (001) goes to 4 (100) and index 3 (011) to 6
    // (110).
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t r = 0;
        for (unsigned b2 = 0; b2 < bits; ++b2)
            if (i & (std::size_t(1) << b2)) r |= std::uint32_t(1) << (bits - 1 - b2);
        mel.reversed_[i] = r;
    }
    return mel;
}

Spectrogram LogMel::compute(std::span<const float> x) const {
    const MelRecipe& r = recipe_;
    Spectrogram out;
    out.n_mels = r.n_mels;
    const auto n = static_cast<std::int64_t>(x.size());
    if (n == 0) return out;
    const std::size_t nfft = r.n_fft, bins = nfft / 2 + 1;

    // The signal the frames are cut from.
    std::vector<double> signal;
    std::size_t frames = 0;
    if (r.center) {
        const auto pad = static_cast<std::int64_t>(nfft / 2);
        signal.resize(std::size_t(n + 2 * pad));
        for (std::int64_t p = -pad; p < n + pad; ++p)
            signal[std::size_t(p + pad)] = x[std::size_t(reflect(p, n))];
        // With 32000 samples, a hop of 320 and n_fft 1024 there are 101 frames. The last starts at
        // 32000 and ends at 33024, exactly the padded length.
        frames = std::size_t(n) / r.hop_length + 1;
    } else {
        signal.assign(x.begin(), x.end());
        // The short case is split off because the unsigned subtraction would wrap round.
        frames = std::size_t(n) < nfft ? 0 : (std::size_t(n) - nfft) / r.hop_length + 1;
    }
    out.values.resize(frames * r.n_mels);

    std::vector<std::complex<double>> buf(nfft);
    std::vector<float> spectrum(bins);
    // A window shorter than the FFT sits in the middle of the frame: 800 samples in 1024 leave 112
    // zeros on each side.
    const std::size_t offset = (nfft - r.win_length) / 2;
    for (std::size_t t = 0; t < frames; ++t) {
        const std::size_t start = t * r.hop_length;
        std::fill(buf.begin(), buf.end(), std::complex<double>(0.0, 0.0));
        for (std::size_t j = 0; j < r.win_length; ++j) {
            const std::size_t at = start + offset + j;
            // Matters for a centred n_fft of 1, which gets no padding but can still get a frame
            // starting just past the last sample; that frame stays zero.
            if (at < signal.size()) buf[reversed_[offset + j]] = signal[at] * window_[j];
        }
        // Iterative radix-2, decimation in time, over the bit-reversed input.
        for (std::size_t len = 2; len <= nfft; len <<= 1) {
            // Each pass joins pairs of half-length transforms into ones of length len. The stride
            // fits the one twiddle table to every length: for nfft 1024 and len 8 it is 128, so k
            // = 3 reads entry 384.
            const std::size_t half = len / 2, stride = nfft / len;
            for (std::size_t i = 0; i < nfft; i += len) {
                for (std::size_t k = 0; k < half; ++k) {
                    const std::complex<double> w(cos_[k * stride], sin_[k * stride]);
                    // Both inputs are copied first, because the next two lines overwrite them in
                    // place.
                    const std::complex<double> u = buf[i + k], v = buf[i + k + half] * w;
                    buf[i + k] = u + v;
                    buf[i + k + half] = u - v;
                }
            }
        }
        // The input is real, so the bins above Nyquist only mirror these and are left out.
        for (std::size_t k = 0; k < bins; ++k) {
            // norm is already the squared magnitude, so the usual power of 2 needs neither a root
            // nor pow.
            const double mag2 = std::norm(buf[k]);
            spectrum[k] =
                static_cast<float>(r.power == 2.0f ? mag2 : std::pow(std::sqrt(mag2), r.power));
        }
        float* row_out = out.values.data() + t * r.n_mels;
        for (std::size_t m = 0; m < r.n_mels; ++m) {
            const auto& row = rows_[m];
            const std::size_t count = std::min(row.size(), bins);
            double sum = 0;
            for (std::size_t k = 0; k < count; ++k) sum += double(row[k]) * double(spectrum[k]);
            row_out[m] = static_cast<float>(sum);
        }
    }

    switch (r.log.kind) {
        // The floor keeps silence finite: an amin of 1e-10 gives -100 dB.
        case MelLog::Kind::decibels: {
            for (float& v : out.values)
                v = static_cast<float>(10.0 * std::log10(std::max(double(v), double(r.amin))));
            if (r.log.top_db) {
                // The peak is taken over the whole spectrogram, so this has to wait until all
                // frames are converted. A peak of -10 dB with top_db 80 lifts everything below -90
                // to -90. A NaN doesn't affect the peak and stays a NaN in the output.
                float peak = -std::numeric_limits<float>::infinity();
                for (float v : out.values)
                    if (!std::isnan(v)) peak = std::max(peak, v);
                const float floor = peak - *r.log.top_db;
                for (float& v : out.values) v = std::max(v, floor);
            }
            break;
        }
        case MelLog::Kind::ln:
            // The lower bound keeps the logarithm finite when energy plus offset is zero or
            // negative; amin plays no part in this branch or the next.
            for (float& v : out.values) v = std::log(std::max(v + r.log.offset, kSmallestNormal));
            break;
        case MelLog::Kind::log10:
            for (float& v : out.values) v = std::log10(std::max(v + r.log.offset, kSmallestNormal));
            break;
    }
    return out;
}

}  // namespace zyv::acoustic
