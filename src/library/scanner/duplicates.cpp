/*
 * Finds repeated tracks by narrowing: hash artist and title of each usable row in parallel, sort
 * by hash, split equal hashes by the real text, then cut each set of equal texts into windows of
 * similar length. The hash only brings likely matches together; the text comparison decides.
 * Groups therefore come out in hash order, which means nothing to a reader, and a separate step
 * works out the display order as indexes. The projection is only read, and must outlive the call
 * because the folded names are used as views into it.
 */
#include "library/scanner/duplicates.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/parallel_sort.h>

#include <algorithm>

#include "base/hash.h"
#include "library/unicode_text.h"

namespace zyv::library {

namespace {

// Measured from the shortest track of a window, not between neighbours, so a chain of small steps
// cannot stretch a group.
constexpr std::uint32_t kSlackMs = 1500;

struct Pair {
    std::uint64_t key = 0;
    RowIndex row = 0;
};

std::string_view artist_folded(const Projection& p, RowIndex r) {
    return p.artist_pool.folded_names[p.artist[r]];
}

std::string_view title_folded(const Projection& p, RowIndex r) {
    return arena_str(p.folded_titles, r);
}

}  // namespace

std::vector<DuplicateGroup> collect_duplicate_groups(
    const Projection& p, const std::function<void(const DuplicateGroup&)>& found) {
    const std::size_t n = p.row_count();
    std::vector<Pair> pairs(n);
    // One byte per row, as parallel tasks set neighbouring elements at the same time; packed bits
    // would share memory and race.
    std::vector<std::uint8_t> candidate(n, 0);
    tbb::parallel_for(std::size_t{0}, n, [&](std::size_t i) {
        const auto r = static_cast<RowIndex>(i);
        // Left out are removed rows, rows of unknown length and rows with a nonzero sub.
        if (flag_at(p.removed, i) || p.duration_ms[i] == 0 || p.sub[i] != 0) return;
        std::string bytes(artist_folded(p, r));
        // 0xFF occurs in no valid UTF-8, so it marks where the artist ends: "ab" with "c" and "a"
        // with "bc" hash different bytes.
        bytes.push_back('\xff');
        bytes += title_folded(p, r);
        bytes.push_back('\xff');
        pairs[i] = Pair{base::siphash13(bytes), r};
        candidate[i] = 1;
    });
    // Compacts in place. `kept` never passes `i`, so no pair is overwritten before it is read.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (candidate[i]) pairs[kept++] = pairs[i];
    pairs.resize(kept);
    // Rows with equal keys may land in any order here; the later sorts make the result repeatable.
    tbb::parallel_sort(pairs.begin(), pairs.end(),
                       [](const Pair& a, const Pair& b) { return a.key < b.key; });

    std::vector<DuplicateGroup> groups;
    for (std::size_t at = 0; at < pairs.size();) {
        std::size_t end = at + 1;
        while (end < pairs.size() && pairs[end].key == pairs[at].key) ++end;
        if (end - at < 2) {
            at = end;
            continue;
        }
        std::vector<RowIndex> run;
        for (std::size_t i = at; i < end; ++i) run.push_back(pairs[i].row);
        at = end;
        // Different texts can share a hash. Sorting by text puts equal ones side by side, so the
        // scan below can split them.
        std::sort(run.begin(), run.end(), [&](RowIndex a, RowIndex b) {
            const int c = artist_folded(p, a).compare(artist_folded(p, b));
            if (c != 0) return c < 0;
            return title_folded(p, a) < title_folded(p, b);
        });
        for (std::size_t s = 0; s < run.size();) {
            std::size_t e = s + 1;
            while (e < run.size() && artist_folded(p, run[e]) == artist_folded(p, run[s]) &&
                   title_folded(p, run[e]) == title_folded(p, run[s]))
                ++e;
            if (e - s >= 2) {
                std::vector<RowIndex> same(run.begin() + static_cast<std::ptrdiff_t>(s),
                                           run.begin() + static_cast<std::ptrdiff_t>(e));
                // Row order first, then a stable sort by length, gives length order with ties by
                // row.
                std::sort(same.begin(), same.end());
                std::stable_sort(same.begin(), same.end(), [&](RowIndex a, RowIndex b) {
                    return p.duration_ms[a] < p.duration_ms[b];
                });
                // Lengths 200000, 201000, 201500 and 201600 give one group of three: 201500 is
                // exactly 1500 over the first, while 201600 starts a new window and is dropped if
                // it stays alone. The ascending order also keeps the unsigned subtraction from
                // wrapping.
                for (std::size_t c = 0; c < same.size();) {
                    std::size_t ce = c + 1;
                    while (ce < same.size() &&
                           p.duration_ms[same[ce]] - p.duration_ms[same[c]] <= kSlackMs)
                        ++ce;
                    if (ce - c >= 2) {
                        const RowIndex first = same[c];
                        DuplicateGroup g;
                        g.title = std::string(arena_str(p.titles, first));
                        g.artist = p.artist_pool.names[p.artist[first]];
                        g.duration_ms = p.duration_ms[first];
                        g.members.reserve(ce - c);
                        for (std::size_t k = c; k < ce; ++k) {
                            const RowIndex r = same[k];
                            if (p.album[r] != p.album[first]) g.same_album = false;
                            g.members.push_back(DuplicateMember{p.ids[r],
                                                                p.codec_pool.names[p.codec[r]],
                                                                p.bitrate[r], p.added[r]});
                        }
                        // Must come before the move below, which empties `g`. The reference is
                        // good only during the call, so a callback has to copy what it keeps.
                        if (found) found(g);
                        groups.push_back(std::move(g));
                    }
                    c = ce;
                }
            }
            s = e;
        }
    }
    return groups;
}

// Lower-cases each artist once rather than in every comparison. Full ties keep the order in which
// the groups were found.
std::vector<std::size_t> duplicate_group_order(const std::vector<DuplicateGroup>& groups) {
    std::vector<std::string> lowered;
    lowered.reserve(groups.size());
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        order[i] = i;
        lowered.push_back(lower_full(groups[i].artist));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int c = lowered[a].compare(lowered[b]);
        if (c != 0) return c < 0;
        return groups[a].title < groups[b].title;
    });
    return order;
}

std::vector<DuplicateGroup> find_duplicate_groups(const Projection& p) {
    auto groups = collect_duplicate_groups(p);
    const auto order = duplicate_group_order(groups);
    std::vector<DuplicateGroup> out;
    out.reserve(groups.size());
    // The order holds each index exactly once, so no group is moved from twice.
    for (std::size_t i : order) out.push_back(std::move(groups[i]));
    return out;
}

}  // namespace zyv::library
