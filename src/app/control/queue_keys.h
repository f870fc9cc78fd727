#pragma once
// Track keys as control-socket clients write them, and the local paths a
// "queue.add" element stands for.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::control {

struct ParsedKey {
    std::string source;  // "local" for plain paths
    std::string path;
    std::uint16_t sub = 0;
    friend bool operator==(const ParsedKey&, const ParsedKey&) = default;
};

/// "source|path", "path#sub" or a plain path. An existing regular file is
/// always a plain local path; a "#n" suffix (1..65535) counts only when the
/// path before it is a file for local keys.
ParsedKey parse_track_key(std::string_view key);

/// A folder gives its audio files (not entering subfolders) in path order, a
/// playlist file the audio files of its entries, an audio file itself, anything
/// else nothing.
std::vector<std::filesystem::path> expand_queue_path(const std::filesystem::path& path);

}  // namespace zyv::control
