// The folder tree's refresh by folder index against the plain path-keyed
// pass it replaced: over a small library with sub-tracks, removed and
// unlisted rows, a table of searches, filters, dim/hide choices and opened
// folders must give the same rows, counts, dimmed rows and play lists,
// also after folders are opened and closed on the same pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "library/folders/folder_tree.h"
#include "library/projection/fixture.h"
#include "library/projection/search.h"
#include "panels/folder_tree/folder_tree_model.h"

namespace zyv::panels::folder_tree {
namespace {

namespace lib = zyv::library;
using PathLists = std::unordered_map<std::string, std::vector<RowIndex>>;

// ---- the path-keyed pass, as it was: one scan, maps by folder path.

struct OldMatches {
    // Keyed by full folder path. A folder with nothing to play has no entry, so a missing key and
    // an empty list mean the same to the readers below.
    PathLists play_lists;
    // One flag per projection row, not per listed row, so it is indexed directly by RowIndex.
    // Removed and unlisted rows keep 0.
    std::vector<std::uint8_t> dimmed;
    // Each path maps to a pair of total and matched, counting just the rows that lie directly in
    // that folder. Sums over subfolders are made later by fill_folder_counts.
    lib::FolderCounts counts;
};

// No value in hits means no search is on, while an empty list means a search that found nothing;
// pass works likewise for the filter. Every hit must lie inside the projection, because hits index
// the flag array directly.
OldMatches old_match(const lib::Projection& p, const std::optional<std::vector<RowIndex>>& hits,
                     const std::optional<std::vector<std::uint8_t>>& pass, NonMatch songs) {
    const std::size_t n = p.row_count();
    // Turning the hits into flags per row makes their order and repeats irrelevant: 5, 2, 5 sets
    // the same two flags as 2, 5. The scan below then visits rows in projection order.
    std::vector<std::uint8_t> text(n, 0);
    if (hits)
        for (RowIndex r : *hits) text[r] = 1;
    const std::size_t pools = p.folder_pool.names.size();
    std::vector<std::uint32_t> total(pools, 0), matched(pools, 0);
    std::vector<std::vector<RowIndex>> lists(pools);
    OldMatches out;
    out.dimmed.assign(n, 0);
    for (RowIndex i = 0; i < n; ++i) {
        // A row that is not listed must be skipped before the total is raised, or the folder would
        // claim songs it never shows.
        if (!row_listed(p, i)) continue;
        const auto f = p.folder[i];
        ++total[f];
        if ((!hits || text[i]) && (!pass || (*pass)[i])) {
            ++matched[f];
            lists[f].push_back(i);
        } else if (songs == NonMatch::dim) {
            // With dim, a row that fails the search or filter stays in the play list and is
            // flagged. With hide it is left out of the list, yet still counts in the total.
            lists[f].push_back(i);
            out.dimmed[i] = 1;
        }
    }
    for (std::size_t f = 0; f < pools; ++f) {
        const auto& path = p.folder_pool.names[f];
        // Folders without a listed row get no count at all, and rows whose folder name is empty
        // are dropped here too, as no tree node could be looked up for them.
        if (total[f] == 0 || path.empty()) continue;
        out.counts[path] = {total[f], matched[f]};
        if (!lists[f].empty()) out.play_lists[path] = lists[f];
    }
    return out;
}

// A row as the former pass made it: owning its name and path.
struct OldRow {
    RowKind kind = RowKind::folder;
    std::string name;
    std::size_t depth = 0;
    bool dim = false;
    std::string path;
    std::uint32_t matched = 0;
    // Set for folder rows. File rows leave it false even though they can be opened, and describe()
    // prints it, so the rows compared with these must do the same.
    bool expandable = false;
    bool expanded = false;
    // The ids of a file row's sub-tracks in shown order; folder and track rows leave it empty.
    std::vector<TrackId> members;
    TrackId track = 0;
    // The track's place in its folder's play list as shown, which is not its place among the rows
    // on screen.
    std::size_t position = 0;
    RowIndex row = 0;
};

// Builds rows depth first and, as it goes, rewrites the play lists in m into the order shown. The
// references must outlive the walk, and one OldMatches is meant to serve several walks, so each
// starts from the order the last one left.
struct OldWalk {
    NonMatch folders;
    const std::set<std::string>& expanded;
    const std::set<std::string>& files_open;
    OldMatches& m;
    const std::function<std::vector<FolderFile>(const std::vector<RowIndex>&)>& files_of;
    const std::function<TrackId(RowIndex)>& id_of;
    const std::function<std::string(RowIndex)>& title_of;
    std::vector<OldRow> rows;

