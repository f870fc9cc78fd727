/*
 * Measures the average time per finished item of a job and words the time that remains. The job's
 * start instant is the only stored state; rates and remaining times are worked out from it at each
 * call. The variants that take an instant do the arithmetic, and the others pass them the current
 * time.
 */
#include "i18n/pace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/format.h"
#include "i18n/messages.h"

namespace zyv::i18n {

namespace {

std::int64_t count_arg(double rounded) {
    // Counts are unsigned in meaning; the message argument is a signed integer.
    if (!(rounded > 0)) return 0;
    // The limit lies just below 2^63, so the cast below cannot overflow.
    if (rounded >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(rounded);
}

std::string counted(const char* id, double rounded) {
    return tr(id, {{"count", count_arg(rounded)}});
}

}  // namespace

void pace_start(Pace& pace) {
    pace.start(Pace::Clock::now());
}

std::optional<double> pace_rate_at(const Pace& pace, std::uint64_t done,
                                   Pace::Clock::time_point now) {
    auto start = pace.started();
    // Early figures swing too much to show. Past both thresholds, 4 items in 12 s give 3.0 s per
    // item.
    if (!start || done < 3) return std::nullopt;
    double elapsed = std::chrono::duration<double>(now - *start).count();
    if (elapsed < 5.0) return std::nullopt;
    return elapsed / double(done);
}

std::optional<double> pace_rate(const Pace& pace, std::uint64_t done) {
    return pace_rate_at(pace, done, Pace::Clock::now());
}

std::optional<double> pace_time_left_at(const Pace& pace, std::uint64_t done, std::uint64_t total,
                                        Pace::Clock::time_point now) {
    auto rate = pace_rate_at(pace, done, now);
    if (!rate) return std::nullopt;
    // With 10 of 25 items done in 20 s, this is 2.0 * 15 = 30 s. The comparison keeps the unsigned
    // subtraction from wrapping when done exceeds total.
    return *rate * double(total > done ? total - done : 0);
}

std::optional<double> pace_time_left(const Pace& pace, std::uint64_t done, std::uint64_t total) {
    return pace_time_left_at(pace, done, total, Pace::Clock::now());
}

bool pace_known(const Pace& pace, std::uint64_t done) {
    return pace_rate(pace, done).has_value();
}

std::vector<std::uint64_t> sample_indices(std::uint64_t total, std::uint64_t count) {
    std::vector<std::uint64_t> out;
    if (total == 0 || count == 0) return out;
    // Capping at total keeps the indices distinct: 10 items and a count of 4 give 0, 2, 5 and 7.
    std::uint64_t n = std::min(total, count);
    out.reserve(std::size_t(n));
    // 128-bit product: i * total overflows 64 bits for large sets.
    for (std::uint64_t i = 0; i < n; ++i)
        out.push_back(std::uint64_t((unsigned __int128)i * total / n));
    return out;
}

std::string format_pace(double seconds) {
    double minutes = seconds / 60.0;
    if (minutes < 1.0) return tr("pace-under-a-minute");
    if (minutes < 60.0) return counted("pace-minutes", std::round(minutes));
    double hours = minutes / 60.0;
    if (hours < 10.0) {
        // Rounds to the nearest half hour: 2.4 h becomes 2.5, while 9.8 h becomes 10 and takes the
        // whole-hour message.
        double h = std::round(hours * 2.0) * 0.5;
        // A message number with a fraction is written with two digits ("1.50"); a half hour
        // reads as one ("1.5", "1,5"), so the figure goes in already written.
        if (h != std::trunc(h)) return tr("pace-half-hours", {{"value", format_decimal(1, h)}});
        return counted("pace-hours", h);
    }
    if (hours < 48.0) return counted("pace-hours", std::round(hours));
    return counted("pace-days", std::round(hours / 24.0));
}

std::optional<std::string> pace_estimate(std::uint64_t remaining, std::uint64_t workers,
                                         float rate) {
    // The negated test refuses a NaN rate along with zero and negative ones.
    if (remaining == 0 || !(rate > 0.0f)) return std::nullopt;
    // 100 items at 3 s over 4 workers make 75 s, worded as 1 minute.
    double seconds = double(remaining) * double(rate) / double(std::max<std::uint64_t>(workers, 1));
    return format_pace(seconds);
}

std::string format_pace_workers(std::uint64_t count) {
    // Clamped before the cast, since a larger count would turn negative.
    auto n = std::int64_t(
        std::min<std::uint64_t>(count, std::uint64_t(std::numeric_limits<std::int64_t>::max())));
    return tr("pace-workers", {{"count", n}});
}

}  // namespace zyv::i18n
