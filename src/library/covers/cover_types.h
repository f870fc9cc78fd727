#pragma once
// Cover pictures: which kind is wanted and what was found.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zyv::library {

enum class CoverKind : std::uint8_t { Front = 0, Back = 1, Disc = 2, Artist = 3 };

/// The one of four values that goes with `kind`.
template <class T>
constexpr T for_kind(CoverKind kind, T front, T back, T disc, T artist) {
    switch (kind) {
        case CoverKind::Front: return front;
        case CoverKind::Back: return back;
        case CoverKind::Disc: return disc;
        case CoverKind::Artist: return artist;
    }
    return front;
}

struct CoverImage {
    std::vector<std::uint8_t> bytes;
    std::string mime;  // "image/jpeg", …
};

/// A picture as the tag writer sees it.
struct EmbeddedPicture {
    std::vector<std::uint8_t> bytes;
    std::string mime;  // may be empty
    int picture_type = 0;  // ID3v2 APIC numbering (0..20, or another 8-bit value)
};

/// The largest picture or image file the library reads; larger ones are
/// skipped (logged once per file) rather than read into memory.
inline constexpr std::uint64_t kMaxCoverBytes = 32ull << 20;

}  // namespace zyv::library
