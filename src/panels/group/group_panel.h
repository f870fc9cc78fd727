#pragma once
// The group panel (kind "group"): two or more slots side by side or
// stacked, each empty or holding a panel, with draggable dividers between
// them. The dividers are the configuration's `dividers`, so a dump always
// holds the live positions. UI thread.

#include <QVariantList>

#include <functional>

#include "panels/composite/bounds_cell.h"
#include "panels/composite/container.h"
#include "panels/group/group_config.h"

namespace zyv::panels::group {

using composite::PanelPtr;

/// The live split positions of a group of `slots` slots from its record:
/// the stored dividers when there is one per seam, `ratio` for two slots
/// without any, else even shares; then made non-decreasing within 0..1.
std::vector<float> normalised_dividers(const GroupConfig& config, std::size_t slots);
/// The divider a new slot adds: halfway between the last one and the end.
float added_divider(const std::vector<float>& dividers);
/// Divider `i` moved to `x`, kept 5 % from its neighbours and the ends.
float clamped_divider(const std::vector<float>& dividers, std::size_t i, float x);

/// The slots' lengths along the axis for `length` px shared out: each slot
/// starts at its basis and grows or shrinks alike (growing in equal parts,
/// shrinking in proportion to its basis) within its own minimum and
/// maximum, as flexible boxes do.
std::vector<float> flex_lengths(float length, const std::vector<float>& basis,
                                const std::vector<float>& mins, const std::vector<float>& maxes);

/// The divider line's thickness: the largest border width of the group's
/// frame (its theme's widths when set, else the frame defaults'), counting
/// only the edges the theme leaves on, clamped to 1..5 px.
float seam_thickness(const core::PanelTheme& theme, const core::Sides& default_border);

/// Where the keyboard focus goes when the group is focused: to the first
/// child, in slot order, whose focus handle `holds_focus` reports holding
/// the window's focus (that child's own handle), else to the group's `own`.
std::uint64_t focus_group_child(const std::vector<PanelPtr>& slots, std::uint64_t own,
                                const std::function<bool(std::uint64_t)>& holds_focus);

class GroupPanel : public composite::ContainerPanel<GroupConfig> {
    Q_OBJECT
    Q_PROPERTY(int slotCount READ slot_count NOTIFY drawn)
    Q_PROPERTY(bool stacked READ stacked NOTIFY drawn)
    /// Per slot its [start, end] along the axis, fractions of the length.
    Q_PROPERTY(QVariantList spans READ spans NOTIFY drawn)
    Q_PROPERTY(bool showControls READ show_controls NOTIFY drawn)
    Q_PROPERTY(bool covered READ covered NOTIFY drawn)
    Q_PROPERTY(int nestLevel READ nest_level NOTIFY drawn)
    Q_PROPERTY(bool resizable READ resizable NOTIFY drawn)
    Q_PROPERTY(bool seams READ seams NOTIFY drawn)
    Q_PROPERTY(qreal seamThickness READ seam_px NOTIFY drawn)
    Q_PROPERTY(QObject* menus READ menus CONSTANT)
public:
    GroupPanel(GroupConfig config, composite::ContainerEnv env, std::vector<PanelPtr> slots);
    std::shared_ptr<panel_api::PanelView> duplicate() const override { return nullptr; }
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    const std::vector<float>& dividers() const { return config().dividers; }
    bool stacked() const { return config().stacked; }
    int slot_count() const { return int(places().size()); }
    QVariantList spans() const;
    bool resizable() const;
    bool seams() const;
    qreal seam_px() const;
    const composite::BoundsCell& bounds() const { return bounds_; }
    bool dragging(std::size_t divider) const;

    void set_group_slot(std::size_t index, PanelPtr panel);
    void clear_slot(std::size_t index);
    bool replace_group_child(std::uint64_t child, PanelPtr panel);
    void add_group_slot();
    void remove_group_slot(std::size_t index);
    void set_group_divider(std::size_t index, float x);
    void toggle_group_stacked();
    void swap_first_slots();
    void move_slot_back(std::size_t index);
    void move_slot_forward(std::size_t index);

    // Container
    composite::MoveAxis move_axis() const override;
    void move_back(std::size_t index) override { move_slot_back(index); }
    void move_forward(std::size_t index) override { move_slot_forward(index); }
    void remove_child(std::size_t index) override { clear_slot(index); }
    void put_child(std::optional<std::size_t> index, PanelPtr panel) override;

    /// The group's bounds in window coordinates, recorded at every layout.
    /// The slots' lengths for `length` px (dividers taken out): their spans
    /// within their children's minimum and maximum sizes along the axis.
    Q_INVOKABLE QVariantList slotLengths(qreal length) const;
    Q_INVOKABLE void recordBounds(qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void pressDivider(int index);
    /// A pointer move anywhere in the window, in its coordinates.
    Q_INVOKABLE void pointerMoved(qreal x, qreal y, bool left_held);
    Q_INVOKABLE void openMenu(const QString& which, int slot, qreal x, qreal y) {
        open_button_menu(which, slot, x, y);
    }
    Q_INVOKABLE void removeSlot(int index) { remove_group_slot(std::size_t(index)); }
    /// Reads the design-mode and lock flags again after a window refresh.
    Q_INVOKABLE void refreshFlags();

protected:
    void refresh_controls() override { Q_EMIT drawn(); }

Q_SIGNALS:
    void drawn();

private:
    void redraw();
    bool replace_by_id(std::uint64_t child, PanelPtr panel) override {
        return replace_group_child(child, std::move(panel));
    }

    composite::BoundsCell bounds_;
    std::vector<bool> dragging_;
    bool flags_[3] = {};
};

}  // namespace zyv::panels::group
