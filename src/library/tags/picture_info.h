#pragma once
// Width, height, colour depth and palette size of PNG and JPEG data, as FLAC
// picture blocks record them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zyv::library {

struct PictureInfo {
    std::uint32_t width = 0, height = 0, depth = 0, colors = 0;
};

/// None for data of another kind or a header cut short.
std::optional<PictureInfo> picture_info(std::string_view data);

}  // namespace zyv::library
