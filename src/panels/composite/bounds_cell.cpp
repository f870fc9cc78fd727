/*
 * Keeps the latest bounds under a lock and turns a pointer position into a clamped fraction,
 * working on one copied rectangle so that position and length belong together.
 */
#include "panels/composite/bounds_cell.h"

#include <algorithm>
#include <cmath>

namespace zyv::panels::composite {

void BoundsCell::record(CellRect rect) {
    std::lock_guard guard(lock_);
    rect_ = rect;
}

std::optional<CellRect> BoundsCell::read() const {
    std::lock_guard guard(lock_);
    return rect_;
}

void record_bounds(BoundsCell& cell, CellRect rect) {
    cell.record(rect);
}

std::optional<float> axis_fraction(const BoundsCell& cell, bool horizontal, CellPoint position) {
    const auto rect = cell.read();
    if (!rect) return std::nullopt;
    const float length = horizontal ? rect->width : rect->height;
    // A NaN length is no length either.
    if (!(length > 0)) return std::nullopt;
    // With x 10 and width 200, a pointer at 60 gives 0.25.
    const float offset = horizontal ? position.x - rect->x : position.y - rect->y;
    const float f = offset / length;
    // std::clamp would let NaN through.
    if (std::isnan(f)) return std::nullopt;
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace zyv::panels::composite
