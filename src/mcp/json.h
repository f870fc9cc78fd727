#pragma once
// JSON values of zyv-mcp: the control socket's own reader and writer (one wire
// format for both ends), read with the MCP side's nesting limit, and two helpers
// for the messages it handles.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/result.h"
#include "ipc/json.h"

namespace zyv::mcp {

using ipc::dump_compact;
using ipc::Json;

/// Containers nested this deep fail to parse (one level less still parses).
inline constexpr std::size_t kMaxNesting = 128;

/// Exactly one value; only space, tab, CR and LF may surround it. The error
/// text describes the fault.
base::Result<Json> parse_json(std::string_view text);

/// Two-space indentation, ": " after keys, "{}" and "[]" for empty ones.
std::string dump_pretty(const Json& value);

/// The member `key` of an object; nullptr for a missing one or a non-object.
const Json* member(const Json& value, std::string_view key);

}  // namespace zyv::mcp
