/*
 * Joins the rows around a played one into a single queue, starts it there, then sets the queue's
 * origin and lookup plugin.
 */
#include "panels/unknown_play/play_around.h"

namespace zyv::panels::unknown_play {

void play_list_around(services::Player& player, std::vector<services::ItemKey> before,
                      services::ItemKey played, std::vector<services::ItemKey> after,
                      std::vector<services::TrackId> distinct, std::optional<std::string> source) {
    // Counted before `before` is moved away; two rows before give index 2, where `played` lands.
    const std::size_t start = before.size();
    std::vector<services::ItemKey> items = std::move(before);
    items.reserve(items.size() + 1 + after.size());
    items.push_back(std::move(played));
    for (auto& a : after) items.push_back(std::move(a));
    player.play_items(std::move(items), start);
    player.set_queue_origin(std::make_shared<ListOrigin>(std::move(distinct)));
    player.set_lookup_plugin(std::move(source));
}

}  // namespace zyv::panels::unknown_play
