// The folder tree's refresh under a shared query: 1,000,000 tracks in 20,000
// folders, 20 of them open, matched, counted and turned into rows, against
// the library table's own rows for the same query (library_view_rows). The
// files of the open folders come from the entry cache the panel keeps, so
// the figure is the refresh alone, not the catalogue's look-ups. Then the
// source browser applying and sorting a 10,000-row page.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "library/folders/folder_tree.h"
#include "library/projection/fixture.h"
#include "library/projection/search.h"
#include "library/projection/view_rows.h"
#include "panels/folder_tree/folder_tree_model.h"
#include "panels/source_browser/source_page.h"

using namespace zyv;
using Clock = std::chrono::steady_clock;
namespace tree = zyv::panels::folder_tree;

namespace {

// The median and the slowest of `runs` runs of `f`, in ms.
struct Timing {
    double median, slowest;
};
Timing time_ms(int runs, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        f();
        t.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back()};
}

// A source page of 10,000 rows in four sections: merged by serial, sorted by
// its count field, then every row's value cell written, as the listing's
// first frame asks; against a 16 ms frame.
void source_page_10k() {
    namespace sb = zyv::panels::source_browser;
    services::plugins::PluginPage page;
    for (int k = 0; k < 10000; ++k) {
        if (k % 2500 == 0) {
            page.items.push_back(sb::SectionItem{"Section " + std::to_string(k / 2500)});
            page.item_values.push_back({});
        }
        sb::TrackItem t;
        t.key = "t" + std::to_string(k);
        t.title = "Track " + std::to_string(k);
        t.artist = "Artist " + std::to_string(k % 97);
        t.duration_ms = 180000;
        page.items.push_back(std::move(t));
        page.item_values.push_back({{"plays", double((k * 7919) % 100003)}});
    }
    page.fields = {{"plays", "Plays", zyv::plugins::FieldKind::count}};
    auto apply = [&] {
        sb::SourceState state;
        const auto serial = sb::begin_request(state, sb::Location{});
        (void)sb::merge_page(state, serial, page);
        state.sort = "plays";
        sb::apply_sort(state);
        std::size_t chars = 0;
        for (std::size_t r = 0; r < state.rows.size(); ++r)
            if (const auto* v = sb::value_of(state.row_values[r], "plays"))
                chars += sb::value_text(zyv::plugins::FieldKind::count, *v).size();
        (void)chars;
    };
    apply();
    const Timing t = time_ms(7, apply);
    fmt::print(
        "browse_panels/source-page-10k: {:.1f} ms ratio {:.2f} vs target-16 (slowest {:.1f} ms)\n",
        t.median, t.median / 16.0, t.slowest);
}

}  // namespace

int main() {
    constexpr int kTracks = 1'000'000, kFolders = 20'000, kOpen = 20;
    const char* words[] = {"amber", "brook", "cinder", "dune", "ember", "fable", "grove", "harbor"};
    std::vector<library::testing::Track> tracks;
    tracks.reserve(kTracks);
    for (int i = 0; i < kTracks; ++i) {
        // Rows of a folder lie together, as a scan in path order loads them.
        const int folder = i / (kTracks / kFolders);
        library::testing::Track t;
        t.id = i + 1;
        t.title = std::string(words[i % 8]) + " " + words[(i / 8) % 8] + " " + std::to_string(i);
        t.artist = std::string("Artist ") + words[folder % 8] + std::to_string(folder % 500);
        t.album = "Album " + std::to_string(folder);
        t.path = "/music/" + std::string(words[folder % 8]) + "/" + std::to_string(folder / 8) +
                 "/" + std::to_string(i) + ".flac";
        t.duration_ms = 180000;
        tracks.push_back(std::move(t));
    }
    const auto p = library::testing::make_projection(tracks, true, 8);
    tracks.clear();
    auto roots = library::build_folder_tree(p.folder_pool.names);
    std::set<std::string> expanded, files;
    for (const auto& r : roots) expanded.insert(r.path);
    for (int k = 0; k < kOpen; ++k)
        tree::open_chain(roots,
                         p.folder_pool.names[std::size_t(k) * 997 % p.folder_pool.names.size()],
                         expanded);
    // Made once per projection and tree, as the panel's tree rebuild does.
    const auto index = tree::index_folders(p, roots);
    const std::string text = "amber";

    const auto refresh = [&] {
        auto hits = library::search_rows(p, text);
        auto matches =
            tree::match_folders(p, index, std::move(hits), std::nullopt, tree::NonMatch::dim);
        tree::fill_counts(roots, index, matches);
        const tree::RowInputs in{roots, tree::NonMatch::hide, expanded, files, index};
        auto rows = tree::build_tree_rows(
            in, matches,
            [&](const std::string&, const std::vector<library::RowIndex>& list) {
                std::vector<tree::ListedTrack> listed;
                listed.reserve(list.size());
                for (auto r : list)
                    listed.push_back({std::string(library::arena_str(p.titles, r)),
                                      tree::FileEntry{"local", std::to_string(r) + ".flac", 0}});
                return tree::folder_files(listed);
            },
            [&](library::RowIndex r) { return p.ids[r]; },
            [&](library::RowIndex r) { return std::string(library::arena_str(p.titles, r)); });
        if (rows.empty()) std::abort();
    };
    auto base = std::make_shared<const std::vector<library::RowIndex>>([&] {
        std::vector<library::RowIndex> all(p.row_count());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }());
    const auto reference = [&] {
        library::ViewSpec spec;
        spec.search = text;
        auto rows = library::library_view_rows(p, base, spec);
        (void)rows;
    };
    refresh();
    reference();
    const Timing ours = time_ms(7, refresh);
    const Timing theirs = time_ms(7, reference);
    fmt::print(
        "browse_panels/tree-refresh-1m: {:.1f} ms ratio {:.2f} vs view-rows (slowest {:.1f} ms, "
        "view rows' {:.1f} ms)\n",
        ours.median, ours.median / theirs.median, ours.slowest, theirs.slowest);
    source_page_10k();
    return 0;
}
