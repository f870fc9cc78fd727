/*
 * Holds a base child in slot 0 and an overlay child in slot 1, and switches the overlay on and
 * off. The saved revealed flag gives the target state, while anim_start_ marks when the fade
 * began; shown and animating are derived from these and the clock at each read. Toggling, slot
 * changes and dimming announce themselves through drawn, and the first two also through changed.
 */
#include "panels/overlay/overlay_panel.h"

#include <Qt>

#include <algorithm>
#include <cmath>

#include "i18n/messages.h"

namespace zyv::panels::overlay {

namespace {

// The lookup result is dereferenced unchecked, so the kind must be registered before the first
// panel is constructed.
const dock::PanelKind& overlay_kind() {
    return *dock::find_panel_kind("overlay");
}

// Fixes the slot count at two: a missing child becomes a null slot and a third or later one is
// dropped.
std::vector<PanelPtr> two(std::vector<PanelPtr> children) {
    children.resize(2);
    return children;
}

}  // namespace

// A value that is not finite gives 0, even positive infinity. For 0.5 the product is 127.5, which
// rounds to 128, so the alpha is 128/255, about 0.502.
float overlay_dim_alpha(float dim) {
    const float d = std::isfinite(dim) ? std::clamp(dim, 0.0f, 1.0f) : 0.0f;
    return std::round(d * 255.0f) / 255.0f;
}

// Qt reports Shift+Tab as Key_Backtab, so both keys have to be accepted.
bool tab_toggles(int qt_key, int qt_modifiers) {
    if (qt_key != Qt::Key_Tab && qt_key != Qt::Key_Backtab) return false;
    return (qt_modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

OverlayPanel::OverlayPanel(OverlayConfig config, composite::ContainerEnv env,
                           std::vector<PanelPtr> children)
    : ContainerPanel(overlay_kind(), std::move(config), std::move(env), two(std::move(children)),
                     "OverlayPanel") {
    // Starts the clock at rest, so a new panel appears in its saved state without a fade.
    anim_start_ = composite::at_rest_start(now());
}

void OverlayPanel::refreshFlags() {
    if (controls_flipped()) Q_EMIT drawn();
}

void OverlayPanel::redraw() {
    Q_EMIT drawn();
    Q_EMIT changed();
}

// Progress runs from 0 to 1 after each toggle and is mirrored while hiding. A toggle resets it to
// 0, so hiding begins at 1 even if the reveal had only reached 0.3.
qreal OverlayPanel::shown() const {
    const float e = composite::reveal_progress(anim_start_, now());
    return revealed() ? e : 1.0f - e;
}

bool OverlayPanel::animating() const {
    return composite::reveal_linear(anim_start_, now()) < 1.0f;
}

int OverlayPanel::menu_slot() const {
    const int slot = revealed() ? 1 : 0;
    return child_at(std::size_t(slot)) ? slot : -1;
}

// The flag has to flip first, because the child's activity and the fade direction both read it.
// The base child's activity does not change.
void OverlayPanel::toggle_overlay() {
    edit_config([](OverlayConfig& c) { c.revealed = !c.revealed; });
    if (auto child = child_at(1)) child->set_active(revealed() && active_);
    anim_start_ = now();
    redraw();
}

// The value is remembered so that toggle_overlay can later activate the overlay child. A hidden
// overlay stays inactive even while the panel is active.
void OverlayPanel::set_active(bool active) {
    active_ = active;
    if (auto base = child_at(0)) base->set_active(active);
    if (auto over = child_at(1)) over->set_active(active && revealed());
}

void OverlayPanel::set_overlay_slot(std::size_t index, PanelPtr panel) {
    if (index > 1) return;
    store(index, std::move(panel));
    redraw();
}

void OverlayPanel::detach_child(std::size_t index) {
    set_overlay_slot(index, nullptr);
}

void OverlayPanel::set_dim(float dim) {
    if (!std::isfinite(dim)) return;
    edit_config([&](OverlayConfig& c) { c.dim = dim; });
    Q_EMIT drawn();
}

void OverlayPanel::put_child(std::optional<std::size_t> index, PanelPtr panel) {
    if (index) set_overlay_slot(*index, std::move(panel));
}

bool OverlayPanel::keyPressed(int key, int modifiers) {
    if (!tab_toggles(key, modifiers)) return false;
    toggle_overlay();
    return true;
}

panel_api::Menu OverlayPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    panel_api::Menu own;
    own.action("overlay-toggle", i18n::tr("overlay-toggle"), "icons/layers-2.svg", [weak] {
        if (auto self = std::dynamic_pointer_cast<OverlayPanel>(weak.lock()))
            self->toggle_overlay();
    });
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::overlay
