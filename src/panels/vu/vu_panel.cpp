#include "panels/vu/vu_panel.h"

#include <QPainter>

#include <chrono>

#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"

namespace zyv::panels::vu {

VuPanel::VuPanel(const dock::PanelKind& kind, panel_api::PanelContext context, VuConfig config,
                 std::function<double()> now)
    : KindPanel(kind, std::move(config), context.tab_hosts),
      context_(std::move(context)),
      now_(std::move(now)) {
    if (!now_)
        now_ = [] {
            return std::chrono::duration<double>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    if (context_.player) {
        feed_ = context_.player->analysis_feed();
        connect(context_.player.data(), &services::Player::changed, this, &VuPanel::wake);
    }
    connect(this, &panel_api::PanelView::changed, this, &VuPanel::wake);
}

QUrl VuPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/VuPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> VuPanel::duplicate() const {
    return std::make_shared<VuPanel>(kind(), context_, config(), now_);
}

void VuPanel::render() {
    auto* player = context_.player.data();
    const bool playing = player && player->is_playing();
    hold_ =
        player && player->now_playing() && config().freeze && !playing && !player->queue_ended();
    if (feed_) update_vu_levels(state_, *feed_, config(), hold_, now_());
    wants_frames_ = playing || state_.active;
}

void VuPanel::paint(QPainter& painter, float width, float height) {
    paint_vu_meter(painter, state_, width, height, config(),
                   design::current_palette(design::DrawContext{}), design::text_scale());
}

panel_api::Menu VuPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto check = [weak](const char* id, bool VuConfig::*field) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.checked = [weak, field] {
            auto p = std::static_pointer_cast<VuPanel>(weak.lock());
            return p && p->config().*field;
        };
        e.action = [weak, field] {
            if (auto p = std::static_pointer_cast<VuPanel>(weak.lock()))
                p->edit_config([field](VuConfig& c) { c.*field = !(c.*field); });
        };
        return e;
    };
    panel_api::Menu display;
    display.add(check("vu-peak-caps", &VuConfig::caps));
    display.add(check("vu-db-scale", &VuConfig::scale));
    panel_api::Menu own;
    own.submenu("library-menu-display", i18n::tr("library-menu-display"), "", std::move(display));
    own.entries().back().watch = this;
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::vu
