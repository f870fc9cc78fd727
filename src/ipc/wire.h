#pragma once
// Lines of the control socket: request frames in, answer and event lines out,
// and the `hello` handshake. Shared by the server and the UI side.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "ipc/json.h"
#include "ipc/rpc_error.h"

namespace zyv::ipc {

/// The protocol number `hello` must ask for.
inline constexpr std::int64_t kProtocol = 1;
/// A line that reaches this many bytes, its line feed counted, is refused.
inline constexpr std::size_t kMaxLineBytes = 1'048'577;
/// The usage text of `hello`'s invalid-params answer.
inline constexpr std::string_view kHelloUsage = "hello takes {\"protocol\": <number>}";

/// One request, as read from one line.
struct RequestFrame {
    Json id;  // null when absent; echoed, never interpreted
    std::string id_text = "null";  // the id as it is written back
    std::string method;
    Json params;  // null when absent
    std::string params_text = "null";  // compact, integers as given
};

/// Reads one line (without its line feed; a CR and blanks around the value are
/// fine) as a request frame: an object with a text "method", or the array form
/// [id, method, params?]. The error is the -32700 answer.
base::Expected<RequestFrame, RpcError> parse_request_frame(std::string_view line);

/// True for a line made only of spaces, tabs, line feeds, CRs and form feeds:
/// such a line gets no answer.
bool is_blank_line(std::string_view line);

/// The answer line for `id`: {"jsonrpc","id","result"|"error"} plus a line feed.
std::string write_response(const Json& id, const IpcAnswer& answer);
/// The same with the id already written as compact JSON text.
std::string write_response_text(std::string_view id_text, const IpcAnswer& answer);

/// The notification line {"jsonrpc","method","params"} plus a line feed.
std::string write_event(std::string_view method, const Json& params);

/// {"name":"zyv","version":..,"protocol":1}
Json hello_reply();

/// Checks `hello`'s params: -32602 without a non-negative integer "protocol",
/// -32002 for a number other than 1, else the hello reply.
/// The text form reads the number as given, so one beyond 64 bits is still
/// an integer and is named as it was written.
IpcAnswer answer_hello(std::string_view params_text);

}  // namespace zyv::ipc
