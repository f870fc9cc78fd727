#pragma once
// The application's side of the control socket: binds it at start-up, carries
// each request from the server's threads onto the UI thread one at a time, and
// removes the socket file at quit while it is still ours.

#include <filesystem>
#include <memory>

#include "app/control/request_entry.h"

class QObject;

namespace zyv::control {

/// Owns the running server's UI-side loop; destroy it on the UI thread.
class ControlSocket {
public:
    ~ControlSocket();
    ControlSocket(const ControlSocket&) = delete;
    ControlSocket& operator=(const ControlSocket&) = delete;

    /// The event hub panels and the player publish through.
    const std::shared_ptr<ipc::EventHub>& hub() const;

    struct Running;
    explicit ControlSocket(std::unique_ptr<Running> running);

private:
    std::unique_ptr<Running> running_;
};

/// The handlers the running application answers with: its command handler and
/// the library entry over `services`.
HandlerState app_handler_state(const AppServices& services);

/// Binds the data folder's control socket and starts serving; `context` is the
/// UI-thread object requests are handled on (normally the application). Without
/// a socket (another instance serves it, or the bind failed) it logs why and
/// returns null: zyv then runs without a control socket.
std::unique_ptr<ControlSocket> start_ipc_server(const std::filesystem::path& data_dir,
                                                HandlerState state, QObject* context);

}  // namespace zyv::control
