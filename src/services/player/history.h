#pragma once
// The listening history: when a play counts as a listen (once per play, when
// the listened time reaches the smaller of half the duration and 240 s, or on
// a station when a new title arrives after 30 s), and the service that writes
// each listen into `listens` and then announces it.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "services/player/player_types.h"

namespace zyv::services {

class Player;

inline constexpr std::string_view kHistoryTarget = "zyv_services::history";

/// One finished listen.
struct ListenEvent {
    std::optional<TrackId> track;
    std::int64_t played_at = 0;  // Unix seconds when the play was first seen playing
    std::string title, artist, album, genre;
    ItemKey location;
};

/// Follows the player and emits `listened` once per play that passes the
/// listen rule. Listened time is the sum of forward position steps of at most
/// 1 s, counted only while the engine plays.
class ListenFollower : public QObject {
    Q_OBJECT
public:
    /// `wall_clock` gives Unix seconds (the system clock when empty).
    ListenFollower(Player& player, std::function<std::int64_t()> wall_clock = {}, QObject* parent = nullptr);
    /// Runs the rule against the player's state now (also on every notification).
    void follow();

Q_SIGNALS:
    void listened(const zyv::services::ListenEvent& event);

private:
    struct Play {
        ItemKey item;
        std::uint64_t index = 0;
        std::int64_t played_at = 0;
        double listened = 0;
        double last_position = 0;
        bool emitted = false;
        std::optional<std::pair<std::string, std::string>> title;
    };
    void begin(const NowPlaying& np);
    void emit_listen(const NowPlaying& np);

    Player& player_;
    std::function<std::int64_t()> wall_clock_;
    std::optional<Play> play_;
};

/// Writes each listen with a library track into `listens` on a background
/// thread and emits `listen_recorded` on the UI thread.
class History : public QObject {
    Q_OBJECT
public:
    explicit History(std::filesystem::path library_db, QObject* parent = nullptr);
    void record_play(const ListenEvent& event);

Q_SIGNALS:
    void listen_recorded(zyv::services::TrackId track_id, bool moved);

private:
    std::filesystem::path db_;
};

}  // namespace zyv::services
