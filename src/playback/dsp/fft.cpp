/*
 * Builds one forward and one inverse FFTW plan per object and runs them on arrays the caller
 * supplies; a forward pass followed by an inverse one scales the samples by 256.
 */
#include "playback/dsp/fft.h"

#include <fftw3.h>

#include <mutex>
#include <vector>

#include "playback/dsp/fftw_planner.h"

namespace zyv::playback::fftw {

std::mutex& planner_mutex() {
    static std::mutex m;
    return m;
}

RealFft::RealFft() {
    std::lock_guard lock(planner_mutex());
    // These buffers serve planning only. FFTW_ESTIMATE runs no trial transforms, so they need no
    // contents, and they can be freed once both plans exist because execution names its own
    // arrays.
    float* t = fftwf_alloc_real(kFftSize);
    fftwf_complex* s = fftwf_alloc_complex(kBins);
    // Unaligned plans, so any buffer of the state may be handed over later.
    forward_ = fftwf_plan_dft_r2c_1d(int(kFftSize), t, s, FFTW_ESTIMATE | FFTW_UNALIGNED);
    inverse_ = fftwf_plan_dft_c2r_1d(int(kFftSize), s, t, FFTW_ESTIMATE | FFTW_UNALIGNED);
    fftwf_free(t);
    fftwf_free(s);
}

RealFft::~RealFft() {
    std::lock_guard lock(planner_mutex());
    fftwf_destroy_plan(static_cast<fftwf_plan>(forward_));
    fftwf_destroy_plan(static_cast<fftwf_plan>(inverse_));
}

void RealFft::forward(float* in, std::complex<float>* out) const {
    fftwf_execute_dft_r2c(static_cast<fftwf_plan>(forward_), in,
                          reinterpret_cast<fftwf_complex*>(out));
}

void RealFft::inverse(std::complex<float>* in, float* out) const {
    fftwf_execute_dft_c2r(static_cast<fftwf_plan>(inverse_), reinterpret_cast<fftwf_complex*>(in),
                          out);
}

}  // namespace zyv::playback::fftw
