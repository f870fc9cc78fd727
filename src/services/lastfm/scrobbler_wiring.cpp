// The scrobbler of the running program, built over the live player and
// catalogue.

#include <QPointer>

#include "library/source_name.h"
#include "services/lastfm/scrobbler.h"
#include "services/player/player.h"

namespace zyv::services {

// Builds a Scrobbler that reaches the player and the catalogue through the callbacks of a
// ScrobblerEnv and two signal connections. The callbacks hold QPointers, which turn null when the
// object they watch is destroyed, so a late call gets no value or an empty container instead of
// touching a dead object.
Scrobbler* new_scrobbler(Player& player, Library& catalogue, QObject* parent) {
    QPointer<Player> p(&player);
    QPointer<Library> lib(&catalogue);
    ScrobblerEnv env;
    env.now_playing = [p]() -> std::optional<PlaySnapshot> {
        if (!p) return std::nullopt;
        auto np = p->now_playing();
        if (!np) return std::nullopt;
        return PlaySnapshot{np->item, np->duration, np->position, p->is_playing()};
    };
    env.read_track =
        [lib](
            const ItemKey& key) -> std::optional<std::pair<std::optional<TrackId>, TrackSummary>> {
        if (!lib) return std::nullopt;
        auto found = lib->catalog_read_track(
            library::TrackLocation{library::source_name(key.source), key.path, key.sub_track});
        if (!found) return std::nullopt;
        // The id is wrapped because the callback's type allows a summary without an id; a track
        // found here has one.
        return std::pair{std::optional<TrackId>(found->first), std::move(found->second)};
    };
    env.favourites = [lib] { return lib ? lib->catalog_playlist_members() : std::set<TrackId>{}; };
    env.artist_titles = [lib](const std::vector<TrackId>& ids) {
        return lib ? lib->catalog_artist_titles(ids)
                   : std::vector<std::pair<std::string, std::string>>{};
    };
    auto* scrobbler = new Scrobbler(std::move(env), parent);
    // With the scrobbler as the receiver, Qt drops each link when either end is destroyed.
    QObject::connect(&player, &Player::changed, scrobbler, &Scrobbler::follow_player);
    QObject::connect(&catalogue, &Library::library_event, scrobbler, &Scrobbler::on_library_event);
    return scrobbler;
}

}  // namespace zyv::services
