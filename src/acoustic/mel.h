#pragma once
// The log-mel front end of the network models: short-time power spectra
// weighed by a mel filterbank and brought to a log scale, all fixed by a
// recipe. No dependencies beyond arithmetic; an extractor is immutable once
// built and may be shared by any number of threads.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"

namespace zyv::acoustic {

/// How mel energies are brought to a log scale.
struct MelLog {
    enum class Kind : std::uint8_t { decibels, ln, log10 };
    Kind kind = Kind::decibels;
    std::optional<float> top_db;  // decibels only: clip this far below the spectrogram's maximum
    float offset = 0;             // ln and log10 only: added before the logarithm

    static MelLog decibels(std::optional<float> top_db = std::nullopt) {
        return {Kind::decibels, top_db, 0};
    }
    static MelLog ln(float offset) { return {Kind::ln, std::nullopt, offset}; }
    static MelLog log10(float offset) { return {Kind::log10, std::nullopt, offset}; }
};

struct MelRecipe {
    std::uint64_t n_fft = 1024;       // a power of two
    std::uint64_t win_length = 1024;  // 1 .. n_fft
    std::uint64_t hop_length = 320;   // samples between frame starts
    std::uint64_t n_mels = 64;
    std::uint32_t sample_rate = 32000;  // Hz
    float f_min = 50;                   // Hz
    float f_max = 14000;                // Hz
    float power = 2;                    // exponent of the magnitude
    MelLog log = MelLog::decibels();
    float amin = 1e-10f;       // floor before the decibel conversion
    bool hamming = false;      // Hann otherwise (both periodic)
    bool center = true;        // reflect-pad half an FFT on each side
    bool slaney_scale = true;  // HTK otherwise
    bool slaney_norm = true;   // unit-area triangles

    /// The first failing check's text, in a fixed order.
    base::Result<> validate() const;
};

/// `n_mels` rows of n_fft / 2 + 1 weights; row m weighs the power bins of band m.
using Filterbank = std::vector<std::vector<float>>;

/// The filterbank the recipe itself yields (triangles between mel points
/// evenly spaced from f_min to f_max). The caller validates the recipe.
Filterbank recipe_filterbank(const MelRecipe& recipe);

/// Frames in time order, each n_mels values in ascending band order, back to back.
struct Spectrogram {
    std::size_t n_mels = 0;
    std::vector<float> values;

    std::size_t frames() const noexcept { return n_mels == 0 ? 0 : values.size() / n_mels; }
    std::span<const float> frame(std::size_t t) const {
        return std::span<const float>(values).subspan(t * n_mels, n_mels);
    }
};

class LogMel {
public:
    /// Validates the recipe and the shape of `rows` ("the supplied
    /// filterbank isn't {} rows of {} weights").
    static base::Result<LogMel> with_filterbank(const MelRecipe& recipe, Filterbank rows);

    /// Mono samples at the recipe's rate; too few for a frame give none. Any thread.
    Spectrogram compute(std::span<const float> samples) const;

    const MelRecipe& recipe() const noexcept { return recipe_; }
    const Filterbank& filterbank() const noexcept { return rows_; }

private:
    LogMel() = default;
    MelRecipe recipe_;
    std::vector<double> window_;
    Filterbank rows_;
    std::vector<double> cos_, sin_;        // twiddles of the n_fft-point transform
    std::vector<std::uint32_t> reversed_;  // bit-reversed order of n_fft
};

}  // namespace zyv::acoustic
