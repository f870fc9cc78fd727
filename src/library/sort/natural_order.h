#pragma once
// The order of names people read: digit runs compare by value.

#include <string_view>

namespace zyv::library {

/// < 0, 0 or > 0. Bytes compare unsigned; digit runs by value, and at equal
/// value the shorter run (fewer leading zeros) is less and decides at once.
/// No case folding. Allocation-free.
int natural_cmp(std::string_view a, std::string_view b) noexcept;

}  // namespace zyv::library
