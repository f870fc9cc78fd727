#include "services/radio/art_sources.h"

#include "services/radio/station_art.h"
#include "services/thumbs/thumbs.h"

namespace zyv::services {
namespace {

class ServiceArtSources final : public ArtSources {
public:
    explicit ServiceArtSources(std::optional<ThumbDb> db) : db_(std::move(db)) {}
    bool has_thumb_store() override { return db_.has_value(); }
    std::optional<std::vector<std::uint8_t>> entry_thumbnail(const std::string& key) override {
        if (!db_) return std::nullopt;
        return thumb_for_path(*db_, key);
    }
    std::optional<std::vector<std::uint8_t>> station_art(
        const StationArtRequest& request) override {
        auto query = station_art_query(request.artist, request.title);
        if (!query) return std::nullopt;
        return radio_station_art(*query);
    }

private:
    std::optional<ThumbDb> db_;
};

}  // namespace

std::shared_ptr<ArtSources> service_art_sources(std::optional<ThumbDb> db) {
    return std::make_shared<ServiceArtSources>(std::move(db));
}

capture::StationArt capture_station_art() {
    return [](const capture::StationArtQuery& song) -> std::optional<std::vector<std::uint8_t>> {
        auto query = station_art_query(song.artist, song.title);
        if (!query) return std::nullopt;
        return radio_station_art(*query);
    };
}

}  // namespace zyv::services
