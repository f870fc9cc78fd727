#pragma once
// Content alignment chosen in a panel's settings, and how a container lays
// its children out for it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zyv::panel_kit {

enum class Align : std::uint8_t { left = 0, center = 1, right = 2 };
enum class VAlign : std::uint8_t { top = 0, middle = 1, bottom = 2 };

/// The stored names "left", "center", "right" / "top", "middle", "bottom".
std::string_view align_name(Align a);
std::string_view valign_name(VAlign a);
std::optional<Align> align_from_name(std::string_view name);
std::optional<VAlign> valign_from_name(std::string_view name);

/// Flex placement along a line or across it.
enum class FlexPlace : std::uint8_t { start = 0, center = 1, end = 2 };

/// For a row (children left to right) the main-axis justification; for a
/// column (children top to bottom) the cross-axis alignment: either way the
/// content moves left, to the middle or right.
FlexPlace apply_align(Align a);
FlexPlace apply_cross_align(Align a);

}  // namespace zyv::panel_kit
