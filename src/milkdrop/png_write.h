#pragma once
// PNG encoding of read-back frames (libpng). Any thread.

#include <cstdint>
#include <span>
#include <string>

#include "base/result.h"

namespace zyv::milkdrop {

/// 8-bit RGBA rows top to bottom, `width` x `height`, every alpha set to 255.
/// Fails with "frame size doesn't match its buffer" when `rgba` is short.
base::Result<std::string> encode_opaque_png(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                            std::uint32_t height);

}  // namespace zyv::milkdrop
