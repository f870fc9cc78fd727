#pragma once
// The data side of the preset browser: an index of the preset paths the host
// hands over (display names, search keys, the folder tree) and the three
// computations on it, a flat filter, a per-folder filter with counts and the
// folder tree flattened into rows. Plain functions; the browser runs them on
// the UI thread, and only when something they read changed.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "library/folders/folder_tree.h"

namespace zyv::panel_api::preset_browser {

/// A path as a comparison key: runs of '/' count as one and a trailing '/'
/// is dropped, so "a//b/" and "a/b" name the same file.
std::string path_key(std::string_view path);
bool same_path(std::string_view a, std::string_view b);

/// Favourite presets by `path_key`.
using PathSet = std::unordered_set<std::string>;

struct PresetEntry {
    std::string name;  // file stem, lossy UTF-8
    std::string path;  // as given
    std::string key;   // `name` lower-cased
};

struct PresetIndex {
    std::vector<PresetEntry> entries;
    /// Parent folder text ("" for a bare name) → entry indices, entry order.
    std::unordered_map<std::string, std::vector<std::uint32_t>> folders;
    std::vector<library::FolderNode> roots;
};

/// One line of the tree view: a folder (`folder`, with name, path, count,
/// expanded, has_children) or a preset (`entry`).
struct TreeRow {
    bool folder = false;
    std::uint32_t entry = 0;
    std::uint32_t depth = 0;
    std::string name;
    std::string path;
    std::uint32_t count = 0;  // matching presets in the subtree
    bool expanded = false;
    bool has_children = false;
    bool operator==(const TreeRow&) const = default;
};

/// One tile of the grid view: a folder (name, path, count) or a preset.
struct GridCell {
    bool folder = false;
    std::uint32_t entry = 0;
    std::string name;
    std::string path;
    std::uint32_t count = 0;
    bool operator==(const GridCell&) const = default;
};

inline TreeRow preset_row(std::uint32_t entry, std::uint32_t depth) {
    TreeRow r;
    r.entry = entry;
    r.depth = depth;
    return r;
}
inline GridCell preset_cell(std::uint32_t entry) {
    GridCell c;
    c.entry = entry;
    return c;
}

struct FolderFilter {
    std::uint32_t total = 0;
    std::unordered_map<std::string, std::vector<std::uint32_t>> matches;
};

struct FlatFilter {
    std::vector<std::uint32_t> indices;
    std::uint32_t total = 0;
};

struct TreeRows {
    std::vector<TreeRow> rows;
    std::uint32_t total = 0;
    std::uint32_t presets_emitted = 0;
};

inline constexpr std::uint32_t kNoLimit = std::numeric_limits<std::uint32_t>::max();

/// The folder key of a preset path: its parent folder, lossy UTF-8.
std::string preset_folder(std::string_view path);

PresetIndex build_preset_index(const std::vector<std::string>& paths);

/// `query` is trimmed and lower-cased by the caller; `favourites`, when
/// given, keeps only the presets in it (an empty set keeps none).
bool preset_matches(const PresetEntry& entry, std::string_view query, const PathSet* favourites);

FlatFilter filter_presets_flat(const std::vector<PresetEntry>& entries, std::string_view query,
                               const PathSet* favourites, std::uint32_t limit);

/// Also rewrites `total` and `matched` of every node of `index.roots`.
FolderFilter filter_folder_map(PresetIndex& index, std::string_view query,
                               const PathSet* favourites);

/// Runs `filter_folder_map` first, with its side effect. While a query or a
/// favourites set is given every shown folder is open.
TreeRows tree_rows(PresetIndex& index, std::string_view query, const PathSet& expanded,
                   const PathSet* favourites, std::uint32_t limit);

/// The node of `path` under any of `roots`, or null.
const library::FolderNode* find_preset_folder(const std::vector<library::FolderNode>& roots,
                                              std::string_view path);

/// Paths of the nodes on the way down to `path` (itself included), shortest
/// first; paths without a node are skipped.
std::vector<std::string> folder_ancestor_paths(const std::vector<library::FolderNode>& roots,
                                               std::string_view path);

}  // namespace zyv::panel_api::preset_browser
