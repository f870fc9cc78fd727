#pragma once
// The client side of zyv's control socket: connect with the `hello`
// handshake, then one request at a time. No threads, no time-outs, no logging.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mcp/json.h"

namespace zyv::mcp {

/// The client's own code for a connection that can no longer be used.
inline constexpr std::int64_t kConnectionLost = -32004;

struct RpcError {
    std::int64_t code = -32000;
    std::string message;

    /// "message (code)", the form every error is shown in.
    std::string text() const;
    friend bool operator==(const RpcError&, const RpcError&) = default;
};

/// The outcome of one call.
struct CallResult {
    std::optional<Json> result;  // set on success
    RpcError error;              // when `result` is empty
    /// Whether the whole request line was written. A lost connection after a
    /// written request may have had its request carried out.
    bool written = false;

    bool ok() const { return result.has_value(); }
};

class IpcClient {
public:
    IpcClient(int recv_fd, int send_fd);
    ~IpcClient();
    IpcClient(const IpcClient&) = delete;
    IpcClient& operator=(const IpcClient&) = delete;

    /// Sends `method` with `params` and waits for the answer; lines that are
    /// not answers (events, stray values) are skipped. After kConnectionLost the
    /// client must be dropped.
    CallResult call(std::string_view method, const Json& params);

private:
    enum class Read { Line, End, Fail };
    Read read_line(std::string& line, std::string& why);

    int recv_fd_;
    int send_fd_;
    std::vector<char> buf_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::uint64_t counter_ = 0;
};

struct ConnectResult {
    std::unique_ptr<IpcClient> client;
    std::string error;  // when `client` is empty
    /// Whether something listened at the path (the failure was later on).
    bool reached = false;
};

/// Connects to `path` and performs `hello` with protocol 1.
ConnectResult ipc_connect(const std::string& path);

/// The request line: {"jsonrpc","id","method","params"} plus a line feed.
std::string request_line(std::uint64_t id, std::string_view method, const Json& params);

}  // namespace zyv::mcp
