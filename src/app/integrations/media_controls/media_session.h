#pragma once
// The player on the desktop's media controls: it mirrors what plays as MPRIS
// metadata and playback status, and turns media requests into player calls.
// One per process, on the UI thread.

#include <QObject>
#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/integrations/media_controls/media_command.h"
#include "app/integrations/media_controls/mpris_service.h"
#include "app/integrations/media_controls/publish_gate.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::integrations::media_controls {

/// What the desktop's Raise and Quit requests do: bring a main window to the
/// front (opening one when none is open) and quit as the program's own Quit
/// does. UI thread.
struct MediaWindowActions {
    std::function<void()> raise;
    std::function<void()> quit;
};

class MediaSession : public QObject {
    Q_OBJECT
public:
    /// Observes `services.player` from now on and publishes once; the
    /// controls stay unattached until `attach_media_keys`. `art_folder` is
    /// where the now-playing art goes.
    MediaSession(panel_api::PanelContext services, std::unique_ptr<MprisService> controls,
                 std::filesystem::path art_folder, MediaWindowActions actions = {},
                 QObject* parent = nullptr);
    ~MediaSession() override;

    /// Mirrors the player as it is now, sending only what changed.
    void publish_now_playing();
    /// One request, then a publish.
    void dispatch_media_command(const MediaCommand& command);
    /// Serves the controls on the session bus and sends the whole state;
    /// false when that fails (the session then stays without effect).
    bool attach_media_keys();
    /// Checks for a session bus and attaches in the background, then sends
    /// the whole state; without a bus, a warning and no media keys for the
    /// rest of the run.
    void probe_session_bus();

    const MprisService& controls() const { return *controls_; }

private:
    void fetch_now_playing_art(const MediaIdentity& identity, bool local);
    void set_art_url(const MediaIdentity& identity, std::optional<std::string> url);
    MediaMetadata stored_metadata() const;
    MprisService::Handler media_key_handler();
    void publish_whole_state();

    panel_api::PanelContext services_;
    // Shared with a background attach, which may outlive the session.
    std::shared_ptr<MprisService> controls_;
    std::filesystem::path art_folder_;
    MediaWindowActions actions_;
    std::optional<MediaIdentity> published_identity_;
    std::optional<std::uint64_t> published_revision_;
    // The player's change revision at the last full publish; none forces one.
    std::optional<std::uint64_t> seen_change_;
    std::optional<std::string> title_, artist_, album_, art_url_;
    std::optional<double> length_;
    StatusGate status_;
};

/// The process's media session on the player of `services`, or null when the
/// MPRIS object cannot be made. The bus name ends in "zyv.instance" and the
/// process id. UI thread.
MediaSession* start_media_session(const panel_api::PanelContext& services,
                                  MediaWindowActions actions, QObject* parent);

}  // namespace zyv::integrations::media_controls
