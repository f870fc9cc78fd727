/*
 * Gives each request its own small struct and joins them in one variant, so a single queue can
 * hold mixed kinds and the receiver picks the handling by type. Items are named by their
 * play-order id, not by position, so a request still finds its target after an earlier edit has
 * shifted the order. Lists travel inside the struct, and the handler may move entries out of them.
 */
#pragma once
// The commands the player sends the decode thread, by value over one channel.

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "playback/dsp/stage.h"
#include "playback/output/audio_output.h"
#include "playback/queue_entry.h"

namespace zyv::playback {

namespace cmd {
struct TogglePause {};
struct SeekTo { double seconds = 0; };
struct SeekLive { double seconds_behind = 0; };
struct PreviewSnippet { double seconds = 0; };
// `step` numbers the step for the sender, which reads back where it went.
struct Next {
    std::uint64_t step = 0;
};
struct Previous {
    std::uint64_t step = 0;
};
struct SetVolume { float volume = 1; };
struct SetLoopMode { std::uint8_t mode = 0; };
struct SetShuffle { bool on = false; };
struct ReorderUpcoming { std::vector<std::uint64_t> ids; };
struct SetStopAfter { bool on = false; };
// `a` and `b` are seconds; a span under 0.25 s leaves the loop off even when `on` is set.
struct SetAbLoop { bool on = false; double a = 0, b = 0; };
struct AddEntries {
    bool insert_after = false;
    // Read only when `insert_after` is set; an id that is not in the order appends instead.
    std::uint64_t after_id = 0;
    // Takes effect only together with `play`; otherwise it is dropped.
    std::optional<double> start_at;
    std::vector<QueueEntry> entries;
    std::vector<std::optional<std::uint64_t>> album_identities;
    std::vector<ReplayGainInfo> replaygain;
    std::vector<std::optional<OpeningHint>> hints;
    bool flag = false;
    bool play = false;
};
struct RemoveEntry { std::uint64_t id = 0; };
struct RemoveEntries { std::vector<std::uint64_t> ids; };
// Without `after` the item goes to the front; an `after` that is not found sends it to the end.
struct MoveEntry { std::uint64_t id = 0; std::optional<std::uint64_t> after; };
struct JumpTo { std::uint64_t id = 0; };
struct AddStage { std::shared_ptr<ProcessingStage> stage; };
struct SetCrossfade { float seconds = 0; bool albums = false; };
struct SetLiveBuffer { std::uint32_t seconds = 0; };
struct SetReplayGain { float preamp_db = 0, fallback_db = 0; std::uint8_t mode = 0; };
struct ReplaceOutput { std::shared_ptr<AudioOutput> output; };
struct Shutdown {};
}  // namespace cmd

using EngineCommand =
    std::variant<cmd::TogglePause, cmd::SeekTo, cmd::SeekLive, cmd::PreviewSnippet, cmd::Next, cmd::Previous,
                 cmd::SetVolume, cmd::SetLoopMode, cmd::SetShuffle, cmd::ReorderUpcoming, cmd::SetStopAfter,
                 cmd::SetAbLoop, cmd::AddEntries, cmd::RemoveEntry, cmd::RemoveEntries, cmd::MoveEntry, cmd::JumpTo,
                 cmd::AddStage, cmd::SetCrossfade, cmd::SetLiveBuffer, cmd::SetReplayGain, cmd::ReplaceOutput,
                 cmd::Shutdown>;

/// Commands before which the sender raises the interrupt flag.
bool command_is_urgent(const EngineCommand& command);

}  // namespace zyv::playback
