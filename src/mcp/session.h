#pragma once
// The MCP session on standard input and output, and the access gate through
// which every tool call reaches zyv.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mcp/ipc_client.h"
#include "mcp/json.h"

namespace zyv::mcp {

/// The protocol version answered when the client asks for none we speak.
inline constexpr std::string_view kLatestProtocol = "2025-06-18";

struct McpSession {
    std::string socket_path;  // fixed for the session
    /// Tried in turn when nothing listens at `socket_path` (args.h).
    std::vector<std::string> other_socket_paths;
    bool dev = false;
    std::unique_ptr<IpcClient> connection;  // opened by the first tool call
};

/// The answer of a gated call and the plugin permission read for it, or the
/// failure text the tool reports.
struct GateResult {
    std::optional<Json> answer;
    bool plugins = false;
    std::string failure;  // when `answer` is empty
};

/// Connects when needed, asks `ai.status`, refuses when AI clients are not let
/// in, then sends `method`. A connection lost before the request was written,
/// or during a method that changes nothing, is replaced once and the call
/// repeated; a lost request that may have changed something is not repeated.
GateResult mcp_gate(McpSession& session, std::string_view method, const Json& params, bool plugin);

/// {"content":[{"type":"text","text": <answer, pretty>}]}
Json tool_result(const Json& answer);
/// {"isError":true,"content":[{"type":"text","text": text}]}
Json tool_error(const std::string& text);

/// Answers one parsed message; nullopt for notifications and non-requests.
std::optional<Json> handle_message(McpSession& session, const Json& message);

/// Reads `in_fd` line by line and writes answers to `out_fd` until the input
/// ends, fails or carries invalid UTF-8. Single-threaded.
void mcp_serve(McpSession& session, int in_fd, int out_fd);

}  // namespace zyv::mcp
