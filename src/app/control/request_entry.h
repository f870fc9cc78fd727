#pragma once
// Requests from the control socket, handled on the UI thread: the entry answers
// the library and plugin methods itself and passes the rest to the command
// handler.

#include <chrono>
#include <memory>

#include "app/control/app_services.h"
#include "ipc/method_table.h"
#include "ipc/server.h"

namespace zyv::control {

/// The service handles the request loop keeps for its whole life and lends to
/// each request. A service that is not running is null.
struct HandlerState {
    std::shared_ptr<ipc::CommandHandler> commands;
    std::shared_ptr<ipc::InterfaceDriver> driver;
    /// The entry's own methods; null answers -32000 at once.
    std::shared_ptr<class EntryMethods> entry;
    /// What the player-event observer and the default handlers reach.
    AppServices services;
};

/// What the entry answers itself ("library.search", "library.artwork",
/// "plugins.browse", "plugins.search", "plugins.action"). Each takes the request
/// and answers it now or later through its Replier.
class EntryMethods {
public:
    virtual ~EntryMethods() = default;
    virtual void library_search(ipc::AppRequest request) = 0;
    virtual void library_artwork(ipc::AppRequest request) = 0;
    virtual void plugins_browse(ipc::AppRequest request) = 0;
    virtual void plugins_search(ipc::AppRequest request) = 0;
    virtual void plugins_action(ipc::AppRequest request) = 0;
    /// True when library_search may be called on any thread: the control
    /// socket then hands searches over without a turn of the UI thread.
    virtual bool searches_anywhere() const { return false; }
};

/// True for the one method name a searching entry takes.
bool is_library_search(std::string_view method);

/// UI thread. Every request given is answered exactly once, now or later.
void handle_ipc_request(HandlerState& state, ipc::AppRequest request);

/// Answers `request` once `settling` is done, or after `limit` saying it was
/// not. UI thread.
void answer_when_settled(ipc::AppRequest request, ipc::Settling settling,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(500));

}  // namespace zyv::control
