#pragma once
// The VU meter panel (kind "vu meter"): the playing audio's loudness as one
// meter per channel or one for their mid, with VU or peak ballistics,
// falling caps and a dB scale, holding on pause when asked. Its canvas item
// renders it on the window's frame clock only while shown: while playing,
// and while something still falls once playback stops; player
// notifications only wake the item. UI thread.

#include <functional>
#include <vector>

#include "panels/common/viz_panel.h"
#include "panels/vu/vu_config.h"
#include "panels/vu/vu_meter.h"

namespace zyv::panels::vu {

class VuPanel : public VizPanel<VuConfig, VuPanel> {
    Q_OBJECT
public:
    /// `now` gives seconds on a steady clock (tests move it by hand).
    VuPanel(const dock::PanelKind& kind, panel_api::PanelContext context, VuConfig config,
            std::function<double()> now = {});
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    const VuMeterState& state() const { return state_; }

Q_SIGNALS:
    void wake();

private:
    VuMeterState state_;
};

/// The Playback section with the hold-on-pause row, or none when the search
/// leaves its row out; `set` gets the new value.
std::optional<panel_api::SettingSection> vu_playback_section(
    const panel_kit::SettingsSearch& search, bool freeze, std::function<void(bool)> set);

}  // namespace zyv::panels::vu
