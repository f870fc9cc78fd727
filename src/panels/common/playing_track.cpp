/*
 * Answers what the player is on, either through callables a panel can keep or as a track id
 * resolved in the library. The id comes uncached from the free function, or from the class, which
 * remembers one entry with its result.
 */
#include "panels/common/playing_track.h"

#include "library/source_name.h"
#include "library/store/track_queries.h"
#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::panels {

std::function<std::optional<services::NowPlaying>()> now_playing_lookup(
    QPointer<services::Player> player) {
    return [player]() -> std::optional<services::NowPlaying> {
        // The captured QPointer turns null when the player is destroyed, so the callable may
        // outlive it.
        if (!player) return std::nullopt;
        return player->now_playing();
    };
}

std::function<bool()> is_playing_lookup(QPointer<services::Player> player) {
    return [player] { return player && player->is_playing(); };
}

std::optional<zyv::library::TrackId> playing_track_id(const panel_api::PanelContext& context) {
    if (!context.player || !context.library) return std::nullopt;
    const auto now = context.player->now_playing();
    if (!now) return std::nullopt;
    return context.library->lookup_entry_facts(
        {zyv::library::source_name(now->item.source), now->item.path, now->item.sub_track});
}

std::optional<zyv::library::TrackId> PlayingTrackLookup::of(
    const panel_api::PanelContext& context) {
    if (!context.player || !context.library) return std::nullopt;
    const auto now = context.player->now_playing();
    if (!now) return std::nullopt;
    // `id_` may be empty here: an entry the library does not hold is remembered too, and is not
    // looked up again until another plays or `forget` is called.
    if (looked_up_for_ && *looked_up_for_ == now->item) return id_;
    ++lookups_;
    looked_up_for_ = now->item;
    id_ = context.library->lookup_entry_facts(
        {zyv::library::source_name(now->item.source), now->item.path, now->item.sub_track});
    return id_;
}

}  // namespace zyv::panels
