#pragma once
// How the matchers show a candidate's closeness score: a whole percentage
// (bright from 0.75 up) and the fill of a thin bar.

#include <cstdint>
#include <string>

namespace zyv::matching {

/// 100 x score rounded half away from zero; negatives and NaN give 0.
std::uint32_t match_percent_value(float score);
/// "87%" in the active locale.
std::string match_percent_text(float score);
/// Bright text from 0.75 (the unrounded score) up.
bool match_is_bright(float score);
/// The bar's filled fraction, 0..1.
float match_bar_fill(float score);

}  // namespace zyv::matching
