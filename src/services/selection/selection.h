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
    /// and tells the observers.
    void selection_set(std::vector<TrackId> ids, std::uint64_t origin);

Q_SIGNALS:
    void changed();

private:
    std::vector<TrackId> ids_;
    std::uint64_t origin_ = 0;
};

}  // namespace zyv::services
