#include "app/control/control_socket.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "app/control/app_commands.h"
#include "app/control/interface_driver.h"
#include "app/control/library_entry.h"
#include "app/control/player_events.h"
#include "base/log.h"
#include "base/thread.h"
#include "ipc/socket_path.h"

namespace zyv::control {
namespace {

constexpr std::string_view kTarget = "zyv::integrations::ipc";

// Signals the carrier thread when the UI thread is done with a request, or when
// the posted call was dropped without running (its capture dies either way).
class Turn {
public:
    void finish() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
    }
    // False when a stop was asked first.
    bool wait(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (stop.stop_requested()) return false;
            cv_.wait_for(lock, std::chrono::milliseconds(100));
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
};

struct TurnTicket {
    std::shared_ptr<Turn> turn;
    ~TurnTicket() {
        if (turn) turn->finish();
    }
};

}  // namespace

struct ControlSocket::Running {
    std::shared_ptr<ipc::EventHub> hub;
    ipc::SocketGuard guard;
    std::shared_ptr<HandlerState> state;
    std::jthread carrier;

    ~Running() {
        carrier.request_stop();
        if (carrier.joinable()) carrier.join();
    }
};

ControlSocket::ControlSocket(std::unique_ptr<Running> running) : running_(std::move(running)) {}
ControlSocket::~ControlSocket() = default;

const std::shared_ptr<ipc::EventHub>& ControlSocket::hub() const { return running_->hub; }

HandlerState app_handler_state(const AppServices& services) {
    HandlerState state;
    state.commands = std::make_shared<AppCommands>(services);
    state.driver = std::make_shared<UiDriver>();
    state.entry = std::make_shared<LibraryEntry>(services);
    state.services = services;
    return state;
}

std::unique_ptr<ControlSocket> start_ipc_server(const std::filesystem::path& data_dir, HandlerState state,
                                                QObject* context) {
    const auto path = ipc::control_socket_path(data_dir);
    auto bound = ipc::ipc_bind(path);
    if (!bound) {
        base::log_warn(kTarget, "control socket: not serving: {}", bound.error().message);
        return nullptr;
    }
    base::log_info(kTarget, "control socket: listening at {}", path.string());
    auto server = ipc::ipc_spawn_server(std::move(*bound));
    if (!server) {
        base::log_warn(kTarget, "control socket: not serving: {}", server.error().message);
        return nullptr;
    }

    auto running = std::make_unique<ControlSocket::Running>();
    running->hub = server->hub;
    running->guard = server->guard;
    running->state = std::make_shared<HandlerState>(std::move(state));
    publish_player_events(running->state->services, running->hub);

    // Requests are handled strictly one after another: the carrier takes the
    // next one only when the UI thread is done with the last (or dropped it).
    QPointer<QObject> ui(context);
    running->carrier = base::spawn_named(
        "zyv-ipc-entry",
        [requests = std::move(server->requests), shared = running->state, ui](std::stop_token stop) mutable {
            while (!stop.stop_requested()) {
                auto [status, request] = requests.recv_for(std::chrono::milliseconds(100));
                if (status == base::RecvStatus::Closed) return;
                if (!request) continue;
                // A search reads only the catalogue's installed snapshot: it
                // starts here, and its answer does not wait for the UI thread
                // (making a window, drawing a frame).
                if (shared->entry && shared->entry->searches_anywhere() &&
                    is_library_search(request->method)) {
                    shared->entry->library_search(std::move(*request));
                    continue;
                }
                auto turn = std::make_shared<Turn>();
                auto held = std::make_shared<ipc::AppRequest>(std::move(*request));
                auto ticket = std::make_shared<TurnTicket>(TurnTicket{turn});
                if (!ui) return;  // the application is gone: the request drops unanswered
                QMetaObject::invokeMethod(
                    ui.data(),
                    [held, shared, ticket]() mutable {
                        handle_ipc_request(*shared, std::move(*held));
                        held.reset();
                    },
                    Qt::QueuedConnection);
                ticket.reset();
                held.reset();
                if (!turn->wait(stop)) return;
            }
        });

    if (auto* app = QCoreApplication::instance()) {
        // Kept past this object: the server threads, and so the file, live on
        // until the process ends.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                                              [guard = running->guard] { ipc::remove_socket_if_ours(guard); });
    }
    return std::make_unique<ControlSocket>(std::move(running));
}

}  // namespace zyv::control
