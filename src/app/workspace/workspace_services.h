#pragma once
// The services the first main window creates and every panel is handed: the
// player and the catalogue, the player's view of the catalogue, the restored
// session and the control socket.

#include <QObject>

#include <filesystem>
#include <memory>

#include "app/control/app_services.h"
#include "app/control/control_socket.h"
#include "core/settings/session.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::services {
class Scrobbler;
class DiscordPresence;
}

namespace zyv::services::capture {
class Capture;
}

namespace zyv::workspace {

/// The services of the process, made once: two engines would fight over one
/// device. Every main window's panel context shares them.
class WorkspaceServices {
public:
    ~WorkspaceServices();
    /// The shared services (library, player, markers and the rest that
    /// exist); the members that belong to a window are empty here.
    const panel_api::PanelContext& context() const { return context_; }
    /// A main window's context: the shared services with the window's own
    /// selection, shared query and tab hosts, which `owner` holds.
    panel_api::PanelContext window_context(QObject* owner) const;
    /// The Last.fm scrobbler; null once the application object destroyed it.
    services::Scrobbler* scrobbler() const;
    /// The Discord presence, whose `reload` follows its settings; null as above.
    services::DiscordPresence* discord_presence() const;
    /// The station capture; null once the services are going.
    services::capture::Capture* capture() const;

    struct Parts;
    explicit WorkspaceServices(std::unique_ptr<Parts> parts);

private:
    std::unique_ptr<Parts> parts_;
    panel_api::PanelContext context_;
};

/// `shared` with a window's own selection, shared query and tab hosts, which
/// `owner` holds.
panel_api::PanelContext window_context_of(panel_api::PanelContext shared, QObject* owner);

/// What tests replace; the program passes none.
struct ServiceOptions {
    services::OutputOpener open_output;  // empty: the audio device
};

/// Creates the player, then the catalogue on `data_dir` (which opens and loads
/// the library), restores the saved queue or last track when the settings ask
/// for it, and starts the control socket. Services are parented to `owner`.
std::unique_ptr<WorkspaceServices> create_workspace_services(const std::filesystem::path& data_dir,
                                                             QObject* owner, ServiceOptions options = {});

/// The services of the first main window, made on the first call with the
/// data folder and owned by the application object; later windows share them.
WorkspaceServices& ensure_workspace_services();
/// Null until the first main window made them.
WorkspaceServices* current_workspace_services();

/// The session part of the window state: what is audible now and the queue,
/// each entry identified through the catalogue (entries it does not know are
/// left out, the cursor following the last kept entry at or before it).
struct SavedSession {
    std::optional<core::LastTrack> last_track;
    std::optional<core::QueueState> last_queue;
};
SavedSession session_of(const services::Player& player, services::Library& library);

/// A queue row as the catalogue knows it: its id when it has one.
struct SavedRow {
    std::optional<std::int64_t> id;
    std::uint16_t sub = 0;
    bool queued = false;
};
/// The queue to store: the rows the catalogue knows, the cursor on the last of
/// them at or before the playing row, and the playing position only while the
/// playing row itself is kept (the row the cursor falls back to must not start
/// at another file's time).
core::QueueState saved_queue(const std::vector<SavedRow>& rows, std::size_t cursor,
                             std::optional<double> position);

/// The player's reads of the catalogue.
std::shared_ptr<services::PlayerCatalog> catalog_for_player(QPointer<services::Library> library);

}  // namespace zyv::workspace
