/*
 * Turns flat folder paths into a sorted tree and answers questions on it. build_folder_tree splits
 * the paths into Building nodes, drops needless top levels, then converts bottom-up to FolderNode
 * values. Each node keeps its full path, by which fill_folder_counts looks up counts and
 * find_folder_node descends.
 */
#include "library/folders/folder_tree.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "library/sort/natural_order.h"
#include "library/unicode_text.h"

namespace zyv::library {
namespace {

// `listed` marks a folder that was itself in the input, not just passed on the way to a deeper
// one.
struct Building {
    std::string path;
    bool listed = false;
    std::map<std::string, std::unique_ptr<Building>> children;
};

std::string label_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void sort_nodes(std::vector<FolderNode>& nodes) {
    std::vector<std::pair<std::string, FolderNode>> keyed;
    keyed.reserve(nodes.size());
    for (auto& n : nodes) keyed.emplace_back(lower_full(n.label), std::move(n));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int c = natural_cmp(a.first, b.first);
        if (c != 0) return c < 0;
        return a.second.label < b.second.label;
    });
    nodes.clear();
    for (auto& [key, node] : keyed) nodes.push_back(std::move(node));
}

FolderNode convert(Building& b) {
    // The label must come before the path in this list, because the path is then moved out of b.
    FolderNode node{label_of(b.path), std::move(b.path), {}, 0, 0};
    for (auto& [segment, child] : b.children) node.children.push_back(convert(*child));
    sort_nodes(node.children);
    return node;
}

}  // namespace

std::vector<FolderNode> build_folder_tree(std::span<const std::string> paths) {
    Building root;
    for (const std::string& text : paths) {
        if (text.empty()) continue;
        Building* current = &root;
        std::size_t at = 0;
        while (at <= text.size()) {
            const std::size_t slash = std::min(text.find('/', at), text.size());
            // Skips the empty segments that leading, doubled or trailing slashes make.
            // "/music/rock" gives "music" with path "/music" and below it "rock" with path
            // "/music/rock".
            if (slash > at) {
                auto& child = current->children[text.substr(at, slash - at)];
                if (!child) child = std::make_unique<Building>();
                if (child->path.empty()) child->path = text.substr(0, slash);
                current = child.get();
            }
            if (slash >= text.size()) break;
            at = slash + 1;
        }
        current->listed = true;
    }
    std::vector<FolderNode> top;
    for (auto& [segment, child] : root.children) {
        // With "/data/music/a" and "/data/music/b" listed, "data" is skipped and "music" becomes
        // the top node, as it has two children. A listed folder ends the descent, or it would
        // vanish from the tree.
        Building* b = child.get();
        while (b->children.size() == 1 && !b->listed) b = b->children.begin()->second.get();
        top.push_back(convert(*b));
    }
    sort_nodes(top);
    // Taken before any label changes, so that "/a/Music" and "/b/music" both see the clash and
    // both show their full path.
    std::vector<std::string> lowered;
    for (const auto& n : top) lowered.push_back(lower_full(n.label));
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (std::count(lowered.begin(), lowered.end(), lowered[i]) > 1) top[i].label = top[i].path;
    }
    return top;
}

// Keys come from the path, since a label may itself hold a full path.
void sort_folder_listing(std::vector<FolderNode>& entries) {
    std::vector<std::pair<std::string, FolderNode>> keyed;
    keyed.reserve(entries.size());
    for (auto& n : entries) keyed.emplace_back(lower_full(label_of(n.path)), std::move(n));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return natural_cmp(a.first, b.first) < 0;
    });
    entries.clear();
    for (auto& [key, node] : keyed) entries.push_back(std::move(node));
}

// A folder with (3, 1) of its own and one child summing to (2, 2) gets (5, 3).
std::pair<std::uint32_t, std::uint32_t> fill_folder_counts(FolderNode& node,
                                                           const FolderCounts& counts) {
    std::uint32_t total = 0, matched = 0;
    if (auto it = counts.find(node.path); it != counts.end())
        std::tie(total, matched) = it->second;
    for (auto& child : node.children) {
        const auto [t, m] = fill_folder_counts(child, counts);
        total += t;
        matched += m;
    }
    node.total = total;
    node.matched = matched;
    return {total, matched};
}

const FolderNode* find_folder_node(const std::vector<FolderNode>& top, std::string_view path) {
    const std::vector<FolderNode>* level = &top;
    for (;;) {
        const FolderNode* down = nullptr;
        for (const FolderNode& n : *level) {
            if (n.path == path) return &n;
            // The '/' check keeps "/a/b" from being taken as a parent of "/a/bc".
            if (path.size() > n.path.size() && path.substr(0, n.path.size()) == n.path &&
                path[n.path.size()] == '/') {
                down = &n;
                break;
            }
        }
        if (!down || down->children.empty()) return nullptr;
        level = &down->children;
    }
}

}  // namespace zyv::library
