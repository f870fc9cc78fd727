#pragma once
// The radio station service follows what the player makes audible. The first
// time a station is heard in a run it records the genre, codec and bitrate
// its stream announces into the empty fields of the station's row and
// fetches the /favicon.ico of its home page into the thumbnail cache; and
// whenever the in-band title of the audible entry changes it emits
// `LiveTitleChanged`. UI thread; database and network work runs on the
// framework's background pool.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "playback/queue_entry.h"
#include "services/player/player_types.h"
#include "services/thumbs/thumbs.h"

namespace zyv::services {

class Player;
class Library;

inline constexpr std::string_view kRadioTarget = "zyv_services::radio";
/// Icons above 512 KiB are refused.
inline constexpr std::size_t kStationIconCap = 524288;

using LiveTags = std::pair<std::string, std::string>;  // artist, title

/// What the radio reads of the player.
class RadioPlayer {
public:
    struct AudibleTags {
        std::optional<playback::HeaderTags> facts;  // the stream's header facts
        std::optional<LiveTags> live;               // its in-band title
    };
    virtual ~RadioPlayer() = default;
    /// The audible entry's key; none when nothing is audible.
    virtual std::optional<ItemKey> audible() const = 0;
    /// The engine's tags revision; none without an engine.
    virtual std::optional<std::uint64_t> tags_revision() const = 0;
    /// The tags of the entry audible at the output clock.
    virtual AudibleTags audible_tags() const = 0;
};
std::shared_ptr<RadioPlayer> radio_player_view(const Player& player);

struct RadioDeps {
    std::function<std::filesystem::path()> library_db;  // the catalogue's library.db
    std::function<void()> request_refresh;              // the catalogue reloads its rows
    std::function<void(std::function<void()>)> run_background;
    std::function<bool(const std::string& icon, const std::string& key, const ThumbDb& db)>
        fetch_icon;
};

class Radio : public QObject {
    Q_OBJECT
public:
    /// Empty members of `deps` take the program's (the pool, `fetch_station_icon`).
    Radio(std::shared_ptr<RadioPlayer> player, QPointer<Thumbs> thumbs, RadioDeps deps,
          QObject* parent = nullptr);

    /// The player's observer: one pass over what is audible now.
    void on_player_changed();

    const std::optional<ItemKey>& station() const { return station_; }
    const std::optional<LiveTags>& live() const { return live_; }
    bool recorded(const std::string& station_text) const {
        return recorded_.contains(station_text);
    }

Q_SIGNALS:
    /// The audible entry's in-band title changed.
    void LiveTitleChanged(const zyv::services::ItemKey& key, const std::string& artist,
                          const std::string& title);
    void changed();

private:
    void station_pass(const std::string& station_text, const playback::HeaderTags& facts);

    std::shared_ptr<RadioPlayer> player_;
    QPointer<Thumbs> thumbs_;
    RadioDeps deps_;
    std::optional<ItemKey> station_;
    std::optional<LiveTags> live_;
    std::unordered_set<std::string> recorded_;
    std::uint64_t seen_tags_revision_ = 0;
};

/// The station service of the first workspace: follows `player`, records
/// facts through `catalogue`'s library.db, icons through `thumbs`.
Radio* new_station_service(Player& player, QPointer<Library> catalogue, QPointer<Thumbs> thumbs,
                           QObject* parent);

/// The site's "/favicon.ico" for a home page address (http or https only).
std::optional<std::string> station_icon_url(std::string_view address);
/// The icon's bytes: a 2xx answer typed "image/…" of 1 to 524288 bytes. Blocking.
std::optional<ImageBytes> download_station_icon(const std::string& address);
/// Downloads the icon and stores it under `key`; true when stored. Blocking.
bool fetch_station_icon(const std::string& icon, const std::string& key, const ThumbDb& db);

}  // namespace zyv::services
