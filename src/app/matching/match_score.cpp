/*
 * Turns a float score into a whole percentage, its localized text, a brightness flag and a bar
 * fraction.
 */
#include "app/matching/match_score.h"

#include <cmath>
#include <limits>

#include "i18n/format.h"

namespace zyv::matching {

std::uint32_t match_percent_value(float score) {
    const double p = std::round(100.0 * static_cast<double>(score));
    // The negated test also catches NaN, which can't be converted to an integer; 0.874 passes on
    // as 87.
    if (!(p > 0)) return 0;
    if (p >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(p);
}

std::string match_percent_text(float score) {
    return i18n::format_percent(static_cast<double>(match_percent_value(score)));
}

bool match_is_bright(float score) {
    return score >= 0.75f;
}

float match_bar_fill(float score) {
    if (!(score > 0)) return 0;
    return std::min(score, 1.0f);
}

}  // namespace zyv::matching
