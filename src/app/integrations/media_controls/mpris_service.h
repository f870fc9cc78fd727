#pragma once
// The MPRIS2 object on the session bus: the root and player interfaces,
// served from a thread of their own on a connection of their own. The UI
// thread sets what it publishes; the bus thread answers reads from that and
// hands requests to the handler, which only queues them.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/integrations/media_controls/media_command.h"
#include "app/integrations/media_controls/publish_gate.h"

namespace zyv::integrations::media_controls {

/// What the metadata holds; absent members are left out of it.
struct MediaMetadata {
    std::optional<std::string> title, album, artist, art_url;
    std::optional<double> length;  // seconds
};

struct MprisServiceShared;

class MprisService {
public:
    /// Called on the bus thread for every request; must not block.
    using Handler = std::function<void(const MediaEvent&)>;

    /// `identity` is what peers show; the bus name is
    /// "org.mpris.MediaPlayer2." followed by `suffix`.
    MprisService(std::string identity, std::string suffix);
    ~MprisService();
    MprisService(const MprisService&) = delete;
    MprisService& operator=(const MprisService&) = delete;

    /// Connects to the session bus, serves the object and takes the bus name;
    /// false when any of it fails. UI thread, once.
    bool attach(Handler handler);
    bool attached() const;

    /// Each announces the change to peers; false while not attached (the
    /// values are kept all the same). UI thread.
    bool set_metadata(const MediaMetadata& metadata);
    /// Stopped, or paused or playing at `position` seconds; `seeked` also
    /// tells peers the position jumped.
    bool set_playback(MediaState state, double position, bool seeked);
    /// The position `Position` answers with, kept current on every player
    /// notification without a message. Any thread.
    void set_current_position(double seconds) noexcept;

    /// The connection's unique name, empty while not attached.
    std::string unique_name() const;
    std::string bus_name() const;

private:
    struct Served;
    std::shared_ptr<MprisServiceShared> shared_;
    std::unique_ptr<Served> served_;
};

}  // namespace zyv::integrations::media_controls
