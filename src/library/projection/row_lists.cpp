/*
 * Reduces lists and ranges of row indexes to the rows a view or search may use, and turns per-text
 * tests into byte flags. The list filters keep the caller's order and abort on a row their column
 * does not cover. The range scans instead ask is_library_row or is_playable_row about each index,
 * so their results ascend. The flag builders return one byte per input text, at the same position,
 * so a later test is a single lookup by id.
 */
#include "library/projection/row_lists.h"

#include <cstdlib>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/text_helpers.h"

namespace zyv::library {

std::vector<RowIndex> drop_removed_rows(const Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<RowIndex> out;
    out.reserve(rows.size());
    for (RowIndex r : rows) {
        if (r >= p.removed.size()) std::abort();  // broken invariant
        if (p.removed[r] == 0) out.push_back(r);
    }
    return out;
}

// Reads the library flag alone: a removed row whose flag is still 1 stays in the result, unlike in
// library_rows_between.
std::vector<RowIndex> keep_library_rows(const Projection& p, const std::vector<RowIndex>& rows) {
    std::vector<RowIndex> out;
    for (RowIndex r : rows) {
        if (r >= p.in_library.size()) std::abort();  // broken invariant
        if (p.in_library[r] == 1) out.push_back(r);
    }
    return out;
}

bool is_playable_row(const Projection& p, RowIndex row) {
    // A row past the removed column is simply not playable; only a missing source entry, below,
    // aborts.
    if (row >= p.removed.size() || p.removed[row] != 0) return false;
    if (flag_at(p.unlisted, row)) return false;
    if (p.hidden_sources.empty()) return true;
    if (row >= p.source.size()) std::abort();  // broken invariant
    const PoolId s = p.source[row];
    // Hidden flags may cover fewer ids than the source pool: with three flags, a row of source 5
    // counts as visible.
    return !(s < p.hidden_sources.size() && p.hidden_sources[s] == 1);
}

std::vector<RowIndex> library_rows_between(const Projection& p, std::uint32_t start,
                                           std::uint32_t end) {
    std::vector<RowIndex> out;
    // The subtraction below is unsigned, so start 5 and end 3 would otherwise reserve
    // 4,294,967,294 entries.
    if (start >= end) return out;
    out.reserve(end - start);
    for (std::uint32_t i = start; i < end; ++i)
        if (is_library_row(p, i)) out.push_back(i);
    return out;
}

std::vector<RowIndex> all_source_rows_between(const Projection& p, std::uint32_t start,
                                              std::uint32_t end) {
    std::vector<RowIndex> out;
    if (start >= end) return out;
    out.reserve(end - start);
    for (std::uint32_t i = start; i < end; ++i)
        if (is_playable_row(p, i)) out.push_back(i);
    return out;
}

std::vector<PoolId> ids_with_sort_name(const StringPool& pool, PoolId start, PoolId end) {
    std::vector<PoolId> out;
    for (PoolId i = start; i < end; ++i)
        if (!pool_folded_sort_name(pool, i).empty()) out.push_back(i);
    return out;
}

bool text_eq(std::string_view a, std::string_view b, bool fold) {
    // Identical bytes settle the answer before any lower-cased copies are made.
    if (a == b) return true;
    return fold && lower_text(a) == lower_text(b);
}

std::vector<std::uint8_t> selection_flags(const std::vector<std::string>& names,
                                          const std::vector<std::string>& values, bool fold) {
    std::vector<std::uint8_t> flags(names.size(), 0);
    if (values.empty()) return flags;
    std::vector<std::string> lowered;
    // Lower-casing the values once here leaves at most one conversion per name in the loop below.
    if (fold)
        for (const auto& v : values) lowered.push_back(lower_text(v));
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t v = 0; v < values.size() && !flags[i]; ++v) {
            if (names[i] == values[v]) flags[i] = 1;
        }
        // Only names without an exact match pay for folding.
        if (!flags[i] && fold) {
            const std::string name = lower_text(names[i]);
            for (const auto& l : lowered)
                if (l == name) flags[i] = 1;
        }
    }
    return flags;
}

std::vector<std::uint8_t> membership_flags(const std::vector<std::string>& texts,
                                           const std::unordered_set<std::string>& set) {
    std::vector<std::uint8_t> flags;
    flags.reserve(texts.size());
    for (const auto& t : texts) flags.push_back(set.contains(t) ? 1 : 0);
    return flags;
}

std::vector<std::uint8_t> nonempty_membership_flags(const std::vector<std::string>& texts,
                                                    const std::unordered_set<std::string>& set) {
    std::vector<std::uint8_t> flags;
    flags.reserve(texts.size());
    // The emptiness test keeps blank texts at 0 even when the set itself holds an empty string.
    for (const auto& t : texts) flags.push_back(!t.empty() && set.contains(t) ? 1 : 0);
    return flags;
}

std::vector<RowIndex> keep_marked_rows(const std::vector<RowIndex>& rows,
                                       const std::vector<std::uint8_t>& mask) {
    // Rounds up so a partial block gets its own job: 150,000 rows make 3 blocks, the last with
    // 18,928 rows, and an empty list makes none.
    const std::size_t blocks = (rows.size() + row_block - 1) / row_block;
    std::vector<std::vector<RowIndex>> parts(blocks);
    tbb::parallel_for(std::size_t{0}, blocks, [&](std::size_t b) {
        const std::size_t begin = b * row_block;
        const std::size_t end = std::min(rows.size(), begin + row_block);
        // Each job appends to its own part, so the jobs need no lock.
        auto& part = parts[b];
        for (std::size_t i = begin; i < end; ++i) {
            const RowIndex r = rows[i];
            if (r >= mask.size()) std::abort();  // broken invariant: mask is one byte per row
            if (mask[r] == 1) part.push_back(r);
        }
    });
    std::vector<RowIndex> out;
    std::size_t total = 0;
    for (const auto& part : parts) total += part.size();
    out.reserve(total);
    // Joining by block number, not by finishing time, is what preserves list order.
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace zyv::library
