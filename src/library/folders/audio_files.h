#pragma once
// The audio files directly inside one folder, for folders that come from
// outside the library (command line, queue, control socket).

#include <filesystem>
#include <vector>

namespace zyv::library {

/// Full paths of the entries that are regular files (links followed) and
/// audio files by name, in the order the system lists them; unreadable
/// entries are skipped, sub-folders not entered. The caller sorts.
std::vector<std::filesystem::path> audio_files_in(const std::filesystem::path& folder);

}  // namespace zyv::library
