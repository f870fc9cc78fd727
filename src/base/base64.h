#pragma once
// Standard base64 (RFC 4648 section 4) with padding, decoded strictly.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace zyv::base {

std::string base64_encode(std::span<const std::uint8_t> bytes);
std::string base64_encode(std::string_view bytes);

/// Refuses anything but canonical padded base64: wrong length, characters outside
/// the alphabet, misplaced padding, or non-zero bits after the last symbol.
Result<std::vector<std::uint8_t>> base64_decode(std::string_view text);

}  // namespace zyv::base