    OldRow track(const std::string& folder, std::size_t pos, RowIndex r, std::size_t depth,
                 std::string name) const {
        OldRow row;
        row.kind = RowKind::track;
        row.name = std::move(name);
        row.depth = depth;
        row.path = folder;
        row.track = id_of(r);
        row.position = pos;
        row.row = r;
        row.dim = m.dimmed[r] != 0;
        return row;
    }

    void walk(const FolderNode& node, std::size_t depth) {
        // The node's counts include its subfolders, so a folder with no match of its own still
        // shows when something below it matches. With folders set to hide, a count of zero ends
        // the whole branch.
        if (node.total == 0 || (node.matched == 0 && folders == NonMatch::hide)) return;
        // The iterator stays good through the recursion below, because walking children replaces
        // the contents of lists but never adds or erases map entries.
        auto list = m.play_lists.find(node.path);
        const bool holds = list != m.play_lists.end() && !list->second.empty();
        OldRow f;
        f.kind = RowKind::folder;
        f.name = node.label;
        f.depth = depth;
        f.path = node.path;
        f.matched = node.matched;
        // A folder can be opened for its subfolders or for its own tracks. A folder such as /m,
        // with no tracks of its own, is expandable through its children alone.
        f.expandable = !node.children.empty() || holds;
        f.expanded = expanded.count(node.path) > 0;
        f.dim = node.matched == 0;
        rows.push_back(f);
        // A closed folder returns before its list is touched, so the list keeps its projection
        // order, or the order from an earlier step in which the folder was open.
        if (!f.expanded) return;
        // Subfolders come before the folder's own tracks.
        for (const auto& child : node.children) walk(child, depth + 1);
        if (!holds) return;
        // The positions returned by files_of index this copy. It must stay unchanged while shown
        // is being filled, since the list itself is replaced at the end.
        const std::vector<RowIndex> before = list->second;
        std::vector<RowIndex> shown;
        for (const auto& file : files_of(before)) {
            if (!file.group) {
                const RowIndex r = before[file.positions.front()];
                // The size of shown before the push is the track's position, so the row must be
                // made first and the track appended after it.
                rows.push_back(track(node.path, shown.size(), r, depth + 1, file.name));
                shown.push_back(r);
                continue;
            }
            OldRow g;
            g.kind = RowKind::file;
            g.name = file.name;
            g.depth = depth + 1;
            g.path = file.path;
            g.expanded = files_open.count(file.path) > 0;
            // Starts dimmed and is cleared by the first member that is not, so one matching part
            // is enough to light the whole file row.
            g.dim = true;
            for (auto k : file.positions) {
                g.members.push_back(id_of(before[k]));
                if (!m.dimmed[before[k]]) g.dim = false;
            }
            rows.push_back(g);
            for (auto k : file.positions) {
                if (g.expanded)
                    rows.push_back(
                        track(node.path, shown.size(), before[k], depth + 2, title_of(before[k])));
                // Members join the play order even when the file is closed. If a closed file with
                // three parts comes first, the next track still gets position 3.
                shown.push_back(before[k]);
            }
        }
        // Playing the folder must follow the order on screen, so the grouped order replaces the
        // former one. The next walk over the same matches groups this list again.
        list->second = std::move(shown);
    }
};

// ---- the library: nested folders, a folder above with no tracks of its own,
// a cue sheet's sub-tracks, names that sort naturally, removed and unlisted rows.

struct Library {
    lib::Projection p;
    std::vector<FolderNode> roots;
    // What folder_files needs to know about each row, kept by row because the sub-tracks of one
    // file share a path and differ just in their sub number.
    std::unordered_map<RowIndex, FileEntry> entries;
};

// `every_row_listed`: without the removed and unlisted rows, the case a
// match pass takes without asking row by row.
Library make_library(bool every_row_listed = false) {
    std::vector<lib::testing::Track> tracks;
    const auto add = [&](const std::string& path, const std::string& title, std::uint16_t sub) {
        lib::testing::Track t;
        // Ids run from 1 in the order of the add calls. They tie a projection row back to its
        // track below, whatever order make_projection puts the rows in.
        t.id = TrackId(tracks.size() + 1);
        t.path = path;
        t.title = title;
        t.artist = "Someone";
        t.sub = sub;
        tracks.push_back(t);
    };
    add("/m/A/track10.flac", "amber ten", 0);
    // Natural order puts track2 before track10, where plain text order would put it after. CD2
    // repeats this with names that also differ in case.
    add("/m/A/track2.flac", "brook two", 0);
    add("/m/A/CD1/x.flac", "amber x", 0);
    // The three parts are added as 3, 1, 2, so a pass that merely kept the order of adding would
    // not show them in order.
    add("/m/A/CD1/set.cue.flac", "part three", 3);
    add("/m/A/CD1/set.cue.flac", "amber part one", 1);
    add("/m/A/CD1/set.cue.flac", "part two", 2);
    add("/m/A/CD2/Track10.flac", "cinder", 0);
    add("/m/A/CD2/track9.flac", "dune", 0);
    add("/m/B/deep/y.flac", "amber deep", 0);
    add("/m/B/deep/z.flac", "ember", 0);
    add("/m/B/only.flac", "fable", 0);
    add("/n/C/c1.flac", "grove", 0);
    add("/n/C/c2.flac", "harbor amber", 0);
    add("/n/C/c3.flac", "gone", 0);
    Library l{lib::testing::make_projection(tracks, true, 3), {}, {}};
    for (RowIndex r = 0; r < l.p.row_count(); ++r) {
        const auto& t = *std::find_if(tracks.begin(), tracks.end(),
                                      [&](const auto& t) { return t.id == l.p.ids[r]; });
        l.entries[r] = FileEntry{"local", t.path, t.sub};
    }
    // "gone" is removed, "ember" unlisted: neither is counted or shown.
    l.p.removed.resize(l.p.row_count(), 0);
    // With every_row_listed the loop does not run at all, so the removed flags stay zero and
    // unlisted is left as make_projection made it.
    for (RowIndex r = 0; r < l.p.row_count() && !every_row_listed; ++r) {
        const auto title = std::string(lib::arena_str(l.p.titles, r));
        if (title == "gone") l.p.removed[r] = 1;
        if (title == "ember") {
            l.p.unlisted.resize(l.p.row_count(), 0);
            l.p.unlisted[r] = 1;
        }
    }
    l.roots = lib::build_folder_tree(l.p.folder_pool.names);
    return l;
}

// These overloads give both row types the same accessors, so a single describe() writes them and a
// difference in text means a difference in content.
const std::string& name_of(const OldRow& r) {
    return r.name;
}
const std::string& path_of(const OldRow& r) {
    return r.path;
}
const std::string& name_of(const TreeRow& r) {
    return r.name();
}
const std::string& path_of(const TreeRow& r) {
    return r.path();
}
const std::vector<TrackId>& members_of(const OldRow& r) {
    return r.members;
}
const std::vector<TrackId>& members_of(const TreeRow& r) {
    return r.members();
}

// Writes a row as one line holding its depth, name, path, kind, counts, flags and members. Track
// id, position and row index are added for track rows alone, as the other kinds have no such
// values to compare.
template <class Row>
std::string describe(const Row& r) {
    std::string s = std::string(r.depth * 2, ' ') + name_of(r) + " [" + path_of(r) + "]";
    s += " k" + std::to_string(int(r.kind)) + " m" + std::to_string(r.matched);
    s += r.expandable ? " +" : "";
    s += r.expanded ? " open" : "";
    s += r.dim ? " ~" : "";
    for (auto id : members_of(r)) s += " #" + std::to_string(id);
    if (r.kind == RowKind::track)
        s += " t" + std::to_string(r.track) + "@" + std::to_string(r.position) + "/" +
             std::to_string(r.row);
    return s;
}

// Chosen over the template above for a vector, being the more specialised one; the call inside the
// loop then resolves to the version for a single row.
template <class Row>
std::vector<std::string> describe(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(describe(r));
    return out;
}

struct Case {
    const char* name;
    // Empty text means no search at all, which is passed on as no value rather than as an empty
    // answer.
    std::string text;
    bool filtered;  // keep rows whose index is not a multiple of 3
    // The two choices are independent: songs decides what goes into the play lists, folders
    // decides whether a folder without matches gets a row.
    NonMatch songs, folders;
    // Opened folders per rows rebuild on one pass: opening and closing.
    std::vector<std::set<std::string>> opened;
    std::set<std::string> files_open;
    // The search's answer handed over reversed with a row twice, as an
    // answer in no particular order would come.
    bool shuffled = false;
};

TEST(FolderTreeRefresh, ByIndexMatchesThePathKeyedPass) {
    const std::set<std::string> all = {"/m",   "/m/A",      "/m/A/CD1", "/m/A/CD2",
                                       "/m/B", "/m/B/deep", "/n/C"};
    const std::set<std::string> none;
    const std::set<std::string> some = {"/m", "/m/A", "/m/A/CD1"};
    const std::vector<Case> cases = {
        {"everything, all open", "", false, NonMatch::dim, NonMatch::hide, {all}, {}},
        {"all closed", "", false, NonMatch::dim, NonMatch::hide, {none}, {}},
        {"everything, hidden songs",
         "",
         false,
         NonMatch::hide,
         NonMatch::hide,
         {all},
         {"/m/A/CD1/set.cue.flac"}},
        {"search narrows, dimmed songs",
         "amber",
         false,
         NonMatch::dim,
         NonMatch::hide,
         {all},
         {"/m/A/CD1/set.cue.flac"}},
        {"search narrows, hidden songs",
         "amber",
         false,
         NonMatch::hide,
         NonMatch::hide,
         {all},
         {"/m/A/CD1/set.cue.flac"}},
        {"search, dimmed folders", "amber", false, NonMatch::hide, NonMatch::dim, {all}, {}},
        {"nothing matches", "zzz", false, NonMatch::dim, NonMatch::dim, {all}, {}},
        {"nothing matches, hidden", "zzz", false, NonMatch::hide, NonMatch::hide, {all}, {}},
        {"filter alone", "", true, NonMatch::dim, NonMatch::hide, {all}, {"/m/A/CD1/set.cue.flac"}},
        {"filter and search", "amber", true, NonMatch::hide, NonMatch::dim, {all}, {}},
        {"open, close, reopen",
         "part",
         false,
         NonMatch::dim,
         NonMatch::hide,
         {some, {"/m"}, all, none, some},
         {"/m/A/CD1/set.cue.flac"}},
        {"open then close, hidden songs",
         "a",
         true,
         NonMatch::hide,
         NonMatch::dim,
         {all, some, none},
         {}},
        {"search answer out of order",
         "amber",
         true,
         NonMatch::hide,
         NonMatch::dim,
         {all},
         {"/m/A/CD1/set.cue.flac"},
         true},
        {"search answer out of order, dimmed songs",
         "a",
         false,
         NonMatch::dim,
         NonMatch::hide,
         {all},
         {},
         true},
    };
    for (const bool every_row_listed : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (every_row_listed ? ", every row listed" : ""));
            // A fresh library for each case, because fill_counts writes the counts into its tree.
            auto l = make_library(every_row_listed);
            auto& p = l.p;
            std::optional<std::vector<RowIndex>> hits;
            if (!c.text.empty()) hits = lib::search_rows(p, c.text);
            if (c.shuffled) {
                ASSERT_TRUE(hits && hits->size() > 2) << "the case needs several matches";
                std::reverse(hits->begin(), hits->end());
                // After the reversal this repeats the second entry at the end. The answer is now
                // both out of order and holds a duplicate, while the expected rows stay the same.
                hits->push_back((*hits)[1]);
            }
            std::optional<std::vector<std::uint8_t>> pass;
            if (c.filtered) {
                pass.emplace(p.row_count());
                // Rows 0, 3 and 6 fail the filter; 1, 2, 4 and 5 pass.
                for (RowIndex r = 0; r < p.row_count(); ++r) (*pass)[r] = r % 3 != 0;
            }
            const auto id_of = [&](RowIndex r) { return p.ids[r]; };
            const auto title_of = [&](RowIndex r) {
                return std::string(lib::arena_str(p.titles, r));
            };
            const auto files = [&](const std::vector<RowIndex>& list) {
                std::vector<ListedTrack> listed;
                for (auto r : list) listed.push_back({title_of(r), l.entries.at(r)});
                return folder_files(listed);
            };
            // OldWalk keeps references to std::function objects, so these are named here to live
            // through all the steps.
            const std::function<std::vector<FolderFile>(const std::vector<RowIndex>&)> old_files =
                files;
            const std::function<TrackId(RowIndex)> ids = id_of;
            const std::function<std::string(RowIndex)> titles = title_of;

            // Copied before any counts are filled in, so that each pass writes to its own tree and
            // the two can be compared at the end.
            auto old_roots = l.roots;
            auto old = old_match(p, hits, pass, c.songs);
            for (auto& root : old_roots) lib::fill_folder_counts(root, old.counts);

            const auto index = index_folders(p, l.roots);
            auto now = match_folders(p, index, hits, pass, c.songs);
            fill_counts(l.roots, index, now);

            // Both old and now are carried from step to step on purpose. Opening a folder reorders
            // its play list, and closing it must leave the same list behind in both passes.
            for (std::size_t step = 0; step < c.opened.size(); ++step) {
                SCOPED_TRACE("step " + std::to_string(step));
                OldWalk w{c.folders, c.opened[step], c.files_open, old, old_files, ids, titles, {}};
                for (const auto& root : old_roots) w.walk(root, 0);
                const RowInputs in{l.roots, c.folders, c.opened[step], c.files_open, index};
                const auto rows = build_tree_rows(
                    in, now,
                    [&](const std::string&, const std::vector<RowIndex>& list) {
                        return files(list);
                    },
                    id_of, title_of);
                EXPECT_EQ(describe(rows), describe(w.rows));
                // Two empty results would compare equal and prove nothing. Just the search for zzz
                // may end without rows, as it does when folders are hidden.
                EXPECT_FALSE(rows.empty() && c.text != "zzz") << "the case shows something";
                for (std::size_t f = 0; f < p.folder_pool.names.size(); ++f) {
                    const auto& path = p.folder_pool.names[f];
                    const auto it = old.play_lists.find(path);
                    const auto want =
                        it == old.play_lists.end() ? std::vector<RowIndex>{} : it->second;
                    // Checked after the rows are built, so this compares the order left by opening
                    // folders and not just which tracks are in the list.
                    EXPECT_EQ(now.play_list(index, index.folder_of(path)), want) << path;
                    EXPECT_EQ(now.first_shown(index, index.folder_of(path)),
                              want.empty() ? std::nullopt : std::optional<RowIndex>(want.front()))
                        << "a folder cover's track, " << path;
                }
                // Covers removed and unlisted rows too; the former pass never flags those, so they
                // must read as not dimmed.
                for (RowIndex r = 0; r < p.row_count(); ++r)
                    EXPECT_EQ(now.dimmed(index, r), old.dimmed[r] != 0) << "row " << r;
            }
            std::vector<std::pair<std::uint32_t, std::uint32_t>> a, b;
            // Walks both trees side by side. They have the same shape, since one is a copy of the
            // other, so the child count of x serves for y. It is a std::function because the
            // lambda calls itself.
            const std::function<void(const FolderNode&, const FolderNode&)> pairs =
                [&](const FolderNode& x, const FolderNode& y) {
                    a.emplace_back(x.total, x.matched);
                    b.emplace_back(y.total, y.matched);
                    for (std::size_t k = 0; k < x.children.size(); ++k)
                        pairs(x.children[k], y.children[k]);
                };
            for (std::size_t k = 0; k < l.roots.size(); ++k) pairs(l.roots[k], old_roots[k]);
            EXPECT_EQ(a, b) << "counts of every node";
        }
}

TEST(FolderTreeRefresh, SearchNarrowsCountsAndPlayLists) {
    auto l = make_library();
    const auto index = index_folders(l.p, l.roots);
    const auto cd1 = index.folder_of("/m/A/CD1");
    ASSERT_NE(cd1, kNoFolder);
    // The track x and the three parts of the cue file; sub-tracks count one by one.
    EXPECT_EQ(index.total(cd1), 4u);
    EXPECT_EQ(index.folder_of("/m"), kNoFolder) << "a folder above with no tracks of its own";
    EXPECT_EQ(index.total(index.folder_of("/n/C")), 2u) << "the removed row is not counted";
    EXPECT_EQ(index.total(index.folder_of("/m/B/deep")), 1u) << "nor the unlisted one";

    const auto hits = lib::search_rows(l.p, "amber");
    auto dim = match_folders(l.p, index, hits, std::nullopt, NonMatch::dim);
    fill_counts(l.roots, index, dim);
    const auto* m = lib::find_folder_node(l.roots, "/m");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->total, 10u) << "8 under A, 2 under B: the unlisted song left out";
    EXPECT_EQ(m->matched, 4u) << "amber ten, amber x, amber part one, amber deep";
    EXPECT_EQ(dim.play_list(index, cd1).size(), 4u) << "dimmed songs are played with the folder";
    // The same index serves a second pass with another choice, since it describes the projection
    // and not the search.
    auto hide = match_folders(l.p, index, hits, std::nullopt, NonMatch::hide);
    // Just amber x and amber part one remain; part two and part three are dropped from the list
    // instead of dimmed.
    EXPECT_EQ(hide.play_list(index, cd1).size(), 2u);
    EXPECT_TRUE(hide.holds(index, cd1));
    // Neither cinder nor dune matches, so CD2 has nothing to play when songs are hidden and both
    // tracks when they are dimmed.
    EXPECT_FALSE(hide.holds(index, index.folder_of("/m/A/CD2")));
    EXPECT_TRUE(dim.holds(index, index.folder_of("/m/A/CD2")));
}

