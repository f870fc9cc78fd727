#pragma once
// Numbers and dates in the conventions of the active formatting locale. The
// formatters are process-wide, built once per language change; any thread may
// format. None of these fails.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/fluent/bundle.h"

namespace zyv::i18n {

/// "1,234,567" in en-CA.
std::string format_integer(std::int64_t n);
/// Exactly `fraction_digits` digits after the point, rounded half to even from
/// the shortest decimal text of `x`; NaN and infinities give "0".
std::string format_decimal(std::uint8_t fraction_digits, double x);
/// format_decimal, one blank, the unit as given ("1.5 MB").
std::string format_decimal_unit(std::uint8_t fraction_digits, std::string_view unit, double x);
/// The message "unit-percent" with `value` = x.
std::string format_percent(double x);
/// A number placed into a message: whole numbers below 10^15 as integers, others
/// with two fraction digits. Nothing for text values.
std::optional<std::string> format_message_number(const fluent::Value& value);
/// The locale's date form, or "YYYY-MM-DD" digits for an invalid date.
std::string format_date(std::int32_t year, std::uint8_t month, std::uint8_t day);
/// The locale's date-time form, or the fallback date, a blank and "HH:MM".
std::string format_date_time(std::int32_t year, std::uint8_t month, std::uint8_t day,
                             std::uint8_t hour, std::uint8_t minute);
/// Re-writes "Y-M-D" (white space around allowed) as a locale date; any other
/// text comes back unchanged.
std::string format_date_text(std::string_view text);
/// Replaces the active formatters with those of `code` (root data when the code
/// does not parse, with an error logged).
void set_formatting_locale(std::string_view code);

/// Whether the date is valid in the proleptic Gregorian calendar (year -9999..9999).
bool is_valid_date(std::int32_t year, std::uint8_t month, std::uint8_t day);
/// Plain decimal text of `x` rounded half to even to `fraction_digits` digits
/// ("0.12" for 0.125 and 2); "0" for NaN and infinities.
std::string decimal_text(double x, unsigned fraction_digits);

}  // namespace zyv::i18n
