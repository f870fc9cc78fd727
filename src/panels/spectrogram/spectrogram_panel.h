#pragma once
// The spectrogram panel (kind "spectrogram"): the playing audio as a
// scrolling picture of band levels, held on pause when asked. Its canvas
// item renders it on the window's frame clock only while shown: while
// playing, and while silent columns still scroll in once playback stops;
// player notifications only wake the item. UI thread.

#include <functional>
#include <vector>

#include "panels/common/viz_panel.h"
#include "panels/spectrogram/spectrogram_config.h"
#include "panels/spectrogram/spectrogram_picture.h"

namespace zyv::panels::spectrogram {

class SpectrogramPanel : public VizPanel<SpectrogramConfig, SpectrogramPanel> {
    Q_OBJECT
public:
    /// `now` gives seconds on a steady clock (tests move it by hand).
    SpectrogramPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                     SpectrogramConfig config, std::function<double()> now = {});
    std::vector<panel_api::SettingSection> kind_page(
        std::string_view name, const panel_kit::SettingsSearch& search) override;
    std::vector<panel_api::SettingSection> behavior_sections(
        const panel_kit::SettingsSearch& search) override;
    panel_api::Menu popup_menu(panel_api::Menu menu, panel_api::WindowId window) override;

    void render() override;
    void paint(QPainter& painter, float width, float height) override;

    const SpectrogramState& state() const { return state_; }

Q_SIGNALS:
    void wake();

private:
    SpectrogramState state_;
};

}  // namespace zyv::panels::spectrogram
