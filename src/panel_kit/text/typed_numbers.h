#pragma once
// Numbers typed into value fields. Any thread.

#include <optional>
#include <string_view>

namespace zyv::panel_kit {

/// A typed number: white space trimmed at both ends, every "," read as ".",
/// then an optional sign and digits with an optional point and fraction (one
/// side may be empty, not both), an optional exponent ("e", sign, digits), or
/// "inf"/"infinity" in any letter case. Rounded to the nearest float; too
/// large a magnitude gives an infinity, too small a zero. Nothing for any
/// other text, and nothing for "nan": a value that is not a number would
/// pass every clamp by comparison and reach the settings files as null.
/// Independent of the C locale.
std::optional<float> parse_decimal(std::string_view text);

}  // namespace zyv::panel_kit
