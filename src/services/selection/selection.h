#pragma once
// The shared track selection of one main window: the ids the panel that last
// published a selection set, in its order. Detail panels that follow the
// selection show its first track. UI thread only.

#include <QObject>

#include <cstdint>
#include <vector>

#include "services/player/player_types.h"

namespace zyv::services {

class Selection : public QObject {
    Q_OBJECT
public:
    explicit Selection(QObject* parent = nullptr) : QObject(parent) {}

    const std::vector<TrackId>& ids() const { return ids_; }
    /// The id of the panel that published the current ids; 0 before any.
    std::uint64_t origin() const { return origin_; }

    /// Replaces the selection with `ids`, published by the panel `origin`,
    /// and tells the observers. With the panel's object as `publisher`, the
    /// selection goes with it: once the panel is gone (closed), nothing on
    /// screen shows what is selected, so nothing may act on it (the menubar,
    /// rename, the status line); it goes after the event the panel went in.
    void selection_set(std::vector<TrackId> ids, std::uint64_t origin,
                       const QObject* publisher = nullptr);

Q_SIGNALS:
    void changed();

private:
    std::vector<TrackId> ids_;
    std::uint64_t origin_ = 0;
    QMetaObject::Connection publisher_link_;
};

}  // namespace zyv::services
