#include "panels/folder_tree/folder_tree_model.h"

#include <oneapi/tbb/parallel_for.h>

#include <algorithm>
#include <map>

#include "library/projection/text_helpers.h"
#include "library/sort/natural_order.h"
#include "library/unicode_text.h"
#include "panel_kit/nav/type_ahead.h"

namespace zyv::panels::folder_tree {

bool row_listed(const library::Projection& p, RowIndex row) {
    if (library::flag_at(p.removed, row) || library::flag_at(p.unlisted, row)) return false;
    return row >= p.in_library.size() || p.in_library[row] != 0;
}

namespace {

// A search's answer is narrowed in pieces of this many rows.
constexpr std::size_t kNarrowPiece = std::size_t(1) << 15;

struct NarrowInputs {
    std::size_t rows;
    const std::uint8_t* listed;  // null: every row is listed
    const std::uint8_t* pass;    // null: no filter
    std::size_t pass_size;
    const std::uint32_t* folder_of;
};

struct NarrowedPiece {
    std::size_t kept = 0;
    bool ordered = true;
    // (folder, rows) of each run of kept rows in one folder.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
};

// Keeps the listed, passing rows of `hits` at its front, a row next to
// itself once. Rows of a folder mostly lie together: counted as runs, not
// one store after another into the same counter. The inputs and counters are
// held in locals: read through `in` and `out`, every store into `hits` would
// load them again.
NarrowedPiece narrow(const NarrowInputs& in, RowIndex* hits, std::size_t count) {
    NarrowedPiece out;
    const std::size_t rows = in.rows;
    const std::uint8_t* const listed = in.listed;
    const std::uint8_t* const pass = in.pass;
    const std::size_t pass_size = in.pass_size;
    const std::uint32_t* const folder_of = in.folder_of;
    std::size_t kept = 0;
    bool ordered = true;
    RowIndex last = 0;
    std::uint32_t run_folder = kNoFolder, run = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const RowIndex r = hits[k];
        if (r >= rows || (listed && !listed[r]) || (pass && (r >= pass_size || !pass[r])))
            continue;
        if (kept > 0 && r <= last) {
            if (r == last) continue;
            ordered = false;
        }
        hits[kept++] = r;
        last = r;
        const std::uint32_t f = folder_of[r];
        if (f != run_folder) {
            if (run) out.runs.emplace_back(run_folder, run);
            run_folder = f;
            run = 0;
        }
        ++run;
    }
    if (run) out.runs.emplace_back(run_folder, run);
    out.kept = kept;
    out.ordered = ordered;
    return out;
}

// `narrow` for a piece where every row is listed and nothing filters: an
// answer in projection order, once each and inside the projection, is kept
// as it stands, so only its folder runs are counted, with no store into
// `hits` and no test per row but the folder's. Any other piece is narrowed.
NarrowedPiece count_piece(const NarrowInputs& in, RowIndex* hits, std::size_t count) {
    if (count == 0) return {};
    unsigned disorder = 0;
    for (std::size_t k = 1; k < count; ++k) disorder |= hits[k - 1] >= hits[k] ? 1u : 0u;
    if (disorder != 0 || hits[count - 1] >= in.rows) return narrow(in, hits, count);
    NarrowedPiece out;
    const std::uint32_t* const folder_of = in.folder_of;
    std::uint32_t folder = folder_of[hits[0]];
    std::size_t start = 0;
    for (std::size_t k = 1; k < count; ++k) {
        const std::uint32_t f = folder_of[hits[k]];
        if (f == folder) continue;
        out.runs.emplace_back(folder, std::uint32_t(k - start));
        folder = f;
        start = k;
    }
    out.runs.emplace_back(folder, std::uint32_t(count - start));
    out.kept = count;
    return out;
}

void number_nodes(const FolderNode& node, FolderIndex& index) {
    const std::size_t at = index.node_folder.size();
    index.node_folder.push_back(node.path.empty() ? kNoFolder : index.folder_of(node.path));
    index.node_span.push_back(0);
    index.node_children.push_back(std::uint32_t(node.children.size()));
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
    index.every_row_listed = index.rows.size() == n;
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
        // Narrowed where they lie, counted and checked for order (a search
        // answers in projection order) in one walk per piece of the answer,
        // the pieces side by side: a broad answer is a third of the library,
        // and the threads that found it still hold it in their caches.
        out.hits = std::move(*text_matches);
        auto& hits = out.hits;
        const NarrowInputs in{n, index.every_row_listed ? nullptr : index.listed.data(),
                              pass ? pass->data() : nullptr, pass ? pass->size() : 0,
                              p.folder.data()};
        const std::size_t count = hits.size();
        std::vector<NarrowedPiece> pieces((count + kNarrowPiece - 1) / kNarrowPiece);
        const auto narrow_piece = [&](std::size_t k) {
            const std::size_t from = k * kNarrowPiece;
            const std::size_t size = std::min(count, from + kNarrowPiece) - from;
            pieces[k] = in.listed || in.pass ? narrow(in, hits.data() + from, size)
                                             : count_piece(in, hits.data() + from, size);
        };
        if (pieces.size() > 1)
            tbb::parallel_for(std::size_t(0), pieces.size(), narrow_piece);
        else if (!pieces.empty())
            narrow_piece(0);
        std::size_t kept = 0;
        bool ordered = true;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            const auto& piece = pieces[k];
            ordered = ordered && piece.ordered;
            if (piece.kept == 0) continue;
            const RowIndex* first = hits.data() + k * kNarrowPiece;
            // A row twice across two pieces, or out of order, goes to the sort.
            if (kept > 0 && *first <= hits[kept - 1]) ordered = false;
            if (first != hits.data() + kept)
                std::copy(first, first + piece.kept, hits.data() + kept);
            kept += piece.kept;
            for (const auto& [folder, run] : piece.runs) out.matched[folder] += run;
        }
        hits.resize(kept);
        if (!ordered) {
            // Kept in projection order, once each, for the look-ups by row.
            std::sort(hits.begin(), hits.end());
            hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
            std::fill(out.matched.begin(), out.matched.end(), 0);
            for (RowIndex r : hits) ++out.matched[p.folder[r]];
        }
        return out;
    }
    for (RowIndex r = 0; r < n; ++r) {
        if (!passes(r)) continue;
        out.hits.push_back(r);
        ++out.matched[p.folder[r]];
    }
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
void each_shown(const FolderMatches& m, const FolderIndex& index, std::uint32_t folder, Take take) {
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
    files.reserve(tracks.size());
    members.reserve(tracks.size());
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
    // Sorted as indices over the lower-cased names: moving whole files
    // through a stable sort costs more than the comparisons.
    std::vector<std::string> keys;
    keys.reserve(files.size());
    for (const auto& f : files) keys.push_back(library::lower_full(f.name));
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return library::natural_cmp(keys[a], keys[b]) < 0;
    };
    std::vector<std::uint32_t> order(files.size());
    for (std::uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    // A folder scanned in path order mostly lists its files in this order
    // already: one look along the names then spares the sort and the moves.
    if (std::is_sorted(order.begin(), order.end(), before)) return files;
    std::stable_sort(order.begin(), order.end(), before);
    std::vector<FolderFile> sorted;
    sorted.reserve(files.size());
    for (auto k : order) sorted.push_back(std::move(files[k]));
    files = std::move(sorted);
    return files;
}

