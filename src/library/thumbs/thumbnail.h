#pragma once
// Cover thumbnails: 256-pixel JPEGs made from art bytes.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zyv::library {

/// Decodes the art (format from its content), crops it to the centred
/// square when asked, fits it in 256 × 256 (small images grow), drops alpha
/// and encodes a quality-85 JPEG. None when decoding or encoding fails.
std::optional<std::vector<std::uint8_t>> make_thumbnail(std::span<const std::uint8_t> art, bool square);

/// The image key of art bytes: FNV-1a 64, 0 mapped to 1; square thumbnails
/// XOR in "SQUARE" (and map 0 to 1 again).
std::uint64_t thumb_image_key(std::span<const std::uint8_t> art, bool square);

}  // namespace zyv::library
