#pragma once
// Which rows a search may return: library rows in library mode, playable
// rows otherwise. Library mode reads the two flag columns directly when both
// cover every row.

#include <cstdint>

#include "library/projection/projection.h"
#include "library/projection/row_lists.h"

namespace zyv::library::search_detail {

struct Eligibility {
    const Projection* p;
    bool library;  // library mode, else playable mode
    bool direct;   // library mode with both flag columns covering every row
    const std::uint8_t* removed;
    const std::uint8_t* in_library;

    Eligibility(const Projection& projection, bool library_mode)
        : p(&projection),
          library(library_mode),
          direct(library_mode && projection.removed.size() >= projection.row_count() &&
                 projection.in_library.size() >= projection.row_count()),
          removed(projection.removed.data()),
          in_library(projection.in_library.data()) {}

    bool operator()(RowIndex r) const {
        if (direct) return removed[r] == 0 && in_library[r] != 0;
        return library ? is_library_row(*p, r) : is_playable_row(*p, r);
    }
};

}  // namespace zyv::library::search_detail
