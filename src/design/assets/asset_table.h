#pragma once
// The compiled asset table (generated at build time from the asset files).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zyv::design {

/// One compiled file: its path (UTF-8, forward slashes, no leading slash) and
/// its bytes, which live for the whole process.
struct EmbeddedAsset {
    std::string_view path;
    std::span<const std::uint8_t> bytes;
};

namespace asset_table {
/// Sorted by path in byte order.
extern const EmbeddedAsset kAssets[];
extern const std::size_t kAssetCount;
}  // namespace asset_table

}  // namespace zyv::design
