/*
 * Ties the particle field to a panel. render steps the field with the canvas size set beforehand,
 * paint draws the result and, in edit mode, the emitter overlay. Pointer calls move emitters by
 * writing fractions into the configuration, which the next render reads, so a drag shows in the
 * running field. Menu entries and the route editor change the same configuration through
 * edit_config.
 */
#include "panels/particles/particles_panel.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "viz/signals/signal_router.h"

namespace zyv::panels::particles {

ParticlesPanel::ParticlesPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                               ParticlesConfig config, std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now), "ParticlesPanel") {
    // Routes and param_of find emitters by id, so stored zeros and repeats are replaced before
    // anything looks one up.
    renumber_emitters(mutable_config().emitters);
    wire(this);
    // Captures the router itself, not the panel; without a router each signal is unknown, and
    // routes then leave their parameters unchanged.
    signal_ = [router = context_.signals](std::uint64_t id) -> std::optional<float> {
        if (!router) return std::nullopt;
        return router->signal_value(id);
    };
    if (context_.signals)
        signals_host_ = new panel_api::SignalsHost(context_.signals, context_.player, this);
    routes_ = new panel_api::ParameterRouteEditor(
        this->config().routes, signals_host_, QPointer<QObject>(this),
        [this](const std::vector<core::Route>& routes) {
            edit_config([&](ParticlesConfig& c) { c.routes = routes; });
        },
        this);
    // The stored list may change by other ways (the rows' menus, presets).
    connect(this, &panel_api::PanelView::changed, routes_,
            [this] { routes_->replace_routes(this->config().routes); });
}

void ParticlesPanel::set_canvas_size(float width, float height) {
    width_ = width;
    height_ = height;
}

// Without a canvas size the field is not stepped and its clock does not move.
void ParticlesPanel::render() {
    const bool playing = begin_frame(config().scene.freeze);
    if (width_ > 0 && height_ > 0)
        particles_step(field_, signal_, config(), hold_, width_, height_, now_(), palette().accent);
    // Frames go on after playback stops until the last particle has died; a held field reports not
    // alive and asks for none.
    wants_frames_ = playing || field_.alive;
}

void ParticlesPanel::paint(QPainter& painter, float width, float height) {
    if (width <= 0 || height <= 0) return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Rounded up so that a fractional size keeps its last column and row: 333 px at 1.25 needs
    // 417.
    const QSize size(int(std::ceil(width * dpr)), int(std::ceil(height * dpr)));
    // Made again only when the canvas changes size.
    if (picture_.size() != size) picture_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // Needed each frame, as paint_particles blends over what is there and old frames would show
    // through.
    picture_.fill(Qt::transparent);
    paint_particles(picture_, field_, 0, 0, config().scene, float(dpr));
    painter.drawImage(QRectF(0, 0, width, height), picture_);
    // Drawn straight on the painter in logical px, after the picture, so the markers lie above the
    // particles.
    if (editing_) paint_emitter_overlay(painter, config().emitters, width, height, grabbed_, palette().accent);
}

void ParticlesPanel::toggle_edit_mode() {
    editing_ = !editing_;
    // Ends a drag under way, so no emitter is still held when the mode is entered again.
    grabbed_.reset();
    Q_EMIT wake();
}

void ParticlesPanel::pointer_down(float x, float y) {
    if (!editing_) return;
    // A press away from the markers clears the grab, and the moves after it do nothing.
    grabbed_ = grab_emitter(config().emitters, width_, height_, {x, y});
    Q_EMIT wake();
}

void ParticlesPanel::pointer_move(float x, float y) {
    // The list may have become shorter since the press, so the index is checked on each move.
    if (!editing_ || !grabbed_ || *grabbed_ >= config().emitters.size()) return;
    if (width_ <= 0 || height_ <= 0) return;
    const std::size_t i = *grabbed_;
    const float w = width_, h = height_;
    // The marker's centre goes to the pointer and stops at the canvas edge: x 900 on 800 px is
    // stored as 1.
    edit_config([&](ParticlesConfig& c) {
        c.emitters[i].x = std::clamp(x / w, 0.0f, 1.0f);
        c.emitters[i].y = std::clamp(y / h, 0.0f, 1.0f);
    });
}

void ParticlesPanel::pointer_up() {
    if (!grabbed_) return;
    grabbed_.reset();
    Q_EMIT wake();
}

panel_api::Menu ParticlesPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    // The display switches live in the scene, so the menu's fields are reached through it.
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    panel_api::Menu display;
    const std::pair<const char*, bool Scene::*> toggles[] = {
        {"particles-round-particles", &Scene::round},
        {"particles-glow", &Scene::glow},
        {"particles-hold-on-pause", &Scene::freeze}};
    for (const auto& [id, field] : toggles) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        // Read from the configuration whenever asked, and the action flips the value current at
        // that moment, so neither relies on the state at the time the menu was built.
        e.checked = [weak, field = field] {
            auto p = std::static_pointer_cast<ParticlesPanel>(weak.lock());
            return p && p->config().scene.*field;
        };
        e.action = [weak, field = field] {
            if (auto p = std::static_pointer_cast<ParticlesPanel>(weak.lock()))
                p->edit_config([field](ParticlesConfig& c) { c.scene.*field = !(c.scene.*field); });
        };
        display.add(std::move(e));
    }
    panel_api::Menu own;
    own.submenu("library-menu-display", i18n::tr("library-menu-display"), "", std::move(display));
    // back() is the submenu just added, so this has to come before the next entry.
    own.entries().back().watch = this;
    panel_api::MenuEntry edit;
    edit.id = "particles-edit-emitters";
    edit.label = i18n::tr("particles-edit-emitters");
    edit.icon = "icons/move.svg";
    edit.action = [weak] {
        if (auto p = std::static_pointer_cast<ParticlesPanel>(weak.lock())) p->toggle_edit_mode();
    };
    own.add(std::move(edit));
    // The panel's own entries come first; the separator is left out when there is nothing to
    // follow it.
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::particles
