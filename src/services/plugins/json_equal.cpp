/*
 * Compares two JSON values by kind first and then by content, walking arrays and objects
 * recursively. Integers are handled before the type check because the JSON library stores signed
 * and unsigned ones as different types.
 */
#include "services/plugins/json_equal.h"

#include <cstdint>

namespace zyv::services::plugins {
namespace {

using Json = core::Json;

bool is_integer(const Json& v) {
    return v.is_number_integer();
}  // signed or unsigned storage

bool integers_equal(const Json& a, const Json& b) {
    const bool a_unsigned = a.is_number_unsigned(), b_unsigned = b.is_number_unsigned();
    if (a_unsigned == b_unsigned) {
        return a_unsigned ? a.get<std::uint64_t>() == b.get<std::uint64_t>()
                          : a.get<std::int64_t>() == b.get<std::int64_t>();
    }
    // With mixed storage the signed value must be non-negative before it is cast. Without that
    // test -1 would become 18446744073709551615 and equal that unsigned number, while a signed 5
    // and an unsigned 5 rightly match.
    const std::int64_t s = a_unsigned ? b.get<std::int64_t>() : a.get<std::int64_t>();
    const std::uint64_t u = a_unsigned ? a.get<std::uint64_t>() : b.get<std::uint64_t>();
    return s >= 0 && std::uint64_t(s) == u;
}

}  // namespace

bool json_equal(const Json& a, const Json& b) {
    if (is_integer(a) && is_integer(b)) return integers_equal(a, b);
    // This is where 1 and 1.0 part: only one of them is an integer, and their types differ.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Json::value_t::array: {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!json_equal(a[i], b[i])) return false;
            return true;
        }
        case Json::value_t::object: {
            // Keys are unique within an object, so equal sizes and every member of a found in b
            // leave no room for an extra member in b.
            if (a.size() != b.size()) return false;
            for (auto it = a.begin(); it != a.end(); ++it) {
                auto other = b.find(it.key());
                if (other == b.end() || !json_equal(it.value(), *other)) return false;
            }
            return true;
        }
        case Json::value_t::number_float: return a.get<double>() == b.get<double>();
        default: return a == b;
    }
}

}  // namespace zyv::services::plugins
