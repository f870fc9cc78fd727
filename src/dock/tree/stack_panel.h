#pragma once
// The split: tab groups and nested splits side by side (horizontal) or one
// above the other (vertical), each child with a length along the axis kept
// by the split's ResizableState, with a seam between neighbours. A split
// that loses its last child leaves its parent; a root split stays, empty.
// UI thread.

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/store/live_settings.h"
#include "dock/geometry.h"
#include "dock/resizable/resizable_state.h"
#include "dock/tree/dock_container.h"

namespace zyv::dock {

class TabPanel;

class StackPanel final : public DockContainer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dock")
public:
    static std::shared_ptr<StackPanel> create(Axis axis, std::weak_ptr<DockArea> area);
    std::shared_ptr<StackPanel> self() const { return self_.lock(); }

    Axis axis() const { return axis_; }
    /// Only for a split that a tab group reuses for the other direction.
    void set_axis(Axis axis);
    const std::vector<PanelPtr>& stack_panel_children() const { return panels_; }
    ResizableState& state() const { return *state_; }
    std::shared_ptr<StackPanel> parent() const { return parent_.lock(); }
    void set_parent(std::weak_ptr<StackPanel> parent) { parent_ = std::move(parent); }
    core::SeamsSetting seam_override() const { return seam_override_; }
    void set_seam_override(core::SeamsSetting value);
    /// Whether seams are drawn: the split's own setting, else the global flag.
    bool seams_shown() const;

    void add_panel(PanelPtr panel, std::optional<float> size);
    /// Takes a tab group or a split (anything else is refused, unchanged).
    void insert_panel(PanelPtr panel, std::size_t index, std::optional<float> size);
    /// Inserts `panel` before or after the child at `index`, taking half of
    /// that child's length; as `insert_panel` without a size while the split
    /// is not laid out yet.
    void split_child(PanelPtr panel, std::size_t index, bool before);
    void remove_panel(const panel_api::PanelView& panel);
    void remove_self_if_empty();
    void replace_panel(const panel_api::PanelView& old, std::shared_ptr<StackPanel> stack);
    void move_panel(std::size_t from, std::size_t to);
    void move_panel_to_parent(std::size_t index);
    std::optional<std::size_t> index_of_panel(const panel_api::PanelView& panel) const;
    /// Empties the children and their sizes (a group reusing the split).
    void clear_children();
    /// At most one child, and the parent (when alive) a sole branch too.
    bool is_sole_branch() const;

    std::shared_ptr<TabPanel> left_top_tab_panel(bool parent_check) const;
    std::shared_ptr<TabPanel> right_top_tab_panel(bool parent_check) const;

    // ---- panel view
    std::string panel_name() const override { return "StackPanel"; }
    std::string panel_title() const override { return "StackPanel"; }
    panel_api::PanelSize min_size() const override;
    panel_api::PanelSize max_size() const override;
    void set_active(bool active) override;
    core::dock::PanelState dump_state() const override;

private:
    StackPanel(Axis axis, std::weak_ptr<DockArea> area);
    void adopt(const PanelPtr& child);

    std::weak_ptr<StackPanel> self_;
    Axis axis_;
    std::vector<PanelPtr> panels_;
    std::unique_ptr<ResizableState> state_;
    std::weak_ptr<StackPanel> parent_;
    core::SeamsSetting seam_override_ = core::SeamsSetting::inherit;
};

}  // namespace zyv::dock
