#pragma once
// The presets a MilkDrop renderer works from and the ways random switches are
// narrowed: the library of roots, preset files and texture folders, the
// rotation filter, and the deck of library positions a filter selects. Pure
// file-system and list work; any thread.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

namespace zyv::milkdrop {

namespace fs = std::filesystem;

struct PresetLibrary {
    /// The preset folders the library was built from, as given.
    std::vector<fs::path> roots;
    /// Preset files in path order (component by component), no duplicates; a
    /// preset's index here is its library position.
    std::vector<fs::path> presets;
    /// Folders handed to the engine as texture search paths.
    std::vector<fs::path> textures;

    bool operator==(const PresetLibrary&) const = default;
};

struct RotateAll {
    bool operator==(const RotateAll&) const = default;
};
struct RotateFolder {
    fs::path folder;
    bool operator==(const RotateFolder&) const = default;
};
struct RotateFavourites {
    std::vector<fs::path> presets;
    bool operator==(const RotateFavourites&) const = default;
};
using RotationFilter = std::variant<RotateAll, RotateFolder, RotateFavourites>;

/// Library positions random switches draw from.
using RotationDeck = std::vector<std::size_t>;

/// Walks every root (a root that is a link is followed, links inside are not)
/// and collects "milk" files and "textures" folders. Never fails: what cannot
/// be read is left out.
PresetLibrary scan_preset_library(const std::vector<fs::path>& roots,
                                  const std::optional<fs::path>& extra_textures);

/// The folder the MilkDrop library's own package put its presets in (its data
/// folder's "presets", as the build found it); none when it is no folder here.
std::optional<fs::path> installed_presets_folder();

/// True when `path` lies below `folder` (or is it), compared component by
/// component rather than as text.
bool path_within(const fs::path& path, const fs::path& folder);

/// True for a name the scan and the library accept as a preset file name:
/// extension "milk" in any case, not an AppleDouble "._" file or ".DS_Store".
bool is_preset_file_name(const fs::path& name);

RotationDeck build_rotation_deck(const PresetLibrary& library, const RotationFilter& filter);

/// As build_rotation_deck, but a filter that selects nothing from a library
/// with presets rotates the whole library instead, with a warning.
RotationDeck rotation_deck_with_fallback(const PresetLibrary& library, const RotationFilter& filter);

/// Adds the existing preset files among `paths` that are not listed yet, so
/// favourites outside the scanned folders can rotate too.
void add_presets_to_library(PresetLibrary& library, const std::vector<fs::path>& paths);

/// Position of `path` in the library's sorted presets.
std::optional<std::size_t> library_position(const PresetLibrary& library, const fs::path& path);

}  // namespace zyv::milkdrop
