#include "panels/folder_tree/folder_tree_model.h"

#include <algorithm>
#include <map>

#include "library/sort/natural_order.h"
#include "library/unicode_text.h"
#include "panel_kit/nav/type_ahead.h"

namespace zyv::panels::folder_tree {

bool row_listed(const library::Projection& p, RowIndex row) {
    if (library::flag_at(p.removed, row) || library::flag_at(p.unlisted, row)) return false;
    return row >= p.in_library.size() || p.in_library[row] != 0;
}

namespace {

void number_nodes(const FolderNode& node, FolderIndex& index) {
    const std::size_t at = index.node_folder.size();
    index.node_folder.push_back(node.path.empty() ? kNoFolder : index.folder_of(node.path));
    index.node_span.push_back(0);
    index.node_of_path.emplace(node.path, std::uint32_t(at));
    for (const auto& child : node.children) number_nodes(child, index);
    index.node_span[at] = std::uint32_t(index.node_folder.size() - at);
}

}  // namespace

FolderIndex index_folders(const library::Projection& p, const std::vector<FolderNode>& roots) {
    FolderIndex index;
    const std::size_t n = p.row_count();
    const std::size_t pools = p.folder_pool.names.size();
    index.listed.assign(n, 0);
    std::vector<std::uint32_t> count(pools, 0);
    for (RowIndex i = 0; i < n && i < p.folder.size(); ++i) {
        if (p.folder[i] >= pools || !row_listed(p, i)) continue;
        index.listed[i] = 1;
        ++count[p.folder[i]];
    }
    index.start.assign(pools + 1, 0);
    for (std::size_t f = 0; f < pools; ++f) index.start[f + 1] = index.start[f] + count[f];
    index.rows.resize(index.start[pools]);
    std::vector<std::uint32_t> fill(index.start.begin(), index.start.end() - 1);
    for (RowIndex i = 0; i < n; ++i)
        if (index.listed[i]) index.rows[fill[p.folder[i]]++] = i;
    index.by_path.reserve(pools);
    // A path the pool holds twice counts as its last entry, as a map by path would.
    for (std::size_t f = 0; f < pools; ++f)
        if (!p.folder_pool.names[f].empty())
            index.by_path[p.folder_pool.names[f]] = std::uint32_t(f);
    for (const auto& root : roots) number_nodes(root, index);
    return index;
}

FolderMatches match_folders(const library::Projection& p, const FolderIndex& index,
                            std::optional<std::vector<RowIndex>> text_matches,
                            const std::optional<std::vector<std::uint8_t>>& pass, NonMatch songs) {
    const std::size_t n = index.listed.size();
    FolderMatches out;
    out.dim_songs = songs == NonMatch::dim;
    const std::size_t pools = index.start.empty() ? 0 : index.start.size() - 1;
    if (!text_matches && !pass) {
        // Nothing narrows: every listed row matches, as the index counted them.
        out.all = true;
        out.matched.resize(pools);
        for (std::size_t f = 0; f < pools; ++f) out.matched[f] = index.total(std::uint32_t(f));
        return out;
    }
    out.matched.assign(pools, 0);
    const auto passes = [&](RowIndex r) {
        return r < n && index.listed[r] && (!pass || (r < pass->size() && (*pass)[r]));
    };
    if (text_matches) {
        // Narrowed where they lie: a fresh list as long as a broad search's
        // answer costs more than the pass itself.
        out.hits = std::move(*text_matches);
        std::erase_if(out.hits, [&](RowIndex r) { return !passes(r); });
        // Kept in projection order, once each, for the look-ups by row.
        if (!std::is_sorted(out.hits.begin(), out.hits.end()))
            std::sort(out.hits.begin(), out.hits.end());
        out.hits.erase(std::unique(out.hits.begin(), out.hits.end()), out.hits.end());
    } else {
        for (RowIndex r = 0; r < n; ++r)
            if (passes(r)) out.hits.push_back(r);
    }
    for (RowIndex r : out.hits) ++out.matched[p.folder[r]];
    return out;
}

bool FolderMatches::hit(RowIndex r) const {
    return all || std::binary_search(hits.begin(), hits.end(), r);
}

bool FolderMatches::dimmed(const FolderIndex& index, RowIndex r) const {
    return dim_songs && r < index.listed.size() && index.listed[r] && !hit(r);
}

bool FolderMatches::shown(const FolderIndex& index, RowIndex r) const {
    return r < index.listed.size() && index.listed[r] && (dim_songs || hit(r));
}

namespace {

// Calls `take` with the folder's shown rows in projection order until it
// answers false: the folder's rows and the matches are both in that order,
// so one walk over the two finds them.
template <class Take>
void each_shown(const FolderMatches& m, const FolderIndex& index, std::uint32_t folder,
                Take take) {
    const auto* begin = index.rows.data() + index.start[folder];
    const auto* end = index.rows.data() + index.start[folder + 1];
    if (m.dim_songs || m.all) {
        for (const auto* r = begin; r != end; ++r)
            if (!take(*r)) return;
        return;
    }
    auto hit = std::lower_bound(m.hits.begin(), m.hits.end(), begin == end ? 0 : *begin);
    for (const auto* r = begin; r != end && hit != m.hits.end(); ++r) {
        while (hit != m.hits.end() && *hit < *r) ++hit;
        if (hit != m.hits.end() && *hit == *r && !take(*r)) return;
    }
}

}  // namespace

std::vector<RowIndex> FolderMatches::play_list(const FolderIndex& index,
                                               std::uint32_t folder) const {
    if (folder == kNoFolder || folder + 1 >= index.start.size()) return {};
    if (auto it = ordered.find(folder); it != ordered.end()) return it->second;
    std::vector<RowIndex> out;
    out.reserve(dim_songs ? index.total(folder) : matched[folder]);
    each_shown(*this, index, folder, [&](RowIndex r) {
        out.push_back(r);
        return true;
    });
    return out;
}

std::optional<RowIndex> FolderMatches::first_shown(const FolderIndex& index,
                                                   std::uint32_t folder) const {
    if (folder == kNoFolder || folder + 1 >= index.start.size()) return std::nullopt;
    if (auto it = ordered.find(folder); it != ordered.end())
        return it->second.empty() ? std::nullopt : std::optional<RowIndex>(it->second.front());
    std::optional<RowIndex> first;
    each_shown(*this, index, folder, [&](RowIndex r) {
        first = r;
        return false;
    });
    return first;
}

namespace {

std::pair<std::uint32_t, std::uint32_t> fill_node(FolderNode& node, const FolderIndex& index,
                                                  const FolderMatches& matches, std::size_t& at) {
    const std::uint32_t folder = at < index.node_folder.size() ? index.node_folder[at] : kNoFolder;
    ++at;
    std::uint32_t total = 0, matched = 0;
    if (folder != kNoFolder) {
        total = index.total(folder);
        matched = matches.matched[folder];
    }
    for (auto& child : node.children) {
        const auto [t, m] = fill_node(child, index, matches, at);
        total += t;
        matched += m;
    }
    node.total = total;
    node.matched = matched;
    return {total, matched};
}

}  // namespace

void fill_counts(std::vector<FolderNode>& roots, const FolderIndex& index,
                 const FolderMatches& matches) {
    std::size_t at = 0;
    for (auto& root : roots) fill_node(root, index, matches, at);
}

namespace {

std::string file_name(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<FolderFile> folder_files(const std::vector<ListedTrack>& tracks) {
    std::vector<FolderFile> files;
    std::map<std::string, std::size_t> groups;  // path -> index into files
    std::vector<std::vector<std::pair<std::uint16_t, std::size_t>>> members;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto& t = tracks[i];
        std::string name = t.entry ? file_name(t.entry->path) : std::string();
        if (name.empty()) name = t.title;
        if (t.entry && t.entry->sub > 0) {
            auto [it, fresh] = groups.try_emplace(t.entry->path, files.size());
            if (fresh) {
                files.push_back({name, true, t.entry->path, {}});
                members.emplace_back();
            }
            members[it->second].push_back({t.entry->sub, i});
            continue;
        }
        files.push_back({std::move(name), false, {}, {i}});
        members.emplace_back();
    }
    for (std::size_t f = 0; f < files.size(); ++f) {
        if (!files[f].group) continue;
        auto& m = members[f];
        std::stable_sort(m.begin(), m.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [sub, at] : m) files[f].positions.push_back(at);
    }
    std::vector<std::pair<std::string, FolderFile>> keyed;
    keyed.reserve(files.size());
    for (auto& f : files) keyed.emplace_back(library::lower_full(f.name), std::move(f));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return library::natural_cmp(a.first, b.first) < 0;
    });
    files.clear();
    for (auto& [key, f] : keyed) files.push_back(std::move(f));
    return files;
}

