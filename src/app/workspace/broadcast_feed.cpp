// The settings record first: it has a field named like a Qt keyword macro.
#include "core/settings/settings.h"
#include "core/store/settings_store.h"

#include "app/workspace/broadcast_feed.h"

#include <filesystem>
#include <functional>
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

void follow_broadcast_title(const panel_api::PanelContext& context,
                            std::function<void(std::string)> send) {
    services::Player* player = context.player.data();
    if (!player) return;
    struct Seen {
        bool any = false;
        std::optional<std::string> key;
        std::optional<std::uint64_t> revision;
        std::optional<std::string> sent;
    };
    auto seen = std::make_shared<Seen>();
    // Lives as long as the player, which lives as long as the process.
    QObject::connect(player, &services::Player::changed, player,
                     [context, seen, player, send = std::move(send)] {
        const auto np = player->now_playing();
        std::optional<std::string> key;
        if (np)
            key = np->item.source + "|" + np->item.path + "#" + std::to_string(np->item.sub_track);
        const auto revision = player->tags_revision();
        if (seen->any && seen->key == key && seen->revision == revision) return;
        seen->any = true;
        seen->key = key;
        seen->revision = revision;
        if (!np) return;
        // An entry's tags move more than once as it starts, mostly to the
        // same title: the server is told only when the text changes.
        auto title = broadcast_title(audible_title_record(context), np->item.path);
        if (seen->sent == title) return;
        seen->sent = title;
        send(std::move(title));
    });
}

void start_broadcast_with_title_feed(const panel_api::PanelContext& context) {
    apply_broadcast_settings();
    follow_broadcast_title(context, [](std::string title) {
        playback::broadcast::broadcast_set_title(std::move(title));
    });
}

}  // namespace zyv::workspace
