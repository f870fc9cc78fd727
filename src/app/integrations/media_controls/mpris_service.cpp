/*
 * Keeps a copy of the playback state for desktop peers and carries their requests back to the
 * program. The setters write into MprisServiceShared and then, once attached, send a change
 * signal; adaptor getters on the bus thread read the same object, so a read never waits for the UI
 * thread. Requests pass from an adaptor slot through `hand` to the handler given to `attach`.
 * Values set before attaching are stored without being announced, so the caller has to send the
 * state again afterwards.
 */
#include "app/integrations/media_controls/mpris_service.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

#include <atomic>
#include <cmath>
#include <mutex>

#include "app/integrations/bus_name.h"
#include "app/integrations/media_controls/mpris_adaptors.h"

namespace zyv::integrations::media_controls {

namespace {
constexpr auto kPath = "/org/mpris/MediaPlayer2";
constexpr auto kPlayerInterface = "org.mpris.MediaPlayer2.Player";

// Converts to the microseconds MPRIS uses: 1.5 becomes 1500000, while NaN, infinities, zero and
// negatives become 0. The cap is tested before multiplying, because rounding a product outside the
// 64-bit range gives no defined result.
qlonglong micros(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    // Far beyond anything played; kept inside the 64-bit range.
    return seconds >= 9.0e12 ? qlonglong(9.0e18) : qlonglong(std::llround(seconds * 1e6));
}

QString status_text(MediaState state) {
    switch (state) {
        case MediaState::Playing: return QStringLiteral("Playing");
        case MediaState::Paused: return QStringLiteral("Paused");
        case MediaState::Nothing: break;
    }
    return QStringLiteral("Stopped");
}

QVariantMap metadata_map(const MediaMetadata& m) {
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath("/")));
    // A length of zero, below zero or NaN fails this test and leaves the key out, so peers see an
    // unknown length rather than a false one. `set_metadata` applies the same test to `length_us`.
    if (m.length && *m.length > 0)
        map.insert(QStringLiteral("mpris:length"), QVariant::fromValue(micros(*m.length)));
    if (m.art_url) map.insert(QStringLiteral("mpris:artUrl"), QString::fromStdString(*m.art_url));
    if (m.title) map.insert(QStringLiteral("xesam:title"), QString::fromStdString(*m.title));
    // MPRIS defines the artist as a list of strings, hence the one-element list.
    if (m.artist)
        map.insert(QStringLiteral("xesam:artist"), QStringList{QString::fromStdString(*m.artist)});
    if (m.album) map.insert(QStringLiteral("xesam:album"), QString::fromStdString(*m.album));
    return map;
}

// Numbers the connections so that two services in one process get different Qt connection names,
// starting with "zyv-mpris-1". Sharing a name would make them share a connection.
std::atomic<int> g_connections{0};
}  // namespace

// State shared by the service and both adaptors, each holding a reference. The three strings are
// set in the constructor and not changed later, so they are read without the lock. The position is
// a lone atomic because it is updated far more often than the rest.
struct MprisServiceShared {
    QString identity;
    QString bus_name;
    QString connection_name;
    std::atomic<qlonglong> position_us{0};

    mutable std::mutex mutex;  // guards the rest
    MprisService::Handler handler;
    // Starts as a map with just the track id, so a peer that reads before the first publish still
    // gets valid metadata.
    QVariantMap metadata = metadata_map({});
    std::optional<qlonglong> length_us;
    MediaState state = MediaState::Nothing;
    bool attached = false;

    // Copies the handler under the lock and calls it after releasing it, so a handler may call
    // back into the service without deadlocking on this non-recursive mutex. An empty handler
    // drops the event.
    void hand(const MediaEvent& event) const {
        MprisService::Handler h;
        {
            std::lock_guard lock(mutex);
            h = handler;
        }
        if (h) h(event);
    }
};

