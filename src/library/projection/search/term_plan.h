#pragma once
// The index plan of one compiled term, from which a search chooses between
// probing the rows it lists and scanning blocks.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "library/projection/search.h"
#include "library/projection/search_index.h"

namespace zyv::library::search_detail {

// What the search index can tell about one term: the postings whose union
// holds every row the term matches. `exact`: every row listed matches (no
// needle with a space). Unusable terms are answered by the block scan alone.
struct TermIndex {
    bool usable = false;
    bool exact = true;
    std::vector<std::pair<const RowPostings*, std::vector<std::uint32_t>>> sources;
    const RowPostings* words = nullptr;  // the word source, when the title counts
    const DenseRows* dense = nullptr;    // the words' bits, where they have them
    // The pool source's rows as stretches, when there is one pool source.
    const StretchPostings* stretches = nullptr;
    std::vector<std::uint32_t> word_ids;
    std::size_t estimate = 0;  // listed rows, repeats counted
    bool listed = true;        // the sources list every row (else: too many to probe)
    // Runs of rows sharing their pool ids, and which of their id lists a pool
    // field term reads (5: none).
    const PoolRuns* runs = nullptr;
    std::size_t run_column = 5;
};

/// `limit`: past this many listed rows the term cannot lead a probe, so its
/// pool keys are no longer collected (the block scan reads runs instead).
TermIndex plan_term(const SearchIndex& idx, const TermMatcher& m, std::size_t limit);

}  // namespace zyv::library::search_detail
