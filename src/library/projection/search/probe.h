#pragma once
// The probe: the rows listed by the postings of the most selective term,
// tested against the other terms, for queries whose driving term lists few
// rows.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/search.h"
#include "library/projection/search/eligibility.h"
#include "library/projection/search/term_plan.h"

namespace zyv::library::search_detail {

/// Rows of the driving term's postings that are eligible and pass every term.
/// `removed`, `in_library`: the library-mode flag columns when they cover
/// every row, else null.
std::vector<RowIndex> probe(const Projection& p, const std::vector<TermMatcher>& matchers,
                            const TermIndex& driver, std::size_t d, std::int64_t now,
                            const Eligibility& eligible, const std::uint8_t* removed,
                            const std::uint8_t* in_library);

}  // namespace zyv::library::search_detail
