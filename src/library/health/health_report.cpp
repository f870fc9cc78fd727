#include "library/health/health_report.h"

#include <cmath>

#include "library/projection/genre_flags.h"
#include "library/projection/string_arena.h"
#include "library/text_trim.h"

namespace zyv::library {
namespace {

std::vector<std::uint8_t> blank_flags(const StringPool& pool) {
    std::vector<std::uint8_t> out;
    out.reserve(pool.size());
    for (const std::string& name : pool.names) out.push_back(is_blank(name) ? 1 : 0);
    return out;
}

}  // namespace

HealthReport library_health_report(const Projection& p, std::uint64_t sample_limit) {
    HealthReport report;
    const auto artist_blank = blank_flags(p.artist_pool);
    const auto album_blank = blank_flags(p.album_pool);
    const auto genreless = genreless_flags(p.genre_pool.names);
    for (std::size_t row = 0; row < p.row_count(); ++row) {
        // Rows past the end of the marks count as removed.
        if (row >= p.removed.size() || p.removed[row] != 0) continue;
        unsigned mask = 0;
        if (is_blank(arena_str(p.titles, row))) mask |= 1u << 0;
        if (flag_at(artist_blank, p.artist[row])) mask |= 1u << 1;
        if (flag_at(album_blank, p.album[row])) mask |= 1u << 2;
        if (flag_at(genreless, p.genre[row])) mask |= 1u << 3;
        if (p.year[row] == 0) mask |= 1u << 4;
        ++report.total;
        ++report.by_mask[mask];
        for (std::size_t gap = 0; gap < kHealthFacts; ++gap) {
            if ((mask & (1u << gap)) == 0) continue;
            HealthGap& g = report.gaps[gap];
            ++g.count;
            if (g.ids.size() < sample_limit) g.ids.push_back(p.ids[row]);
        }
    }
    return report;
}

std::vector<std::uint8_t> health_selected_facts(const std::array<bool, kHealthFacts>& switches) {
    std::vector<std::uint8_t> out;
    for (std::size_t gap = 0; gap < kHealthFacts; ++gap) {
        if (switches[gap]) out.push_back(static_cast<std::uint8_t>(gap));
    }
    return out;
}

std::uint64_t health_coverage_count(const HealthReport& report,
                                    const std::vector<std::uint8_t>& gaps) {
    unsigned selected = 0;
    for (std::uint8_t gap : gaps) {
        if (gap < kHealthFacts) selected |= 1u << gap;
    }
    std::uint64_t count = 0;
    for (unsigned mask = 0; mask < report.by_mask.size(); ++mask) {
        if ((mask & selected) == 0) count += report.by_mask[mask];
    }
    return count;
}

float health_coverage_fraction(const HealthReport& report, const std::vector<std::uint8_t>& gaps) {
    if (report.total == 0) return 1.0f;
    return static_cast<float>(static_cast<double>(health_coverage_count(report, gaps)) /
                              static_cast<double>(report.total));
}

int health_coverage_percent(float fraction) {
    return static_cast<int>(std::round(fraction * 100.0f));
}

}  // namespace zyv::library
