#pragma once
// Images of the artists folder handed to the interface still encoded: the
// file's bytes with a format tag, the aspect read from the header, and a
// small blurred companion made once per image and kept beside it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace zyv::services::artists {

enum class ImageFormat : std::uint8_t { Png, Jpeg, Gif, WebP };

/// Encoded bytes shared without copying; decoding is the renderer's.
struct EncodedImage {
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    ImageFormat format = ImageFormat::Jpeg;
};

struct ArtistImage {
    std::optional<EncodedImage> image;  // none: missing, unreadable or empty file
    std::optional<EncodedImage> soft;   // PNG, fits 32 × 32, blurred
    float aspect = 1.0f;                // width / height from the header
};

/// The image at `path` and its ".soft" companion, which is made and written
/// when it is missing or empty. Blocking; background threads.
ArtistImage load_artist_image(const std::filesystem::path& path);

/// The soft companion of encoded image bytes: shrunk (or grown) to fit
/// 32 × 32, Gaussian blur of sigma 1.5, PNG. None when decoding fails.
std::optional<std::vector<std::uint8_t>> make_soft_image(const std::vector<std::uint8_t>& bytes);

}  // namespace zyv::services::artists
