/*
 * Connects the player's analysis feed and the saved settings to the canvas and its overlays.
 * Rendering advances the analysis state and painting draws it as it stands; painting also records
 * the canvas size that the next render lays the bars out for. Overlay marks are not stored but
 * rebuilt from the settings, the band items and the split drag whenever asked for, with
 * overlaysChanged telling the view to ask again.
 */
#include "panels/spectrum/spectrum_panel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"

namespace zyv::panels::spectrum {

SpectrumPanel::SpectrumPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                             SpectrumConfig config, std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now), "SpectrumPanel") {
    wire(this);
    // Labels, bounds and fold come from the settings, so a change of the panel can move any mark.
    connect(this, &panel_api::PanelView::changed, this, &SpectrumPanel::overlaysChanged);
}

void SpectrumPanel::set_canvas_size(float width, float height) {
    width_ = width;
    height_ = height;
}

std::vector<OverlayMark> SpectrumPanel::overlay_marks() const {
    auto out = axis_label_marks(config());
    if (split_dragging_)
        for (auto& m : split_marks(config())) out.push_back(std::move(m));
    for (const auto& item : band_items_)
        for (auto& m : band_marks(config(), item)) out.push_back(std::move(m));
    return out;
}

// The comparison goes item by item in order, so the same bands in another order count as a change.
void SpectrumPanel::set_band_items(std::vector<BandMarkItem> items) {
    // The host hands them over at every drawing; only a change moves the view.
    if (items == band_items_) return;
    band_items_ = std::move(items);
    Q_EMIT overlaysChanged();
}

void SpectrumPanel::set_split_dragging(bool on) {
    if (split_dragging_ == on) return;
    split_dragging_ = on;
    Q_EMIT overlaysChanged();
}

bool SpectrumPanel::vertical_axis() const {
    return config().orientation == Orientation::left || config().orientation == Orientation::right;
}

QVariantList SpectrumPanel::qml_overlays() const {
    QVariantList out;
    for (const auto& m : overlay_marks()) {
        QVariantMap v;
        v["at"] = m.at;
        v["lineRole"] = QString::fromStdString(m.line_role);
        v["lineAlpha"] = m.line_alpha;
        v["text"] = m.text ? QString::fromStdString(*m.text) : QString();
        v["textRole"] = QString::fromStdString(m.text_role);
        v["textAlpha"] = m.text_alpha;
        v["textScale"] = m.text_scale;
        v["before"] = m.side == MarkSide::before;
        // Optional values are flattened for QML: -1 stands for no limit, which cannot be mistaken
        // for a real one because band_marks sets a limit only from an edge on the axis, within
        // 0..1.
        v["roomTo"] = m.room_to ? double(*m.room_to) : -1.0;
        v["yieldsTo"] = m.yields_to ? QString::fromStdString(*m.yields_to) : QString();
        out.push_back(v);
    }
    return out;
}

void SpectrumPanel::render() {
    const bool playing = begin_frame(config().freeze);
    if (feed_)
        update_spectrum(state_, *feed_, config(), hold_,
                        spectrum_axis_length(config(), width_, height_), now_());
    // Frames go on after playback stops for as long as the state reports itself active.
    wants_frames_ = playing || state_.active;
}

void SpectrumPanel::paint(QPainter& painter, float width, float height) {
    // Compared before the new size is stored, or no resize would be noticed. This paint still uses
    // the bars of the last render.
    const bool resized = width != width_ || height != height_;
    set_canvas_size(width, height);
    // A new size lays the bars out again on the next frame.
    if (resized) Q_EMIT wake();
    paint_spectrum(painter, state_, width, height, config(), palette());
}

}  // namespace zyv::panels::spectrum