std::string member_name(std::uint16_t sub, const std::string& title) {
    std::string number = std::to_string(sub);
    if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
    return number + ". " + title;
}

namespace {

struct RowWalk {
    const RowInputs& in;
    FolderMatches& matches;
    const std::function<std::vector<FolderFile>(const std::string&, const std::vector<RowIndex>&)>&
        files_of;
    const std::function<TrackId(RowIndex)>& id_of;
    const std::function<std::string(RowIndex)>& title_of;
    std::vector<TreeRow> rows;
    std::size_t at = 0;  // the node's place in the index's pre-order
    // Opened folders by node: a handful of paths looked up once, not every
    // shown folder's path searched in the set.
    std::vector<std::uint8_t> open = [this] {
        std::vector<std::uint8_t> flags(in.index.node_folder.size(), 0);
        for (const auto& path : in.expanded)
            if (auto it = in.index.node_of_path.find(path); it != in.index.node_of_path.end())
                flags[it->second] = 1;
        return flags;
    }();

    // The rows the walk will give at most (an opened folder's tracks counted
    // once, its file rows not), so the list is sized once: growing tens of
    // thousands of rows costs more than the walk.
    std::size_t expected(const FolderNode& node, std::size_t& place) const {
        const std::size_t self = place;
        place = self + (self < in.index.node_span.size() ? in.index.node_span[self] : 1);
        if (node.total == 0 || (node.matched == 0 && in.folders == NonMatch::hide)) return 0;
        if (self >= open.size() || !open[self]) return 1;
        std::size_t count = 1;
        std::size_t child = self + 1;
        for (const auto& c : node.children) count += expected(c, child);
        const std::uint32_t id = in.index.node_folder[self];
        if (matches.holds(in.index, id))
            count += matches.dim_songs ? in.index.total(id) : matches.matched[id];
        return count;
    }

