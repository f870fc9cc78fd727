#pragma once
// Merging loader parts into one finished Projection.

#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

/// Merges the parts in range order. A part whose texts would push a merged
/// arena past the 4 GiB ceiling is dropped whole (one warning per process);
/// never fails. Pools are frozen on the shared worker pool.
Projection merge_projection_parts(std::vector<ProjectionBuilder> parts, bool fold_case);

/// 0 for exactly "radio" or "unknown", 1 for every other source value.
std::vector<std::uint8_t> library_source_flags(const std::vector<std::string>& source_names);

/// Whether a source value belongs to the library views.
bool is_library_source(std::string_view source) noexcept;

}  // namespace zyv::library