// An answer broad enough to be narrowed in several pieces: counts, play
// lists and the kept rows against the path-keyed pass, for answers in order,
// with a row twice where two pieces meet, and reversed.
TEST(FolderTreeRefresh, BroadAnswersNarrowedInPiecesMatchThePathKeyedPass) {
    std::vector<lib::testing::Track> tracks;
    constexpr int kTracks = 120'000;
    for (int i = 0; i < kTracks; ++i) {
        lib::testing::Track t;
        t.id = TrackId(i + 1);
        // Mostly in runs of one folder, every seventh row elsewhere.
        const int folder = i % 7 == 0 ? (i / 7) % 40 : i / 3000;
        // Both ways of choosing give folders 0 to 39. Track 6001 goes to folder 2 by its run,
        // while track 14 goes there as a seventh row, so a folder's rows turn up far apart and in
        // different pieces.
        t.path = "/lib/f" + std::to_string(folder) + "/" + std::to_string(i) + ".flac";
        t.title = "t" + std::to_string(i);
        t.artist = "a";
        tracks.push_back(std::move(t));
    }
    auto p = lib::testing::make_projection(tracks, true, 4);
    p.removed.assign(p.row_count(), 0);
    for (RowIndex r = 0; r < p.row_count(); r += 11) p.removed[r] = 1;
    auto roots = lib::build_folder_tree(p.folder_pool.names);
    const auto index = index_folders(p, roots);

    std::vector<RowIndex> broad;
    // Keeps two rows in three, about 80,000 of 120,000. That is more than two pieces of 32,768 and
    // fewer than three full ones.
    for (RowIndex r = 0; r < p.row_count(); ++r)
        if (r % 3 != 0) broad.push_back(r);
    ASSERT_GT(broad.size(), 2 * (std::size_t(1) << 15)) << "the answer spans three pieces";
    auto twice = broad;
    // Puts a copy of entry 32,767 at place 32,768: the last entry of the first piece and the first
    // of the second are then the same row, a repeat that neither piece can notice by itself.
    twice.insert(twice.begin() + (1 << 15), twice[(1 << 15) - 1]);
    auto reversed = broad;
    std::reverse(reversed.begin(), reversed.end());
    std::optional<std::vector<std::uint8_t>> pass(std::vector<std::uint8_t>(p.row_count()));
    for (RowIndex r = 0; r < p.row_count(); ++r) (*pass)[r] = r % 5 != 0;

    struct Answer {
        const char* name;
        const std::vector<RowIndex>& hits;
        bool filtered;
    };
    for (const auto& a : {Answer{"in order", broad, false}, Answer{"in order, filtered", broad, true},
                          Answer{"a row twice where pieces meet", twice, false},
                          Answer{"reversed, filtered", reversed, true}}) {
        SCOPED_TRACE(a.name);
        // The conditional makes a temporary optional, which the const reference keeps alive for
        // the rest of the loop body.
        const auto& filter = a.filtered ? pass : std::nullopt;
        const auto old = old_match(p, a.hits, filter, NonMatch::hide);
        auto now = match_folders(p, index, a.hits, filter, NonMatch::hide);
        std::vector<RowIndex> want;
        // Built from broad and not from the answer under test, so repeats and reversal must leave
        // no trace. Row 22 is in the answer but removed; row 5 falls out when the filter is on.
        for (RowIndex r : broad)
            if (row_listed(p, r) && (!a.filtered || (*pass)[r])) want.push_back(r);
        EXPECT_EQ(now.hits, want) << "kept once each, in projection order";
        for (std::size_t f = 0; f < p.folder_pool.names.size(); ++f) {
            const auto& path = p.folder_pool.names[f];
            const auto it = old.counts.find(path);
            // The former pass has no entry for a folder without listed rows, which stands for
            // zero. The index numbers folders by their place in the name pool, so f fits both
            // sides.
            EXPECT_EQ(now.matched[f], it == old.counts.end() ? 0u : it->second.second) << path;
            const auto list = old.play_lists.find(path);
            EXPECT_EQ(now.play_list(index, std::uint32_t(f)),
                      list == old.play_lists.end() ? std::vector<RowIndex>{} : list->second)
                << path;
        }
    }
}