    TreeRow track_row(const std::string& folder, std::size_t position, RowIndex r,
                      std::size_t depth, std::string name) const {
        TreeRow row;
        row.kind = RowKind::track;
        row.name = std::move(name);
        row.depth = depth;
        row.path = folder;
        row.track = id_of(r);
        row.position = position;
        row.row = r;
        row.dim = matches.dimmed(in.index, r);
        return row;
    }

    void walk(const FolderNode& node, std::size_t depth) {
        const std::size_t self = at;
        const std::uint32_t id =
            self < in.index.node_folder.size() ? in.index.node_folder[self] : kNoFolder;
        const std::size_t next =
            self + (self < in.index.node_span.size() ? in.index.node_span[self] : 1);
        if (node.total == 0 || (node.matched == 0 && in.folders == NonMatch::hide)) {
            at = next;
            return;
        }
        const bool holds = matches.holds(in.index, id);
        TreeRow& folder = rows.emplace_back();
        folder.kind = RowKind::folder;
        folder.name = node.label;
        folder.depth = depth;
        folder.path = node.path;
        folder.matched = node.matched;
        folder.expandable = !node.children.empty() || holds;
        folder.expanded = self < open.size() ? open[self] != 0 : in.expanded.count(node.path) > 0;
        folder.dim = node.matched == 0;
        if (!folder.expanded) {
            at = next;
            return;
        }
        ++at;
        for (const auto& child : node.children) walk(child, depth + 1);
        at = next;
        if (!holds) return;
        // Ordered afresh from projection order each time: the sorts are
        // stable, so a list already in display order comes out the same.
        matches.ordered.erase(id);
        const std::vector<RowIndex> before = matches.play_list(in.index, id);
        const auto files = files_of(node.path, before);
        std::vector<RowIndex> shown;
        shown.reserve(before.size());
        for (const auto& f : files) {
            if (!f.group) {
                const RowIndex r = before[f.positions.front()];
                rows.push_back(track_row(node.path, shown.size(), r, depth + 1, f.name));
                shown.push_back(r);
                continue;
            }
            TreeRow file;
            file.kind = RowKind::file;
            file.name = f.name;
            file.depth = depth + 1;
            file.path = f.path;
            file.expanded = in.expanded_files.count(f.path) > 0;
            file.dim = true;
            for (std::size_t k : f.positions) {
                file.members.push_back(id_of(before[k]));
                if (!matches.dimmed(in.index, before[k])) file.dim = false;
            }
            const bool open = file.expanded;
            rows.push_back(std::move(file));
            for (std::size_t k = 0; k < f.positions.size(); ++k) {
                const RowIndex r = before[f.positions[k]];
                if (open)
                    rows.push_back(track_row(node.path, shown.size(), r, depth + 2, title_of(r)));
                shown.push_back(r);
            }
        }
        matches.ordered[id] = std::move(shown);
    }
};

}  // namespace

