/*
 * Exports the MPRIS2 root and player interfaces to the session bus through QtDBus adaptors.
 * Capability flags and rates are answered with constants, while status, metadata and position are
 * read from the MprisServiceShared that MprisService fills. Requests run the other way: a slot
 * wraps its call in a MediaEvent and passes it to the handler stored in that shared object. No
 * adaptor calls the player itself.
 */
#pragma once
// The two MPRIS2 interfaces as exported: every property and method here is
// what peers see. They live on the service's bus thread.

#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace zyv::integrations::media_controls {

struct MprisServiceShared;

// Property and slot names are the names on the wire, so renaming one changes the D-Bus interface.
// The adaptor must be a child of the exported object before that object is registered.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ can_quit)
    Q_PROPERTY(bool CanRaise READ can_raise)
    Q_PROPERTY(bool HasTrackList READ has_track_list)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supported)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supported)

public:
    MprisRootAdaptor(QObject* parent, std::shared_ptr<MprisServiceShared> shared);
    bool can_quit() const { return true; }
    bool can_raise() const { return true; }
    bool has_track_list() const { return false; }
    QString identity() const;
    QStringList supported() const { return {}; }

public Q_SLOTS:
    void Raise();
    void Quit();

private:
    std::shared_ptr<MprisServiceShared> shared_;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playback_status)
    Q_PROPERTY(double Rate READ rate WRITE set_rate)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE set_volume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ yes)
    Q_PROPERTY(bool CanControl READ yes)

public:
    MprisPlayerAdaptor(QObject* parent, std::shared_ptr<MprisServiceShared> shared);
    QString playback_status() const;
    double rate() const { return 1.0; }
    // Discards the value: the minimum, maximum and current rate read 1.0, so no other rate is on
    // offer.
    void set_rate(double) {}
    QVariantMap metadata() const;
    double volume() const { return 1.0; }
    void set_volume(double);
    qlonglong position() const;
    bool yes() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);
    void OpenUri(const QString& uri);

Q_SIGNALS:
    // MprisService::set_playback sends this signal as a message it builds itself, so the name and
    // argument type here must match that message.
    void Seeked(qlonglong position);

private:
    std::shared_ptr<MprisServiceShared> shared_;
};

}  // namespace zyv::integrations::media_controls
