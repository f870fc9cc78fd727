#include "panel_kit/text/typed_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "i18n/text_util.h"

namespace zyv::panel_kit {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char c = (a[i] >= 'A' && a[i] <= 'Z') ? char(a[i] + 32) : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// Whether `s` (no sign) is digits[.digits][e[sign]digits] with digits on at
// least one side of the point.
bool is_plain_number(std::string_view s) {
    std::size_t i = 0, whole = 0, fraction = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++whole;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++fraction;
    }
    if (whole == 0 && fraction == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == s.size();
}

// The decimal order of magnitude of a checked plain number whose mantissa is
// not zero (0 for 1..9.99, -1 for 0.1..0.99), saturating far out.
long decimal_order(std::string_view s) {
    const auto e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = s.substr(e + 1);
        const bool minus = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000L);
        if (minus) exponent = -exponent;
    }
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    const long order = first < point ? long(point - first) - 1 : -long(first - point);
    return order + exponent;
}

}  // namespace

std::optional<float> parse_decimal(std::string_view text) {
    std::string s(i18n::text::trim(text));
    for (char& c : s)
        if (c == ',') c = '.';
    std::string_view body = s;
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (equals_ignoring_case(body, "inf") || equals_ignoring_case(body, "infinity"))
        return negative ? -std::numeric_limits<float>::infinity()
                        : std::numeric_limits<float>::infinity();
    if (!is_plain_number(body)) return std::nullopt;
    // The grammar is checked, so from_chars only rounds (it never reads the
    // C locale, which Qt sets from the environment).
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the float range: infinity for a large magnitude, zero for a tiny one.
        value = decimal_order(body) >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace zyv::panel_kit
