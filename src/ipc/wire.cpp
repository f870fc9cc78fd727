#include "ipc/wire.h"

#include <fmt/format.h>

#include "base/version.h"

namespace zyv::ipc {
namespace {

base::Expected<RequestFrame, RpcError> frame_fault(std::string_view why) {
    return answer_error(parse_error(why));
}

}  // namespace

bool is_blank_line(std::string_view line) {
    return line.find_first_not_of(" \t\n\r\f") == std::string_view::npos;
}

base::Expected<RequestFrame, RpcError> parse_request_frame(std::string_view line) {
    auto value = parse_json(line, {.max_depth = 128, .reject_top_duplicates = true});
    if (!value) return frame_fault(value.error().message);
    Json& v = *value;
    RequestFrame frame;
    if (v.is_object()) {
        auto method = v.find("method");
        if (method == v.end()) return frame_fault("missing member \"method\"");
        if (!method->is_string()) return frame_fault("member \"method\" is not a string");
        frame.method = method->get<std::string>();
        if (auto id = v.find("id"); id != v.end()) frame.id = std::move(*id);
        if (auto params = v.find("params"); params != v.end()) frame.params = std::move(*params);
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
        return frame;
    }
    return frame_fault("a request is an object");
}

std::string write_response(const Json& id, const IpcAnswer& answer) {
    Json out = Json::object();
    out["jsonrpc"] = "2.0";
    out["id"] = id;
    if (answer) {
        out["result"] = *answer;
    } else {
        out["error"] = rpc_error_json(answer.error());
    }
    std::string line = dump_compact(out);
    line.push_back('\n');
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

IpcAnswer answer_hello(const Json& params) {
    const Json* protocol = nullptr;
    if (params.is_object()) {
        if (auto it = params.find("protocol"); it != params.end()) protocol = &*it;
    }
    // Only a plain non-negative integer qualifies: 1.0, 1e0, -1 and "1" do not.
    if (!protocol || !protocol->is_number_unsigned()) return answer_error(invalid_params(kHelloUsage));
    if (protocol->get<std::uint64_t>() != static_cast<std::uint64_t>(kProtocol))
        return answer_error(unsupported_protocol(*protocol));
    return hello_reply();
}

}  // namespace zyv::ipc
