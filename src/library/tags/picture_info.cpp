/*
 * Reads the size and colour depth of a PNG or JPEG from its header bytes without decoding the
 * image; other data gives none.
 */
#include "library/tags/picture_info.h"

namespace zyv::library {
namespace {

// Big-endian read of up to four bytes: 01 2C gives 300. The caller must have checked that they lie
// inside the data.
std::uint32_t be(std::string_view d, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

std::optional<PictureInfo> picture_info(std::string_view d) {
    // 33 bytes cover the 8-byte signature and the whole IHDR chunk.
    if (d.size() >= 33 && d.substr(0, 8) == "\x89PNG\r\n\x1a\n" && d.substr(12, 4) == "IHDR") {
        PictureInfo p;
        p.width = be(d, 16, 4);
        p.height = be(d, 20, 4);
        const std::uint32_t bits = static_cast<unsigned char>(d[24]);
        // Samples per pixel by PNG colour type; 1 and 5 are undefined and give depth 0. Type 6 at
        // 8 bits gives 32.
        const int channels[] = {1, 0, 3, 1, 2, 0, 4};
        const unsigned type = static_cast<unsigned char>(d[25]);
        p.depth = type < 7 ? bits * static_cast<std::uint32_t>(channels[type]) : 0;
        if (type == 3) p.colors = 1u << bits;
        return p;
    }
    if (d.size() >= 4 && static_cast<unsigned char>(d[0]) == 0xFF &&
        static_cast<unsigned char>(d[1]) == 0xD8) {
        std::size_t i = 2;
        while (i + 9 < d.size()) {
            if (static_cast<unsigned char>(d[i]) != 0xFF) return std::nullopt;
            const unsigned marker = static_cast<unsigned char>(d[i + 1]);
            const std::uint32_t len = be(d, i + 2, 2);
            // C4, C8 and CC share the frame header range but carry no dimensions.
            const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                             marker != 0xCC;
            if (sof) {
                PictureInfo p;
                p.height = be(d, i + 5, 2);
                p.width = be(d, i + 7, 2);
                p.depth = static_cast<unsigned char>(d[i + 4]) *
                          static_cast<std::uint32_t>(static_cast<unsigned char>(d[i + 9]));
                return p;
            }
            // The length counts its own two bytes but not the marker: 16 moves on 18.
            i += 2 + len;
        }
    }
    return std::nullopt;
}

}  // namespace zyv::library
