/*
 * Hands the Scrobbler its playback state, track data and clock as callbacks, and then lets the
 * player's changed signal drive it through follow_player.
 */
#pragma once
// The scrobbler over a test player and the test's catalogue: the one play
// watcher, as the program builds it, with the catalogue reads replaced.

#include <QObject>

#include <memory>

#include "services/lastfm/scrobbler.h"
#include "services/player/player.h"

namespace zyv::services::testing {

// The callback keeps a reference to the player, so the player must outlive the scrobbler; the
// catalogue is held by shared ownership. An empty wall_clock is passed on as it is.
inline std::unique_ptr<Scrobbler> scrobbler_for(Player& player,
                                                std::shared_ptr<PlayerCatalog> catalog,
                                                std::function<std::int64_t()> wall_clock = {}) {
    ScrobblerEnv env;
    env.now_playing = [&player]() -> std::optional<PlaySnapshot> {
        auto np = player.now_playing();
        if (!np) return std::nullopt;
        return PlaySnapshot{np->item, np->duration, np->position, player.is_playing()};
    };
    // An empty outer optional means the catalogue has no record, while a record without a library
    // id still comes through with its summary.
    env.read_track =
        [catalog](
            const ItemKey& key) -> std::optional<std::pair<std::optional<TrackId>, TrackSummary>> {
        auto t = catalog->catalog_read_track(key);
        if (!t) return std::nullopt;
        TrackSummary s;
        s.title = t->title;
        s.artist = t->artist;
        s.album = t->album;
        s.genre = t->genre;
        return std::pair{t->id, s};
    };
    env.wall_clock = std::move(wall_clock);
    auto scrobbler = std::make_unique<Scrobbler>(std::move(env));
    QObject::connect(&player, &Player::changed, scrobbler.get(), &Scrobbler::follow_player);
    return scrobbler;
}

}  // namespace zyv::services::testing
