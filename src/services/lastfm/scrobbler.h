#pragma once
// The Last.fm scrobbler, the program's one watcher of what is heard. It
// follows every play, decides when it counts as a listen and when it is due
// for a scrobble, tells the rest of the program through its three events,
// and sends Last.fm's now-playing notices and scrobbles for the connected
// account. It also holds that account (the browser-approval connection, the
// keys in use, the two scrobbling settings) and mirrors library favourites
// as loves. Lives on the UI thread; web calls run on background threads and
// come back to it, only while it exists.

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/accounts.h"
#include "net/lastfm/signed_call.h"
#include "services/catalogue/catalogue_types.h"
#include "services/catalogue/library.h"
#include "services/lastfm/scrobble_events.h"

namespace zyv::services {

class Player;

inline constexpr std::string_view kLastfmTarget = "zyv_services::lastfm";

/// What the scrobbler reads of the player at each notification.
struct PlaySnapshot {
    ItemKey key;
    std::optional<double> duration;  // seconds
    double position = 0;
    bool playing = false;  // loaded, playing and not paused
};

/// The scrobbler's view of the player and the catalogue, and the desktop's
/// browser; `new_scrobbler` fills it from the live services.
struct ScrobblerEnv {
    std::function<std::optional<PlaySnapshot>()> now_playing;
    /// `catalog_read_track`: the id (when known) and the facts.
    std::function<std::optional<std::pair<std::optional<TrackId>, TrackSummary>>(const ItemKey&)>
        read_track;
    /// `catalog_playlist_members`: the favourites playlist's track ids.
    std::function<std::set<TrackId>()> favourites;
    /// (artist, title) of the ids in order; missing ids and empty texts skipped.
    std::function<std::vector<std::pair<std::string, std::string>>(const std::vector<TrackId>&)>
        artist_titles;
    std::function<void(const std::string& url)> open_browser;
    /// Unix seconds; the system clock when empty.
    std::function<std::int64_t()> wall_clock;
    /// Waits before the 2nd, 3rd and 4th try of a love that failed for a while.
    std::array<std::chrono::milliseconds, 3> love_retry_delays{
        std::chrono::seconds(5), std::chrono::seconds(30), std::chrono::seconds(120)};
    /// How long a threshold change waits before it is saved.
    std::chrono::milliseconds threshold_save_delay{200};
};

class Scrobbler : public QObject {
    Q_OBJECT
public:
    /// Reads the Last.fm account, `scrobbling` and `scrobble_threshold` once.
    explicit Scrobbler(ScrobblerEnv env, QObject* parent = nullptr);
    ~Scrobbler() override;

    // ---- account and settings (UI thread) ---------------------------------
    void connect_account();
    void finish_connect();
    void disconnect_account();
    void set_api_key(std::string key);
    void set_api_secret(std::string secret);
    void set_scrobbling(bool on);
    void set_threshold(float fraction);
    void set_love_favourites(bool on);

    bool lastfm_connected() const;
    std::string lastfm_username() const;
    bool session_for_other_key() const;
    const LastfmStatus& status() const { return status_; }
    bool scrobbling() const { return scrobbling_; }
    float threshold() const { return threshold_; }
    bool love_favourites() const { return account_.love_favourites; }
    const std::optional<std::string>& last_error() const { return last_error_; }
    /// `api_key` when set, else the built-in key; the same for the secret.
    std::string api_key_in_use() const;
    std::string secret_in_use() const;
    const core::Lastfm& account() const { return account_; }

    // ---- play watch -------------------------------------------------------
    /// Runs at every change notification of the player.
    void follow_player();
    /// The radio's new-title event for the station `key`.
    void on_station_title(const ItemKey& key, std::optional<StreamTags> tags);
    /// The fraction of the duration where the current play is (or will be)
    /// scrobbled; none for a play that may not be scrobbled or past the end.
    std::optional<float> scrobble_mark() const;

    // ---- favourites as loves ----------------------------------------------
    /// At the catalogue's events: a snapshot on Changed, a comparison on
    /// PlaylistsChanged; others are ignored.
    void on_library_event(LibraryEvent event);
    void take_favourites_snapshot();
    /// Counts `ids` as favourites already mirrored, so that marking them
    /// favourite next (an import from Last.fm) sends no love back.
    void adopt_favourites(const std::vector<TrackId>& ids);
    const std::optional<std::set<TrackId>>& favourites_snapshot() const { return snapshot_; }
    std::size_t queued_loves() const { return love_queue_.size(); }

Q_SIGNALS:
    void changed();
    void scrobble_started(const zyv::services::ScrobbleStarted& event);
    void listen_counted(const zyv::services::ListenCounted& event);
    void scrobble_due(const zyv::services::ScrobbleDue& event);

private:
    struct PlayWatch {
        std::optional<TrackId> track;
        std::optional<double> duration;
        ItemKey key;
        std::optional<TrackSummary> facts;
        std::optional<StreamTags> tags;
        double listened = 0;
        double last_position = 0;
        std::uint64_t started_at = 0;
        bool eligible = false;
        bool now_playing_sent = false;
        bool listen_counted = false;
        bool due_emitted = false;
        bool scrobble_sent = false;
        bool mark_set = false;
        float mark = 0;
    };
    struct LoveEntry {
        unsigned attempts = 0;
        bool love = true;
    };
    struct LoveJob {
        std::string artist, title;
        unsigned attempts = 0;
        bool love = true;
        std::string method;
        net::ApiParams params;
        std::string secret;
    };

    void notify() { Q_EMIT changed(); }
    void save_lastfm();
    void forget_session(LastfmStatus status);
    void adopt_unkeyed_session();
    std::optional<core::LastfmSession> session() const;

    void begin_watch(const ItemKey& key, std::optional<double> duration,
                     std::optional<StreamTags> tags, double position);
    bool eligible(const ItemKey& key) const;
    void emit_listen();
    void emit_due();
    void send_track_call(const std::string& method);
    void track_call_done(const std::string& method, net::ApiResult result);
    void remember_station_title(const ItemKey& key, const StreamTags& tags);

    void favourites_changed();
    void queue_love(std::pair<std::string, std::string> pair, bool love);
    std::optional<LoveJob> next_love_job();
    void love_worker_step();
    std::optional<std::chrono::milliseconds> love_done(const LoveJob& job,
                                                       const net::ApiResult& result);

    ScrobblerEnv env_;
    core::Lastfm account_;
    bool scrobbling_ = true;
    float threshold_ = 0.5f;
    LastfmStatus status_;
    std::optional<std::string> last_error_;
    std::optional<PlayWatch> watch_;
    std::deque<std::pair<ItemKey, StreamTags>> recent_station_titles_;
    std::optional<std::set<TrackId>> snapshot_;
    std::map<std::pair<std::string, std::string>, LoveEntry> love_queue_;
    bool love_worker_running_ = false;
    std::uint64_t threshold_changes_ = 0;
};

/// The scrobbler of the running program: follows `player` and `catalogue`
/// (the station titles reach `on_station_title` once the radio exists).
Scrobbler* new_scrobbler(Player& player, Library& catalogue, QObject* parent);

/// `with_stream_tags`: the facts (or empty ones) with the stream's title and
/// artist, the former title as album, and the duration unknown.
TrackSummary with_stream_tags(std::optional<TrackSummary> facts, const StreamTags& tags);

}  // namespace zyv::services
