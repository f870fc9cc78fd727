#pragma once
// A readable tree of folders from a flat list of folder paths.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <string_view>
#include <vector>

namespace zyv::library {

struct FolderNode {
    std::string label;  // text after the last '/', or the full path when top-level labels clash
    std::string path;
    std::vector<FolderNode> children;  // display order
    std::uint32_t total = 0;    // tracks in this folder and below
    std::uint32_t matched = 0;  // of those, the ones the search and filter keep
};

/// (total, matched) of the tracks directly inside each folder, by path.
using FolderCounts = std::unordered_map<std::string, std::pair<std::uint32_t, std::uint32_t>>;

/// Sets `total` and `matched` of the node and of every node below it: its
/// own entry ((0, 0) when absent) plus its children's sums. Returns the pair.
std::pair<std::uint32_t, std::uint32_t> fill_folder_counts(FolderNode& node,
                                                           const FolderCounts& counts);

/// Top-level folders in display order: chains of unlisted single folders are
/// folded at the top, siblings in natural order (case-blind first).
std::vector<FolderNode> build_folder_tree(std::span<const std::string> paths);

/// The folder tree panel's listing order: natural order of the lower-cased
/// last path components alone; entries that compare equal keep their order.
void sort_folder_listing(std::vector<FolderNode>& entries);

/// The node whose path is exactly `path`, or null.
const FolderNode* find_folder_node(const std::vector<FolderNode>& top, std::string_view path);

}  // namespace zyv::library
