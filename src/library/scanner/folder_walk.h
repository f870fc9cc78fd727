#pragma once
// Listing the audio files and cue sheets under a music folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "library/scanner/exclude.h"

namespace zyv::library {

/// Paths in the order the walk met them (the listing order of the file system).
struct WalkResult {
    std::vector<std::filesystem::path> audio_files;
    std::vector<std::filesystem::path> cue_sheets;
};

/// Walks `start` (the music folder itself, or a folder inside `root`) depth
/// first, following symbolic links while entering each real folder once.
/// Exclusions are matched against paths relative to `root`. Skips what it
/// cannot list or read; never fails. Any thread.
WalkResult walk_music_folder(const std::filesystem::path& root, const std::filesystem::path& start,
                             const LibraryExclude& exclude);

/// An audio file's metadata (symbolic links followed), read as its folder is
/// listed. `found` false: it could not be read.
struct WalkedMeta {
    std::int64_t mtime = 0;  // whole seconds since 1970, 0 before it
    std::int64_t size = 0;   // bytes
    bool found = false;
};

/// The same walk with the paths as their native texts, for callers that
/// need no path objects. Lists folders on the shared worker pool. With
/// `read_meta`, `audio_meta` holds each audio file's metadata, read relative
/// to its open folder, in the order of `audio_files`.
struct WalkTexts {
    std::vector<std::string> audio_files;
    std::vector<std::string> cue_sheets;
    std::vector<WalkedMeta> audio_meta;
};
WalkTexts walk_music_folder_texts(const std::filesystem::path& root,
                                  const std::filesystem::path& start, const LibraryExclude& exclude,
                                  bool read_meta = false);

/// The walk's audio files only.
std::vector<std::filesystem::path> list_audio_files(const std::filesystem::path& root,
                                                    const std::filesystem::path& start,
                                                    const LibraryExclude& exclude);
/// list_audio_files with the folder as its own root.
std::vector<std::filesystem::path> list_folder_audio(const std::filesystem::path& folder,
                                                     const LibraryExclude& exclude);

}  // namespace zyv::library
