#include "panels/spectrum/spectrum_panel.h"

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/common/viz_rules.h"

namespace zyv::panels::spectrum {

SpectrumPanel::SpectrumPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             SpectrumConfig config, std::function<double()> now)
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
        connect(context_.player.data(), &services::Player::changed, this, &SpectrumPanel::wake);
    }
    connect(this, &panel_api::PanelView::changed, this, &SpectrumPanel::wake);
}

QUrl SpectrumPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SpectrumPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> SpectrumPanel::duplicate() const {
    return std::make_shared<SpectrumPanel>(kind(), context_, config(), now_);
}

void SpectrumPanel::set_canvas_size(float width, float height) {
    width_ = width;
    height_ = height;
}

void SpectrumPanel::render() {
    auto* player = context_.player.data();
    const bool playing = player && player->is_playing();
    hold_ = viz_holding(player, config().freeze);
    if (feed_)
        update_spectrum(state_, *feed_, config(), hold_,
                        spectrum_axis_length(config(), width_, height_), now_());
    wants_frames_ = playing || state_.active;
}

void SpectrumPanel::paint(QPainter& painter, float width, float height) {
    const bool resized = width != width_ || height != height_;
    set_canvas_size(width, height);
    // A new size lays the bars out again on the next frame.
    if (resized) Q_EMIT wake();
    paint_spectrum(painter, state_, width, height, config(),
                   design::current_palette(design::DrawContext{}));
}

}  // namespace zyv::panels::spectrum
