#pragma once
// Merging loader parts into one finished Projection.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "library/projection/projection.h"
#include "library/projection/string_pool.h"

namespace zyv::library {

/// A part handed to a ProjectionMerge, kept until every lane has taken it.
struct MergePart {
    ProjectionBuilder builder;
    std::atomic<int> lanes_left{0};
};

/// Merges loader parts in range order, each as it arrives, so the merge of
/// the first parts runs while later ones still load. The same projection as
/// merge_projection_parts over the same parts. Called from one thread at a
/// time. Each pool with its column, each arena and the plain columns form a
/// lane of their own on the shared worker pool, taking the parts in order:
/// a lane held up on one part does not hold up the others.
class ProjectionMerge {
public:
    /// `expected_rows`: the rows all parts will hold, for reserving columns.
    /// `parts`: when that is only a bound (the largest id, while ids may be
    /// sparse), how many id ranges of equal width the parts cover; the pools'
    /// indexes, which take memory when reserved, are then sized from the
    /// first part's rows times that instead.
    ProjectionMerge(bool fold_case, std::size_t expected_rows, std::size_t parts = 0);
    /// Waits for the lanes when finish was not reached.
    ~ProjectionMerge();
    ProjectionMerge(const ProjectionMerge&) = delete;
    ProjectionMerge& operator=(const ProjectionMerge&) = delete;

    /// Hands the next part to the lanes and returns at once; a part past the
    /// arena ceiling is dropped whole.
    void add(ProjectionBuilder&& part);
    /// Waits for the lanes; the projection. A lane's failure is thrown here.
    /// The merge keeps the pools' indexes and counts (its own) and the parts
    /// not yet taken, freed when it is destroyed: a caller with more to do
    /// destroys it on another thread.
    Projection finish();
    /// The parts every lane is done with since the last call, for the caller
    /// to free where it suits it (else they go with the merge): hundreds of
    /// thousands of small blocks, and freeing their large ones on a lane
    /// sweeps the allocator's small free blocks each time.
    std::vector<std::unique_ptr<MergePart>> take_spent_parts();
    /// After finish: what is left of the merged pools (their indexes and
    /// counts), for the caller to free where it suits it.
    std::vector<StringPoolBuilder> take_pools();

private:
    struct Lanes;
    ProjectionBuilder m_;
    std::deque<std::unique_ptr<MergePart>> parts_;  // handed to the lanes, in order
    std::unique_ptr<Lanes> lanes_;
    bool fold_case_;
    std::size_t expected_rows_;
    std::size_t parts_expected_;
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
