#pragma once
// The 256-point real transforms of the convolver, wrapped once over FFTW3
// (single precision). Plans are made once (planning is not thread-safe and is
// serialised here); executing on new arrays is safe from any thread and does
// not allocate.

#include <complex>
#include <memory>

namespace zyv::playback::fftw {

inline constexpr std::size_t kFftSize = 256;
inline constexpr std::size_t kBins = kFftSize / 2 + 1;

class RealFft {
public:
    RealFft();
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;
    /// 256 reals -> 129 bins.
    void forward(float* in, std::complex<float>* out) const;
    /// 129 bins -> 256 reals, unnormalised. Overwrites `in`.
    void inverse(std::complex<float>* in, float* out) const;

private:
    void* forward_ = nullptr;
    void* inverse_ = nullptr;
};

}  // namespace zyv::playback::fftw
