#pragma once
// Merging loader parts into one finished Projection.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/string_pool.h"

namespace zyv::library {

/// Merges loader parts one at a time in range order, each as it arrives, so
/// the merge of the first parts runs while later ones still load. The same
/// projection as merge_projection_parts over the same parts. One thread at a
/// time; pools are merged and frozen on the shared worker pool.
class ProjectionMerge {
public:
    /// `expected_rows`: the rows all parts will hold, for reserving columns.
    /// `parts`: when that is only a bound (the largest id, while ids may be
    /// sparse), how many id ranges of equal width the parts cover; the pools'
    /// indexes, which take memory when reserved, are then sized from the
    /// first part's rows times that instead.
    ProjectionMerge(bool fold_case, std::size_t expected_rows, std::size_t parts = 0);
    /// Absorbs the next part; a part past the arena ceiling is dropped whole.
    void add(ProjectionBuilder part);
    /// The projection. The merge keeps the pools' indexes and counts (its
    /// own and the parts'), freed when it is destroyed: a caller with more
    /// to do destroys it on another thread.
    Projection finish();
    /// The pools of the parts absorbed since the last call, for the caller
    /// to free where it suits it (else they go with the merge).
    std::vector<StringPoolBuilder> take_spent_pools();

private:
    ProjectionBuilder m_;
    // The parts' pools once absorbed: hundreds of thousands of small blocks,
    // freed with the merge rather than on the merging thread.
    std::vector<StringPoolBuilder> spent_pools_;
    bool fold_case_;
    std::size_t expected_rows_;
    std::size_t parts_;
    bool reserved_texts_ = false;
    std::uint64_t title_bytes_ = 0, folded_bytes_ = 0, sort_bytes_ = 0, folded_sort_bytes_ = 0;
};

/// Merges the parts in range order. A part whose texts would push a merged
/// arena past the 4 GiB ceiling is dropped whole (one warning per process);
/// never fails. Pools are frozen on the shared worker pool.
Projection merge_projection_parts(std::vector<ProjectionBuilder> parts, bool fold_case);

/// 0 for exactly "radio" or "unknown", 1 for every other source value.
std::vector<std::uint8_t> library_source_flags(const std::vector<std::string>& source_names);

/// Whether a source value belongs to the library views.
bool is_library_source(std::string_view source) noexcept;

}  // namespace zyv::library
