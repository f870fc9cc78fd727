#pragma once
// Row lists and flag lists: the filters that views, sorts and searches start
// from, and whole-pool flag builders that turn a per-row test into a lookup.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

/// The rows of `rows` that are not removed, in list order (repeats kept).
/// A row past the removed column is a broken invariant.
std::vector<RowIndex> drop_removed_rows(const Projection& p, const std::vector<RowIndex>& rows);
inline std::vector<RowIndex> live_rows(const std::vector<RowIndex>& rows, const Projection& p) {
    return drop_removed_rows(p, rows);
}

/// The rows of `rows` whose library flag is exactly 1, in list order.
std::vector<RowIndex> keep_library_rows(const Projection& p, const std::vector<RowIndex>& rows);
inline std::vector<RowIndex> library_added_rows(const Projection& p,
                                                const std::vector<RowIndex>& rows) {
    return keep_library_rows(p, rows);
}

/// Rows in [start, end) that are live library rows, ascending.
std::vector<RowIndex> library_rows_between(const Projection& p, std::uint32_t start,
                                           std::uint32_t end);
inline std::vector<RowIndex> library_rows(const Projection& p, std::uint32_t start,
                                          std::uint32_t end) {
    return library_rows_between(p, start, end);
}

/// Rows in [start, end) that the all-sources (playable) search may return:
/// live, not unlisted, source not hidden; radio rows included.
std::vector<RowIndex> all_source_rows_between(const Projection& p, std::uint32_t start,
                                              std::uint32_t end);
inline std::vector<RowIndex> playable_rows(const Projection& p, std::uint32_t start,
                                           std::uint32_t end) {
    return all_source_rows_between(p, start, end);
}

/// Whether a row may be returned in library mode / playable mode.
inline bool is_library_row(const Projection& p, RowIndex row) noexcept {
    return row < p.removed.size() && p.removed[row] == 0 && flag_at(p.in_library, row);
}
bool is_playable_row(const Projection& p, RowIndex row);

/// Ids in [start, end) that have a non-empty folded sort name.
std::vector<PoolId> ids_with_sort_name(const StringPool& pool, PoolId start, PoolId end);

/// Byte equality, or with `fold` equality of the Unicode lower-case forms.
bool text_eq(std::string_view a, std::string_view b, bool fold);

/// One flag per name: set when some value equals it under text_eq.
std::vector<std::uint8_t> selection_flags(const std::vector<std::string>& names,
                                          const std::vector<std::string>& values, bool fold);
inline std::vector<std::uint8_t> names_matching_values(const std::vector<std::string>& names,
                                                       const std::vector<std::string>& values,
                                                       bool fold) {
    return selection_flags(names, values, fold);
}

/// 1 when the set holds a byte-equal text.
std::vector<std::uint8_t> membership_flags(const std::vector<std::string>& texts,
                                           const std::unordered_set<std::string>& set);
/// As membership_flags, but an empty text (or an empty set) always gives 0.
std::vector<std::uint8_t> nonempty_membership_flags(const std::vector<std::string>& texts,
                                                    const std::unordered_set<std::string>& set);

/// The rows of `rows` whose mask byte is exactly 1, in list order; split into
/// parallel jobs of at least 65,536 rows.
std::vector<RowIndex> keep_marked_rows(const std::vector<RowIndex>& rows,
                                       const std::vector<std::uint8_t>& mask);

/// Rows per job when row scans are split across the worker pool.
inline constexpr std::size_t row_block = 65536;

}  // namespace zyv::library
