#pragma once
// What a MilkDrop view says while its preset library holds no preset: the
// engine would only show its idle logo, so the view tells where presets go
// and, when the MilkDrop library's own package installed some that no scan
// root reaches yet, offers that folder. Pure; any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zyv::panels::milkdrop {

struct EmptyLibraryNote {
    std::string title;
    /// Where presets go: the default presets folder, or a folder of one's own.
    std::string detail;
    /// The installed presets' folder when no scan root lies over it.
    std::optional<std::filesystem::path> installed;
};

/// The note for `scan_roots` (the default presets folder first), with
/// `installed` the folder the MilkDrop library put its presets in, if any.
EmptyLibraryNote empty_library_note(const std::vector<std::filesystem::path>& scan_roots,
                                    const std::optional<std::filesystem::path>& installed);

}  // namespace zyv::panels::milkdrop