// An open folder's tracks are dimmed by one walk along the hits. Here one
// folder's rows lie from one to a hundred rows apart, with the hits of
// other folders between them, and some rows are removed: every track row of
// every open folder must still be dimmed exactly when the search did not
// find it.
TEST(FolderTreeRefresh, TracksOfAFolderSpreadAmongOtherHitsAreDimmedByTheirOwnHit) {
    std::vector<lib::testing::Track> tracks;
    constexpr int kTracks = 6'000;
    for (int i = 0; i < kTracks; ++i) {
        lib::testing::Track t;
        t.id = TrackId(i + 1);
        // True for three values of i in every 101, such as 0, 41, 71 and then 101. The remaining
        // tracks are spread over four dense folders.
        const bool sparse = (i * 37) % 101 < 3;
        const std::string folder = sparse ? "sparse" : "dense" + std::to_string(i % 4);
        t.path = "/lib/" + folder + "/" + std::to_string(i) + ".flac";
        // Six of every 13 tracks are amber, for example 0, 1 and 2 but not 3. As 13 and 101 share
        // no factor, the sparse folder gets both kinds.
        t.title = ((i * 7919) % 13 < 6 ? "amber " : "brook ") + std::to_string(i);
        t.artist = "a";
        tracks.push_back(std::move(t));
    }
    auto p = lib::testing::make_projection(tracks, true, 4);
    p.removed.assign(p.row_count(), 0);
    for (RowIndex r = 0; r < p.row_count(); r += 17) p.removed[r] = 1;
    auto roots = lib::build_folder_tree(p.folder_pool.names);
    const auto index = index_folders(p, roots);
    const auto hits = lib::search_rows(p, "amber");
    // A plain set of the hits gives the expected answer for each row without relying on the order
    // in which the tree visits them.
    const std::set<RowIndex> found(hits.begin(), hits.end());
    auto now = match_folders(p, index, hits, std::nullopt, NonMatch::dim);
    fill_counts(roots, index, now);

    // The folder /lib has no tracks of its own and so is not in the name pool. It must be added by
    // hand, or its closed row would hide everything below it.
    std::set<std::string> open = {"/lib"};
    for (const auto& path : p.folder_pool.names) open.insert(path);
    const std::set<std::string> no_files;
    const RowInputs in{roots, NonMatch::hide, open, no_files, index};
    const auto rows = build_tree_rows(
        in, now,
        [&](const std::string&, const std::vector<RowIndex>& list) {
            std::vector<ListedTrack> listed;
            // Each row gets a file name of its own, so nothing is grouped and every track in an
            // open folder has its own row.
            for (auto r : list)
                listed.push_back({std::string(lib::arena_str(p.titles, r)),
                                  FileEntry{"local", std::to_string(r) + ".flac", 0}});
            return folder_files(listed);
        },
        [&](RowIndex r) { return p.ids[r]; },
        [&](RowIndex r) { return std::string(lib::arena_str(p.titles, r)); });

    std::size_t tracks_seen = 0, sparse_dim = 0, sparse_lit = 0;
    for (const auto& row : rows) {
        if (row.kind != RowKind::track) continue;
        ++tracks_seen;
        ASSERT_FALSE(p.removed[row.row]) << "a removed row is never shown";
        EXPECT_EQ(row.dim, !found.contains(row.row)) << row.text << " in " << row.path();
        if (row.path() == "/lib/sparse") ++(row.dim ? sparse_dim : sparse_lit);
    }
    std::size_t listed = 0;
    for (RowIndex r = 0; r < p.row_count(); ++r) listed += p.removed[r] ? 0 : 1;
    // Equal counts catch a track lost on the way, which the comparison for each shown row could
    // not notice.
    EXPECT_EQ(tracks_seen, listed) << "every listed track is shown, dimmed or not";
    // Both sides need a fair number of tracks, or a walk that dimmed everything or nothing in this
    // folder could still pass.
    EXPECT_GT(sparse_dim, 10u) << "the spread folder has tracks the search missed";
    EXPECT_GT(sparse_lit, 10u) << "and tracks it found";
}

