#pragma once
// The root of one window's panel arrangement: the centre tree, up to three
// side docks, the zoomed group, the panel being carried with the mouse, and
// the window's panel context, through which the registry's factories build
// panels for this window. Containers hold it weakly. It answers its
// containers' events after the current update and passes layout changes on
// to its listeners (the workspace saves the layout on them). UI thread.

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "dock/tree/dock_item.h"
#include "dock/tree/tab_panel.h"
#include "panel_api/panel/panel_context.h"

namespace zyv::dock {

class Dock;
class StackPanel;

/// A panel being carried across the window.
struct MiddleDrag {
    PanelPtr panel;
    std::weak_ptr<TabPanel> source;
    Point position;
    MouseButton button = MouseButton::middle;
};

/// The edge bands of a carry are 20 px deep.
inline constexpr float kCarryBand = 20.0f;

class DockArea final : public QObject {
    Q_OBJECT
public:
    /// A new area: an empty horizontal split as centre, no docks, no zoom.
    static std::shared_ptr<DockArea> create(std::string id, std::optional<std::uint64_t> version,
                                            panel_api::PanelContext context = {},
                                            panel_api::WindowId window = panel_api::kNoWindow);
    std::shared_ptr<DockArea> self() const { return self_.lock(); }
    std::weak_ptr<DockArea> handle() const { return self_; }

    const std::string& id() const { return id_; }
    std::optional<std::uint64_t> version() const { return version_; }
    const panel_api::PanelContext& context() const { return context_; }
    panel_api::WindowId window() const { return window_; }
    void set_window(panel_api::WindowId window) { window_ = window; }
    /// The workspace whose window shows this area, handed to the factories
    /// of the kinds that act on their window; null outside one.
    QObject* host() const { return host_; }
    void set_host(QObject* host) { host_ = host; }

    const DockItem& center() const { return center_; }
    void set_center(DockItem item);
    std::shared_ptr<Dock> dock(core::DockPlacement placement) const;
    /// Side docks: nothing in the program creates one; tests attach them.
    void set_dock(core::DockPlacement placement, std::shared_ptr<Dock> dock);

    void remove_panel(const PanelPtr& panel, core::DockPlacement placement);
    void remove_panel_everywhere(const PanelPtr& panel);
    /// The first tab group holding a panel of that kind (exact bytes), with
    /// the panel: the centre first, then the left, bottom and right docks.
    std::optional<std::pair<std::shared_ptr<TabPanel>, PanelPtr>> find_panel(
        std::string_view kind_name) const;
    bool activate_panel(std::string_view kind_name);
    bool accepts_drag_at(Point point) const;

    // ---- zoom
    PanelPtr zoom_view() const { return zoom_view_; }
    void toggle_zoom();
    bool zoom_out();
    void clear_zoom();
    std::shared_ptr<TabPanel> last_tab_group() const { return last_tab_group_.lock(); }
    void set_last_tab_group(std::weak_ptr<TabPanel> group) { last_tab_group_ = std::move(group); }

    // ---- dock toggle buttons
    /// The ids of the groups carrying the left, right and bottom toggles.
    const std::array<std::optional<std::uint64_t>, 3>& toggle_button_panels() const {
        return toggle_button_panels_;
    }
    void recompute_toggle_buttons();
    bool toggle_button_visible() const { return toggle_button_visible_; }
    bool locked() const { return locked_; }
    bool force_tab_bars() const { return force_tab_bars_; }
    void set_force_tab_bars(bool on) { force_tab_bars_ = on; }

    const Rect& bounds() const { return bounds_; }
    void set_bounds(const Rect& r) { bounds_ = r; }

    // ---- carrying a panel
    const std::optional<MiddleDrag>& middle_drag() const { return middle_drag_; }
    void begin_middle_drag(MiddleDrag drag);
    std::optional<MiddleDrag> take_middle_drag(MouseButton button);
    /// Ends a carry with no change to the layout (Escape); false when none ran.
    bool cancel_middle_drag();
    /// A pointer move while carrying; `held` is the buttons now pressed.
    void carry_move(Point position, std::optional<MouseButton> held);
    /// A release of `button` over the area outside any group's content.
    void carry_release(Point position, MouseButton button);
    /// Which edge band a window y lies in: -1 top, 1 bottom, 0 neither.
    int carry_band(float y) const;

    /// Lets every container of this area deliver its events here.
    void subscribe(const std::shared_ptr<DockContainer>& container);
    /// A panel that holds panels of its own (a group, slide, drawer or
    /// overlay) changed what it holds: answered as the dock's own layout
    /// changes are, after the current update and once for the update.
    void note_layout_changed();
    /// A panel's own configuration changed; the arrangement did not, so
    /// nothing is drawn again, but the layout is to be saved.
    void note_panel_edited() { Q_EMIT panel_edited(); }
    /// Asks the window to draw the area again.
    void request_redraw() { Q_EMIT redraw(); }
    /// Asks the window to focus the item of that panel (or group).
    void request_focus(std::uint64_t handle) { Q_EMIT focus_requested(handle); }

Q_SIGNALS:
    /// The arrangement changed and is to be saved.
    void layout_changed();
    /// A panel's configuration changed and is to be saved (see
    /// note_panel_edited); a burst of edits raises it once per edit.
    void panel_edited();
    void redraw();
    void focus_requested(quint64 handle);

private:
    DockArea(std::string id, std::optional<std::uint64_t> version, panel_api::PanelContext context,
             panel_api::WindowId window);
    void on_event(const std::weak_ptr<DockContainer>& from, PanelEvent event);

    std::weak_ptr<DockArea> self_;
    std::string id_;
    std::optional<std::uint64_t> version_;
    panel_api::PanelContext context_;
    panel_api::WindowId window_;
    QPointer<QObject> host_;
    DockItem center_;
    std::array<std::shared_ptr<Dock>, 3> docks_;  // left, bottom, right
    PanelPtr zoom_view_;
    std::weak_ptr<TabPanel> last_tab_group_;
    std::array<std::optional<std::uint64_t>, 3> toggle_button_panels_;
    Rect bounds_;
    std::optional<MiddleDrag> middle_drag_;
    bool toggle_button_visible_ = true;
    bool locked_ = false;
    bool force_tab_bars_ = false;
    // Counts the layout changes raised; only the latest one's answer runs.
    std::uint64_t layout_changes_raised_ = 0;
};

}  // namespace zyv::dock
