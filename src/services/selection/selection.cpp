#include "services/selection/selection.h"

namespace zyv::services {

void Selection::selection_set(std::vector<TrackId> ids, std::uint64_t origin,
                              const QObject* publisher) {
    ids_ = std::move(ids);
    origin_ = origin;
    QObject::disconnect(publisher_link_);
    if (publisher && !ids_.empty())
        publisher_link_ = connect(publisher, &QObject::destroyed, this, [this, origin] {
            if (origin_ != origin || ids_.empty()) return;
            ids_.clear();
            Q_EMIT changed();
        });
    Q_EMIT changed();
}

}  // namespace zyv::services
