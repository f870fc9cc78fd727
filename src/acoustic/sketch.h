#pragma once
// The built-in timbre sketch (model "dsp-timbre-1"): 64 values per track
// from plain signal processing over up to three 10 s excerpts: log energy of
// 28 bands, brightness, roll-off, spectral change, onset rate and loudness
// spread. Also the spectral flux tracker that tempo estimation shares.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "base/result.h"

namespace zyv::acoustic {

inline constexpr std::size_t kSketchDim = 64;
using SketchVector = std::array<float, kSketchDim>;

/// Spectral flux of consecutive magnitude spectra: from the second push on,
/// each push appends the mean positive rise over the bins both spectra have.
class SpectralFlux {
public:
    void push(std::span<const float> spectrum);
    const std::vector<float>& values() const noexcept { return values_; }

private:
    std::vector<float> previous_;
    bool has_previous_ = false;
    std::vector<float> values_;
};

/// The three excerpt starts in seconds (0.25, 0.5 and 0.75 of the part of
/// the track past its first 10 s; all 0 for a track of 10 s or less).
std::array<double, 3> excerpt_starts(std::uint32_t duration_ms);

/// The 64 values of one excerpt of mono samples at 44100 Hz; none when it
/// yields fewer than two flux values.
std::optional<SketchVector> sketch_excerpt(std::span<const float> mono);

/// Decodes `seconds` of interleaved stereo at 44100 Hz from a start (s).
using StereoWindowSource = std::function<base::Result<std::vector<float>>(double start)>;

/// The sketch of a track of `duration_ms` whose windows come from `source`:
/// the mean of the excerpts that gave a vector; else the last excerpt's
/// error, or "nothing decodable".
base::Result<SketchVector> timbre_sketch_from(std::uint32_t duration_ms,
                                              const StereoWindowSource& source);

/// The sketch of a local file, decoded through the engine's window decoder.
/// Runs on the caller's thread.
base::Result<SketchVector> timbre_sketch(const std::filesystem::path& path,
                                         std::uint32_t duration_ms);

}  // namespace zyv::acoustic
