/*
 * Stores a counted listen in the library from a background job, then reports back on the
 * application's thread. The same job merges matching unknown favourites into the played track, and
 * the signal carries whether that happened.
 */
#include "services/player/history.h"

#include <QCoreApplication>
#include <QPointer>

#include <stop_token>

#include "base/log.h"
#include "library/listens/history_writes.h"
#include "library/store/library_db.h"
#include "services/jobs/job_threads.h"
#include "services/player/echoes.h"

namespace zyv::services {

History::History(std::filesystem::path library_db, QObject* parent) : QObject(parent), db_(std::move(library_db)) {}

void History::record_play(const ListenCounted& event) {
    // A listen without a library track is dropped without a signal.
    if (!event.track) return;
    library::NewListen listen{event.title, event.artist, event.album, event.genre,
                              track_key_text(event.key), *event.track,
                              static_cast<std::int64_t>(event.started_at)};
    // The job may outlive this object, so it gets a guarded pointer and its own copy of the path.
    // The pointer is tested only in the queued callback, not on the worker.
    QPointer<History> self(this);
    auto* app = QCoreApplication::instance();
    // A job, so the write ends before main returns rather than racing the
    // statics it logs through.
    spawn_job("zyv-history", [self, app, db = db_, listen = std::move(listen)](std::stop_token) {
        // The inner lambda turns each early exit into one result, so success and failure both go
        // through the callback below.
        base::Result<std::pair<TrackId, bool>> result = [&]() -> base::Result<std::pair<TrackId, bool>> {
            auto conn = library::open_library_connection(db);
            if (!conn) return base::fail(conn.error());
            if (auto r = library::record_listen(*conn, listen); !r) return base::fail(r.error());
            bool moved = false;
            // The listen is already written by now, so a failure here is only logged and the play
            // is still announced, with `moved` false.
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
}

}  // namespace zyv::services