// Where every row is listed and nothing filters, an answer in order is kept
// as it stands; one with a row twice, out of order or beyond the projection
// still comes out once each, in order, inside it, counted by folder.
TEST(FolderTreeRefresh, AnswersOverEveryRowListedAreKeptOnceInOrder) {
    std::vector<lib::testing::Track> tracks;
    constexpr int kTracks = 70'000;
    for (int i = 0; i < kTracks; ++i) {
        lib::testing::Track t;
        t.id = TrackId(i + 1);
        const int folder = i % 5 == 0 ? (i / 5) % 30 : i / 2000;
        // Tracks lie in runs of 2,000 over folders 0 to 34, with every fifth one sent to folders 0
        // to 29: track 10 goes to folder 2, as does track 4001.
        t.path = "/all/f" + std::to_string(folder) + "/" + std::to_string(i) + ".flac";
        t.title = "t" + std::to_string(i);
        t.artist = "a";
        tracks.push_back(std::move(t));
    }
    const auto p = lib::testing::make_projection(tracks, true, 4);
    const auto roots = lib::build_folder_tree(p.folder_pool.names);
    const auto index = index_folders(p, roots);
    // The cases below are about the path taken when no row needs asking, so the test stops here if
    // the index does not report that.
    ASSERT_TRUE(index.every_row_listed);
    const RowIndex n = RowIndex(p.row_count());

    std::vector<RowIndex> broad;
    for (RowIndex r = 0; r < n; ++r)
        if (r % 3 != 1) broad.push_back(r);
    ASSERT_GT(broad.size(), std::size_t(1) << 15) << "the answer spans two pieces";
    auto twice = broad;
    // A repeat inside the first piece, next to its original. The answer is still in ascending
    // order, just not strictly, so a check that accepts equal neighbours would let it through.
    twice.insert(twice.begin() + 100, twice[100]);
    auto twice_where_pieces_meet = broad;
    twice_where_pieces_meet.insert(twice_where_pieces_meet.begin() + (1 << 15),
                                   twice_where_pieces_meet[(1 << 15) - 1]);
    auto swapped = broad;
    // Entries 7 and 8 are rows 11 and 12, so the answer runs 9, 12, 11, 14: a single step
    // backwards near the start.
    std::swap(swapped[7], swapped[8]);
    auto beyond = broad;
    // Still strictly ascending, so order alone does not give it away; the row has to be compared
    // with the size of the projection.
    beyond.push_back(n + 3);
    const std::vector<RowIndex> one{n / 2};

    struct Answer {
        const char* name;
        const std::vector<RowIndex>& hits;
    };
    for (const auto& a : {Answer{"in order", broad}, Answer{"a row twice", twice},
                          Answer{"a row twice where pieces meet", twice_where_pieces_meet},
                          Answer{"two rows swapped", swapped},
                          Answer{"a row beyond the projection", beyond}, Answer{"one row", one}}) {
        SCOPED_TRACE(a.name);
        std::vector<RowIndex> want;
        for (RowIndex r : a.hits)
            if (r < n) want.push_back(r);
        std::sort(want.begin(), want.end());
        // std::unique drops equal neighbours only, which is why the sort has to come first.
        want.erase(std::unique(want.begin(), want.end()), want.end());
        std::vector<std::uint32_t> counts(p.folder_pool.names.size(), 0);
        // Counted straight from the rows instead of through old_match, which needs every hit to be
        // inside the projection.
        for (RowIndex r : want) ++counts[p.folder[r]];

        const auto now = match_folders(p, index, a.hits, std::nullopt, NonMatch::hide);
        EXPECT_EQ(now.hits, want);
        // Compares whole vectors, so matched must have one entry for each name in the pool, with
        // zeros for folders the answer does not touch.
        EXPECT_EQ(now.matched, counts);
    }
}

}  // namespace
}  // namespace zyv::panels::folder_tree
