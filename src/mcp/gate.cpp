/*
 * Passes one MCP request to zyv, but only after asking over the same connection whether the user's
 * settings allow it. The connection lives in the session and is reused between calls; it is opened
 * when absent and dropped once lost. A lost connection earns one more attempt, unless the request
 * was a change that may already have been carried out.
 */
#include "mcp/session.h"

#include "mcp/tools.h"

namespace zyv::mcp {
namespace {

// A missing or non-boolean setting reads as false, so an incomplete status keeps clients out.
bool flag(const Json& status, const char* key) {
    const Json* v = member(status, key);
    return v && v->is_boolean() && v->get<bool>();
}

GateResult failed(std::string text) { return GateResult{std::nullopt, false, std::move(text)}; }

}  // namespace

GateResult mcp_gate(McpSession& session, std::string_view method, const Json& params, bool plugin) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!session.connection) {
            ConnectResult c = ipc_connect(session.socket_path);
            // Every place looked in is told, unless a zyv answered at one of them.
            std::string looked = c.error;
            // Stops at the first place that connects or at least answers. If two places both
            // refuse, the message names both, joined by "; "; if one answered but failed later,
            // only its error is told.
            for (const auto& other : session.other_socket_paths) {
                if (c.client || c.reached) break;
                ConnectResult there = ipc_connect(other);
                looked += "; " + there.error;
                if (there.client || there.reached) c = std::move(there);
            }
            if (!c.client)
                return failed((c.reached ? c.error : looked) +
                              ". Is zyv running, and on this data directory?");
            session.connection = std::move(c.client);
        }
        // Asked before every request, so a setting switched off in zyv holds from the next call
        // on.
        CallResult status = session.connection->call("ai.status", Json::object());
        if (!status.ok()) {
            // Other errors are real answers: they are passed on at once and the connection is
            // kept.
            if (status.error.code != kConnectionLost) return failed(status.error.text());
            session.connection.reset();
            continue;
        }
        if (!flag(*status.result, "enabled"))
            return failed(
                "AI features are switched off in zyv. Turn on \"Enable AI Features\" at the top of Settings > "
                "Application to let MCP clients in.");
        if (!flag(*status.result, "mcp"))
            return failed(
                "The MCP server is switched off in zyv. Turn on \"Enable MCP Server\" on the Settings > MCP page "
                "to let clients in.");
        bool plugins = flag(*status.result, "plugins");
        if (plugin && !plugins)
            return failed(
                "MCP clients can't reach plugins in zyv. Turn on \"Let MCP Clients Use Plugins\" on the Settings "
                "> MCP page to let them.");

        CallResult r = session.connection->call(method, params);
        if (r.ok()) return GateResult{std::move(r.result), plugins, {}};
        if (r.error.code != kConnectionLost) return failed(r.error.text());
        // Dropped before the check below, so that even a call that gives up here leaves the next
        // one to connect afresh. A request that was not fully written is sent again, change or
        // not.
        session.connection.reset();
        // Sending a change again could carry it out twice (queue twice, toggle back).
        if (r.written && !is_read_only_method(method))
            return failed("the connection broke after the request was sent; it may have been carried out");
    }
    return failed("zyv stopped answering; is it still running?");
}

}  // namespace zyv::mcp
