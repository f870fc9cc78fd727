#include "services/player/history.h"

#include <QCoreApplication>
#include <QPointer>

#include <cmath>
#include <thread>

#include "base/log.h"
#include "base/thread.h"
#include "library/listens/history_writes.h"
#include "library/store/library_db.h"
#include "services/player/echoes.h"
#include "services/player/player.h"

namespace zyv::services {

namespace {
constexpr double kLongest = 240.0;
constexpr double kStationMinimum = 30.0;
constexpr double kLargestStep = 1.0;
constexpr double kRestartWindow = 5.0;
}  // namespace

ListenFollower::ListenFollower(Player& player, std::function<std::int64_t()> wall_clock, QObject* parent)
    : QObject(parent), player_(player), wall_clock_(std::move(wall_clock)) {
    if (!wall_clock_)
        wall_clock_ = [] {
            return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
        };
    connect(&player_, &Player::changed, this, &ListenFollower::follow);
}

void ListenFollower::begin(const NowPlaying& np) {
    play_ = Play{np.item, np.item_index, wall_clock_(), 0, np.position, false, player_.now_playing_live_tags()};
}

void ListenFollower::follow() {
    auto np = player_.now_playing();
    if (!np) return;
    const bool playing = player_.is_playing();
    if (!play_ || play_->index != np->item_index || !same_item(play_->item, np->item)) {
        if (!playing) return;
        begin(*np);
        return;
    }
    const double duration = np->duration.value_or(0);
    if (play_->emitted) {
        // Back to the start after the listen: a new play.
        const double window = duration > 0 ? std::min(kRestartWindow, duration / 2) : kRestartWindow;
        if (np->position < window && play_->last_position - np->position > window) {
            begin(*np);
            return;
        }
    }
    const double step = np->position - play_->last_position;
    if (playing && step > 0 && step <= kLargestStep) play_->listened += step;
    play_->last_position = np->position;
    if (play_->emitted) return;
    if (duration > 0 && std::isfinite(duration)) {
        if (play_->listened >= std::min(duration / 2, kLongest)) emit_listen(*np);
        return;
    }
    auto title = player_.now_playing_live_tags();
    if (title && title != play_->title) {
        const bool had = play_->title.has_value();
        play_->title = title;
        if (had && play_->listened >= kStationMinimum) emit_listen(*np);
    }
}

void ListenFollower::emit_listen(const NowPlaying& np) {
    play_->emitted = true;
    ListenEvent event;
    event.played_at = play_->played_at;
    event.location = np.item;
    if (auto track = player_.now_playing_track()) {
        event.track = track->id;
        event.title = track->title;
        event.artist = track->artist;
        event.album = track->album;
        event.genre = track->genre;
    }
    Q_EMIT listened(event);
}

History::History(std::filesystem::path library_db, QObject* parent) : QObject(parent), db_(std::move(library_db)) {}

void History::record_play(const ListenEvent& event) {
    if (!event.track) return;
    library::NewListen listen{event.title, event.artist, event.album, event.genre,
                              track_key_text(event.location), *event.track, event.played_at};
    QPointer<History> self(this);
    auto* app = QCoreApplication::instance();
    std::jthread t = base::spawn_named("zyv-history", [self, app, db = db_, listen = std::move(listen)] {
        base::Result<std::pair<TrackId, bool>> result = [&]() -> base::Result<std::pair<TrackId, bool>> {
            auto conn = library::open_library_connection(db);
            if (!conn) return base::fail(conn.error());
            if (auto r = library::record_listen(*conn, listen); !r) return base::fail(r.error());
            bool moved = false;
            if (auto m = move_unknown_hearts(*conn, listen.track_id)) moved = *m;
            else
                base::log_warn(kHistoryTarget, "history: moving unknown hearts onto a plugin track: {}",
                               m.error().message);
            return std::pair{listen.track_id, moved};
        }();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, result = std::move(result)] {
                if (!result) {
                    base::log_warn(kHistoryTarget, "history: {}", result.error().message);
                    return;
                }
                if (self) Q_EMIT self->listen_recorded(result->first, result->second);
            },
            Qt::QueuedConnection);
    });
    t.detach();
}

}  // namespace zyv::services
