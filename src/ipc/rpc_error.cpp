/*
 * Builds the control socket's error values, each pairing a code with its text, and writes such a
 * value as a JSON error object. Several constructors share the general application code, so a
 * client can tell those errors apart by message alone.
 */
#include "ipc/rpc_error.h"

#include <fmt/format.h>

#include "ipc/wire.h"

namespace zyv::ipc {

Json rpc_error_json(const RpcError& e) {
    Json out = Json::object();
    out["code"] = e.code;
    out["message"] = e.message;
    return out;
}

RpcError parse_error(std::string_view reader_fault) {
    return {kParseError, fmt::format("parse error: {}", reader_fault)};
}
RpcError frame_too_long() { return {kInvalidRequest, "invalid request: frame too long"}; }
RpcError method_not_found(std::string_view method) {
    return {kMethodNotFound, fmt::format("method not found: {}", method)};
}
RpcError invalid_params(std::string_view usage) {
    return {kInvalidParams, fmt::format("invalid params: {}", usage)};
}
RpcError app_error(std::string text) { return {kAppError, std::move(text)}; }
RpcError shutting_down() { return {kAppError, "zyv is shutting down"}; }
RpcError dropped_unanswered() { return {kAppError, "request dropped unanswered"}; }
RpcError handshake_required() { return {kHandshakeRequired, "handshake required: call hello first"}; }
// A client asking for 2 reads "unsupported protocol 2: this zyv speaks 1".
RpcError unsupported_protocol(std::string_view asked) {
    return {kUnsupportedProtocol,
            fmt::format("unsupported protocol {}: this zyv speaks {}", asked, kProtocol)};
}
RpcError no_answer_in_time() { return {kNoAnswerInTime, "no answer from the app in time"}; }

}  // namespace zyv::ipc
