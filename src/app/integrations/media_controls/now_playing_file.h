#pragma once
// The one art file of the track now playing, in the folder "nowplaying" of
// the data folder, which desktop peers read through its file URL.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zyv::integrations::media_controls {

/// "jpg", "png", "gif", "bmp", "webp", or "img" for any other type.
std::string_view art_extension(std::string_view mime);
/// 16 lower-case hex digits of the FNV-1a hash of the path's bytes, a dot
/// and the type's extension.
std::string art_file_name(std::string_view track_path, std::string_view mime);

/// Writes the art into `folder` (made with its parents), then removes every
/// other entry there. The file's URL, or none when the folder or the file
/// cannot be written. Background thread.
std::optional<std::string> write_now_playing_art(const std::filesystem::path& folder,
                                                 std::string_view track_path,
                                                 std::span<const std::uint8_t> bytes,
                                                 std::string_view mime);

}  // namespace zyv::integrations::media_controls
