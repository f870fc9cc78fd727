#include "panels/spectrum/spectrum_panel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/common/viz_rules.h"

namespace zyv::panels::spectrum {

SpectrumPanel::SpectrumPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             SpectrumConfig config, std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now)) {
    wire(this);
}

QUrl SpectrumPanel::view_source() const {
    return QUrl(QStringLiteral("qrc:/qt/qml/Zyv/Panels/qml/SpectrumPanel.qml"));
}

std::shared_ptr<panel_api::PanelView> SpectrumPanel::duplicate() const {
    return duplicate_as<SpectrumPanel>();
}

void SpectrumPanel::set_canvas_size(float width, float height) {
    width_ = width;
    height_ = height;
}

void SpectrumPanel::render() {
    auto* player = context_.player.data();
    const bool playing = viz_playing(player);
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
