#include "services/selection/selection.h"

namespace zyv::services {

void Selection::selection_set(std::vector<TrackId> ids, std::uint64_t origin,
                              const QObject* publisher) {
    ids_ = std::move(ids);
    origin_ = origin;
    QObject::disconnect(publisher_link_);
    // Told after the current event: the panel that goes may still be a
    // listener of this selection while it is torn down.
    if (publisher && !ids_.empty())
        publisher_link_ = connect(publisher, &QObject::destroyed, this, [this, origin] {
            QMetaObject::invokeMethod(
                this,
                [this, origin] {
                    if (origin_ != origin || ids_.empty()) return;
                    ids_.clear();
                    Q_EMIT changed();
                },
                Qt::QueuedConnection);
        });
    Q_EMIT changed();
}

}  // namespace zyv::services
