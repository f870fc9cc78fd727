#pragma once
// The spectrum panel (kind "spectrum"): the playing audio's frequency
// content as bars, block stacks or a filled line on a logarithmic axis,
// with falling peak caps, folded around the centre when asked, holding its
// picture on pause. Its canvas item renders it on the window's frame clock
// only while shown: while playing, and while something still falls once
// playback stops; player notifications only wake the item. UI thread.

#include <functional>
#include <vector>

#include "panels/common/viz_panel.h"
#include "panels/spectrum/spectrum_analysis.h"
#include "panels/spectrum/spectrum_config.h"

namespace zyv::panels::spectrum {

class SpectrumPanel : public VizPanel<SpectrumConfig> {
    Q_OBJECT
public:
    /// `now` gives seconds on a steady clock (tests move it by hand).
    SpectrumPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                  SpectrumConfig config, std::function<double()> now = {});
    QUrl view_source() const override;
    std::shared_ptr<panel_api::PanelView> duplicate() const override;
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;

    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    const SpectrumState& state() const { return state_; }
    /// The canvas size the analysis lays its bars out for.
    void set_canvas_size(float width, float height) override;

Q_SIGNALS:
    void wake();

private:
    SpectrumState state_;
    float width_ = 0, height_ = 0;
};

}  // namespace zyv::panels::spectrum
