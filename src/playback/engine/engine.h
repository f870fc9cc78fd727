#pragma once
// The decode loop: takes commands, keeps the queue and its play order, opens
// entries, decodes block by block, hands over gaplessly or crossfades, runs
// the stages and feeds the output ring. Runs on the thread named "decode";
// shares only EngineShared, the output ring and the interrupt flag.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/channel.h"
#include "playback/decode/open_entry.h"
#include "playback/engine/engine_clock.h"
#include "playback/engine/engine_command.h"
#include "playback/engine_shared.h"
#include "playback/output/audio_output.h"

namespace zyv::playback {

/// The queue an engine starts with; the per-entry lists may be shorter than
/// `entries` (missing values count as absent).
struct EngineInit {
    std::vector<QueueEntry> entries;
    std::vector<std::optional<std::uint64_t>> album_identities;
    std::vector<ReplayGainInfo> replaygain;
    std::vector<std::optional<OpeningHint>> hints;
    std::size_t start_position = 0;
    std::shared_ptr<OpenerContext> opener;
    std::uint32_t live_buffer_secs = 30;
};

/// Open views that need a short audio response time (the equaliser window).
std::atomic<int>& low_latency_counter();

/// Linear ReplayGain factor of one entry. Mode 0 off, 1 track, 2 album.
float replaygain_factor(std::uint8_t mode, float preamp_db, float fallback_db, const ReplayGainInfo& info);

class EngineState;
struct EngineStateDelete {
    void operator()(EngineState* state) const;
};
/// The engine state, owned by whoever runs it.
using EngineHandle = std::unique_ptr<EngineState, EngineStateDelete>;

/// Builds the engine; `output` is the output the engine writes into.
EngineHandle engine_new(EngineInit init, std::shared_ptr<EngineShared> shared,
                                        std::shared_ptr<AudioOutput> output, std::uint32_t output_rate,
                                        base::Receiver<EngineCommand> commands,
                                        std::shared_ptr<EngineClock> clock = nullptr);

/// The body of the decode thread; returns only after Shutdown. Once every
/// sender is gone it plays on to the end of the queue and then idles.
void engine_run(EngineHandle state);

}  // namespace zyv::playback
