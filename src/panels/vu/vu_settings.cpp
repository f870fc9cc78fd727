// The VU meter's own page (Meter, Color, Peaks, Scale) and the Playback
// section of its Behavior page. Rows are read live from the panel and write
// back through a weak handle. UI thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/gradient_rows.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/vu/vu_panel.h"

namespace zyv::panels::vu {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<VuPanel>;

}  // namespace

// The shared helper builds the row. An empty result means the search left it out, so a caller has
// to handle having no section at all.
std::optional<panel_api::SettingSection> vu_playback_section(
    const panel_kit::SettingsSearch& search, bool freeze, std::function<void(bool)> set) {
    return viz_playback_section(search, "vu-hold-on-pause", freeze, std::move(set));
}

std::vector<panel_api::SettingSection> VuPanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    // The row's callback can be called long after this page was built, so it holds a weak handle:
    // it neither keeps the panel alive nor relies on a raw this that may be gone.
    const Weak weak = weak_panel(*this);
    // Turns the optional section into a plain list, which is empty when the search hides the only
    // row.
    return panel_api::present_sections(
        {vu_playback_section(search, config().freeze, [weak](bool on) {
            edit_through(weak, [on](VuConfig& r) { r.freeze = on; });
        })});
}

// Builds the page from the config as it is now, in the order Meter, Color, Peaks, Scale. The page
// name is ignored, because this kind has one page of its own.
std::vector<panel_api::SettingSection> VuPanel::kind_page(std::string_view,
                                                          const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(*this);
    // Read only while the page is built. The callbacks must not capture this reference; they take
    // the weak handle and get the record to change from edit_through.
    const VuConfig& c = config();

    Builder meter(search, "vu-section-meter", "icons/gauge.svg");
    // The numbers in the choice list are the enum's own values, cast both ways, so they must stay
    // in step with Channels. The clamp keeps a stray index inside the enum: 5 becomes 1 and -1
    // becomes 0.
    panel_api::choice(
        meter.add(Kind::Choice, "vu-channels", {"stereo", "mono"}),
        {{"vu-channels-stereo", 0}, {"vu-channels-mono", 1}}, int(c.channels), [weak](int v) {
            edit_through(weak, [v](VuConfig& r) { r.channels = Channels(std::clamp(v, 0, 1)); });
        });
    panel_api::choice(
        meter.add(Kind::Choice, "vu-style", {"segments", "led"}),
        {{"vu-style-continuous", 0}, {"vu-style-segments", 1}}, int(c.style), [weak](int v) {
            edit_through(weak, [v](VuConfig& r) { r.style = MeterStyle(std::clamp(v, 0, 1)); });
        });
    // Four directions here, so the clamp runs to 3; a new Orientation value needs this bound
    // raised as well as an entry in orientation_choices().
    panel_api::choice_of(meter.add(Kind::Choice, "vu-orientation", {"up", "down", "left", "right"}),
                         orientation_choices(), int(c.orientation), [weak](int v) {
                             edit_through(weak, [v](VuConfig& r) {
                                 r.orientation = Orientation(std::clamp(v, 0, 3));
                             });
                         });
    panel_api::choice(
        meter.add(Kind::Choice, "vu-ballistics", {"rms", "peak"}),
        {{"vu-ballistics-vu", 0}, {"vu-ballistics-peak", 1}}, int(c.ballistics), [weak](int v) {
            edit_through(weak,
                         [v](VuConfig& r) { r.ballistics = Ballistics(std::clamp(v, 0, 1)); });
        });
    // The size rows exist only for the segments style, tested when the page is built, so a change
    // of style shows up in them once the page is built again.
    if (c.style == MeterStyle::segments) {
        px_row(meter, weak, "vu-segment-height", {"size", "cell"}, 2, 14,
               std::clamp(c.seg_height, 2.0f, 50.0f), &VuConfig::seg_height);
        px_row(meter, weak, "vu-segment-gap", {"spacing", "seam"}, 0, 4,
               std::clamp(c.seg_gap, 0.0f, 16.0f), &VuConfig::seg_gap);
    }
    meter.into(out);

    Builder colours(search, "viz-section-color", "icons/palette.svg");
    gradient_rows(colours, weak, c, palette(), "vu-gradient-mode");
    // The curve bends a gradient, so its slider is left out while the gradient is off. The clamp
    // affects just the value shown: a stored 9 appears as 4 and remains 9 in the config until the
    // slider is moved.
    if (c.gradient != GradientMode::off)
        float_slider(colours, weak, "spectrum-gradient-curve", {"gradient", "curve", "bend"}, 0.25f,
                     4.0f, 2, std::clamp(c.gradient_curve, 0.25f, 4.0f), "",
                     &VuConfig::gradient_curve);
    colours.into(out);

    Builder peaks(search, "viz-section-peaks", "icons/flag.svg");
    // Edits the same caps member as the popup menu's entry of this name; the scale row below pairs
    // with the menu in the same way.
    flag_row(peaks, weak, c, "vu-peak-caps", {"hold", "marker"}, &VuConfig::caps);
    float_slider(peaks, weak, "vu-cap-gravity", {"fall", "speed"}, 0.01f, 1.0f, 2,
                 std::clamp(c.cap_gravity, 0.01f, 1.0f), "", &VuConfig::cap_gravity, true);
    peaks.into(out);

    Builder scale(search, "viz-section-scale", "icons/hash.svg");
    flag_row(scale, weak, c, "vu-db-scale", {"decibel", "gridlines", "labels"}, &VuConfig::scale);
    scale.into(out);
    return out;
}

}  // namespace zyv::panels::vu
