#pragma once
// Listing the audio files and cue sheets under a music folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

/// Paths as texts back to back in one buffer, each followed by a NUL so that
/// it can be handed to the system as it stands: tens of thousands of paths
/// are one block to make and to drop, not one each.
class PathTexts {
public:
    void reserve(std::size_t paths, std::size_t bytes);
    /// Adds `folder` + "/" + `name` (no second "/" after a folder ending in one).
    void push(std::string_view folder, std::string_view name);
    std::size_t size() const noexcept { return starts_.size(); }
    bool empty() const noexcept { return starts_.empty(); }
    /// The path's text, without its NUL; valid while this lives.
    std::string_view operator[](std::size_t i) const noexcept {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : buffer_.size() - 1;
        return std::string_view(buffer_).substr(starts_[i], end - starts_[i]);
    }
    const char* c_str(std::size_t i) const noexcept { return buffer_.data() + starts_[i]; }

private:
    std::string buffer_;
    std::vector<std::size_t> starts_;
};

/// The same walk with the paths as their native texts, for callers that
/// need no path objects. Lists folders on the shared worker pool. With
/// `read_meta`, `audio_meta` holds each audio file's metadata, read relative
/// to its open folder, in the order of `audio_files`.
struct WalkTexts {
    PathTexts audio_files;
    std::vector<std::string> cue_sheets;
    std::vector<WalkedMeta> audio_meta;
};
WalkTexts walk_music_folder_texts(const std::filesystem::path& root,
                                  const std::filesystem::path& start, const LibraryExclude& exclude,
                                  bool read_meta = false);

/// A walk begun before its scan. The first scan of a start-up is known from
/// the settings as the program starts, and its folder can be listed while
/// the catalogue's file is opened and the window built; the scan then takes
/// that walk instead of listing the folder again. Only walks with no
/// exclusions are begun ahead. Any thread.
void walk_ahead(const std::filesystem::path& folder, bool read_meta);
/// The walk of `folder` begun ahead, waited for, and given up by the list of
/// walks ahead; none when none was begun for `folder` or `exclude` excludes
/// anything (the walk ahead excluded nothing).
std::optional<WalkTexts> take_walk_ahead(const std::filesystem::path& folder,
                                         const LibraryExclude& exclude);
/// Drops the walks begun ahead that no scan took.
void drop_walks_ahead();

/// The walk's audio files only.
std::vector<std::filesystem::path> list_audio_files(const std::filesystem::path& root,
                                                    const std::filesystem::path& start,
                                                    const LibraryExclude& exclude);
/// list_audio_files with the folder as its own root.
std::vector<std::filesystem::path> list_folder_audio(const std::filesystem::path& folder,
                                                     const LibraryExclude& exclude);

}  // namespace zyv::library
