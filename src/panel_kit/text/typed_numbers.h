#pragma once
// Numbers typed into value fields, and the title a panel kind shows when the
// panel has none of its own. Any thread.

#include <optional>
#include <string>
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

/// The text of "panel-title-" + the kind name with its spaces as "-" when
/// the active locale chain has it; otherwise the name with the first
/// character of every space-separated piece upper-cased by its full mapping
/// (empty pieces stay, so the spacing is kept).
std::string panel_kind_title(std::string_view kind_name);

}  // namespace zyv::panel_kit
