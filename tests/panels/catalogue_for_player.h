#pragma once
// The catalogue as the player reads it, as the program wires it, for the
// panel suites that play through a player and count the plays.

#include "services/catalogue/library.h"
#include "services/player/player.h"

namespace zyv::panels::testing {

class CatalogueForPlayer final : public services::PlayerCatalog {
public:
    explicit CatalogueForPlayer(services::Library& lib) : lib_(lib) {}
    base::Result<std::vector<services::ItemKey>> resolve_queue_items(
        const std::vector<services::TrackId>& ids) override {
        auto found = lib_.resolve_queue_items(ids);
        if (!found) return base::fail(found.error());
        std::vector<services::ItemKey> out;
        for (const auto& at : *found)
            out.push_back({at.path, at.source ? *at.source : std::string("local"), at.sub});
        return out;
    }
    std::vector<services::TrackId> projection_tracks() override { return {}; }
    std::optional<services::PlayerTrack> catalog_read_track(
        const services::ItemKey& item) override {
        auto found = lib_.catalog_read_track(
            {zyv::library::source_name(item.source), item.path, item.sub_track});
        if (!found) return std::nullopt;
        return services::PlayerTrack{found->first, found->second.title, found->second.artist,
                                     found->second.album, found->second.genre};
    }

private:
    services::Library& lib_;
};

}  // namespace zyv::panels::testing
