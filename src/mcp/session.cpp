/*
 * Runs the JSON-RPC loop between the MCP client and zyv. mcp_serve takes one line at a time,
 * checks and parses it, and hands it to handle_message, which answers the handshake, ping and the
 * tool list on the spot and passes a tool call on to call_tool. That function picks the
 * control-socket method, sends it through mcp_gate and wraps the outcome as tool content. A
 * request is finished before the next line is read, so replies leave in the order the requests
 * came.
 */
#include "mcp/session.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <variant>
#include <vector>

#include "base/version.h"
#include "mcp/tools.h"
#include "mcp/ui_tools.h"
#include "mcp/utf8.h"

namespace zyv::mcp {
namespace {

Json text_content(const std::string& text) {
    Json item = Json::object();
    item["type"] = "text";
    item["text"] = text;
    return Json::array({item});
}

// The id set here is the parsed value; mcp_serve replaces it with the client's own text when the
// parser kept that text.
Json answer(const Json& id, Json result) {
    Json out = Json::object();
    out["jsonrpc"] = "2.0";
    out["id"] = id;
    out["result"] = std::move(result);
    return out;
}

// For failures of the protocol itself: a line that does not parse or a method nobody handles. A
// tool that fails is still a successful JSON-RPC reply, built by tool_error.
Json rpc_error(const Json& id, int code, std::string message) {
    Json err = Json::object();
    err["code"] = code;
    err["message"] = std::move(message);
    Json out = Json::object();
    out["jsonrpc"] = "2.0";
    out["id"] = id;
    out["error"] = std::move(err);
    return out;
}

// A known version is echoed and anything else gets the latest: a client asking for "2025-03-26"
// gets that back, while one asking for "2023-01-01", or sending no string, gets "2025-06-18".
Json initialize_result(const Json& params) {
    std::string version(kLatestProtocol);
    if (const Json* asked = member(params, "protocolVersion"); asked && asked->is_string()) {
        const auto& v = asked->get_ref<const std::string&>();
        if (v == "2024-11-05" || v == "2025-03-26" || v == "2025-06-18") version = v;
    }
    Json out = Json::object();
    out["protocolVersion"] = version;
    out["capabilities"] = Json{{"tools", Json::object()}};
    Json info = Json::object();
    info["name"] = "zyv";
    info["version"] = base::program_version();
    out["serverInfo"] = std::move(info);
    return out;
}

// Each failure in here becomes a tool_error result, so the model can read the reason. A missing or
// non-string name stays empty and ends as "no such tool".
Json call_tool(McpSession& session, const Json& params) {
    std::string name;
    if (const Json* n = member(params, "name"); n && n->is_string()) name = n->get<std::string>();
    Json arguments = Json::object();
    if (const Json* a = member(params, "arguments")) arguments = *a;

    if (name.starts_with("ui_")) {
        // Without --dev nothing is sent, not even ai.status.
        if (!session.dev)
            return tool_error("no such tool: " + name +
                              " (the ui_ tools need zyv-mcp started with --dev)");
        const auto method = ui_tool_method(name);
        // The lookup comes before the gate, so a misspelt ui_ name is refused without touching the
        // connection.
        if (!method) return tool_error("no such tool: " + name);
        // The arguments go out as they came; the application checks them.
        GateResult gated = mcp_gate(session, *method, arguments, false);
        if (!gated.answer) return tool_error(gated.failure);
        return tool_result(*gated.answer);
    }
    ToolPlan plan = build_tool_request(name, arguments);
    if (std::holds_alternative<NotAStandardTool>(plan)) return tool_error("no such tool: " + name);
    if (auto* refused = std::get_if<ArgumentError>(&plan)) return tool_error(refused->text);
    // The two other alternatives have returned by now, so this get cannot throw. req points into
    // plan, which has to outlive the gate call.
    auto& req = std::get<ToolRequest>(plan);
    GateResult gated = mcp_gate(session, req.method, req.params, req.plugin);
    if (!gated.answer) return tool_error(gated.failure);
    // gated.plugins is the permission read for this very call, so the filter never works from an
    // older setting.
    return tool_result(filter_tool_answer(name, std::move(*gated.answer), gated.plugins));
}

void write_line(int fd, const std::string& line) {
    // A client that went away loses the answer; the session reads on.
    for (std::size_t done = 0; done < line.size();) {
        // A pipe may take part of the line: if 120 of 200 bytes go out, done becomes 120 and the
        // next round offers the remaining 80. After EINTR nothing was written, so the same range
        // is tried again.
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The newline is what ends a message for the client, so the JSON before it has to stay on one
// line; pretty output would break the framing.
void write_message(int fd, const Json& message) {
    std::string line = dump_compact(message);
    line.push_back('\n');
    write_line(fd, line);
}

// Standard input read line by line, with no limit on a line's length.
class InputLines {
public:
    // The size is that of one read, not of a line; a longer line is gathered in the caller's
    // string over several reads.
    explicit InputLines(int fd) : fd_(fd), buf_(65536) {}

    /// False at end of input or on a failed read.
    bool next(std::string& line) {
        line.clear();
        for (;;) {
            // Bytes left from the last read go first, since reading again would overwrite them.
            // With "ab\ncd" in the buffer, the first call returns "ab" and leaves begin_ at 3; the
            // next takes "cd" and reads on for the rest of that line.
            if (begin_ < end_) {
                const char* start = buf_.data() + begin_;
                const void* nl = std::memchr(start, '\n', end_ - begin_);
                std::size_t take = nl ? static_cast<const char*>(nl) - start : end_ - begin_;
                line.append(start, take);
                begin_ += take + (nl ? 1 : 0);
                if (nl) return true;
            }
            ssize_t n = ::read(fd_, buf_.data(), buf_.size());
            if (n < 0 && errno == EINTR) continue;
            // A last line without a newline is still delivered at end of input; the call after it
            // finds nothing and returns false. A failed read drops the partial line.
            if (n <= 0) return n == 0 && !line.empty();
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
    std::vector<char> buf_;
    // The unread bytes are buf_[begin_, end_); both start at 0, so the first call goes straight to
    // read.
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace

Json tool_result(const Json& value) {
    Json out = Json::object();
    out["content"] = text_content(dump_pretty(value));
    return out;
}

Json tool_error(const std::string& text) {
    Json out = Json::object();
    out["isError"] = true;
    out["content"] = text_content(text);
    return out;
}

std::optional<Json> handle_message(McpSession& session, const Json& message) {
    const Json* id = member(message, "id");
    // This comes before any dispatch, so a tools/call sent without an id is not run at all.
    if (!id || id->is_null()) return std::nullopt;
    std::string method;
    if (const Json* m = member(message, "method"); m && m->is_string()) method = m->get<std::string>();
    Json params;
    if (const Json* p = member(message, "params")) params = *p;

    if (method == "initialize") return answer(*id, initialize_result(params));
    if (method == "ping") return answer(*id, Json::object());
    if (method == "tools/list") {
        Json result = Json::object();
        result["tools"] = mcp_tool_catalog();
        // The same flag guards the call in call_tool, so the list and what can be called agree.
        if (session.dev)
            for (auto& tool : mcp_ui_tool_catalog()) result["tools"].push_back(std::move(tool));
        return answer(*id, std::move(result));
    }
    if (method == "tools/call") return answer(*id, call_tool(session, params));
    return rpc_error(*id, -32601, "method not found: " + method);
}

void mcp_serve(McpSession& session, int in_fd, int out_fd) {
    InputLines input(in_fd);
    std::string line;
    while (input.next(line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Ends the whole session without a reply, unlike a parse error, which costs the client one
        // line.
        if (!is_valid_utf8(line)) return;
        if (is_unicode_blank(line)) continue;
        auto parsed =
            ipc::parse_json_keeping_texts(line, ipc::JsonReadRules{kMaxNesting - 1, false});
        if (!parsed) {
            // The id of a line that did not parse is unknown, so the reply carries null, as
            // JSON-RPC asks.
            write_message(out_fd, rpc_error(Json(nullptr), -32700, "parse error"));
            continue;
        }
        auto reply = handle_message(session, parsed->value);
        if (!reply) continue;
        // The id goes back as the client wrote it: the value alone would turn an
        // integer beyond 64 bits into a float and -0 into 0.
        const std::string* id_text = nullptr;
        for (const auto& [name, text] : parsed->member_texts)
            if (name == "id") id_text = &text;
        if (!id_text) {
            write_message(out_fd, *reply);
            continue;
        }
        // What remains is a single result or error member, so the text spliced below has something
        // to follow its comma.
        reply->erase("jsonrpc");
        reply->erase("id");
        // substr(1) drops the opening brace of the dumped rest: with id 7 and {"result":{}} the
        // line becomes {"jsonrpc":"2.0","id":7,"result":{}}.
        write_line(out_fd, "{\"jsonrpc\":\"2.0\",\"id\":" + *id_text + "," +
                               dump_compact(*reply).substr(1) + "\n");
    }
}

}  // namespace zyv::mcp
