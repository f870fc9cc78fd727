#pragma once
// The spectrum panel (kind "spectrum"): the playing audio's frequency
// content as bars, block stacks or a filled line on a logarithmic axis,
// with falling peak caps, folded around the centre when asked, holding its
// picture on pause. Its canvas item renders it on the window's frame clock
// only while shown: while playing, and while something still falls once
// playback stops; player notifications only wake the item. UI thread.

#include <QVariantList>

#include <functional>
#include <vector>

#include "panels/common/viz_panel.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "panels/spectrum/spectrum_config.h"
#include "panels/spectrum/spectrum_overlays.h"

namespace zyv::panels::spectrum {

/// What the bound sliders store for a dragged frequency `f`, keeping the
/// axis at least an octave wide inside 20 … 20000 Hz.
float low_bound_from_slider(const SpectrumConfig& config, float f);
float high_bound_from_slider(const SpectrumConfig& config, float f);

class SpectrumPanel : public VizPanel<SpectrumConfig, SpectrumPanel> {
    Q_OBJECT
    /// The marks over the canvas: maps of at, lineRole, lineAlpha, text,
    /// textRole, textAlpha, textScale and before (the text ends at its line).
    Q_PROPERTY(QVariantList overlays READ qml_overlays NOTIFY overlaysChanged)
    /// Whether the axis runs up the panel (left and right orientations).
    Q_PROPERTY(bool verticalAxis READ vertical_axis NOTIFY overlaysChanged)
    /// The edge the bands grow from: 0 bottom, 1 top, 2 left, 3 right.
    Q_PROPERTY(int orientation READ orientation NOTIFY overlaysChanged)
public:
    /// `now` gives seconds on a steady clock (tests move it by hand).
    SpectrumPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  SpectrumConfig config, std::function<double()> now = {});
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    /// The Behavior page's Playback section (hold on pause).
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;

    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    const SpectrumState& state() const { return state_; }
    /// The canvas size the analysis lays its bars out for.
    void set_canvas_size(float width, float height) override;

    /// The axis labels, the split marker while the split position is being
    /// dragged in the settings page, then the band items' edges.
    std::vector<OverlayMark> overlay_marks() const;
    /// The band signals a host shows over this spectrum (the signals
    /// window's live view), in its order; none by default. Not saved, not
    /// carried by a duplicate.
    void set_band_items(std::vector<BandMarkItem> items);
    const std::vector<BandMarkItem>& band_items() const { return band_items_; }
    /// The settings page's split slider was pressed or let go.
    void set_split_dragging(bool on);
    bool split_dragging() const { return split_dragging_; }

    QVariantList qml_overlays() const;
    bool vertical_axis() const;
    int orientation() const { return int(config().orientation); }

Q_SIGNALS:
    void wake();
    void overlaysChanged();

private:
    SpectrumState state_;
    float width_ = 0, height_ = 0;
    bool split_dragging_ = false;
    std::vector<BandMarkItem> band_items_;
};

}  // namespace zyv::panels::spectrum
