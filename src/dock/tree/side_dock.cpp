/*
 * Runs one side dock: opening, resizing and the room it takes. The size is kept while closed, so
 * reopening brings the old one back and extent() alone reflects the state. Changes are announced
 * by the dock's own signal and by a redraw of the area, if it still exists.
 */
#include "dock/tree/side_dock.h"

#include <algorithm>

#include "dock/tree/dock_area.h"

namespace zyv::dock {

std::shared_ptr<Dock> Dock::create(core::DockPlacement placement, DockItem panel, float size,
                                   bool open, std::weak_ptr<DockArea> area) {
    return std::shared_ptr<Dock>(
        new Dock(placement, std::move(panel), size, open, std::move(area)));
}

Dock::Dock(core::DockPlacement placement, DockItem panel, float size, bool open,
           std::weak_ptr<DockArea> area)
    : placement_(placement),
      panel_(std::move(panel)),
      size_(size),
      open_(open),
      area_(std::move(area)) {}

core::dock::DockState Dock::dump() const {
    return core::dock::DockState{panel_.view()->dump_state(), placement_, size_, open_};
}

void Dock::toggle_open() {
    open_ = !open_;
    // The queued step reads open_ when it runs, so two toggles in one update both apply the final
    // state; Qt drops it if the dock is gone.
    QMetaObject::invokeMethod(
        this, [this] { panel_.set_collapsed(!open_); }, Qt::QueuedConnection);
    Q_EMIT redraw();
    if (auto area = area_.lock()) area->request_redraw();
}

void Dock::resize(Point pointer) {
    if (!resizing_) return;
    auto area = area_.lock();
    if (!area) return;
    const Rect b = area->bounds();
    const auto other_open_size = [&](core::DockPlacement side) {
        auto other = area->dock(side);
        return other && other.get() != this && other->open() ? other->size() : 0.0f;
    };
    float maximum = 0, wanted = size_;
    switch (placement_) {
        // In an area 1000 wide with the right dock open at 200, the left one may reach 1000 - 40 -
        // 200 = 760; a pointer 900 px in is held to that.
        case core::DockPlacement::left:
            maximum = b.width - kMinLength - other_open_size(core::DockPlacement::right);
            wanted = pointer.x - b.x;
            break;
        case core::DockPlacement::right:
            maximum = b.width - kMinLength - other_open_size(core::DockPlacement::left);
            wanted = b.x + b.width - pointer.x;
            break;
        case core::DockPlacement::bottom:
            maximum = b.height - kMinLength;
            wanted = b.y + b.height - pointer.y;
            break;
        case core::DockPlacement::center: return;
    }
    // With less room than the minimum the dock keeps the minimum.
    size_ = std::clamp(wanted, kMinLength, std::max(maximum, kMinLength));
    Q_EMIT redraw();
    area->request_redraw();
}

float Dock::extent() const {
    if (placement_ == core::DockPlacement::bottom) return open_ ? size_ : kClosedBottomDock;
    return open_ ? size_ : 0.0f;
}

}  // namespace zyv::dock
