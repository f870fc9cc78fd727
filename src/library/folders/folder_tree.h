#pragma once
// A readable tree of folders from a flat list of folder paths.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyv::library {

struct FolderNode {
    std::string label;  // text after the last '/', or the full path when top-level labels clash
    std::string path;
    std::vector<FolderNode> children;  // display order
};

/// Top-level folders in display order: chains of unlisted single folders are
/// folded at the top, siblings in natural order (case-blind first).
std::vector<FolderNode> build_folder_tree(std::span<const std::string> paths);

/// The folder tree panel's listing order: natural order of the lower-cased
/// last path components alone; entries that compare equal keep their order.
void sort_folder_listing(std::vector<FolderNode>& entries);

/// The node whose path is exactly `path`, or null.
const FolderNode* find_folder_node(const std::vector<FolderNode>& top, std::string_view path);

}  // namespace zyv::library
