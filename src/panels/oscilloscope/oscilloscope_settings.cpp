// The oscilloscope's own page (Signal, Trace, Color, Scale) and the
// Playback section of its Behavior page. Rows are read live from the panel
// and write back through a weak handle; shown values are limited as the
// scope limits them. UI thread.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "design/state/token_access.h"
#include "i18n/messages.h"
#include "panels/common/gradient_rows.h"
#include "panels/common/page_builder.h"
#include "panels/common/viz_gradient.h"
#include "panels/oscilloscope/oscilloscope_panel.h"

namespace zyv::panels::oscilloscope {

namespace {

using Kind = panel_api::SettingRow::Kind;
using Builder = panel_api::SectionBuilder;
using Weak = std::weak_ptr<OscilloscopePanel>;
using Config = OscilloscopeConfig;

}  // namespace

// The returned list holds a single entry, which may be empty; behavior_sections drops empty
// entries before handing the sections on.
std::vector<std::optional<panel_api::SettingSection>> oscilloscope_playback_sections(
    OscilloscopePanel& panel, const panel_kit::SettingsSearch& search) {
    const Weak weak = weak_panel(panel);
    std::vector<std::optional<panel_api::SettingSection>> out;
    // The switch shows the value of freeze at build time. Its callback captures the weak handle
    // instead of the panel, so a settings row that outlives the panel neither keeps it alive nor
    // holds a dangling reference.
    out.push_back(viz_playback_section(
        search, "oscilloscope-hold-on-pause", panel.config().freeze,
        [weak](bool on) { edit_through(weak, [on](Config& r) { r.freeze = on; }); }));
    return out;
}

std::vector<panel_api::SettingSection> OscilloscopePanel::behavior_sections(
    const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    // The temporary list lives until the loop ends, so its sections can be moved out instead of
    // copied.
    for (auto& s : oscilloscope_playback_sections(*this, search))
        if (s) out.push_back(std::move(*s));
    return out;
}

// Each Builder gathers the rows of one section, and its into() call hands them to the page, so the
// order of those calls is the order of the sections. The first argument is unnamed because the
// page is the same whatever it holds.
std::vector<panel_api::SettingSection> OscilloscopePanel::kind_page(
    std::string_view, const panel_kit::SettingsSearch& search) {
    std::vector<panel_api::SettingSection> out;
    const Weak weak = weak_panel(*this);
    // A reference into the panel, used while the page is built. The callbacks written here capture
    // the weak handle instead, because they run later.
    const Config& c = config();

    Builder signal(search, "viz-section-signal", "icons/activity.svg");
    // add can return null, and both the slider setup and the unit need a row, so they are skipped
    // together.
    if (auto* row = signal.add(Kind::Slider, "oscilloscope-window", {"time", "zoom", "span"})) {
        panel_api::slider(row, 1, 100, window_in_use(c.window_ms), [weak](float v) {
            edit_through(weak, [v](Config& r) { set_float(r, &Config::window_ms, v); });
        });
        row->unit = "ms";
    }
    float_slider(signal, weak, "oscilloscope-gain", {"zoom", "scale", "amplitude"}, 0.25f, 16, 2,
                 gain_in_use(c.gain), "x", &Config::gain, true);
    // The numbers must match the values of Trigger: int(c.trigger) selects the shown entry and
    // Trigger(v) turns the choice back. The clamp keeps the cast inside the enum, so a 5 would be
    // stored as 2.
    panel_api::choice(signal.add(Kind::Choice, "oscilloscope-trigger", {"sync", "edge"}),
                      {{"oscilloscope-trigger-off", 0},
                       {"oscilloscope-trigger-rising", 1},
                       {"oscilloscope-trigger-falling", 2}},
                      int(c.trigger), [weak](int v) {
                          edit_through(
                              weak, [v](Config& r) { r.trigger = Trigger(std::clamp(v, 0, 2)); });
                      });
    // With the trigger off the level has no row, but its stored value is left alone and shows
    // again once an edge is chosen. The range is signed because a crossing level can lie on either
    // side of zero.
    if (c.trigger != Trigger::off)
        float_slider(signal, weak, "oscilloscope-trigger-level", {"threshold"}, -1, 1, 2,
                     trigger_level_in_use(c.trigger_level), "", &Config::trigger_level);
    // As with the trigger, the numbers must match the values of ScopeChannels in both directions.
    panel_api::choice(
        signal.add(Kind::Choice, "oscilloscope-channels", {"stereo", "mono"}),
        {{"oscilloscope-channels-mono", 0},
         {"oscilloscope-channels-overlay", 1},
         {"oscilloscope-channels-split", 2}},
        int(c.channels), [weak](int v) {
            edit_through(weak, [v](Config& r) { r.channels = ScopeChannels(std::clamp(v, 0, 2)); });
        });
    signal.into(out);

    Builder trace(search, "oscilloscope-section-trace", "icons/audio-waveform.svg");
    float_slider(trace, weak, "oscilloscope-line-width", {"thickness", "stroke"}, 0.5f, 4, 1,
                 line_width_in_use(c.line_width), "px", &Config::line_width);
    flag_row(trace, weak, c, "oscilloscope-fill", {"area", "shade"}, &Config::fill);
    // The upper end of 0.95 is the value at which afterglow_frames reaches its maximum of 8. A
    // setting of 0.5 gives round(0.5 / 0.95 × 8) = 4 frames, and 0 gives none.
    float_slider(trace, weak, "oscilloscope-persistence", {"afterglow", "phosphor", "trail"}, 0,
                 0.95f, 2, persistence_in_use(c.persistence), "", &Config::persistence);
    trace.into(out);

    Builder colours(search, "viz-section-color", "icons/palette.svg");
    gradient_rows(colours, weak, c, palette(), "oscilloscope-gradient-mode");
    // The curve has a row only while a gradient is in use. The clamp affects what is shown, not
    // what is stored: a saved 10 appears as 4 and stays 10 in the config until the slider writes a
    // new value.
    if (c.gradient != GradientMode::off)
        float_slider(colours, weak, "spectrum-gradient-curve", {"gradient", "curve", "bend"}, 0.25f,
                     4, 2, std::clamp(c.gradient_curve, 0.25f, 4.0f), "", &Config::gradient_curve);
    colours.into(out);

    Builder scale(search, "viz-section-scale", "icons/layout-grid.svg");
    flag_row(scale, weak, c, "oscilloscope-grid", {"graticule", "lines"}, &Config::grid);
    scale.into(out);
    return out;
}

}  // namespace zyv::panels::oscilloscope
