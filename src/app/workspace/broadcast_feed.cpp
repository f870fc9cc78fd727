// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/broadcast_feed.h"

#include <filesystem>
#include <memory>

#include "playback/broadcast/broadcast.h"
#include "services/player/player.h"

namespace zyv::workspace {

void apply_broadcast_settings() {
    const core::BroadcastSettings settings = core::load_settings().broadcast;
    playback::broadcast::broadcast_start(settings.enabled ? std::optional(settings) : std::nullopt);
}

std::string broadcast_title(const std::optional<TitleRecord>& record, const std::string& path) {
    if (record && !record->title.empty()) {
        if (record->artist.empty()) return record->title;
        return record->artist + " - " + record->title;
    }
    const std::filesystem::path p(path);
    return p.has_filename() ? p.stem().string() : std::string();
}

void start_broadcast_with_title_feed(const panel_api::PanelContext& context) {
    apply_broadcast_settings();
    services::Player* player = context.player.data();
    if (!player) return;
    struct Seen {
        bool any = false;
        std::optional<std::string> key;
        std::optional<std::uint64_t> revision;
    };
    auto seen = std::make_shared<Seen>();
    // Lives as long as the player, which lives as long as the process.
    QObject::connect(player, &services::Player::changed, player, [context, seen, player] {
        const auto np = player->now_playing();
        std::optional<std::string> key;
        if (np)
            key = np->item.source + "|" + np->item.path + "#" + std::to_string(np->item.sub_track);
        const auto revision = player->tags_revision();
        if (seen->any && seen->key == key && seen->revision == revision) return;
        *seen = Seen{true, key, revision};
        if (!np) return;
        playback::broadcast::broadcast_set_title(
            broadcast_title(audible_title_record(context), np->item.path));
    });
}

}  // namespace zyv::workspace
