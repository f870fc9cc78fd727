#pragma once
// A side dock: a strip along the left, bottom or right edge of a dock area
// with a tree of its own, opened and closed, resized by dragging its inner
// edge. Nothing in the program creates one; the area draws, searches and
// dumps them all the same. UI thread.

#include <QObject>

#include <memory>

#include "core/panel/dock_state.h"
#include "dock/tree/dock_item.h"

namespace zyv::dock {

/// A closed bottom dock keeps a strip this high.
inline constexpr float kClosedBottomDock = 29.0f;

class Dock final : public QObject {
    Q_OBJECT
public:
    static std::shared_ptr<Dock> create(core::DockPlacement placement, DockItem panel, float size,
                                        bool open, std::weak_ptr<DockArea> area);

    core::DockPlacement placement() const { return placement_; }
    const DockItem& panel() const { return panel_; }
    float size() const { return size_; }
    bool open() const { return open_; }
    bool resizing() const { return resizing_; }
    void set_resizing(bool on) { resizing_ = on; }
    /// Whether its tab groups may show a toggle button for it.
    bool collapsible() const { return collapsible_; }
    void set_collapsible(bool on) { collapsible_ = on; }

    core::dock::DockState dump() const;
    void remove_panel(const PanelPtr& panel) { panel_.remove_panel(panel); }
    void set_collapsed(bool collapsed) { panel_.set_collapsed(collapsed); }
    /// Opens or closes; the tree collapses or expands after the current update.
    void toggle_open();
    /// While resizing: the size the pointer (window pixels) asks for,
    /// clamped between 40 and what the area leaves.
    void resize(Point pointer);
    /// The room the dock takes in the area now: its size, nothing when a
    /// closed left or right dock, the strip when a closed bottom dock.
    float extent() const;

Q_SIGNALS:
    void redraw();

private:
    Dock(core::DockPlacement placement, DockItem panel, float size, bool open,
         std::weak_ptr<DockArea> area);

    core::DockPlacement placement_;
    DockItem panel_;
    float size_;
    bool open_;
    bool resizing_ = false;
    bool collapsible_ = true;
    std::weak_ptr<DockArea> area_;
};

}  // namespace zyv::dock
