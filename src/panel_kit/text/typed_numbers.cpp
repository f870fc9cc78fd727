#include "panel_kit/text/typed_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/c_number.h"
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
    // Beyond the float range: infinity for a large magnitude, zero for a tiny one.
    const auto value = base::parse_decimal<float>(body);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

}  // namespace zyv::panel_kit