std::string member_name(std::uint16_t sub, const std::string& title) {
    std::string number = std::to_string(sub);
    if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
    return number + ". " + title;
}

namespace {

// Which of a folder's shown rows are dimmed, found in one walk along the
// hits: the rows come in projection order, as the hits do, so each look
// starts where the last one ended and goes on in doubling steps over the
// hits of other folders lying between, where a binary search over every hit
// for each track of an open folder reads memory far apart each time.
std::vector<std::uint8_t> dimmed_rows(const FolderMatches& m, const FolderIndex& index,
                                      const std::vector<RowIndex>& rows) {
    std::vector<std::uint8_t> out(rows.size(), 0);
    if (!m.dim_songs || m.all) return out;
    const RowIndex* const begin = m.hits.data();
    const RowIndex* const end = begin + m.hits.size();
    const RowIndex* hit = begin;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const RowIndex r = rows[k];
        if (k > 0 && r < rows[k - 1]) hit = begin;  // out of order: look from the start
        if (hit != end && *hit < r) {
            // *lo < r throughout; the first hit not below r lies in (lo, lo + step].
            const RowIndex* lo = hit;
            std::size_t step = 1;
            while (std::size_t(end - lo) > step && lo[step] < r) {
                lo += step;
                step *= 2;
            }
            hit = std::lower_bound(lo + 1, std::size_t(end - lo) > step ? lo + step : end, r);
        }
        const bool listed = r < index.listed.size() && index.listed[r];
        out[k] = listed && (hit == end || *hit != r) ? 1 : 0;
    }
    return out;
}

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

    // The rows the walk will give at most, so the list is sized once:
    // growing tens of thousands of rows costs more than the walk. Every row
    // but a top folder lies in an opened folder (its file rows not counted),
    // so the opened flags bound it without a second walk of the tree.
    std::size_t expected() const {
        std::size_t count = in.roots.size();
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (!open[k]) continue;
            count += in.index.node_children[k];
            const std::uint32_t id = in.index.node_folder[k];
            if (matches.holds(in.index, id))
                count += matches.dim_songs ? in.index.total(id) : matches.matched[id];
        }
        return count;
    }

    void track_row(const FolderNode& folder, std::size_t position, RowIndex r, std::size_t depth,
                   std::string name, bool dim) {
        rows.emplace_back(&folder, depth, id_of(r), position, r, std::move(name), dim);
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
        const bool expanded =
            self < open.size() ? open[self] != 0 : in.expanded.count(node.path) > 0;
        rows.emplace_back(&node, depth, node.matched, !node.children.empty() || holds, expanded);
        if (!expanded) {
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
        const std::vector<std::uint8_t> dimmed = dimmed_rows(matches, in.index, before);
        auto files = files_of(node.path, before);
        std::vector<RowIndex> shown;
        shown.reserve(before.size());
        for (auto& f : files) {
            if (!f.group) {
                const std::size_t k = f.positions.front();
                const RowIndex r = before[k];
                track_row(node, shown.size(), r, depth + 1, std::move(f.name), dimmed[k] != 0);
                shown.push_back(r);
                continue;
            }
            TreeRow file;
            file.kind = RowKind::file;
            file.text = std::move(f.name);
            file.depth = depth + 1;
            file.expanded = in.expanded_files.count(f.path) > 0;
            file.dim = true;
            auto parts = std::make_shared<FileParts>();
            parts->path = f.path;
            for (std::size_t k : f.positions) {
                parts->members.push_back(id_of(before[k]));
                if (!dimmed[k]) file.dim = false;
            }
            file.file = std::move(parts);
            const bool open = file.expanded;
            rows.push_back(std::move(file));
            for (std::size_t k = 0; k < f.positions.size(); ++k) {
                const RowIndex r = before[f.positions[k]];
                if (open)
                    track_row(node, shown.size(), r, depth + 2, title_of(r),
                              dimmed[f.positions[k]] != 0);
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
    w.rows.reserve(w.expected());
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
                                          const std::string& typed, bool backward) {
    if (rows.empty() || typed.empty()) return std::nullopt;
    const std::string phrase = zyv::library::lower_text(typed);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::size_t at = panel_kit::cyclic_search_position(start, rows.size(), k, backward);
        if (panel_kit::type_ahead_matches(zyv::library::lower_text(rows[at].name()), phrase))
            return at;
    }
    return std::nullopt;
}

}  // namespace zyv::panels::folder_tree
