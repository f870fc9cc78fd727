#pragma once
// What the dock's own containers (tab groups, splits, tiles) share: a weak
// handle to the dock area they live in and the three panel events they raise
// towards it. Leaf panels raise none. UI thread.

#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <memory>

#include "panel_api/panel/panel_view.h"

namespace zyv::dock {

class DockArea;
using PanelPtr = std::shared_ptr<panel_api::PanelView>;

enum class PanelEvent : std::uint8_t { zoom_in = 0, zoom_out = 1, layout_changed = 2 };

class DockContainer : public panel_api::PanelView {
    Q_OBJECT
public:
    explicit DockContainer(std::weak_ptr<DockArea> area) : area_(std::move(area)) {}

    const std::weak_ptr<DockArea>& dock_area() const { return area_; }

Q_SIGNALS:
    /// Raised towards the dock area, which answers after the current update.
    void panel_event(zyv::dock::PanelEvent event);

protected:
    void emit_event(PanelEvent event) { Q_EMIT panel_event(event); }
    void emit_layout_changed() { emit_event(PanelEvent::layout_changed); }
    /// Asks to be drawn again (and the area that draws it).
    void notify();
    /// Runs `step` after the current update, unless this container has gone.
    void defer(std::function<void()> step);

private:
    std::weak_ptr<DockArea> area_;
};

}  // namespace zyv::dock
