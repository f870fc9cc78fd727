#pragma once
// The oscilloscope panel (kind "oscilloscope"): the playing waveform, the
// newest few milliseconds started at a level crossing, as a band coloured
// by excursion over a graticule, with afterglow of earlier frames, holding
// its frame on pause when asked. Its canvas item renders it on the window's
// frame clock only while shown: while playing, and while the afterglow
// drains or the trace falls flat once playback stops; player notifications
// only wake the item. UI thread.

#include <functional>
#include <vector>

#include "panels/common/viz_panel.h"
#include "panels/oscilloscope/oscilloscope_config.h"
#include "panels/oscilloscope/oscilloscope_scope.h"

namespace zyv::panels::oscilloscope {

class OscilloscopePanel : public VizPanel<OscilloscopeConfig, OscilloscopePanel> {
    Q_OBJECT
public:
    /// `now` gives seconds on a steady clock (tests move it by hand).
    OscilloscopePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                      OscilloscopeConfig config, std::function<double()> now = {});
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    void set_canvas_size(float width, float) override { width_ = width; }
    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    const ScopeState& state() const { return state_; }

Q_SIGNALS:
    void wake();

private:
    ScopeState state_;
    float width_ = 0;
};

/// The Behavior page's extra sections: the Playback section with the
/// hold-on-pause row, or one empty entry when the search leaves it out.
std::vector<std::optional<panel_api::SettingSection>> oscilloscope_playback_sections(
    OscilloscopePanel& panel, const panel_kit::SettingsSearch& search);

}  // namespace zyv::panels::oscilloscope
