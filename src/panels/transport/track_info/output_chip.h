#pragma once
// The track info panel's output chip: the rate and sample format the device
// runs at, with a warning when exclusive output fell back to the shared
// mixer or every sample is converted to another rate; the warning shows as
// colour or, with tinting off, as a small triangle. UI thread.

#include <optional>
#include <string>

#include "services/player/player_types.h"

namespace zyv::panels::transport::track_info {

enum class ChipState : std::uint8_t { plain, resampling, fallback };
enum class ChipTone : std::uint8_t { text_muted, fixed_red, fixed_amber };

struct OutputChip {
    std::string id;  // "output-chip" and the chip's index
    std::string label;
    ChipState state = ChipState::plain;
    ChipTone tone = ChipTone::text_muted;
    std::string note;           // the hover card's text; empty for a plain chip
    bool warning_icon = false;  // a note without tinting
};

/// The chip of output piece `index`, or nothing without an engine output.
/// `stream` picks the stream wording of the resampling notes.
std::optional<OutputChip> output_chip(const std::optional<services::OutputStatus>& status,
                                      std::size_t index, bool stream, bool tint);

}  // namespace zyv::panels::transport::track_info
