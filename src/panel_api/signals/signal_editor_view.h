#pragma once
// What the form of one pool signal shows, computed from a copy of the pool
// at each drawing (the form keeps no copy of the signal): the source kind,
// the value rows with their strip positions and texts, and for a running
// total the signal it adds up and its note. Also the typed-number rules of
// the value rows. Pure; UI thread (texts come from the active locale).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/shaders.h"

namespace zyv::panel_api {

struct SignalKindOption {
    std::string label_id;  // "signal-kind-band" …
    std::size_t kind;      // 0 band, 1 level, 2 onset, 3 trigger, 4 total
};
/// Band, Level, Onset, Trigger, Total, in this order.
const std::vector<SignalKindOption>& signal_kind_options();

/// Below 1000 Hz whole hertz ("30 Hz"); from 1000 Hz kilohertz with one
/// decimal ("2.5 kHz"), in the locale's number format.
std::string frequency_text(float hz);

/// The value rows of the form, in the order of their slider states.
enum class SignalValueRow : std::size_t { low, high, response, threshold, rate };
inline constexpr std::size_t kSignalValueRows = 5;

/// The control value 0 … 1 of a typed number: a frequency for the bounds
/// (ln(n / 20) / ln(1000)), a per-second rate (n / 8), else a percentage.
float signal_typed_position(SignalValueRow row, float typed);

struct SignalValueView {
    SignalValueRow row;
    std::string title_id;
    std::optional<std::string> description_id;
    float strip = 0;     // the strip's position
    std::string shown;   // the value text
    std::string typing;  // what the typed entry starts with
};

struct AggregateCandidate {
    std::uint64_t id;
    std::string label;
    bool checked;
};

struct SignalEditorView {
    std::uint64_t id = 0;
    std::size_t kind = 0;
    /// Band, onset, trigger: low, high, response, threshold; level: response
    /// and threshold; a total: rate.
    std::vector<SignalValueView> values;
    // A running total only:
    std::string adds_up_label;
    bool adds_up_enabled = false;
    std::vector<AggregateCandidate> candidates;  // every other signal, in pool order
    std::optional<std::string> note_id;
    bool reset_on_track = false;
};

/// The form of signal `id`, or none when the pool has no such signal.
std::optional<SignalEditorView> signal_editor_view(const std::vector<core::Signal>& pool,
                                                   std::uint64_t id);

/// The source a signal switched to Total starts from: the first other
/// signal that is not a total, 0 when there is none.
std::uint64_t default_aggregate_source(const std::vector<core::Signal>& pool, std::uint64_t id);

}  // namespace zyv::panel_api
