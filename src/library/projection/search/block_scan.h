#pragma once
// The block scan: every row in blocks of 16,384 on the shared pool, each term
// answered for a block as bits from the search index's runs and word lists
// where it can, else row by row; then the kept rows written straight to their
// place in the result, or the verdicts themselves handed over as the answer.

#include <cstdint>
#include <span>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/search.h"
#include "library/projection/search/eligibility.h"
#include "library/projection/search/term_plan.h"
#include "library/projection/search/verdict_bits.h"

namespace zyv::library::search_detail {

/// Two passes over the blocks: the verdicts and their counts, then the rows.
/// `plans`: each term's index plan, or none to read every row's fields.
std::vector<RowIndex> scan(const Projection& p, const std::vector<TermMatcher>& matchers,
                           const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                           const Eligibility& eligible);

/// The rows of a wider search's answer that a narrowing scan reads in place
/// of every eligible row: each part ascending (its library rows, then the
/// others).
struct WiderRows {
    std::span<const RowIndex> parts[2];
};

/// As scan, reading only the rows of `wider`, which must all be eligible:
/// they are not tested again.
std::vector<RowIndex> scan_within(const Projection& p, const std::vector<TermMatcher>& matchers,
                                  const std::vector<TermIndex>* plans, std::int64_t now,
                                  const WiderRows& wider);

/// The first pass alone: the kept rows as bits, row r in bit r % 64 of word
/// r / 64, and one clear word past the rows.
std::vector<Word> scan_bits(const Projection& p, const std::vector<TermMatcher>& matchers,
                            const std::vector<TermIndex>* plans, std::int64_t now, bool library,
                            const Eligibility& eligible);

}  // namespace zyv::library::search_detail
