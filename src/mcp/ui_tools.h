#pragma once
// The interface-driving tools that `--dev` adds: their catalogue and the
// control-socket method each forwards its arguments to, unchanged.

#include <optional>
#include <string_view>

#include "mcp/json.h"

namespace zyv::mcp {

/// The nine ui_ tool descriptors, in catalogue order; a new array each call.
Json mcp_ui_tool_catalog();

/// The debug method a ui_ tool calls; none for a name that is not one of the
/// nine (compared whole and case-sensitively).
std::optional<std::string_view> ui_tool_method(std::string_view name);

}  // namespace zyv::mcp
