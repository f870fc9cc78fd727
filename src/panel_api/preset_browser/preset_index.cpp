/*
 * Builds a searchable index from preset paths and filters it into a flat list, a map by folder, or
 * the rows of a tree. build_preset_index() numbers the presets in input order, and the filters
 * pass those numbers around, so their results hold only for the index they came from. The tree and
 * the folder grid both go through filter_folder_map(), which also writes the match counts into the
 * index's own nodes. Queries are expected in lower case and favourites as path_key() forms.
 */
#include "panel_api/preset_browser/preset_index.h"

#include <cstring>
#include <filesystem>

#include "library/projection/text_helpers.h"

namespace zyv::panel_api::preset_browser {

// Joins repeated slashes and drops a trailing one: "/a//b/" becomes "/a/b", while "/" stays.
// Letter case and ".." are left as they are, and the disk is not touched.
std::string path_key(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out.push_back(c);
    }
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool same_path(std::string_view a, std::string_view b) {
    return a == b || path_key(a) == path_key(b);
}

// The result is text, with bytes that are not UTF-8 replaced, and so may differ from the folder's
// name on disk. A bare file name gives an empty string.
std::string preset_folder(std::string_view path) {
    const std::filesystem::path p{std::string(path)};
    return library::lossy_utf8(p.parent_path().native());
}

namespace {

// "/p/Foo.milk" shows as "Foo". A path that ends in a slash has no file name and is shown whole.
std::string display_name(const std::string& path) {
    const std::filesystem::path p{path};
    // stem() keeps a name that only starts with a dot whole.
    if (!p.has_filename()) return library::lossy_utf8(path);
    return library::lossy_utf8(p.stem().native());
}

// No set means no filter, so everything passes; an empty set lets nothing through.
bool in_favourites(const PathSet* favourites, const std::string& path) {
    return favourites == nullptr || favourites->contains(path_key(path));
}

}  // namespace

// A path listed twice gets two entries, since a preset's number is its position in `paths`.
PresetIndex build_preset_index(const std::vector<std::string>& paths) {
    PresetIndex index;
    index.entries.reserve(paths.size());
    std::vector<std::string> keys;
    for (const std::string& path : paths) {
        PresetEntry entry{display_name(path), path, {}};
        entry.key = library::lower_text(entry.name);
        const auto at = std::uint32_t(index.entries.size());
        index.entries.push_back(std::move(entry));
        auto folder = preset_folder(path);
        // The map copies the folder name, which leaves `folder` free to be moved into `keys`. Each
        // folder enters there once, in the order first met.
        auto [it, fresh] = index.folders.try_emplace(folder);
        if (fresh) keys.push_back(std::move(folder));
        it->second.push_back(at);
    }
    index.roots = library::build_folder_tree(keys);
    return index;
}

// `query` is matched as a substring of the lower-case name, not of the path; an upper-case letter
// from A to Z in it would match nothing.
bool preset_matches(const PresetEntry& entry, std::string_view query, const PathSet* favourites) {
    if (!query.empty() && entry.key.find(query) == std::string::npos) return false;
    return in_favourites(favourites, entry.path);
}

FlatFilter filter_presets_flat(const std::vector<PresetEntry>& entries, std::string_view query,
                               const PathSet* favourites, std::uint32_t limit) {
    FlatFilter out;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        if (!preset_matches(entries[i], query, favourites)) continue;
        // Counts past the limit too: 5 matches with a limit of 2 give 2 indices and a total of 5.
        ++out.total;
        if (out.indices.size() < limit) out.indices.push_back(i);
    }
    return out;
}

// Takes the index as non-const because the counts in its nodes are overwritten for this filter;
// they stay valid until the next call. Folders without a match still get an entry, with an empty
// list.
FolderFilter filter_folder_map(PresetIndex& index, std::string_view query,
                               const PathSet* favourites) {
    FolderFilter out;
    library::FolderCounts counts;
    counts.reserve(index.folders.size());
    for (const auto& [folder, list] : index.folders) {
        std::vector<std::uint32_t> matching;
        for (std::uint32_t i : list)
            if (preset_matches(index.entries[i], query, favourites)) matching.push_back(i);
        counts[folder] = {std::uint32_t(list.size()), std::uint32_t(matching.size())};
        out.total += std::uint32_t(matching.size());
        out.matches.emplace(folder, std::move(matching));
    }
    for (auto& root : index.roots) library::fill_folder_counts(root, counts);
    return out;
}

namespace {

struct TreeWalk {
    const FolderFilter& filter;
    const PathSet& expanded;
    bool force_expand;
    std::uint32_t limit;
    TreeRows& out;

    // Writes a folder's row, then its subfolders, then its own presets one level deeper. A node
    // with no matches is left out together with everything below it. The limit counts presets, not
    // folder rows, but once it is reached no further folder is added.
    void push(const library::FolderNode& node, std::uint32_t depth) {
        if (node.matched == 0 || out.presets_emitted >= limit) return;
        const bool open = force_expand || expanded.contains(node.path);
        const auto own = filter.matches.find(node.path);
        const bool own_matches = own != filter.matches.end() && !own->second.empty();
        TreeRow row;
        row.folder = true;
        row.depth = depth;
        row.name = node.label;
        row.path = node.path;
        row.count = node.matched;
        row.expanded = open;
        row.has_children = !node.children.empty() || own_matches;
        out.rows.push_back(std::move(row));
        if (!open) return;
        for (const auto& child : node.children) push(child, depth + 1);
        if (!own_matches) return;
        for (std::uint32_t i : own->second) {
            if (out.presets_emitted >= limit) return;
            ++out.presets_emitted;
            out.rows.push_back(preset_row(i, depth + 1));
        }
    }
};

}  // namespace

TreeRows tree_rows(PresetIndex& index, std::string_view query, const PathSet& expanded,
                   const PathSet* favourites, std::uint32_t limit) {
    const FolderFilter filter = filter_folder_map(index, query, favourites);
    TreeRows out;
    out.total = filter.total;
    // A search or the favourites filter opens all folders that have matches, without touching
    // `expanded`, so the user's own state is back when the filter ends.
    TreeWalk walk{filter, expanded, !query.empty() || favourites != nullptr, limit, out};
    for (const auto& root : index.roots) walk.push(root, 0);
    return out;
}

const library::FolderNode* find_preset_folder(const std::vector<library::FolderNode>& roots,
                                              std::string_view path) {
    return library::find_folder_node(roots, path);
}

// Walks down from the roots and lists the folders on the way, the target included: "/m/a" under
// the root "/m" gives "/m", "/m/a". An unknown target gives the part of the way that exists.
std::vector<std::string> folder_ancestor_paths(const std::vector<library::FolderNode>& roots,
                                               std::string_view path) {
    std::vector<std::string> out;
    const std::vector<library::FolderNode>* level = &roots;
    while (level) {
        const library::FolderNode* down = nullptr;
        for (const auto& n : *level) {
            // The slash after the prefix is needed: without it "/m/ab" would be led into its
            // sibling "/m/a".
            const bool leads = path.size() > n.path.size() &&
                               path.substr(0, n.path.size()) == n.path &&
                               path[n.path.size()] == '/';
            if (n.path == path || leads) {
                down = &n;
                break;
            }
        }
        if (!down) break;
        out.push_back(down->path);
        if (down->path == path) break;
        level = &down->children;
    }
    return out;
}

}  // namespace zyv::panel_api::preset_browser
