#pragma once
// The listening history: the service that writes each listen the scrobbler
// counts (services/lastfm) into `listens` and then announces it.

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "services/lastfm/scrobble_events.h"
#include "services/player/player_types.h"

namespace zyv::services {

inline constexpr std::string_view kHistoryTarget = "zyv_services::history";

/// Writes each listen with a library track into `listens` on a background
/// thread and emits `listen_recorded` on the UI thread.
class History : public QObject {
    Q_OBJECT
public:
    explicit History(std::filesystem::path library_db, QObject* parent = nullptr);
    void record_play(const zyv::services::ListenCounted& event);

Q_SIGNALS:
    void listen_recorded(zyv::services::TrackId track_id, bool moved);

private:
    std::filesystem::path db_;
};

}  // namespace zyv::services
