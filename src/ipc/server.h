#pragma once
// The control-socket server: binds the socket, accepts connections and runs each
// on a reader and a writer thread. Requests other than `hello` and `subscribe`
// go to the UI side as AppRequests; the UI side answers through their Replier.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/channel.h"
#include "base/result.h"
#include "ipc/event_hub.h"
#include "ipc/json.h"
#include "ipc/rpc_error.h"
#include "ipc/unique_fd.h"

namespace zyv::ipc {

/// What the quit hook needs to remove the socket file only while it is ours.
struct SocketGuard {
    std::filesystem::path path;
    std::optional<ino_t> inode;  // none when it could not be read after binding
};

/// A listening control socket (result of `ipc_bind`).
struct BoundSocket {
    UniqueFd listener;
    SocketGuard guard;
};

/// The one-shot answer handle of a request. Sending never blocks; an answer for
/// a connection that stopped waiting is dropped. Dropping it unanswered makes the
/// connection answer -32000 "request dropped unanswered". Movable to a background
/// job that answers later.
class Replier {
public:
    explicit Replier(base::Sender<IpcAnswer> tx) : tx_(std::move(tx)) {}
    Replier(Replier&&) noexcept = default;
    Replier& operator=(Replier&&) noexcept = default;
    Replier(const Replier&) = delete;
    Replier& operator=(const Replier&) = delete;

    /// Any thread; at most the first answer counts.
    void send(IpcAnswer answer);

private:
    base::Sender<IpcAnswer> tx_;
};

/// One request handed to the UI side. The request id stays with the connection.
struct AppRequest {
    std::string method;
    Json params;  // null when the request had none
    Replier reply;

    void respond(IpcAnswer answer) { reply.send(std::move(answer)); }
};

using RequestReceiver = base::Receiver<AppRequest>;

struct ServerOptions {
    /// How long a connection waits for the UI side's answer.
    std::chrono::milliseconds reply_timeout{30'000};
};

/// What the application keeps of a running server.
struct IpcServer {
    /// Requests in the order they were sent; the UI side takes them one by one.
    /// Dropping it makes every further request answer "zyv is shutting down".
    RequestReceiver requests;
    std::shared_ptr<EventHub> hub;
    SocketGuard guard;
};

/// Binds `path`: refuses when another server answers there, creates a missing
/// parent folder 0700, binds under a temporary name with the socket already
/// 0600, and renames it into place (replacing a stale socket file).
base::Result<BoundSocket> ipc_bind(const std::filesystem::path& path);

/// Starts the accept thread. Connections from another user are closed at once.
/// The threads run until the process ends.
base::Result<IpcServer> ipc_spawn_server(BoundSocket bound, ServerOptions options = {});

/// Removes the socket file when it is still the one bound (same inode).
void remove_socket_if_ours(const SocketGuard& guard);

}  // namespace zyv::ipc
