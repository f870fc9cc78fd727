#pragma once
// Zero-latency uniformly partitioned convolution for the virtualizer: the
// first 128 taps directly, the rest by overlap-save in 128-tap partitions with
// a 256-point FFT and a frequency-domain delay line; plus the crossfeed used
// when no response is loaded. Building allocates; rendering never does.

#include <array>
#include <complex>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "playback/dsp/fft.h"
#include "playback/dsp/impulse_response.h"

namespace zyv::playback {

inline constexpr std::size_t kConvBlock = 128;
using Bins = std::vector<std::complex<float>>;

/// A spectrum with real and imaginary parts apart, padded with zero bins to a
/// multiple of eight so the multiply-add loops vectorise without a remainder.
inline constexpr std::size_t kPaddedBins = 136;
struct SplitBins {
    std::array<float, kPaddedBins> re{}, im{};
    void clear() {
        re.fill(0);
        im.fill(0);
    }
};

struct IrFilter {
    std::array<float, kConvBlock> head{};  // taps reversed: head[127 - j] = tap j
    std::vector<SplitBins> partitions;
};

struct ConvolutionPath {
    std::uint8_t speaker = 0;
    std::uint16_t filter = 0;
    float gain = 1.0f;
    bool to_left = true;
};

struct SpeakerChannel {
    std::array<float, 2 * kConvBlock> ring{};
    std::array<float, kConvBlock> current{};
    std::array<float, kConvBlock> previous{};
    std::vector<SplitBins> fdl;  // a ring: the newest block's spectrum at fdl_head
    std::size_t fdl_head = 0;
};

struct ConvolutionState {
    IrLayout layout = IrLayout::Stereo;
    std::uint32_t source_channels = 0;
    std::vector<IrFilter> filters;
    std::vector<ConvolutionPath> paths;
    std::vector<SpeakerChannel> channels;
    std::array<float, kConvBlock> tail_left{}, tail_right{};
    std::vector<float> time_scratch = std::vector<float>(fftw::kFftSize);
    Bins spectrum_scratch = Bins(fftw::kBins);
    SplitBins acc_left, acc_right;
    std::vector<float> inverse_out = std::vector<float>(fftw::kFftSize);
    std::shared_ptr<const fftw::RealFft> fft;
    std::size_t partition_count = 0;
    std::size_t position = 0;
    bool surround = false;
    float normalisation = 1.0f;  // the attenuation the build applied
};

struct CrossfeedState {
    std::array<float, 64> ring_left{}, ring_right{};
    std::size_t write = 0;
    std::size_t delay = 12;
    float coefficient = 0.08393852f;
    float lp_left = 0, lp_right = 0;
};

struct VirtualizerParams {
    float wet = 1, gain = 1, width = 1, crossfeed = 0;
    std::array<float, 7> trims{1, 1, 1, 1, 1, 1, 1};
};

/// dB to a linear factor; exactly 1 below 0.01 dB.
float db_factor(float db);

ConvolutionState build_convolution_state(const ImpulseResponse& ir, bool surround,
                                         std::shared_ptr<const fftw::RealFft> fft);
/// Converts the response to `rate` first when needed.
ConvolutionState prepare_convolution_state(const ImpulseResponse& ir, bool surround, std::uint32_t rate,
                                           std::shared_ptr<const fftw::RealFft> fft);
void reset_convolution_state(ConvolutionState& state);
void crossfeed_set_rate(CrossfeedState& cf, std::uint32_t rate);
/// Processes whole interleaved stereo frames in place.
void render_block(ConvolutionState* state, CrossfeedState& cf, const VirtualizerParams& params,
                  std::span<float> samples);

}  // namespace zyv::playback
