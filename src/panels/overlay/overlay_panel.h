#pragma once
// The overlay panel (kinds "overlay" and "depth"): a base panel filling the
// area and an overlay panel shown over it in a framed box while revealed,
// the base dimmed underneath. Toggling (its menu, its design-mode button,
// Tab inside it) fades over 0.35 s, restarting from the other end. Whether
// it is revealed is saved. UI thread.

#include <algorithm>
#include <cmath>

#include "panels/composite/container.h"
#include "panels/overlay/overlay_config.h"

namespace zyv::panels::overlay {

using composite::PanelPtr;

/// The dim layer's alpha: `dim` clamped to 0..1, in 1/255 steps.
float overlay_dim_alpha(float dim);
/// Whether a Tab press with these modifiers toggles: none of Ctrl, Alt or
/// Super held (Shift does not matter).
bool tab_toggles(int qt_key, int qt_modifiers);

class OverlayPanel : public composite::ContainerPanel<OverlayConfig> {
    Q_OBJECT
    Q_PROPERTY(bool revealed READ revealed NOTIFY drawn)
    Q_PROPERTY(qreal shown READ shown NOTIFY drawn)
    Q_PROPERTY(bool animating READ animating NOTIFY drawn)
    Q_PROPERTY(qreal dimAlpha READ dim_alpha NOTIFY drawn)
    Q_PROPERTY(int menuSlot READ menu_slot NOTIFY drawn)
    Q_PROPERTY(bool showControls READ show_controls NOTIFY drawn)
    Q_PROPERTY(bool covered READ covered NOTIFY drawn)
    Q_PROPERTY(int nestLevel READ nest_level NOTIFY drawn)
    Q_PROPERTY(QObject* menus READ menus CONSTANT)
public:
    // What its settings window shows of the kind (the settings pages).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    OverlayPanel(OverlayConfig config, composite::ContainerEnv env, std::vector<PanelPtr> children);
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;
    void set_active(bool active) override;

    bool revealed() const { return config().revealed; }
    /// The fade's amount now: 0 hidden .. 1 shown.
    qreal shown() const;
    bool animating() const;
    qreal dim_alpha() const { return overlay_dim_alpha(config().dim); }
    /// The slot whose child the menu button offers: the one shown now, or
    /// -1 when it is empty.
    int menu_slot() const;

    void toggle_overlay();
    void set_overlay_slot(std::size_t index, PanelPtr panel);
    void detach_child(std::size_t index);
    /// Ignored unless finite: a value that cannot be saved would lose the
    /// whole record.
    void set_dim(float dim);
    /// A slider position: a whole percent of 0..100, stored as its fraction.
    void set_dim_percent(float percent) {
        set_dim(std::clamp(std::round(percent), 0.0f, 100.0f) / 100.0f);
    }

    // Container
    void remove_child(std::size_t index) override { detach_child(index); }
    void put_child(std::optional<std::size_t> index, PanelPtr panel) override;
    void bring_forward(std::size_t index) override {
        if (index == 1 && !revealed()) toggle_overlay();
    }

    Q_INVOKABLE void tick() { Q_EMIT drawn(); }
    Q_INVOKABLE void toggle() { toggle_overlay(); }
    /// A key press that reached the panel with the focus inside it: returns
    /// whether it was taken.
    Q_INVOKABLE bool keyPressed(int key, int modifiers);
    Q_INVOKABLE void openMenu(const QString& which, int slot, qreal x, qreal y) {
        open_button_menu(which, slot, x, y);
    }
    Q_INVOKABLE void refreshFlags();

protected:
    void refresh_controls() override { Q_EMIT drawn(); }

Q_SIGNALS:
    void drawn();

private:
    void redraw();

    composite::Instant anim_start_;
    bool active_ = false;
};

}  // namespace zyv::panels::overlay
