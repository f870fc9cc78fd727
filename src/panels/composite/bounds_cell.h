#pragma once
// A cell shared between a container's layout and its pointer handlers: the
// layout records the container's bounds, a handler later turns a pointer
// position into a fraction of the container's length. The lock only keeps
// a layout and a handler of the same frame apart; it is never held across
// a call.

#include <memory>
#include <mutex>
#include <optional>

namespace zyv::panels::composite {

struct CellRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct CellPoint {
    float x = 0;
    float y = 0;
};

class BoundsCell {
public:
    void record(CellRect rect);
    std::optional<CellRect> read() const;

private:
    mutable std::mutex lock_;
    std::optional<CellRect> rect_;
};
using SharedBoundsCell = std::shared_ptr<BoundsCell>;

void record_bounds(BoundsCell& cell, CellRect rect);
/// The pointer's offset along the width (`horizontal`) or height as a
/// fraction 0..1 of that length; none before any bounds were recorded or
/// while that length is 0 or less.
std::optional<float> axis_fraction(const BoundsCell& cell, bool horizontal, CellPoint position);

}  // namespace zyv::panels::composite
