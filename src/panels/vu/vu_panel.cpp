/*
 * Drives the VU meter: each render() advances the levels held in state_, and paint() only draws
 * what that left there, so painting never moves the meter.
 */
#include "panels/vu/vu_panel.h"

#include <QPainter>


#include "design/state/design_state.h"
#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/viz_rules.h"

namespace zyv::panels::vu {

VuPanel::VuPanel(const dock::PanelKind& kind, panel_api::PanelContext context, VuConfig config,
                 std::function<double()> now)
    : VizPanel(kind, std::move(context), std::move(config), std::move(now), "VuPanel") {
    wire(this);
}

void VuPanel::render() {
    const bool playing = begin_frame(config().freeze);
    // Without a feed the last levels stay as they are.
    if (feed_) update_vu_levels(state_, *feed_, config(), hold_, now_());
    // Frames are still wanted after playback stops while state_.active holds, so levels can finish
    // falling instead of sticking.
    wants_frames_ = playing || state_.active;
}

void VuPanel::paint(QPainter& painter, float width, float height) {
    paint_vu_meter(painter, state_, width, height, config(),
                   palette(), design::text_scale());
}

panel_api::Menu VuPanel::popup_menu(panel_api::Menu menu, panel_api::WindowId) {
    return viz_display_menu<VuPanel, VuConfig>(
        *this, std::move(menu),
        {{"vu-peak-caps", &VuConfig::caps}, {"vu-db-scale", &VuConfig::scale}});
}

}  // namespace zyv::panels::vu
