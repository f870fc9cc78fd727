#pragma once
// What the output panel says about the running output: a headline, the
// reasons the device may differ from what was asked, a tone, and the chip's
// short text. Pure; any thread.

#include <optional>
#include <string>
#include <vector>

#include "panels/output/output_config.h"
#include "services/player/player_types.h"

namespace zyv::panels::output {

/// The callout's tones, in the widget kit's order.
enum class Tone : std::uint8_t { neutral, ok, warning, error };

struct OutputReport {
    std::string headline;
    std::vector<std::string> reasons;
    Tone tone = Tone::neutral;
    /// The badge's text: mode, rate in kHz and format; the headline without
    /// a status.
    std::string badge;
    bool operator==(const OutputReport&) const = default;
};

OutputReport output_report(const std::optional<services::OutputStatus>& status,
                           const std::optional<std::string>& notice, const OutputConfig& config);

}  // namespace zyv::panels::output