MprisRootAdaptor::MprisRootAdaptor(QObject* parent, std::shared_ptr<MprisServiceShared> shared)
    : QDBusAbstractAdaptor(parent), shared_(std::move(shared)) {}

QString MprisRootAdaptor::identity() const {
    return shared_->identity;
}
void MprisRootAdaptor::Raise() {
    shared_->hand(MediaEvent{MediaEventKind::Raise});
}
void MprisRootAdaptor::Quit() {
    shared_->hand(MediaEvent{MediaEventKind::Quit});
}

MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* parent, std::shared_ptr<MprisServiceShared> shared)
    : QDBusAbstractAdaptor(parent), shared_(std::move(shared)) {}

QString MprisPlayerAdaptor::playback_status() const {
    std::lock_guard lock(shared_->mutex);
    return status_text(shared_->state);
}

QVariantMap MprisPlayerAdaptor::metadata() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->metadata;
}

qlonglong MprisPlayerAdaptor::position() const {
    return shared_->position_us.load(std::memory_order_relaxed);
}

void MprisPlayerAdaptor::set_volume(double) {
    shared_->hand(MediaEvent{MediaEventKind::Volume});
}
void MprisPlayerAdaptor::Next() {
    shared_->hand(MediaEvent{MediaEventKind::Next});
}
void MprisPlayerAdaptor::Previous() {
    shared_->hand(MediaEvent{MediaEventKind::Previous});
}
void MprisPlayerAdaptor::Pause() {
    shared_->hand(MediaEvent{MediaEventKind::Pause});
}
void MprisPlayerAdaptor::PlayPause() {
    shared_->hand(MediaEvent{MediaEventKind::PlayPause});
}
void MprisPlayerAdaptor::Stop() {
    shared_->hand(MediaEvent{MediaEventKind::Stop});
}
void MprisPlayerAdaptor::Play() {
    shared_->hand(MediaEvent{MediaEventKind::Play});
}
void MprisPlayerAdaptor::Seek(qlonglong offset) {
    shared_->hand(MediaEvent{MediaEventKind::Seek, offset});
}
// The end itself is accepted: with a length of 180 s, 180000000 passes and 180000001 is dropped.
// With no known length only negative positions are refused.
void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath&, qlonglong position) {
    // A position before the start or past the known end is no request.
    {
        // The lock must end with this block, since `hand` takes the same mutex.
        std::lock_guard lock(shared_->mutex);
        if (position < 0 || (shared_->length_us && position > *shared_->length_us)) return;
    }
    shared_->hand(MediaEvent{MediaEventKind::SetPosition, position});
}
void MprisPlayerAdaptor::OpenUri(const QString&) {
    shared_->hand(MediaEvent{MediaEventKind::OpenUri});
}

// The served object and the thread it answers on.
struct MprisService::Served {
    QThread thread;
    QObject* object = nullptr;
};

MprisService::MprisService(std::string identity, std::string suffix)
    : shared_(std::make_shared<MprisServiceShared>()) {
    shared_->identity = QString::fromStdString(identity);
    shared_->bus_name = QStringLiteral("org.mpris.MediaPlayer2.") + QString::fromStdString(suffix);
    shared_->connection_name = QStringLiteral("zyv-mpris-%1").arg(g_connections.fetch_add(1) + 1);
}

// Must not run on the bus thread, which it blocks on and then joins. Clearing the handler first
// turns requests that arrive during teardown into no-ops.
MprisService::~MprisService() {
    if (!served_) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->attached = false;
        shared_->handler = nullptr;
    }
    QDBusConnection bus(shared_->connection_name);
    release_bus_name(bus, shared_->bus_name);
    bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(shared_->connection_name);
    QObject* object = served_->object;
    // Deletes the object and its adaptors on the thread they live on, after any slot already
    // running there has returned. The event loop has to be running for this blocking call to
    // finish, so `quit` comes after it.
    QMetaObject::invokeMethod(
        object, [object] { delete object; }, Qt::BlockingQueuedConnection);
    served_->thread.quit();
    served_->thread.wait();
}

