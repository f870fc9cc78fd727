#include "panels/spectrogram/spectrogram_panel.h"

#include <QPainter>

#include <chrono>

#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"

namespace zyv::panels::spectrogram {

SpectrogramPanel::SpectrogramPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                   SpectrogramConfig config, std::function<double()> now)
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
        connect(context_.player.data(), &services::Player::changed, this,
                &SpectrogramPanel::wake);
    }
    connect(this, &panel_api::PanelView::changed, this, &SpectrogramPanel::wake);
}

QUrl SpectrogramPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SpectrogramPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> SpectrogramPanel::duplicate() const {
    return std::make_shared<SpectrogramPanel>(kind(), context_, config(), now_);
}

void SpectrogramPanel::render() {
    auto* player = context_.player.data();
    const bool playing = player && player->is_playing();
    hold_ =
        player && player->now_playing() && config().freeze && !playing && !player->queue_ended();
    if (feed_) spectrogram_update(state_, *feed_, config(), hold_, now_());
    wants_frames_ = playing || state_.animating;
}

void SpectrogramPanel::paint(QPainter& painter, float width, float height) {
    spectrogram_paint(painter, state_, width, height, config(),
                      design::current_palette(design::DrawContext{}), design::text_scale());
}

panel_api::Menu SpectrogramPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    std::weak_ptr<panel_api::PanelView> weak = weak_from_this();
    auto check = [weak](const char* id, bool SpectrogramConfig::*field) {
        panel_api::MenuEntry e;
        e.id = id;
        e.label = i18n::tr(id);
        e.checked = [weak, field] {
            auto p = std::static_pointer_cast<SpectrogramPanel>(weak.lock());
            return p && p->config().*field;
        };
        e.action = [weak, field] {
            if (auto p = std::static_pointer_cast<SpectrogramPanel>(weak.lock()))
                p->edit_config([field](SpectrogramConfig& c) { c.*field = !(c.*field); });
        };
        return e;
    };
    panel_api::Menu display;
    display.add(check("spectrogram-grid", &SpectrogramConfig::grid));
    display.add(check("spectrogram-labels", &SpectrogramConfig::labels));
    display.add(check("spectrogram-log-scale", &SpectrogramConfig::log_scale));
    panel_api::Menu own;
    own.submenu("library-menu-display", i18n::tr("library-menu-display"), "", std::move(display));
    own.entries().back().watch = this;
    if (!menu.empty()) own.separator();
    for (auto& e : menu.entries()) own.add(std::move(e));
    return own;
}

}  // namespace zyv::panels::spectrogram
