#pragma once
// Compiling a query term against one projection: pool conditions become one
// flag per pool entry (through the search index's word lists and grams when
// it has them), year conditions one flag per year.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/search.h"
#include "library/projection/search_index.h"

namespace zyv::library::search_detail {

/// The index slot of a pool field; none for fields without one.
std::optional<IndexedPool> field_slot(TermField f);

/// `idx`: the projection's search index, or none to test every pool entry.
TermMatcher compile_term(const Projection& p, const QueryTerm& t, const SearchIndex* idx);

/// One flag per entry of an indexed pool: its folded name, or its folded
/// sort name (except for comments), holds `needle`. Through the search
/// index's word lists and grams when it covers the projection, else every
/// entry is tested.
std::vector<std::uint8_t> pool_holds(const Projection& p, IndexedPool slot,
                                     std::string_view needle);

/// The index when it covers the projection as it is now; `build` makes it
/// when the projection has none yet.
const SearchIndex* usable_index(const Projection& p, bool build);

}  // namespace zyv::library::search_detail
