#include "panels/common/favourite_cache.h"

#include "services/plugins/catalogue.h"
#include "services/plugins/favourites.h"
#include "services/plugins/item_flags.h"

namespace zyv::panels {

namespace {

// Plugins loading or changing, and their marks changing, each move one.
std::pair<std::uint64_t, std::uint64_t> plugins_now() {
    return {services::plugins::plugins_revision(), services::plugins::flag_overrides_revision()};
}

std::optional<bool> plugin_mark(const services::ItemKey& item) {
    using services::plugins::FavouriteState;
    const FavouriteState state = services::plugins::plugin_favourite_state(
        {library::source_name(item.source), item.path, item.sub_track});
    if (state == FavouriteState::Unknown) return std::nullopt;
    return state == FavouriteState::Favourite;
}

std::optional<FavouriteState> read_state(services::Player* player, services::Library* library,
                                         const services::ItemKey& item) {
    if (!player || !library) return std::nullopt;
    auto track = player->now_playing_track();
    if (!track || !track->id) return std::nullopt;
    FavouriteState s;
    s.track = *track->id;
    s.favourite = library->catalog_is_favourite(s.track);
    s.plugin_favourite = plugin_mark(item);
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
    const auto plugins = plugins_now();
    if (!cached_ || !services::same_item(cached_->item, np->item)) {
        cached_ = Cached{np->item, read_state(player, library, np->item), plugins};
    } else if (cached_->plugins_seen != plugins) {
        // Only the plugin's mark can have moved: no library query.
        if (cached_->state) cached_->state->plugin_favourite = plugin_mark(cached_->item);
        cached_->plugins_seen = plugins;
    }
    return cached_->state;
}

bool FavouriteCache::on_event(services::LibraryEvent event, services::Library* library) {
    if (!cached_) return false;
    // A scan may have added the track that was not found, or removed it.
    if (event == services::LibraryEvent::Changed || !library) {
        cached_.reset();
        return true;
    }
    if (!cached_->state) return false;
    auto& s = *cached_->state;
    const FavouriteState before = s;
    if (event == services::LibraryEvent::PlaylistsChanged) {
        s.favourite = library->catalog_is_favourite(s.track);
    } else if (event == services::LibraryEvent::RatingChanged) {
        auto ratings = library->catalog_ratings_of({s.track});
        s.rating = 0;
        if (auto it = ratings.find(s.track); it != ratings.end()) s.rating = it->second;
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
