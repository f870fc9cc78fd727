#pragma once
// The control socket's error object and the constructors of its fixed texts.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "ipc/json.h"

namespace zyv::ipc {

inline constexpr std::int64_t kParseError = -32700;
inline constexpr std::int64_t kInvalidRequest = -32600;
inline constexpr std::int64_t kMethodNotFound = -32601;
inline constexpr std::int64_t kInvalidParams = -32602;
inline constexpr std::int64_t kAppError = -32000;
inline constexpr std::int64_t kHandshakeRequired = -32001;
inline constexpr std::int64_t kUnsupportedProtocol = -32002;
inline constexpr std::int64_t kNoAnswerInTime = -32003;

/// The "error" member of an answer: a code and an owned message.
struct RpcError {
    std::int64_t code = kAppError;
    std::string message;

    friend bool operator==(const RpcError&, const RpcError&) = default;
};

/// One answer of the UI side: the "result" value, or the error.
using IpcAnswer = base::Expected<Json, RpcError>;

inline base::Unexpected<RpcError> answer_error(RpcError e) {
    return base::Unexpected<RpcError>(std::move(e));
}

/// {"code": .., "message": ..} in that order.
Json rpc_error_json(const RpcError& e);

RpcError parse_error(std::string_view reader_fault);  // -32700
RpcError frame_too_long();                           // -32600
RpcError method_not_found(std::string_view method);   // -32601
/// -32602; `usage` is the method's usage text, e.g. "jump takes {\"id\"}".
RpcError invalid_params(std::string_view usage);
RpcError app_error(std::string text);                 // -32000, free text
RpcError shutting_down();                             // -32000
RpcError dropped_unanswered();                        // -32000
RpcError handshake_required();                        // -32001
/// -32002; `asked` is the protocol number exactly as the client wrote it.
/// `asked` is the number's JSON text as the client wrote it.
RpcError unsupported_protocol(std::string_view asked);
RpcError no_answer_in_time();                         // -32003

}  // namespace zyv::ipc
