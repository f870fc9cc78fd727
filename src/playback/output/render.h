#pragma once
// The render step shared by every output thread: takes frames from the output
// ring into one device buffer, honouring flush requests, pause, the preview
// allowance and the volume, feeds the tap ring (marking where frames that did
// not fit are missing) and advances the audible clock.
// Allocates nothing, takes no lock, does no I/O.

#include <cstddef>
#include <cstdint>

#include "playback/engine_shared.h"
#include "playback/output/sample_ring.h"

namespace zyv::playback {

/// Fills all `n` values of `buffer` (interleaved, `channels` per frame).
/// Instances for float, int32_t, int16_t and uint16_t.
template <class Sample>
void render_output(Sample* buffer, std::size_t n, std::size_t channels, EngineShared& shared, RingConsumer& ring,
                   RingProducer& tap);

/// Conversions from a float sample to the device types.
std::int32_t to_s32(float x);
std::int16_t to_s16(float x);
std::uint16_t to_u16(float x);

}  // namespace zyv::playback
