#pragma once
// The scale of a slider: how a setting's value (seconds, dB, px, percent)
// maps onto the strip's 0..1 position and back, how it is rounded, how it
// reads, and how typed text is read. All arithmetic is in 32-bit floats.
// Any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zyv::panel_kit {

/// One slider's scale. Invariants: min < max, and 0 < min with `log`.
struct SliderSpec {
    std::string unit;          // appended as is: " dB", "%", " px"; empty for none
    std::size_t decimals = 0;  // fraction digits for rounding and texts, at most 65535
    float min = 0.0f;          // the value at position 0
    float max = 1.0f;          // the value at position 1
    float entry_limit = 1.0f;  // the largest position a typed value may reach
    bool time = false;         // a duration in seconds
    bool log = false;          // logarithmic between min and max
    bool frequency = false;    // hertz, read as "440 Hz" or "1.5 kHz" (no `unit`)
    /// A 0..1 value read and typed as a whole percentage: 0.333 reads "33%"
    /// and edits as "33", a typed 42.5 is 0.425.
    bool percent_of_one = false;
    float fine_step = 0.0f;  // the keyboard step in position units; 0: the scale's own
};

/// The position of a value: on a log scale ln(max(v / min, FLT_MIN)) /
/// ln(max / min), else (v - min) / (max - min); clamped to 0..1 (NaN: 0).
float slider_fraction(const SliderSpec& spec, float value);
/// The same mapping unclamped.
float slider_position_of(const SliderSpec& spec, float value);
/// Where a typed number lands before the entry limit is applied: the
/// position of the value it names (a percentage of one names its hundredth).
float slider_typed_position(const SliderSpec& spec, float number);

/// The readout: the time text with `time`, the frequency text with
/// `frequency`, else the value in the active locale with `decimals`
/// fraction digits, followed by `unit`; a "%" unit as the language places it.
std::string slider_value_text(const SliderSpec& spec, float value);
/// The text an inline edit starts from: the time text with `time`, else the
/// value with exactly `decimals` fraction digits, "." as separator, no unit.
std::string format_slider_value(const SliderSpec& spec, float value);

/// Seconds rounded (halves away from zero, negative as 0) as "1 h 5 min",
/// "2 h", "5 min 30 s", "5 min" or "45 s": hours drop the seconds.
std::string slider_time_text(float seconds);

/// Typed durations: "90", "1h 30m", "1,5 min", "2 hrs", "1h30" (a bare
/// number counts seconds). Units h/hr/hrs, m/min/mins, s/sec/secs in any
/// ASCII case; nothing for an empty text, an unknown unit, a sign or a
/// malformed number.
std::optional<float> parse_duration_text(std::string_view text);

/// The keyboard step in position units: `fine_step` when set, 0.025 on a
/// log scale, else the larger of 10^-decimals / (max - min) and 0.01.
float slider_key_step(const SliderSpec& spec);

/// The rounded value at a position (not clamped: typed entries may go past
/// 1): min x (max / min)^t or min + t x (max - min), then on a time scale
/// onto a grid of 5, 15, 60, 300 or 900 s by size, else to `decimals`
/// places; halves away from zero.
float slider_value_at(const SliderSpec& spec, float position);

/// The parser a spec's typed entries use: durations for a time scale, else
/// `parse_decimal`.
using SliderParser = std::optional<float> (*)(std::string_view);
SliderParser slider_parser(const SliderSpec& spec);

}  // namespace zyv::panel_kit
