/*
 * Connects the shared visualiser panel to the scope code. Each render turns the feed's newest
 * samples into traces held in state_, and paint draws from that state without touching the feed,
 * so a repaint alone does not advance the afterglow.
 */
#include "panels/oscilloscope/oscilloscope_panel.h"

#include <QPainter>


#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/viz_rules.h"

namespace zyv::panels::oscilloscope {

OscilloscopePanel::OscilloscopePanel(const dock::PanelKind& kind, panel_api::PanelContext context,
                                     OscilloscopeConfig config, std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now), "OscilloscopePanel") {
    wire(this);
}

void OscilloscopePanel::render() {
    const bool playing = begin_frame(config().freeze);
    // The canvas width sets the number of trace columns; before the first set_canvas_size it is 0,
    // which scope_columns turns into 2.
    if (feed_) update_scope(state_, *feed_, config(), hold_, scope_columns(width_), now_());
    // Must follow update_scope, which sets animating: after playback stops it keeps frames coming
    // until the trace is flat.
    wants_frames_ = playing || state_.animating;
}

void OscilloscopePanel::paint(QPainter& painter, float width, float height) {
    paint_scope(painter, state_, width, height, config(),
                palette());
}

panel_api::Menu OscilloscopePanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    return viz_display_menu<OscilloscopePanel, OscilloscopeConfig>(
        *this, std::move(menu),
        {{"oscilloscope-grid", &OscilloscopeConfig::grid},
         {"oscilloscope-fill", &OscilloscopeConfig::fill}});
}

}  // namespace zyv::panels::oscilloscope
