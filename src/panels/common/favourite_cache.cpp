#include "panels/common/favourite_cache.h"

namespace zyv::panels {

namespace {

std::optional<FavouriteState> read_state(services::Player* player, services::Library* library) {
    if (!player || !library) return std::nullopt;
    auto track = player->now_playing_track();
    if (!track || !track->id) return std::nullopt;
    FavouriteState s;
    s.track = *track->id;
    s.favourite = library->catalog_is_favourite(s.track);
    auto ratings = library->catalog_ratings_of({s.track});
    if (auto it = ratings.find(s.track); it != ratings.end()) s.rating = it->second;
    return s;
}

}  // namespace

std::optional<FavouriteState> FavouriteCache::get(services::Player* player,
                                                  services::Library* library) {
    auto np = player ? player->now_playing() : std::nullopt;
    if (!np) {
        cached_.reset();
        return std::nullopt;
    }
    if (!cached_ || !(cached_->item == np->item))
        cached_ = Cached{np->item, read_state(player, library)};
    return cached_->state;
}

bool FavouriteCache::on_event(services::LibraryEvent event, services::Library* library) {
    if (!cached_ || !cached_->state || !library) {
        cached_.reset();
        return true;
    }
    auto& s = *cached_->state;
    const FavouriteState before = s;
    if (event == services::LibraryEvent::PlaylistsChanged) {
        s.favourite = library->catalog_is_favourite(s.track);
    } else if (event == services::LibraryEvent::RatingChanged) {
        auto ratings = library->catalog_ratings_of({s.track});
        if (auto it = ratings.find(s.track); it != ratings.end()) s.rating = it->second;
    } else {
        cached_.reset();
        return true;
    }
    return !(before == s);
}

void FavouriteCache::toggle(services::Player* player, services::Library* library) {
    auto s = get(player, library);
    if (!s || !library) return;
    library->catalog_set_favourite({s->track}, !s->favourite);
    cached_.reset();
}

}  // namespace zyv::panels
