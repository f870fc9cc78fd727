#pragma once
// What counts as an audio file, a cue sheet or a folder not to enter. Decided
// from names alone (the file system is consulted only by folder_listable), so
// the scan, the refresh, the command line and the folder watcher agree.

#include <filesystem>
#include <string_view>
#include <vector>

namespace zyv::library {

/// ".DS_Store", or a name starting with "._" (exact bytes).
bool is_resource_name(std::string_view name) noexcept;

/// A final name that is no resource name and an extension (valid UTF-8,
/// under 16 bytes) among flac, mp3, wav, ogg, oga, opus, m4a, m4b, aac, aif,
/// aiff, aifc, mka and caf, ASCII case ignored.
bool is_audio_file(const std::filesystem::path& path) noexcept;
/// No resource name and the extension "cue", ASCII case ignored.
bool is_cue_file(const std::filesystem::path& path) noexcept;
bool is_audio_or_cue(const std::filesystem::path& path) noexcept;
/// The same tests on a final name alone (an entry of a folder listing).
bool is_audio_name(std::string_view name) noexcept;
bool is_cue_name(std::string_view name) noexcept;
bool is_skipped_folder_name(std::string_view name) noexcept;
/// A resource name or a system folder (@eaDir, .Trashes, $RECYCLE.BIN, …,
/// whole name, ASCII case ignored).
bool is_skipped_folder(const std::filesystem::path& folder) noexcept;
/// Whether the folder's entries can be listed right now.
bool folder_listable(const std::filesystem::path& folder) noexcept;

/// Copies of the paths is_audio_file accepts, in order (duplicates kept).
std::vector<std::filesystem::path> keep_audio_files(
    const std::vector<std::filesystem::path>& paths);
/// The parent folder of each path that has one, in order; views into the
/// inputs' storage are not possible with paths, so these are copies.
std::vector<std::filesystem::path> parent_folders(const std::vector<std::filesystem::path>& paths);

}  // namespace zyv::library