// A second call does not retry; it reports how the first one ended, unless that one failed to
// connect, in which case nothing was kept and a new attempt is made.
bool MprisService::attach(Handler handler) {
    if (served_) return attached();
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, shared_->connection_name);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(shared_->connection_name);
        return false;
    }
    auto served = std::make_unique<Served>();
    served->thread.setObjectName(QStringLiteral("zyv-mpris"));
    served->object = new QObject;
    new MprisRootAdaptor(served->object, shared_);
    new MprisPlayerAdaptor(served->object, shared_);
    // The adaptors are children of the object and move with it. QtDBus delivers calls on the
    // object's thread, so the move comes before registration.
    served->object->moveToThread(&served->thread);
    served->thread.start();
    {
        // The handler is in place before the object becomes reachable, so the first request is not
        // lost.
        std::lock_guard lock(shared_->mutex);
        shared_->handler = std::move(handler);
    }
    // The object is registered before the name is taken, so a peer that reacts to the name finds
    // something to talk to. If the object fails, the name is not requested.
    const bool ok = bus.registerObject(kPath, served->object, QDBusConnection::ExportAdaptors) &&
                    bus.registerService(shared_->bus_name);
    // Kept even on failure: the thread is already running, and the destructor needs `served_` to
    // stop it.
    served_ = std::move(served);
    if (!ok) return false;
    std::lock_guard lock(shared_->mutex);
    shared_->attached = true;
    return true;
}

bool MprisService::attached() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->attached;
}

namespace {
// Builds PropertiesChanged by hand, with the new values included and the list of invalidated
// properties empty, so peers need not read them again.
void announce(const QString& connection, const QVariantMap& changed) {
    auto signal =
        QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    signal << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    QDBusConnection(connection).send(signal);
}
}  // namespace

bool MprisService::set_metadata(const MediaMetadata& metadata) {
    QVariantMap map = metadata_map(metadata);
    bool attached_now = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->metadata = map;
        shared_->length_us.reset();
        if (metadata.length && *metadata.length > 0) shared_->length_us = micros(*metadata.length);
        // Read under the same lock as the store, but the signal goes out after the lock is
        // released, so sending never holds up a peer's read.
        attached_now = shared_->attached;
    }
    if (!attached_now) return false;
    announce(shared_->connection_name, {{QStringLiteral("Metadata"), map}});
    return true;
}

// Stores the position before the state. Position changes are not part of PropertiesChanged; peers
// advance the position themselves and rely on Seeked to correct it after a jump.
bool MprisService::set_playback(MediaState state, double position, bool seeked) {
    set_current_position(state == MediaState::Nothing ? 0 : position);
    bool attached_now = false;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->state = state;
        attached_now = shared_->attached;
    }
    if (!attached_now) return false;
    announce(shared_->connection_name, {{QStringLiteral("PlaybackStatus"), status_text(state)}});
    if (seeked) {
        auto signal = QDBusMessage::createSignal(kPath, QString::fromLatin1(kPlayerInterface),
                                                 QStringLiteral("Seeked"));
        signal << micros(position);
        QDBusConnection(shared_->connection_name).send(signal);
    }
    return true;
}

// Relaxed order is enough because no other data is published through this value.
void MprisService::set_current_position(double seconds) noexcept {
    shared_->position_us.store(micros(seconds), std::memory_order_relaxed);
}

std::string MprisService::unique_name() const {
    if (!attached()) return {};
    return QDBusConnection(shared_->connection_name).baseService().toStdString();
}

std::string MprisService::bus_name() const {
    return shared_->bus_name.toStdString();
}

}  // namespace zyv::integrations::media_controls

// The adaptors are declared in a header of their own without a source beside it.
#include "moc_mpris_adaptors.cpp"
