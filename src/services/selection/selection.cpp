#include "services/selection/selection.h"

namespace zyv::services {

void Selection::selection_set(std::vector<TrackId> ids, std::uint64_t origin) {
    ids_ = std::move(ids);
    origin_ = origin;
    Q_EMIT changed();
}

}  // namespace zyv::services
