#pragma once
// Telling image kinds apart by their first and last bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace zyv::library {

/// "image/png", "image/jpeg", "image/gif", "image/bmp" or "image/webp" by
/// content; none for anything else.
std::optional<std::string> sniff_image_mime(std::span<const std::uint8_t> bytes);

/// The sniffed MIME when there is one, else the declared text unchanged.
std::string sniffed_or_declared_mime(const std::optional<std::string>& sniffed, std::string_view declared);

/// (mtime in whole Unix seconds, size in bytes), following links; (0, 0)
/// when unreadable, mtime 0 when unavailable or before 1970.
std::pair<std::int64_t, std::int64_t> image_file_stamp(const std::filesystem::path& path);

/// "png", "jpg" or "webp" by content; none for other kinds.
std::optional<std::string> image_file_extension(std::span<const std::uint8_t> bytes);

/// False only for PNG, JPEG, GIF and WebP data whose end shows it was cut.
bool image_is_complete(std::span<const std::uint8_t> bytes);

/// The same stamp rule for any path (folders too).
inline std::pair<std::int64_t, std::int64_t> path_stamp(const std::filesystem::path& path) {
    return image_file_stamp(path);
}

/// The same completeness rule under the name the thumbnail cache uses.
inline bool art_is_complete(std::span<const std::uint8_t> bytes) { return image_is_complete(bytes); }

}  // namespace zyv::library
