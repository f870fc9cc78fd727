/*
 * Converts between lines of the control socket and the values the program works with. An incoming
 * line becomes a RequestFrame that keeps id and params both as parsed values and as text, so a
 * number can be echoed or checked as the client gave it. Answers and events leave as one JSON
 * object ended by a line feed. answer_hello works from the params text and yields the same
 * IpcAnswer type that write_response_text turns into a line.
 */
#include "ipc/wire.h"

#include <fmt/format.h>

#include "base/version.h"

namespace zyv::ipc {
namespace {

// Valid JSON that is not a request gets the same parse-error code as broken JSON.
base::Expected<RequestFrame, RpcError> frame_fault(std::string_view why) {
    return answer_error(parse_error(why));
}

}  // namespace

// An empty line counts as blank too.
bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\n\r\f") == std::string_view::npos;
}

base::Expected<RequestFrame, RpcError> parse_request_frame(std::string_view line) {
    auto read = parse_json_keeping_texts(line, {.max_depth = 128, .reject_top_duplicates = true});
    if (!read) return frame_fault(read.error().message);
    Json& v = read->value;
    RequestFrame frame;
    // Moves the text out, so each name can be asked for only once. Array elements go by their
    // index, "0" for the id and "2" for the params; an absent one yields "null", the same as the
    // frame's default.
    const auto text_of = [&](std::string_view name) -> std::string {
        for (auto& [member, text] : read->member_texts)
            if (member == name) return std::move(text);
        return "null";
    };
    if (v.is_object()) {
        auto method = v.find("method");
        if (method == v.end()) return frame_fault("missing member \"method\"");
        if (!method->is_string()) return frame_fault("member \"method\" is not a string");
        frame.method = method->get<std::string>();
        if (auto id = v.find("id"); id != v.end()) frame.id = std::move(*id);
        if (auto params = v.find("params"); params != v.end()) frame.params = std::move(*params);
        frame.id_text = text_of("id");
        frame.params_text = text_of("params");
        return frame;
    }
    if (v.is_array()) {
        if (v.size() < 2 || v.size() > 3)
            return frame_fault(fmt::format("a request array holds id, method and params, not {} values",
                                           v.size()));
        if (!v[1].is_string()) return frame_fault("the method of a request array is not a string");
        frame.id = std::move(v[0]);
        frame.method = v[1].get<std::string>();
        if (v.size() == 3) frame.params = std::move(v[2]);
        frame.id_text = text_of("0");
        frame.params_text = text_of("2");
        return frame;
    }
    return frame_fault("a request is an object");
}

std::string write_response(const Json& id, const IpcAnswer& answer) {
    return write_response_text(dump_compact(id), answer);
}

// The line is joined by hand so that id_text passes through untouched. It must be valid JSON
// without a line feed, which would split the answer in two.
std::string write_response_text(std::string_view id_text, const IpcAnswer& answer) {
    std::string line = "{\"jsonrpc\":\"2.0\",\"id\":";
    line += id_text;
    if (answer) {
        line += ",\"result\":";
        line += dump_compact(*answer);
    } else {
        line += ",\"error\":";
        line += dump_compact(rpc_error_json(answer.error()));
    }
    line += "}\n";
    return line;
}

std::string write_event(std::string_view method, const Json& params) {
    Json out = Json::object();
    out["jsonrpc"] = "2.0";
    out["method"] = method;
    out["params"] = params;
    std::string line = dump_compact(out);
    line.push_back('\n');
    return line;
}

Json hello_reply() {
    Json out = Json::object();
    out["name"] = "zyv";
    out["version"] = base::program_version();
    out["protocol"] = kProtocol;
    return out;
}

IpcAnswer answer_hello(std::string_view params_text) {
    auto read = parse_json_keeping_texts(params_text);
    // Absent params stand in the frame as the text "null", which parses but is no object, so they
    // end here.
    if (!read || !read->value.is_object()) return answer_error(invalid_params(kHelloUsage));
    // A member given twice counts with its later value, as everywhere in params.
    const std::string* protocol = nullptr;
    for (const auto& [member, text] : read->member_texts)
        if (member == "protocol") protocol = &text;
    // Only a plain non-negative integer qualifies: 1.0, 1e0, -1 and "1" do not.
    // Its digits are read as written, so one too long for 64 bits still counts.
    const auto digits = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == t.npos;
    };
    // "-0" is still the integer zero, so it is answered as an unsupported protocol, like 0 or 2,
    // and not as bad params.
    if (!protocol || !(digits(*protocol) || *protocol == "-0"))
        return answer_error(invalid_params(kHelloUsage));
    // Comparing as text needs no conversion, so the number's length does not matter.
    if (*protocol != std::to_string(kProtocol))
        return answer_error(unsupported_protocol(*protocol));
    return hello_reply();
}

}  // namespace zyv::ipc
