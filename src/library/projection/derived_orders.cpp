/*
 * Ordering predicates for lists computed from the library, and a cut to the best neighbours that
 * selects and sorts with the same predicate.
 */
#include "library/projection/derived_orders.h"

#include <algorithm>
#include <bit>

#include "library/projection/text_helpers.h"

namespace zyv::library {
namespace {

// Flipping the lower 31 bits of a negative pattern puts larger magnitudes lower, so integer
// comparison orders the floats: -0.0 (0x80000000) becomes -1, just below +0.0 at 0. NaN gets a
// fixed place too, which keeps the sort order consistent.
std::int32_t total_order(float f) {
    auto bits = std::bit_cast<std::int32_t>(f);
    if (bits < 0) bits ^= 0x7FFFFFFF;
    return bits;
}

}  // namespace

bool duplicate_candidate_cmp(const Projection& p, const DuplicateCandidate& a,
                             const DuplicateCandidate& b) {
    const std::string& aa = p.artist_pool.folded_names.at(p.artist.at(a.row));
    const std::string& ba = p.artist_pool.folded_names.at(p.artist.at(b.row));
    if (aa != ba) return aa < ba;
    return arena_str(p.folded_titles, a.row) < arena_str(p.folded_titles, b.row);
}

bool top_entry_cmp(const TopEntry& a, const TopEntry& b) {
    if (a.plays != b.plays) return a.plays > b.plays;
    return a.name < b.name;
}

bool genre_part_cmp(std::string_view a, std::string_view b) { return lower_text(a) < lower_text(b); }

bool neighbour_cmp(const Neighbour& a, const Neighbour& b) {
    const auto sa = total_order(a.score);
    const auto sb = total_order(b.score);
    if (sa != sb) return sa > sb;
    return a.track < b.track;
}

void keep_best_neighbours(std::vector<Neighbour>& list, std::size_t keep) {
    if (list.size() > keep) {
        // With 24 to keep, the element at index 23 is settled and nothing before it ranks worse.
        std::nth_element(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(keep) - 1,
                         list.end(), neighbour_cmp);
        list.resize(keep);
    }
    std::sort(list.begin(), list.end(), neighbour_cmp);
}

}  // namespace zyv::library
