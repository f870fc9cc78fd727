/*
 * Reads a typed time of up to three colon-separated fields into seconds. The text is trimmed and
 * split, each field is parsed strictly, and one bad field rejects the whole input.
 */
#include "app/tools/goto/goto_time.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/c_number.h"

namespace zyv::tools::go_to {

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// One leading "+" is allowed; a second sign is not.
std::string_view without_plus(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

// Digits only, to the very end: "1.5" stops at the point and is refused, as is a number too large
// for 32 bits.
std::optional<double> whole_field(std::string_view s) {
    s = without_plus(s);
    if (s.empty() || s.front() == '-' || s.front() == '+') return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return double(value);
}

std::optional<double> last_field(std::string_view s) {
    // The sign belongs to the number; from_chars reads "-" itself but not "+".
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return std::nullopt;
    }
    if (s.empty()) return std::nullopt;
    const auto value = base::parse_decimal<double>(s);
    // The last field may have a fraction, but infinity, NaN and negative numbers are refused.
    if (!value || !std::isfinite(*value) || *value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parse_goto_time(std::string_view text, std::optional<double> duration) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t colon = text.find(':', start);
        // An empty piece is kept as a field, so "1:" and ":30" fail below instead of passing as
        // shorter times.
        fields.push_back(
            text.substr(start, colon == std::string_view::npos ? colon : colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    if (fields.size() > 3) return std::nullopt;
    double total = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool last = i + 1 == fields.size();
        const auto value = last ? last_field(fields[i]) : whole_field(fields[i]);
        if (!value) return std::nullopt;
        // Each step moves the earlier fields up by sixty: "1:02:03" goes 1, 62, 3723. Fields have
        // no upper limit of 59, so "1:90" is 150.
        total = total * 60 + *value;
    }
    // A duration that is infinite or NaN sets no limit.
    if (duration && std::isfinite(*duration)) total = std::min(total, *duration);
    return total;
}

}  // namespace zyv::tools::go_to
