#pragma once
// The standard tools: their catalogue, how a call becomes one control-socket
// request, and the one change made to an answer.

#include <string>
#include <string_view>
#include <variant>

#include "mcp/json.h"

namespace zyv::mcp {

/// The fourteen tool descriptors, in catalogue order.
Json mcp_tool_catalog();

/// One control-socket request for a tool call.
struct ToolRequest {
    std::string method;
    Json params;
    bool plugin = false;  // the call also needs the plugin permission
};

struct NotAStandardTool {};
struct ArgumentError {
    std::string text;
};

using ToolPlan = std::variant<NotAStandardTool, ArgumentError, ToolRequest>;

/// Checks the few arguments a tool must understand and names its request.
/// Nothing is sent for an argument error.
ToolPlan build_tool_request(std::string_view name, const Json& arguments);

/// get_tasks hides plugin jobs while plugins are not allowed; every other
/// answer is returned unchanged.
Json filter_tool_answer(std::string_view name, Json answer, bool plugins_allowed);

/// Methods that change nothing, so a request lost with its connection may be
/// sent again on a new one.
bool is_read_only_method(std::string_view method);

}  // namespace zyv::mcp
