#pragma once
// JSON values of zyv-mcp: objects keep their members in insertion order.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zyv::mcp {

using Json = nlohmann::ordered_json;

/// Containers nested this deep fail to parse (one level less still parses).
inline constexpr std::size_t kMaxNesting = 128;

struct JsonParse {
    std::optional<Json> value;
    std::string fault;  // the reader's description when `value` is empty
};

/// Exactly one value; only space, tab, CR and LF may surround it.
JsonParse parse_json(std::string_view text);

/// One line: no blanks or breaks outside strings, non-ASCII kept as UTF-8.
std::string dump_compact(const Json& value);

/// Two-space indentation, ": " after keys, "{}" and "[]" for empty ones.
std::string dump_pretty(const Json& value);

/// The member `key` of an object; nullptr for a missing one or a non-object.
const Json* member(const Json& value, std::string_view key);

}  // namespace zyv::mcp
