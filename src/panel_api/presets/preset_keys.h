#pragma once
// The keys by which the MilkDrop panel and backdrop remember a preset: its
// path relative to the preset folder (root) holding it, "/" between the
// parts, so the key survives the folders moving. Pure: nothing here touches
// the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panel_api {

/// The parts of a relative path joined with "/" ("/" for a root part, "."
/// and ".." as they are, names as UTF-8 with replacement characters).
std::string relative_key(const std::filesystem::path& relative);
/// The key under the deepest root holding the preset (ties: the earlier
/// root); none when no root holds it with something left over.
std::optional<std::string> preset_key_in_roots(const std::filesystem::path& preset,
                                               const std::vector<std::filesystem::path>& roots);
/// The first preset whose key is `key`, else the first whose file name is
/// the key's last part; none otherwise.
std::optional<std::filesystem::path> find_preset_by_key(
    const std::vector<std::filesystem::path>& presets,
    const std::vector<std::filesystem::path>& roots, const std::string& key);
/// The preset's path below the chosen root, or its whole path.
std::string preset_display_path(const std::filesystem::path& preset,
                                const std::vector<std::filesystem::path>& roots);

}  // namespace zyv::panel_api
