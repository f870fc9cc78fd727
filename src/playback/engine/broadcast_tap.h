#pragma once
// Offers every block the decode loop sends to the output to a running
// broadcast encoder. The encoder's thread installs its sending side in one
// process-wide slot; the decode thread only ever try-sends, so a stalled
// encoder loses blocks instead of holding up playback.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/channel.h"

namespace zyv::playback {

struct BroadcastBlock {
    std::vector<float> samples;  // interleaved stereo, as sent to the output
    std::uint32_t rate = 0;
};

/// Raised while a broadcast wants blocks; read without a lock.
std::atomic<bool>& broadcast_feeding();
/// Installs (or, with none, removes) the encoder's sending side.
void install_broadcast_sender(std::optional<base::Sender<BroadcastBlock>> sender);
/// Decode thread: copies the block to the encoder when one is feeding.
void broadcast_tap(const float* samples, std::size_t count, std::uint32_t rate);

}  // namespace zyv::playback
