// Any line an MCP client sends: the session parses it and answers requests
// without crashing; answers are always one line of JSON. The socket path leads
// nowhere, so tool calls fail at the gate the way they do without zyv.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "mcp/json.h"
#include "mcp/session.h"
#include "mcp/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    if (!zyv::mcp::is_valid_utf8(line)) return 0;
    if (zyv::mcp::is_unicode_blank(line)) return 0;
    auto parsed = zyv::mcp::parse_json(line);
    if (!parsed) return 0;
    zyv::mcp::McpSession session;
    session.socket_path = "/nonexistent/zyv-fuzz.sock";
    auto reply = zyv::mcp::handle_message(session, *parsed);
    if (!reply) return 0;
    std::string out = zyv::mcp::dump_compact(*reply);
    if (out.find('\n') != std::string::npos) std::abort();
    auto back = zyv::mcp::parse_json(out);
    if (!back || !back->is_object() || !back->contains("jsonrpc")) std::abort();
    return 0;
}
