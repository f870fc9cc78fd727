#pragma once
// Reading numbers in machine text (catalogues, shaders, tag values) as the C
// locale does, whatever LC_NUMERIC the process runs under: Qt sets it from
// the environment at start-up, and std::strtod under a German or French
// locale stops "0.5" at its point.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace zyv::base {

/// A number read from the start of a text; `used` is 0 when none is there.
struct CNumber {
    double value = 0;
    std::size_t used = 0;
};

namespace c_number_detail {

inline constexpr bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether digits std::from_chars found out of range (no sign, no "0x") are
// too large rather than too small: the order of magnitude from the digits
// before the point, or the zeros after it, plus the exponent.
inline bool beyond_largest(std::string_view digits, bool hex) {
    const std::size_t e = digits.find_first_of(hex ? "pP" : "eE");
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view x = digits.substr(e + 1);
        const bool down = !x.empty() && x[0] == '-';
        if (!x.empty() && (x[0] == '+' || x[0] == '-')) x.remove_prefix(1);
        // An exponent far past any digit count decides alone (and cannot
        // overflow the sum below).
        if (std::from_chars(x.data(), x.data() + x.size(), exponent).ec != std::errc() ||
            exponent > (std::int64_t{1} << 48))
            return !down;
        if (down) exponent = -exponent;
    }
    const std::string_view mantissa = digits.substr(0, e);
    const std::size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    while (!whole.empty() && whole[0] == '0') whole.remove_prefix(1);
    std::int64_t order = std::int64_t(whole.size());
    if (whole.empty() && point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        const std::size_t first = fraction.find_first_not_of('0');
        order = -std::int64_t(first == std::string_view::npos ? fraction.size() : first);
    }
    // A hexadecimal digit is four binary places of the exponent.
    return (hex ? order * 4 : order) + exponent > 0;
}

}  // namespace c_number_detail

/// The whole of `text` as a decimal number of type `T` (float or double) in
/// the grammar std::from_chars reads: an optional "-", digits with a point
/// and an exponent, or "inf", "infinity", "nan"; none when anything else is
/// there. A number beyond the type's range reads as an infinity and one too
/// small for it as zero, each with its sign, as a correctly rounded reading
/// gives them (std::from_chars reports both as out of range and no value).
/// Blanks and a "+" are the caller's to allow.
template <class T>
std::optional<T> parse_decimal(std::string_view text) {
    T value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::invalid_argument || end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        const bool negative = text.front() == '-';
        const bool huge = c_number_detail::beyond_largest(text.substr(negative ? 1 : 0), false);
        value = huge ? std::numeric_limits<T>::infinity() : T(0);
        if (negative) value = -value;
    }
    return value;
}

/// The number at the start of `text` as std::strtod reads it in the C
/// locale: one sign, then decimal digits with a point and an exponent, "0x"
/// and hexadecimal ones with a binary exponent, "inf", "infinity" or "nan".
/// Blanks before it are the caller's. Out of range gives ±HUGE_VAL or ±0 as
/// strtod does.
inline CNumber read_c_number(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        at = 1;
    }
    std::string_view rest = text.substr(at);
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) return {};
    auto format = std::chars_format::general;
    // "0x" with no hexadecimal digit behind it is the number 0 before an "x".
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X') &&
        (c_number_detail::is_hex_digit(rest[2]) ||
         (rest[2] == '.' && rest.size() > 3 && c_number_detail::is_hex_digit(rest[3])))) {
        format = std::chars_format::hex;
        at += 2;
        rest.remove_prefix(2);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value, format);
    if (ec == std::errc::invalid_argument) return {};
    const std::size_t length = std::size_t(end - rest.data());
    if (ec == std::errc::result_out_of_range)
        value = c_number_detail::beyond_largest(rest.substr(0, length),
                                                format == std::chars_format::hex)
                    ? HUGE_VAL
                    : 0.0;
    return {negative ? -value : value, at + length};
}

}  // namespace zyv::base
