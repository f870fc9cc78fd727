#pragma once
// Tag completeness of the library: how many tracks lack a title, an artist,
// an album, a genre or a year, how the gaps combine, and which tracks they
// are. Computed from the projection, not the database.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "library/projection/projection.h"

namespace zyv::library {

/// Gap numbers; gap n is bit n of a row's mask.
enum class HealthFact : std::uint8_t { Title = 0, Artist = 1, Album = 2, Genre = 3, Year = 4 };
inline constexpr std::size_t kHealthFacts = 5;

struct HealthGap {
    std::vector<TrackId> ids;  // in row order, at most the sample limit
    std::uint64_t count = 0;
    friend bool operator==(const HealthGap&, const HealthGap&) = default;
};

struct HealthReport {
    std::array<HealthGap, kHealthFacts> gaps;  // by gap number
    std::uint64_t total = 0;                   // rows examined
    std::array<std::uint64_t, 32> by_mask{};   // rows whose gap flags are exactly the index
    friend bool operator==(const HealthReport&, const HealthReport&) = default;
};

/// Every live row of the projection; `sample_limit` caps each gap's ids
/// (0: counts only; the largest value: every id).
HealthReport library_health_report(const Projection& p, std::uint64_t sample_limit);
/// The same report, its rows walked in parts side by side on the job pool
/// and joined in row order; equal to `library_health_report` in every field.
HealthReport library_health_report_in_parts(const Projection& p, std::uint64_t sample_limit);

/// The gap numbers whose switch is on, in gap order.
std::vector<std::uint8_t> health_selected_facts(const std::array<bool, kHealthFacts>& switches);
/// Tracks lacking none of the selected tags (all tracks when none is selected).
std::uint64_t health_coverage_count(const HealthReport& report,
                                    const std::vector<std::uint8_t>& gaps);
/// The count over the total; 1 for an empty library.
float health_coverage_fraction(const HealthReport& report, const std::vector<std::uint8_t>& gaps);
/// The fraction as the whole percentage the readout shows (half away from zero).
int health_coverage_percent(float fraction);

}  // namespace zyv::library
