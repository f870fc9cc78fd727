#pragma once
// The program's one FFT magnitude analyser and the logarithmic band layout
// over its bins. The acoustic sketch, tempo estimation and the analysis feed
// all read spectra through it, so a band means the same bins everywhere.
// (The convolver's fixed 256-point transform is fft.h, not this.)

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zyv::playback {

/// A magnitude analyser for frames of `size` samples: a symmetric Hann
/// window (0.5 - 0.5 cos(2 pi i / (size - 1)) in float, 2 pi as 6.2831855),
/// then a forward transform; bin k of the result is 2 |X[k]| / S, S the
/// float sum of the window, so a full-scale sine on a bin reads about 1. The
/// transform is an in-place radix-2 decimation in time over `size` complex
/// values, its twiddles advanced by a float recurrence per stage, so every
/// build and every peer gets the same bits. (Not FFTW: its planner pages in
/// about 2 MB of the library, which only the convolver needs.) One analyser
/// per thread: running it reuses its own buffers and allocates nothing.
class SpectrumAnalyzer {
public:
    SpectrumAnalyzer(SpectrumAnalyzer&&) noexcept = default;
    SpectrumAnalyzer& operator=(SpectrumAnalyzer&&) noexcept = default;
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    std::size_t size() const noexcept { return size_; }
    float window_sum() const noexcept { return window_sum_; }
    const std::vector<float>& window() const noexcept { return window_; }

private:
    friend SpectrumAnalyzer spectrum_analyzer_new(std::size_t size);
    friend const std::vector<float>& spectrum_analyzer_run(SpectrumAnalyzer& analyzer,
                                                           std::span<const float> samples);
    explicit SpectrumAnalyzer(std::size_t size);

    std::size_t size_ = 0;
    std::vector<float> window_;
    float window_sum_ = 0;
    std::vector<float> re_, im_;          // the transform's work arrays
    std::vector<std::uint32_t> reversed_;  // index i's bit-reversed partner
    // The twiddles of every stage, in stage order (len / 2 of stage len):
    // each block of a stage restarts the same recurrence, so it is run once.
    std::vector<float> twiddle_re_, twiddle_im_;
    std::vector<float> magnitudes_;
};

/// `size` must be a power of two from 512 to 16384; any other ends the
/// process with kAnalyzerSizeMessage (a caller's fault: the feed checks the
/// size itself and answers with no spectrum).
SpectrumAnalyzer spectrum_analyzer_new(std::size_t size);
inline constexpr const char* kAnalyzerSizeMessage =
    "analyzer size must be a power of two in 512..=16384";
/// Whether `spectrum_analyzer_new` accepts `size`.
constexpr bool valid_analyzer_size(std::size_t size) {
    return size >= 512 && size <= 16384 && (size & (size - 1)) == 0;
}

/// The size / 2 magnitudes of bins 0 .. size / 2 - 1 of the first `size`
/// samples (missing samples count as 0). The result is the analyser's own
/// buffer, valid until its next run.
const std::vector<float>& spectrum_analyzer_run(SpectrumAnalyzer& analyzer,
                                                std::span<const float> samples);

/// One band of a layout: bins start .. end - 1.
struct BinRange {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const BinRange&) const = default;
};

/// `count` logarithmically spaced bands from `low` to `high` Hz over a
/// spectrum of `bins` bins spanning 0 Hz to half of `rate`. Every band holds
/// at least one bin and none holds bin 0 when its lower edge falls there.
/// `bins` must be at least 2.
std::vector<BinRange> spectrum_bands(std::size_t count, std::uint32_t rate, std::size_t bins,
                                     float low, float high);
/// Band `index` of that layout, without building the list (the signal
/// router asks for one band per signal every frame).
BinRange spectrum_band(std::size_t index, std::size_t count, std::uint32_t rate, std::size_t bins,
                       float low, float high);

/// A gridline of a logarithmic frequency axis: its frequency (Hz), where it
/// sits (0 at the low end, 1 at the high end), and whether it is a 1, 2 or 5
/// of its decade, which gets a label.
struct FrequencyTick {
    float frequency = 0;
    float position = 0;
    bool major = false;
    bool operator==(const FrequencyTick&) const = default;
};

/// Every 1 … 9 of each decade within low … high, lowest first; empty when
/// low is not above 0 or not below high (or either is not finite).
std::vector<FrequencyTick> log_frequency_ticks(float low, float high);

}  // namespace zyv::playback
