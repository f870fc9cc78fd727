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

FolderMatches match_folders(const library::Projection& p,
                            const std::optional<std::vector<RowIndex>>& text_matches,
                            const std::optional<std::vector<std::uint8_t>>& pass, NonMatch songs) {
    const std::size_t n = p.row_count();
    std::vector<std::uint8_t> text;
    if (text_matches) {
        text.assign(n, 0);
        for (RowIndex r : *text_matches)
            if (r < n) text[r] = 1;
    }
    const std::size_t pools = p.folder_pool.names.size();
    std::vector<std::uint32_t> total(pools, 0), matched(pools, 0), shown(pools, 0);
    // One pass decides and counts, the second fills lists sized up front:
    // growing 20,000 lists row by row costs more than the scan itself.
    std::vector<std::uint8_t> state(n, 0);  // 0 not shown, 1 match, 2 shown dimmed
    FolderMatches out;
    if (songs == NonMatch::dim) out.dimmed.assign(n, 0);
    for (RowIndex i = 0; i < n; ++i) {
        if (!row_listed(p, i) || i >= p.folder.size()) continue;
        const auto folder = p.folder[i];
        if (folder >= pools) continue;
        ++total[folder];
        const bool hit = (!text_matches || text[i]) && (!pass || (i < pass->size() && (*pass)[i]));
        if (hit) {
            ++matched[folder];
            ++shown[folder];
            state[i] = 1;
        } else if (songs == NonMatch::dim) {
            ++shown[folder];
            state[i] = 2;
            out.dimmed[i] = 1;
        }
    }
    std::vector<std::vector<RowIndex>> lists(pools);
    for (std::size_t f = 0; f < pools; ++f) lists[f].reserve(shown[f]);
    for (RowIndex i = 0; i < n; ++i)
        if (state[i]) lists[p.folder[i]].push_back(i);
    out.counts.reserve(pools);
    for (std::size_t f = 0; f < pools; ++f) {
        const std::string& path = p.folder_pool.names[f];
        if (total[f] == 0 || path.empty()) continue;
        out.counts[path] = {total[f], matched[f]};
        if (!lists[f].empty()) out.play_lists[path] = std::move(lists[f]);
    }
    return out;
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
    std::unordered_map<std::string, std::vector<RowIndex>>& play_lists;
    const std::function<std::vector<FolderFile>(const std::string&, const std::vector<RowIndex>&)>&
        files_of;
    const std::function<TrackId(RowIndex)>& id_of;
    const std::function<std::string(RowIndex)>& title_of;
    std::vector<TreeRow> rows;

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
        row.dim = library::flag_at(in.dimmed, r);
        return row;
    }

    void walk(const FolderNode& node, std::size_t depth) {
        if (node.total == 0 || (node.matched == 0 && in.folders == NonMatch::hide)) return;
        auto list = play_lists.find(node.path);
        const bool holds = list != play_lists.end() && !list->second.empty();
        TreeRow folder;
        folder.kind = RowKind::folder;
        folder.name = node.label;
        folder.depth = depth;
        folder.path = node.path;
        folder.matched = node.matched;
        folder.expandable = !node.children.empty() || holds;
        folder.expanded = in.expanded.count(node.path) > 0;
        folder.dim = node.matched == 0;
        rows.push_back(std::move(folder));
        if (!rows.back().expanded) return;
        for (const auto& child : node.children) walk(child, depth + 1);
        if (!holds) return;
        const std::vector<RowIndex> before = list->second;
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
            for (std::size_t at : f.positions) {
                file.members.push_back(id_of(before[at]));
                if (!library::flag_at(in.dimmed, before[at])) file.dim = false;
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
        list->second = std::move(shown);
    }
};

}  // namespace

std::vector<TreeRow> build_tree_rows(
    const RowInputs& in, std::unordered_map<std::string, std::vector<RowIndex>>& play_lists,
    const std::function<std::vector<FolderFile>(const std::string& folder,
                                                const std::vector<RowIndex>& list)>& files_of,
    const std::function<TrackId(RowIndex)>& id_of,
    const std::function<std::string(RowIndex)>& title_of) {
    RowWalk w{in, play_lists, files_of, id_of, title_of, {}};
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
    const std::unordered_map<std::string, std::vector<RowIndex>>& play_lists) {
    std::vector<RowIndex> out;
    for (const auto& child : node.children) {
        auto below = branch_rows(child, play_lists);
        out.insert(out.end(), below.begin(), below.end());
    }
    if (auto it = play_lists.find(node.path); it != play_lists.end())
        out.insert(out.end(), it->second.begin(), it->second.end());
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
