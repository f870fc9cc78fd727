#pragma once
// Reading one audio file's tags and stream headers into a track row.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "library/tags/scanned_track.h"

namespace zyv::library {

/// The row of one audio file, from its content (the extension is not
/// consulted). Leaves path, size, mtime and the cue part for the caller.
/// None when the file cannot be read as tagged audio; the reason is dropped.
/// Stateless: safe on any number of threads at once. Never writes the file.
std::optional<ScannedTrack> read_track_tags(const std::filesystem::path& path);

/// The status of the file a read opened, from its descriptor: what the row
/// read stands for. `opened` is false when the file could not be opened.
struct OpenedFile {
    bool opened = false;
    std::int64_t size = 0;
    std::int64_t mtime = 0;  // seconds, 0 before the epoch
};

/// As read_track_tags, also telling the opened file's status in `file`.
std::optional<ScannedTrack> read_opened_track(const std::filesystem::path& path, OpenedFile& file);

/// The row that stands for a file without readable tags: its stem as title,
/// its lower-cased extension as codec, everything else empty or 0.
ScannedTrack file_name_row(const std::filesystem::path& path);

}  // namespace zyv::library
