/*
 * Turns seconds, byte counts and timestamps into display text. Ages and spans take their words
 * from the message catalogue, clocks are built with fmt, and sizes and dates go through shared
 * formatters. Ages, spans and clocks are cut down to whole units, never rounded up.
 */
#include "i18n/time_texts.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "i18n/format.h"
#include "i18n/messages.h"

namespace zyv::i18n {

namespace {

// Casting a double outside the integer's range is undefined in C++, so NaN, negatives and values
// from 2^64 up are caught first.
std::uint64_t saturate(double x) {
    if (std::isnan(x) || x <= 0) return 0;
    if (x >= 18446744073709551616.0) return std::numeric_limits<std::uint64_t>::max();
    return std::uint64_t(x);
}

std::string counted(const char* id, std::uint64_t count) {
    return tr(id, {{"count", std::int64_t(count)}});
}

struct Unit {
    std::uint64_t seconds;
    const char* id;
};
// Largest first and ending at one second; format_span's search relies on both.
constexpr Unit kUnits[] = {
    {31'536'000, "span-years"}, {604'800, "span-weeks"}, {86'400, "span-days"},
    {3'600, "span-hours"},      {60, "span-minutes"},    {1, "span-seconds"},
};

// Proleptic Gregorian year of a day count from 1970-01-01.
std::int64_t year_of_day(std::int64_t z) {
    // Moves the origin to 0000-03-01, so that a leap day falls at the end of a counted year.
    z += 719468;
    // Division truncates toward zero, so negative counts are shifted first to round down: -1 gives
    // era -1, not 0.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // Counted years begin in March, so January and February belong to the next calendar year: day
    // 0 gives 1969 with month 1, hence 1970.
    return yoe + era * 400 + (m <= 2);
}

}  // namespace

std::string format_clock_width(std::uint16_t width, double x) {
    std::uint64_t minutes = saturate(std::floor(x / 60.0));
    // Takes off the whole minutes: 125.7 leaves 5.7, shown as "2:05".
    std::uint64_t seconds = saturate(std::floor(x - 60.0 * double(minutes)));
    return fmt::format("{:0{}}:{:02}", minutes, unsigned(width), seconds);
}

std::string format_clock(double seconds) {
    return format_clock_width(1, seconds);
}

std::string format_clock_ms(std::uint32_t ms) {
    return fmt::format("{}:{:02}", ms / 60'000, (ms / 1'000) % 60);
}

std::string format_ago(std::int64_t s) {
    if (s < 60) return tr("ago-just-now");
    // At least 60 here, so the conversion to unsigned keeps the value.
    auto n = std::uint64_t(s);
    if (n < 3'600) return counted("ago-minutes", n / 60);
    if (n < 86'400) return counted("ago-hours", n / 3'600);
    if (n < 604'800) return counted("ago-days", n / 86'400);
    if (n < 31'536'000) return counted("ago-weeks", n / 604'800);
    return counted("ago-years", n / 31'536'000);
}

std::string format_span(std::uint64_t s) {
    if (s < 60) return counted("span-seconds", s);
    std::size_t u = 0;
    while (kUnits[u].seconds > s) ++u;
    std::string first = counted(kUnits[u].id, s / kUnits[u].seconds);
    std::uint64_t rest = s % kUnits[u].seconds;
    // Always exists, because s is at least 60 and the search stops at minutes at the latest. Only
    // this neighbour is tried: 3,660 gives an hour and a minute, but 86,460 gives one day alone,
    // as the 60 seconds left don't fill an hour.
    const Unit& next = kUnits[u + 1];
    if (rest < next.seconds) return first;
    std::string second = counted(next.id, rest / next.seconds);
    return tr("span-pair", {{"first", std::move(first)}, {"second", std::move(second)}});
}

std::string format_bytes(std::uint64_t n) {
    if (n < 1'000) return format_decimal_unit(0, "B", double(n));
    double x = double(n) / 1'000.0;
    if (x < 1'000.0) return format_decimal_unit(0, "KB", x);
    static constexpr const char* larger[] = {"MB", "GB"};
    for (const char* unit : larger) {
        x /= 1'000.0;
        if (x < 1'000.0) return format_decimal_unit(1, unit, x);
    }
    // x is still in GB here, and TB is the last unit, so larger sizes just give a larger number.
    return format_decimal_unit(1, "TB", x / 1'000.0);
}

std::string nonzero_text(std::uint16_t n) {
    return n == 0 ? std::string() : std::to_string(n);
}

std::string format_local_timestamp(std::int64_t t) {
    if (t <= 0 || t > 185'480'451'503'999) return {};
    std::time_t tt = std::time_t(t);
    std::tm local{};
    if (!localtime_r(&tt, &local)) return {};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", std::int64_t(local.tm_year) + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string format_local_date(std::int64_t t) {
    // Rounds down for times before 1970: -1 divides to 0 with a negative remainder, giving day -1.
    std::int64_t day = t / 86'400 - (t % 86'400 < 0 ? 1 : 0);
    // Days counted from 0001-01-01 must fit 32 bits, and the year the calendar's range.
    std::int64_t from_ce = day + 719'163;
    if (from_ce < std::numeric_limits<std::int32_t>::min() ||
        from_ce > std::numeric_limits<std::int32_t>::max())
        return {};
    // The range test uses the UTC day, while the date shown comes from local time and may be a day
    // off from it.
    std::int64_t year = year_of_day(day);
    if (year < -262'143 || year > 262'142) return {};
    std::time_t tt = std::time_t(t);
    std::tm local{};
    if (!localtime_r(&tt, &local)) return {};
    return format_date(std::int32_t(std::int64_t(local.tm_year) + 1900),
                       std::uint8_t(local.tm_mon + 1), std::uint8_t(local.tm_mday));
}

}  // namespace zyv::i18n
