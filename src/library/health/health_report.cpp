/*
 * Walks the projection's rows once, turns each row's missing tags into a five-bit mask, and counts
 * rows per gap and per mask. The parallel variant runs the same walk over blocks of rows and joins
 * the partial reports in row order. The coverage functions work from the finished report's mask
 * counts, so another choice of tags needs no new walk.
 */
#include "library/health/health_report.h"

#include <algorithm>
#include <cmath>

#include <oneapi/tbb/parallel_for.h>

#include "library/projection/genre_flags.h"
#include "library/projection/row_lists.h"
#include "library/projection/string_arena.h"
#include "library/text_trim.h"

namespace zyv::library {
namespace {

// One flag per pool entry, at the entry's own index. Many rows can share a name, so the blank test
// runs once per name and the row walk just looks the flag up.
std::vector<std::uint8_t> blank_flags(const StringPool& pool) {
    std::vector<std::uint8_t> out;
    out.reserve(pool.size());
    for (const std::string& name : pool.names) out.push_back(is_blank(name) ? 1 : 0);
    return out;
}

// Which pool entries count as a gap, worked out once per report.
struct GapFlags {
    std::vector<std::uint8_t> artist_blank, album_blank, genreless;
};

GapFlags gap_flags(const Projection& p) {
    return {blank_flags(p.artist_pool), blank_flags(p.album_pool),
            genreless_flags(p.genre_pool.names)};
}

// Adds the rows [begin, end) to `report`.
void add_rows(const Projection& p, const GapFlags& flags, std::uint64_t sample_limit,
              std::size_t begin, std::size_t end, HealthReport& report) {
    for (std::size_t row = begin; row < end; ++row) {
        // Only library tracks: a kept station has no album or year to miss.
        if (!is_library_row(p, RowIndex(row))) continue;
        // Bit n stands for gap n: a row without title and year gets 1 + 16 = 17. Five bits reach
        // at most 31, the last slot of by_mask; a sixth fact would need a larger array.
        unsigned mask = 0;
        if (is_blank(arena_str(p.titles, row))) mask |= 1u << 0;
        if (flag_at(flags.artist_blank, p.artist[row])) mask |= 1u << 1;
        if (flag_at(flags.album_blank, p.album[row])) mask |= 1u << 2;
        if (flag_at(flags.genreless, p.genre[row])) mask |= 1u << 3;
        if (p.year[row] == 0) mask |= 1u << 4;
        ++report.total;
        ++report.by_mask[mask];
        for (std::size_t gap = 0; gap < kHealthFacts; ++gap) {
            if ((mask & (1u << gap)) == 0) continue;
            HealthGap& g = report.gaps[gap];
            ++g.count;
            // Only the ids stop at the limit; the count above goes on.
            if (g.ids.size() < sample_limit) g.ids.push_back(p.ids[row]);
        }
    }
}

// Rows a part of the split report walks: enough that a part outweighs its
// task, few enough that every core of a large library gets several.
constexpr std::size_t kRowsPerPart = 1u << 16;

}  // namespace

HealthReport library_health_report(const Projection& p, std::uint64_t sample_limit) {
    HealthReport report;
    add_rows(p, gap_flags(p), sample_limit, 0, p.row_count(), report);
    return report;
}

HealthReport library_health_report_in_parts(const Projection& p, std::uint64_t sample_limit) {
    const std::size_t rows = p.row_count();
    // Rounds up: 65,536 rows make one part and 65,537 make two. No rows make no parts, which the
    // single walk below covers as well.
    const std::size_t parts = (rows + kRowsPerPart - 1) / kRowsPerPart;
    if (parts <= 1) return library_health_report(p, sample_limit);
    // Built once before the tasks start and then shared read-only.
    const GapFlags flags = gap_flags(p);
    std::vector<HealthReport> pieces(parts);
    // Each task writes to its own element of `pieces`, which is sized beforehand, so the tasks
    // need no lock.
    tbb::parallel_for(std::size_t(0), parts, [&](std::size_t i) {
        // The minimum shortens the last part: with 65,537 rows, part 1 covers row 65,536 alone.
        add_rows(p, flags, sample_limit, i * kRowsPerPart, std::min(rows, (i + 1) * kRowsPerPart),
                 pieces[i]);
    });
    // Joined in row order, so each gap keeps the first ids a single walk keeps.
    HealthReport report;
    for (std::size_t gap = 0; gap < kHealthFacts; ++gap) {
        std::uint64_t kept = 0;
        for (const HealthReport& piece : pieces) kept += piece.gaps[gap].ids.size();
        // The limit may be the largest 64-bit value, so the reservation is bounded by the ids the
        // parts really kept.
        report.gaps[gap].ids.reserve(std::min(kept, sample_limit));
    }
    for (HealthReport& piece : pieces) {
        report.total += piece.total;
        for (std::size_t mask = 0; mask < report.by_mask.size(); ++mask)
            report.by_mask[mask] += piece.by_mask[mask];
        for (std::size_t gap = 0; gap < kHealthFacts; ++gap) {
            HealthGap& into = report.gaps[gap];
            const HealthGap& from = piece.gaps[gap];
            into.count += from.count;
            // Cannot wrap, as no more than `room` ids are ever added. With a limit of 100 and
            // parts holding 70 and 60 ids, the second part gives its first 30.
            const std::uint64_t room = sample_limit - into.ids.size();
            const std::size_t take = std::size_t(std::min<std::uint64_t>(room, from.ids.size()));
            into.ids.insert(into.ids.end(), from.ids.begin(), from.ids.begin() + take);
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

// Adds up the masks that share no bit with the selection. Subtracting the gap counts from the
// total would take a track lacking two selected tags away twice. With gaps 1 and 3, `selected` is
// 2 + 8 = 10: mask 17 (title and year missing) counts, mask 3 (title and artist) does not.
std::uint64_t health_coverage_count(const HealthReport& report,
                                    const std::vector<std::uint8_t>& gaps) {
    unsigned selected = 0;
    for (std::uint8_t gap : gaps) {
        // Numbers beyond the known gaps are ignored, and a repeated one sets the same bit again.
        if (gap < kHealthFacts) selected |= 1u << gap;
    }
    std::uint64_t count = 0;
    for (unsigned mask = 0; mask < report.by_mask.size(); ++mask) {
        if ((mask & selected) == 0) count += report.by_mask[mask];
    }
    return count;
}

float health_coverage_fraction(const HealthReport& report, const std::vector<std::uint8_t>& gaps) {
    // Also keeps the division below from dividing by zero.
    if (report.total == 0) return 1.0f;
    // Divided as doubles because a float cannot hold every whole number above 16,777,216.
    return static_cast<float>(static_cast<double>(health_coverage_count(report, gaps)) /
                              static_cast<double>(report.total));
}

// 0.125 gives 12.5 and reads 13. Rounding also means that 0.996 reads 100 while some tracks still
// have gaps.
int health_coverage_percent(float fraction) {
    return static_cast<int>(std::round(fraction * 100.0f));
}

}  // namespace zyv::library
