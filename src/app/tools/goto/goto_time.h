#pragma once
// How the go-to-time card reads a typed time: seconds, minutes:seconds or
// hours:minutes:seconds, each field a whole number but the last, which may
// carry a fraction or an exponent; no field is capped at 60. Pure.

#include <optional>
#include <string_view>

namespace zyv::tools::go_to {

/// The target in seconds, clamped to `duration` when one is known and
/// finite; none for text that is not a time.
std::optional<double> parse_goto_time(std::string_view text,
                                      std::optional<double> duration = std::nullopt);

}  // namespace zyv::tools::go_to
