#pragma once
// A library search answered as a bit per row, for callers that read its
// rows off a bit set of their own rather than as a list.

#include <cstdint>
#include <string_view>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/search.h"

namespace zyv::library {

/// The rows search_rows_planned answers, as bits: row r is bit r % 64 of
/// word r / 64, with one clear word past the rows. Where the block scan
/// answers, its verdicts are the answer and no row is written out.
std::vector<std::uint64_t> search_row_bits(const Projection& p, std::string_view text,
                                           std::int64_t now, SearchPlan plan = SearchPlan::Auto);

}  // namespace zyv::library
