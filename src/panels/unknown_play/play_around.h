#pragma once
// Playing a list from one of its rows: the rows before and after the played
// one go into the queue around it, and the player keeps the whole list (each
// track once) as where playback came from, with the plugin it asks first for
// the unknown songs among them. UI thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/player/player.h"
#include "services/player/player_types.h"

namespace zyv::panels::unknown_play {

/// The list a queue was played from, as the player's random start and
/// refills read it; it is not saved with the session.
class ListOrigin final : public services::QueueOrigin {
public:
    explicit ListOrigin(std::vector<services::TrackId> ids) : ids_(std::move(ids)) {}
    std::vector<services::TrackId> origin_tracks() override { return ids_; }
    std::optional<std::string> origin_reference() override { return std::nullopt; }

private:
    std::vector<services::TrackId> ids_;
};

/// Replaces the queue with `before`, `played` and `after`, starts `played`,
/// and hands the player `distinct` as the list's origin and `source` (a
/// plugin id) as the finder for its unknown entries.
void play_list_around(services::Player& player, std::vector<services::ItemKey> before,
                      services::ItemKey played, std::vector<services::ItemKey> after,
                      std::vector<services::TrackId> distinct, std::optional<std::string> source);

}  // namespace zyv::panels::unknown_play
