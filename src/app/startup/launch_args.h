#pragma once
// The command line read into a Launch. Folder expansion and playlist reading
// here are the narrow forms start-up needs; the library scanner owns the full
// rules and will take them over.

#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/launch.h"

namespace zyv::startup {

/// `args` are the arguments after the program name, as raw bytes. "-e" or
/// "--enqueue" anywhere sets enqueue; every other argument in order: a folder
/// gives its audio files (sub-folders too, sorted), a playlist its audio
/// entries, an audio file itself; anything else (options, missing paths, other
/// files) is dropped.
Launch parse_launch_args(const std::vector<std::string>& args);

/// Any argument exactly "--new-instance": neither hand off nor bind the socket.
bool wants_new_instance(const std::vector<std::string>& args);

/// By extension, case-blind; never "._*" resource forks or ".DS_Store".
bool is_audio_file_name(const std::filesystem::path& path);
/// .m3u, .m3u8 and .pls, case-blind.
bool is_playlist_file_name(const std::filesystem::path& path);

/// Audio files under `folder`, sub-folders included, sorted by path.
std::vector<std::filesystem::path> audio_files_in_folder(const std::filesystem::path& folder);

/// The local audio entries of an M3U or PLS playlist, relative ones resolved
/// against the playlist's folder; streams and comments are skipped.
std::vector<std::filesystem::path> playlist_audio_entries(const std::filesystem::path& playlist);

}  // namespace zyv::startup
