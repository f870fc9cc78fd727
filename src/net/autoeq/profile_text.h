#pragma once
// The one text form of every equaliser curve that enters or leaves the
// program: published headphone-correction files (fixed-band, parametric,
// graphic and plain frequency/gain columns) and the program's own preset
// files, written in the parametric form. Pure; any thread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::net {

/// The playback equaliser's ten default band centres; a profile always
/// comes out as gains for exactly these.
inline constexpr std::array<float, 10> kAutoEqBands = {32,   64,   125,  250,  500,
                                                       1000, 2000, 4000, 8000, 16000};
inline constexpr float kAutoEqGainLimit = 12.0f;
inline constexpr float kDefaultFilterQ = 1.4142135f;

struct ParametricFilter {
    float freq = 0;
    float gain = 0;
    float q = kDefaultFilterQ;
    bool operator==(const ParametricFilter&) const = default;
};

/// A curve read from profile text. `name` is the caller's, never read from
/// the text; `preamp` is as read (not clamped) and only means something with
/// `has_preamp`; every gain lies within ±12 dB.
struct AutoEqProfile {
    std::string name;
    bool has_preamp = false;
    float preamp = 0;
    std::array<float, 10> gains{};
};

/// One "Filter n: ON … Fc … Gain … Q …" line; none when switched off or
/// without both a frequency and a gain.
std::optional<ParametricFilter> parse_filter_line(std::string_view line);
/// Every readable filter line in text order; none when there is not one.
std::optional<std::vector<ParametricFilter>> parse_parametric_filters(std::string_view text);
/// Filters mapped onto the nearest fixed band, else points interpolated on a
/// log axis, else a bare preamp; fails with "no valid filter settings found
/// in profile" when the text holds none of these.
base::Result<AutoEqProfile> parse_autoeq_profile(std::string_view name, std::string_view text);
/// "# name", a preamp line when asked, then one parametric filter line per
/// filter, each line ending in a line feed.
std::string format_eq_preset_text(std::string_view name,
                                  const std::vector<ParametricFilter>& filters, bool has_preamp,
                                  float preamp);

}  // namespace zyv::net
