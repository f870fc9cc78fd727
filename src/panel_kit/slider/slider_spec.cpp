/*
 * Converts between a slider's value, its position along the range (0 at min, 1 at max) and the
 * text shown or typed for it. Typed text goes through the function slider_parser picks, then
 * slider_typed_position turns the number into a position. slider_value_at goes the other way, from
 * position to value, and rounds to the steps the slider offers. Positions are left unclamped
 * except in slider_fraction, so a typed number can land past the end.
 */
#include "panel_kit/slider/slider_spec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "base/c_number.h"
#include "i18n/format.h"
#include "i18n/messages.h"
#include "i18n/text_util.h"
#include "panel_kit/text/frequency_text.h"
#include "panel_kit/text/typed_numbers.h"

namespace zyv::panel_kit {
namespace {

// Floor for the ratio given to the logarithm: a value of 0 or below then yields a finite, very low
// position instead of minus infinity or NaN.
constexpr float kSmallestNormal = std::numeric_limits<float>::min();

// Stops once the result overflows, so a huge exponent costs few rounds: powers of ten become
// infinite at the 39th.
float powi(float base, std::size_t exponent) {
    float out = 1.0f;
    for (std::size_t i = 0; i < exponent && std::isfinite(out); ++i) out *= base;
    return out;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// On a log slider from 20 to 20000, the value 200 sits at ln 10 / ln 1000, one third of the way.
float slider_position_of(const SliderSpec& spec, float value) {
    if (spec.log)
        return std::log(std::max(value / spec.min, kSmallestNormal)) /
               std::log(spec.max / spec.min);
    return (value - spec.min) / (spec.max - spec.min);
}

float slider_typed_position(const SliderSpec& spec, float number) {
    // A percent_of_one slider stores 0..1 but is typed in percent, so 50 becomes 0.5 before the
    // position is taken.
    return slider_position_of(spec, spec.percent_of_one ? number / 100.0f : number);
}

float slider_fraction(const SliderSpec& spec, float value) {
    const float t = slider_position_of(spec, value);
    // An empty range (min equal to max) gives 0/0 at its own value, and clamp would let that NaN
    // through.
    if (std::isnan(t)) return 0.0f;
    return std::clamp(t, 0.0f, 1.0f);
}

std::string slider_time_text(float seconds) {
    // Rounding comes before the split into units, so 59.6 reads "1 min" and not "60 s". From one
    // hour up the seconds are dropped: 3725 reads "1 h 2 min".
    const float rounded = std::round(std::max(seconds, 0.0f));
    const std::uint64_t s = std::isfinite(rounded) ? std::uint64_t(rounded) : 0;
    const std::uint64_t h = s / 3600, m = (s / 60) % 60, r = s % 60;
    if (s >= 3600) return m > 0 ? fmt::format("{} h {} min", h, m) : fmt::format("{} h", h);
    if (m > 0) return r > 0 ? fmt::format("{} min {} s", m, r) : fmt::format("{} min", m);
    return fmt::format("{} s", r);
}

namespace {

// The whole percentage a 0..1 value reads as; below zero reads 0.
float whole_percent(float value) {
    const float n = std::round(value * 100.0f);
    // The test above zero also replaces a negative zero, which -0.004 would otherwise round to.
    return std::isfinite(n) && n > 0.0f ? n : 0.0f;
}

}  // namespace

std::string slider_value_text(const SliderSpec& spec, float value) {
    if (spec.percent_of_one)
        return i18n::tr("unit-percent", {{"value", i18n::format_decimal(0, whole_percent(value))}});
    if (spec.time) return slider_time_text(value);
    if (spec.frequency) return format_frequency_label(value);
    // Capped before narrowing, since 256 would wrap round to 0 decimals.
    const auto digits = static_cast<std::uint8_t>(std::min<std::size_t>(spec.decimals, 255));
    // A percentage as the language writes one ("50 %" in German).
    if (spec.unit == "%")
        return i18n::tr("unit-percent", {{"value", i18n::format_decimal(digits, value)}});
    // The unit is appended as it stands, so any space before it must be part of the unit.
    return i18n::format_decimal(digits, value) + spec.unit;
}

// Leaves the unit off, except for times, whose "1 min 30 s" form parse_duration_text reads back as
// 90.
std::string format_slider_value(const SliderSpec& spec, float value) {
    if (spec.percent_of_one) return i18n::decimal_text(whole_percent(value), 0);
    if (spec.time) return slider_time_text(value);
    return i18n::decimal_text(value, static_cast<unsigned>(spec.decimals));
}

// Adds up number and unit pairs: "1h 30" gives 3600 + 30 = 3630, and "1,5 min" gives 90. A number
// without a unit counts as seconds, and one unreadable part rejects the whole text.
std::optional<float> parse_duration_text(std::string_view text) {
    std::string s(i18n::text::trim(text));
    for (char& c : s) {
        if (c == ',') c = '.';
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    }
    if (s.empty()) return std::nullopt;
    auto skip_blanks = [&](std::size_t& i) {
        while (i < s.size()) {
            std::size_t j = i;
            if (!i18n::text::is_white_space(i18n::text::next_code_point(s, j))) break;
            i = j;
        }
    };
    float total = 0.0f;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t start = i;
        std::size_t digits = 0, points = 0;
        while (i < s.size() && (is_digit(s[i]) || s[i] == '.')) {
            (s[i] == '.' ? points : digits) += 1;
            ++i;
        }
        // Also what keeps the loop moving: each round either takes at least one digit or returns
        // here. A minus sign ends up here too.
        if (digits == 0 || points > 1) return std::nullopt;
        const auto parsed = base::parse_decimal<float>(std::string_view(s).substr(start, i - start));
        if (!parsed) return std::nullopt;
        const float number = *parsed;
        skip_blanks(i);
        const std::size_t word = i;
        while (i < s.size() && s[i] >= 'a' && s[i] <= 'z') ++i;
        const std::string_view unit(s.data() + word, i - word);
        float scale = 0.0f;
        if (unit.empty() || unit == "s" || unit == "sec" || unit == "secs")
            scale = 1.0f;
        else if (unit == "m" || unit == "min" || unit == "mins")
            scale = 60.0f;
        else if (unit == "h" || unit == "hr" || unit == "hrs")
            scale = 3600.0f;
        else
            return std::nullopt;
        total += number * scale;
        skip_blanks(i);
    }
    return total;
}

float slider_key_step(const SliderSpec& spec) {
    if (spec.fine_step > 0.0f) return spec.fine_step;
    if (spec.log) return 0.025f;
    // The step is in positions, not values: one unit of the last decimal over the range, but at
    // least a hundredth. For 0..4 without decimals it is 0.25; for 0..1000 it is 0.01, ten units.
    const float unit = 1.0f / powi(10.0f, spec.decimals);
    return std::max(unit / (spec.max - spec.min), 0.01f);
}

float slider_value_at(const SliderSpec& spec, float position) {
    float v = spec.log ? spec.min * std::pow(spec.max / spec.min, position)
                       : spec.min + position * (spec.max - spec.min);
    if (spec.time) {
        // The grid coarsens as times grow and is chosen from the unrounded value: 118 snaps by 5
        // to 120, 130 by 15 to 135, 1000 by 60 to 1020.
        const float grid = v < 120.0f     ? 5.0f
                           : v < 900.0f   ? 15.0f
                           : v < 3600.0f  ? 60.0f
                           : v < 10800.0f ? 300.0f
                                          : 900.0f;
        return std::round(v / grid) * grid;
    }
    const float scale = powi(10.0f, spec.decimals);
    // Past float's range the rounding would give NaN; the value is kept as is.
    if (!std::isfinite(scale) || !std::isfinite(v * scale)) return v;
    return std::round(v * scale) / scale;
}

// Only reads the number; the percent scaling happens in slider_typed_position, so the two belong
// together.
SliderParser slider_parser(const SliderSpec& spec) {
    if (spec.time) return &parse_duration_text;
    return &parse_decimal;
}

}  // namespace zyv::panel_kit
