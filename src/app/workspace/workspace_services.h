#pragma once
// The services the first main window creates and every panel is handed: the
// player and the catalogue, the player's view of the catalogue, the restored
// session and the control socket.

#include <QObject>

#include <filesystem>
#include <memory>

#include "app/control/app_services.h"
#include "app/control/control_socket.h"

namespace zyv::workspace {

/// The panel context as far as it exists: catalogue and player. Owned by the
/// application object; handles stay valid for the life of the event loop.
struct PanelContext {
    services::Library* catalogue = nullptr;
    services::Player* player = nullptr;
};

class WorkspaceServices {
public:
    ~WorkspaceServices();
    const PanelContext& context() const { return context_; }

    struct Parts;
    explicit WorkspaceServices(std::unique_ptr<Parts> parts);

private:
    std::unique_ptr<Parts> parts_;
    PanelContext context_;
};

/// What tests replace; the program passes none.
struct ServiceOptions {
    services::OutputOpener open_output;  // empty: the audio device
};

/// Creates the player, then the catalogue on `data_dir` (which opens and loads
/// the library), restores the saved queue or last track when the settings ask
/// for it, and starts the control socket. Services are parented to `owner`.
std::unique_ptr<WorkspaceServices> create_workspace_services(const std::filesystem::path& data_dir,
                                                             QObject* owner, ServiceOptions options = {});

/// The player's reads of the catalogue.
std::shared_ptr<services::PlayerCatalog> catalog_for_player(QPointer<services::Library> library);

}  // namespace zyv::workspace
