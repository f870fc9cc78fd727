/*
 * Mirrors the player's state to the desktop's media controls and carries their requests back to
 * the player. Each player change runs the publish step, which resends metadata when the track or
 * its tags differ and lets the status gate decide whether playback goes out. Cover art is fetched
 * on a worker and joins the metadata later, if the same track is still current. Registration on
 * the session bus happens in a job, after which the whole state is published again. Workers and
 * handlers hold a guarded pointer to the session and use it only in calls queued to the
 * application's thread.
 */
#include "app/integrations/media_controls/media_session.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QThreadPool>

#include <unistd.h>

#include <atomic>
#include <cmath>

#include "app/integrations/bus_name.h"
#include "app/integrations/media_controls/now_playing_file.h"
#include "base/log.h"
#include "core/settings/paths.h"
#include "library/covers/folder_cover.h"
#include "services/jobs/job_threads.h"
#include "services/player/player.h"
#include "services/thumbs/thumbs.h"

namespace zyv::integrations::media_controls {

namespace {
constexpr std::string_view kTarget = "zyv::integrations::media_controls";
// What the player's clock and ours may differ by in a steady comparison.
constexpr double kClockMargin = 0.05;
}  // namespace

// Connects before the first publish, with the session as receiver, so the connection ends when it
// is deleted. Without a player that first publish still runs and reports that nothing plays.
MediaSession::MediaSession(panel_api::PanelContext services, std::unique_ptr<MprisService> controls,
                           std::filesystem::path art_folder, MediaWindowActions actions,
                           QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      controls_(std::move(controls)),
      art_folder_(std::move(art_folder)),
      actions_(std::move(actions)) {
    if (services_.player)
        connect(services_.player.data(), &services::Player::changed, this,
                &MediaSession::publish_now_playing);
    publish_now_playing();
}

MediaSession::~MediaSession() = default;

// The title marks whether there is a track at all; without it the metadata is empty. Keeping the
// fields lets late cover art resend the same title, artist and length.
MediaMetadata MediaSession::stored_metadata() const {
    if (!title_) return {};
    return MediaMetadata{title_, album_, artist_, art_url_, length_};
}

void MediaSession::publish_now_playing() {
    services::Player* player = services_.player.data();
    // Nothing the metadata or status show changed and the position cannot
    // have strayed a second from where the last status put it.
    if (player && seen_change_ == player->change_revision()) {
        const double position = player->notified_position();
        controls_->set_current_position(std::isfinite(position) && position > 0 ? position : 0);
        return;
    }
    const auto np = player ? player->now_playing() : std::nullopt;
    const bool playing = player && player->is_playing();
    const auto revision = player ? player->tags_revision() : std::nullopt;
    std::optional<MediaIdentity> identity;
    if (np) identity = MediaIdentity{np->item.path, np->item.source, np->item.sub_track};

    // Two separate questions: the identity tells whether this is another track, the revision
    // whether its tags were edited. Either one rebuilds the metadata.
    const bool same = same_identity(identity, published_identity_);
    if (!same || revision != published_revision_) {
        published_identity_ = identity;
        published_revision_ = revision;
        if (!np) {
            title_.reset();
            artist_.reset();
            album_.reset();
            length_.reset();
        } else {
            const auto record = player->now_playing_track();
            title_ =
                media_title(record ? record->title : std::string(), np->item.source, np->item.path);
            artist_ = record ? record->artist : std::string();
            album_ = record ? record->album : std::string();
            length_.reset();
            // An unknown or zero duration stays absent instead of being announced as a track of
            // length 0.
            if (np->duration && *np->duration > 0) length_ = *np->duration;
        }
        art_url_.reset();
        (void)controls_->set_metadata(stored_metadata());
        status_.set_dirty();
        if (np && !same) fetch_now_playing_art(*identity, np->item.source == "local");
    }

    const MediaState state = !np       ? MediaState::Nothing
                             : playing ? MediaState::Playing
                                       : MediaState::Paused;
    const double position = np ? np->position : 0;
    // Peers read the position itself, so it follows every tick without a message.
    controls_->set_current_position(std::isfinite(position) && position > 0 ? position : 0);
    if (auto send = status_.next(state, position, StatusGate::coarse_now()))
        (void)controls_->set_playback(send->state, send->position, send->jumped);
    // Cleared first, so the short path at the top is open only when enough headroom is left after
    // this status. With less than the player's slack plus 0.05, the next change takes the full
    // path again.
    seen_change_.reset();
    if (player && status_.headroom() > services::Player::kSteadySlack + kClockMargin)
        seen_change_ = player->change_revision();
}

// Raise and Quit concern the window, so they work without a player and publish nothing. Other
// commands publish at once, whether or not they changed something.
void MediaSession::dispatch_media_command(const MediaCommand& command) {
    using T = MediaCommandTag;
    if (command.tag == T::Raise || command.tag == T::Quit) {
        const auto& act = command.tag == T::Raise ? actions_.raise : actions_.quit;
        if (act) act();
        return;
    }
    services::Player* player = services_.player.data();
    if (player) {
        switch (command.tag) {
            case T::Toggle: player->toggle_pause(); break;
            case T::Play:
                // The player is driven through a toggle here, so Play must check first: sent to a
                // player already playing, it would pause it. Pause has the mirrored check.
                if (!player->is_playing()) player->toggle_pause();
                break;
            case T::Pause:
                if (player->is_playing()) player->toggle_pause();
                break;
            case T::Next: player->next_track(); break;
            case T::Previous: player->previous_track(); break;
            case T::Stop: player->stop(); break;
            case T::SeekBy: player->seek_by(command.seconds); break;
            case T::SeekTo: player->seek_to(command.seconds); break;
            case T::Raise:
            case T::Quit: break;
        }
    }
    publish_now_playing();
}

// What the worker needs is copied here, the thumbnail store included, so it never reads the
// session's members. Local files use their cover art, other sources a stored thumbnail. If neither
// is found, an empty result is still sent back.
void MediaSession::fetch_now_playing_art(const MediaIdentity& identity, bool local) {
    std::optional<services::ThumbDb> store;
    if (!local && services_.thumbs) store = services_.thumbs->thumb_db();
    QPointer<MediaSession> self(this);
    QThreadPool::globalInstance()->start(
        [self, identity, local, store = std::move(store), folder = art_folder_] {
            std::optional<std::string> url;
            if (local) {
                if (auto cover = library::cover_art_result(identity.path))
                    url = write_now_playing_art(folder, identity.path, cover->bytes, cover->mime);
            } else if (store) {
                if (auto jpeg = services::thumb_for_path(*store, identity.path))
                    url = write_now_playing_art(folder, identity.path, *jpeg, "image/jpeg");
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, identity, url = std::move(url)]() mutable {
                    if (self) self->set_art_url(identity, std::move(url));
                },
                Qt::QueuedConnection);
        });
}

void MediaSession::set_art_url(const MediaIdentity& identity, std::optional<std::string> url) {
    // A result for a track that no longer plays is dropped.
    if (!same_identity(identity, published_identity_)) return;
    // The whole metadata goes out again with the art added, or without any art if the fetch found
    // none.
    art_url_ = std::move(url);
    (void)controls_->set_metadata(stored_metadata());
}

// The request is translated on the thread that calls the handler, and only the finished command
// crosses over. The handler may outlive the session: the guarded pointer is tested when the queued
// call runs, and the command is then dropped.
MprisService::Handler MediaSession::media_key_handler() {
    QPointer<MediaSession> self(this);
    return [self](const MediaEvent& event) {
        const auto command = media_event_to_command(event);
        if (!command) return;
        // The UI thread's event queue is the command queue: unbounded, in order.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, cmd = *command] {
                if (self) self->dispatch_media_command(cmd);
            },
            Qt::QueuedConnection);
    };
}

