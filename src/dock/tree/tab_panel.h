#pragma once
// The tab group: an ordered list of panels of which one is shown, with the
// tab bar to switch between them. The only container that holds leaf
// panels. It answers the moves of its tabs, drops of dragged tabs (into the
// group or split off into a new group beside it), zoom, collapse and the
// dock actions of the focused group. UI thread.

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "dock/geometry.h"
#include "dock/tree/dock_container.h"
#include "panel_api/panel/tab_hosts.h"

namespace zyv::dock {

class StackPanel;
class TabPanel;

/// The menu of a panel that takes its own right presses, so that it shows
/// what its host would: as a tab of a dock group, the group's menu (the
/// kind's entries, the shared ones, the zoom entry); inside a container, its
/// entries and the panel section, as the container gives its children; in a
/// pop-out window, the shared entries acting on that window.
panel_api::Menu own_popup_menu(panel_api::PanelView& panel);

enum class Placement : std::uint8_t { Top, Bottom, Left, Right };
Axis axis_of(Placement placement);
/// Top and Left put the new group before the old one.
bool goes_before(Placement placement);

enum class MouseButton : std::uint8_t { left, middle, right };

/// A tab being dragged: the panel and the group it comes from.
struct DragPanel {
    PanelPtr panel;
    std::shared_ptr<TabPanel> tab_panel;
};

/// A press on a panel that becomes a carry once it moves more than 2 px.
struct PendingPress {
    PanelPtr panel;
    Point position;
    MouseButton button = MouseButton::left;
};

/// The drop zone of a pointer over a group's content: top and bottom bands
/// of at most 64 px, the centre square (none: into the group), else the
/// left or right half. None outside `bounds` or for an empty rectangle.
std::optional<Placement> drop_placement(const Rect& bounds, Point pointer);

class TabPanel final : public DockContainer, public panel_api::TabHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dock")
public:
    /// A new empty group in `area`, listed among its window's tab hosts.
    static std::shared_ptr<TabPanel> create(std::weak_ptr<DockArea> area);
    std::shared_ptr<TabPanel> self() const { return self_.lock(); }

    // ---- state
    const std::vector<PanelPtr>& panels() const { return panels_; }
    std::size_t active_ix() const { return active_ix_; }
    PanelPtr active_panel() const;
    std::vector<std::size_t> visible_indices() const;
    std::shared_ptr<StackPanel> stack_panel() const { return stack_panel_.lock(); }
    void set_stack_panel(std::weak_ptr<StackPanel> stack) { stack_panel_ = std::move(stack); }
    bool holds(const panel_api::PanelView& panel) const;
    bool is_locked() const;
    bool tabs_draggable() const;
    bool zoomed() const { return zoomed_; }
    bool collapsed() const { return collapsed_; }
    bool in_tiles() const { return in_tiles_; }
    bool group_closable() const { return closable_; }
    void set_group_closable(bool on) { closable_ = on; }
    const Rect& content_bounds() const { return content_bounds_; }
    void set_content_bounds(const Rect& r) { content_bounds_ = r; }
    /// The whole group's rectangle as last laid out (window pixels).
    const Rect& painted_bounds() const { return painted_bounds_; }
    void set_painted_bounds(const Rect& r) { painted_bounds_ = r; }
    std::optional<Placement> will_split_placement() const { return will_split_placement_; }
    void set_will_split_placement(std::optional<Placement> p) { will_split_placement_ = p; }
    const std::optional<PendingPress>& pending_press() const { return pending_press_; }
    void set_pending_press(std::optional<PendingPress> press) { pending_press_ = std::move(press); }
    /// The tab the bar scrolls into view next (set on activation).
    std::optional<std::size_t> take_scroll_request();

    // ---- list operations
    void add_panel(PanelPtr panel) { add_panel_with_active(std::move(panel), true); }
    void add_panel_with_active(PanelPtr panel, bool active);
    void insert_panel_at(PanelPtr panel, std::size_t index);
    void detach_panel(const PanelPtr& panel);
    void remove_panel(const PanelPtr& panel);
    void remove_self_if_empty();
    void set_active_ix(std::size_t index);
    bool activate_panel(const PanelPtr& panel);
    void move_panel(std::size_t from, std::size_t to);
    void move_panel_to_new_group(std::size_t index);
    void cycle_tab(int delta);
    void close_active_panel();
    void open_active_panel_settings();
    /// Whether a middle click may close this panel (the group's close rule).
    bool may_close(const panel_api::PanelView& panel) const;
    /// The middle-click close: the panel leaves and the group tidies up.
    void close_panel(const PanelPtr& panel);
    void toggle_zoom();
    void zoom_out();
    void set_collapsed(bool collapsed);
    void set_in_tiles() { in_tiles_ = true; }

    // ---- drops
    void on_drop(const DragPanel& drag, std::optional<std::size_t> index, bool active);
    /// A drop on the empty end of the tab bar.
    void on_drop_empty_space(const DragPanel& drag);
    /// A release over the content that may end the area's carry here.
    void on_middle_drop(Point pointer, MouseButton button);
    void split_panel(const PanelPtr& panel, Placement placement, std::optional<float> size);

    /// The menu of a panel of this group: the panel's own entries, then the
    /// zoom entry when the group can be zoomed from the menu.
    panel_api::Menu popup_menu_for(const PanelPtr& panel) const;
    /// The zoom entry, when the group can be zoomed from the menu.
    panel_api::Menu host_entries(panel_api::Menu menu) const override;

    // ---- panel view
    std::string panel_name() const override { return "TabPanel"; }
    std::string panel_title() const override;
    bool closable() const override;
    std::optional<std::uint8_t> zoom_setting() const override;
    bool visible() const override;
    panel_api::PanelSize min_size() const override;
    panel_api::PanelSize max_size() const override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    std::optional<std::vector<panel_api::MenuEntry>> toolbar_buttons() const override;
    std::uint64_t focus_handle() const override;
    bool content_padding() const override;
    core::dock::PanelState dump_state() const override;

    // ---- the framework's tab host
    void add_panel(std::shared_ptr<panel_api::PanelView> panel, bool activate) override {
        add_panel_with_active(std::move(panel), activate);
    }
    void remove_panel(const panel_api::PanelView& panel) override;
    bool is_visible() const override { return visible(); }
    std::vector<std::uint64_t> panel_ids() const override {
        std::vector<std::uint64_t> ids;
        ids.reserve(panels_.size());
        for (const auto& p : panels_) ids.push_back(p->panel_id());
        return ids;
    }
    panel_api::PanelContext host_context() const override;
    panel_api::WindowId host_window() const override;
    void note_panel_edited() override;
    std::shared_ptr<panel_api::PanelView> copy_panel(
        const panel_api::PanelView& panel) const override;

private:
    explicit TabPanel(std::weak_ptr<DockArea> area);
    void focus(std::uint64_t handle);
    void watch_panel(const PanelPtr& panel);
    void take_zoom_out();

    std::weak_ptr<TabPanel> self_;
    std::vector<PanelPtr> panels_;
    std::size_t active_ix_ = 0;
    std::weak_ptr<StackPanel> stack_panel_;
    Rect content_bounds_;
    Rect painted_bounds_;
    bool closable_ = true;
    bool zoomed_ = false;
    bool collapsed_ = false;
    bool in_tiles_ = false;
    std::optional<Placement> will_split_placement_;
    std::optional<PendingPress> pending_press_;
    std::optional<std::size_t> scroll_request_;
    std::unordered_map<std::uint64_t, panel_api::PanelWatch> watches_;
};

}  // namespace zyv::dock
