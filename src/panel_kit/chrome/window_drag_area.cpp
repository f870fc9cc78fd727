/*
 * Keeps at most one pending press per thread, which a move turns into a drag or discards.
 */
#include "panel_kit/chrome/window_drag_area.h"

#include <cmath>
#include <optional>

namespace zyv::panel_kit {

namespace {

struct DragRecord {
    std::uint64_t window = 0;
    QPointF point;
};

thread_local std::optional<DragRecord> record;

}  // namespace

void window_drag_press(std::uint64_t window, QPointF point) {
    record = DragRecord{window, point};
}

bool window_drag_move(std::uint64_t window, QPointF point, bool left_held) {
    if (!record || record->window != window || !left_held) {
        // Forgetting the press here means that coming back with the button held cannot resume it.
        record.reset();
        return false;
    }
    const QPointF d = point - record->point;
    // An offset of (5, 5) is still a click; (6, 0) starts the drag.
    if (std::abs(d.x()) < kWindowDragThreshold && std::abs(d.y()) < kWindowDragThreshold)
        return false;
    record.reset();
    return true;
}

void window_drag_release() {
    record.reset();
}

}  // namespace zyv::panel_kit
