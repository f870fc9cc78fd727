#pragma once
// The command handler's methods over the application's services.

#include "app/control/app_services.h"
#include "ipc/method_table.h"

namespace zyv::control {

/// Answers the method table on the UI thread. Methods of a service that is not
/// running answer -32000 with a plain reason.
class AppCommands final : public ipc::CommandHandler {
public:
    explicit AppCommands(AppServices services = {}) : services_(std::move(services)) {}
    ipc::IpcAnswer call(ipc::Method method, const ipc::Json& params) override;
    /// A transport method's answer waits until the engine has carried out the
    /// step (the playing flag flipped, the next track audible, the section
    /// looping), so it shows the resulting state.
    std::optional<ipc::Settling> take_settling() override;

private:
    ipc::IpcAnswer transport(ipc::Method method, const ipc::Json& params);
    ipc::IpcAnswer queue(ipc::Method method, const ipc::Json& params);
    ipc::IpcAnswer queue_add(const ipc::Json& params);
    ipc::IpcAnswer rescan();

    AppServices services_;
    std::optional<ipc::Settling> settling_;
};

/// The settings as the state files hold them now, every password, session key,
/// token and secret written as an empty text.
ipc::IpcAnswer settings_without_secrets();

}  // namespace zyv::control