std::vector<TreeRow> build_tree_rows(
    const RowInputs& in, FolderMatches& matches,
    const std::function<std::vector<FolderFile>(const std::string& folder,
                                                const std::vector<RowIndex>& list)>& files_of,
    const std::function<TrackId(RowIndex)>& id_of,
    const std::function<std::string(RowIndex)>& title_of) {
    RowWalk w{in, matches, files_of, id_of, title_of, {}};
    std::size_t count = 0, place = 0;
    for (const auto& root : in.roots) count += w.expected(root, place);
    w.rows.reserve(count);
    for (const auto& root : in.roots) w.walk(root, 0);
    return std::move(w.rows);
}

std::vector<std::string> branch_paths(const FolderNode& node) {
    std::vector<std::string> out{node.path};
    for (const auto& child : node.children) {
        auto below = branch_paths(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

std::vector<RowIndex> branch_rows(
    const FolderNode& node,
    const std::function<std::vector<RowIndex>(const std::string& folder)>& play_list) {
    std::vector<RowIndex> out;
    for (const auto& child : node.children) {
        auto below = branch_rows(child, play_list);
        out.insert(out.end(), below.begin(), below.end());
    }
    const auto own = play_list(node.path);
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

void open_chain(const std::vector<FolderNode>& roots, const std::string& folder,
                std::set<std::string>& expanded) {
    const std::vector<FolderNode>* level = &roots;
    while (level) {
        const std::vector<FolderNode>* next = nullptr;
        for (const auto& n : *level) {
            const bool same = n.path == folder;
            const bool above = folder.size() > n.path.size() && folder.starts_with(n.path) &&
                               folder[n.path.size()] == '/';
            if (!same && !above) continue;
            expanded.insert(n.path);
            if (above) next = &n.children;
            break;
        }
        level = next;
    }
}

PlayWindow play_window(std::size_t length, std::size_t position) {
    if (position >= length) return {};
    const std::size_t lead = length > 1000 ? length - 1000 : 0;
    const std::size_t back = position > 500 ? position - 500 : 0;
    const std::size_t start = std::min(lead, back);
    return {start, std::min(length, start + 1000)};
}

std::optional<std::size_t> type_ahead_row(const std::vector<TreeRow>& rows, std::size_t start,
                                          const std::string& typed) {
    if (rows.empty() || typed.empty()) return std::nullopt;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t at = panel_kit::cyclic_search_position(start, rows.size(), k, false);
        if (panel_kit::type_ahead_matches(rows[at].name, typed)) return at;
    }
    return std::nullopt;
}

}  // namespace zyv::panels::folder_tree
