#pragma once
// FFTW's planner is not thread-safe: every plan of the process is made and
// destroyed under this one lock (executing a plan needs no lock).

#include <mutex>

namespace zyv::playback::fftw {

std::mutex& planner_mutex();

}  // namespace zyv::playback::fftw
