#pragma once
// Files, folders and playlists given on the command line, dropped on a window
// or sent over the control socket, expanded into the audio files they stand for.

#include <filesystem>
#include <string>
#include <vector>

namespace zyv::library {

/// What start-up plays or queues. Paths are kept as given (relative ones stay
/// relative to the current folder).
struct Launch {
    bool enqueue = false;
    std::vector<std::filesystem::path> files;
};

/// `args` are the arguments after the program's name. "-e" or "--enqueue"
/// (exactly) set enqueue; every other argument is taken as a path: a folder
/// gives its audio files, a playlist file its entries, an audio file itself;
/// anything else is dropped. Never fails.
Launch parse_launch_args(const std::vector<std::string>& args);

/// What one path gives: a folder its audio files, a playlist file its
/// entries, an audio file itself; anything else nothing.
std::vector<std::filesystem::path> expand_launch_path(const std::filesystem::path& path);

/// The audio files directly inside the folder (links followed), in path
/// order; empty when it cannot be listed.
std::vector<std::filesystem::path> sorted_audio_files(const std::filesystem::path& folder);

/// The existing audio files a playlist's entries name, in playlist order;
/// relative entries resolve against the playlist's folder, and consecutive
/// cue tracks of one file ("x.flac#3") give the file once.
std::vector<std::filesystem::path> collect_audio_files(const std::filesystem::path& playlist);

}  // namespace zyv::library
