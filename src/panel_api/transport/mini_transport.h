#pragma once
// The small row of playback buttons some windows carry: back 15 s, play or
// pause, forward 15 s, and in the four-button form a start at a random
// track ahead of them. `MiniTransport` in QML. UI thread.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include "services/player/player.h"

namespace zyv::panel_api {

/// The icon of the play/pause button.
const char* play_pause_icon(bool playing);

class MiniTransport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* player READ player_object WRITE set_player NOTIFY changed)
    Q_PROPERTY(QString playIcon READ play_icon NOTIFY changed)

public:
    explicit MiniTransport(QObject* parent = nullptr) : QObject(parent) {}

    QObject* player_object() const { return player_.data(); }
    void set_player(QObject* player);
    QString play_icon() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void forward();
    Q_INVOKABLE void random();

Q_SIGNALS:
    void changed();

private:
    QPointer<services::Player> player_;
    QMetaObject::Connection follow_;
};

}  // namespace zyv::panel_api