// Forgets what was published last, so neither the short path nor the comparison with the last
// track holds back a playing track's metadata.
void MediaSession::publish_whole_state() {
    published_identity_.reset();
    published_revision_.reset();
    seen_change_.reset();
    status_.set_dirty();
    publish_now_playing();
}

bool MediaSession::attach_media_keys() {
    if (!controls_->attach(media_key_handler())) return false;
    publish_whole_state();
    return true;
}

void MediaSession::probe_session_bus() {
    QPointer<MediaSession> self(this);
    // Connecting and registering wait on Qt's one bus thread, which a slow or
    // stuck session bus can hold for good: none of it runs on the UI thread,
    // nor on Qt's shared pool, and the quit waits for it only so long.
    services::spawn_bounded_job(
        "mpris-probe", kBusStartPatience,
        [self, controls = controls_, handler = media_key_handler()](std::stop_token) mutable {
            // Qt looks connections up by name, so each probe needs its own: the first uses
            // "zyv-mpris-probe-1". The counter is atomic because probes may overlap.
            static std::atomic<int> probes{0};
            const QString name = QStringLiteral("zyv-mpris-probe-%1").arg(++probes);
            QString error;
            bool ok = false;
            {
                // The inner scope drops this object before disconnectFromBus, since Qt keeps a
                // connection open while an object still refers to it. The error is read while the
                // connection exists.
                QDBusConnection bus =
                    QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
                ok = bus.isConnected();
                if (!ok) error = bus.lastError().message();
            }
            QDBusConnection::disconnectFromBus(name);
            // Attaching is tried only once the trial connection has worked. The job holds its own
            // reference to the controls, so they outlast a session deleted meanwhile.
            const bool attached = ok && controls->attach(std::move(handler));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, ok, attached, error] {
                    if (!self) return;
                    if (!ok) {
                        base::log_warn(kTarget, "media controls: no session bus, no media keys: {}",
                                       error.toStdString());
                        return;
                    }
                    if (attached) self->publish_whole_state();
                },
                Qt::QueuedConnection);
        });
}

MediaSession* start_media_session(const panel_api::PanelContext& services,
                                  MediaWindowActions actions, QObject* parent) {
    // The process id keeps the names of two running copies apart: process 4321 uses
    // "zyv.instance4321".
    auto controls =
        std::make_unique<MprisService>("zyv", "zyv.instance" + std::to_string(::getpid()));
    auto* session = new MediaSession(services, std::move(controls), core::data_dir() / "nowplaying",
                                     std::move(actions), parent);
    // Returns without waiting for the bus, so the caller gets a session whose media keys may start
    // working later or not at all.
    session->probe_session_bus();
    return session;
}

}  // namespace zyv::integrations::media_controls
