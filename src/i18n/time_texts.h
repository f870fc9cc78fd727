#pragma once
// Clocks, ages, spelled-out spans, byte sizes, track numbers and local dates as
// the views show them. Words come from the catalogue; clocks and sizes are
// built without lookup. Pure; any thread; none fails.

#include <cstdint>
#include <string>

namespace zyv::i18n {

/// "M:SS" from seconds; fractions are cut, negative or NaN gives "0:00".
std::string format_clock(double seconds);
/// The same with the minutes zero-padded to at least `width` digits.
std::string format_clock_width(std::uint16_t width, double seconds);
/// "M:SS" from milliseconds.
std::string format_clock_ms(std::uint32_t millis);
/// "just now", "4m ago", … "2y ago" from an age in seconds (negative = just now).
std::string format_ago(std::int64_t seconds);
/// One unit, or two adjacent ones: "1 hour, 1 minute".
std::string format_span(std::uint64_t seconds);
/// Decimal steps of 1,000: "512 B", "15 KB", "1.5 MB" … "2.0 TB".
std::string format_bytes(std::uint64_t bytes);
/// The digits of n, or the empty text for 0 (a number that is not set).
std::string nonzero_text(std::uint16_t n);
/// "YYYY-MM-DD HH:MM:SS" in the local time zone for 0 < t <= 185,480,451,503,999;
/// otherwise the empty text.
std::string format_local_timestamp(std::int64_t unix_seconds);
/// The local calendar date in the active locale's date form; the empty text
/// when the day is outside the calendar's range.
std::string format_local_date(std::int64_t unix_seconds);

}  // namespace zyv::i18n
