#pragma once
// The drawer panel (kind "drawer"): a main panel filling the area and a
// drawer panel folded against one edge behind an 18 px handle. Resting on
// the handle, clicking it, or (when so set) a pick opens the drawer over
// the main panel, which dims; leaving an unpinned drawer that the handle
// opened folds it again. Open, pinned and held are run-time state only.
// UI thread.

#include "panels/composite/bounds_cell.h"
#include "panels/composite/container.h"
#include "panels/drawer/drawer_config.h"

namespace zyv::panels::drawer {

using composite::PanelPtr;

inline constexpr float kHandle = 18.0f;

enum class Pending : std::uint8_t { none, open, close };

/// The drawer layer's thickness: the handle (0 when hidden) while closed,
/// up to `reveal` of `length` (the panel's height or width) when fully
/// open at eased position `v`.
float drawer_thickness(float handle, float length, float reveal, float v);
/// The dim layer's alpha at eased position `v`, in 1/255 steps.
float drawer_dim_alpha(float dim, float v);

class DrawerPanel : public composite::ContainerPanel<DrawerConfig> {
    Q_OBJECT
    Q_PROPERTY(int edge READ edge_index NOTIFY drawn)
    Q_PROPERTY(bool hasDrawer READ has_drawer NOTIFY drawn)
    Q_PROPERTY(qreal thickness READ thickness NOTIFY drawn)
    Q_PROPERTY(qreal handleSize READ handle_size NOTIFY drawn)
    Q_PROPERTY(qreal dimAlpha READ dim_alpha NOTIFY drawn)
    Q_PROPERTY(bool bodyShown READ body_shown NOTIFY drawn)
    Q_PROPERTY(bool pinned READ pinned NOTIFY drawn)
    Q_PROPERTY(bool open READ is_open NOTIFY drawn)
    Q_PROPERTY(bool animating READ animating NOTIFY drawn)
    Q_PROPERTY(QString drawerTitle READ drawer_title NOTIFY drawn)
    Q_PROPERTY(int menuSlot READ menu_slot NOTIFY drawn)
    Q_PROPERTY(bool showControls READ show_controls NOTIFY drawn)
    Q_PROPERTY(bool covered READ covered NOTIFY drawn)
    Q_PROPERTY(int nestLevel READ nest_level NOTIFY drawn)
    Q_PROPERTY(QObject* menus READ menus CONSTANT)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    DrawerPanel(DrawerConfig config, composite::ContainerEnv env, std::vector<PanelPtr> children);
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    void set_active(bool active) override;

    int edge_index() const { return int(config().edge); }
    bool has_drawer() const { return bool(child_at(1)); }
    bool is_open() const { return open_; }
    bool pinned() const { return pinned_; }
    bool hover_opened() const { return hover_opened_; }
    bool held() const { return held_; }
    Pending pending() const { return pending_; }
    /// The eased position now: 0 closed .. 1 open.
    float eased() const;
    bool animating() const;
    qreal handle_size() const;
    qreal thickness() const;
    qreal dim_alpha() const;
    bool body_shown() const { return eased() > 0.001f; }
    QString drawer_title() const;
    int menu_slot() const;

    void set_drawer_child(std::size_t index, PanelPtr panel);
    void detach_child(std::size_t index);
    void set_drawer_open(bool open);
    void toggle_pinned();
    // The kind page's setters; a value that is not finite is ignored (it
    // could not be saved, and the whole record would be lost).
    void set_edge_index(float index);
    void set_trigger_index(float index);
    void set_scope_index(float index);
    void set_handle_shown(float on);
    void set_reveal_percent(float percent);
    void set_dim_percent(float percent);
    void handle_entered();
    void handle_pressed();
    /// A pointer move in window coordinates while the drawer is out.
    void pointer_moved(composite::CellPoint at);
    /// A selection changed in panel `origin`; `empty` when nothing is
    /// selected now.
    void selection_changed(std::uint64_t origin, bool empty);
    /// Applies a pending selection request, as each frame does first.
    void apply_pending();
    /// The drawer panel's own bounds in window coordinates.
    void record_size(composite::CellRect rect);
    /// The drawer layer's rectangle in window coordinates; none before the
    /// first layout.
    std::optional<composite::CellRect> layer_rect() const;

    // Container
    void remove_child(std::size_t index) override { detach_child(index); }
    void put_child(std::optional<std::size_t> index, PanelPtr panel) override;
    void bring_forward(std::size_t index) override;

    Q_INVOKABLE void tick();
    Q_INVOKABLE void handleEntered() { handle_entered(); }
    Q_INVOKABLE void handlePressed() { handle_pressed(); }
    Q_INVOKABLE void pointerMoved(qreal x, qreal y) { pointer_moved({float(x), float(y)}); }
    Q_INVOKABLE void recordSize(qreal x, qreal y, qreal w, qreal h) {
        record_size({float(x), float(y), float(w), float(h)});
    }
    Q_INVOKABLE void openMenu(const QString& which, int slot, qreal x, qreal y) {
        open_button_menu(which, slot, x, y);
    }
    Q_INVOKABLE void refreshFlags();

protected:
    void refresh_controls() override { Q_EMIT drawn(); }

Q_SIGNALS:
    void drawn();

private:
    void retarget(bool open);
    void tell_drawer_child();
    void redraw();
    /// Hides the buttons of the containers in the main layer while the
    /// drawer's body is out over them, and shows them again once it folds.
    void cover_main();

    bool open_ = false;
    composite::Instant anim_start_;
    float anim_value_ = 0;
    bool pinned_ = false;
    bool hover_opened_ = false;
    bool held_ = false;
    Pending pending_ = Pending::none;
    bool active_ = false;
    composite::BoundsCell size_;
};

}  // namespace zyv::panels::drawer
