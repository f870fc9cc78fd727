/*
 * Ties the shared visualiser panel to the spectrogram's running state: render moves the state on
 * by one frame and paint draws it, so a paint shows the columns pushed up to the last render.
 */
#include "panels/spectrogram/spectrogram_panel.h"

#include <QPainter>


#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/viz_rules.h"

namespace zyv::panels::spectrogram {

SpectrogramPanel::SpectrogramPanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                   SpectrogramConfig config, std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now), "SpectrogramPanel") {
    wire(this);
}

void SpectrogramPanel::render() {
    const bool playing = begin_frame(config().freeze);
    // With no feed the state keeps its columns and its animating flag.
    if (feed_) spectrogram_update(state_, *feed_, config(), hold_, now_());
    // After playback stops, frames go on until silence has filled the ring, which is when
    // animating turns false.
    wants_frames_ = playing || state_.animating;
}

void SpectrogramPanel::paint(QPainter& painter, float width, float height) {
    spectrogram_paint(painter, state_, width, height, config(),
                      palette(), design::text_scale());
}

panel_api::Menu SpectrogramPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    return viz_display_menu<SpectrogramPanel, SpectrogramConfig>(
        *this, std::move(menu),
        {{"spectrogram-grid", &SpectrogramConfig::grid},
         {"spectrogram-labels", &SpectrogramConfig::labels},
         {"spectrogram-log-scale", &SpectrogramConfig::log_scale}});
}

}  // namespace zyv::panels::spectrogram
