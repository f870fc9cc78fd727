/*
 * Reads one member of a JSON object as a signed 64-bit integer, with a branch for each kind of
 * value. Numbers out of range saturate, but a text out of range gives 0, as does a text with any
 * character besides digits after its sign.
 */
#include "net/subsonic/json_int.h"

#include <cmath>
#include <limits>

#include "i18n/text_util.h"
#include "net/providers/records.h"

namespace zyv::net {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

std::int64_t decimal(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return 0;
    // Accumulated as a negative number, which reaches the minimum too.
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return 0;
        const int d = c - '0';
        // Tested before the multiplication, because signed overflow is undefined. With v at
        // -922337203685477580, a digit 8 still fits and gives kMin, while a 9 returns 0.
        if (v < (kMin + d) / 10) return 0;
        v = v * 10 - d;
    }
    if (negative) return v;
    return v == kMin ? 0 : -v;
}

}  // namespace

std::int64_t json_int(const core::Json& object, std::string_view name) {
    const core::Json* v = json_member(object, name);
    if (!v) return 0;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > std::uint64_t(kMax) ? kMax : std::int64_t(u);
    }
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (std::isnan(d)) return 0;
        // The literal rounds to 2^63 as a double, so the cast below never gets a value too large
        // for it.
        if (d >= 9223372036854775807.0) return kMax;
        if (d <= -9223372036854775808.0) return kMin;
        return static_cast<std::int64_t>(std::trunc(d));
    }
    if (v->is_string()) return decimal(i18n::text::trim(v->get_ref<const std::string&>()));
    return 0;
}

}  // namespace zyv::net
