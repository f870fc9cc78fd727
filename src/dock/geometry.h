#pragma once
// Lengths, points and rectangles of the dock, in logical pixels (32-bit
// floats, as the saved records keep them).

#include <cfloat>
#include <cstdint>

#include "core/panel/dock_state.h"

namespace zyv::dock {

enum class Axis : std::uint8_t { horizontal, vertical };

/// The smallest length a split child takes unless its panel asks otherwise.
inline constexpr float kMinLength = 40.0f;
/// The largest finite float stands for "no upper limit".
inline constexpr float kNoLimit = FLT_MAX;

struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    /// Edges count as inside.
    bool contains(Point p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline float along(Axis axis, const Rect& r) {
    return axis == Axis::horizontal ? r.width : r.height;
}
inline float leading(Axis axis, const Rect& r) {
    return axis == Axis::horizontal ? r.x : r.y;
}
inline float along(Axis axis, Point p) {
    return axis == Axis::horizontal ? p.x : p.y;
}

inline Rect from_bounds(const core::dock::Bounds& b) {
    return {b.origin.x, b.origin.y, b.size.width, b.size.height};
}
inline core::dock::Bounds to_bounds(const Rect& r) {
    return {{r.x, r.y}, {r.width, r.height}};
}

}  // namespace zyv::dock
