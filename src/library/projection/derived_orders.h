#pragma once
// Goes-before relations of lists derived from the library: duplicate
// candidates, statistics top lists, genre parts and acoustic neighbours.
// (Album hits, source labels, scored rows and added rows are ordered by
// order_album_hits, source_label_ranks, score_less and
// sort_rows_by_album_key.)

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

struct DuplicateCandidate {
    std::uint64_t bucket = 0;  // not read by the order
    RowIndex row = 0;
};
/// Folded artist name, then folded title, both ascending byte-wise.
bool duplicate_candidate_cmp(const Projection& p, const DuplicateCandidate& a,
                             const DuplicateCandidate& b);

struct TopEntry {
    std::string name;
    std::vector<std::string> texts;
    std::uint64_t plays = 0;
};
/// Plays descending, then name ascending byte-wise.
bool top_entry_cmp(const TopEntry& a, const TopEntry& b);

/// Full Unicode lower-case forms, ascending.
bool genre_part_cmp(std::string_view a, std::string_view b);

struct Neighbour {
    TrackId track = 0;
    float score = 0;
};
/// Score descending in IEEE 754 total order, then track id ascending.
bool neighbour_cmp(const Neighbour& a, const Neighbour& b);

/// The first `keep` neighbours under neighbour_cmp, sorted (a partial
/// selection when there are more).
void keep_best_neighbours(std::vector<Neighbour>& list, std::size_t keep = 24);

}  // namespace zyv::library
