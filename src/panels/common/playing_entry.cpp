/*
 * Compares the player's entry with the remembered one and, on a difference, looks the new one up
 * and reports whether that changed the caller's track.
 */
#include "panels/common/playing_entry.h"

#include "library/source_name.h"
#include "library/store/track_queries.h"

#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::panels {

bool refresh_playing_track(const panel_api::PanelContext& context, PlayingEntry& entry,
                           std::optional<library::TrackId>& track) {
    if (!context.player) return false;
    std::optional<services::ItemKey> now;
    if (auto np = context.player->now_playing()) now = np->item;
    // An empty key also means that nothing was playing, so `known` marks the first call; without
    // it a track already in `track` would stay while nothing plays.
    if (entry.known && now == entry.key) return false;
    entry.known = true;
    entry.key = now;
    std::optional<library::TrackId> found;
    if (now && context.library)
        found = context.library->lookup_entry_facts(library::TrackLocation{
            library::source_name(now->source), now->path, now->sub_track});
    if (found == track) return false;
    track = found;
    return true;
}

}  // namespace zyv::panels
