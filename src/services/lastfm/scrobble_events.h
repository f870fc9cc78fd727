#pragma once
// The Last.fm scrobbler's three events, which the history, the plugin
// favourites, Libre.fm and ListenBrainz follow instead of the player. Texts
// are copies; absent facts give empty texts.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "services/player/player_types.h"

namespace zyv::services {

/// Artist and title heard in a station's stream.
using StreamTags = std::pair<std::string, std::string>;

/// Where signing in to a scrobbling account stands; Last.fm and Libre.fm
/// sign in the same way, so one type serves both.
struct LastfmStatus {
    enum class Kind : std::uint8_t {
        Idle,
        RequestingToken,
        AwaitingAuthorization,
        Confirming,
        SessionRejected,
        Failed
    };
    Kind kind = Kind::Idle;
    std::string token;    // AwaitingAuthorization
    std::string message;  // Failed
    bool operator==(const LastfmStatus&) const = default;
};

/// A watch began for an eligible play with known facts while scrobbling is on.
struct ScrobbleStarted {
    std::optional<double> duration;  // seconds
    ItemKey key;
    std::string title, artist, album;
};

/// The play has been heard long enough to count as a listen (whatever the
/// scrobbling switch says).
struct ListenCounted {
    std::optional<TrackId> track;
    std::optional<double> duration;
    ItemKey key;
    std::string title, artist, album, genre;
    std::uint64_t started_at = 0;  // Unix seconds of the first playing notification
};

/// The play crossed the scrobble threshold (or a station title was heard for
/// 30 s) while scrobbling is on.
struct ScrobbleDue {
    std::optional<double> duration;
    ItemKey key;
    std::string title, artist, album;
    std::uint64_t started_at = 0;
};

}  // namespace zyv::services
