#pragma once
// Playlist files: M3U (and M3U8), PLS and XSPF, read into entry locations and
// written from playlist entries. Turning a relative location into a path is
// the caller's work.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/projection/m3u_text.h"

namespace zyv::library {

enum class PlaylistFormat { M3u, Pls, Xspf };

/// By extension, ASCII case ignored: m3u and m3u8, pls, xspf.
std::optional<PlaylistFormat> playlist_format_for_path(const std::filesystem::path& path);
bool is_playlist_path(const std::filesystem::path& path);

/// From the content: the first non-blank line "[playlist…" is PLS, one
/// starting with '<' XSPF, anything else M3U.
PlaylistFormat detect_playlist_format(std::string_view bytes);

/// The locations in playlist order, by content. Never fails: unreadable
/// content gives an empty list. Local `file` URLs (no host or localhost,
/// percent-decoded) become paths in every format, with "#" and their fragment
/// when they carry one; other locations stay as written.
std::vector<std::string> read_playlist(std::string_view bytes);

/// The file text (UTF-8). An entry's duration is in whole seconds, 0 or less
/// unknown. In M3U and PLS an absolute path holding a line break is written
/// as a file URL (a relative one is left out) and line breaks in titles and
/// artists become spaces, so every entry keeps to its lines.
std::string write_playlist(PlaylistFormat format, std::span<const PlaylistFileEntry> entries);

/// The sub-track number that ends a location ("#1" … "#65535", an optional
/// '+'), and the text before its '#'; none without such a suffix.
std::optional<std::pair<std::string_view, std::uint16_t>> split_sub_track_suffix(
    std::string_view location);

}  // namespace zyv::library
